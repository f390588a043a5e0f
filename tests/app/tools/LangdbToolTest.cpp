// kage-langdb on a temporary database file, filled from a loopback service.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "game/localization/LanguageDatabaseAsset.h"
#include "platform/files/AtomicFile.h"
#include "tests/app/tools/RunTool.h"
#include "tests/platform/TempFolder.h"
#include "tests/platform/net/HostileRoutes.h"

namespace kage {
namespace {

using testing::ToolRun;

// Runs the tool as its own process on a database file in a fresh folder. The file does not exist
// until an add or WriteFile creates it; scratch is kept apart so that the runs leave nothing
// beside it.
class LangdbToolTest : public ::testing::Test {
  protected:
    ToolRun Langdb(std::vector<std::string> args) {
        // The file option goes in front, so each test passes only the subcommand and what follows
        // it.
        args.insert(args.begin(), {"--file", file.string()});
        return testing::RunTool("kage-langdb", args, scratch.path());
    }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the tool starts.
    void WriteFile(const std::string& text) { std::ofstream(file) << text; }
    // Tests compare these raw bytes to show that a file was left alone; even a rewrite with the
    // same meaning but other spacing would be noticed.
    [[nodiscard]] std::optional<std::vector<uint8_t>> Bytes() const {
        return platform::AtomicFile::ReadAll(file);
    }
    LanguageDatabase Read() {
        // An unreadable file is parsed as empty text. A parse error is recorded as a failure and
        // an empty database returned, so the caller can go on.
        const auto bytes = Bytes();
        auto read = LanguageDatabaseAsset::Parse(bytes ? std::string(bytes->begin(), bytes->end())
                                                       : std::string());
        EXPECT_TRUE(read) << read.error();
        return read ? read.value().database : LanguageDatabase{};
    }

