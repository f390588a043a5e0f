#include "game/store/StorePage.h"

#include "engine/scene/Resources.h"
#include "platform/net/UrlEscape.h"

namespace kage {
namespace {

std::string ReadHost() {
    const auto settings = Resources::LoadContentFile("data/settings.json");
    const nlohmann::json::json_pointer host("/store/host");
    if (settings && settings->contains(host) && settings->at(host).is_string()) {
        return settings->at(host).get<std::string>();
    }
    return std::string(StorePage::kDefaultHost);
}

std::string PageUrl(std::string_view host, std::string_view path, std::string_view id) {
    return std::string(host) + std::string(path) + "?id=" + platform::UrlEscape(id);
}

}  // namespace

const std::string& StorePage::Host() {
    static const std::string host = ReadHost();
    return host;
}

std::string StorePage::ProductUrl(std::string_view packageId, std::string_view host) {
    return PageUrl(host, kProductPagePath, packageId);
}

std::string StorePage::DeveloperUrl(std::string_view developerId, std::string_view host) {
    return PageUrl(host, kDeveloperPagePath, developerId);
}

}  // namespace kage
