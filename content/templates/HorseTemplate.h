#pragma once
// The horse a level places by template name: a saddled, low-poly horse whose trigger is the
// reach in which the hero may mount it. It stands until ridden; its legs walk and gallop with
// the ground it covers. Tag "Horse", layer "Trigger".
#include <string_view>

namespace kage::content {

inline constexpr std::string_view kHorseTemplate = "horse";

void RegisterHorseTemplate();

}  // namespace kage::content
