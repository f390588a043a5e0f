// kage-langdb: edits the language database (the words to translate), fills it from the
// translation service and looks words up the way the game does.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/LanguageCodes.h"
#include "game/localization/LanguageDatabase.h"
#include "game/localization/LanguageDatabaseAsset.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/ProgressBarController.h"
#include "game/localization/TextCase.h"
#include "game/localization/Translate.h"
#include "platform/MessageText.h"
#include "platform/Result.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataFolderLock.h"

namespace kage {
namespace {

using platform::Result;
using Database = std::shared_ptr<LanguageDatabase>;

// One bit per language, at the position of its enum value: three languages would give (1 << 3) - 1
// = 7, binary 111. The 64-bit one keeps the shift from overflowing an int, and the count must stay
// below 63.
constexpr int64_t kAllLanguages = (int64_t{1} << kLanguageCount) - 1;
constexpr int kBarWidth = 30;
// An edit waits this long for another one on the same database to end.
constexpr auto kLockPatience = std::chrono::seconds(20);

// Returns the exit status 1, so a caller can report and leave in one statement.
int Fail(std::string_view why) {
    std::cerr << "kage-langdb: " << why << "\n";
    return 1;
}

// The same resource the game loads, found under the content root; it is the default for --file.
std::filesystem::path ShippedFile() {
    return Resources::ContentRoot() / "Resources" /
           (std::string(LanguageDatabase::kResourcePath) + ".json");
}

// Tells an unreadable file from a damaged one, since the two need different remedies. Missing word
// lists are a warning and not an error. The result is shared because the lookup and fill
// components hold the database as well.
Result<Database> Load(const std::filesystem::path& file) {
    const auto bytes = platform::AtomicFile::ReadAll(file);
    const std::string name = platform::MessagePath(file);
    if (!bytes) return Result<Database>::Fail("cannot read " + name);
    // The view borrows the bytes and does not end in a null character, so `bytes` must live until
    // Parse returns.
    auto loaded = LanguageDatabaseAsset::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!loaded) return Result<Database>::Fail(name + " is damaged: " + loaded.error());
    if (loaded.value().listsMissing) {
        std::cerr << "kage-langdb: " << name << " has no word lists; they start empty\n";
    }
    return Result<Database>::Ok(
        std::make_shared<LanguageDatabase>(std::move(loaded.value().database)));
}

// Edits of one database take turns: each holds the lock of the database's folder from reading
// the file to replacing it (a fill for its whole run). The file itself cannot carry the lock,
// since every save replaces it with a new one.
Result<platform::DataFolderLock> LockDatabase(const std::filesystem::path& file) {
    using Clock = std::chrono::steady_clock;
    // A bare name such as `words.json` has no parent path, so the lock is taken on the current
    // folder.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    // A steady clock keeps the wait at its full length even if the system time is changed
    // meanwhile.
    const Clock::time_point giveUp = Clock::now() + kLockPatience;
    for (;;) {
        auto lock = platform::DataFolderLock::Acquire(folder);
        if (lock) return lock;
        // The start of the message is what tells a busy lock, worth waiting for, from any other
        // failure, which ends the attempt at once. Rewording that message in DataFolderLock would
        // turn the waiting into an immediate error.
        if (!lock.error().starts_with("another Kage process")) {
            return Result<platform::DataFolderLock>::Fail(lock.error() + "; nothing changed");
        }
        // Tested after a failed attempt, so the lock is tried at least once and once more after
        // the last sleep.
        if (Clock::now() >= giveUp) {
            return Result<platform::DataFolderLock>::Fail(
                "another process is editing " + platform::MessagePath(file) + " (waited " +
                std::to_string(kLockPatience.count()) + " s); nothing changed");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Writes the whole database, not a difference, so the caller must hold the lock since before it
// loaded the file; otherwise another process's edit would be overwritten. Returns the exit status
// of the command.
int Save(const LanguageDatabase& db, const std::filesystem::path& file) {
    auto written = platform::AtomicFile::Replace(file, LanguageDatabaseAsset::Write(db));
    if (!written) return Fail("nothing changed: " + written.error());
    return 0;
}

bool SameLetters(std::string_view a, std::string_view b) {
    return ToLowerCase(a) == ToLowerCase(b);
}

// A language by member name ("German") or service code ("de", "zh-CN", "zh_CN"), any case.
std::optional<Languages> ParseLanguage(std::string_view text) {
    // One index serves kLanguageNames, LanguageCodes and Languages, so all three must keep the
    // same order. The first match wins.
    for (size_t i = 0; i < kLanguageCount; ++i) {
        const auto code = static_cast<LanguageCodes>(i);
        if (SameLetters(text, kLanguageNames[i]) || SameLetters(text, LanguageCodeName(code)) ||
            SameLetters(text, ServiceCode(code))) {
            return static_cast<Languages>(i);
        }
    }
    return std::nullopt;
}

// The reverse of ParseTargets for the list output: service codes joined by commas, with words for
// the full and the empty set.
std::string TargetsText(int64_t translatedTo) {
    // Bits beyond the known languages are masked away first, so a stored -1, with every bit set,
    // also reads as all.
    if ((translatedTo & kAllLanguages) == kAllLanguages) return "all";
    std::string text;
    for (const LanguageCodes code : DecodeTargets(translatedTo)) {
        text += (text.empty() ? "" : ",") + ServiceCode(code);
    }
    return text.empty() ? "none" : text;
}

int List(LanguageDatabase& db) {
    const std::vector<LanguageData>& entries = db.GetList();
    for (size_t i = 0; i < entries.size(); ++i) {
        const LanguageData& entry = entries[i];
        // Entries are translated in list order, so a single count separates done from pending:
        // with a count of 2, entries 0 and 1 are translated and entry 2 is the next one.
        const bool done = static_cast<int>(i) < db.successfullDownloaded;
        std::printf("%4zu  %-28s %-10s %s\n", i, entry.word.c_str(),
                    done ? "translated" : "pending", TargetsText(entry.translatedTo).c_str());
    }
    std::printf("%zu entries, %d translated, %zu words with meanings; source language %s\n",
                entries.size(), db.successfullDownloaded, db.GetDB().size(),
                std::string(LanguageName(db.sourceLanguage)).c_str());
    return 0;
}

// Turns names into a bit set; languages with values 0 and 2 give 1 | 4 = 5. Naming a language
// twice changes nothing, and one unknown name fails the whole list.
Result<int64_t> ParseTargets(const std::vector<std::string>& names) {
    if (names.empty()) return Result<int64_t>::Ok(kAllLanguages);
    int64_t bits = 0;
    for (const std::string& name : names) {
        const auto language = ParseLanguage(name);
        if (!language) return Result<int64_t>::Fail("unknown language " + name);
        bits |= int64_t{1} << static_cast<int>(*language);
    }
    return Result<int64_t>::Ok(bits);
}

int Add(LanguageDatabase& db, const std::string& word, const std::vector<std::string>& to,
        const std::filesystem::path& file) {
    // The file is written as UTF-8: other bytes would be saved as U+FFFD, a word no later
    // remove could name.
    if (!IsValidUtf8(word)) return Fail("the word is not UTF-8 text; nothing added");
    // The targets are parsed before the entry is added, so an unknown language leaves both the
    // database and the file as they were.
    auto targets = ParseTargets(to);
    if (!targets) return Fail(targets.error());
    // Lookups lower-case the label's text, so only lower-case words can be found.
    db.Add(LanguageData{targets.value(), ToLowerCase(word)});
    return Save(db, file);
}

// Compares exactly, including case, and returns the first match; trying the lower-case form is up
// to the caller.
std::optional<size_t> FindEntry(const std::vector<LanguageData>& entries, const std::string& word) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].word == word) return i;
    }
    return std::nullopt;
}

