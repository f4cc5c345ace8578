#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <array>
#include <cstring>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::array<char, 16> SqliteHeader = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                               'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
// A database file holds at least its 100-byte header.
constexpr std::size_t SqliteHeaderSize = 100;

constexpr const char* CreateTableSql =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

std::string Quoted(const std::filesystem::path& path) {
    return std::string("\"").append(path.string()).append("\"");
}

// Looks at an existing file without changing it: it must be a readable regular file that is
// empty (SQLite makes it a database) or starts with the SQLite header.
Status CheckExistingFile(const std::filesystem::path& path, const std::filesystem::file_status& status) {
    namespace fs = std::filesystem;
    if (fs::is_directory(status))
        return Status::Fail(Str("Preferences store ", Quoted(path), " is a directory, not a file"));
    if (!fs::is_regular_file(status))
        return Status::Fail(Str("Preferences store ", Quoted(path), " is not a regular file"));
    std::ifstream in(path, std::ios::binary);
    if (!in) return Status::Fail(Str("Preferences store ", Quoted(path), " cannot be read"));
    std::array<char, SqliteHeaderSize> header{};
    in.read(header.data(), header.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    if (in.bad()) return Status::Fail(Str("Preferences store ", Quoted(path), " cannot be read"));
    if (got == 0) return Status::Success();
    if (got < SqliteHeaderSize || std::memcmp(header.data(), SqliteHeader.data(), SqliteHeader.size()) != 0)
        return Status::Fail(Str("Preferences store ", Quoted(path), " is not a SQLite database"));
    return Status::Success();
}

} // namespace

struct SqlitePrefsStore::Connection {
    sqlite3* handle = nullptr;
    ~Connection() { sqlite3_close_v2(handle); }
};

void SqlitePrefsStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path storePath, std::unique_ptr<Connection> connection)
    : path(std::move(storePath)), db(std::move(connection)) {}

SqlitePrefsStore::~SqlitePrefsStore() {
    // Statements go before the connection so the close can finish at once.
    select.reset();
    exists.reset();
    upsert.reset();
    erase.reset();
    eraseAll.reset();
}

Result<std::unique_ptr<SqlitePrefsStore>> SqlitePrefsStore::Open(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    using R = Result<std::unique_ptr<SqlitePrefsStore>>;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    const bool existed = fs::exists(status);
    if (ec && !existed && ec != std::errc::no_such_file_or_directory)
        return R::Fail(Str("Preferences store ", Quoted(path), " cannot be inspected: ", ec.message()));
    if (existed) {
        if (Status check = CheckExistingFile(path, status); !check) return R::Fail(check.ErrorMessage());
    } else if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec)
            return R::Fail(
                Str("Preferences store ", Quoted(path), ": cannot create its folder: ", ec.message()));
    }

    auto connection = std::make_unique<Connection>();
    const int flags = SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE);
    const int opened = sqlite3_open_v2(path.c_str(), &connection->handle, flags, nullptr);
    if (opened != SQLITE_OK) {
        const char* why = connection->handle ? sqlite3_errmsg(connection->handle) : sqlite3_errstr(opened);
        return R::Fail(Str("Preferences store ", Quoted(path), " cannot be opened: ", why));
    }
    sqlite3_extended_result_codes(connection->handle, 1);
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(path, std::move(connection)));
    sqlite3* handle = store->db->handle;
    if (sqlite3_db_readonly(handle, "main") == 1)
        return R::Fail(Str("Preferences store ", Quoted(path), " is read-only"));

    // Read before writing anything: a damaged or foreign database is refused untouched.
    bool hasPrefsTable = false;
    bool hasOtherObjects = false;
    {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v2(handle, "SELECT type, name FROM sqlite_master", -1, &raw, nullptr);
        Statement schema(raw);
        if (rc == SQLITE_OK) rc = sqlite3_step(schema.get());
        for (; rc == SQLITE_ROW; rc = sqlite3_step(schema.get())) {
            const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(schema.get(), 0));
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(schema.get(), 1));
            const std::string_view kind = type ? type : "";
            const std::string_view object = name ? name : "";
            if (kind == "table" && object == "prefs")
                hasPrefsTable = true;
            else if (!(kind == "index" && object.starts_with("sqlite_autoindex_prefs_")))
                hasOtherObjects = true; // the primary key's own index belongs to our table
        }
        if (rc != SQLITE_DONE)
            return R::Fail(Str("Preferences store ", Quoted(path),
                               " is not a readable SQLite database: ", sqlite3_errmsg(handle)));
    }
    if (!hasPrefsTable && hasOtherObjects)
        return R::Fail(Str("Preferences store ", Quoted(path), " is a database of something else"));

    // Write-ahead logging makes each commit one appended, synced record; if the file system
    // cannot do it, SQLite keeps its rollback journal, which is durable as well with FULL.
    char* message = nullptr;
    const char* setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;";
    if (sqlite3_exec(handle, setup, nullptr, nullptr, &message) != SQLITE_OK ||
        sqlite3_exec(handle, CreateTableSql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string why = message ? message : sqlite3_errmsg(handle);
        sqlite3_free(message);
        return R::Fail(Str("Preferences store ", Quoted(path), " cannot be prepared: ", why));
    }
    if (Status prepared = store->PrepareStatements(); !prepared) return R::Fail(prepared.ErrorMessage());
    return R(std::move(store));
}

