#pragma once
// The third-person camera rig the level set-up makes at mission start: the main camera (tag
// "MainCamera") with the audio listener and a ThirdPersonCamera that waits for its target.
#include <string_view>

namespace kage {
class GameObject;
}

namespace kage::content {

inline constexpr std::string_view kCameraRigTemplate = "cameraWarriorWithHorse";

// Builds the rig on `root` (used by the template and by scenes that build their hero in place).
void BuildCameraRig(GameObject& root);
void RegisterCameraRigTemplate();

}  // namespace kage::content
