#include "content/templates/PreviewCameraTemplate.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "game/armory/DragMouseOrbit.h"

namespace kage::content {
namespace {

Camera& OrbitCamera(GameObject& root, float distance) {
    auto& camera = root.AddComponent<Camera>();
    camera.fieldOfView = 40;
    camera.farClipPlane = 60;
    auto& orbit = root.AddComponent<DragMouseOrbit>();
    orbit.distance = distance;
    orbit.distanceMin = 1.5f;
    orbit.distanceMax = 8;
    orbit.yMinLimit = -5;
    orbit.yMaxLimit = 45;
    return camera;
}

}  // namespace

void RegisterPreviewCameraTemplate() {
    // The whole hero in view on the armory's stage.
    Templates::Register(std::string(kPreviewCameraTemplate),
                        [](GameObject& root) { OrbitCamera(root, 3.5f); });
    // The hero in the middle of the main menu, between the menu column and Play.
    Templates::Register(std::string(kMainMenuCameraTemplate), [](GameObject& root) {
        root.tag = "MainCamera";
        OrbitCamera(root, 4.6f);
    });
    // The character screen's stage box is the left part of the frame (x 60..580, y 200..600 of
    // 1280x720): the picture's centre moves onto the box's centre.
    Templates::Register(std::string(kCharacterCameraTemplate), [](GameObject& root) {
        root.tag = "MainCamera";
        OrbitCamera(root, 6.8f).lensShift = {-0.5f, -0.06f};
    });
}

}  // namespace kage::content
