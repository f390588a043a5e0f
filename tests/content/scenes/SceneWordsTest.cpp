// Every fixed word the boot and menu scenes show, found in the shipped language database in
// all sixteen languages: the labels that follow the language and the lines code writes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/scenes/BootScene.h"
#include "content/scenes/MenuScene.h"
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
    for (const LocalizationText* label : object.GetComponents<LocalizationText>())
        words.insert(AuthoredText(*label));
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
    for (const DailyRewardRecord& day : DailyRewards::LoadRecords("data/calendar.json"))
        words.insert(DailyRewardsInterface::AmountLine(day.unit));
    return words;
}

class SceneWordsTest : public EngineTest {};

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
    EXPECT_GE(boot.size(), 4U) << "the boot scene's labels are localized";
    EXPECT_GE(menus.size(), 100U) << "the menu scene's labels are localized";
    words.insert(boot.begin(), boot.end());
    words.insert(menus.begin(), menus.end());

    std::vector<std::string> missing;
    for (const std::string& text : words) {
        const auto found = languagesOf.find(ToLowerCase(text));
        if (found == languagesOf.end() || found->second != kLanguageCount) missing.push_back(text);
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: \""
                                 << (missing.empty() ? "" : missing.front()) << "\"";
    for (const std::string& text : missing) ADD_FAILURE() << "not in every language: " << text;
}

}  // namespace
}  // namespace kage
