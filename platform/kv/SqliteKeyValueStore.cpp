#include "platform/kv/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <system_error>
#include <vector>

#include "platform/Log.h"

namespace kage::platform {
namespace {

using Database = SqliteKeyValueStore::Database;
using Statement = SqliteKeyValueStore::Statement;

constexpr int kSchemaVersion = 1;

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

struct Setup {
    Failure failure = Failure::None;
    std::string why;

    static Setup From(sqlite3* db, int code) {
        const bool damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
        return {damaged ? Failure::Damaged : Failure::Other, sqlite3_errmsg(db)};
    }
};

Statement Prepare(sqlite3* db, const char* sql, int& code) {
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return Statement(statement);
}

// Runs one statement to its end; `text` receives the first column of its first row.
Setup Query(sqlite3* db, const char* sql, std::string* text = nullptr) {
    int code = SQLITE_OK;
    Statement statement = Prepare(db, sql, code);
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        code = sqlite3_step(statement.get());
        if (code == SQLITE_ROW && text != nullptr && text->empty()) {
            const unsigned char* column = sqlite3_column_text(statement.get(), 0);
            *text = column != nullptr ? reinterpret_cast<const char*>(column) : "";
        }
    }
    return code == SQLITE_DONE ? Setup{} : Setup::From(db, code);
}

Setup CheckIntegrity(sqlite3* db) {
    std::string verdict;
    Setup setup = Query(db, "PRAGMA quick_check", &verdict);
    if (setup.failure == Failure::None && verdict != "ok") {
        return {Failure::Damaged, "integrity check: " + verdict};
    }
    return setup;
}

constexpr const char* kSelectAll = "SELECT name, type, value FROM prefs";

Setup EnsureSchema(sqlite3* db) {
    std::string version;
    Setup setup = Query(db, "PRAGMA user_version", &version);
    if (setup.failure != Failure::None) {
        return setup;
    }
    if (version != "0" && version != std::to_string(kSchemaVersion)) {
        return {Failure::Damaged, "unknown schema version " + version};
    }
    setup = Query(db, kSchema);
    if (setup.failure != Failure::None) {
        return setup;
    }
    // A table of that name from elsewhere has other columns: the select does not compile.
    int code = SQLITE_OK;
    if (Prepare(db, kSelectAll, code); code != SQLITE_OK) {
        return {Failure::Damaged, sqlite3_errmsg(db)};
    }
    return Query(db, "PRAGMA user_version = 1");
}

Setup Configure(sqlite3* db) {
    std::string mode;
    Setup setup = Query(db, "PRAGMA journal_mode = WAL", &mode);
    if (setup.failure != Failure::None) {
        return setup;
    }
    if (mode != "wal") {
        return {Failure::Other, "the file system does not support a WAL journal"};
    }
    setup = Query(db, "PRAGMA synchronous = NORMAL");
    if (setup.failure != Failure::None) {
        return setup;
    }
    setup = CheckIntegrity(db);
    return setup.failure != Failure::None ? setup : EnsureSchema(db);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text != nullptr ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

std::optional<StoredValue> ReadValue(sqlite3_stmt* row) {
    const int type = sqlite3_column_int(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == kIntCode && storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(row, 2);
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

using Rows = std::vector<std::pair<std::string, StoredValue>>;

Setup LoadRows(sqlite3* db, Rows& rows) {
    int code = SQLITE_OK;
    Statement select = Prepare(db, kSelectAll, code);
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        code = sqlite3_step(select.get());
        if (code != SQLITE_ROW) {
            break;
        }
        std::optional<StoredValue> value = ReadValue(select.get());
        if (!value || sqlite3_column_type(select.get(), 0) != SQLITE_TEXT) {
            return {Failure::Damaged, "a row holds a value of no known type"};
        }
        rows.emplace_back(ColumnText(select.get(), 0), std::move(*value));
    }
    return code == SQLITE_DONE ? Setup{} : Setup::From(db, code);
}

struct Connection {
    Database db;
    Rows rows;
    Setup setup;
};

Connection Connect(const std::filesystem::path& file) {
    Connection c;
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &raw,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                     nullptr);
    c.db.reset(raw);
    if (code != SQLITE_OK) {
        c.setup = raw != nullptr ? Setup::From(raw, code) : Setup{Failure::Other, "out of memory"};
        return c;
    }
    c.setup = Configure(raw);
    if (c.setup.failure == Failure::None) {
        c.setup = LoadRows(raw, c.rows);
    }
    if (c.setup.failure != Failure::None) {
        c.db.reset();
    }
    return c;
}

std::filesystem::path AsidePath(const std::filesystem::path& file) {
    const std::string base = file.string() + ".damaged-" + std::to_string(std::time(nullptr));
    std::filesystem::path aside = base;
    // Two damaged files in one second must not overwrite each other.
    std::error_code error;
    for (int n = 1; std::filesystem::exists(aside, error); ++n) {
        aside = base + "." + std::to_string(n);
    }
    return aside;
}

// Renames the damaged file and its write-ahead log aside; the shared-memory index is only
// a cache of the log, so it goes.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = AsidePath(file);
    std::error_code ignored;
    std::filesystem::rename(file, aside, ignored);
    std::filesystem::rename(file.string() + "-wal", aside.string() + "-wal", ignored);
    std::filesystem::remove(file.string() + "-shm", ignored);
    return aside;
}

}  // namespace

