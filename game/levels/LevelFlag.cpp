/*
 * Sets a banner's marks at start, then on the hero's touch swaps them and tests whether the
 * mission is won. The test joins two shared states: how many objects in the scene carry the "Flag"
 * tag, and whether EnemyManager still lists enemies. It runs at the moment of a touch, not
 * continuously.
 */
#include "game/levels/LevelFlag.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/combat/EnemyManager.h"
#include "game/levels/ControlLayout.h"
#include "game/missions/MissionOutcome.h"

namespace kage {
namespace {

size_t FlagCount() {
    return GameObject::FindGameObjectsWithTag("Flag").size();
}

}  // namespace

// An index past the last child is ignored, so a banner with two children simply has no beacon to
// switch.
void LevelFlag::Mark(int child, bool shown) {
    if (child < transform().childCount()) transform().GetChild(child).gameObject().SetActive(shown);
}

// A scene without an EnemyManager counts as quiet.
bool LevelFlag::Quiet() {
    return !EnemyManager::instance || EnemyManager::instance->currentEnemies.empty();
}

void LevelFlag::LogFlagCount() {
    Debug::Log("Flag Length " + std::to_string(FlagCount()));
}

void LevelFlag::Start() {
    LogFlagCount();
    const int mission = ControlLayout::Mission();
    if (mission == kBannerMission) Mark(kBeacon, true);
    if (mission == kFortressMission) {
        Mark(kTakenMark, false);
        Mark(kEnemyMark, true);
    }
}

void LevelFlag::OnTriggerEnter(Collider& other) {
    // A banner already taken waits for its component to go at the end of the frame.
    if (!enabled() || !ControlLayout::IsHero(other)) return;
    if (audioSource) audioSource->Play();
    switch (ControlLayout::Mission()) {
        case kBannerMission:
            Mark(kBeacon, false);
            // The tag must go before FlagCount runs, or this banner would count itself and the
            // total could not reach 0.
            gameObject().tag = "Untagged";
            if (FlagCount() == 0 && Quiet()) MissionOutcome::Victory(kVictoryDelay);
            Taken();
            return;
        case kFortressMission:
            Mark(kTakenMark, true);
            Mark(kEnemyMark, false);
            if (FlagCount() == kFortressBanners && Quiet()) MissionOutcome::Victory(kVictoryDelay);
            LogFlagCount();
            Taken();
            return;
        default:
            return;
    }
}

void LevelFlag::Taken() {
    // Destruction comes later, so disabling now is what makes a second touch in the same frame
    // return early.
    SetEnabled(false);
    Destroy(*this);
}

}  // namespace kage
