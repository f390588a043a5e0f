#pragma once
// The language database asset: every translated word with its meanings, and the filler's input
// list of words to translate. The game only reads it; the authoring tool edits the input list
// and runs the fill chain, which asks the scene's Translate filler for one entry at a time.
//
// Sections: records, the asset, list operations, fill chain.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/localization/LanguageCodes.h"
#include "game/localization/Languages.h"

namespace kage {

// ---- records ----

// One translation of a word.
struct WordTranslation {
    Languages country = Languages::Arabic;
    std::string meaning;

    friend bool operator==(const WordTranslation&, const WordTranslation&) = default;
};

// One translated word: its source text as entered, and its translations.
struct Word {
    std::string word;
    std::vector<WordTranslation> wordTranslation;

    friend bool operator==(const Word&, const Word&) = default;
};

// One input entry of the filler: bit i of `translatedTo` asks for a translation into
// LanguageCodes value i (bits 16 and above are ignored).
struct LanguageData {
    int64_t translatedTo = 0;
    std::string word;

    friend bool operator==(const LanguageData&, const LanguageData&) = default;
};

// ---- the asset ----

class LanguageDatabase {
  public:
    static constexpr const char* kResourcePath = "LanguageDB/LanguageDatabase";

    std::vector<Word> database;      // the translated words, in the order they were translated
    std::vector<LanguageData> data;  // the filler's input
    int successfullDownloaded = 0;   // entries of `data`, from the start, translated so far
    Languages sourceLanguage = Languages::English;  // the language the words of `data` are in

    // The shipped asset, loaded once per run and shared by every lookup. A missing or damaged
    // asset gives one error line and nullptr, then nullptr again without another line.
    [[nodiscard]] static std::shared_ptr<LanguageDatabase> Shared();
    // Forgets the shared database so that the next Shared reads the asset again (tests).
    static void Unload();

    // ---- list operations (authoring tool) ----

    // Removes every input entry for `d.word` (with its translated entry), then appends `d`.
    void Add(LanguageData d);
    // Removes input entry `index` and translated entry `index`; an index outside a list leaves
    // that list alone.
    void Remove(int index);
    [[nodiscard]] std::vector<LanguageData>& GetList() { return data; }
    [[nodiscard]] std::vector<Word>& GetDB() { return database; }

    // ---- fill chain ----

    // Starts the scene's Translate filler on the next untranslated input entry, after dropping
    // any earlier partial translation of it; with none left, calls `callback` (if given).
    void Translate(std::function<void()> callback);
    // The filler finished the current entry: moves on and translates the next one.
    void OnTranslated();

  private:
    void EraseEntry(size_t index);
};

// Decodes an input entry's bit set into its target languages, in ascending code order.
[[nodiscard]] std::vector<LanguageCodes> DecodeTargets(int64_t translatedTo);

}  // namespace kage
