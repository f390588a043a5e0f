/*
 * Fetches the translations of one word, target by target, and stores them in the database.
 * Translation starts the coroutine Translating, which sends a request, waits for its callback to
 * set a flag, reads the answer and appends it before it turns to the next target. A failure
 * records its reason in failure_ and ends the coroutine early, so neither the progress bar nor the
 * database hears of that word.
 */
#include "game/localization/Translate.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/MainThreadQueue.h"
#include "game/localization/ProgressBarController.h"
#include "game/localization/TranslationAnswer.h"
#include "game/localization/TranslationQuery.h"
#include "game/profile/GameSettings.h"

namespace kage {
namespace {

// Shared by the coroutine and the request's callback; whichever lets go last frees it.
struct PendingRequest {
    bool done = false;
    platform::HttpResponse response;
};

// Counts a running routine for as long as its frame lives.
class RunningMark {
  public:
    // Holding the shared count keeps it alive for the decrement, even if the component is gone by
    // then.
    explicit RunningMark(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
    ~RunningMark() { --*count_; }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

  private:
    std::shared_ptr<int> count_;
};

std::string ConfiguredHost() {
    if (auto host = GameSettings::Text("translation", "host")) return *host;
    Debug::LogError("data/settings.json has no translation.host");
    return {};
}

// The client's own error text takes precedence; the status is reported when there is none.
std::string FailureText(const platform::HttpResponse& response) {
    if (!response.error.empty()) return response.error;
    return "HTTP status " + std::to_string(response.status);
}

}  // namespace

Translate::~Translate() {
    // Routine frames go first, while everything they point into still exists.
    StopAllCoroutines();
}

void Translate::Translation(LanguageCodes source, std::vector<LanguageCodes> target,
                            std::string word) {
    if (!db) {
        Debug::LogError("Translate has no database to fill");
        return;
    }
    // The configured host is kept in serviceHost, so later words do not read the settings again
    // once one was found.
    if (serviceHost.empty()) serviceHost = ConfiguredHost();
    failure_.clear();
    StartCoroutine(Translating(source, std::move(target), std::move(word)));
}

Routine Translate::Translating(LanguageCodes source, std::vector<LanguageCodes> targets,
                               std::string word) {
    // Lives in the coroutine's frame, so the count drops on each early co_return and also when the
    // frame is destroyed in mid-wait.
    const RunningMark mark(running_);
    Debug::Log("Word : " + word);
    for (const LanguageCodes target : targets) {
        auto pending = std::make_shared<PendingRequest>();
        Client().Get(TranslationUrl(serviceHost, source, target, word),
                     [pending](platform::HttpResponse response) {
                         // The response is stored before the flag is raised, because the waiting
                         // coroutine reads it as soon as `done` is true.
                         pending->response = std::move(response);
                         pending->done = true;
                     });
        // A named awaiter: a temporary in a co_await expression is miscompiled by some compilers.
        const WaitUntil answered([request = pending.get()] { return request->done; });
        // The condition holds a plain pointer, which stays valid because `pending` lives in this
        // same frame for the whole wait.
        co_await answered;

        if (!pending->response.ok()) {
            InternetNotWorking(ServiceCode(target) + ": " + FailureText(pending->response));
            co_return;
        }
        // An answer of another shape is a failed request for this word: nothing is stored.
        auto text = ReadTranslationAnswer(pending->response.body);
        if (!text) {
            InternetNotWorking(ServiceCode(target) + ": " + text.error());
            co_return;
        }
        translatedText = std::move(text).value();
        Debug::Log(ServiceCode(target) + " : " + translatedText);
        OnTranslatedWord(target, translatedText, word);
    }
    // Reached when no target failed. With 3 words in `database` and 12 entries in `data` the bar
    // shows "25%".
    if (_controller) {
        _controller->ValueChange(static_cast<int>(db->database.size()),
                                 static_cast<int>(db->data.size()));
    }
    db->OnTranslated();
}

void Translate::OnTranslatedWord(LanguageCodes target, const std::string& targetText,
                                 const std::string& sourceText) {
    // The first entry with this exact spelling receives the translation; without a match the text
    // is dropped.
    for (Word& w : db->database) {
        if (w.word == sourceText) {
            w.wordTranslation.push_back(WordTranslation{ToLanguage(target), targetText});
            return;
        }
    }
}

void Translate::InternetNotWorking(const std::string& msg) {
    failure_ = msg;
}

platform::HttpClient& Translate::Client() {
    if (!client_) {
        // Work from the client is posted to the main thread's queue. The client is built once, so
        // later changes to `timeouts` do not reach it.
        client_ = std::make_unique<platform::HttpClient>(
            [](std::function<void()> work) { MainThreadQueue::Post(std::move(work)); }, timeouts);
    }
    return *client_;
}

}  // namespace kage
