#include "game/localization/TranslationAnswer.h"

#include <nlohmann/json.hpp>

namespace kage {

std::optional<std::string> ReadTranslationAnswer(std::string_view body) {
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    const nlohmann::json* element = &answer;
    for (int depth = 0; depth < 3; ++depth) {
        if (!element->is_array() || element->empty()) return std::nullopt;
        element = &(*element)[0];
    }
    if (!element->is_string()) return std::nullopt;
    return element->get<std::string>();
}

}  // namespace kage
