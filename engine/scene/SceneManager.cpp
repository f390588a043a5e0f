/*
 * Keeps the registered scene builders, the pending loads and the active and persistent scenes in
 * one shared state. LoadSceneAsync only queues an operation; EndOfFrame advances the queue, builds
 * scenes whose time is up and hands at most one to Activate, which swaps it in. Builders thus run
 * at the end of a frame, not inside the load call.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace kage {
namespace {

struct Registered {
    SceneBuilder builder;
    float loadSeconds;
};

struct ManagerState {
    std::map<std::string, Registered, std::less<>> registry;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::vector<std::shared_ptr<SceneLoadOperation>> loads;
    bool hooked = false;
};

// Never destroyed: scenes unloaded by exit-time destructors would call into engine state
// that is already gone. Hosts unload with Runtime::Reset before they return.
ManagerState& State() {
    static auto* state = new ManagerState;
    return *state;
}

// Adds the hook once, however many loads are started; Reset clears the flag so that the next load
// adds it again.
void EnsureHooked() {
    auto& s = State();
    if (s.hooked) return;
    s.hooked = true;
    Runtime::AddEndOfFrameHook([] { SceneManager::EndOfFrame(); });
}

}  // namespace

void SceneManager::Register(std::string name, SceneBuilder builder, float loadSeconds) {
    State().registry[std::move(name)] = {std::move(builder), loadSeconds};
}

bool SceneManager::IsRegistered(std::string_view name) { return State().registry.count(name) > 0; }

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    for (auto& [name, _] : State().registry) names.push_back(name);
    return names;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto& s = State();
    auto it = s.registry.find(name);
    if (it == s.registry.end()) {
        Debug::LogError("Scene '" + std::string(name) + "' cannot be loaded: no scene of that name is registered");
        return nullptr;
    }
    EnsureHooked();
    auto op = std::make_shared<SceneLoadOperation>();
    op->name_ = std::string(name);
    op->loadSeconds_ = it->second.loadSeconds;
    s.loads.push_back(op);
    return op;
}

void SceneManager::LoadScene(std::string_view name) {
    // With no load time the scene is built at the next EndOfFrame, though an earlier load that is
    // ready still activates first.
    if (auto op = LoadSceneAsync(name)) op->loadSeconds_ = 0;
}

Scene& SceneManager::GetActiveScene() {
    // Callers get a reference, so an empty live scene is made when none is loaded.
    auto& s = State();
    if (!s.active) {
        s.active = std::make_unique<Scene>("Untitled");
        s.active->Activate();
    }
    return *s.active;
}

Scene& SceneManager::PersistentScene() {
    auto& s = State();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
        s.persistent->Activate();
    }
    return *s.persistent;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    auto& s = State();
    std::vector<Scene*> scenes;
    if (s.active) scenes.push_back(s.active.get());
    if (s.persistent) scenes.push_back(s.persistent.get());
    return scenes;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    // The whole tree moves, not just the given object, so climb to its topmost parent.
    GameObject* root = &object;
    while (root->parent() != nullptr) root = root->parent();
    Scene& persistent = PersistentScene();
    if (root->scene() == &persistent) return;
    root->MoveTo(nullptr, &persistent);
}

void SceneManager::EndOfFrame() {
    auto& s = State();
    // Indexed because a builder may queue further loads and reallocate the vector; `op` stays
    // valid since the operation itself lives on the heap.
    for (size_t i = 0; i < s.loads.size(); ++i) {
        SceneLoadOperation& op = *s.loads[i];
        op.elapsed_ += Time::unscaledDeltaTime;
        // The small tolerance absorbs rounding in the summed frame times, which could otherwise
        // delay the build by a frame.
        if (!op.scene_ && op.elapsed_ + 1e-6f >= op.loadSeconds_) {
            op.scene_ = std::make_unique<Scene>(op.name_);
            // The builder is looked up now, not when the load was queued, so the name must still
            // be registered or at() throws.
            s.registry.at(op.name_).builder(*op.scene_);
        }
        // Halfway through a 0.25 s load the ratio is 0.5 and progress 0.45. The 0.89 cap keeps 0.9
        // for a scene that is built.
        float ratio = op.loadSeconds_ > 0 ? std::min(1.0f, op.elapsed_ / op.loadSeconds_) : 1.0f;
        op.progress_ = op.scene_ ? 0.9f : std::min(0.89f, 0.9f * ratio);
    }
    // One activation per frame, in the order the loads were asked for.
    for (size_t i = 0; i < s.loads.size(); ++i) {
        // A copy, not a reference: erasing the entry may drop the last other owner while Activate
        // still needs the operation. A load held back by allowSceneActivation does not block those
        // behind it.
        auto op = s.loads[i];
        if (op->scene_ && op->allowSceneActivation) {
            s.loads.erase(s.loads.begin() + static_cast<std::ptrdiff_t>(i));
            Activate(*op);
            break;
        }
    }
}

void SceneManager::Activate(SceneLoadOperation& op) {
    auto& s = State();
    // Listeners still find the old scene active here.
    sceneChanging.Invoke(op.name_);
    if (s.active) {
        std::unique_ptr<Scene> old = std::move(s.active);
        old->Unload();
    }
    s.active = std::move(op.scene_);
    // The operation is complete and the scene active before its objects wake, so Awake code sees
    // both.
    op.progress_ = 1.0f;
    op.done_ = true;
    s.active->Activate();
    Debug::Log("Scene '" + op.name_ + "' loaded");
    sceneLoaded.Invoke(op.name_);
}

void SceneManager::Reset() {
    auto& s = State();
    s.loads.clear();
    if (s.active) s.active->Unload();
    if (s.persistent) s.persistent->Unload();
    s.active.reset();
    s.persistent.reset();
    s.hooked = false;
    sceneChanging.RemoveAll();
    sceneLoaded.RemoveAll();
}

void SceneManager::ClearRegistry() { State().registry.clear(); }

}  // namespace kage
