#pragma once
// A loaded scene: a name and its root objects. Objects of a scene that is still being built
// (loading in the background) receive no engine events until the scene is activated.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace kage {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] bool isLive() const { return live_; }
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // Makes the scene live: its active objects wake, parent before children, in order.
    void Activate();
    // Destroys every object, with OnDisable and OnDestroy events.
    void Unload();

private:
    friend class GameObject;
    friend class Templates;
    friend class Transform;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool live_ = false;
};

}  // namespace kage
