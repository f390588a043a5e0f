#include "engine/physics/TerrainCollider.h"

#include "engine/core/Transform.h"

namespace kage {

void TerrainCollider::SetField(HeightField field) {
    field_ = std::move(field);
    // Every placement sync asks for the shape: the samples' range is found once here.
    lowest_ = field_.minHeight();
    highest_ = field_.maxHeight();
    // The collision shape is centred between the lowest and highest sample.
    center = {0, (lowest_ + highest_) * 0.5f, 0};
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
    shape.halfExtents = {field_.sizeX * 0.5f, (highest_ - lowest_) * 0.5f, field_.sizeZ * 0.5f};
    shape.field = &field_;
    return shape;
}

}  // namespace kage
