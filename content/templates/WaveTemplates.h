#pragma once
// The intruders of the defend-the-base waves: the bandits on foot, the runner and the giant
// made as wave enemies. Each is the fighter of the same kind with a DamageManager on its root
// (its mover the fighter's waypoint mover) and a HitBody on every hit box (head zone 0, body
// 1, thighs 2, where a normal intruder is crippled into a crawl), marching to the base faster
// than the fighter patrols. The campaign's fighters stay as they are.
#include <string_view>
#include <vector>

namespace kage::content {

inline constexpr std::string_view kIntruderSwordTemplate = "intruderSword";
inline constexpr std::string_view kIntruderAxeTemplate = "intruderAxe";
inline constexpr std::string_view kIntruderClubTemplate = "intruderClub";
inline constexpr std::string_view kIntruderRunnerTemplate = "intruderRunner";
inline constexpr std::string_view kIntruderGiantTemplate = "intruderGiant";

// Every intruder template's name, in the order above.
[[nodiscard]] std::vector<std::string_view> WaveTemplateNames();

void RegisterWaveTemplates();

}  // namespace kage::content
