/*
 * Puts the camera, its 200-unit far clip plane, the listener and the follow component on one
 * object, and registers that same builder as a template, so both ways give the same rig.
 */
#include "content/templates/CameraRigTemplate.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "packages/character/ThirdPersonCamera.h"

namespace kage::content {

void BuildCameraRig(GameObject& root) {
    root.tag = "MainCamera";
    root.AddComponent<Camera>().farClipPlane = 200;
    root.AddComponent<AudioListener>();
    root.AddComponent<ThirdPersonCamera>();
}

void RegisterCameraRigTemplate() {
    Templates::Register(std::string(kCameraRigTemplate), BuildCameraRig);
}

}  // namespace kage::content
