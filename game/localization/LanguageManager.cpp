#include "game/localization/LanguageManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/localization/TextCase.h"
#include "packages/shaping/ArabicShaping.h"

namespace kage {
namespace {

std::string InstanceId(const Object& o) {
    return std::to_string(o.handle().index);
}

// Active itself and under active parents. While a scene wakes root by root, a later root is not
// yet active in the hierarchy, but it is part of the scene that is waking.
bool IsActiveInItsScene(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (!o->activeSelf() || o->destroyed()) return false;
    }
    return true;
}

LanguageManager* FindInLoadedScenes() {
    for (LanguageManager* manager : FindObjectsOfType<LanguageManager>(true)) {
        if (IsActiveInItsScene(manager->gameObject())) return manager;
    }
    return nullptr;
}

}  // namespace

Ref<LanguageManager> LanguageManager::instance() {
    if (instance_) return instance_;
    if (LanguageManager* found = FindInLoadedScenes()) {
        instance_ = found;
        // Only a root object can move to the persistent scene without taking its parents along.
        GameObject& object = found->gameObject();
        if (object.parent() == nullptr) SceneManager::DontDestroyOnLoad(object);
        return instance_;
    }
    Debug::Log("<color=green> The Object  LanguageManager Not Created as Singleton </color>");
    return {};
}

void LanguageManager::Awake() {
    if (instance_ && instance_.get() != this) {
        Debug::LogError("[Singelton]Destroying: " + gameObject().name + " New InstanceID :" +
                        InstanceId(*this) + " Old :" + InstanceId(*instance_));
        Destroy(gameObject());
        return;
    }
    instance_ = this;
}

bool LanguageManager::HasDatabase() {
    if (!database) database = LanguageDatabase::Shared();
    return database != nullptr;
}

std::string LanguageManager::GetMeaning(std::string_view sourceText, Languages targetLanguage) {
    std::string lowered = ToLowerCase(sourceText);
    if (!HasDatabase()) return lowered;
    const auto& words = database->database;
    const auto word =
        std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.word == lowered; });
    if (word == words.end()) return lowered;
    const auto& translations = word->wordTranslation;
    const auto translation =
        std::find_if(translations.begin(), translations.end(),
                     [&](const WordTranslation& t) { return t.country == targetLanguage; });
    if (translation == translations.end()) return lowered;
    if (targetLanguage == Languages::Arabic || targetLanguage == Languages::Urdu) {
        return ShapeArabic(translation->meaning);
    }
    return translation->meaning;
}

}  // namespace kage
