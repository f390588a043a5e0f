#include "engine/scene/Scene.h"

#include "engine/core/Runtime.h"

namespace kage {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { Unload(); }

void Scene::Activate() {
    if (live_) return;
    live_ = true;
    // A root's Awake may move it to the persistent scene; walk a snapshot so none is skipped.
    std::vector<Ref<GameObject>> roots;
    for (auto& root : roots_) roots.emplace_back(root.get());
    for (auto& root : roots) {
        if (GameObject* o = root.get()) o->RefreshActive();
    }
}

void Scene::Unload() {
    while (!roots_.empty()) DestroyImmediate(*roots_.front());
    live_ = false;
}

}  // namespace kage