Status SqlitePrefsStore::PrepareStatements() {
    struct Item {
        Statement* statement;
        const char* sql;
    };
    const Item items[] = {
        {&select, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {&exists, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&upsert, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"},
        {&erase, "DELETE FROM prefs WHERE key = ?1"},
        {&eraseAll, "DELETE FROM prefs"},
    };
    for (const Item& item : items) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db->handle, item.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
            SQLITE_OK) {
            sqlite3_finalize(raw);
            return Status::Fail(Describe("has an unexpected layout"));
        }
        item.statement->reset(raw);
    }
    return Status::Success();
}

std::string SqlitePrefsStore::Describe(std::string_view what) const {
    return Str("Preferences store ", Quoted(path), " ", what, ": ", sqlite3_errmsg(db->handle));
}

namespace {
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // Texts are copied so the caller's buffer need not outlive the statement.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}
} // namespace

bool SqlitePrefsStore::FindRow(std::string_view key, Kind kind) const {
    sqlite3_stmt* statement = select.get();
    sqlite3_reset(statement);
    if (BindText(statement, 1, key) != SQLITE_OK) {
        Log::Error(Describe("cannot read a key"));
        return false;
    }
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return false;
    if (rc != SQLITE_ROW) {
        Log::Error(Describe("cannot read a key"));
        sqlite3_reset(statement);
        return false;
    }
    return sqlite3_column_int(statement, 0) == static_cast<int>(kind);
}

std::optional<std::string> SqlitePrefsStore::GetString(std::string_view key) const {
    std::optional<std::string> value;
    if (FindRow(key, Kind::String)) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
        const int size = sqlite3_column_bytes(select.get(), 1);
        value.emplace(text ? text : "", static_cast<std::size_t>(size));
    }
    sqlite3_reset(select.get());
    return value;
}

std::optional<int> SqlitePrefsStore::GetInt(std::string_view key) const {
    std::optional<int> value;
    if (FindRow(key, Kind::Int)) {
        const sqlite3_int64 stored = sqlite3_column_int64(select.get(), 1);
        if (stored >= std::numeric_limits<int>::min() && stored <= std::numeric_limits<int>::max())
            value = static_cast<int>(stored);
    }
    sqlite3_reset(select.get());
    return value;
}

std::optional<float> SqlitePrefsStore::GetFloat(std::string_view key) const {
    std::optional<float> value;
    if (FindRow(key, Kind::Float)) value = static_cast<float>(sqlite3_column_double(select.get(), 1));
    sqlite3_reset(select.get());
    return value;
}

bool SqlitePrefsStore::HasKey(std::string_view key) const {
    sqlite3_stmt* statement = exists.get();
    sqlite3_reset(statement);
    bool found = false;
    if (BindText(statement, 1, key) == SQLITE_OK) {
        const int rc = sqlite3_step(statement);
        found = rc == SQLITE_ROW;
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) Log::Error(Describe("cannot read a key"));
    }
    sqlite3_reset(statement);
    return found;
}

Status SqlitePrefsStore::BeginUpsert(std::string_view key, Kind kind) {
    sqlite3_reset(upsert.get());
    if (BindText(upsert.get(), 1, key) != SQLITE_OK ||
        sqlite3_bind_int(upsert.get(), 2, static_cast<int>(kind)) != SQLITE_OK)
        return Status::Fail(Describe("cannot write a key"));
    return Status::Success();
}

Status SqlitePrefsStore::Execute(sqlite3_stmt* statement, std::string_view what) {
    // Autocommit: the statement is its own transaction, committed and synced when step returns.
    const int rc = sqlite3_step(statement);
    Status result = rc == SQLITE_DONE ? Status::Success() : Status::Fail(Describe(what));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result;
}

Status SqlitePrefsStore::SetString(std::string_view key, std::string_view value) {
    if (Status begun = BeginUpsert(key, Kind::String); !begun) return begun;
    if (BindText(upsert.get(), 3, value) != SQLITE_OK) return Status::Fail(Describe("cannot write a key"));
    return Execute(upsert.get(), "cannot write a key");
}

Status SqlitePrefsStore::SetInt(std::string_view key, int value) {
    if (Status begun = BeginUpsert(key, Kind::Int); !begun) return begun;
    if (sqlite3_bind_int(upsert.get(), 3, value) != SQLITE_OK)
        return Status::Fail(Describe("cannot write a key"));
    return Execute(upsert.get(), "cannot write a key");
}

Status SqlitePrefsStore::SetFloat(std::string_view key, float value) {
    if (Status begun = BeginUpsert(key, Kind::Float); !begun) return begun;
    if (sqlite3_bind_double(upsert.get(), 3, static_cast<double>(value)) != SQLITE_OK)
        return Status::Fail(Describe("cannot write a key"));
    return Execute(upsert.get(), "cannot write a key");
}

Status SqlitePrefsStore::DeleteKey(std::string_view key) {
    sqlite3_reset(erase.get());
    if (BindText(erase.get(), 1, key) != SQLITE_OK) return Status::Fail(Describe("cannot delete a key"));
    return Execute(erase.get(), "cannot delete a key");
}

Status SqlitePrefsStore::DeleteAll() {
    return Execute(eraseAll.get(), "cannot delete every key");
}

Status SqlitePrefsStore::Save() {
    const int rc =
        sqlite3_wal_checkpoint_v2(db->handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) return Status::Fail(Describe("cannot be saved"));
    return Status::Success();
}

} // namespace engine
