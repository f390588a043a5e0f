/*
 * Projects world points onto the reference canvas and finds the camera in use.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/CameraMatrices.h"
#include "engine/ui/Canvas.h"

namespace kage {

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    constexpr float kWidth = Canvas::kReferenceWidth;
    constexpr float kHeight = Canvas::kReferenceHeight;
    CameraMatrices m = CameraMatrices::Of(*this, kWidth / kHeight);
    glm::vec4 eye = m.view * glm::vec4(world.x, world.y, world.z, 1);
    glm::vec4 clip = m.projection * eye;
    float w = clip.w != 0 ? clip.w : 1e-6f;
    // Maps -1..1 to the canvas and flips y, so a clip y/w of 1 lands at 0, the top. Eye space
    // looks down -z, hence the negated depth.
    return {(clip.x / w * 0.5f + 0.5f) * kWidth, (0.5f - clip.y / w * 0.5f) * kHeight, -eye.z};
}

Camera* Camera::main() {
    for (GameObject* object : GameObject::FindGameObjectsWithTag("MainCamera")) {
        for (Camera* camera : object->GetComponents<Camera>()) {
            if (camera->enabled()) return camera;
        }
    }
    return nullptr;
}

}  // namespace kage
