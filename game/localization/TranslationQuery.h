#pragma once
// The address of one translation request. Needs no engine.
#include <string>
#include <string_view>

#include "game/localization/LanguageCodes.h"

namespace kage {

// host + "/translate_a/single?client=gtx&sl=" + source + "&tl=" + target + "&dt=t&q=" + word,
// codes in the service's form (zh-CN) and the word percent-escaped, so no text can add or
// change a query key.
[[nodiscard]] std::string TranslationUrl(std::string_view host, LanguageCodes source,
                                         LanguageCodes target, std::string_view word);

}  // namespace kage
