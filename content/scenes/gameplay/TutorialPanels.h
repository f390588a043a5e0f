#pragma once
namespace kage {
class GameObject;
class PlayerUIManager;
}  // namespace kage

namespace kage::content {

// "tutorialMenu" (TutorialMenuManager) on the HUD canvas, hidden until the controls show it
// in the missions that teach: mission 0's step panels and the five hint panels. Becomes
// `controls.tutorialMenu`. The guide arrow (ArrowIndicator) goes among the touch controls.
void BuildTutorialPanels(GameObject& canvas, PlayerUIManager& controls);

}  // namespace kage::content
