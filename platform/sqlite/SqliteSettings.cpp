// Loading and saving the stored settings in SQLite, and moving unusable files aside.
#include "platform/sqlite/SqliteSettings.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

namespace mx {

namespace {

namespace fs = std::filesystem;

// Marks the file as ours ("MrBl"), so a foreign database is never mistaken for settings.
constexpr int kApplicationId = 0x4D72426C;
constexpr int kSchemaVersion = 1;

constexpr const char* kCreateSchema =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";

struct StmtFinalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

/// What went wrong with a database, and whether the file itself is at fault.
struct Problem {
    enum Kind { None, Unusable, Unavailable } kind = None;
    std::string why;
    explicit operator bool() const { return kind != None; }
};

/// Sorts an SQLite failure: a file that is not a database, is damaged or cannot be opened is
/// unusable; a lock, a full disk or a read-only file is a passing state of a good file.
Problem sqliteProblem(sqlite3* db, int rc) {
    Problem p;
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            p.kind = Problem::Unusable;
            break;
        default:
            p.kind = Problem::Unavailable;
            break;
    }
    p.why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return p;
}

Problem schemaProblem(std::string why) { return {Problem::Unusable, std::move(why)}; }

Problem prepare(sqlite3* db, const char* sql, StmtPtr& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    out.reset(raw);
    return rc == SQLITE_OK ? Problem{} : sqliteProblem(db, rc);
}

Problem exec(sqlite3* db, const char* sql) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Problem{} : sqliteProblem(db, rc);
}

/// Runs a statement that yields one integer (a pragma).
Problem queryInt(sqlite3* db, const char* sql, sqlite3_int64& out) {
    StmtPtr st;
    if (Problem p = prepare(db, sql, st)) return p;
    int rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW)
        return rc == SQLITE_DONE ? schemaProblem("no answer") : sqliteProblem(db, rc);
    out = sqlite3_column_int64(st.get(), 0);
    return {};
}

std::string columnText(sqlite3_stmt* st, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    int size = sqlite3_column_bytes(st, col);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

/// Reads the full integrity check; a damaged file can look fine until its pages are read.
Problem checkIntegrity(sqlite3* db) {
    StmtPtr st;
    if (Problem p = prepare(db, "PRAGMA quick_check", st)) return p;
    int rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW) return sqliteProblem(db, rc);
    std::string verdict = columnText(st.get(), 0);
    if (verdict != "ok") return {Problem::Unusable, "damaged: " + verdict};
    return {};
}

/// Checks that a non-empty database holds exactly our table, in our layout.
Problem checkSchema(sqlite3* db) {
    sqlite3_int64 appId = 0, version = 0;
    if (Problem p = queryInt(db, "PRAGMA application_id", appId)) return p;
    if (Problem p = queryInt(db, "PRAGMA user_version", version)) return p;
    if (appId != kApplicationId) return schemaProblem("a database of another program");
    if (version != kSchemaVersion)
        return schemaProblem("settings layout version " + std::to_string(version));

    StmtPtr st;
    if (Problem p = prepare(db, "SELECT type, name FROM sqlite_master", st)) return p;
    std::set<std::pair<std::string, std::string>> objects;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW)
        objects.emplace(columnText(st.get(), 0), columnText(st.get(), 1));
    if (rc != SQLITE_DONE) return sqliteProblem(db, rc);
    const std::set<std::pair<std::string, std::string>> expected = {
        {"table", "settings"}, {"index", "sqlite_autoindex_settings_1"}};
    if (objects != expected) return schemaProblem("unexpected tables");

    if (Problem p = prepare(db, "SELECT name FROM pragma_table_info('settings') ORDER BY cid", st))
        return p;
    std::vector<std::string> columns;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) columns.push_back(columnText(st.get(), 0));
    if (rc != SQLITE_DONE) return sqliteProblem(db, rc);
    if (columns != std::vector<std::string>{"key", "type", "value"})
        return schemaProblem("unexpected columns in table settings");
    return {};
}