// The word as given (a file edited by hand may hold capitals), else as add stores it.
int Remove(LanguageDatabase& db, const std::string& word, const std::filesystem::path& file) {
    auto index = FindEntry(db.GetList(), word);
    // If the list holds both `Start` and `start`, `remove Start` takes the capitalised entry. The
    // lower-case form is tried when the exact one is absent.
    if (!index) index = FindEntry(db.GetList(), ToLowerCase(word));
    if (!index) {
        return Fail("no entry for " + platform::MessageText(word) + " in " +
                    platform::MessagePath(file));
    }
    db.Remove(static_cast<int>(*index));
    return Save(db, file);
}

int Lookup(const Database& db, const std::string& word, const std::string& languageText) {
    const auto language = ParseLanguage(languageText);
    if (!language) return Fail("unknown language " + languageText);
    // The answer comes from the game's own LanguageManager, so the tool cannot drift from what
    // labels show. The object stays in the scene until main resets the runtime.
    auto& manager = GameObject::Create("LanguageManager").AddComponent<LanguageManager>();
    manager.database = db;
    std::cout << manager.GetMeaning(word, *language) << "\n";
    return 0;
}

// Draws the bar from what the progress bar controller shows.
class TerminalBar {
  public:
    // On a terminal the bar is redrawn in place with a carriage return; output sent to a file or
    // pipe gets a line for each change instead. The controller is held by reference and must
    // outlive the bar.
    explicit TerminalBar(const ProgressBarController& controller)
        : controller_(controller), interactive_(isatty(STDOUT_FILENO) != 0) {}

