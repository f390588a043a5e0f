#pragma once
// Position, rotation and scale of an object, relative to its parent, and the hierarchy.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kage {

// Where an object is in the world: the parents' values composed down to it.
struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

class Transform final : public Component {
public:
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one();

    // Position, rotation and lossy scale in one walk up the parents (what position(),
    // rotation() and lossyScale() give, for the cost of one of them).
    [[nodiscard]] WorldPose world() const;

    [[nodiscard]] Vector3 position() const;
    void SetPosition(Vector3 world);
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(Quaternion world);
    [[nodiscard]] Vector3 lossyScale() const;
    [[nodiscard]] Vector3 forward() const { return rotation() * Vector3::forward(); }
    [[nodiscard]] Vector3 right() const { return rotation() * Vector3::right(); }
    [[nodiscard]] Vector3 up() const { return rotation() * Vector3::up(); }
    void LookAt(Vector3 worldTarget);
    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(Vector3 eulerDegrees);

    [[nodiscard]] Transform* parent() const;
    // Moves this object under `parent` (nullptr: to the scene's roots), keeping its local values.
    void SetParent(Transform* parent);
    [[nodiscard]] int childCount() const;
    [[nodiscard]] Transform& GetChild(int index) const;
    [[nodiscard]] Transform* Find(std::string_view childName) const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetAsLastSibling();
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
};

}  // namespace kage
