// Reading JSON data files and reporting bad data with the file, object path and field.
#pragma once

#include <string>

#include "core/object/Registry.h"

namespace mx {

/// Where in the data a problem sits; empty parts are left out of the message.
struct DataPlace {
    std::string file;
    std::string object;  ///< object path, e.g. "CanvasHud/vidas"
    std::string field;   ///< e.g. "Text.text", "layer", "transform.position"
};

/// Bad data found by the scene loader: a LoadError that also tells where, for tools that
/// report per file.
class DataError : public LoadError {
public:
    DataError(DataPlace where, const std::string& message)
        : LoadError(message), place(std::move(where)) {}
    DataPlace place;
};

/// The message of a LoadError: `file: object "path", field "name": problem`.
[[nodiscard]] std::string describeDataError(const DataPlace& place, const std::string& problem);
/// Throws DataError (a LoadError) for `problem` at `place`.
[[noreturn]] void throwDataError(const DataPlace& place, const std::string& problem);

/// Deepest nesting of arrays and objects a data file may have. Object trees need two levels
/// per generation ("children": [ {...} ]), so this leaves room for kMaxObjectDepth.
inline constexpr std::size_t kMaxJsonDepth = 256;

/// Parses a JSON file. A missing or unreadable file, malformed JSON, a number out of range,
/// nesting deeper than kMaxJsonDepth and a key given twice in one object throw LoadError
/// naming the file and, where it is known, the line and column.
[[nodiscard]] Json readJsonFile(const std::string& path);
/// The same for JSON text that came from `file`.
[[nodiscard]] Json parseJsonText(const std::string& text, const std::string& file);

/// The JSON type of `j` in words ("a string", "an array", ...), for messages.
[[nodiscard]] std::string jsonKind(const Json& j);

}  // namespace mx