    platform::test::TempFolder folder;
    platform::test::TempFolder scratch;
    // Initialised from folder, so it has to stay declared after it.
    std::filesystem::path file = folder / "LanguageDatabase.json";
};

TEST_F(LangdbToolTest, ConcurrentAddsKeepEveryWord) {
    // Forty processes change the same file at once. If two read the same state before writing, one
    // word would be lost and the count at the end would fall below 40.
    constexpr int kAdds = 40;
    const std::string tool = testing::ShellQuoted(testing::ToolPath("kage-langdb").string());
    const std::string failures = testing::ShellQuoted((scratch / "failures").string());
    std::string script;
    for (int i = 0; i < kAdds; ++i) {
        // Each add runs in the background. A plain wait returns 0 whatever its jobs returned, so a
        // failed add leaves its mark in a file that is checked afterwards.
        script += "(" + tool + " --file " + testing::ShellQuoted(file.string()) + " add word" +
                  std::to_string(i) + " 2>&1 || echo failed >>" + failures + ") & ";
    }
    ASSERT_EQ(std::system((script + "wait").c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(scratch / "failures"));
    EXPECT_EQ(Read().data.size(), static_cast<size_t>(kAdds));
}

TEST_F(LangdbToolTest, EveryWordAddAcceptsCanBeRemoved) {
    // Capitals, spaces, Cyrillic, a dotted capital I, characters with a meaning in a URL, a tab
    // and a four-byte character: add and remove must bring each to the same form, or the word
    // could not be found again.
    const std::vector<std::string> words = {
        "Play", "mission complete", "ПУСК", "İstanbul", "ready? go & tl=ru",
        "a\tb", "\xF0\x9F\x97\xA1"};
    for (const std::string& word : words) {
        SCOPED_TRACE(word);
        ASSERT_EQ(Langdb({"add", "--", word}).status, 0);
        const ToolRun removed = Langdb({"remove", "--", word});
        EXPECT_EQ(removed.status, 0) << removed.err;
        EXPECT_TRUE(Read().data.empty());
    }
    // A file edited by hand may hold a word as it was typed.
    WriteFile(R"({"database": [], "data": [{"translatedTo": 1, "word": "Back"}]})");
    // The stored word has a capital that the tool did not put there, and remove must still find
    // it.
    EXPECT_EQ(Langdb({"remove", "Back"}).status, 0);
    EXPECT_TRUE(Read().data.empty());
}

TEST_F(LangdbToolTest, BytesThatAreNotUtf8AreRefusedAtAdd) {
    ASSERT_EQ(Langdb({"add", "play"}).status, 0);
    const auto before = Bytes();
    // Three kinds of bad bytes: a lead byte with nothing after it at the end of a word, a lead
    // byte alone, and an encoded surrogate, which UTF-8 does not allow.
    for (const std::string word : {"caf\xE9", "\xC3", "\xED\xA0\x80"}) {
        const ToolRun run = Langdb({"add", word});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("not UTF-8"), std::string::npos) << run.err;
        EXPECT_EQ(Bytes(), before);
    }
}

TEST_F(LangdbToolTest, AnImpossibleProgressCountIsRefusedAndTheFileKept) {
    WriteFile(R"({"database": [], "data": [{"translatedTo": 1, "word": "play"}],
                  "successfullDownloaded": 5})");
    const auto before = Bytes();
    // One command that reads and two that would write. All stop at the damaged file, so fill never
    // gets as far as the host it was given.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"list"}, {"add", "back"}, {"fill", "--host", "http://x"}}) {
        SCOPED_TRACE(args[0]);
        const ToolRun run = Langdb(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("is damaged: successfullDownloaded is 5, but there are 1 entries"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(Bytes(), before);
    }
}

// A service that knows one word: "play" is "Spielen" in every language.
void AddPickyService(platform::test::LoopbackServer& server) {
    // Any other word gets status 429, which makes a fill fail at a chosen entry.
    server.routes().Get(
        "/picky/translate_a/single", [](const httplib::Request& req, httplib::Response& res) {
            if (req.get_param_value("q") != "play") {
                res.status = 429;
                return;
            }
            res.set_content(R"([[["Spielen","play"]],null,"en"])", "application/json");
        });
}

TEST_F(LangdbToolTest, AFailedFillSaysWhyAndKeepsTheFileAsItWas) {
    platform::test::LoopbackServer server;
    platform::test::AddHostileRoutes(server);
    server.Start();
    // A single target language, so each expected reason begins with de.
    ASSERT_EQ(Langdb({"add", "play", "--to", "de"}).status, 0);
    const auto before = Bytes();
    // Each path is paired with the reason the tool must print. The 1000 ms in the last one comes
    // from the timeout of 1 s passed below.
    const std::pair<const char*, std::string> cases[] = {
        {"/too-large", "de: response body larger than 1048576 bytes"},
        {"/gzip-bomb", "de: response body larger than 1048576 bytes"},
        {"/to-ftp", R"(de: redirect to "ftp://127.0.0.1/answer" refused: only http and https)"},
        {"/status/404", "de: HTTP status 404"},
        {"/status/429", "de: HTTP status 429"},
        {"/stall", "de: timed out (10000 ms to connect, 1000 ms in all)"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        const ToolRun run = Langdb({"fill", "--host", server.Url(path), "--timeout", "1"});
        EXPECT_EQ(run.status, 1);
        // Entries are counted from 0, so the only word is entry 0.
        EXPECT_NE(run.err.find("stopped at entry 0 \"play\": " + reason), std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("nothing changed"), std::string::npos) << run.err;
        EXPECT_EQ(Bytes(), before);
    }
}

TEST_F(LangdbToolTest, AFillSavesTheWordsItCompletedBeforeAFailure) {
    platform::test::LoopbackServer server;
    AddPickyService(server);
    server.Start();
    // The order of the adds decides the outcome: play comes first and can be completed, back comes
    // second and is refused by the service.
    ASSERT_EQ(Langdb({"add", "play", "--to", "de,fr"}).status, 0);
    ASSERT_EQ(Langdb({"add", "back", "--to", "de"}).status, 0);

    const ToolRun run = Langdb({"fill", "--host", server.Url("/picky")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("stopped at entry 1 \"back\": de: HTTP status 429"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("the entries before it are saved"), std::string::npos) << run.err;
    const LanguageDatabase db = Read();
    // Counts finished entries, not translations: play received two and still counts as one.
    EXPECT_EQ(db.successfullDownloaded, 1);
    ASSERT_FALSE(db.database.empty());
    // French comes before German although the word was added with de first. Both texts are alike
    // because the service gives one answer for every language.
    EXPECT_EQ(db.database[0],
              (Word{"play", {{Languages::French, "Spielen"}, {Languages::German, "Spielen"}}}));
}

}  // namespace
}  // namespace kage
