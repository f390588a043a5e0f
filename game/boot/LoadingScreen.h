#pragma once
// The staged loading screen every scene change goes through, held as a plain member by each
// owner (the boot, the menu controller, the mode and level selections, the HUD) and by the
// menu's timed loading panel. The owner starts the routines on itself with StartCoroutine, so
// they stop with the owner's object; the routines use this object's fields while they run.
//
// The bar and the status lines follow elapsed game time only: the panel is up for at least
// initialFakeLoadingDuration, then "Welcome!" on a full bar for half a second. The real load
// only holds the end back while it has not reached 0.9. A game-time scale of 0 freezes it.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kage {

class LoadingScreen {
  public:
    // Status lines of the boot.
    static constexpr std::array<std::string_view, 15> kBootMessages = {
        "Initializing...",
        "Loading Assets...",
        "Setting Up Scene...",
        "Optimizing Performance...",
        "Configuring User Interface",
        "Caching Resources for Faster Access",
        "Applying User Preferences",
        "Adjusting Graphics Settings",
        "Stabilizing Physics Engine",
        "Deploying In-Game Assets",
        "Initiating Gameplay Loop",
        "Loading Canvas",
        "Calibrating Audio Components",
        "Polishing Final Details...",
        "Ready to Launch...",
    };
    // Status lines of the menu controller, the mode and level selections and the HUD.
    static constexpr std::array<std::string_view, 5> kCommonMessages = {
        "Initializing...",           "Loading Assets...",          "Setting Up Scene...",
        "Optimizing Performance...", "Configuring User Interface",
    };
    // Status lines of the menu's timed loading panel.
    static constexpr std::array<std::string_view, 8> kMenuMessages = {
        "Preparing User Interface...",  "Updating Settings...", "Loading Menu Components...",
        "Applying User Preferences...", "Finalizing Layout...", "Optimizing Menu Performance...",
        "Synchronizing Data...",        "Almost There...",
    };
    static constexpr std::string_view kWelcome = "Welcome!";
    static constexpr float kWelcomeSeconds = 0.5f;      // game time "Welcome!" stays up
    static constexpr float kSceneReadyProgress = 0.9f;  // a held load reports this once loaded

    // ---- scene settings ----
    Ref<GameObject> loadingScreen;          // the panel
    Ref<Text> loadingMessageText;           // the status line
    Ref<Image> loadingSlider;               // the bar: its fill amount, 0..1
    float initialFakeLoadingDuration = 10;  // game seconds the panel is up at least
    std::vector<std::string> fakeLoadingMessages;

    explicit LoadingScreen(std::span<const std::string_view> messages);

    // Shows the panel, loads sName in the background with activation held, steps the bar and
    // the lines, then lets the new scene replace the current one. An unregistered name hides
    // the panel again and ends (the engine logs the error).
    Routine LoadMainMenuAsync(std::string sName);
    // The same display without a scene; ends with the panel hidden.
    Routine FakeLoadingRoutine();

  private:
    float fakeLoadingTime = 0;
    int messageIndex = 0;

    void SetPanelActive(bool active) const;
    void ShowLine(std::string_view line) const;
    void ShowFill(float fill) const;
    // Restarts the count and shows the first line.
    void Begin();
    // One frame of the count: time, bar, and at most one more line.
    void Advance();
    [[nodiscard]] bool MinimumTimeOver() const {
        return fakeLoadingTime >= initialFakeLoadingDuration;
    }
    void ShowWelcome() const;
};

}  // namespace kage
