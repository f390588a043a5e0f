#pragma once
// Scenes by name. A scene is a registered builder; loading runs in the background over real
// time (its progress climbs to 0.9 while it loads and stays there until activation is
// allowed), then at the end of a frame the old scene is unloaded and the new one becomes the
// active scene. Objects marked DontDestroyOnLoad live in a persistent scene that is never
// unloaded.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"

namespace kage {

class Scene;
using SceneBuilder = std::function<void(Scene&)>;

class SceneLoadOperation final : public AsyncOperation {
public:
    // While false the load stops at 0.9 and the scene is not activated.
    bool allowSceneActivation = true;
    [[nodiscard]] const std::string& sceneName() const { return name_; }

private:
    friend class SceneManager;
    std::string name_;
    float loadSeconds_ = 0;
    float elapsed_ = 0;
    std::unique_ptr<Scene> scene_;
};

class SceneManager {
public:
    static constexpr float kDefaultLoadSeconds = 0.25f;

    // Registers a scene; `loadSeconds` is how long its background load takes.
    static void Register(std::string name, SceneBuilder builder, float loadSeconds = kDefaultLoadSeconds);
    [[nodiscard]] static bool IsRegistered(std::string_view name);
    [[nodiscard]] static std::vector<std::string> RegisteredNames();

    // Starts a background load. An unregistered name logs an error line and gives nullptr.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    // Replaces the active scene at the end of this frame.
    static void LoadScene(std::string_view name);

    [[nodiscard]] static Scene& GetActiveScene();
    [[nodiscard]] static Scene& PersistentScene();
    // The active scene, then the persistent one.
    [[nodiscard]] static std::vector<Scene*> LoadedScenes();
    static void DontDestroyOnLoad(GameObject& object);

    // Raised just before the old scene is unloaded, and after the new one woke.
    static inline Event<const std::string&> sceneChanging;
    static inline Event<const std::string&> sceneLoaded;

    // Advances loads and activates a ready scene; the runtime calls it at the end of a frame.
    static void EndOfFrame();
    // Unloads every scene and drops loads and listeners; the registered builders stay.
    static void Reset();
    // Forgets every registered builder, so that tests start from an empty registry.
    static void ClearRegistry();

private:
    static void Activate(SceneLoadOperation& op);
};

template <class T>
[[nodiscard]] T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& root : scene->roots()) {
            if (T* t = root->template GetComponentInChildren<T>(includeInactive)) return t;
        }
    }
    return nullptr;
}

template <class T>
[[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& root : scene->roots()) {
            for (T* t : root->template GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
        }
    }
    return found;
}

}  // namespace kage

