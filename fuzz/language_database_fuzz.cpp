// Any asset text must give a database or a reason, never a crash. A database that reads must
// write out to text that reads back to the same database.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/localization/LanguageDatabaseAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using kage::LanguageDatabaseAsset;
    auto read =
        LanguageDatabaseAsset::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read) return 0;
    const kage::LanguageDatabase& db = read.value().database;
    auto again = LanguageDatabaseAsset::Parse(LanguageDatabaseAsset::Write(db));
    if (!again) std::abort();
    const kage::LanguageDatabase& back = again.value().database;
    if (back.database != db.database || back.data != db.data ||
        back.successfullDownloaded != db.successfullDownloaded ||
        back.sourceLanguage != db.sourceLanguage || again.value().listsMissing) {
        std::abort();
    }
    return 0;
}
