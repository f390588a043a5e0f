#pragma once
// The profile store: a MemoryKeyValueStore whose contents live in an SQLite database file.
// Reads come from memory (loaded at open). Writes change memory at once and are remembered
// as pending; Commit() writes every pending change, a pending DeleteAll included, in one
// transaction. The engine commits once per frame, on scene change and on quit; the
// destructor commits too.
//
// Durability: WAL journal with synchronous=NORMAL. A killed process loses only writes not
// yet committed and never leaves a damaged file; a power cut may also lose the last commits
// before the next checkpoint, but cannot damage the file either.
//
// While open, the store holds the file exclusively (one process owns a data folder anyway):
// any other connection, the sqlite3 shell included, gets "database is locked" until the
// store is destroyed.
//
// A file that is not a database, fails its integrity check, holds a schema this store cannot
// read, or is empty beside a write-ahead log is renamed to "<file>.damaged-<unix time>" (with
// its -wal beside it), an error line is logged, and a fresh store is started in its place
// with whatever committed values the kept pair still yields. A log whose header is damaged
// is kept aside as "<file>-wal.damaged-<unix time>" before SQLite could drop it.
#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/Result.h"
#include "platform/kv/MemoryKeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kage::platform {

class SqliteKeyValueStore final : public MemoryKeyValueStore {
  public:
    // Opens or creates `file` (normally "<data folder>/profile.db"); its folder must exist.
    [[nodiscard]] static Result<std::unique_ptr<SqliteKeyValueStore>> Open(
        const std::filesystem::path& file);

    // Every committed row of `file`, sorted by key, read from a copy so that nothing in the
    // file's folder changes; a missing file reads as an empty profile. A damaged file fails
    // with a message that says so, and is left as it is.
    [[nodiscard]] static Result<std::vector<std::pair<std::string, StoredValue>>> ReadCommitted(
        const std::filesystem::path& file);

    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    // Logs only the first of a run of failed commits, so a full disk does not flood the log.
    bool Commit() override;

    // Owning SQLite handles; public only so that the implementation's helpers can name them.
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    using Rows = std::vector<std::pair<std::string, StoredValue>>;

  private:
    explicit SqliteKeyValueStore(Database db);

    void Keep(Rows rows);
    void OnKeyChanged(std::string_view key) override;
    void OnAllDeleted() override;

    // Rows one upsert statement writes at most; a commit of more runs it several times.
    static constexpr std::size_t kMaxRowsPerUpsert = 32;

    [[nodiscard]] bool PrepareStatements();
    [[nodiscard]] bool WritePending();
    [[nodiscard]] bool Delete(const std::string& key);
    [[nodiscard]] bool Upsert(std::span<const ValueMap::value_type* const> rows);
    [[nodiscard]] bool Run(const Statement& statement, bool bound = true);

    // Declared first so that it closes after the statements are finalized.
    Database db_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    // upserts_[n - 1] writes n rows; each is prepared when first needed.
    std::array<Statement, kMaxRowsPerUpsert> upserts_;
    Statement delete_;
    Statement deleteAll_;

    std::unordered_set<std::string, KeyHash, std::equal_to<>> pendingKeys_;
    std::vector<const ValueMap::value_type*> upsertRows_;  // reused by every commit
    bool pendingDeleteAll_ = false;
    bool lastCommitFailed_ = false;
};

}  // namespace kage::platform
