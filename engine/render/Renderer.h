#pragma once
// Makes an object visible in the world with its materials. MeshRenderer gives it a shape.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace kage {

class Renderer : public Behaviour {
  public:
    std::vector<std::shared_ptr<Material>> materials;

    // The first material, or nullptr.
    [[nodiscard]] std::shared_ptr<Material> material() const;
    // Replaces the first material (adds one when there is none).
    void SetMaterial(std::shared_ptr<Material> value);
};

}  // namespace kage
