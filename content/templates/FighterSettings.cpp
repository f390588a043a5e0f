/*
 * Overwrites values on an already built AI fighter from a JSON object. Apply hands each entry to
 * ApplyOne, which writes it into the fighter or refuses it; a refusal is logged and the remaining
 * entries still apply.
 */
#include "content/templates/FighterSettings.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "packages/character/AIController.h"
#include "packages/character/HealthController.h"

namespace kage::content {
namespace {

// Points into the fighter's own detection settings, so the caller's write lands there; null for
// any other key.
float* Distance(AIController& ai, const std::string& key) {
    DetectionSettings& d = ai.detection;
    if (key == "fieldOfView") return &d.fieldOfView;
    if (key == "minDetectDistance") return &d.minDetectDistance;
    if (key == "maxDetectDistance") return &d.maxDetectDistance;
    if (key == "distanceToLostTarget") return &d.distanceToLostTarget;
    return nullptr;
}

// Whether the key was one of ours with a value of its kind.
bool ApplyOne(AIController& ai, const std::string& key, const nlohmann::json& value) {
    if (key == "sleeping" && value.is_boolean()) {
        ai.SetSleeping(value.get<bool>());
        return true;
    }
    // Also refills current health, wiping out earlier damage. 150 passes; 0 or 150.0 falls
    // through, matches no distance and is refused.
    if (key == "maxHealth" && value.is_number_integer() && value.get<int>() > 0) {
        auto* health = ai.gameObject().GetComponent<HealthController>();
        health->maxHealth = health->currentHealth = value.get<int>();
        return true;
    }
    float* field = Distance(ai, key);
    if (!field || !value.is_number() || value.get<float>() < 0) return false;
    *field = value.get<float>();
    return true;
}

}  // namespace

void FighterSettings::Apply(AIController& ai, const nlohmann::json& settings) {
    // Anything but an object, null included, leaves the fighter unchanged without an error line.
    if (!settings.is_object()) return;
    for (const auto& [key, value] : settings.items()) {
        if (!ApplyOne(ai, key, value))
            Debug::LogError(ai.gameObject().name + ": setting \"" + key + "\" = " + value.dump() +
                            " is not one a fighter takes; left out");
    }
}

}  // namespace kage::content
