/*
 * Serves reads from the inherited map and writes changed keys to an SQLite file in batches. Open
 * inspects the write-ahead log, checks and loads the file without writing, and only then
 * configures it; a damaged file is renamed aside with its log, and rows readable from copies go
 * into a fresh one. Afterwards the change hooks record just key names or a delete-all flag, and
 * Commit looks up the current values and writes them in one transaction. A failed commit keeps its
 * pending changes for the next, and the destructor commits once more.
 */
#include "platform/kv/SqliteKeyValueStore.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <system_error>
#include <vector>

#include "platform/Log.h"
#include "platform/files/DamagedFile.h"
#include "platform/kv/WriteAheadLog.h"

namespace kage::platform {
namespace {

using Database = SqliteKeyValueStore::Database;
using Statement = SqliteKeyValueStore::Statement;
using Rows = SqliteKeyValueStore::Rows;

constexpr int kSchemaVersion = 1;
constexpr const char* kSetSchemaVersion = "PRAGMA user_version = 1";

// Stored type codes; they are part of the file format.
constexpr int kIntCode = 0;
constexpr int kFloatCode = 1;
constexpr int kStringCode = 2;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " name TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value) WITHOUT ROWID";

// Why a connection could not be set up: damage means the file must be replaced.
enum class Failure { None, Damaged, Other };

// The outcome of one set-up step; a default one means success. Steps pass it up unchanged, because
// Open answers damage with a fresh file but reports other failures to its caller.
struct Setup {
    Failure failure = Failure::None;
    std::string why;

