#pragma once
// The AI fighters a level places by template name: bandits with sword, axe, club or bow, the
// giant (slow, much health), the runner (fast), the zombie (slow, unarmed, grabs) and the
// hero's companion. Each is a humanoid rig with an animator, health, a navigation agent, a
// waypoint mover for a patrol, hit boxes for head, body and legs, and an AIController tuned
// for it. Enemies carry the tag and layer "Enemy", the companion "Companion".
#include <string_view>
#include <vector>

namespace kage {
class GameObject;
}

namespace kage::content {

inline constexpr std::string_view kBanditSwordTemplate = "banditSword";
inline constexpr std::string_view kBanditAxeTemplate = "banditAxe";
inline constexpr std::string_view kBanditClubTemplate = "banditClub";
inline constexpr std::string_view kBanditBowTemplate = "banditBow";
inline constexpr std::string_view kGiantTemplate = "giant";
inline constexpr std::string_view kRunnerTemplate = "runner";
inline constexpr std::string_view kZombieTemplate = "zombie";
inline constexpr std::string_view kCompanionTemplate = "companion";
// A bandit's body for a ragdoll death (DamageManager's `deadbody`): the rig of bodies and
// joints in the bandits' dress, posed like the fighter when it falls.
inline constexpr std::string_view kBanditBodyTemplate = "banditBody";

// Every fighter template's name, in the order above (the body is no fighter).
[[nodiscard]] std::vector<std::string_view> FighterTemplateNames();

void RegisterFighterTemplates();
// Makes the fighter of template `name` (one of FighterTemplateNames) on `root`, as its
// registered template does; for templates built on a fighter.
void BuildFighter(GameObject& root, std::string_view name);

}  // namespace kage::content