/// Turns one stored row into a value; false for a row this game could not have written.
bool readValue(sqlite3_stmt* st, Settings::Value& out) {
    const std::string type = columnText(st, 1);
    const int storage = sqlite3_column_type(st, 2);
    if (type == "int" && storage == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(st, 2);
        if (v < INT_MIN || v > INT_MAX) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (type == "float") {
        // NaN is kept as NULL: SQLite stores no NaN in a REAL.
        if (storage == SQLITE_NULL) {
            out = std::numeric_limits<float>::quiet_NaN();
            return true;
        }
        if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return false;
        double v = sqlite3_column_double(st, 2);
        if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return false;
        out = static_cast<float>(v);
        return true;
    }
    if (type == "string" && storage == SQLITE_TEXT) {
        out = columnText(st, 2);
        return true;
    }
    return false;
}

/// Makes sure `db` is a usable settings database (creating our table in an empty one) and
/// reads every stored value into `values`.
Problem loadAll(sqlite3* db, std::map<std::string, Settings::Value>& values) {
    // The rollback journal is what keeps the last good save across a crash during a save.
    if (Problem p = exec(db, "PRAGMA journal_mode=DELETE")) return p;
    if (Problem p = exec(db, "PRAGMA synchronous=FULL")) return p;
    if (Problem p = checkIntegrity(db)) return p;

    sqlite3_int64 objects = 0;
    if (Problem p = queryInt(db, "SELECT count(*) FROM sqlite_master", objects)) return p;
    if (objects == 0) {
        const std::string create = std::string("BEGIN IMMEDIATE; ") + kCreateSchema +
                                   "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                                   "; PRAGMA user_version=" + std::to_string(kSchemaVersion) +
                                   "; COMMIT";
        if (Problem p = exec(db, create.c_str())) {
            if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
            return p;
        }
        values.clear();
        return {};
    }
    if (Problem p = checkSchema(db)) return p;

    StmtPtr st;
    if (Problem p = prepare(db, "SELECT key, type, value FROM settings", st)) return p;
    std::map<std::string, Settings::Value> loaded;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(st.get(), 0) != SQLITE_TEXT)
            return schemaProblem("a key that is not text");
        std::string key = columnText(st.get(), 0);
        Settings::Value v;
        if (!readValue(st.get(), v)) return schemaProblem("a bad value under key \"" + key + "\"");
        loaded.emplace(std::move(key), std::move(v));
    }
    if (rc != SQLITE_DONE) return sqliteProblem(db, rc);
    values = std::move(loaded);
    return {};
}

