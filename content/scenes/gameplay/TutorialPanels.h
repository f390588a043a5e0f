#pragma once
namespace kage {
class GameObject;
class PlayerUIManager;
}  // namespace kage

namespace kage::content {

// "tutorialMenu" (TutorialMenuManager) on the HUD canvas, hidden until the controls show it
// in the missions that teach: mission 0's step panels, the five hint panels, and the guide
// arrow (ArrowIndicator). Becomes `controls.tutorialMenu`.
void BuildTutorialPanels(GameObject& canvas, PlayerUIManager& controls);

}  // namespace kage::content
