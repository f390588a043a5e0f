#pragma once
// The scene's word lookup: the text to show for an authored text in a language. The first
// manager to wake is the instance; a later one logs an error line and destroys its object.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/localization/LanguageDatabase.h"
#include "game/localization/Languages.h"

namespace kage {

class LanguageManager final : public Behaviour {
  public:
    // The scene may leave it empty: the shipped asset is loaded at the first lookup.
    std::shared_ptr<LanguageDatabase> database;

    // The live instance. While none is set, the loaded scenes are searched; a manager found
    // that way becomes the instance and, if it is a root object, survives scene loads. With
    // none at all: a log line and an empty Ref.
    [[nodiscard]] static Ref<LanguageManager> instance();

    // The authored text lower-cased, then its meaning in `targetLanguage` (shaped for display
    // for Arabic and Urdu); the lower-cased text when the word or that translation is missing.
    [[nodiscard]] std::string GetMeaning(std::string_view sourceText, Languages targetLanguage);
    // Whether there is a database to look in (the scene's, else a readable shipped asset).
    [[nodiscard]] bool HasDatabase();

    // A fixed text that code writes on a label, in the profile's language: its meaning with
    // "{0}" replaced by `argument` (shaped for Arabic and Urdu, so the argument's digits follow
    // the script), as stored, not upper-cased. The authored text, with its "{0}" filled, when
    // no manager is loaded, the profile holds no language or the database lacks the meaning.
    [[nodiscard]] static std::string Localize(std::string_view authored,
                                              std::string_view argument = {});
    // The same, with "{0}" replaced by `word` in the player's language (a name from data).
    [[nodiscard]] static std::string LocalizeWithWord(std::string_view line, std::string_view word);

    void Awake() override;

  private:
    // The stored meaning, unshaped; none when the word or that translation is missing.
    [[nodiscard]] const std::string* FindMeaning(std::string_view lowered, Languages language);
    // The meaning in the profile's language from the live manager; none without one.
    [[nodiscard]] static const std::string* PlayerMeaning(std::string_view authored);
    [[nodiscard]] static std::string Compose(std::string_view line, std::string_view argument,
                                             bool translateArgument);

    static inline Ref<LanguageManager> instance_;
};

}  // namespace kage
