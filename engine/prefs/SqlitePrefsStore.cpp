/*
 * Keeps typed preferences as rows of one SQLite table and repairs a damaged store on opening.
 * Opening runs in a fixed order: the path is judged, then the schema, then the rows, and only then
 * does the store write to the database. Damage leads through a copy aside, a salvage and a fresh
 * file to a second opening that may not recover again. Reads and writes share a few prepared
 * statements, so a lookup's columns last only until its statement is reset. A key whose read
 * failed is remembered, and later writes to it are refused so that its stored value survives.
 */
#include "engine/prefs/SqlitePrefsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// All sixteen bytes are compared, the closing zero included, so a text file that merely begins
// with the same words does not pass.
constexpr std::array<char, 16> SqliteHeader = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                               'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
// A database file holds at least its 100-byte header.
constexpr std::size_t SqliteHeaderSize = 100;

// The value column has no declared type, so SQLite stores each value as it was bound: the text
// "007" stays text and an int stays an integer. This statement and the one below must change
// together, because InspectSchema compares the recorded text character by character and a store
// that differs is refused.
constexpr const char* CreateTableSql =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
// The store's schema as SQLite records it: the table (without "IF NOT EXISTS") and the index
// of its primary key, and nothing else.
constexpr const char* StoredTableSql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr const char* KeyIndexName = "sqlite_autoindex_prefs_1";

std::string Quoted(const fs::path& path) {
    return std::string("\"").append(path.string()).append("\"");
}

std::string Prefix(const fs::path& path) {
    return Str("Preferences store ", Quoted(path));
}

// Reads the connection's latest error, so it must be called before another call on the same handle
// replaces it. A corrupt file gives "it is damaged (database disk image is malformed)".
std::string SqliteFailure(sqlite3* handle) {
    return Str(
        SqlitePrefsStore::FailureReason(sqlite3_extended_errcode(handle), sqlite3_system_errno(handle)), " (",
        sqlite3_errmsg(handle), ")");
}

// The text is fetched before its length, so the length is that of the UTF-8 form after any
// conversion. Zero bytes inside the text are kept, NULL gives an empty string, and a number comes
// out in decimal.
std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

// Looks at an existing file without changing it: it must be a readable regular file that is
// empty (SQLite makes it a database) or starts with the SQLite header.
Status CheckExistingFile(const fs::path& path, const fs::file_status& status) {
    if (fs::is_directory(status)) return Status::Fail(Str(Prefix(path), " is a directory, not a file"));
    if (!fs::is_regular_file(status)) return Status::Fail(Str(Prefix(path), " is not a regular file"));
    std::ifstream in(path, std::ios::binary);
    if (!in) return Status::Fail(Str(Prefix(path), " cannot be read: ", std::strerror(errno)));
    std::array<char, SqliteHeaderSize> header{};
    in.read(header.data(), header.size());
    // A file shorter than the buffer ends the read early without setting the bad state, so the
    // count decides: 0 bytes pass as a new database, 40 bytes fail even when they start with the
    // right header.
    const auto got = static_cast<std::size_t>(in.gcount());
    if (in.bad()) return Status::Fail(Str(Prefix(path), " cannot be read"));
    if (got == 0) return Status::Success();
    if (got < SqliteHeaderSize || std::memcmp(header.data(), SqliteHeader.data(), SqliteHeader.size()) != 0)
        return Status::Fail(Str(Prefix(path), " is not a SQLite database"));
    return Status::Success();
}

// What the database's schema holds.
struct Schema {
    // OpenStore goes on with Empty and Ours, refuses Foreign, and tries a recovery for Unreadable
    // when the cause is corruption.
    enum class State { Empty, Ours, Foreign, Unreadable };
    State state = State::Empty;
    std::string foreignObject; // the first object that is not ours, described
};

// Reads the whole schema and accepts just the prefs table and its key index; one object more, such
// as the sqlite_stat1 table that ANALYZE adds, makes the store foreign.
Schema InspectSchema(sqlite3* handle) {
    sqlite3_stmt* raw = nullptr;
    int rc =
        sqlite3_prepare_v2(handle, "SELECT type, name, tbl_name, sql FROM sqlite_master", -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, &sqlite3_finalize);
    Schema schema;
    bool table = false;
    bool index = false;
    if (rc == SQLITE_OK) rc = sqlite3_step(raw);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(raw)) {
        const std::string type = Text(raw, 0);
        const std::string name = Text(raw, 1);
        const std::string owner = Text(raw, 2);
        const bool hasSql = sqlite3_column_type(raw, 3) != SQLITE_NULL;
        if (type == "table" && name == "prefs" && hasSql && Text(raw, 3) == StoredTableSql) {
            table = true;
        } else if (type == "index" && name == KeyIndexName && owner == "prefs" && !hasSql) {
            index = true;
        } else if (schema.foreignObject.empty()) {
            schema.foreignObject = name == "prefs" && type == "table"
                                       ? std::string("a prefs table of another shape")
                                       : Str("the ", type, " \"", name, "\"");
        }
    }
    // After a failed prepare or a step that broke off, the list may be incomplete, so nothing is
    // concluded from the objects seen so far.
    if (rc != SQLITE_DONE) {
        schema.state = Schema::State::Unreadable;
        return schema;
    }
    // Table and index belong together. With the table but no index the flags differ, so the store
    // counts as foreign even though no foreign object was seen, and the text below explains it.
    if (!schema.foreignObject.empty() || table != index)
        schema.state = Schema::State::Foreign;
    else
        schema.state = table ? Schema::State::Ours : Schema::State::Empty;
    if (schema.state == Schema::State::Foreign && schema.foreignObject.empty())
        schema.foreignObject = table ? "no index on its keys" : "an index without its table";
    return schema;
}

