#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/prefs/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The game's preferences store: one SQLite file. Every successful write is a committed
// transaction with synchronous=FULL, so it survives a crash or power loss the moment the call
// returns.
//
// Open() refuses, leaving the file exactly as it was: a path that is a symbolic link, a file
// that is not a SQLite database, a database holding anything but this store's one table
// (another program's data, or triggers, views and other objects added to ours), and a store it
// cannot read because it is locked, read-only or on a full disk; the message says which.
//
// A damaged store (SQLite's quick check fails, a row cannot be read in full, or the key index
// disagrees with the rows) is never written over. Its file, with its write-ahead log, is first
// copied aside in its folder as "<name>-damaged-<yyyyMMdd-HHmmss>[-<n>]<extension>"; only once
// the copy is made does the store start again from a fresh file holding every row that could
// still be read, and an error in the log says what happened, where the copy is and what could
// not be carried over. When no copy can be made, the open fails and the file stays as it is.
//
// A key whose row cannot be read during a run is reported as an error, never as missing, and
// is not written over or deleted for the rest of the run.
class SqlitePrefsStore final : public PrefsStore {
public:
    // How long a statement waits for another connection's lock before it fails.
    static constexpr int DefaultBusyTimeoutMs = 2000;

    // Opens the store at `path`, creating the file and its parent folder when missing.
    static Result<std::unique_ptr<SqlitePrefsStore>> Open(const std::filesystem::path& path);
    static Result<std::unique_ptr<SqlitePrefsStore>> Open(const std::filesystem::path& path,
                                                          int busyTimeoutMs);

    // Why SQLite failed, in the player's terms: locked, read-only, disk full, no permission,
    // damaged, not a database; from its extended result code and the system's errno.
    static std::string FailureReason(int extendedCode, int systemErrno);

    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    // Reading
    std::optional<std::string> GetString(std::string_view key) const override;
    std::optional<int> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;
    Result<std::optional<StoredValue>> ReadStoredValue(std::string_view key) const override;

    // Writing
    Status SetString(std::string_view key, std::string_view value) override;
    Status SetInt(std::string_view key, int value) override;
    Status SetFloat(std::string_view key, float value) override;
    Status DeleteKey(std::string_view key) override;
    Status DeleteAll() override;
    // Writes are already durable; this folds the write-ahead log back into the main file.
    Status Save() override;

    const std::filesystem::path& Path() const { return path; }

private:
    struct Connection;
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    enum class Kind { String = 0, Int = 1, Float = 2 };
    enum class Recovery { Allowed, Done };

    SqlitePrefsStore(std::filesystem::path storePath, std::unique_ptr<Connection> connection);
    static Result<std::unique_ptr<SqlitePrefsStore>> OpenStore(const std::filesystem::path& path,
                                                               int busyTimeoutMs, Recovery recovery);
    // Copies the damaged file aside, then replaces it with a fresh store of the rows that can be read.
    static Result<std::unique_ptr<SqlitePrefsStore>> RecoverDamaged(const std::filesystem::path& path,
                                                                    std::unique_ptr<Connection> damaged,
                                                                    bool hasTable, const std::string& problem,
                                                                    int busyTimeoutMs);
    Status PrepareStatements();
    // Steps the lookup for `key`: true when a row is ready to be read from `select`. A read
    // error is logged and the key is kept from writes; `failed` says so.
    bool StepLookup(std::string_view key, bool& failed) const;
    // True when a row of `kind` is ready to be read from `select`.
    bool FindRow(std::string_view key, Kind kind) const;
    void KeepFromWrites(std::string_view key) const;
    Status CheckWritable(std::string_view key) const;
    // Binds key and kind to the upsert statement; the caller binds the value as parameter 3.
    Status BeginUpsert(std::string_view key, Kind kind);
    Status Execute(sqlite3_stmt* statement, std::string_view what);
    std::string Describe(std::string_view what) const;

    std::filesystem::path path;
    std::unique_ptr<Connection> db;
    // Prepared once; reads reuse them, hence mutable.
    mutable Statement select;
    mutable Statement exists;
    Statement upsert;
    Statement erase;
    Statement eraseAll;
    // Keys whose row could not be read this run: their stored value is kept as it is.
    mutable std::set<std::string, std::less<>> unreadableKeys;
};

} // namespace engine
