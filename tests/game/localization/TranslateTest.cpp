/*
 * Runs the chain that fills the language database, from its list of words through HTTP requests to
 * a local server and back into stored translations and a progress bar. Fill starts the chain
 * through the database, then runs frames until the Translate component stops. Meanwhile
 * FakeService records requests and answers them on the server's side, so its state is guarded by a
 * mutex. The fixture and the component share one database, which lets a test set the input and
 * read the result directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/ProgressBarController.h"
#include "game/localization/Translate.h"
#include "game/localization/TranslationAnswer.h"
#include "platform/net/UrlEscape.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/platform/net/HostileRoutes.h"

namespace kage {
namespace {

using testing::EngineTest;

// Sets the bit whose position is the code's enum value, so the order of the arguments is lost. The
// 64-bit one matters: shifting a plain int would overflow for codes from 31 up.
int64_t Bits(std::initializer_list<LanguageCodes> codes) {
    int64_t bits = 0;
    for (const LanguageCodes c : codes) bits |= int64_t{1} << static_cast<int>(c);
    return bits;
}

// Answers like the translation service: the meaning of q in tl is "<tl>:<q>".
class FakeService {
  public:
    struct Request {
        // Kept besides the params because those are decoded and sorted by key, which hides the
        // escaping and the order sent.
        std::string target;  // path and query as sent
        httplib::Params params;
    };

    FakeService() {
        server_.routes().Get(
            "/translate_a/single", [this](const httplib::Request& req, httplib::Response& res) {
                std::lock_guard lock(mutex_);
                // Recorded before the failure check, so a refused request also shows up in
                // targets().
                requests_.push_back({req.target, req.params});
                const std::string tl = req.get_param_value("tl");
                if (tl == failFor_) {
                    res.status = 503;
                    return;
                }
                const std::string meaning = tl + ":" + req.get_param_value("q");
                // The meaning sits at [0][0][0], the place the answer reader takes it from.
                const nlohmann::json answer = {
                    {{meaning, req.get_param_value("q"), nullptr, nullptr, 10}}, nullptr, "en"};
                res.set_content(body_.value_or(answer.dump()), "application/json");
            });
        server_.Start();
    }

    [[nodiscard]] std::string host() const { return server_.Url(); }
    void FailFor(std::string tl) {
        std::lock_guard lock(mutex_);
        failFor_ = std::move(tl);
    }
    void AnswerWith(std::string body) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
    }
    [[nodiscard]] std::vector<Request> requests() {
        // Returns a copy made under the lock, so callers can walk it while the server goes on
        // recording.
        std::lock_guard lock(mutex_);
        return requests_;
    }
    [[nodiscard]] std::vector<std::string> targets() {
        std::vector<std::string> tl;
        // requests() takes the lock itself; holding it here as well would deadlock, as std::mutex
        // is not recursive.
        for (const auto& r : requests()) tl.push_back(r.params.find("tl")->second);
        return tl;
    }

  private:
    platform::test::LoopbackServer server_;
    std::mutex mutex_;
    std::vector<Request> requests_;
    std::string failFor_;
    std::optional<std::string> body_;  // none: a proper answer
};

// Lists the query's keys in the order sent: "/x?a=1&b=2" gives "a", then "b". The last pair has no
// '&' after it, so its end is clamped to the query's size.
std::vector<std::string> QueryKeys(const std::string& target) {
    std::vector<std::string> keys;
    std::string query = target.substr(target.find('?') + 1);
    for (size_t start = 0; start <= query.size();) {
        const size_t end = std::min(query.find('&', start), query.size());
        const std::string pair = query.substr(start, end - start);
        keys.push_back(pair.substr(0, pair.find('=')));
        start = end + 1;
    }
    return keys;
}

class TranslateTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject& object = GameObject::Create("Translate");
        filler = &object.AddComponent<Translate>();
        filler->db = db;
        filler->serviceHost = service.host();
        image = &object.CreateChild("progressbar").AddComponent<Image>();
        label = &object.CreateChild("progressValue").AddComponent<Text>();
        auto& controller = object.AddComponent<ProgressBarController>();
        controller.progressbar = image;
        controller.progressValue = label;
        // Puts "0%" on the label, the first entry of what Fill returns.
        controller.ValueChange(0, 1);
        filler->_controller = &controller;
    }

    // Starts the fill chain and runs frames until it stops; returns every label it showed.
    std::vector<std::string> Fill() {
        // Starting with the current label keeps back() valid and makes a fill without progress
        // return a single entry.
        std::vector<std::string> shown{label->text};
        db->Translate(nullptr);
        // A chain that never stops fails the test after 20 seconds instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (filler->IsTranslating() && std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            // Only a changed label is added, so the number of frames does not affect the result.
            if (label->text != shown.back()) shown.push_back(label->text);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(filler->IsTranslating()) << "the fill did not stop";
        return shown;
    }

    FakeService service;
    std::shared_ptr<LanguageDatabase> db = std::make_shared<LanguageDatabase>();
    Translate* filler = nullptr;
    Image* image = nullptr;
    Text* label = nullptr;
};

TEST_F(TranslateTest, AsksForEachTargetInCodeOrderAndStoresTheAnswers) {
    using C = LanguageCodes;
    // The codes are given out of order on purpose; the requests still go out as ar, zh-CN, pt-BR.
    db->data = {{Bits({C::pt_BR, C::ar, C::zh_CN}), "play"}};
    Fill();
    EXPECT_EQ(service.targets(), (std::vector<std::string>{"ar", "zh-CN", "pt-BR"}));
    for (const auto& request : service.requests()) {
        EXPECT_EQ(QueryKeys(request.target),
                  (std::vector<std::string>{"client", "sl", "tl", "dt", "q"}));
        EXPECT_EQ(request.target.rfind("/translate_a/single?client=gtx&sl=en&tl=", 0), 0U);
        EXPECT_NE(request.target.find("&dt=t&q=play"), std::string::npos) << request.target;
    }
    const std::vector<Word> expected = {{"play",
                                         {{Languages::Arabic, "ar:play"},
                                          {Languages::Chinese, "zh-CN:play"},
                                          {Languages::Portuguese, "pt-BR:play"}}}};
    EXPECT_EQ(db->database, expected);
    EXPECT_EQ(filler->translatedText, "pt-BR:play");
    // Counts finished words, not translations: three answers for "play" make one.
    EXPECT_EQ(db->successfullDownloaded, 1);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_EQ(label->text, "100%");
    EXPECT_TRUE(Debug::Contains("Word : play"));
    EXPECT_TRUE(Debug::Contains("zh-CN : zh-CN:play"));
    EXPECT_TRUE(Debug::Contains(std::string(57, '-')));
}

TEST_F(TranslateTest, EscapesTheWordSoItCannotAddOrChangeQueryKeys) {
    // Holds the characters that would end or split a query value if sent raw, and a letter outside
    // ASCII.
    const std::string word = "ready? go & tl=ru #1 écoute";
    db->data = {{Bits({LanguageCodes::de}), word}};
    Fill();
    ASSERT_EQ(service.requests().size(), 1U);
    const auto request = service.requests()[0];
    EXPECT_EQ(request.target.substr(request.target.find("&q=") + 3), platform::UrlEscape(word));
    EXPECT_EQ(request.target.find(' '), std::string::npos);
    // Five parameters, as for a plain word: the "& tl=ru" inside it did not become a sixth.
    EXPECT_EQ(request.params.size(), 5U);
    EXPECT_EQ(request.params.find("tl")->second, "de");
    EXPECT_EQ(request.params.find("q")->second, word);
    ASSERT_EQ(db->database.size(), 1U);
    EXPECT_EQ(db->database[0].wordTranslation.at(0).meaning, "de:" + word);
}

TEST_F(TranslateTest, AFailureKeepsWhatCameAndARerunResumesAtTheSameEntry) {
    using C = LanguageCodes;
    db->data = {{Bits({C::ar, C::zh_CN, C::pt_BR}), "play"}, {Bits({C::de}), "back"}};
    service.FailFor("zh-CN");
    EXPECT_EQ(Fill(), std::vector<std::string>{"0%"}) << "the progress does not move";
    // After the failure neither pt-BR nor the next word, "back", is asked for.
    EXPECT_EQ(service.targets(), (std::vector<std::string>{"ar", "zh-CN"}));
    EXPECT_EQ(db->database, (std::vector<Word>{{"play", {{Languages::Arabic, "ar:play"}}}}));
    // The count stays at the failed word, and the rerun starts there again.
    EXPECT_EQ(db->successfullDownloaded, 0);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);

    service.FailFor("");
    EXPECT_EQ(Fill(), (std::vector<std::string>{"0%", "50%", "100%"}));
    // The service's record spans both runs: the first two belong to the failed one, and "ar" is
    // asked again because the word restarts.
    EXPECT_EQ(service.targets(),
              (std::vector<std::string>{"ar", "zh-CN", "ar", "zh-CN", "pt-BR", "de"}));
    ASSERT_EQ(db->database.size(), 2U);
    EXPECT_EQ(db->database[0].word, "play");
    // Had the partial entry been kept and added to, "ar" would appear twice and the size would be
    // 4.
    EXPECT_EQ(db->database[0].wordTranslation.size(), 3U) << "the partial word started afresh";
    EXPECT_EQ(db->database[1], (Word{"back", {{Languages::German, "de:back"}}}));
    EXPECT_EQ(db->successfullDownloaded, 2);
}

TEST_F(TranslateTest, AnAnswerOfAnotherShapeFailsThatWordCleanly) {
    for (const char* body : {"<html>busy</html>", "", "{}", "[]", "[[[]]]", "[[[42]]]",
                             "[[\"text\"]]", "[[[null, \"x\"]]]", "[[[\"unterminated"}) {
        db->data = {{Bits({LanguageCodes::de, LanguageCodes::fr}), "play"}};
        db->database.clear();
        db->successfullDownloaded = 0;
        service.AnswerWith(body);
        const size_t before = service.requests().size();
        Fill();
        // fr comes before de in code order, so the one request is for fr and de is never reached.
        EXPECT_EQ(service.requests().size(), before + 1) << body << ": no further targets";
        // The word is entered before its first answer arrives, so a failure leaves it with no
        // translations.
        EXPECT_EQ(db->database, (std::vector<Word>{{"play", {}}})) << body;
        EXPECT_EQ(db->successfullDownloaded, 0) << body;
    }
}

TEST_F(TranslateTest, AFailedRequestSaysWhatFailed) {
    platform::test::LoopbackServer hostile;
    platform::test::AddHostileRoutes(hostile);
    hostile.Start();
    // The short total limit ends the stalled answer after a second; both limits appear in the
    // expected message.
    filler->timeouts = {.connect = std::chrono::seconds(2),
                        .total = std::chrono::milliseconds(1000)};
    const std::pair<const char*, std::string> cases[] = {
        {"/too-large", "fr: response body larger than 1048576 bytes"},
        {"/gzip-bomb", "fr: response body larger than 1048576 bytes"},
        {"/to-ftp",
         "fr: redirect to \"ftp://127.0.0.1/answer\" refused: only http and https are followed"},
        {"/status/404", "fr: HTTP status 404"},
        {"/status/429", "fr: HTTP status 429"},
        {"/stall", "fr: timed out (2000 ms to connect, 1000 ms in all)"},
    };
    for (const auto& [path, failure] : cases) {
        SCOPED_TRACE(path);
        db->data = {{Bits({LanguageCodes::de, LanguageCodes::fr}), "play"}};
        db->database.clear();
        // The path becomes part of the host prefix, and the translation path is appended after it.
        filler->serviceHost = hostile.Url(path);
        Fill();
        EXPECT_EQ(filler->failure(), failure);
        EXPECT_EQ(db->database, (std::vector<Word>{{"play", {}}}));
        EXPECT_EQ(db->successfullDownloaded, 0);
    }

    // One byte over the limit, 1025 in all, and otherwise a well-formed answer.
    service.AnswerWith("[[[\"" + std::string(kMaxTranslationBytes + 1, 'x') + "\"]]]");
    filler->serviceHost = service.host();
    Fill();
    EXPECT_EQ(filler->failure(), "fr: translation longer than 1024 bytes");
    // Still one entry: the rerun replaced the empty "play" left by the last case instead of adding
    // a second.
    EXPECT_EQ(db->database, (std::vector<Word>{{"play", {}}}));

    // JSON decoding turns the escapes into an ESC and a newline. Both are dropped, while the
    // printable "[2J" after the ESC stays, giving "Spi[2Jel".
    service.AnswerWith(R"([[["Spi\u001b[2Jel\n"]]])");
    Fill();
    // A run that succeeds clears the failure left by the one before.
    EXPECT_EQ(filler->failure(), "");
    EXPECT_EQ(db->database.at(0).wordTranslation.at(0).meaning, "Spi[2Jel");
}

TEST_F(TranslateTest, ProgressShowsTheFractionAsAPercentage) {
    ProgressBarController& bar = *filler->_controller;
    bar.ValueChange(3, 4);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.75f);
    EXPECT_EQ(label->text, "75%");
    bar.ValueChange(1, 3);
    EXPECT_EQ(label->text, "33.33334%") << "seven significant digits of 33.333336f";
    // Takes the bar from a third to full without being given any counts.
    bar.ProgressComplete();
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_EQ(label->text, "100%");
}

}  // namespace
}  // namespace kage
