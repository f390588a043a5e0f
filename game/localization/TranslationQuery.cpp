/*
 * Builds the request address by appending to the host in a fixed order; the word is the one part
 * escaped here, while the host and the ServiceCode results go in as they are.
 */
#include "game/localization/TranslationQuery.h"

#include "platform/net/UrlEscape.h"

namespace kage {

std::string TranslationUrl(std::string_view host, LanguageCodes source, LanguageCodes target,
                           std::string_view word) {
    std::string url(host);
    url += "/translate_a/single?client=gtx&sl=";
    url += ServiceCode(source);
    url += "&tl=";
    url += ServiceCode(target);
    url += "&dt=t&q=";
    url += platform::UrlEscape(word);
    return url;
}

}  // namespace kage
