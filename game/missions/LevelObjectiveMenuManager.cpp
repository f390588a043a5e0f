/*
 * Fills the briefing for the profile's play mode and decides when the player is spawned. OnEnable
 * picks the panel and its texts, then OfferPlay either spawns at once or leaves that to the end of
 * a cut scene. OnClick_PlayButton starts the game through the HUD and does the spawning that was
 * put off. The level must already be registered with the HUD when this panel is enabled, which
 * SetCurrentLevel ensures by storing it before it shows the panel.
 */
#include "game/missions/LevelObjectiveMenuManager.h"

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/localization/LanguageManager.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/LevelManager.h"
#include "game/missions/PlayerSpawnerMenuManager.h"
#include "game/profile/PlayMode.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/tween/TweenText.h"

namespace kage {
namespace {

using Prefs = PlayerPrefsManager;
// Play modes that have a briefing.

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The mission's entry of a GameData text list in the player's language; empty (with an error
// line) past its end.
std::string Entry(const std::vector<std::string>& list, int mission) {
    if (mission >= 0 && static_cast<size_t>(mission) < list.size())
        return LanguageManager::Localize(list[static_cast<size_t>(mission)]);
    Debug::LogError("LevelObjectiveMenuManager: no briefing text for mission index " +
                    std::to_string(mission));
    return {};
}

void SetLabel(const Ref<Text>& label, std::string value) {
    if (label) label->text = std::move(value);
}

// The button is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle across the wait.
Routine ShowAfter(float seconds, Ref<GameObject> button) {
    co_await WaitForSeconds(seconds);
    SetShown(button, true);
}

}  // namespace

void LevelObjectiveMenuManager::OnEnable() {
    // ShowAfter waits in game time, so if the clock were still frozen from an earlier screen, the
    // play button of a skippable cut scene would not appear.
    Time::timeScale = 1;
    // Hidden first because only the two story modes show it again; the other modes must not open
    // with the campaign panel.
    SetShown(campaignObjectiveMenu, false);
    const HudMenuManager* hud = hudMenu.get();
    const GameData* data = hud ? hud->gameData.get() : nullptr;
    if (data == nullptr) {
        Debug::LogError("LevelObjectiveMenuManager: no HUD with game data to brief from");
        return;
    }
    switch (Prefs::GetMode()) {
        case PlayMode::StoryOne:
            ShowCampaign(data->levelObjectives_StoryOne, data->levelHints_StoryOne,
                         Prefs::GetCurrentLevelOfStoryOne());
            OfferPlay(playButton);
            return;
        case PlayMode::StoryTwo:
            ShowCampaign(data->levelObjectives_StoryTwo, data->levelHints_StoryTwo,
                         Prefs::GetCurrentLevelOfStoryTwo());
            OfferPlay(playButton);
            return;
        case PlayMode::DefendTheBase:
            SetShown(defendBaseObjectiveMenu, true);
            if (TweenText* text = defendBaseObjectiveText.get()) {
                text->SetEndText(LanguageManager::Localize(data->defendBaseModeObjective));
                text->gameObject().SetActive(true);
            }
            OfferPlay(defendBasePlayButton);
            return;
        case PlayMode::Zombie:
            SetShown(zombieObjectiveMenu, true);
            // No text is written here, unlike the other briefings: the label shows what it already
            // holds.
            if (TweenText* text = objectiveZobieText.get()) text->gameObject().SetActive(true);
            OfferPlay(zombiePlayButton);
            return;
        default:  // team battle and unknown modes brief nothing
            return;
    }
}

void LevelObjectiveMenuManager::OnClick_PlayButton() {
    HudMenuManager* hud = hudMenu.get();
    if (hud == nullptr) return;
    hud->OnClick_StartGame();
    LevelManager* level = hud->currentlyActiveLevel.get();
    if (level == nullptr || !level->haveCutScene) return;  // spawned when the briefing showed
    // OfferPlay spawned nobody for a level with a cut scene, so the scene's objects are cleared
    // first and the player is spawned now.
    level->CutSceneCompleted();
    SpawnPlayer();
}

void LevelObjectiveMenuManager::ShowCampaign(const std::vector<std::string>& objectives,
                                             const std::vector<std::string>& hints, int mission) {
    SetShown(campaignObjectiveMenu, true);
    SetLabel(objectiveText, Entry(objectives, mission));
    SetLabel(hintText, Entry(hints, mission));
}

// Called only after OnEnable has found the HUD, which is why hudMenu is used untested here.
// Without a cut scene the player spawns and the button shows at once. With a skippable one and
// cutSceneSkipTime 4, the button comes after 4 game seconds and the player spawns on the click.
void LevelObjectiveMenuManager::OfferPlay(const Ref<GameObject>& buttonToShow) {
    LevelManager* level = hudMenu->currentlyActiveLevel.get();
    if (level == nullptr) {
        Debug::LogError("LevelObjectiveMenuManager: no level registered with the HUD");
        return;
    }
    if (!level->haveCutScene) {
        // Runs even though the level claims no cut scene, so objects still listed for one are
        // switched off before the player appears.
        level->CutSceneCompleted();
        SpawnPlayer();
        SetShown(buttonToShow, true);
        return;
    }
    // A must-watch cut scene shows the button itself when it ends.
    if (!level->mustWatch)
        StartCoroutine(ShowAfter(static_cast<float>(level->cutSceneSkipTime), buttonToShow));
}

void LevelObjectiveMenuManager::SpawnPlayer() const {
    if (PlayerSpawnerMenuManager* spawner = hudMenu->playerSpawnerMenuManager.get())
        spawner->SpawnPlayer();
}

}  // namespace kage