// Empty when the store reads back whole: SQLite's quick check passes and, when the table is
// there, every row can be read in full and the key index finds every row. Otherwise what is wrong.
std::optional<std::string> FindDamage(sqlite3* handle, bool hasTable) {
    auto prepare = [handle](const char* sql) {
        sqlite3_stmt* raw = nullptr;
        sqlite3_prepare_v2(handle, sql, -1, &raw, nullptr);
        return std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>(raw, &sqlite3_finalize);
    };
    {
        auto check = prepare("PRAGMA quick_check");
        if (!check) return Str("its quick check could not run: ", sqlite3_errmsg(handle));
        std::vector<std::string> findings;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(check.get())) == SQLITE_ROW)
            findings.push_back(Text(check.get(), 0));
        if (rc != SQLITE_DONE) return Str("its quick check failed: ", sqlite3_errmsg(handle));
        // A sound database answers with the single row "ok". Otherwise the rows are findings, and
        // the first three are joined on one line; of five findings the last two are left out.
        if (findings != std::vector<std::string>{"ok"}) {
            std::string text;
            for (std::size_t i = 0; i < findings.size() && i < 3; ++i) {
                std::string line = findings[i];
                for (char& c : line)
                    if (c == '\n') c = ' ';
                text += (i ? "; " : "") + line;
            }
            return Str("quick check: ", text);
        }
    }
    if (!hasTable) return std::nullopt;
    // NOT INDEXED makes this scan walk the table itself, while the lookup by key goes through the
    // index, so the two can be checked against each other.
    auto rows = prepare("SELECT key, kind, value FROM prefs NOT INDEXED");
    auto lookup = prepare("SELECT count(*) FROM prefs WHERE key = ?1");
    auto count = prepare("SELECT count(*) FROM prefs");
    if (!rows || !lookup || !count) return Str("its rows cannot be read: ", sqlite3_errmsg(handle));
    long long rowCount = 0;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        ++rowCount;
        // The value is loaded in full by the step; reading its bytes makes sure of it.
        (void)sqlite3_column_blob(rows.get(), 2);
        (void)sqlite3_column_bytes(rows.get(), 2);
        // The column functions have no error result of their own; a value that could not be loaded
        // shows up only in the connection's error code.
        if (sqlite3_errcode(handle) == SQLITE_CORRUPT || sqlite3_errcode(handle) == SQLITE_NOMEM)
            return Str("a row cannot be read: ", sqlite3_errmsg(handle));
        const auto* key = sqlite3_column_text(rows.get(), 0);
        const int keyBytes = sqlite3_column_bytes(rows.get(), 0);
        sqlite3_reset(lookup.get());
        sqlite3_bind_text(lookup.get(), 1, reinterpret_cast<const char*>(key), keyBytes, SQLITE_TRANSIENT);
        // Exactly one match is right: 0 means the index misses the row, 2 that the key is there
        // twice.
        if (sqlite3_step(lookup.get()) != SQLITE_ROW || sqlite3_column_int64(lookup.get(), 0) != 1)
            return Str("its key index does not find the row of \"", Text(rows.get(), 0), "\"");
    }
    if (rc != SQLITE_DONE) return Str("a row cannot be read: ", sqlite3_errmsg(handle));
    // The lookups above start from rows and cannot notice an index entry that has none, so the
    // totals are compared as well.
    if (sqlite3_step(count.get()) != SQLITE_ROW || sqlite3_column_int64(count.get(), 0) != rowCount)
        return std::string("its key index does not match its rows");
    return std::nullopt;
}

// One row carried over from a damaged store, value as stored.
struct SalvagedRow {
    std::string key;
    long long kind = 0;
    // Tells which field below holds the value: integer, real, or bytes for both text and blob; for
    // NULL none is used.
    int type = SQLITE_NULL;
    std::string bytes;
    long long integer = 0;
    double real = 0.0;
};

// What could be read of a damaged store's rows.
struct Salvage {
    std::vector<SalvagedRow> rows;
    std::vector<std::string> lostKeys; // rows whose value could not be read
    bool cutShort = false;             // the table itself could not be read to its end
};

