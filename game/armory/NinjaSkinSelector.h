#pragma once
// Dresses the hero in the equipped character's material each time its object is activated:
// the playable characters are material variants of one hero model.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace kage {

class NinjaSkinSelector : public Behaviour {
  public:
    Ref<Renderer> mesh;                           // the hero's body
    std::vector<std::shared_ptr<Material>> mats;  // by character index
    int value = 0;                                // the index applied last

    void OnEnable() override;
};

}  // namespace kage
