/*
 * Creates the objects of a bone tree and then binds a Rig to them by name.
 */
#include "engine/render/RigBuilder.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace kage {

Rig& RigBuilder::Build(GameObject& root, const RigDefinition& definition) {
    std::vector<GameObject*> made;
    for (const BoneDefinition& b : definition.bones) {
        // Indexing by parent works because bones are listed parents first and each one made is
        // appended.
        GameObject& parent = b.parent < 0 ? root : *made[static_cast<size_t>(b.parent)];
        GameObject& bone = parent.CreateChild(std::string(b.name));
        bone.transform().localPosition = b.restOffset;
        made.push_back(&bone);
    }
    // An existing Rig is reused and bound afresh.
    Rig* rig = root.GetComponent<Rig>();
    if (rig == nullptr) rig = &root.AddComponent<Rig>();
    rig->Bind(definition);
    return *rig;
}

}  // namespace kage
