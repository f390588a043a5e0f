/*
 * Keeps the elapsed time in one field and derives the shown seconds from it on every physics step,
 * according to the level's mode. Start needs a level registered with the HUD to set up the first
 * label and the warning flag; the steps look the level up again and do nothing until the game has
 * started.
 */
#include "game/missions/TimeMenuManager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/LevelManager.h"
#include "game/profile/Constants.h"
#include "game/profile/PlayMode.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {

void TimeMenuManager::Start() {
    Constants::isTimeOver = false;
    const LevelManager* level = Level();
    if (level == nullptr) {
        Debug::LogError("TimeMenuManager: no level registered with the HUD; the clock stays still");
        return;
    }
    // On a level that is not Timed the flag starts as true, which keeps the low-time warning
    // silent.
    thirtySecAudio = level->levelMode != LevelMode::Timed;
    time = Time::deltaTime;
    // One second more, so that a 59-second level first shows 59 full seconds.
    tempTime = level->time + 1 - Time::deltaTime;
    WriteLabel();
}

void TimeMenuManager::FixedUpdate() {
    if (Constants::isGameOver || !Constants::isGameStarted) return;
    const LevelManager* level = Level();
    if (level == nullptr) return;
    time += Time::fixedDeltaTime;
    if (level->levelMode == LevelMode::Unlimited) {
        tempTime = time;
    } else {
        tempTime = level->time - time;
        if (tempTime <= 0) TimeUp();
    }
    WriteLabel();
    // The label drops fractions, so the warning sounds as it turns to 30: 30.98 seconds left reads
    // 00 : 30.
    if (tempTime < kWarningBelow && !thirtySecAudio) {
        thirtySecAudio = true;
        if (AudioManager* audio = AudioManager::instance.get()) audio->Play_30SecRemaining();
    }
}

void TimeMenuManager::ResetTimeAfterWave() {
    // With a limit of 120, 50 elapsed and 70 shown, this gives 70 + 50 - 120 = 0. Seconds added
    // since the last step survive: AddTime(10) makes it 70 + 40 - 120 = -10, so 130 are left.
    if (const LevelManager* level = Level()) time = tempTime + time - level->time;
}

std::string TimeMenuManager::Label(float seconds) {
    const int minutes = static_cast<int>(seconds / 60);
    // Both parts are cut to whole numbers: 125.7 seconds give 02 : 05.
    const int rest = static_cast<int>(std::fmod(seconds, 60.0f));
    char text[32];
    std::snprintf(text, sizeof text, "%02d : %02d", minutes, rest);
    return text;
}

LevelManager* TimeMenuManager::Level() const {
    const HudMenuManager* hud = hudMenu.get();
    return hud ? hud->currentlyActiveLevel.get() : nullptr;
}

// In the campaigns the mission is lost; the other modes decide their own end.
void TimeMenuManager::TimeUp() {
    // Keeps the label written after this call from showing a negative time.
    tempTime = 0;
    const int mode = PlayerPrefsManager::GetMode();
    if (mode != PlayMode::StoryOne && mode != PlayMode::StoryTwo) return;
    Constants::isPlayerWin = false;
    Constants::isTimeOver = true;
    if (HudMenuManager* hud = HudMenuManager::instance.get()) hud->GameOver();
}

void TimeMenuManager::WriteLabel() const {
    if (Text* label = timerLabel.get()) label->text = Label(tempTime);
}

}  // namespace kage
