#include "game/localization/LanguageDatabase.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/localization/LanguageDatabaseAsset.h"
#include "game/localization/Translate.h"

namespace kage {
namespace {

std::shared_ptr<LanguageDatabase> LoadFromResources() {
    const auto asset = Resources::Load(LanguageDatabase::kResourcePath);
    if (!asset) return nullptr;  // Resources has logged why
    auto loaded = LanguageDatabaseAsset::Read(*asset);
    if (!loaded) {
        Debug::LogError("Language database damaged: " + loaded.error());
        return nullptr;
    }
    if (loaded.value().listsMissing) Debug::Log("data is Null");
    return std::make_shared<LanguageDatabase>(std::move(loaded.value().database));
}

// Set once the asset was read, even when it gave nothing.
std::optional<std::shared_ptr<LanguageDatabase>>& SharedSlot() {
    static std::optional<std::shared_ptr<LanguageDatabase>> shared;
    return shared;
}

}  // namespace

std::shared_ptr<LanguageDatabase> LanguageDatabase::Shared() {
    auto& shared = SharedSlot();
    if (!shared) shared = LoadFromResources();
    return *shared;
}

void LanguageDatabase::Unload() { SharedSlot().reset(); }

void LanguageDatabase::Add(LanguageData d) {
    for (size_t i = data.size(); i-- > 0;) {
        if (data[i].word == d.word) EraseEntry(i);
    }
    data.push_back(std::move(d));
}

void LanguageDatabase::Remove(int index) {
    Debug::Log(std::to_string(index));
    if (index < 0) return;
    EraseEntry(static_cast<size_t>(index));
}

// Input entry i and translated entry i go together, so removing one keeps the translated prefix
// aligned with the input. Only a removal inside that prefix shortens it: the entry just past it
// may hold a partial translation, and counting that would move the position below zero.
void LanguageDatabase::EraseEntry(size_t index) {
    if (index < data.size()) data.erase(data.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < database.size()) {
        database.erase(database.begin() + static_cast<std::ptrdiff_t>(index));
        if (static_cast<int>(index) < successfullDownloaded) --successfullDownloaded;
    }
}

void LanguageDatabase::Translate(std::function<void()> callback) {
    if (successfullDownloaded >= static_cast<int>(data.size())) {
        if (callback) callback();
        return;
    }
    const LanguageData value = data[static_cast<size_t>(successfullDownloaded)];
    std::erase_if(database, [&](const Word& w) { return w.word == value.word; });
    database.push_back(Word{value.word, {}});
    auto* filler = FindObjectOfType<kage::Translate>();
    if (filler == nullptr) {
        Debug::LogError("No Translate filler in the scene");
        return;
    }
    filler->Translation(ToLanguageCode(sourceLanguage), DecodeTargets(value.translatedTo),
                        value.word);
}

void LanguageDatabase::OnTranslated() {
    ++successfullDownloaded;
    Debug::Log(std::string(57, '-'));
    Translate(nullptr);
}

std::vector<LanguageCodes> DecodeTargets(int64_t translatedTo) {
    auto bits = static_cast<uint64_t>(translatedTo);
    std::vector<LanguageCodes> targets;
    for (size_t i = 0; i < kLanguageCount; ++i, bits >>= 1) {
        if ((bits & 1U) != 0) targets.push_back(static_cast<LanguageCodes>(i));
    }
    return targets;
}

}  // namespace kage
