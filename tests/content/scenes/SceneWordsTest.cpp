// Every fixed word the boot, menu and gameplay scenes show, found in the shipped language
// database in all sixteen languages: the labels that follow the language and the lines code
// writes. A gameplay label with words in it follows the language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/BootScene.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/gameplay/GameplayScene.h"
#include "engine/scene/Scene.h"
#include "game/armory/GearSpecManager.h"
#include "game/boot/LoadingScreen.h"
#include "game/boot/Splash.h"
#include "game/localization/LanguageDatabase.h"
#include "game/localization/LocalizationText.h"
#include "game/localization/TextCase.h"
#include "game/menus/LevelObjective.h"
#include "game/menus/ModeSelectionMenuManager.h"
#include "game/menus/NameManager.h"
#include "game/menus/PrivacyPolicy.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/GameData.h"
#include "packages/daily_reward/DailyRewards.h"
#include "packages/daily_reward/DailyRewardsInterface.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

using testing::EngineTest;

// The authored text of a localized label, read before it wakes: its own widget or the text of
// its first child (a button's caption).
std::string AuthoredText(const LocalizationText& label) {
    if (label.myText) return label.myText->text;
    const GameObject& object = label.gameObject();
    if (object.children().empty()) return "";
    const Text* caption = object.children().front()->GetComponent<Text>();
    return caption != nullptr ? caption->text : "";
}

void Collect(const GameObject& object, std::set<std::string>& words) {
    for (const LocalizationText* label : object.GetComponents<LocalizationText>()) {
        // A line the results only switch on may be authored empty: it shows nothing.
        if (std::string text = AuthoredText(*label); !text.empty()) words.insert(std::move(text));
    }
    for (const PrivacyPolicy* policy : object.GetComponents<PrivacyPolicy>())
        words.insert(policy->AgrementText);
    for (const GearSpecManager* specs : object.GetComponents<GearSpecManager>()) {
        for (const auto* names : {&specs->AxeName, &specs->clubName, &specs->maceName,
                                  &specs->swordName, &specs->hammerName, &specs->bowName})
            words.insert(names->begin(), names->end());
    }
    for (const auto& child : object.children()) Collect(*child, words);
}

std::set<std::string> SceneWords(void (*build)(Scene&)) {
    Scene scene("words");
    build(scene);
    std::set<std::string> words;
    for (const auto& root : scene.roots()) Collect(*root, words);
    return words;
}

// The fixed lines that code writes on the scenes' labels.
std::set<std::string> CodeWords() {
    std::set<std::string> words = {
        std::string(LoadingScreen::kWelcome),
        std::string(Splash::kEstablishingConnection),
        std::string(NameManager::kPrompt),
        std::string(ModeSelectionMenuManager::kLocked),
        std::string(ModeSelectionMenuManager::kUnlocked),
        std::string(LevelObjective::kTitleLine),
        std::string(TopBarScript::kLevelLine),
        std::string(DailyRewardsInterface::kReadyLine),
        std::string(DailyRewardsInterface::kWaitLine),
    };
    const auto addLines = [&words](const auto& lines) {
        for (std::string_view line : lines) words.emplace(line);
    };
    addLines(LoadingScreen::kBootMessages);
    addLines(LoadingScreen::kCommonMessages);
    addLines(LoadingScreen::kMenuMessages);
    const auto missions = GameData::Load();
    words.insert(missions->levelName_StoryOne.begin(), missions->levelName_StoryOne.end());
    words.insert(missions->levelObjectives_StoryOne.begin(),
                 missions->levelObjectives_StoryOne.end());
    words.insert(missions->levelHints_StoryOne.begin(), missions->levelHints_StoryOne.end());
    words.insert(missions->defendBaseModeObjective);
    for (const DailyRewardRecord& day : DailyRewards::LoadRecords("data/calendar.json"))
        words.insert(DailyRewardsInterface::AmountLine(day.unit));
    return words;
}

class SceneWordsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterContent();  // the gameplay scene's fighters come from templates
    }
};

TEST_F(SceneWordsTest, EveryFixedWordIsTranslatedIntoEveryLanguage) {
    const auto db = LanguageDatabase::Shared();
    ASSERT_NE(db, nullptr);
    std::map<std::string, size_t> languagesOf;
    for (const Word& word : db->database) {
        std::set<Languages> languages;
        for (const WordTranslation& t : word.wordTranslation) {
            if (!t.meaning.empty()) languages.insert(t.country);
        }
        languagesOf[word.word] = languages.size();
    }

    std::set<std::string> words = CodeWords();
    const std::set<std::string> boot = SceneWords(content::BuildBootScene);
    const std::set<std::string> menus = SceneWords(content::BuildMenuScene);
    const std::set<std::string> hud = SceneWords(content::BuildStoryOneScene);
    EXPECT_GE(boot.size(), 4U) << "the boot scene's labels are localized";
    EXPECT_GE(menus.size(), 100U) << "the menu scene's labels are localized";
    EXPECT_GE(hud.size(), 60U) << "the gameplay scene's labels are localized";
    for (const auto* scene : {&boot, &menus, &hud}) words.insert(scene->begin(), scene->end());

    std::vector<std::string> missing;
    for (const std::string& text : words) {
        const auto found = languagesOf.find(ToLowerCase(text));
        if (found == languagesOf.end() || found->second != kLanguageCount) missing.push_back(text);
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: \""
                                 << (missing.empty() ? "" : missing.front()) << "\"";
    for (const std::string& text : missing) ADD_FAILURE() << "not in every language: " << text;
}

// Whether `label` is rewritten in the player's language: a LocalizationText names it, or
// takes it as the first child of its own object (a button's caption).
bool IsLocalized(const Text& label) {
    const GameObject& object = label.gameObject();
    for (const LocalizationText* own : object.GetComponents<LocalizationText>()) {
        if (own->myText.get() == &label) return true;
    }
    const GameObject* parent = object.parent();
    if (parent == nullptr || parent->children().front().get() != &object) return false;
    for (const LocalizationText* caption : parent->GetComponents<LocalizationText>()) {
        if (!caption->myText) return true;
    }
    return false;
}

bool HasLetters(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

void CollectUnlocalized(const GameObject& object, std::vector<std::string>& found) {
    // The loading screen's title is the game's name and the pause button's bars are a glyph,
    // the same in every language.
    static const std::set<std::string> kSameEverywhere = {"loadingScreen/titleText",
                                                          "OnClick_PauseMenu/label"};
    if (const Text* label = object.GetComponent<Text>();
        label != nullptr && HasLetters(label->text) && !IsLocalized(*label)) {
        const std::string path = object.Path();
        const bool exempt = std::any_of(kSameEverywhere.begin(), kSameEverywhere.end(),
                                        [&](const std::string& p) { return path.ends_with(p); });
        if (!exempt) found.push_back(path + " \"" + label->text + "\"");
    }
    for (const auto& child : object.children()) CollectUnlocalized(*child, found);
}

TEST_F(SceneWordsTest, EveryGameplayLabelWithWordsFollowsTheLanguage) {
    Scene scene("hud");
    content::BuildStoryOneScene(scene);
    std::vector<std::string> unlocalized;
    for (const auto& root : scene.roots()) CollectUnlocalized(*root, unlocalized);
    for (const std::string& label : unlocalized) ADD_FAILURE() << "stays in English: " << label;
}

}  // namespace
}  // namespace kage
