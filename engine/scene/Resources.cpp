/*
 * Reads JSON files below one process-wide content root; both loaders go through ParseFile, which
 * turns a failure into an error line and nullopt.
 */
#include "engine/scene/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"

namespace kage {
namespace {
std::filesystem::path& Root() {
    static std::filesystem::path root = KAGE_CONTENT_DIR;
    return root;
}

std::optional<nlohmann::json> ParseFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("Asset not found: " + file.string());
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The final false makes malformed text come back as a discarded value instead of an exception.
    auto json = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (json.is_discarded()) {
        Debug::LogError("Asset is not valid JSON: " + file.string());
        return std::nullopt;
    }
    return json;
}
}  // namespace

void Resources::SetContentRoot(std::filesystem::path root) { Root() = std::move(root); }

const std::filesystem::path& Resources::ContentRoot() { return Root(); }

std::optional<nlohmann::json> Resources::Load(std::string_view path) {
    // The ending is appended as text, so a dot in the name survives: "a.b" becomes "a.b.json".
    return ParseFile(Root() / "Resources" / (std::string(path) + ".json"));
}

std::optional<nlohmann::json> Resources::LoadContentFile(std::string_view relativePath) {
    return ParseFile(Root() / std::string(relativePath));
}

}  // namespace kage