using StatementPtr = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Gives a null pointer when the statement cannot be prepared, which a damaged database can cause;
// callers test for it before stepping.
StatementPtr Prepare(sqlite3* handle, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        raw = nullptr;
    }
    return StatementPtr(raw, &sqlite3_finalize);
}

// The row of columns key, kind, value.
SalvagedRow ReadRow(sqlite3_stmt* statement) {
    SalvagedRow row;
    row.key = Text(statement, 0);
    row.kind = sqlite3_column_int64(statement, 1);
    // The type is asked for before the value, because SQLite leaves it undefined once a column has
    // been converted.
    row.type = sqlite3_column_type(statement, 2);
    if (row.type == SQLITE_INTEGER) {
        row.integer = sqlite3_column_int64(statement, 2);
    } else if (row.type == SQLITE_FLOAT) {
        row.real = sqlite3_column_double(statement, 2);
    } else if (row.type != SQLITE_NULL) {
        // Text and blob are both taken as raw bytes; WriteFreshStore binds them back under the
        // type kept in the row.
        const void* blob = sqlite3_column_blob(statement, 2);
        const int size = sqlite3_column_bytes(statement, 2);
        if (blob != nullptr) row.bytes.assign(static_cast<const char*>(blob), static_cast<std::size_t>(size));
    }
    return row;
}

// Every row that can be read, by scans of the table that never use the key index. When one
// pass does not get through, each key found is read on its own, so that one damaged value
// costs only its own row.
Salvage SalvageRows(sqlite3* handle) {
    Salvage salvage;
    StatementPtr all = Prepare(handle, "SELECT key, kind, value FROM prefs NOT INDEXED");
    int rc = all ? sqlite3_step(all.get()) : SQLITE_ERROR;
    for (; rc == SQLITE_ROW; rc = sqlite3_step(all.get()))
        salvage.rows.push_back(ReadRow(all.get()));
    if (rc == SQLITE_DONE) return salvage;

    // The second pass reads each key afresh, so rows from the broken first pass must go or they
    // would be in the result twice.
    salvage.rows.clear();
    std::vector<std::string> keys;
    StatementPtr keyScan = Prepare(handle, "SELECT key FROM prefs NOT INDEXED");
    rc = keyScan ? sqlite3_step(keyScan.get()) : SQLITE_ERROR;
    for (; rc == SQLITE_ROW; rc = sqlite3_step(keyScan.get()))
        keys.push_back(Text(keyScan.get(), 0));
    // Keys found before the scan broke off are still tried below; the flag records that there may
    // be more.
    salvage.cutShort = rc != SQLITE_DONE;
    // Only the key column is compared on the way, so the scan passes a damaged value by.
    StatementPtr one = Prepare(handle, "SELECT key, kind, value FROM prefs NOT INDEXED WHERE key = ?1");
    for (const std::string& key : keys) {
        bool read = false;
        if (one) {
            sqlite3_reset(one.get());
            sqlite3_bind_text64(one.get(), 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            if (sqlite3_step(one.get()) == SQLITE_ROW) {
                salvage.rows.push_back(ReadRow(one.get()));
                read = true;
            }
        }
        // Also reached when the statement could not be prepared, in which case every key found is
        // reported as lost.
        if (!read) salvage.lostKeys.push_back(key);
    }
    return salvage;
}

// Syncing a file does not by itself make its name in the folder durable, so the folder is synced
// too. A bare file name such as "prefs.db" has an empty parent path, which stands for the current
// folder.
Status SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Status::Fail(Str("cannot open the folder: ", std::strerror(errno)));
    const int synced = ::fsync(fd);
    // close may change errno, so the value from fsync is kept first.
    const int error = errno;
    ::close(fd);
    if (synced != 0) return Status::Fail(Str("cannot sync the folder: ", std::strerror(error)));
    return Status::Success();
}

// Copies `from` to the new file `to` (never over an existing one) and syncs it to the disk.
Status CopyFileDurably(const fs::path& from, const fs::path& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0) return Status::Fail(Str("cannot read ", Quoted(from), ": ", std::strerror(errno)));
    // O_EXCL makes the creation fail if the name has been taken since CopyAside looked.
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return Status::Fail(Str("cannot create ", Quoted(to), ": ", std::strerror(error)));
    }
    std::array<char, 65536> buffer;
    std::string failure;
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            failure = Str("cannot read ", Quoted(from), ": ", std::strerror(errno));
            break;
        }
        if (got == 0) break;
        // write may take fewer bytes than asked: of 65536 bytes a first call may accept 40000, and
        // the next round sends the remaining 25536.
        for (ssize_t done = 0; done < got && failure.empty();) {
            const ssize_t put = ::write(out, buffer.data() + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put < 0) failure = Str("cannot write ", Quoted(to), ": ", std::strerror(errno));
            done += put < 0 ? 0 : put;
        }
        if (!failure.empty()) break;
    }
    // A write error may show up only at fsync or close, so both can still turn the copy into a
    // failure; the first failure found is the one reported.
    if (failure.empty() && ::fsync(out) != 0)
        failure = Str("cannot sync ", Quoted(to), ": ", std::strerror(errno));
    ::close(in);
    if (::close(out) != 0 && failure.empty())
        failure = Str("cannot write ", Quoted(to), ": ", std::strerror(errno));
    if (failure.empty()) return Status::Success();
    std::error_code ec;
    // A partial copy is removed so that it is not taken for a complete one.
    fs::remove(to, ec);
    return Status::Fail(failure);
}

