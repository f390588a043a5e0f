#pragma once
// The bones of a character: the transforms of a RigDefinition found by name under the object
// the Rig sits on. Each bone keeps the primitive that stands for it, so a mesh or a collider
// can be attached per bone from the rig alone. A bone missing from the tree is left empty.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/RigDefinition.h"

namespace kage {

class Transform;

class Rig final : public Component {
  public:
    // Looks up every bone of `definition` by name in this object's tree (parents' names
    // first); the definition must outlive the rig.
    void Bind(const RigDefinition& definition);

    [[nodiscard]] const RigDefinition& definition() const { return *definition_; }
    [[nodiscard]] int boneCount() const { return static_cast<int>(bones_.size()); }
    // The bone's transform, or nullptr when it is missing or was destroyed.
    [[nodiscard]] Transform* bone(int index) const;
    [[nodiscard]] Transform* bone(HumanBone b) const { return bone(static_cast<int>(b)); }
    [[nodiscard]] Transform* bone(std::string_view name) const;
    [[nodiscard]] const BoneShape& shape(int index) const;

  private:
    const RigDefinition* definition_ = &RigDefinition::Humanoid();
    std::vector<Ref<Transform>> bones_;
};

}  // namespace kage
