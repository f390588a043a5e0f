#pragma once
// A body that falls and tumbles as a chain of rigid bones: the bone tree of a rig layout
// where each bone has a collider of its shape, a Rigidbody with its share of the mass and a
// cone-twist joint to its parent bone (the first bone hangs free). Bones that are not
// neighbours collide with each other. A ragdoll built at rest takes its joints' rest pose
// from there, so it can then be posed like a living character (PoseLike) and let fall.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/RigDefinition.h"

namespace kage {

class GameObject;
class Rigidbody;
class Transform;

class Ragdoll final : public Component {
  public:
    static constexpr float kMass = 70;  // kg, a grown fighter

    // Builds the ragdoll under `root` (which gets a Rig and this component).
    static Ragdoll& Build(GameObject& root,
                          const RigDefinition& definition = RigDefinition::Humanoid(),
                          float mass = kMass);
    // A new root object `name`, a ragdoll of the rig on `living`, posed like it.
    static Ragdoll& CopyOf(const GameObject& living, std::string name);
    // Poses `copy` like `living`: the world rotation, then the world position, then each
    // child of `copy` like the direct child of `living` of the same name, and so on down.
    // Children without a namesake keep their pose.
    static void PoseLike(const Transform& living, Transform& copy);

    // Whether every bone is asleep or slower than `speed` (m/s).
    [[nodiscard]] bool AtRest(float speed = 0.05f) const;
    [[nodiscard]] const std::vector<Ref<Rigidbody>>& bones() const { return bones_; }

  private:
    std::vector<Ref<Rigidbody>> bones_;
};

}  // namespace kage
