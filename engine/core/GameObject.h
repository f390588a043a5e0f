#pragma once
// A scene object: name, tag, layer, active flag, a Transform and its components. Objects own
// their children; a scene owns its root objects.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace kage {

class Scene;

class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";  // may change at run time; finds read the current one
    int layer = 0;

    // A new root object in the active scene (or `scene`), active, with only a Transform.
    static GameObject& Create(std::string name);
    static GameObject& Create(std::string name, Scene& scene);
    // A new child, placed after the existing children.
    GameObject& CreateChild(std::string childName);

    ~GameObject() override;

    [[nodiscard]] Transform& transform() const { return *transform_; }
    [[nodiscard]] Scene* scene() const { return scene_; }
    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    [[nodiscard]] bool destroyed() const { return destroyRequested_; }
    void SetActive(bool value);
    [[nodiscard]] bool CompareTag(std::string_view t) const { return tag == t; }
    // Names from the scene root down, joined by '/'.
    [[nodiscard]] std::string Path() const;

    // Adds a component; on an active object Awake and OnEnable run before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
        return components_;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& children() const {
        return children_;
    }
    [[nodiscard]] GameObject* parent() const { return parent_; }

    // First active object of that name in any loaded scene.
    [[nodiscard]] static GameObject* Find(std::string_view name);
    [[nodiscard]] static GameObject* FindWithTag(std::string_view tag);
    [[nodiscard]] static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // The active objects of each tag, in the order FindGameObjectsWithTag gives them, from one
    // walk of the scenes (an AI looking for several kinds of foe).
    [[nodiscard]] static std::vector<std::vector<GameObject*>> FindGameObjectsWithTags(
        std::initializer_list<std::string_view> tags);

    // Visits this object and every descendant, parent before children, in child order.
    template <class F>
    void ForEachInTree(F&& f);

private:
    friend class Transform;
    friend class Scene;
    friend class Runtime;
    friend class SceneManager;
    friend class Templates;
    GameObject(std::string name, Scene* scene);

    Component& Attach(std::unique_ptr<Component> component, unsigned frameEvents);
    void RefreshActive();
    [[nodiscard]] bool ComputeActive() const;
    void MoveTo(GameObject* newParent, Scene* newScene);
    std::unique_ptr<GameObject> Detach();
    void SetScene(Scene* scene);

    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool held_ = false;  // under construction: no engine events until released
    bool destroyRequested_ = false;
};

// ---- template implementations ----

template <class T>
constexpr unsigned FrameEventsOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        unsigned mask = 0;
        // A class that declares the event has a member pointer of its own class type.
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) mask |= Behaviour::kFixedUpdate;
        if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) mask |= Behaviour::kUpdate;
        if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) mask |= Behaviour::kLateUpdate;
        return mask;
    }
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), FrameEventsOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) return found;
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (const auto& child : children_) {
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class F>
void GameObject::ForEachInTree(F&& f) {
    f(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(f);
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace kage
