#pragma once

#include <filesystem>
#include <memory>

#include "engine/prefs/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The game's preferences store: one SQLite file. Every successful write is a committed
// transaction with synchronous=FULL, so it survives a crash or power loss the moment the call
// returns. Open() refuses a file that is not a preferences store (not a database, unreadable,
// a database holding other data) and leaves such a file exactly as it was.
class SqlitePrefsStore final : public PrefsStore {
public:
    // Opens the store at `path`, creating the file and its parent folder when missing.
    static Result<std::unique_ptr<SqlitePrefsStore>> Open(const std::filesystem::path& path);

    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    // Reading
    std::optional<std::string> GetString(std::string_view key) const override;
    std::optional<int> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;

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

    SqlitePrefsStore(std::filesystem::path storePath, std::unique_ptr<Connection> connection);
    Status PrepareStatements();
    // Steps the lookup for `key`; true when a row of `kind` is ready to be read from `select`.
    bool FindRow(std::string_view key, Kind kind) const;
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
};

} // namespace engine
