#pragma once
// A level character's "settings" for an AI fighter: what a level designer may tune per
// fighter without a new template. Keys: "sleeping" (bool), "fieldOfView", "minDetectDistance",
// "maxDetectDistance", "distanceToLostTarget" (numbers), "maxHealth" (an integer). A key that
// is unknown or of the wrong kind is left out with an error line naming the fighter.
#include <nlohmann/json.hpp>

namespace kage {
class AIController;
}

namespace kage::content {

class FighterSettings {
  public:
    static void Apply(AIController& ai, const nlohmann::json& settings);
};

}  // namespace kage::content
