// The profile store against the obvious alternatives. One iteration is one frame of the
// game: 100 writes (or reads) spread over 20 keys, and for writes the frame-end commit.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/RatioReporter.h"
#include "platform/kv/SqliteKeyValueStore.h"

namespace kage::bench {
namespace {

// With 20 keys this touches each key five times a frame, so most writes in a frame replace one
// made moments before.
constexpr int kOperationsPerFrame = 100;

// Keys the game really writes, of the lengths it really uses.
const std::array<std::string, 20> kKeys = {
    "Cash",
    "Experience",
    "GrenadeCount",
    "HealthKitCount",
    "Mode",
    "Next",
    "CurrentLevelOfStoryOne",
    "LevelsOfStory_One",
    "UnlockAxe3",
    "UnlockSword12",
    "CurrentlySelectedBow",
    "CurrentPlayerLevel",
    "Sound",
    "Quality",
    "FAR",
    "LevelUp",
    "TotalEnemyKilled",
    "CurrentlySelectedCharacter",
    "Energy",
    "FirstRunNinja",
};

const std::string& KeyOf(int operation) {
    // Wraps round the 20 keys: operation 47 gives index 7, "LevelsOfStory_One". The reference
    // points into a constant that outlives the benchmarks, which the SQLITE_STATIC binding below
    // relies on.
    return kKeys[operation % kKeys.size()];
}

// Owns a temporary folder for one benchmark's database. Declare it before the store that uses it:
// locals are destroyed in reverse order, so the database closes before its folder is deleted.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kage-bench-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so the pattern has to be a mutable string. If it
        // fails, the path falls back to a relative "kage-bench", which is not created here.
        path_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : "kage-bench";
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The error_code overload reports a failed delete instead of throwing, which would end the
        // program from inside a destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    [[nodiscard]] std::filesystem::path File() const { return path_ / "profile.db"; }

  private:
    std::filesystem::path path_;
};

void BM_KvSet(benchmark::State& state) {
    ScratchFolder folder;
    auto store = platform::SqliteKeyValueStore::Open(folder.File()).value();
    int32_t value = 0;
    for (auto _ : state) {
        for (int i = 0; i < kOperationsPerFrame; ++i) {
            // The value rises with every write, so no key is ever given the value it already
            // holds: in the first frame "Cash" gets 1, 21, 41, 61 and 81.
            store->SetInt(KeyOf(i), ++value);
        }
        // Inside the timed loop, so each iteration pays for one commit per 100 writes.
        store->Commit();
    }
}
BENCHMARK(BM_KvSet);

void BM_MapSet(benchmark::State& state) {
    std::unordered_map<std::string, int32_t> map;
    int32_t value = 0;
    for (auto _ : state) {
        for (int i = 0; i < kOperationsPerFrame; ++i) {
            map[KeyOf(i)] = ++value;
        }
        // Makes the compiler treat the map's memory as observed, so the stores cannot be dropped.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(map);
}
BENCHMARK(BM_MapSet);

// One auto-committed upsert per write, through a statement prepared once, with the same
// journal and sync settings as the store: what batching the frame into one commit saves.
void BM_NaiveSqliteSet(benchmark::State& state) {
    ScratchFolder folder;
    sqlite3* db = nullptr;
    sqlite3_open(folder.File().c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                 "CREATE TABLE prefs (name TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs (name, value) VALUES (?1, ?2)"
                       " ON CONFLICT (name) DO UPDATE SET value = excluded.value",
                       -1, &upsert, nullptr);
    int32_t value = 0;
    for (auto _ : state) {
        for (int i = 0; i < kOperationsPerFrame; ++i) {
            const std::string& key = KeyOf(i);
            // SQLITE_STATIC tells SQLite not to copy the text, so the key must stay unchanged
            // while it is bound.
            sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, ++value);
            sqlite3_step(upsert);
            // A stepped statement must be reset before it can be bound again; otherwise the next
            // binds fail with a misuse error.
            sqlite3_reset(upsert);
        }
    }
    // The statement goes first, since sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_NaiveSqliteSet);

void BM_KvGet(benchmark::State& state) {
    ScratchFolder folder;
    auto store = platform::SqliteKeyValueStore::Open(folder.File()).value();
    for (int i = 0; i < static_cast<int>(kKeys.size()); ++i) {
        // Fills all 20 keys before timing, so the reads find a stored value.
        store->SetInt(KeyOf(i), i);
    }
    store->Commit();
    for (auto _ : state) {
        int64_t sum = 0;
        for (int i = 0; i < kOperationsPerFrame; ++i) {
            sum += store->GetInt(KeyOf(i));
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_KvGet);

void BM_MapGet(benchmark::State& state) {
    std::unordered_map<std::string, int32_t> map;
    for (int i = 0; i < static_cast<int>(kKeys.size()); ++i) {
        map[KeyOf(i)] = i;
    }
    for (auto _ : state) {
        int64_t sum = 0;
        for (int i = 0; i < kOperationsPerFrame; ++i) {
            auto it = map.find(KeyOf(i));
            sum += it != map.end() ? it->second : 0;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_MapGet);

}  // namespace
}  // namespace kage::bench

int main(int argc, char** argv) {
    return kage::bench::RunWithRatios(
        argc, argv,
        {{"kv_set_vs_map", "BM_KvSet", "BM_MapSet"},
         {"kv_get_vs_map", "BM_KvGet", "BM_MapGet"},
         {"kv_set_vs_naive_sqlite", "BM_KvSet", "BM_NaiveSqliteSet"}});
}
