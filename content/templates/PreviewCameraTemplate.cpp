#include "content/templates/PreviewCameraTemplate.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "game/armory/DragMouseOrbit.h"

namespace kage::content {

void RegisterPreviewCameraTemplate() {
    Templates::Register(std::string(kPreviewCameraTemplate), [](GameObject& root) {
        root.AddComponent<Camera>().fieldOfView = 40;
        auto& orbit = root.AddComponent<DragMouseOrbit>();
        orbit.distance = 3.5f;  // the whole hero in view on the stage
        orbit.distanceMin = 1.5f;
        orbit.distanceMax = 6;
        orbit.yMinLimit = -5;
        orbit.yMaxLimit = 45;
    });
}

}  // namespace kage::content
