#pragma once
// Ground shaped by a height field, centred on its object (whose scale it ignores). Set the
// field with SetField: the collider keeps its own copy, which the collision world reads.
#include "engine/physics/Collider.h"
#include "engine/physics/HeightField.h"

namespace kage {

class TerrainCollider final : public Collider {
  public:
    void SetField(HeightField field);
    [[nodiscard]] const HeightField& field() const { return field_; }
    // The ground height under a world point (x, z), on this terrain as it is placed.
    [[nodiscard]] float HeightAt(Vector3 world) const;

    [[nodiscard]] ColliderShape WorldShape(Vector3 lossyScale) const override;

  private:
    HeightField field_ = HeightField::Flat(10, 10, 2);
    float lowest_ = 0;  // the field's lowest and highest samples
    float highest_ = 0;
};

}  // namespace kage