// Eight digits, a hyphen and six digits in local time. Two calls in the same second give the same
// stamp, which CopyAside settles with a number.
std::string LocalStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

// Copies the store file, and its write-ahead log when there is one, to the first free name
// "<stem>-damaged-<stamp>[-<n>]<extension>" beside it; answers the copy's path.
Result<fs::path> CopyAside(const fs::path& path) {
    const fs::path folder = path.parent_path();
    const std::string base = Str(path.stem().string(), "-damaged-", LocalStamp());
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        // For "save.db" the first try is "save-damaged-STAMP.db" and the second
        // "save-damaged-STAMP-2.db".
        const fs::path copy =
            folder / Str(base, n > 1 ? Str("-", n) : std::string(), path.extension().string());
        fs::path wal = copy;
        wal += "-wal";
        // Both names must be free, since SQLite would take a stray log beside the copy for the
        // copy's own. symlink_status also counts a dangling link as taken.
        if (fs::exists(fs::symlink_status(copy, ec)) || fs::exists(fs::symlink_status(wal, ec))) continue;
        if (Status copied = CopyFileDurably(path, copy); !copied) return Error{copied.ErrorMessage()};
        fs::path storeWal = path;
        storeWal += "-wal";
        // The log may hold commits that have not reached the main file yet, so a copy without it
        // could be missing data; a failed log copy therefore takes the main copy with it.
        if (fs::is_regular_file(fs::symlink_status(storeWal, ec)) && fs::file_size(storeWal, ec) > 0) {
            if (Status copied = CopyFileDurably(storeWal, wal); !copied) {
                fs::remove(copy, ec);
                return Error{copied.ErrorMessage()};
            }
        }
        if (Status synced = SyncFolder(folder); !synced) return Error{synced.ErrorMessage()};
        return copy;
    }
    return Result<fs::path>::Fail(Str("no free name for a copy beside ", Quoted(path)));
}

