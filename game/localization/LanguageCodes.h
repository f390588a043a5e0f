#pragma once
// The sixteen interface languages in the order of Languages, named by the translation service's
// codes. A value of one enumeration stands for the same language in the other.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/localization/Languages.h"

namespace kage {

enum class LanguageCodes {
    ar = 0,
    zh_CN = 1,
    nl = 2,
    en = 3,
    tl = 4,
    fr = 5,
    de = 6,
    hi = 7,
    id = 8,
    it = 9,
    ja = 10,
    pt_BR = 11,
    ru = 12,
    es = 13,
    tr = 14,
    ur = 15,
};

// Member names in value order ("zh_CN").
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageCodeNames = {
    "ar", "zh_CN", "nl", "en",    "tl", "fr", "de", "hi",
    "id", "it",    "ja", "pt_BR", "ru", "es", "tr", "ur",
};

[[nodiscard]] constexpr std::string_view LanguageCodeName(LanguageCodes code) {
    return kLanguageCodeNames[static_cast<std::size_t>(code)];
}

// The code as the service expects it: the member name with every "_" turned into "-" ("zh-CN").
[[nodiscard]] inline std::string ServiceCode(LanguageCodes code) {
    std::string name(LanguageCodeName(code));
    for (char& c : name) {
        if (c == '_') c = '-';
    }
    return name;
}

[[nodiscard]] constexpr LanguageCodes ToLanguageCode(Languages language) {
    return static_cast<LanguageCodes>(language);
}
[[nodiscard]] constexpr Languages ToLanguage(LanguageCodes code) {
    return static_cast<Languages>(code);
}

}  // namespace kage