    static Setup From(sqlite3* db, int code) {
        // Just these two codes speak about the file's content. Others, such as a full disk or
        // missing permission, must not cause a sound file to be set aside.
        const bool damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
        return {damaged ? Failure::Damaged : Failure::Other, sqlite3_errmsg(db)};
    }
};

// On failure the statement is null and `code` says why, so check the code before stepping.
Statement Prepare(sqlite3* db, const char* sql, int& code) {
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return Statement(statement);
}

// Runs one statement to its end; `text` receives the first column of its first row.
Setup Query(sqlite3* db, const char* sql, std::string* text = nullptr) {
    int code = SQLITE_OK;
    Statement statement = Prepare(db, sql, code);
    // A failed prepare leaves an error in `code`, which skips the loop, so a null statement is
    // never stepped.
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        code = sqlite3_step(statement.get());
        if (code == SQLITE_ROW && text != nullptr && text->empty()) {
            const unsigned char* column = sqlite3_column_text(statement.get(), 0);
            *text = column != nullptr ? reinterpret_cast<const char*>(column) : "";
        }
    }
    return code == SQLITE_DONE ? Setup{} : Setup::From(db, code);
}

constexpr const char* kSelectAll = "SELECT name, type, value FROM prefs";

Setup CheckIntegrity(sqlite3* db) {
    std::string verdict;
    Setup setup = Query(db, "PRAGMA quick_check", &verdict);
    if (setup.failure == Failure::None && verdict != "ok") {
        return {Failure::Damaged, "integrity check: " + verdict};
    }
    return setup;
}

// Read-only, so that a file found damaged is set aside exactly as it was.
Setup CheckSchema(sqlite3* db, bool& hasTable) {
    std::string version;
    Setup setup = Query(db, "PRAGMA user_version", &version);
    if (setup.failure != Failure::None) {
        return setup;
    }
    // A version this code does not know is handled as damage: the file is kept aside instead of
    // being written in a layout it may not have.
    if (version != "0" && version != std::to_string(kSchemaVersion)) {
        return {Failure::Damaged, "unknown schema version " + version};
    }
    std::string found;
    setup =
        Query(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", &found);
    // A missing table is not damage: a new file has none, and Configure creates it later.
    hasTable = !found.empty();
    if (setup.failure != Failure::None || !hasTable) {
        return setup;
    }
    // A table of that name from elsewhere has other columns: the select does not compile.
    int code = SQLITE_OK;
    if (Prepare(db, kSelectAll, code); code != SQLITE_OK) {
        return {Failure::Damaged, sqlite3_errmsg(db)};
    }
    return setup;
}

Setup RunAll(sqlite3* db, std::initializer_list<const char*> statements) {
    for (const char* sql : statements) {
        if (Setup setup = Query(db, sql); setup.failure != Failure::None) {
            return setup;
        }
    }
    return {};
}

// Exclusive locking: the data-folder lock already makes this process the only user, and it
// spares every commit its file locks and keeps the log's index in memory.
// Small pages: a commit rewrites whole pages, and profile rows are a few dozen bytes; the
// page size only takes on a new file.
Setup Configure(sqlite3* db) {
    // The page size must be set before the switch to WAL, after which it can no longer change.
    Setup setup = RunAll(db, {"PRAGMA locking_mode = EXCLUSIVE", "PRAGMA page_size = 1024"});
    std::string mode;
    if (setup.failure == Failure::None) {
        setup = Query(db, "PRAGMA journal_mode = WAL", &mode);
    }
    if (setup.failure != Failure::None) {
        return setup;
    }
    if (mode != "wal") {
        return {Failure::Other, "the file system does not support a WAL journal"};
    }
    return RunAll(db, {"PRAGMA synchronous = NORMAL", kSchema, kSetSchemaVersion});
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The byte count keeps zero bytes inside the text. It is asked for after the text, since
    // fetching the text may convert the column and change its size.
    return text != nullptr ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// The type code and SQLite's own storage class must agree; any mismatch gives nothing, which
// LoadRows reports as damage. The value column has no declared type, so SQLite keeps the class
// each value was bound with.
std::optional<StoredValue> ReadValue(sqlite3_stmt* row) {
    const int type = sqlite3_column_int(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == kIntCode && storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(row, 2);
        // Checked before the cast, so that 2147483648 is refused instead of turning into a
        // negative number.
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
            return std::nullopt;
        }
        return StoredValue::FromInt(static_cast<int32_t>(v));
    }
    if (type == kFloatCode && storage == SQLITE_FLOAT) {
        return StoredValue::FromFloat(static_cast<float>(sqlite3_column_double(row, 2)));
    }
    if (type == kStringCode && storage == SQLITE_TEXT) {
        return StoredValue::FromString(ColumnText(row, 2));
    }
    return std::nullopt;
}

// One unreadable row fails the whole load, and rows read before it stay in `rows`; a caller that
// goes on after a failure must discard them.
Setup LoadRows(sqlite3* db, Rows& rows) {
    int code = SQLITE_OK;
    Statement select = Prepare(db, kSelectAll, code);
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        code = sqlite3_step(select.get());
        if (code != SQLITE_ROW) {
            break;
        }
        std::optional<StoredValue> value = ReadValue(select.get());
        // The name's type is tested before ColumnText, which would turn a number into text.
        if (!value || sqlite3_column_type(select.get(), 0) != SQLITE_TEXT) {
            return {Failure::Damaged, "a row holds a value of no known type"};
        }
        rows.emplace_back(ColumnText(select.get(), 0), std::move(*value));
    }
    return code == SQLITE_DONE ? Setup{} : Setup::From(db, code);
}

// SQLITE_STATIC means SQLite does not copy the text, so it must stay unchanged until Run has
// stepped the statement and cleared its bindings. Both callers pass strings owned by the map or by
// pendingKeys_.
int BindText(sqlite3_stmt* statement, int parameter, const std::string& text) {
    return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

int TypeCode(ValueType type) {
    switch (type) {
        case ValueType::Int:
            return kIntCode;
        case ValueType::Float:
            return kFloatCode;
        case ValueType::String:
            return kStringCode;
    }
    return kIntCode;
}

int BindValue(sqlite3_stmt* statement, int parameter, const StoredValue& v) {
    switch (v.type) {
        case ValueType::Int:
            return sqlite3_bind_int(statement, parameter, v.intValue);
        case ValueType::Float:
            return sqlite3_bind_double(statement, parameter, v.floatValue);
        case ValueType::String:
            return BindText(statement, parameter, v.stringValue);
    }
    // Any code but SQLITE_OK makes the upsert fail, where an unbound parameter would be stored as
    // NULL.
    return SQLITE_MISUSE;
}

// Builds one insert for `rows` rows, at least 1: for 2 the values read "(?, ?, ?), (?, ?, ?)",
// with parameters 1 to 6. A name already in the table has its type and value overwritten.
std::string UpsertSql(std::size_t rows) {
    std::string sql = "INSERT INTO prefs (name, type, value) VALUES (?, ?, ?)";
    for (std::size_t i = 1; i < rows; ++i) {
        sql += ", (?, ?, ?)";
    }
    return sql + " ON CONFLICT (name) DO UPDATE SET type = excluded.type, value = excluded.value";
}

// After a failed Connect, `db` is null and `rows` may hold part of the table, so look at `setup`
// first.
struct Connection {
    Database db;
    Rows rows;
    Setup setup;
};

// Checks the file and reads its rows without writing anything.
Setup ReadAll(sqlite3* db, Rows& rows) {
    bool hasTable = false;
    Setup setup = CheckIntegrity(db);
    if (setup.failure == Failure::None) {
        setup = CheckSchema(db, hasTable);
    }
    if (setup.failure == Failure::None && hasTable) {
        setup = LoadRows(db, rows);
    }
    return setup;
}

// Until the file is known to be sound, closing must not fold the log into it: a damaged pair
// is kept aside exactly as it was found.
Setup OpenConnection(const std::filesystem::path& file, Database& db) {
    sqlite3* raw = nullptr;
    const int code =
        sqlite3_open_v2(file.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually returns a handle even when opening fails. It is owned before the code is
    // checked, so it gets closed, and it is still open when the error text is read from it.
    db.reset(raw);
    if (code != SQLITE_OK) {
        return raw != nullptr ? Setup::From(raw, code) : Setup{Failure::Other, "out of memory"};
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return {};
}

// The order matters: Configure makes the first intended writes, so it runs only after ReadAll has
// found the file sound.
Connection Connect(const std::filesystem::path& file) {
    Connection c;
    c.setup = OpenConnection(file, c.db);
    if (c.setup.failure == Failure::None) {
        c.setup = ReadAll(c.db.get(), c.rows);
    }
    if (c.setup.failure == Failure::None) {
        c.setup = Configure(c.db.get());
    }
    if (c.setup.failure != Failure::None) {
        // Closed while folding the log is still switched off, which leaves the pair as found and
        // ready to be renamed.
        c.db.reset();
        return c;
    }
    // The file has passed its checks, so closing may fold the log into it again.
    sqlite3_db_config(c.db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return c;
}

// A private folder for copies of a database, removed with them.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kage-XXXXXX").string();
        // mkdtemp replaces the X's in `pattern` itself. On failure path_ stays empty, which
        // ReadCopy tests for and the destructor skips.
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) {
            std::filesystem::remove_all(path_, ignored);
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Reads the committed rows of `file` and its write-ahead log from copies, so that nothing
// beside the file changes: SQLite replays the log's committed pages over the file's, and a
// page missing from both reads as damage. A file shorter than `pageSize` is given blank
// pages, since SQLite ignores the log of an empty file.
Setup ReadCopy(const std::filesystem::path& file, uint32_t pageSize, Rows& rows) {
    // Declared before `db`, so the connection closes before its folder is removed.
    ScratchFolder scratch;
    if (scratch.path().empty()) {
        return {Failure::Other, "cannot create a temporary folder"};
    }
    const std::filesystem::path copy = scratch.path() / "profile.db";
    std::error_code error;
    std::filesystem::copy_file(file, copy, error);
    if (!error && std::filesystem::exists(WriteAheadLog::Of(file), error)) {
        std::filesystem::copy_file(WriteAheadLog::Of(file), WriteAheadLog::Of(copy), error);
    }
    // With a page size of 1024, an empty copy grows to 1024 zero bytes; a copy that already holds
    // a page keeps its length.
    if (!error && std::filesystem::file_size(copy, error) < pageSize) {
        std::filesystem::resize_file(copy, pageSize, error);
    }
    if (error) {
        return {Failure::Other, error.message()};
    }
    Database db;
    Setup setup = OpenConnection(copy, db);
    return setup.failure == Failure::None ? ReadAll(db.get(), rows) : setup;
}

// Renames the damaged file and its write-ahead log aside together; the shared-memory index
// is only a cache of the log, so it goes.
Result<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    // The database goes first: if its rename fails, the log stays beside it and the pair is not
    // split.
    auto aside = DamagedFile::MoveAside(file);
    if (aside) {
        std::error_code error;
        // The log gets the name that belongs to the new file name, so ReadCopy can find it from
        // there. A log or index that does not exist is no failure, so these results go unchecked.
        std::filesystem::rename(WriteAheadLog::Of(file), WriteAheadLog::Of(aside.value()), error);
        std::filesystem::remove(file.string() + "-shm", error);
    }
    return aside;
}

// SQLite would drop a log with a damaged header unread; keep it for inspection.
void SetAsideDamagedLog(const std::filesystem::path& file) {
    const std::filesystem::path log = WriteAheadLog::Of(file);
    const WriteAheadLog::Look look = WriteAheadLog::Inspect(log);
    // In any other state the log stays where it is for SQLite to read.
    if (look.state != WriteAheadLog::State::Damaged) {
        return;
    }
    auto aside = DamagedFile::MoveAside(log);
    LogError("profile store: the write-ahead log " + log.string() + " is damaged (" + look.why +
             (aside ? "); kept it as " + aside.value().string()
                    : ") and cannot be moved aside: " + aside.error()));
}

// A missing file counts as empty. SQLite would ignore the log beside either, so both callers
// report damage instead of opening the file and losing the log's frames.
bool EmptyBesideALog(const std::filesystem::path& file, const WriteAheadLog::Look& log) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return log.state == WriteAheadLog::State::Frames && (error || size == 0);
}

// What the log line says about recovery from a damaged file's log.
std::string RecoveryNote(const std::filesystem::path& aside, const WriteAheadLog::Look& log,
                         Rows& rows) {
    if (log.state != WriteAheadLog::State::Frames) {
        return {};
    }
    const std::string kept = " with its write-ahead log " + WriteAheadLog::Of(aside).string();
    const Setup recovered = ReadCopy(aside, log.pageSize, rows);
    if (recovered.failure != Failure::None) {
        // A failed read may have delivered some rows; they are dropped so that the fresh file
        // never starts from part of a table.
        rows.clear();
        return kept + ", from which nothing could be recovered (" + recovered.why + "),";
    }
    return kept + ", recovered " + std::to_string(rows.size()) + " values from them";
}

}  // namespace

void SqliteKeyValueStore::DatabaseCloser::operator()(sqlite3* db) const {
    // With close_v2, a connection that still has statements is freed once the last is finalized,
    // so members may be destroyed in any order.
    sqlite3_close_v2(db);
}

void SqliteKeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Result<std::unique_ptr<SqliteKeyValueStore>> SqliteKeyValueStore::Open(
    const std::filesystem::path& file) {
    using R = Result<std::unique_ptr<SqliteKeyValueStore>>;
    // Must come before the inspection below, which then sees the log as it stands after a damaged
    // one was moved.
    SetAsideDamagedLog(file);
    // Taken before the file is opened and kept, because RecoveryNote needs the state and page size
    // after the pair has been renamed.
    const WriteAheadLog::Look log = WriteAheadLog::Inspect(WriteAheadLog::Of(file));
    Connection c;
    if (EmptyBesideALog(file, log)) {
        c.setup = {Failure::Damaged, "it is empty beside a write-ahead log"};
    } else {
        c = Connect(file);
    }
    Rows recovered;
    if (c.setup.failure == Failure::Damaged) {
        const std::string damage =
            "profile store " + file.string() + " is damaged (" + c.setup.why + ")";
        auto aside = MoveAside(file);
        if (!aside) {
            return R::Fail(damage + " and cannot be moved aside: " + aside.error());
        }
        const std::string note = RecoveryNote(aside.value(), log, recovered);
        LogError(damage + "; kept it as " + aside.value().string() + note +
                 " and started a fresh one");
        // The old name is free now, so this creates a new database. If it fails too, no second
        // recovery is tried and the error is returned below.
        c = Connect(file);
    }
    if (c.setup.failure != Failure::None) {
        return R::Fail("cannot open the profile store " + file.string() + ": " + c.setup.why);
    }
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(std::move(c.db)));
    if (!store->PrepareStatements()) {
        return R::Fail("cannot open the profile store " + file.string() + ": " +
                       sqlite3_errmsg(store->db_.get()));
    }
    for (auto& [name, value] : c.rows) {
        // Load calls no hook, so rows that came from the file are not marked for writing again.
        store->Load(std::move(name), std::move(value));
    }
    store->Keep(std::move(recovered));
    return R::Ok(std::move(store));
}

// Works on copies and moves nothing aside: damage that Open would repair is returned here as an
// error.
Result<Rows> SqliteKeyValueStore::ReadCommitted(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error) &&
        !std::filesystem::exists(WriteAheadLog::Of(file), error)) {
        // With neither file nor log there is no store yet, which gives an empty list and not an
        // error.
        return Result<Rows>::Ok({});
    }
    const WriteAheadLog::Look log = WriteAheadLog::Inspect(WriteAheadLog::Of(file));
    Setup setup;
    if (log.state == WriteAheadLog::State::Damaged) {
        setup = {Failure::Damaged, "its write-ahead log is damaged: " + log.why};
    } else if (EmptyBesideALog(file, log)) {
        setup = {Failure::Damaged, "it is empty beside a write-ahead log"};
    }
    Rows rows;
    if (setup.failure == Failure::None) {
        setup = ReadCopy(file, log.pageSize, rows);
    }
    if (setup.failure == Failure::Damaged) {
        return Result<Rows>::Fail("profile store " + file.string() + " is damaged (" + setup.why +
                                  ")");
    }
    if (setup.failure != Failure::None) {
        return Result<Rows>::Fail("cannot read the profile store " + file.string() + ": " +
                                  setup.why);
    }
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return Result<Rows>::Ok(std::move(rows));
}