// Writes the rows into a new store file at `target`, committed and synced.
Status WriteFreshStore(const fs::path& target, const std::vector<SalvagedRow>& rows) {
    std::error_code ec;
    // Remains of an interrupted recovery go first; otherwise the open below could carry on with an
    // old file or journal instead of a new one.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        fs::path stale = target;
        stale += suffix;
        fs::remove(stale, ec);
    }
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
    int rc = sqlite3_open_v2(target.c_str(), &handle, flags, nullptr);
    // SQLite may hand out a handle even when opening fails, so it is guarded before rc is looked
    // at.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> guard(handle, &sqlite3_close_v2);
    if (rc != SQLITE_OK) return Status::Fail(Str("cannot create ", Quoted(target), ": ", sqlite3_errstr(rc)));
    sqlite3_extended_result_codes(handle, 1);
    // The table is created in its own transaction, and BEGIN then gathers the inserts into one, so
    // the rows are committed together or not at all.
    const std::string setup = Str("PRAGMA synchronous=FULL; ", CreateTableSql, "; BEGIN");
    if (sqlite3_exec(handle, setup.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return Status::Fail(Str("cannot write ", Quoted(target), ": ", SqliteFailure(handle)));
    sqlite3_stmt* raw = nullptr;
    // A damaged table may hold a key twice; REPLACE keeps the later row where a plain insert would
    // stop on the primary key.
    rc = sqlite3_prepare_v2(handle, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                            &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> insert(raw, &sqlite3_finalize);
    if (rc != SQLITE_OK)
        return Status::Fail(Str("cannot write ", Quoted(target), ": ", SqliteFailure(handle)));
    for (const SalvagedRow& row : rows) {
        sqlite3_reset(raw);
        sqlite3_bind_text64(raw, 1, row.key.data(), row.key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        sqlite3_bind_int64(raw, 2, row.kind);
        // Each value goes back under the storage type it was read with, so a text stays a text and
        // an integer an integer.
        switch (row.type) {
        case SQLITE_INTEGER:
            sqlite3_bind_int64(raw, 3, row.integer);
            break;
        case SQLITE_FLOAT:
            sqlite3_bind_double(raw, 3, row.real);
            break;
        case SQLITE_TEXT:
            sqlite3_bind_text64(raw, 3, row.bytes.data(), row.bytes.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        case SQLITE_BLOB:
            sqlite3_bind_blob64(raw, 3, row.bytes.data(), row.bytes.size(), SQLITE_TRANSIENT);
            break;
        default:
            sqlite3_bind_null(raw, 3);
            break;
        }
        if (sqlite3_step(raw) != SQLITE_DONE)
            return Status::Fail(Str("cannot write ", Quoted(target), ": ", SqliteFailure(handle)));
    }
    // The insert is finalized before COMMIT, so it is not pending when the transaction ends.
    insert.reset();
    if (sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return Status::Fail(Str("cannot write ", Quoted(target), ": ", SqliteFailure(handle)));
    return Status::Success();
}

} // namespace

// Owns the SQLite handle, so an early return from OpenStore closes it; sqlite3_close_v2 accepts a
// null handle.
struct SqlitePrefsStore::Connection {
    sqlite3* handle = nullptr;
    ~Connection() { sqlite3_close_v2(handle); }
};

void SqlitePrefsStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePrefsStore::SqlitePrefsStore(fs::path storePath, std::unique_ptr<Connection> connection)
    : path(std::move(storePath)), db(std::move(connection)) {}

SqlitePrefsStore::~SqlitePrefsStore() {
    // Statements go before the connection so the close can finish at once.
    select.reset();
    exists.reset();
    upsert.reset();
    erase.reset();
    eraseAll.reset();
}

std::string SqlitePrefsStore::FailureReason(int extendedCode, int systemErrno) {
    // The low byte of an extended code is the primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff is 10, SQLITE_IOERR. The order of the tests matters, since that same failure with
    // ENOSPC is reported as a full disk and not as a failed write.
    const int code = extendedCode & 0xff;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return "it is locked by another program";
    if (code == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EDQUOT) return "the disk is full";
    if (systemErrno == EROFS) return "its file system is read-only";
    if (code == SQLITE_READONLY) return "it is read-only";
    if (systemErrno == EACCES || systemErrno == EPERM || code == SQLITE_PERM || code == SQLITE_AUTH)
        return "permission denied on the file or its folder";
    if (code == SQLITE_CORRUPT) return "it is damaged";
    if (code == SQLITE_NOTADB) return "it is not a readable SQLite database";
    if (code == SQLITE_CANTOPEN) return "it or its journal cannot be opened";
    if (code == SQLITE_IOERR) return "a read or write of the disk failed";
    if (code == SQLITE_NOMEM) return "out of memory";
    return "SQLite failed";
}

// Both forms of Open allow a recovery, while RecoverDamaged reopens with Recovery::Done, so one
// call repairs a store once at most.
Result<std::unique_ptr<SqlitePrefsStore>> SqlitePrefsStore::Open(const fs::path& path) {
    return OpenStore(path, DefaultBusyTimeoutMs, Recovery::Allowed);
}

Result<std::unique_ptr<SqlitePrefsStore>> SqlitePrefsStore::Open(const fs::path& path, int busyTimeoutMs) {
    return OpenStore(path, busyTimeoutMs, Recovery::Allowed);
}

// Gives a ready store or a failure that names the path. The connection is owned locally until the
// store object is built; when damage is found, RecoverDamaged takes it over instead.
Result<std::unique_ptr<SqlitePrefsStore>> SqlitePrefsStore::OpenStore(const fs::path& path, int busyTimeoutMs,
                                                                      Recovery recovery) {
    using R = Result<std::unique_ptr<SqlitePrefsStore>>;
    std::error_code ec;
    // The link itself, not what it points to: a save is never written through a link.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (fs::is_symlink(status))
        return R::Fail(Str(Prefix(path), " is a symbolic link; the store is only opened as a plain file"));
    const bool existed = fs::exists(status);
    // A missing file is normal on a first start and may set ec as well, so that one error is let
    // through.
    if (ec && !existed && ec != std::errc::no_such_file_or_directory)
        return R::Fail(Str(Prefix(path), " cannot be inspected: ", ec.message()));
    if (existed) {
        if (Status check = CheckExistingFile(path, status); !check) return R::Fail(check.ErrorMessage());
    } else if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) return R::Fail(Str(Prefix(path), ": cannot create its folder: ", ec.message()));
    }

    auto connection = std::make_unique<Connection>();
    // SQLITE_OPEN_CREATE is set only for a file that was missing above. A store that vanishes in
    // between then gives an error and not a silent empty one.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | (existed ? 0 : SQLITE_OPEN_CREATE);
    const int opened = sqlite3_open_v2(path.c_str(), &connection->handle, flags, nullptr);
    if (opened != SQLITE_OK) {
        // The handle is null when SQLite could not even allocate it; then the plain result code is
        // all there is to describe.
        if (!connection->handle)
            return R::Fail(Str(Prefix(path), " cannot be opened: ", sqlite3_errstr(opened)));
        return R::Fail(Str(Prefix(path), " cannot be opened: ", SqliteFailure(connection->handle)));
    }
    sqlite3* handle = connection->handle;
    sqlite3_extended_result_codes(handle, 1);
    // A lock held by another connection is waited for up to about this long before a call gives
    // SQLITE_BUSY.
    sqlite3_busy_timeout(handle, busyTimeoutMs);
    // SQLite can open a write-protected file for reading alone and still report success, so this
    // is asked here and not discovered at the first write.
    if (sqlite3_db_readonly(handle, "main") == 1)
        return R::Fail(Str(Prefix(path), " is read-only: permission denied on the file or its file system"));

    // Read before writing anything: a damaged store is copied aside first, a foreign one refused untouched.
    const Schema schema = InspectSchema(handle);
    if (schema.state == Schema::State::Unreadable) {
        // Only corruption starts a recovery. A lock or a failed disk read may pass, and the store
        // behind it may be whole.
        if ((sqlite3_extended_errcode(handle) & 0xff) == SQLITE_CORRUPT && recovery == Recovery::Allowed)
            return RecoverDamaged(path, std::move(connection), false,
                                  Str("its schema cannot be read: ", sqlite3_errmsg(handle)), busyTimeoutMs);
        return R::Fail(Str(Prefix(path), " cannot be read: ", SqliteFailure(handle)));
    }
    if (schema.state == Schema::State::Foreign)
        return R::Fail(Str(Prefix(path), " is not this game's save: it holds ", schema.foreignObject,
                           "; it is left as it is"));
    if (existed) {
        const bool hasTable = schema.state == Schema::State::Ours;
        if (std::optional<std::string> damage = FindDamage(handle, hasTable)) {
            // These codes tell of the moment, not of the contents, so the store is not replaced.
            // The same way out is taken when this open already follows a recovery, which keeps
            // OpenStore and RecoverDamaged from calling each other without end.
            const int code = sqlite3_extended_errcode(handle) & 0xff;
            if (code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_IOERR ||
                code == SQLITE_NOMEM || code == SQLITE_CANTOPEN || recovery != Recovery::Allowed)
                return R::Fail(
                    Str(Prefix(path), " cannot be checked: ", *damage, "; ", SqliteFailure(handle)));
            return RecoverDamaged(path, std::move(connection), hasTable, *damage, busyTimeoutMs);
        }
    }

    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(path, std::move(connection)));
    // Write-ahead logging makes each commit one appended, synced record; if the file system
    // cannot do it, SQLite keeps its rollback journal, which is durable as well with FULL.
    const char* setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;";
    // The table must exist before PrepareStatements, which compiles statements that name it; on a
    // store that has the table the second statement changes nothing.
    if (sqlite3_exec(handle, setup, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(handle, CreateTableSql, nullptr, nullptr, nullptr) != SQLITE_OK)
        return R::Fail(Str(Prefix(path), " cannot be prepared: ", SqliteFailure(handle)));
    if (Status prepared = store->PrepareStatements(); !prepared) return R::Fail(prepared.ErrorMessage());
    return R(std::move(store));
}

// Replaces a damaged store and opens the result. The order matters: the copy is synced first, the
// fresh file is committed under another name, and only then are the old files removed or replaced.
// A failure in the first two steps ends the call before that.
Result<std::unique_ptr<SqlitePrefsStore>>
SqlitePrefsStore::RecoverDamaged(const fs::path& path, std::unique_ptr<Connection> damaged, bool hasTable,
                                 const std::string& problem, int busyTimeoutMs) {
    using R = Result<std::unique_ptr<SqlitePrefsStore>>;
    Result<fs::path> copy = CopyAside(path);
    if (!copy)
        return R::Fail(Str(Prefix(path), " is damaged (", problem, ") and could not be copied aside: ",
                           copy.ErrorMessage(), "; it is left as it is"));

    // Without a readable table there is nothing to scan, so the fresh store starts empty. The scan
    // still needs the damaged connection, which is why it is closed only further down.
    const Salvage salvage = hasTable ? SalvageRows(damaged->handle) : Salvage{};
    fs::path fresh = path;
    fresh += ".fresh";
    if (Status written = WriteFreshStore(fresh, salvage.rows); !written) {
        std::error_code ec;
        fs::remove(fresh, ec);
        return R::Fail(
            Str(Prefix(path), " is damaged (", problem, "); it was copied to ", Quoted(copy.Value()),
                " but no fresh store could be made: ", written.ErrorMessage(), "; it is left as it is"));
    }
    // Closing comes before the deletion and the rename, since SQLite may still use its side files,
    // or remove them itself, until the handle is gone.
    damaged.reset();
    // The old write-ahead log goes first: beside the fresh file it would be replayed into it.
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path stale = path;
        stale += suffix;
        fs::remove(stale, ec);
    }
    // Both names are in the same folder, and rename swaps them in one step, so the path leads
    // either to the old file or to the complete fresh one.
    fs::rename(fresh, path, ec);
    if (ec)
        return R::Fail(Str(Prefix(path), " is damaged (", problem, "); it was copied to ",
                           Quoted(copy.Value()), " but could not be replaced: ", ec.message()));
    (void)SyncFolder(path.parent_path());

    std::string outcome = hasTable
                              ? Str("started a fresh store with the ", salvage.rows.size(),
                                    salvage.rows.size() == 1 ? " key" : " keys", " that could still be read")
                              : std::string("started an empty store: none of its keys could be read");
    if (!salvage.lostKeys.empty()) {
        outcome += "; these could not be read and are only in the copy:";
        for (std::size_t i = 0; i < salvage.lostKeys.size(); ++i)
            outcome += Str(i ? ", \"" : " \"", salvage.lostKeys[i], "\"");
    }
    if (salvage.cutShort) outcome += "; the rest of its keys could not be read and are only in the copy";
    // The open may still succeed after this, so the log is where the loss and the name of the copy
    // are told.
    Log::Error(Str(Prefix(path), " is damaged (", problem, "); it was copied to ", Quoted(copy.Value()),
                   " as it was, and ", outcome));
    return OpenStore(path, busyTimeoutMs, Recovery::Done);
}

// Compiles each statement once for reuse by later calls. On failure the ones already made belong
// to the store object and are finalized with it.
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
    return Str(Prefix(path), " ", what, ": ", SqliteFailure(db->handle));
}

