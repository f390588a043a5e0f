// Any answer body must give a text or nothing, never a crash. The same bytes used as the word
// of a request must stay inside the q value: the address keeps exactly its five query keys.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/localization/TranslationAnswer.h"
#include "game/localization/TranslationQuery.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    (void)kage::ReadTranslationAnswer(input);

    const std::string url = kage::TranslationUrl(
        "https://translate.invalid", kage::LanguageCodes::en, kage::LanguageCodes::zh_CN, input);
    const std::string query = url.substr(url.find('?') + 1);
    size_t keys = 1;
    for (const char c : query) {
        if (c == '&') ++keys;
        if (c == '#' || c == ' ' || static_cast<unsigned char>(c) >= 0x80) std::abort();
    }
    if (keys != 5 || query.substr(query.rfind('&')).rfind("&q=", 0) != 0) std::abort();
    return 0;
}
