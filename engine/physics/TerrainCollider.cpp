#include "engine/physics/TerrainCollider.h"

#include "engine/core/Transform.h"

namespace kage {

void TerrainCollider::SetField(HeightField field) {
    field_ = std::move(field);
    // The collision shape is centred between the lowest and highest sample.
    center = {0, (field_.minHeight() + field_.maxHeight()) * 0.5f, 0};
    // A new field is a new shape: leaving and entering the world rebuilds it.
    if (isActiveAndEnabled()) {
        OnDisable();
        OnEnable();
    }
}

float TerrainCollider::HeightAt(Vector3 world) const {
    const Vector3 origin = transform().position();
    return origin.y + field_.HeightAt(world.x - origin.x, world.z - origin.z);
}

ColliderShape TerrainCollider::WorldShape(Vector3) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::HeightField;
    shape.halfExtents = {field_.sizeX * 0.5f, (field_.maxHeight() - field_.minHeight()) * 0.5f,
                         field_.sizeZ * 0.5f};
    shape.field = &field_;
    return shape;
}

}  // namespace kage
