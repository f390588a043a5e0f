/*
 * Maps names to builders and makes object trees from them. Instantiate attaches an empty root,
 * holds it while the builder fills it, places it and only then lets it wake.
 */
#include "engine/scene/Templates.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/scene/SceneManager.h"

namespace kage {
namespace {
std::map<std::string, TemplateBuilder, std::less<>>& Registry() {
    static std::map<std::string, TemplateBuilder, std::less<>> registry;
    return registry;
}
}  // namespace

void Templates::Register(std::string name, TemplateBuilder builder) { Registry()[std::move(name)] = std::move(builder); }

bool Templates::Has(std::string_view name) { return Registry().count(name) > 0; }

void Templates::Clear() { Registry().clear(); }

GameObject* Templates::Instantiate(std::string_view name, Vector3 position, Quaternion rotation, Transform* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Debug::LogError("Instantiate: no template named '" + std::string(name) + "'");
        return nullptr;
    }
    Scene& scene = parent ? *parent->gameObject().scene() : SceneManager::GetActiveScene();
    auto object = std::unique_ptr<GameObject>(new GameObject(std::string(name), &scene));
    GameObject& root = *object;
    // Held before it is attached, since its scene may already be live; released only once built
    // and placed.
    root.held_ = true;
    if (parent) {
        root.parent_ = &parent->gameObject();
        parent->gameObject().children_.push_back(std::move(object));
    } else {
        scene.roots_.push_back(std::move(object));
    }
    it->second(root);
    // Set after the builder, so the caller's placement replaces the builder's own, and after
    // attaching, so world values are resolved under the parent.
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    root.held_ = false;
    root.RefreshActive();
    return &root;
}

}  // namespace kage
