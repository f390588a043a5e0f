/*
 * Draws the index once, before the loop over the meshes; with no materials it returns early and
 * changes nothing.
 */
#include "game/armory/RandomBody.h"

#include "engine/core/Random.h"

namespace kage {

void RandomBody::OnEnable() {
    if (mats.empty()) return;
    value = Random::Range(0, static_cast<int>(mats.size()));
    for (const Ref<Renderer>& mesh : meshes) {
        if (Renderer* body = mesh.get()) body->SetMaterial(mats[static_cast<size_t>(value)]);
    }
}

}  // namespace kage
