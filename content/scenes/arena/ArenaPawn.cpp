/*
 * Turns the two movement axes into a step over the active navigation mesh: the camera's flattened
 * heading gives the directions, and the mesh decides where the step ends.
 */
#include "content/scenes/arena/ArenaPawn.h"

#include <cmath>

#include "engine/app/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Camera.h"

namespace kage::content {
namespace {

// A vector that is nearly vertical or zero gives world forward, which avoids dividing by a length
// near zero.
Vector3 Flat(Vector3 v) {
    v.y = 0;
    const float length = v.magnitude();
    return length > 1e-4f ? v / length : Vector3::forward();
}

}  // namespace

void ArenaPawn::Update() {
    const float h = Input::GetAxis("Horizontal"), v = Input::GetAxis("Vertical");
    if (std::abs(h) < 0.01f && std::abs(v) < 0.01f) return;
    const Camera* camera = Camera::main();
    const Vector3 forward = Flat(camera ? camera->transform().forward() : Vector3::forward());
    const Vector3 right = Vector3::Cross(Vector3::up(), forward);
    Vector3 way = right * h + forward * v;
    // Both axes at 1 would give a length of about 1.41, so a diagonal is cut back to 1; a half
    // push keeps its 0.5.
    if (way.magnitude() > 1) way = way.normalized();
    const NavMeshSurface* surface = NavMeshSurface::Active();
    if (!surface || !surface->navMesh()) return;
    const Vector3 from = transform().position();
    if (auto to = surface->navMesh()->MoveAlongSurface(from, from + way * (speed * Time::deltaTime))) {
        transform().SetPosition(NavMeshAgent::OnGround(*to));
    }
    // Outside the branch above, so the pawn still turns when the mesh yields no new position.
    transform().SetRotation(Quaternion::LookRotation(Flat(way)));
}

}  // namespace kage::content
