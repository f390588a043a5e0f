#pragma once
// The designer's data (content/data/GameData.json), read-only at run time. Arrays are indexed
// by the zero-based mission index of their campaign, or by character / weapon variant index.
// Callers check an array's size before indexing: a missing or malformed asset gives a record
// whose arrays are empty.
#include <memory>
#include <string>
#include <vector>

namespace kage {

struct GameData {
    std::vector<std::string> levelObjectives_StoryOne;
    std::vector<std::string> levelHints_StoryOne;
    std::vector<std::string> levelName_StoryOne;
    std::vector<int> levelCash_StoryOne;
    std::vector<int> energyCostOfLevel_StoryOne;
    std::vector<std::string> levelObjectives_StoryTwo;
    std::vector<std::string> levelHints_StoryTwo;
    std::vector<std::string> levelName_StoryTwo;
    std::vector<int> levelCash_StoryTwo;
    std::vector<int> energyCostOfLevel_StoryTwo;
    std::string defendBaseModeObjective;
    std::string zombieModeObjective;
    std::string teamBattleModeObjective;
    int skipLevelPrice = 0;
    int levelExperience = 0;
    std::vector<int> characterPrices;
    std::vector<int> axePrices;
    std::vector<int> clubPrices;
    std::vector<int> macePrices;
    std::vector<int> swordPrices;
    std::vector<int> hammerPrices;
    std::vector<int> bowPrices;
    // Template names (Templates::Instantiate) of the hero and of the camera rig following it.
    std::string warriorWithoutHorse;
    std::string cameraWarriorWithHorse;

    // The asset "data/GameData.json" of the content folder, read on the first call and shared
    // afterwards. Missing or malformed (not JSON, a field absent or of the wrong type): one
    // error line and an empty record.
    [[nodiscard]] static std::shared_ptr<const GameData> Load();
    // Forgets the shared record so that the next Load reads the asset again (tests).
    static void Unload();
};

}  // namespace kage
