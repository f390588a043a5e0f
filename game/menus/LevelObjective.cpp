/*
 * Fills the mission card from the designer's arrays, taking one entry per label at the mission's
 * index. Missing data, entries and labels are tolerated one by one, so a partly filled scene still
 * shows the rest.
 */
#include "game/menus/LevelObjective.h"

#include <string>
#include <vector>

#include "game/localization/LanguageManager.h"
#include "game/menus/LevelSelect.h"
#include "game/menus/TextTyper.h"
#include "game/profile/GameData.h"

namespace kage {
namespace {

// Entry `index` of a designer array, or the empty value when the data has none.
template <class T>
T EntryOf(const std::vector<T>& entries, int index) {
    // With two entries, index 1 gives the second, while 2 or -1 gives an empty text or 0. The -1
    // does occur: LevelSelect passes it when no mission is open.
    return index >= 0 && index < static_cast<int>(entries.size())
               ? entries[static_cast<size_t>(index)]
               : T{};
}

void Show(const Ref<Text>& label, std::string text) {
    if (Text* shown = label.get()) shown->text = std::move(text);
}

}  // namespace

void LevelObjective::SetObjectiveIndex(int index) {
    counter = index;
    const LevelSelect* owner = levelSelection.get();
    const GameData* data = owner != nullptr ? owner->Data() : nullptr;
    // Stands in when there is no data, so the labels are still rewritten and do not keep the
    // previous mission's values.
    const GameData none;
    const GameData& mission = data != nullptr ? *data : none;

    Show(missionCounterText,
         LanguageManager::LocalizeWithWord(kTitleLine, EntryOf(mission.levelName_StoryOne, index)));
    if (TextTyper* typer = objectiveText.get()) {
        typer->StartTexting(
            LanguageManager::Localize(EntryOf(mission.levelObjectives_StoryOne, index)),
            kTypingDelay);
    }
    // Experience is one value shared by all missions, so it is not looked up by index.
    Show(expText, std::to_string(mission.levelExperience));
    Show(levelCashText, std::to_string(EntryOf(mission.levelCash_StoryOne, index)));
    Show(energyCost, std::to_string(EntryOf(mission.energyCostOfLevel_StoryOne, index)));
}

void LevelObjective::StopTexting() {
    if (TextTyper* typer = objectiveText.get()) typer->Stop();
}

}  // namespace kage
