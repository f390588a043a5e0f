/*
 * Prepares the results panel and lets a test open it for any kind of ending. SetUp fills the
 * record, then builds the HUD and the panel, which stays off. Open writes the ending into the
 * global Constants flags and only then switches the panel on, so the panel wakes to a finished
 * mission. Tests read the outcome from the panel's objects and tween texts, the sound log, the
 * analytics events and the active scene's name.
 */
#pragma once
// The results panel of a gameplay scene, hidden as the scene builds it, under a HUD controller
// with a small designer record (mission cash 200, 250, ... for the first campaign, 600, 700,
// ... for the second, 100 experience a win, skipping for 500) and named cues. The two scenes
// it can leave for are registered, so a way out shows up as the active scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/missions/GameOverMenuManager.h"
#include "game/missions/HudMenuManager.h"
#include "game/profile/Constants.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/tween/TweenText.h"
#include "tests/game/MenuTestKit.h"
#include "tests/game/store/AdsFixture.h"

namespace kage::testing {

inline constexpr const char* kClick = "click";
inline constexpr const char* kCoinCounter = "coinCounter";
inline constexpr const char* kLevelComplete = "levelComplete";

// Mission flags as an ending writes them.
struct Ending {
    bool win = false;
    bool levelMode = false;
    bool pvp = false;
    bool defendBase = false;
    bool zombie = false;
    bool timeOver = false;
};

class ResultsTest : public AdsTest {
  protected:
    Ref<HudMenuManager> hud;
    Ref<GameOverMenuManager> results;
    // The HUD controller is given this same record, so a test can still change a price or reward
    // after SetUp and before Open.
    std::shared_ptr<GameData> data = std::make_shared<GameData>();

    void SetUp() override {
        AdsTest::SetUp();
        // The cues must exist before the next two lines, which write through
        // AudioManager::instance.
        MakeSoundCues(kClick, "typing");
        AudioManager::instance->coinCounter = AudioClip{kCoinCounter, 0.5f};
        AudioManager::instance->levelCompleteSound = AudioClip{kLevelComplete, 0.5f};
        // The first campaign pays 200 for mission 0 and 200 + 50 * 19 = 1150 for mission 19; the
        // second pays 600 for mission 0 and 600 + 100 * 9 = 1500 for mission 9. No two missions of
        // one campaign pay the same, so a reward taken from the wrong index shows.
        for (int i = 0; i < 20; ++i) data->levelCash_StoryOne.push_back(200 + 50 * i);
        for (int i = 0; i < 10; ++i) data->levelCash_StoryTwo.push_back(600 + 100 * i);
        data->levelExperience = 100;
        data->skipLevelPrice = 500;
        // MakeResults copies `hud` into the panel, so the HUD has to be made first.
        MakeHud();
        MakeResults();
        RegisterScene("Menus");
        RegisterScene("StoryOne_Levels");
        RegisterScene("StoryTwo_Levels");
    }

    // Ends the mission with these flags and opens the panel as the HUD does.
    void Open(const Ending& e) const {
        // The flags are static and outlive an ending, so each one is written every time, the false
        // ones included. Otherwise a zombie ending followed by a campaign win would leave both
        // modes set.
        Constants::isGameOver = true;
        Constants::isPlayerWin = e.win;
        Constants::isLevelMode = e.levelMode;
        Constants::isPvPMode = e.pvp;
        Constants::isDefendBaseMode = e.defendBase;
        Constants::isZombieMode = e.zombie;
        Constants::isTimeOver = e.timeOver;
        // Comes last, because the panel must not wake before the flags describe the ending.
        results->gameObject().SetActive(true);
    }
    void Close() const { results->gameObject().SetActive(false); }
    // Closes and opens the panel again for the next ending of the same scene.
    void Reopen(const Ending& e) const {
        // The panel has to go off first: switching on an object that is already on changes
        // nothing, and the new ending would not be picked up.
        Close();
        Open(e);
    }

    static Ending CampaignWin() { return {.win = true, .levelMode = true}; }
    // With all flags false the ending is a defeat outside every special mode, with time left on
    // the clock.
    static Ending Death() { return {}; }

    // Looks at the object's own switch and ignores its parents, so a button can count as shown
    // while its panel is off. The reference must be set, since it is not checked for null.
    [[nodiscard]] static bool Shown(const Ref<GameObject>& object) { return object->activeSelf(); }
    [[nodiscard]] static bool Shown(const Ref<TweenText>& text) {
        return text->gameObject().activeSelf();
    }
    // What a tweened text shows once its count has run.
    [[nodiscard]] static std::string Final(const Ref<TweenText>& text) { return text->endText; }
    // What the label displays at this moment, which can differ from Final while the tween runs.
    // This fixture does not set the tween's label itself, so an empty string is returned for as
    // long as there is none.
    [[nodiscard]] static std::string Label(const Ref<TweenText>& text) {
        return text->label ? text->label->text : std::string();
    }
    [[nodiscard]] static int Cues(const char* clip) { return SoundLog::CountOf(clip); }
    [[nodiscard]] static std::string ActiveScene() { return SceneManager::GetActiveScene().name(); }
    // The mission_info of every mission event sent so far, with its event name.
    [[nodiscard]] static std::vector<std::string> MissionEvents() {
        std::vector<std::string> found;
        for (const auto& e : AnalyticsService::Recent(AnalyticsService::kMemoryEvents)) {
            const AnalyticsParameter* info = e.Find("mission_info");
            if (info != nullptr) found.push_back(e.name + " " + std::get<std::string>(info->value));
        }
        return found;
    }

