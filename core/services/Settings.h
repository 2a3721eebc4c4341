// Stored settings: int, float and string values by key, kept in memory until save().
#pragma once

#include <map>
#include <string>
#include <variant>

namespace mx {

/// The store behind the settings: the in-memory map is what the game reads and writes;
/// save() hands a snapshot to the backend (SQLite on disk, nothing in tests).
class Settings {
public:
    using Value = std::variant<int, float, std::string>;
    virtual ~Settings() = default;

    /// A missing (or differently typed) key reads 0, 0.0 or the empty text.
    [[nodiscard]] int getInt(const std::string& key, int fallback = 0) const;
    [[nodiscard]] float getFloat(const std::string& key, float fallback = 0) const;
    [[nodiscard]] std::string getString(const std::string& key,
                                        const std::string& fallback = {}) const;
    [[nodiscard]] bool hasKey(const std::string& key) const { return values_.count(key) > 0; }
    void setInt(const std::string& key, int v) { values_[key] = v; }
    void setFloat(const std::string& key, float v) { values_[key] = v; }
    void setString(const std::string& key, std::string v) { values_[key] = std::move(v); }
    void deleteKey(const std::string& key) { values_.erase(key); }
    void deleteAll() { values_.clear(); }
    /// Writes everything to the backend, all or nothing. Returns false (and keeps the values
    /// in memory) when the backend could not store them.
    bool save() { return store(values_); }
    [[nodiscard]] const std::map<std::string, Value>& values() const { return values_; }

protected:
    virtual bool store(const std::map<std::string, Value>& values) = 0;
    std::map<std::string, Value> values_;
};

/// Settings that live only as long as the process (tests, headless runs without a file).
class MemorySettings final : public Settings {
public:
    int saves = 0;  ///< how many times save() was called

protected:
    bool store(const std::map<std::string, Value>&) override {
        ++saves;
        return true;
    }
};

}  // namespace mx
