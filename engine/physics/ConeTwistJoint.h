#pragma once
// Holds the object's Rigidbody to `connectedBody` (or, with none, to the spot in the world)
// at a shared point, `anchor` in this object's local space. The bodies may turn against each
// other within a cone round `axis` (local): up to `swingLimit1` and `swingLimit2` degrees
// about the two axes across it, and `twistLimit` degrees about `axis` itself. Every field,
// and the pose of both objects, is read when the joint is enabled: that pose is its rest
// pose. Set the fields before (in a template builder, or on a disabled joint) and re-enable
// the joint to change them. The joined bodies do not collide with each other unless
// `enableCollision` is set.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace kage {

class Rigidbody;

class ConeTwistJoint final : public Behaviour {
  public:
    Ref<Rigidbody> connectedBody;
    Vector3 anchor;
    Vector3 axis = {0, -1, 0};
    float swingLimit1 = 45;
    float swingLimit2 = 45;
    float twistLimit = 20;
    bool enableCollision = false;

    ~ConeTwistJoint() override;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kage
