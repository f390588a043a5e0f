/*
 * Composes local position, rotation and scale with the parents' values into world values, and
 * turns world values back into local ones. Nothing is cached: a world query walks up the parents
 * on the spot, so a change to a parent shows in its children's next query. The hierarchy itself
 * lives in GameObject; the methods here go through its parent and child lists.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"

namespace kage {

WorldPose Transform::world() const {
    Transform* p = parent();
    if (p == nullptr) return {localPosition, localRotation, localScale};
    // The parent's pose comes first, by recursion up to the root. With a parent at x = 10, scale 2
    // and no rotation, a local x of 3 gives 10 + 2 * 3 = 16.
    const WorldPose up = p->world();
    return {up.position + up.rotation * Vector3::Scale(up.scale, localPosition),
            up.rotation * localRotation, Vector3::Scale(up.scale, localScale)};
}

Vector3 Transform::position() const { return world().position; }

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    if (p == nullptr) {
        localPosition = world;
        return;
    }
    // Undoes world() in reverse order: move, turn, then scale. An axis that the parents scale to 0
    // cannot be undone, so its local value becomes 0 instead of a division by zero.
    const WorldPose up = p->world();
    Vector3 s = up.scale;
    Vector3 local = up.rotation.inverse() * (world - up.position);
    localPosition = {s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0,
                     s.z != 0 ? local.z / s.z : 0};
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = parent();
    localRotation = p ? p->rotation().inverse() * world : world;
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale) : localScale;
}

void Transform::LookAt(Vector3 worldTarget) {
    SetRotation(Quaternion::LookRotation(worldTarget - position()));
}

void Transform::Rotate(Vector3 eulerDegrees) {
    // The new turn is multiplied on the right, so it is about the object's own axes, not its
    // parent's.
    localRotation = localRotation * Quaternion::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z);
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent) {
    GameObject& self = gameObject();
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    if (target == self.parent()) return;
    // IsChildOf counts the object itself, so this also refuses a transform as its own parent.
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    self.MoveTo(target, target ? target->scene() : self.scene());
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Transform& Transform::GetChild(int index) const {
    return gameObject().children().at(static_cast<size_t>(index))->transform();
}

Transform* Transform::Find(std::string_view childName) const {
    for (const auto& c : gameObject().children()) {
        if (c->name == childName) return &c->transform();
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    GameObject* p = gameObject().parent();
    if (p == nullptr) return 0;
    const auto& list = p->children();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& c) { return c.get() == &gameObject(); });
    return static_cast<int>(it - list.begin());
}

void Transform::SetAsLastSibling() {
    GameObject& self = gameObject();
    auto& list = self.parent() ? self.parent()->children_ : self.scene()->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& c) { return c.get() == &gameObject(); });
    // Moves this entry to the end and keeps the order of the rest: B in A B C D gives A C D B.
    std::rotate(it, it + 1, list.end());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        if (t == &ancestor) return true;
    }
    return false;
}

}  // namespace kage
