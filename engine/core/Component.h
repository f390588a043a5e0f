#pragma once
// A part of a scene object. Components are made only through GameObject::AddComponent, which
// sets their owner before any engine event reaches them; constructors must not touch the scene.
#include <string_view>

#include "engine/core/Object.h"

namespace kage {

class GameObject;
class Transform;

class Component : public Object {
public:
    [[nodiscard]] GameObject& gameObject() const { return *owner_; }
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] bool CompareTag(std::string_view tag) const;

    template <class T>
    [[nodiscard]] T* GetComponent() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

}  // namespace kage
