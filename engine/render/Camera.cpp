#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"

namespace kage {

Camera* Camera::main() {
    for (GameObject* object : GameObject::FindGameObjectsWithTag("MainCamera")) {
        for (Camera* camera : object->GetComponents<Camera>()) {
            if (camera->enabled()) return camera;
        }
    }
    return nullptr;
}

}  // namespace kage