// Recovered rows go into the fresh file at once, so a second failure cannot lose them.
void SqliteKeyValueStore::Keep(Rows rows) {
    for (auto& [name, value] : rows) {
        // The name is copied into the pending set before the next line moves it away.
        pendingKeys_.insert(name);
        Load(std::move(name), std::move(value));
    }
    (void)Commit();
}

SqliteKeyValueStore::SqliteKeyValueStore(Database db) : db_(std::move(db)) {}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    // The statements and the connection are members, so they are still alive here. A failure is
    // logged but cannot be returned.
    Commit();
}

bool SqliteKeyValueStore::PrepareStatements() {
    int code = SQLITE_OK;
    // After the first failure the remaining calls do nothing, so `code` and the connection's
    // message keep describing that failure.
    const auto prepare = [&](Statement& target, const char* sql) {
        if (code == SQLITE_OK) {
            target = Prepare(db_.get(), sql, code);
        }
    };
    prepare(begin_, "BEGIN");
    prepare(commit_, "COMMIT");
    prepare(rollback_, "ROLLBACK");
    prepare(delete_, "DELETE FROM prefs WHERE name = ?1");
    prepare(deleteAll_, "DELETE FROM prefs");
    return code == SQLITE_OK;
}

void SqliteKeyValueStore::OnKeyChanged(std::string_view key) {
    // Just the name is kept, so ten changes to one key between commits become one row. The lookup
    // comes first to avoid building a string for a name already there.
    if (!pendingKeys_.contains(key)) {
        pendingKeys_.emplace(key);
    }
}