namespace {
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // Texts are copied so the caller's buffer need not outlive the statement.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}
} // namespace

// Called from const reads, so the set of keys grows even on a const store. Nothing in these
// methods takes a key out again, so one failed read blocks later writes to that key.
void SqlitePrefsStore::KeepFromWrites(std::string_view key) const {
    if (unreadableKeys.find(key) == unreadableKeys.end()) unreadableKeys.emplace(key);
}

// Guards a value that a read failed to deliver. Without it, a caller that got its fallback from
// GetIntOr and saved it again would replace the stored value.
Status SqlitePrefsStore::CheckWritable(std::string_view key) const {
    if (unreadableKeys.empty() || unreadableKeys.find(key) == unreadableKeys.end()) return Status::Success();
    return Status::Fail(
        Str(Prefix(path), " keeps \"", key, "\" as it is: its stored value could not be read in this run"));
}

// Runs the shared select for one key. On true the statement stands on the row, with the kind in
// column 0 and the value in column 1, and the caller must read it and then reset. On false, failed
// separates an error from a missing key.
bool SqlitePrefsStore::StepLookup(std::string_view key, bool& failed) const {
    sqlite3_stmt* statement = select.get();
    sqlite3_reset(statement);
    failed = false;
    int rc = BindText(statement, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) {
        failed = true;
        Log::Error(Str(Describe(Str("cannot read \"", key, "\"")), "; it is kept as it is"));
        KeepFromWrites(key);
        sqlite3_reset(statement);
    }
    return false;
}

