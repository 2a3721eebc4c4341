// Stored settings kept in one SQLite database file ("settings.db" in the data folder).
#pragma once

#include <iosfwd>
#include <map>
#include <memory>
#include <string>

#include "core/services/DataFolder.h"
#include "core/services/Settings.h"

struct sqlite3;

namespace mx {

/// Settings backed by SQLite. open() loads every value into memory; the game reads and writes
/// the in-memory map and save() replaces the file's content in one transaction. The rollback
/// journal keeps the last good save if the process dies during a save.
///
/// A file that cannot be read, is not a database, is corrupt or holds another schema is moved
/// aside (to "<path>.corrupt-N", never over an earlier one) with a message on `err`, and the
/// game starts with empty settings.
class SqliteSettings final : public Settings {
public:
    /// The usual file name inside the data folder.
    static constexpr const char* kFileName = kSettingsFileName;

    /// Opens (or creates, with its parent folder) the database at `path` and loads it. Never
    /// returns null: when the file cannot be used the settings start empty. Problems are
    /// reported on `err`, which must outlive the returned settings (save errors go there too).
    static std::unique_ptr<SqliteSettings> open(const std::string& path, std::ostream& err);

    ~SqliteSettings() override;
    SqliteSettings(const SqliteSettings&) = delete;
    SqliteSettings& operator=(const SqliteSettings&) = delete;

    [[nodiscard]] const std::string& path() const { return path_; }
    /// True when saves are refused so as not to write over a file that is in use elsewhere
    /// or could not be moved aside.
    [[nodiscard]] bool isSaveBlocked() const { return saveBlocked_; }

protected:
    /// Replaces the stored values with `values` in one transaction; false (and the file left
    /// as the last save wrote it) on any failure.
    bool store(const std::map<std::string, Value>& values) override;

private:
    struct DbClose {
        void operator()(sqlite3* db) const;
    };
    using DbPtr = std::unique_ptr<sqlite3, DbClose>;

    SqliteSettings(std::string path, std::ostream& err) : path_(std::move(path)), err_(err) {}
    void load();
    bool openFresh();
    void moveAside(const std::string& reason);

    std::string path_;
    std::ostream& err_;
    DbPtr db_;
    bool saveBlocked_ = false;
};

}  // namespace mx