void SqliteKeyValueStore::OnAllDeleted() {
    // The delete covers names recorded so far; keys set afterwards are recorded anew and written
    // after it.
    pendingKeys_.clear();
    pendingDeleteAll_ = true;
}

bool SqliteKeyValueStore::Commit() {
    if (!pendingDeleteAll_ && pendingKeys_.empty()) {
        return true;
    }
    if (!WritePending()) {
        // Only the first of several failures in a row is logged; a success re-arms the message.
        if (!lastCommitFailed_) {
            LogError(std::string("profile store: commit failed, will retry: ") +
                     sqlite3_errmsg(db_.get()));
        }
        // Autocommit is off only inside a transaction. If BEGIN failed, or SQLite already rolled
        // back by itself, there is nothing to undo.
        if (sqlite3_get_autocommit(db_.get()) == 0) {
            (void)Run(rollback_);
        }
        lastCommitFailed_ = true;
        return false;
    }
    // Cleared only now that COMMIT has succeeded; until then the pending state is the sole record
    // of what the file lacks.
    pendingKeys_.clear();
    pendingDeleteAll_ = false;
    lastCommitFailed_ = false;
    return true;
}

bool SqliteKeyValueStore::WritePending() {
    // The delete runs before any upsert: after DeleteAll and then SetInt("a", 1), the table is
    // emptied first and "a" survives.
    if (!Run(begin_) || (pendingDeleteAll_ && !Run(deleteAll_))) {
        return false;
    }
    upsertRows_.clear();
    for (const std::string& key : pendingKeys_) {
        auto it = Values().find(key);
        // The map decides what a pending name means: present, its current value is written;
        // absent, the key was deleted and its row goes too.
        if (it != Values().end()) {
            // Points at the map's own entry without copying it, which holds because nothing
            // changes the map before the commit ends.
            upsertRows_.push_back(&*it);
        } else if (!Delete(key)) {
            return false;
        }
    }
    // One statement per batch of rows costs far less than one per row.
    std::span<const ValueMap::value_type* const> rows = upsertRows_;
    while (!rows.empty()) {
        // With a limit of 4, for example, 10 rows go out as 4, 4 and 2.
        const std::size_t n = std::min(rows.size(), kMaxRowsPerUpsert);
        if (!Upsert(rows.first(n))) {
            return false;
        }
        rows = rows.subspan(n);
    }
    return Run(commit_);
}