    void Draw() {
        const std::string label = controller_.progressValue->text;
        // The label decides whether to redraw. The fill loop calls Draw after each tick, and
        // without this test redirected output would repeat the same line many times a second.
        if (label == shown_) return;
        shown_ = label;
        // Adding one half rounds to the nearest cell: a fill of 0.25 gives 7.5 + 0.5 = 8 of 30.
        // This expects a fill between 0 and 1.
        const auto filled =
            static_cast<int>(controller_.progressbar->fillAmount() * kBarWidth + 0.5f);
        std::string bar(static_cast<size_t>(filled), '#');
        // Pads the filled part with dashes to the full width, so a shorter bar leaves no remains
        // of the previous one.
        bar.resize(kBarWidth, '-');
        std::cout << (interactive_ ? "\r" : "") << "[" << bar << "] " << label
                  << (interactive_ ? "" : "\n") << std::flush;
    }
    // Leaves the line that was being redrawn, so later messages start on a fresh one. Nothing is
    // printed if no bar was drawn.
    void End() const {
        if (interactive_ && !shown_.empty()) std::cout << "\n";
    }

  private:
    const ProgressBarController& controller_;
    bool interactive_;
    std::string shown_;
};

// Builds the scene objects the game's progress controller writes to; TerminalBar then reads the
// fill and the text back from them. They all hang from `parent`, which owns the returned
// controller.
ProgressBarController& MakeProgressBar(GameObject& parent) {
    auto& bar = parent.CreateChild("progressbar").AddComponent<Image>();
    bar.type = ImageType::Filled;
    auto& label = parent.CreateChild("progressValue").AddComponent<Text>();
    auto& controller = parent.AddComponent<ProgressBarController>();
    controller.progressbar = &bar;
    controller.progressValue = &label;
    return controller;
}

// An absent host leaves the service address that Translate has by itself. The command line limits
// the timeout to between 0.001 and 86400 seconds.
struct FillOptions {
    std::optional<std::string> host;
    double timeoutSeconds = 30;
};

