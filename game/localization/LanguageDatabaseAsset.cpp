/*
 * Converts the language database between JSON and its in-memory form. Parse turns text into a JSON
 * tree and hands it to Read, which walks it with small readers that each carry the path of the
 * value they are reading. The first broken value throws Damaged, and Read turns that into a failed
 * result, so callers get a whole database or an error naming the place. Write produces the same
 * field names that Read looks up.
 */
#include "game/localization/LanguageDatabaseAsset.h"

#include <limits>
#include <stdexcept>

namespace kage {
namespace {

using Json = nlohmann::json;

// Thrown while reading; Read turns it into a failed result naming the broken place.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An explicit null counts the same as a missing key. The pointer refers into the document and is
// valid while that lives.
const Json* Field(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

void Expect(bool ok, const std::string& what) {
    if (!ok) throw Damaged(what);
}

// Absent gives an empty string, but a wrong type is an error. The type check has to come before
// get: Read catches just Damaged, so the JSON library's own type error would escape it.
std::string ReadString(const Json& object, const char* key, const std::string& where) {
    const Json* value = Field(object, key);
    if (value == nullptr) return {};
    Expect(value->is_string(), where + "." + key + " is not a string");
    return value->get<std::string>();
}

// The fallback covers an absent field alone; a name that matches no language fails instead of
// quietly becoming the default.
Languages ReadLanguage(const Json& object, const char* key, const std::string& where,
                       Languages absent) {
    const Json* value = Field(object, key);
    if (value == nullptr) return absent;
    Expect(value->is_string(), where + "." + key + " is not a language name");
    const auto language = LanguageFromName(value->get_ref<const std::string&>());
    Expect(language.has_value(), where + "." + key + " names no language");
    return *language;
}

const Json& ReadObject(const Json& value, const std::string& where) {
    Expect(value.is_object(), where + " is not an object");
    return value;
}

// Each item gets its own path, and nested lists extend it, so an error can read
// "database[3].wordTranslation[1].country names no language". Items must be objects; a null item
// fails too.
template <class T, class ReadItem>
std::vector<T> ReadList(const Json& list, const std::string& where, ReadItem readItem) {
    Expect(list.is_array(), where + " is not a list");
    std::vector<T> items;
    items.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        items.push_back(readItem(ReadObject(list[i], at), at));
    }
    return items;
}

WordTranslation ReadTranslation(const Json& object, const std::string& where) {
    return {ReadLanguage(object, "country", where, Languages::Arabic),
            ReadString(object, "meaning", where)};
}

// A word without a translation list is accepted and has no translations.
Word ReadWord(const Json& object, const std::string& where) {
    Word word{ReadString(object, "word", where), {}};
    if (const Json* list = Field(object, "wordTranslation")) {
        word.wordTranslation =
            ReadList<WordTranslation>(*list, where + ".wordTranslation", ReadTranslation);
    }
    return word;
}

LanguageData ReadEntry(const Json& object, const std::string& where) {
    LanguageData entry{0, ReadString(object, "word", where)};
    if (const Json* bits = Field(object, "translatedTo")) {
        // A bit set: any 64-bit pattern, written signed or unsigned.
        Expect(bits->is_number_integer(), where + ".translatedTo is not an integer");
        // Both spellings of a pattern end up equal: 18446744073709551615 and -1 each set all 64
        // bits. An integer too big for 64 bits parses as floating point and has already failed the
        // check above.
        entry.translatedTo = bits->is_number_unsigned()
                                 ? static_cast<int64_t>(bits->get<uint64_t>())
                                 : bits->get<int64_t>();
    }
    return entry;
}

int ReadPosition(const Json& object) {
    const Json* value = Field(object, "successfullDownloaded");
    if (value == nullptr) return 0;
    // Non-negative integers parse as unsigned; a negative position would index before the list.
    Expect(value->is_number_unsigned(), "successfullDownloaded is not a count");
    const auto count = value->get<uint64_t>();
    // Checked before narrowing, since 4294967296 would otherwise turn into 0 and pass as a valid
    // position.
    Expect(count <= static_cast<uint64_t>(std::numeric_limits<int>::max()),
           "successfullDownloaded is too large");
    return static_cast<int>(count);
}

// Entry i of `database` translates entry i of `data` below the position, so it can pass
// neither list; a larger count would skip new entries or pair words with the wrong meanings.
void ExpectPossiblePosition(const LanguageDatabase& db) {
    // ReadPosition has excluded negative values, so this cast keeps the number. Position 2 with 3
    // entries and 1 translated word fails; position 1 passes.
    const auto position = static_cast<size_t>(db.successfullDownloaded);
    Expect(position <= db.data.size() && position <= db.database.size(),
           "successfullDownloaded is " + std::to_string(position) + ", but there are " +
               std::to_string(db.data.size()) + " entries and " +
               std::to_string(db.database.size()) + " translated words");
}

// The ordered JSON type keeps keys in the order written here, which gives the file a stable
// layout.
nlohmann::ordered_json WriteTranslation(const WordTranslation& t) {
    return nlohmann::ordered_json{{"country", LanguageName(t.country)}, {"meaning", t.meaning}};
}

}  // namespace

platform::Result<LoadedLanguageDatabase> LanguageDatabaseAsset::Read(const Json& asset) {
    try {
        const Json& root = ReadObject(asset, "the asset");
        LoadedLanguageDatabase loaded;
        LanguageDatabase& db = loaded.database;
        db.successfullDownloaded = ReadPosition(root);
        db.sourceLanguage = ReadLanguage(root, "sourceLanguage", "the asset", Languages::English);
        const Json* words = Field(root, "database");
        const Json* entries = Field(root, "data");
        // One absent list is enough to leave both empty, because their entries are paired by
        // index. This is not an error in itself; the flag lets the caller report it.
        loaded.listsMissing = words == nullptr || entries == nullptr;
        if (!loaded.listsMissing) {
            db.database = ReadList<Word>(*words, "database", ReadWord);
            db.data = ReadList<LanguageData>(*entries, "data", ReadEntry);
        }
        // Needs both lists filled in first. When the lists are missing, both sizes are 0 and any
        // position but 0 fails.
        ExpectPossiblePosition(db);
        return platform::Result<LoadedLanguageDatabase>::Ok(std::move(loaded));
    } catch (const Damaged& damaged) {
        return platform::Result<LoadedLanguageDatabase>::Fail(damaged.what());
    }
}

platform::Result<LoadedLanguageDatabase> LanguageDatabaseAsset::Parse(std::string_view text) {
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    const Json asset = Json::parse(text, nullptr, false);
    if (asset.is_discarded()) {
        return platform::Result<LoadedLanguageDatabase>::Fail("not valid JSON");
    }
    return Read(asset);
}

// Writes both lists even when empty, so reading the result back does not set listsMissing. The
// position is written as it stands; its fit with the lists is checked on reading.
std::string LanguageDatabaseAsset::Write(const LanguageDatabase& db) {
    nlohmann::ordered_json words = nlohmann::ordered_json::array();
    for (const Word& word : db.database) {
        nlohmann::ordered_json translations = nlohmann::ordered_json::array();
        for (const WordTranslation& t : word.wordTranslation)
            translations.push_back(WriteTranslation(t));
        words.push_back({{"word", word.word}, {"wordTranslation", std::move(translations)}});
    }
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const LanguageData& entry : db.data) {
        entries.push_back({{"translatedTo", entry.translatedTo}, {"word", entry.word}});
    }
    const nlohmann::ordered_json asset{{"database", std::move(words)},
                                       {"data", std::move(entries)},
                                       {"successfullDownloaded", db.successfullDownloaded},
                                       {"sourceLanguage", LanguageName(db.sourceLanguage)}};
    // Indents by two spaces and keeps non-ASCII text as UTF-8. Invalid UTF-8 bytes become the
    // replacement character instead of making dump throw.
    return asset.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace kage
