// Every label of the shipped language database, as a label shows it, is drawn with real
// glyphs in every language: no face is missing, so nothing turns into a replacement mark.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/render/FontLibrary.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/TextCase.h"
#include "tests/game/localization/LocalizationFixture.h"

namespace kage {
namespace {

using ShippedGlyphsTest = testing::EngineTest;

TEST_F(ShippedGlyphsTest, EveryMeaningHasAFaceForEachGlyph) {
    LanguageManager& manager = testing::AddManager(LanguageDatabase::Shared());
    ASSERT_FALSE(manager.database->database.empty());
    int checked = 0;
    for (const Word& word : manager.database->database) {
        for (const WordTranslation& translation : word.wordTranslation) {
            const std::string shown =
                ToUpperCase(manager.GetMeaning(word.word, translation.country));
            // A label breaks its lines before it looks for faces.
            std::stringstream lines(shown);
            for (std::string line; std::getline(lines, line);) {
                for (const FontRun& run : FontLibrary::Runs(line)) {
                    EXPECT_EQ(run.text.find("\uFFFD"), std::string::npos)
                        << word.word << " in language " << static_cast<int>(translation.country)
                        << ": " << line;
                }
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 16 * 60);
}

}  // namespace
}  // namespace kage