bool SqliteKeyValueStore::Delete(const std::string& key) {
    // Deleting a name the table lacks also succeeds, so a key set and deleted between two commits
    // causes no error.
    return Run(delete_, BindText(delete_.get(), 1, key) == SQLITE_OK);
}

bool SqliteKeyValueStore::Upsert(std::span<const ValueMap::value_type* const> rows) {
    // Slot n - 1 keeps the statement for n rows, prepared at first use. `rows` must hold 1 to
    // kMaxRowsPerUpsert entries, as WritePending's batches do.
    Statement& statement = upserts_[rows.size() - 1];
    if (!statement) {
        int code = SQLITE_OK;
        statement = Prepare(db_.get(), UpsertSql(rows.size()).c_str(), code);
        if (code != SQLITE_OK) {
            return false;
        }
    }
    sqlite3_stmt* s = statement.get();
    int parameter = 1;
    bool bound = true;
    for (const auto* row : rows) {
        const StoredValue& v = row->second;
        // Each row takes three parameters, so the second binds 4, 5 and 6. After a failed bind the
        // rest are skipped, but Run is still called to clear what was bound.
        bound = bound && BindText(s, parameter, row->first) == SQLITE_OK &&
                sqlite3_bind_int(s, parameter + 1, TypeCode(v.type)) == SQLITE_OK &&
                BindValue(s, parameter + 2, v) == SQLITE_OK;
        parameter += 3;
    }
    return Run(statement, bound);
}

// Steps a statement that returns no rows (unless a bind before it failed), then resets it
// and drops its bindings for reuse.
bool SqliteKeyValueStore::Run(const Statement& statement, bool bound) {
    // A failed bind is given an error code in place of a step, so the incomplete statement never
    // runs and the result is false.
    const int code = bound ? sqlite3_step(statement.get()) : SQLITE_MISUSE;
    // Runs after failures too: the statement must be reset before its next use, and clearing drops
    // pointers to text that SQLite did not copy.
    sqlite3_reset(statement.get());
    sqlite3_clear_bindings(statement.get());
    return code == SQLITE_DONE;
}

}  // namespace kage::platform
