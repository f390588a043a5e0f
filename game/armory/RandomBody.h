#pragma once
// Gives a group of meshes one material drawn at random, anew at every activation; every mesh
// of the group gets the same draw.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace kage {

class RandomBody : public Behaviour {
  public:
    std::vector<Ref<Renderer>> meshes;
    std::vector<std::shared_ptr<Material>> mats;
    int value = 0;  // the index drawn last

    void OnEnable() override;
};

}  // namespace kage
