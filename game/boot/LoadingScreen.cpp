/*
 * Drives a timed progress display from coroutines, with or without a real scene load behind it.
 * Both routines call Begin to reset the counters, Advance once per frame and ShowWelcome at the
 * end. They share those counters, so two runs at once on one object would disturb each other. A
 * missing panel, label or bar is skipped.
 */
#include "game/boot/LoadingScreen.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/localization/LanguageManager.h"

namespace kage {

LoadingScreen::LoadingScreen(std::span<const std::string_view> messages)
    : fakeLoadingMessages(messages.begin(), messages.end()) {}

Routine LoadingScreen::LoadMainMenuAsync(std::string sName) {
    SetPanelActive(true);
    co_await WaitForFixedUpdate();
    auto operation = SceneManager::LoadSceneAsync(sName);
    // Nothing to wait for: leave the current screen usable instead of a panel that never ends.
    if (!operation) {
        SetPanelActive(false);
        co_return;
    }
    operation->allowSceneActivation = false;
    Begin();
    // Both conditions must hold: with a duration of 10, a load ready after 3 seconds still waits
    // until 10, and one ready after 14 ends the loop then, the bar having stood full since 10.
    while (!(MinimumTimeOver() && operation->progress() >= kSceneReadyProgress)) {
        Advance();
        co_await NextFrame();
    }
    ShowWelcome();
    co_await WaitForSeconds(kWelcomeSeconds);
    operation->allowSceneActivation = true;
}

Routine LoadingScreen::FakeLoadingRoutine() {
    SetPanelActive(true);
    co_await WaitForFixedUpdate();
    Begin();
    while (!MinimumTimeOver()) {
        Advance();
        co_await NextFrame();
    }
    ShowWelcome();
    co_await WaitForSeconds(kWelcomeSeconds);
    SetPanelActive(false);
}

void LoadingScreen::SetPanelActive(bool active) const {
    if (GameObject* panel = loadingScreen.get()) panel->SetActive(active);
}

void LoadingScreen::ShowLine(std::string_view line) const {
    if (Text* label = loadingMessageText.get()) label->text = LanguageManager::Localize(line);
}

void LoadingScreen::ShowFill(float fill) const {
    if (Image* bar = loadingSlider.get()) bar->SetFillAmount(fill);
}

void LoadingScreen::Begin() {
    fakeLoadingTime = 0;
    messageIndex = 0;
    if (!fakeLoadingMessages.empty()) ShowLine(fakeLoadingMessages.front());
}

void LoadingScreen::Advance() {
    fakeLoadingTime += Time::deltaTime;
    const float fill = std::clamp(fakeLoadingTime / initialFakeLoadingDuration, 0.0f, 1.0f);
    ShowFill(fill);
    const int count = static_cast<int>(fakeLoadingMessages.size());
    // Line n + 1 appears at the fraction (n + 1) / count: 5 lines over 10 seconds change at 2, 4,
    // 6 and 8. The count is signed so that an empty list gives 0 < -1, which is false and also
    // skips the division.
    if (messageIndex < count - 1 &&
        fill >= static_cast<float>(messageIndex + 1) / static_cast<float>(count)) {
        ++messageIndex;
        ShowLine(fakeLoadingMessages[static_cast<size_t>(messageIndex)]);
    }
}

void LoadingScreen::ShowWelcome() const {
    ShowFill(1);
    ShowLine(kWelcome);
}

}  // namespace kage
