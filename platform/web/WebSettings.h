// Stored settings of the browser build: a JSON file in the data folder, which the browser keeps
// in IndexedDB (the folder is written back after every save).
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "core/services/Settings.h"

namespace mx {

class WebSettings final : public Settings {
public:
    static constexpr const char* kFileName = "settings.json";
    /// Called after each good save so that the file outlives the page (IndexedDB).
    using Persist = std::function<void()>;

    /// The settings stored in `file`; none stored yet reads as empty. A file that is not a
    /// settings file is set aside as `file`.bad with a line on `err`, and play starts afresh.
    static std::unique_ptr<WebSettings> open(const std::string& file, Persist persist,
                                             std::ostream& err);

protected:
    /// Writes a new file beside the old one and renames it over, so that a failed write
    /// leaves the last good file.
    bool store(const std::map<std::string, Value>& values) override;

private:
    WebSettings(std::string file, Persist persist)
        : file_(std::move(file)), persist_(std::move(persist)) {}

    std::string file_;
    Persist persist_;
};

}  // namespace mx