void SqliteKeyValueStore::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqliteKeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Result<std::unique_ptr<SqliteKeyValueStore>> SqliteKeyValueStore::Open(
    const std::filesystem::path& file) {
    using R = Result<std::unique_ptr<SqliteKeyValueStore>>;
    Connection c = Connect(file);
    if (c.setup.failure == Failure::Damaged) {
        const std::filesystem::path aside = MoveAside(file);
        LogError("profile store " + file.string() + " is damaged (" + c.setup.why +
                 "); kept it as " + aside.string() + " and started a fresh one");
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
        store->Load(std::move(name), std::move(value));
    }
    return R::Ok(std::move(store));
}

SqliteKeyValueStore::SqliteKeyValueStore(Database db) : db_(std::move(db)) {}

SqliteKeyValueStore::~SqliteKeyValueStore() { Commit(); }

bool SqliteKeyValueStore::PrepareStatements() {
    int code = SQLITE_OK;
    const auto prepare = [&](Statement& target, const char* sql) {
        if (code == SQLITE_OK) {
            target = Prepare(db_.get(), sql, code);
        }
    };
    prepare(begin_, "BEGIN");
    prepare(commit_, "COMMIT");
    prepare(rollback_, "ROLLBACK");
    prepare(upsert_,
            "INSERT INTO prefs (name, type, value) VALUES (?1, ?2, ?3)"
            " ON CONFLICT (name) DO UPDATE SET type = excluded.type, value = excluded.value");
    prepare(delete_, "DELETE FROM prefs WHERE name = ?1");
    prepare(deleteAll_, "DELETE FROM prefs");
    return code == SQLITE_OK;
}

void SqliteKeyValueStore::OnKeyChanged(std::string_view key) {
    if (!pendingKeys_.contains(key)) {
        pendingKeys_.emplace(key);
    }
}

void SqliteKeyValueStore::OnAllDeleted() {
    pendingKeys_.clear();
    pendingDeleteAll_ = true;
}

bool SqliteKeyValueStore::Commit() {
    if (!pendingDeleteAll_ && pendingKeys_.empty()) {
        return true;
    }
    if (!WritePending()) {
        if (!lastCommitFailed_) {
            LogError(std::string("profile store: commit failed, will retry: ") +
                     sqlite3_errmsg(db_.get()));
        }
        if (sqlite3_get_autocommit(db_.get()) == 0) {
            (void)Run(rollback_);
        }
        lastCommitFailed_ = true;
        return false;
    }
    pendingKeys_.clear();
    pendingDeleteAll_ = false;
    lastCommitFailed_ = false;
    return true;
}

bool SqliteKeyValueStore::WritePending() {
    if (!Run(begin_) || (pendingDeleteAll_ && !Run(deleteAll_))) {
        return false;
    }
    for (const std::string& key : pendingKeys_) {
        if (!WriteKey(key)) {
            return false;
        }
    }
    return Run(commit_);
}

bool SqliteKeyValueStore::WriteKey(const std::string& key) {
    auto it = Values().find(key);
    if (it == Values().end()) {
        sqlite3_bind_text(delete_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return Run(delete_);
    }
    const StoredValue& v = it->second;
    sqlite3_stmt* s = upsert_.get();
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    switch (v.type) {
        case ValueType::Int:
            sqlite3_bind_int(s, 2, kIntCode);
            sqlite3_bind_int(s, 3, v.intValue);
            break;
        case ValueType::Float:
            sqlite3_bind_int(s, 2, kFloatCode);
            sqlite3_bind_double(s, 3, v.floatValue);
            break;
        case ValueType::String:
            sqlite3_bind_int(s, 2, kStringCode);
            sqlite3_bind_text(s, 3, v.stringValue.data(), static_cast<int>(v.stringValue.size()),
                              SQLITE_STATIC);
            break;
    }
    return Run(upsert_);
}

// Steps a statement that returns no rows, then resets it (and drops its bindings) for reuse.
bool SqliteKeyValueStore::Run(const Statement& statement) {
    const int code = sqlite3_step(statement.get());
    sqlite3_reset(statement.get());
    sqlite3_clear_bindings(statement.get());
    return code == SQLITE_DONE;
}

}  // namespace kage::platform