// The kind must match as well: a key written by SetInt gives GetString no value. A mismatch leaves
// select standing on the row, so callers reset it on either result.
bool SqlitePrefsStore::FindRow(std::string_view key, Kind kind) const {
    bool failed = false;
    return StepLookup(key, failed) && sqlite3_column_int(select.get(), 0) == static_cast<int>(kind);
}

std::optional<std::string> SqlitePrefsStore::GetString(std::string_view key) const {
    std::optional<std::string> value;
    if (FindRow(key, Kind::String)) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
        const int size = sqlite3_column_bytes(select.get(), 1);
        // Copied here because the reset below invalidates the text pointer; passing the size keeps
        // zero bytes inside the string.
        value.emplace(text ? text : "", static_cast<std::size_t>(size));
    }
    // A select left without a reset would hold its read transaction open and could keep a
    // checkpoint from finishing.
    sqlite3_reset(select.get());
    return value;
}

std::optional<int> SqlitePrefsStore::GetInt(std::string_view key) const {
    std::optional<int> value;
    if (FindRow(key, Kind::Int)) {
        const sqlite3_int64 stored = sqlite3_column_int64(select.get(), 1);
        // SQLite integers have 64 bits. A stored 3000000000 is above the largest 32-bit int,
        // 2147483647, and gives no value instead of a wrapped one.
        if (stored >= std::numeric_limits<int>::min() && stored <= std::numeric_limits<int>::max())
            value = static_cast<int>(stored);
    }
    sqlite3_reset(select.get());
    return value;
}

std::optional<float> SqlitePrefsStore::GetFloat(std::string_view key) const {
    std::optional<float> value;
    // SetFloat widened the value to double; a finite float survives that and comes back unchanged
    // by the cast.
    if (FindRow(key, Kind::Float)) value = static_cast<float>(sqlite3_column_double(select.get(), 1));
    sqlite3_reset(select.get());
    return value;
}

