/*
 * Finds a definition's bones in the object tree and hands them out by index or name.
 */
#include "engine/render/Rig.h"

#include "engine/core/GameObject.h"

namespace kage {

void Rig::Bind(const RigDefinition& definition) {
    definition_ = &definition;
    bones_.assign(definition.bones.size(), nullptr);
    for (size_t i = 0; i < definition.bones.size(); ++i) {
        const BoneDefinition& b = definition.bones[i];
        // Parents must come before their children in the list, since the parent's slot is read
        // here; under a missing parent the whole branch stays empty.
        Transform* parent = b.parent < 0 ? &transform() : bone(b.parent);
        if (parent != nullptr) bones_[i] = parent->Find(b.name);
    }
}

Transform* Rig::bone(int index) const {
    if (index < 0 || index >= boneCount()) return nullptr;
    return bones_[static_cast<size_t>(index)].get();
}

Transform* Rig::bone(std::string_view name) const {
    // An unknown name becomes -1, which the index lookup answers with nullptr.
    return bone(definition_->IndexOf(name));
}

const BoneShape& Rig::shape(int index) const {
    return definition_->bones.at(static_cast<size_t>(index)).shape;
}

}  // namespace kage