/// Binds one value to the type and value parameters (2 and 3) of the insert.
int bindValue(sqlite3_stmt* st, const Settings::Value& value) {
    if (const int* i = std::get_if<int>(&value)) {
        int rc = sqlite3_bind_text(st, 2, "int", -1, SQLITE_STATIC);
        return rc != SQLITE_OK ? rc : sqlite3_bind_int64(st, 3, *i);
    }
    if (const float* f = std::get_if<float>(&value)) {
        int rc = sqlite3_bind_text(st, 2, "float", -1, SQLITE_STATIC);
        if (rc != SQLITE_OK) return rc;
        return std::isnan(*f) ? sqlite3_bind_null(st, 3)
                              : sqlite3_bind_double(st, 3, static_cast<double>(*f));
    }
    const std::string& s = std::get<std::string>(value);
    int rc = sqlite3_bind_text(st, 2, "string", -1, SQLITE_STATIC);
    return rc != SQLITE_OK
               ? rc
               : sqlite3_bind_text64(st, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void SqliteSettings::DbClose::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqliteSettings::~SqliteSettings() = default;

std::unique_ptr<SqliteSettings> SqliteSettings::open(const std::string& path, std::ostream& err) {
    std::unique_ptr<SqliteSettings> settings(new SqliteSettings(path, err));
    settings->load();
    return settings;
}

// Opens the connection and loads; an unusable file is moved aside and replaced by a new one.
void SqliteSettings::load() {
    std::error_code ec;
    const fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    const bool existed = fs::exists(fs::symlink_status(path_, ec));

    Problem p;
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        p = sqliteProblem(db_.get(), rc);
    } else {
        sqlite3_extended_result_codes(db_.get(), 1);
        p = loadAll(db_.get(), values_);
    }
    if (!p) return;
    db_.reset();
    values_.clear();

    if (!existed) {
        err_ << "Settings file " << path_ << " could not be created (" << p.why
             << "). Starting with empty settings.\n";
    } else if (p.kind == Problem::Unusable) {
        moveAside(p.why);
    } else {
        saveBlocked_ = true;
        err_ << "Settings file " << path_ << " could not be read (" << p.why
             << "). Starting with empty settings; they will not be saved over it.\n";
    }
}

// Renames the file (and its journal, if any) to the first free "<path>.corrupt-N".
void SqliteSettings::moveAside(const std::string& reason) {
    std::error_code ec;
    std::string aside;
    for (int n = 1;; ++n) {
        aside = path_ + ".corrupt-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(aside, ec)) &&
            !fs::exists(fs::symlink_status(aside + "-journal", ec)))
            break;
    }
    fs::rename(path_, aside, ec);
    if (ec) {
        saveBlocked_ = true;
        err_ << "Settings file " << path_ << " is unusable (" << reason
             << ") and could not be moved aside to " << aside << " (" << ec.message()
             << "). Starting with empty settings; they will not be saved over it.\n";
        return;
    }
    // A journal left by a crash belongs to the old file: replayed into a new one it would
    // damage it.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::error_code sideEc;
        if (fs::exists(fs::symlink_status(path_ + suffix, sideEc)))
            fs::rename(path_ + suffix, aside + suffix, sideEc);
    }
    err_ << "Settings file " << path_ << " is unusable (" << reason << "); moved it to " << aside
         << ". Starting with empty settings.\n";
    if (!openFresh())
        err_ << "Settings file " << path_ << " could not be created; settings are kept in "
             << "memory until a save succeeds.\n";
}

// Connects to the file and makes sure it holds our table, without touching its values.
bool SqliteSettings::openFresh() {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DbPtr db(raw);
    if (rc != SQLITE_OK) return false;
    sqlite3_extended_result_codes(db.get(), 1);
    std::map<std::string, Value> onDisk;
    if (loadAll(db.get(), onDisk)) return false;
    db_ = std::move(db);
    return true;
}

bool SqliteSettings::store(const std::map<std::string, Value>& values) {
    if (saveBlocked_) {
        err_ << "Settings not saved: " << path_ << " was not read, so it is not written over.\n";
        return false;
    }
    if (!db_ && !openFresh()) {
        err_ << "Could not save settings to " << path_ << " (the file cannot be opened).\n";
        return false;
    }
    sqlite3* db = db_.get();
    Problem p = exec(db, "BEGIN IMMEDIATE");
    if (!p) p = exec(db, "DELETE FROM settings");
    StmtPtr insert;
    if (!p) p = prepare(db, "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)", insert);
    for (auto it = values.begin(); !p && it != values.end(); ++it) {
        const std::string& key = it->first;
        int rc = sqlite3_bind_text64(insert.get(), 1, key.data(), key.size(), SQLITE_STATIC,
                                     SQLITE_UTF8);
        if (rc == SQLITE_OK) rc = bindValue(insert.get(), it->second);
        if (rc == SQLITE_OK) rc = sqlite3_step(insert.get());
        if (rc != SQLITE_DONE) p = sqliteProblem(db, rc);
        sqlite3_reset(insert.get());
        sqlite3_clear_bindings(insert.get());
    }
    insert.reset();
    if (!p) p = exec(db, "COMMIT");
    if (!p) return true;
    if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
    err_ << "Could not save settings to " << path_ << " (" << p.why
         << "); the last save is kept.\n";
    return false;
}

}  // namespace mx
