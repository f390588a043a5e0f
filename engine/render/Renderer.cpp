/*
 * Reads and replaces the first entry of the material list, leaving later entries alone and coping
 * with an empty list.
 */
#include "engine/render/Renderer.h"

namespace kage {

std::shared_ptr<Material> Renderer::material() const {
    return materials.empty() ? nullptr : materials.front();
}

void Renderer::SetMaterial(std::shared_ptr<Material> value) {
    if (materials.empty()) {
        materials.push_back(std::move(value));
    } else {
        materials.front() = std::move(value);
    }
}

}  // namespace kage
