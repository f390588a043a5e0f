/*
 * Joins a host, a fixed page path and an escaped id into a store address.
 */
#include "game/store/StorePage.h"

#include "game/profile/GameSettings.h"
#include "platform/net/UrlEscape.h"

namespace kage {
namespace {

std::string PageUrl(std::string_view host, std::string_view path, std::string_view id) {
    // Only the id is escaped. Host and path are joined as given, so a host ending in a slash would
    // put two slashes before "store".
    return std::string(host) + std::string(path) + "?id=" + platform::UrlEscape(id);
}

}  // namespace

const std::string& StorePage::Host() {
    static const std::string host = GameSettings::Text("store", "host").value_or(std::string(kDefaultHost));
    return host;
}

std::string StorePage::ProductUrl(std::string_view packageId, std::string_view host) {
    return PageUrl(host, kProductPagePath, packageId);
}

std::string StorePage::DeveloperUrl(std::string_view developerId, std::string_view host) {
    return PageUrl(host, kDeveloperPagePath, developerId);
}

}  // namespace kage
