#include "engine/scene/Scene.h"

#include "engine/core/Runtime.h"

namespace kage {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { Unload(); }

void Scene::Activate() {
    if (live_) return;
    live_ = true;
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->RefreshActive();
}

void Scene::Unload() {
    while (!roots_.empty()) DestroyImmediate(*roots_.front());
    live_ = false;
}

}  // namespace kage