// Has its own statement and ignores the kind. A failed step answers false like a missing key, but
// it also marks the key, so a caller that goes on to write it is refused.
bool SqlitePrefsStore::HasKey(std::string_view key) const {
    sqlite3_stmt* statement = exists.get();
    sqlite3_reset(statement);
    bool found = false;
    if (BindText(statement, 1, key) == SQLITE_OK) {
        const int rc = sqlite3_step(statement);
        found = rc == SQLITE_ROW;
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            Log::Error(Str(Describe(Str("cannot read \"", key, "\"")), "; it is kept as it is"));
            KeepFromWrites(key);
        }
    }
    sqlite3_reset(statement);
    return found;
}

Result<std::optional<PrefsStore::StoredValue>> SqlitePrefsStore::ReadStoredValue(std::string_view key) const {
    using R = Result<std::optional<StoredValue>>;
    bool failed = false;
    if (!StepLookup(key, failed)) {
        if (failed) return R::Fail(Describe(Str("cannot read \"", key, "\"")));
        return R(std::nullopt);
    }
    sqlite3_stmt* statement = select.get();
    StoredValue value;
    switch (sqlite3_column_int(statement, 0)) {
    case static_cast<int>(Kind::String):
        value.kind = StoredKind::String;
        break;
    case static_cast<int>(Kind::Int):
        value.kind = StoredKind::Int;
        break;
    case static_cast<int>(Kind::Float):
        value.kind = StoredKind::Float;
        break;
    // A kind number that matches none of the cases is passed on as Other with its bytes, not
    // treated as an error.
    default:
        value.kind = StoredKind::Other;
        break;
    }
    const int type = sqlite3_column_type(statement, 1);
    if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
        // The bytes as stored, whatever the kind column says.
        const void* bytes = sqlite3_column_blob(statement, 1);
        const int size = sqlite3_column_bytes(statement, 1);
        if (bytes != nullptr)
            value.bytes.assign(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
    } else if (type != SQLITE_NULL) {
        value.bytes = Text(statement, 1); // a number in SQLite's decimal form
    }
    // Taken before the reset, which can change the connection's error code; a value that could not
    // be loaded in full would otherwise pass for an empty one.
    const int code = sqlite3_errcode(db->handle);
    sqlite3_reset(statement);
    if (code == SQLITE_NOMEM || code == SQLITE_CORRUPT) {
        KeepFromWrites(key);
        return R::Fail(Describe(Str("cannot read \"", key, "\" in full")));
    }
    return R(std::move(value));
}

// First half of a write: checks the key and binds parameters 1 and 2. The setter binds parameter 3
// and calls Execute, which clears all three.
Status SqlitePrefsStore::BeginUpsert(std::string_view key, Kind kind) {
    if (Status writable = CheckWritable(key); !writable) return writable;
    sqlite3_reset(upsert.get());
    if (BindText(upsert.get(), 1, key) != SQLITE_OK ||
        sqlite3_bind_int(upsert.get(), 2, static_cast<int>(kind)) != SQLITE_OK)
        return Status::Fail(Describe("cannot write a key"));
    return Status::Success();
}

Status SqlitePrefsStore::Execute(sqlite3_stmt* statement, std::string_view what) {
    // Autocommit: the statement is its own transaction, committed and synced when step returns.
    const int rc = sqlite3_step(statement);
    // The failure text is built while the error of the step is still the connection's latest; the
    // reset comes after.
    Status result = rc == SQLITE_DONE ? Status::Success() : Status::Fail(Describe(what));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result;
}

// The upsert replaces the entire row, kind included, so a key that held an int holds just the
// string afterwards.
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

// Deleting a missing key succeeds: the statement ends with SQLITE_DONE whether or not a row
// matched.
Status SqlitePrefsStore::DeleteKey(std::string_view key) {
    if (Status writable = CheckWritable(key); !writable) return writable;
    sqlite3_reset(erase.get());
    if (BindText(erase.get(), 1, key) != SQLITE_OK) return Status::Fail(Describe("cannot delete a key"));
    return Execute(erase.get(), "cannot delete a key");
}

// A single unreadable key blocks the whole deletion, since the statement has no condition that
// could spare it.
Status SqlitePrefsStore::DeleteAll() {
    if (!unreadableKeys.empty())
        return Status::Fail(Str(Prefix(path), " keeps every key as it is: \"", *unreadableKeys.begin(),
                                "\" could not be read in this run"));
    return Execute(eraseAll.get(), "cannot delete every key");
}

Status SqlitePrefsStore::Save() {
    // Values are durable from their commit, so this only moves logged pages into the main file.
    // PASSIVE does not wait for readers or writers, and SQLITE_BUSY counts as success because the
    // data is still in the log.
    const int rc =
        sqlite3_wal_checkpoint_v2(db->handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) return Status::Fail(Describe("cannot be saved"));
    return Status::Success();
}

} // namespace engine
