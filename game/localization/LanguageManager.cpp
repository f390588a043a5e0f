/*
 * Finds the meaning of an authored text in the language database. GetMeaning takes the language
 * from its caller and shapes the meaning itself, while Localize and LocalizeWithWord share
 * Compose, which takes the language from the profile and shapes after the argument is filled in.
 * Both paths end in FindMeaning, which expects text that is already lower-cased. The manager in
 * use is held in the static instance_, set by Awake or by an instance() call that finds one in the
 * loaded scenes.
 */
#include "game/localization/LanguageManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/localization/TextCase.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/shaping/ArabicShaping.h"

namespace kage {
namespace {

std::string InstanceId(const Object& o) {
    return std::to_string(o.handle().index);
}

// Active itself and under active parents. While a scene wakes root by root, a later root is not
// yet active in the hierarchy, but it is part of the scene that is waking.
bool IsActiveInItsScene(const GameObject& object) {
    // Walks from the object up to its root, so one inactive or destroyed ancestor is enough to
    // rule it out.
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

bool NeedsShaping(Languages language) {
    return language == Languages::Arabic || language == Languages::Urdu;
}

// `text` with its first "{0}" replaced by `argument`.
std::string Fill(std::string_view text, std::string_view argument) {
    // The search runs once, before the replacement, so a "{0}" inside the argument stays as text.
    // "Level {0}" with "5" gives "Level 5"; with an empty argument the marker just disappears.
    std::string filled(text);
    if (const size_t at = filled.find("{0}"); at != std::string::npos)
        filled.replace(at, 3, argument);
    return filled;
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
    // A manager that instance() adopted before it woke finds itself here and passes; a different
    // one is destroyed and returns before it can overwrite instance_.
    if (instance_ && instance_.get() != this) {
        Debug::LogError("[Singelton]Destroying: " + gameObject().name + " New InstanceID :" +
                        InstanceId(*this) + " Old :" + InstanceId(*instance_));
        Destroy(gameObject());
        return;
    }
    instance_ = this;
}

bool LanguageManager::HasDatabase() {
    // While Shared() yields nothing the pointer stays null, so the next lookup asks again.
    if (!database) database = LanguageDatabase::Shared();
    return database != nullptr;
}

// The match is exact, so callers lower-case first, and the first entry wins if a word or a country
// is listed twice. The returned pointer refers to a string inside the database: use it before the
// lists change or the database is replaced.
const std::string* LanguageManager::FindMeaning(std::string_view lowered, Languages language) {
    if (!HasDatabase()) return nullptr;
    const auto& words = database->database;
    const auto word =
        std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.word == lowered; });
    if (word == words.end()) return nullptr;
    const auto& translations = word->wordTranslation;
    const auto translation =
        std::find_if(translations.begin(), translations.end(),
                     [&](const WordTranslation& t) { return t.country == language; });
    return translation == translations.end() ? nullptr : &translation->meaning;
}

std::string LanguageManager::GetMeaning(std::string_view sourceText, Languages targetLanguage) {
    std::string lowered = ToLowerCase(sourceText);
    const std::string* meaning = FindMeaning(lowered, targetLanguage);
    if (meaning == nullptr) return lowered;
    return NeedsShaping(targetLanguage) ? ShapeArabic(*meaning) : *meaning;
}

// A manager found by the search below serves this one lookup and is not stored in instance_.
const std::string* LanguageManager::PlayerMeaning(std::string_view authored) {
    const int stored = PlayerPrefsManager::GetLanguage();  // counted from 1
    // A stored 7 becomes 6, German; a stored 0 becomes -1 and is turned away before the cast
    // below.
    if (!IsLanguage(stored - 1)) return nullptr;
    // Looked up without the instance's log line: tests and tools run without a manager.
    LanguageManager* manager = instance_ ? instance_.get() : FindInLoadedScenes();
    if (manager == nullptr) return nullptr;
    return manager->FindMeaning(ToLowerCase(authored), static_cast<Languages>(stored - 1));
}

std::string LanguageManager::Localize(std::string_view authored, std::string_view argument) {
    return Compose(authored, argument, false);
}

std::string LanguageManager::LocalizeWithWord(std::string_view line, std::string_view word) {
    return Compose(line, word, true);
}

std::string LanguageManager::Compose(std::string_view line, std::string_view argument,
                                     bool translateArgument) {
    const std::string* lineMeaning = PlayerMeaning(line);
    const std::string* argumentMeaning = translateArgument ? PlayerMeaning(argument) : nullptr;
    // A null meaning falls back to the authored text for that part alone, so a translated line can
    // carry an untranslated argument.
    const std::string filled =
        Fill(lineMeaning ? *lineMeaning : line, argumentMeaning ? *argumentMeaning : argument);
    // Shaped once, after filling, so that the argument joins the script and its digits.
    const bool translated = lineMeaning != nullptr || argumentMeaning != nullptr;
    // The cast is evaluated after `translated` holds, which means PlayerMeaning has already
    // accepted this stored value as a language. Text with no translated part is returned unshaped,
    // even for Arabic or Urdu.
    const int stored = PlayerPrefsManager::GetLanguage();
    return translated && NeedsShaping(static_cast<Languages>(stored - 1)) ? ShapeArabic(filled)
                                                                          : filled;
}

}  // namespace kage