// Saves what the fill completed; a fill that completed nothing leaves the file as it was.
int Fill(const Database& db, const FillOptions& options, const std::filesystem::path& file) {
    // Kept to tell afterwards whether this run finished any entry, which decides about saving and
    // the wording of the error.
    const int before = db->successfullDownloaded;
    // Also true for an empty database, where 0 >= 0. It returns before any scene object exists or
    // a request is made.
    if (before >= static_cast<int>(db->data.size())) {
        std::cout << "nothing to translate: all " << db->data.size() << " entries are done\n";
        return 0;
    }
    GameObject& object = GameObject::Create("Translate");
    auto& filler = object.AddComponent<Translate>();
    filler.db = db;
    if (options.host) filler.serviceHost = *options.host;
    // Fractions of a millisecond are dropped: 2.5 seconds become 2500 ms, and the smallest
    // accepted value, 0.001, still gives 1 ms.
    filler.timeouts.total =
        std::chrono::milliseconds(static_cast<long long>(options.timeoutSeconds * 1000));
    ProgressBarController& controller = MakeProgressBar(object);
    filler._controller = &controller;
    // Shows the earlier progress at once, so a fill resumed at entry 10 of 40 does not start from
    // an empty bar.
    controller.ValueChange(before, static_cast<int>(db->data.size()));
    TerminalBar bar(controller);
    bar.Draw();

    // The filler's database, host, timeouts and controller are all set by now, since the fill
    // begins with this call.
    db->Translate(nullptr);
    while (filler.IsTranslating()) {
        // No game loop runs in this tool, so the fill advances through these ticks. Each one
        // counts as a sixtieth of a second of game time, about 16.7 ms, while the pause below is 5
        // ms; game time may therefore run up to about three times faster than the clock.
        Runtime::Tick(1.0f / 60.0f);
        bar.Draw();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const bool complete = db->successfullDownloaded >= static_cast<int>(db->data.size());
    if (complete) controller.ProgressComplete();
    bar.Draw();
    bar.End();
    const bool progressed = db->successfullDownloaded > before;
    if (progressed) {
        // Partial progress is saved even when the fill stopped early. A failed save is reported in
        // place of the reason for stopping, because the message below would claim that the entries
        // are saved.
        if (const int saved = Save(*db, file); saved != 0) return saved;
    }
    if (complete) return 0;
    // The index is in range because an incomplete fill has a count below the size. With 12 entries
    // done, 0 to 11 are translated and entry 12 is the one that stopped the run.
    const auto& stuck = db->data[static_cast<size_t>(db->successfullDownloaded)];
    return Fail("stopped at entry " + std::to_string(db->successfullDownloaded) + " " +
                platform::MessageText(stuck.word) + ": " +
                (filler.failure().empty() ? "the fill stopped" : filler.failure()) + " (service " +
                platform::MessageText(filler.serviceHost) + "); " +
                (progressed ? "the entries before it are saved" : "nothing changed") +
                "; run fill again to resume there");
}

// One set of fields for all subcommands; add, remove and lookup share `word`, and Run passes on
// what the chosen one needs.
struct Options {
    std::filesystem::path file = ShippedFile();
    std::string word;
    std::string language;
    std::vector<std::string> to;
    FillOptions fill;
    bool verbose = false;
};

int Run(const CLI::App& app, const Options& options) {
    const bool adding = app.got_subcommand("add");
    const bool editing = adding || app.got_subcommand("remove") || app.got_subcommand("fill");
    // Declared out here so that the lock lasts until Run returns, past the final save. It is taken
    // before the file is loaded, as otherwise two edits could start from the same contents and the
    // later save would drop the earlier one. List and lookup change nothing and take no lock.
    std::optional<platform::DataFolderLock> lock;
    if (editing) {
        auto locked = LockDatabase(options.file);
        if (!locked) return Fail(locked.error());
        lock.emplace(std::move(locked).value());
    }
    // A missing file is a valid start for add, which then creates it from an empty database. For
    // the other commands Load reports that it cannot be read.
    Result<Database> db = adding && !std::filesystem::exists(options.file)
                              ? Result<Database>::Ok(std::make_shared<LanguageDatabase>())
                              : Load(options.file);
    if (!db) return Fail(db.error());
    if (app.got_subcommand("list")) return List(*db.value());
    if (adding) return Add(*db.value(), options.word, options.to, options.file);
    if (app.got_subcommand("remove")) return Remove(*db.value(), options.word, options.file);
    if (app.got_subcommand("lookup")) return Lookup(db.value(), options.word, options.language);
    // main requires exactly one subcommand, so fill is what remains here. A new subcommand needs
    // its own branch above.
    return Fill(db.value(), options.fill, options.file);
}

}  // namespace
}  // namespace kage

int main(int argc, char** argv) {
    kage::Options options;
    CLI::App app{"Edits, fills and looks up the Kage language database."};
    app.add_option("--file", options.file, "database file (default: the shipped one)");
    app.add_flag("--verbose", options.verbose, "also print the game's log lines");
    app.require_subcommand(1);
    // Lets --file and --verbose also stand after the subcommand, as in `list --file words.json`.
    // Subcommands inherit the setting when they are added, so it has to come before them.
    app.fallthrough();
    app.add_subcommand("list", "the words to translate, with their state and languages");
    CLI::App* add = app.add_subcommand("add", "add WORD (in lower case) to the words to translate");
    add->add_option("WORD", options.word, "the word or phrase as labels show it")->required();
    // The comma delimiter makes `--to de,zh-CN` two names. Leaving the option out keeps the list
    // empty, which ParseTargets reads as all languages.
    add->add_option("--to", options.to, "target languages, by name or code (default: all)")
        ->delimiter(',');
    CLI::App* remove = app.add_subcommand("remove", "remove WORD and its translations");
    remove->add_option("WORD", options.word)->required();
    CLI::App* fill = app.add_subcommand(
        "fill", "translate the pending words with the translation service and save");
    fill->add_option("--host", options.fill.host,
                     "service address such as https://host (default: data/settings.json)");
    fill->add_option("--timeout", options.fill.timeoutSeconds,
                     "seconds one request may take (default 30)")
        ->check(CLI::Range(0.001, 86400.0));
    CLI::App* lookup = app.add_subcommand("lookup", "what the game shows for WORD in LANGUAGE");
    lookup->add_option("WORD", options.word)->required();
    lookup->add_option("LANGUAGE", options.language, "a name (German) or code (de)")->required();
    // On a parse error or --help this macro prints the text and returns from main, so nothing
    // below runs.
    CLI11_PARSE(app, argc, argv);

    kage::Debug::SetConsoleEnabled(options.verbose);
    const int status = kage::Run(app, options);
    // Scene objects (and the filler's HTTP worker) go before static destruction begins.
    kage::Runtime::Reset();
    return status;
}
