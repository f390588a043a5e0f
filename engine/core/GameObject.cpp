/*
 * Builds and changes the tree of scene objects and keeps each object's cached active flag in step
 * with it. Creating, toggling and moving an object all change the links or flags first and then
 * call RefreshActive, which updates the affected subtree and sends the behaviours their events.
 * Ownership sits in the parent's child list or the scene's root list, and moving an object passes
 * its unique_ptr between them. The finds walk the loaded scenes and read the cached flags.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace kage {

GameObject::GameObject(std::string n, Scene* scene) : name(std::move(n)), scene_(scene) {
    auto t = std::make_unique<Transform>();
    // The Transform is not a Behaviour and skips Attach, so its owner is set by hand. As the first
    // component it is also the last one destroyed.
    t->owner_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of adding.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject& GameObject::Create(std::string name) { return Create(std::move(name), SceneManager::GetActiveScene()); }

GameObject& GameObject::Create(std::string name, Scene& scene) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), &scene));
    GameObject& ref = *object;
    scene.roots_.push_back(std::move(object));
    // A new object starts with its cached flag false; this turns it on if the scene is live.
    ref.RefreshActive();
    return ref;
}

GameObject& GameObject::CreateChild(std::string childName) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(childName), scene_));
    GameObject& ref = *object;
    ref.parent_ = this;
    children_.push_back(std::move(object));
    ref.RefreshActive();
    return ref;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActive();
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

Component& GameObject::Attach(std::unique_ptr<Component> component, unsigned frameEvents) {
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    if (auto* b = dynamic_cast<Behaviour*>(&ref)) {
        b->frameEvents_ = frameEvents;
        Runtime::Register(*b);
        // On an inactive object Awake waits until RefreshActive turns the object on.
        if (activeInHierarchy_) b->ObjectActivated();
    }
    return ref;
}

bool GameObject::ComputeActive() const {
    if (!activeSelf_ || held_ || destroyRequested_) return false;
    // Reads the parent's cached flag rather than walking up, so a parent's flag must be current
    // before its children are computed.
    if (parent_) return parent_->activeInHierarchy_;
    return scene_ != nullptr && scene_->isLive();
}

void GameObject::RefreshActive() {
    bool should = ComputeActive();
    if (should == activeInHierarchy_) return;
    std::vector<GameObject*> changed;
    auto collect = [&](auto& self, GameObject& o) -> void {
        // Turning on stops at objects that are themselves off, held or being destroyed; turning
        // off stops at those already inactive. If A is turned on with children B (activeSelf_
        // false) and C, only A and C change, and nothing below B is visited.
        bool becomes = should ? (o.activeSelf_ && !o.held_ && !o.destroyRequested_) : o.activeInHierarchy_;
        if (!becomes) return;
        changed.push_back(&o);
        for (auto& c : o.children_) self(self, *c);
    };
    collect(collect, *this);
    for (GameObject* o : changed) o->activeInHierarchy_ = should;
    // Events run after every flag is set, parent before children, components in order. Each
    // object is re-checked by handle: an event may destroy or toggle what follows.
    std::vector<Ref<GameObject>> refs(changed.begin(), changed.end());
    for (auto& ref : refs) {
        GameObject* o = ref.get();
        if (o == nullptr) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            // If an event flipped this object back, a nested RefreshActive has already dealt with
            // that change, so the remaining components must not get the outdated event.
            if (o->activeInHierarchy_ != should) break;
            auto* b = dynamic_cast<Behaviour*>(o->components_[i].get());
            if (b == nullptr) continue;
            if (should) {
                b->ObjectActivated();
            } else {
                b->ObjectDeactivated();
            }
        }
    }
}

std::unique_ptr<GameObject> GameObject::Detach() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    // The pointer is moved out before the erase, which would otherwise destroy the object. The
    // object must be in the list, since the search result is used unchecked.
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    return self;
}

void GameObject::SetScene(Scene* scene) {
    ForEachInTree([scene](GameObject& o) { o.scene_ = scene; });
}

void GameObject::MoveTo(GameObject* newParent, Scene* newScene) {
    std::unique_ptr<GameObject> self = Detach();
    // From Detach until the push_back below, only the local pointer owns the object. newScene must
    // not be null when there is no new parent, because its root list takes the object.
    parent_ = newParent;
    if (newScene != scene_) SetScene(newScene);
    if (newParent) {
        newParent->children_.push_back(std::move(self));
    } else {
        newScene->roots_.push_back(std::move(self));
    }
    // Must come after relinking, since ComputeActive reads the new parent and scene. Events go out
    // only if the active state differs: moving between two active parents sends none.
    RefreshActive();
}

namespace {
// Parent first, children in order, until `pred` says stop (true). The children of an inactive
// object are inactive too, so its subtree is not walked: a scene's inactive levels are most
// of its objects.
template <class Pred>
bool VisitActiveTree(GameObject& o, Pred& pred) {
    if (!o.activeInHierarchy()) return false;
    if (pred(o)) return true;
    for (size_t i = 0; i < o.children().size(); ++i) {
        if (VisitActiveTree(*o.children()[i], pred)) return true;
    }
    return false;
}

template <class Pred>
void VisitActive(Pred&& pred) {
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (size_t i = 0; i < scene->roots().size(); ++i) {
            // A true result ends the walk across all scenes, not just this one.
            if (VisitActiveTree(*scene->roots()[i], pred)) return;
        }
    }
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    VisitActive([&](GameObject& o) {
        if (o.name == name) found = &o;
        return found != nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    VisitActive([&](GameObject& o) {
        if (o.tag == tag) found = &o;
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    // One tag gives exactly one list, so front() exists even when no object matches.
    return std::move(FindGameObjectsWithTags({tag}).front());
}

std::vector<std::vector<GameObject*>> GameObject::FindGameObjectsWithTags(
    std::initializer_list<std::string_view> tags) {
    std::vector<std::vector<GameObject*>> found(tags.size());
    VisitActive([&](GameObject& o) {
        size_t i = 0;
        for (std::string_view tag : tags) {
            // Lists are matched to tags by position, so a tag given twice fills both of its lists.
            if (o.tag == tag) found[i].push_back(&o);
            ++i;
        }
        // Never stops early, because later objects may match too.
        return false;
    });
    return found;
}

}  // namespace kage
