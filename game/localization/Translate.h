#pragma once
// The filler of the language database: asks the online translation service for one source word
// in each target language, one request after another, and appends each answer to the word's
// translations. At the end of a word it moves the progress bar and hands back to the database,
// which starts the next word. Used by the authoring tool, never by the game's scenes.
//
// A request that fails, or whose answer is not the service's shape, ends the word: the word
// keeps what it received, the database does not move on, and a later fill starts the same word
// afresh. Nothing is logged; failure() tells the authoring tool what failed.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/localization/LanguageCodes.h"
#include "game/localization/LanguageDatabase.h"
#include "platform/net/HttpClient.h"

namespace kage {

class ProgressBarController;

class Translate final : public Behaviour {
  public:
    std::string translatedText;            // the last translation received
    std::shared_ptr<LanguageDatabase> db;  // the database being filled
    Ref<ProgressBarController> _controller;
    int translatedWord = 0;
    // The service, as "https://host"; empty: the "translation"."host" of data/settings.json.
    std::string serviceHost;
    platform::HttpTimeouts timeouts;  // for each request; read when the first one is made

    ~Translate() override;

    // Starts translating `word` from `source` into every target, in list order.
    void Translation(LanguageCodes source, std::vector<LanguageCodes> target, std::string word);
    // A word is being translated (a request is on its way or due).
    [[nodiscard]] bool IsTranslating() const { return *running_ > 0; }
    // Why the last word stopped, as "<target code>: <reason>" ("de: HTTP status 429",
    // "fr: timed out (10000 ms to connect, 30000 ms in all)"); empty while a word is under way or
    // after it succeeded.
    [[nodiscard]] const std::string& failure() const { return failure_; }

  private:
    Routine Translating(LanguageCodes source, std::vector<LanguageCodes> targets, std::string word);
    void OnTranslatedWord(LanguageCodes target, const std::string& targetText,
                          const std::string& sourceText);
    void InternetNotWorking(const std::string& msg);
    [[nodiscard]] platform::HttpClient& Client();

    std::unique_ptr<platform::HttpClient> client_;
    std::string failure_;
    // Shared with the routines' frames, which may be destroyed after this component.
    std::shared_ptr<int> running_ = std::make_shared<int>(0);
};

}  // namespace kage