  private:
    static void RegisterScene(const std::string& name) {
        // The scene holds nothing but a marker, as tests only need the load to succeed and
        // ActiveScene to return the name.
        SceneManager::Register(name, [](Scene& s) { GameObject::Create("sceneMarker", s); });
    }

    void MakeHud() {
        GameObject& object = GameObject::Create("HudMenuManager");
        auto& controller = object.AddComponent<HudMenuManager>();
        controller.gameData = data;
        controller.loading.initialFakeLoadingDuration = 0.5f;
        hud = controller;
    }

    // `authored` is the text the tween holds before the panel's code runs. Rows that the code is
    // expected to fill are made without it, so anything found there was written by the code.
    static Ref<TweenText> Tweened(GameObject& parent, const std::string& name,
                                  const std::string& authored = {}) {
        GameObject& object = parent.CreateChild(name);
        object.AddComponent<Text>();
        auto& tween = object.AddComponent<TweenText>();
        tween.endText = authored;
        tween.duration = 0.5f;
        return tween;
    }
    // Returns a Ref, which lets MakeResults store the panel in its field and use the object in the
    // same statement.
    static Ref<GameObject> Panel(GameObject& parent, const std::string& name) {
        return Hidden(parent, name);
    }

    void MakeResults() {
        GameObject& root = GameObject::Create("gameOverMenu");
        // Switched off before the component is added, so the panel first wakes in Open, when its
        // fields are all set.
        root.SetActive(false);
        auto& r = root.AddComponent<GameOverMenuManager>();
        r.hudMenu = hud;

        // The assignment yields the field itself, and the star then gives the panel object that
        // becomes the parent of the rows below.
        GameObject& collect = *(r.collectRewardMenu = Panel(root, "collectRewardMenu"));
        r.collectRewardText = Tweened(collect, "collectRewardText");
        GameObject& victory = *(r.victoryMenu = Panel(root, "victoryMenu"));
        // The kill figures are fixed texts and differ between panels (3 and 8 here, 2 and 9, 40,
        // and 5 further down), so a test can tell which panel's row it is reading.
        r.lvlCompleteHeadshotsText = Tweened(victory, "lvlCompleteHeadshotsText", "3");
        r.lvlCompleteEnemyKilledText = Tweened(victory, "lvlCompleteEnemyKilledText", "8");
        r.lvlCompleteCashRewardText = Tweened(victory, "lvlCompleteCashRewardText");
        r.lvlCompleteCurrentCashText = Tweened(victory, "lvlCompleteCurrentCashText");
        r.lvlCompleteTotalCashText = Tweened(victory, "lvlCompleteTotalCashText");
        // Created switched on, unlike the next and home buttons, which start hidden and have to be
        // revealed.
        r.doubleRewardButton = victory.CreateChild("OnClick_DoubleReward");
        r.nextButton = Panel(victory, "OnClick_Next");
        r.homeButton = Panel(victory, "OnClick_Menu");
        r.victoryTutorialMenu = Panel(root, "victoryTutorialMenu");

        GameObject& base = *(r.resultDefendBaseMenu = Panel(root, "resultDefendBaseMenu"));
        r.resultDefendBaseHeadshotsText = Tweened(base, "resultDefendBaseHeadshotsText", "2");
        r.resultDefendBaseEnemyKilledText = Tweened(base, "resultDefendBaseEnemyKilledText", "9");
        // The two rows are switched off on top of their hidden panel. Shown looks at the row's own
        // switch, so it turns true only once something reveals the row; the cash rows below start
        // switched on.
        r.resultDefendBaseHeadshotsText->gameObject().SetActive(false);
        r.resultDefendBaseEnemyKilledText->gameObject().SetActive(false);
        r.resultDefendBaseCashRewardText = Tweened(base, "resultDefendBaseCashRewardText");
        r.resultDefendBaseCurrentCashText = Tweened(base, "resultDefendBaseCurrentCashText");
        r.resultDefendBaseTotalCashText = Tweened(base, "resultDefendBaseTotalCashText");

        GameObject& zombie = *(r.resultZombieMenu = Panel(root, "resultZombieMenu"));
        r.resulTotalZombieKilledText = Tweened(zombie, "resulTotalZombieKilledText", "40");
        r.resulTotalZombieKilledText->gameObject().SetActive(false);
        r.resultZombieCashRewardText = Tweened(zombie, "resultZombieCashRewardText");
        r.resultZombieCurrentCashText = Tweened(zombie, "resultZombieCurrentCashText");
        r.resultZombieTotalCashText = Tweened(zombie, "resultZombieTotalCashText");

        GameObject& failed = *(r.failedMenu = Panel(root, "failedMenu"));
        // This reason stays in place unless another one is written over it, so it is what a plain
        // death leaves on show.
        r.reasonToFailText = Tweened(failed, "reasonToFailText", "YOU DIED !");
        r.skipButton = Panel(failed, "OnClick_ShowSkipMenu");
        r.resultRewardTotalCashText = Tweened(failed, "resultRewardTotalCashText", "0");
        r.resultEnemyKilledTotalCashText = Tweened(failed, "resultEnemyKilledTotalCashText", "5");
        // Off for the same reason as the defend-the-base rows: Shown then reports whether they
        // were revealed.
        r.resultRewardTotalCashText->gameObject().SetActive(false);
        r.resultEnemyKilledTotalCashText->gameObject().SetActive(false);
        r.resultFailedTotalCashText = Tweened(failed, "resultFailedTotalCashText");
        r.skipMenu = Panel(root, "skipMenu");

        r.RateUsMenu = Panel(root, "RateUsMenu");
        GameObject& ad = *(r.viewAdMenu = Panel(root, "viewAdMenu"));
        r.countdownText = ad.CreateChild("countdownText").AddComponent<Text>();
        results = r;
    }
};

}  // namespace kage::testing
