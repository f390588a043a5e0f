#pragma once
// The sixteen interface languages. The profile stores the player's choice as this value plus one.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kage {

enum class Languages {
    Arabic = 0,
    Chinese = 1,
    Dutch = 2,
    English = 3,
    Filipino = 4,
    French = 5,
    German = 6,
    Hindi = 7,
    Indonesian = 8,
    Italian = 9,
    Japanese = 10,
    Portuguese = 11,
    Russian = 12,
    Spanish = 13,
    Turkish = 14,
    Urdu = 15,
};

inline constexpr std::size_t kLanguageCount = 16;

// Member names in value order (Arabic first, Urdu last).
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageNames = {
    "Arabic",     "Chinese", "Dutch",    "English",    "Filipino", "French",  "German",  "Hindi",
    "Indonesian", "Italian", "Japanese", "Portuguese", "Russian",  "Spanish", "Turkish", "Urdu",
};

[[nodiscard]] constexpr std::string_view LanguageName(Languages language) {
    return kLanguageNames[static_cast<std::size_t>(language)];
}

// The language of that member name, exactly as written ("German").
[[nodiscard]] constexpr std::optional<Languages> LanguageFromName(std::string_view name) {
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
        if (kLanguageNames[i] == name) return static_cast<Languages>(i);
    }
    return std::nullopt;
}

// Whether the value is one of the sixteen members.
[[nodiscard]] constexpr bool IsLanguage(int value) {
    return value >= 0 && value < static_cast<int>(kLanguageCount);
}

}  // namespace kage
