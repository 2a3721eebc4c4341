// Data file reading and error messages.
#include "core/scene/DataError.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace mx {

// Leaves out the parts of the place that are empty. File a.json with object Door and field x
// gives: a.json: object "Door", field, the quoted x, a colon and the problem; with neither object
// nor field, just a.json: and the problem.
std::string describeDataError(const DataPlace& place, const std::string& problem) {
    std::string m = place.file.empty() ? std::string("<data>") : place.file;
    m += ":";
    if (!place.object.empty()) m += " object \"" + place.object + "\"";
    if (!place.field.empty())
        m += std::string(place.object.empty() ? "" : ",") + " field " + quoteText(place.field);
    if (!place.object.empty() || !place.field.empty()) m += ":";
    return m + " " + problem;
}

// Never returns. Callers depend on that: after a failed check they go straight on to use the value
// as if it were good.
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

// Offset just past the bracket that opens level `depth` + 1, skipping strings.
std::size_t offsetOfDepth(const std::string& text, std::size_t depth) {
    // Brackets inside strings do not nest, hence the small string scanner; a backslash skips the
    // next byte so that an escaped quote does not end the string.
    std::size_t level = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With depth 2, "[[[" returns 3, which lineColumn turns into the third bracket's own
            // column.
            if (++level > depth) return i + 1;
        } else if (c == ']' || c == '}') {
            if (level > 0) --level;
        }
    }
    return text.size();
}

// Builds the document from nlohmann's SAX events, without recursion, and stops at the first
// problem: a syntax error, a number out of range, nesting deeper than kMaxJsonDepth, or a key
// given twice in one object (nlohmann would keep the last without a word).
class DocumentReader {
public:
    // The caller owns `root`, which must outlive the reader. It is filled as events arrive, so
    // after a failure it holds only part of the document.
    explicit DocumentReader(Json& root) : root_(root) {}

    bool null() { return value(nullptr); }
    bool boolean(bool v) { return value(v); }
    bool number_integer(Json::number_integer_t v) { return value(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return value(v); }
    bool number_float(Json::number_float_t v, const std::string&) { return value(v); }
    bool string(std::string& v) { return value(std::move(v)); }
    bool binary(Json::binary_t&) { return fail("binary data is not JSON", std::string::npos); }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(std::string& k) {
        // The top of the stack is an object here, since the parser reports keys only inside one.
        // Checking before the value arrives stops the later one from replacing the first.
        if (stack_.back()->contains(k)) {
            duplicate = k;
            return fail("the key " + quoteText(k) + " appears twice in one object",
                        std::string::npos);
        }
        key_ = std::move(k);
        return true;
    }
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& e) {
        if (e.id == 406)  // nlohmann's "number overflow"
            return fail("a number out of range: " + cutToken(token), position);
        std::string what = e.what();
        // Keep nlohmann's explanation without its own place and with a short token.
        const auto colon = what.find(": ", what.find("parse error"));
        std::string detail = colon == std::string::npos ? what : what.substr(colon + 2);
        if (const auto last = detail.find("; last read: "); last != std::string::npos)
            detail = detail.substr(0, last) + "; last read: " + cutToken(token);
        return fail(detail, position);
    }

    std::string problem;
    std::size_t position = std::string::npos;  ///< byte offset of the problem, when known
    bool tooDeep = false;
    std::string duplicate;  ///< the key given twice

private:
    // Shortens the token before quoting, so a syntax error in a very long string does not copy it
    // all into the message.
    static std::string cutToken(const std::string& token) {
        return quoteText(token.substr(0, kQuoteLimit + 1));
    }
    // Returning false tells nlohmann to stop, so the first problem is the one kept.
    bool fail(std::string why, std::size_t at) {
        problem = std::move(why);
        position = at;
        return false;
    }
    // Puts a value where it belongs and returns its address: the root when nothing is open, else
    // the end of the open array or the slot of the last key.
    Json* place(Json v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Json& top = *stack_.back();
        if (top.is_array()) {
            top.push_back(std::move(v));
            return &top.back();
        }
        // key() has refused repeats, so this creates a new slot.
        Json& slot = top[key_];
        slot = std::move(v);
        return &slot;
    }
    bool value(Json v) {
        place(std::move(v));
        return true;
    }
    bool open(Json container) {
        // Tested before pushing, so exactly kMaxJsonDepth containers may be open at once.
        if (stack_.size() >= kMaxJsonDepth) {
            tooDeep = true;
            return fail("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels",
                        std::string::npos);
        }
        // The stack holds pointers into the tree. They stay valid because a parent gets no new
        // element while its child is open, so its storage cannot move under the child.
        stack_.push_back(place(std::move(container)));
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }

    Json& root_;
    std::vector<Json*> stack_;
    std::string key_;
};

}  // namespace

Json readJsonFile(const std::string& path) {
    // Binary mode leaves line ends as they are, so that byte offsets in error messages match the
    // file.
    std::ifstream in(path, std::ios::binary);
    if (!in) throwDataError({path, {}, {}}, "cannot open the file");
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) throwDataError({path, {}, {}}, "cannot read the file");
    return parseJsonText(buffer.str(), path);
}

// `file` is used only in messages. On success the document is returned whole; each failure ends in
// a DataError, never in nlohmann's own parse exception.
Json parseJsonText(const std::string& text, const std::string& file) {
    Json doc;
    DocumentReader reader(doc);
    if (Json::sax_parse(text, &reader)) return doc;
    // A repeated key is reported as the field of the error, cut to kQuoteLimit, instead of by line
    // and column.
    if (!reader.duplicate.empty())
        throwDataError({file, {}, reader.duplicate.substr(0, kQuoteLimit)}, reader.problem);
    std::size_t at = reader.position;
    // nlohmann gives no position when a container opens, so the text is scanned again for the
    // bracket that went one level too deep.
    if (reader.tooDeep) at = offsetOfDepth(text, kMaxJsonDepth);
    const std::string where = at == std::string::npos ? "" : " at " + lineColumn(text, at);
    throwDataError({file, {}, {}}, "malformed JSON" + where + ": " + reader.problem);
}

// Words for "expected ..., got ..." messages, article included. nlohmann stores signed and
// unsigned integers as separate types; both read as "an integer", and "a number" is left for
// floating-point values.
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
