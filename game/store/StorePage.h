#pragma once
// Addresses of the app store's pages: the product page of a package and a developer's page.
// The store's scheme and host are a setting ("store.host" in content/data/settings.json).
#include <string>
#include <string_view>

namespace kage {

class StorePage {
public:
    static constexpr std::string_view kDefaultHost = "https://store.kage.example";
    static constexpr std::string_view kProductPagePath = "/store/apps/details";
    static constexpr std::string_view kDeveloperPagePath = "/store/apps/dev";

    // The configured host, read once; the default when the setting is missing.
    [[nodiscard]] static const std::string& Host();
    // The page with `id` as the value of its only query key, escaped so no id can add another.
    [[nodiscard]] static std::string ProductUrl(std::string_view packageId, std::string_view host = Host());
    [[nodiscard]] static std::string DeveloperUrl(std::string_view developerId, std::string_view host = Host());
};

}  // namespace kage
