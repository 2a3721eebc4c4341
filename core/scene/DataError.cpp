// Data file reading and error messages.
#include "core/scene/DataError.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace mx {

std::string describeDataError(const DataPlace& place, const std::string& problem) {
    std::string m = place.file.empty() ? std::string("<data>") : place.file;
    m += ":";
    if (!place.object.empty()) m += " object \"" + place.object + "\"";
    if (!place.field.empty())
        m += std::string(place.object.empty() ? "" : ",") + " field \"" + place.field + "\"";
    if (!place.object.empty() || !place.field.empty()) m += ":";
    return m + " " + problem;
}

void throwDataError(const DataPlace& place, const std::string& problem) {
    throw DataError(place, describeDataError(place, problem));
}

namespace {
// Line and column (1-based) of a byte offset, for syntax errors.
std::string lineColumn(const std::string& text, std::size_t offset) {
    int line = 1, column = 1;
    for (std::size_t i = 0; i < text.size() && i + 1 < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}
}  // namespace

Json readJsonFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throwDataError({path, {}, {}}, "cannot open the file");
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    // nlohmann keeps the last of two equal keys without a word; a scene author wants to know.
    std::vector<std::vector<std::string>> keys;
    std::string duplicate;
    auto watch = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) {
            keys.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            if (!keys.empty()) keys.pop_back();
        } else if (event == Json::parse_event_t::key && !keys.empty() && duplicate.empty()) {
            const std::string k = parsed.get<std::string>();
            auto& seen = keys.back();
            if (std::find(seen.begin(), seen.end(), k) != seen.end()) duplicate = k;
            seen.push_back(k);
        }
        return true;
    };
    try {
        Json doc = Json::parse(text, watch);
        if (!duplicate.empty())
            throwDataError({path, {}, duplicate},
                           "the key \"" + duplicate + "\" appears twice in one object");
        return doc;
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        // Keep nlohmann's explanation but give the place as line and column.
        const auto colon = what.find(": ", what.find("parse error"));
        const std::string detail = colon == std::string::npos ? what : what.substr(colon + 2);
        throwDataError({path, {}, {}},
                       "malformed JSON at " + lineColumn(text, e.byte) + ": " + detail);
    }
}

std::string jsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        default:
            return "a value";
    }
}

}  // namespace mx
