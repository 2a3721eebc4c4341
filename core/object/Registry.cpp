// Registry lookups, copying and dumping of registered fields, and calls by name.
#include "core/object/Registry.h"

#include "core/Engine.h"

namespace mx {

namespace {

// Appends a readable form of j and stops going deeper once `out` is past the limit, so quoting a
// huge value stays cheap. The result may overshoot by the last piece and the closing brackets; the
// caller trims it with cut.
void quoteInto(const Json& j, std::string& out) {
    if (out.size() > kQuoteLimit) return;
    switch (j.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = j.begin(); it != j.end() && out.size() <= kQuoteLimit; ++it) {
                out += first ? "" : ", ";
                first = false;
                out += quoteText(it.key()) + ": ";
                quoteInto(it.value(), out);
            }
            out += '}';
            break;
        }
        case Json::value_t::array: {
            out += '[';
            for (std::size_t i = 0; i < j.size() && out.size() <= kQuoteLimit; ++i) {
                out += i ? ", " : "";
                quoteInto(j[i], out);
            }
            out += ']';
            break;
        }
        case Json::value_t::string:
            // A long text is already shortened here, so its own "..." can appear inside the quote.
            out += quoteText(j.get_ref<const std::string&>());
            break;
        default:
            out += j.dump();
            break;
    }
}

// The result may be three bytes longer than the limit, for the dots.
std::string cut(std::string s) {
    if (s.size() <= kQuoteLimit) return s;
    // Cut on a character boundary, so that the quote stays valid UTF-8.
    std::size_t at = kQuoteLimit;
    while (at > 0 && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) --at;
    // If the limit falls on the second byte of a two-byte character such as C3 A9, `at` has
    // stepped back to C3 and the whole character is dropped.
    s.resize(at);
    return s + "...";
}

}  // namespace

std::string quoteJson(const Json& j) {
    std::string out;
    quoteInto(j, out);
    return cut(std::move(out));
}

std::string quoteText(std::string_view s) {
    // One byte more than the limit is enough for cut to see that the text was too long, without
    // copying all of it.
    const Json text = std::string(s.substr(0, kQuoteLimit + 1));
    // The slice above may end inside a character, and the text may not be valid UTF-8 at all. The
    // default error handler would throw on that; this one puts a replacement character instead.
    return cut(text.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Makes control characters visible and keeps the text on one line: a newline becomes \x0a, while a
// tab stays. Backslashes are not escaped, so the result can't be turned back with certainty.
std::string escapeControls(std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7f) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else if (c == 0xc2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(s[i + 1]) <= 0x9f) {
            const auto code = static_cast<unsigned char>(s[++i]);
            out += "\\u00";
            out += kHex[code >> 4];
            out += kHex[code & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

const char* argTypeName(ArgType t) {
    switch (t) {
        case ArgType::None:
            return "none";
        case ArgType::Int:
            return "int";
        case ArgType::Float:
            return "float";
        case ArgType::String:
            return "string";
        case ArgType::Bool:
            return "bool";
    }
    // Reached only for a value outside the enum. With no default case above, compilers can warn
    // when a new enumerator is left out.
    return "?";
}

namespace {
// Returns the first exact match, or null. The pointer leads into the vector and goes stale if the
// vector grows.
template <class V>
auto findByName(const std::vector<V>& v, std::string_view n) -> const V* {
    for (const auto& e : v)
        if (e.name == n) return &e;
    return nullptr;
}
}  // namespace

const FieldInfo* ComponentInfo::field(std::string_view n) const { return findByName(fields, n); }
const OpInfo* ComponentInfo::op(std::string_view n) const { return findByName(ops, n); }
const SequenceInfo* ComponentInfo::sequence(std::string_view n) const {
    return findByName(sequences, n);
}
const TimerInfo* ComponentInfo::timer(std::string_view n) const { return findByName(timers, n); }

// Built on the first call, so it is ready even when used during static initialisation.
ComponentRegistry& ComponentRegistry::global() {
    static ComponentRegistry registry;
    return registry;
}

// Entries are held by pointer, so the returned address stays good when more types are added.
const ComponentInfo* ComponentRegistry::find(std::string_view name) const {
    for (const auto& i : infos_)
        if (i->name == name) return i.get();
    return nullptr;
}

// Matches the exact type only: a derived type isn't found through its base's entry.
const ComponentInfo* ComponentRegistry::find(std::type_index type) const {
    for (const auto& i : infos_)
        if (i->type == type) return i.get();
    return nullptr;
}

std::shared_ptr<Component> ComponentRegistry::create(const ComponentInfo& info) const {
    auto c = info.create();
    // The component keeps a pointer to the entry, not a copy, so the entry must outlive it. The
    // owner is still null at this point.
    c->info_ = &info;
    return c;
}

// `dst` must be of the same registered type as `src`, since only the source's field list is used.
// Without an entry nothing is copied.
void ComponentRegistry::copyFields(const Component& src, Component& dst, const CloneMap& map) {
    const ComponentInfo* info = src.info();
    if (!info) return;
    for (const auto& f : info->fields) f.copy(src, dst, map);
}

Json ComponentRegistry::dumpFields(const Component& c) {
    Json out = Json::object();
    if (const ComponentInfo* info = c.info())
        for (const auto& f : info->fields) out[f.name] = f.dump(c);
    return out;
}

namespace {

/// Converts `a` to the type `want` where the obvious numeric conversion allows (a slider's
/// float for an int operation, ...); returns the problem, or an empty text.
std::string convertArg(const OpInfo& op, ArgType want, Arg& a) {
    switch (want) {
        case ArgType::None:
            a = std::monostate{};
            break;
        case ArgType::Int:
            if (const float* f = std::get_if<float>(&a)) {
                // Outside the int range (or NaN) the conversion would be undefined.
                if (!(*f >= -2147483648.0f && *f < 2147483648.0f))
                    return "operation '" + op.name + "' takes an int, got " + std::to_string(*f);
                // Drops the fraction toward zero: 2.9 becomes 2 and -2.9 becomes -2.
                a = static_cast<int>(*f);
            }
            if (!std::holds_alternative<int>(a)) return "operation '" + op.name + "' takes an int";
            break;
        case ArgType::Float:
            // Large ints may be rounded: 16777217 becomes 16777216.
            if (const int* i = std::get_if<int>(&a)) a = static_cast<float>(*i);
            if (!std::holds_alternative<float>(a))
                return "operation '" + op.name + "' takes a float";
            break;
        case ArgType::Bool:
            if (!std::holds_alternative<bool>(a)) return "operation '" + op.name + "' takes a bool";
            break;
        case ArgType::String:
            if (!std::holds_alternative<std::string>(a))
                return "operation '" + op.name + "' takes a string";
            break;
    }
    return {};
}

}  // namespace

Json argJson(const Arg& a) {
    return std::visit(
        [](const auto& v) -> Json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<V, float>)
                return shortestDecimal(v);
            else
                return v;
        },
        a);
}

std::string callOperation(Component& c, std::string_view opName, const Arg& arg) {
    const ComponentInfo* info = c.info();
    const OpInfo* op = info ? info->op(opName) : nullptr;
    // One argument for an operation that takes one; none is passed to one that takes none.
    const bool one = op && op->args.size() == 1;
    // A wrong name or an operation with several arguments also gets here with an empty list; the
    // overload below then returns the error text.
    return callOperation(c, opName, one ? std::vector<Arg>{arg} : std::vector<Arg>{}, nullptr);
}

// Returns an empty text on success and the problem otherwise. Every check and conversion comes
// before the call, so on a problem the operation hasn't run and `result` is untouched.
std::string callOperation(Component& c, std::string_view opName, const std::vector<Arg>& args,
                          Arg* result) {
    const ComponentInfo* info = c.info();
    if (!info) return "component has no registered type";
    const OpInfo* op = info->op(opName);
    if (!op) return info->name + " has no operation '" + std::string(opName) + "'";
    if (args.size() != op->args.size())
        return "operation '" + op->name + "' takes " + std::to_string(op->args.size()) +
               " argument" + (op->args.size() == 1 ? "" : "s") + ", got " +
               std::to_string(args.size());
    // Conversion changes arguments in place, so it works on a copy.
    std::vector<Arg> a = args;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::string err = convertArg(*op, op->args[i], a[i]); !err.empty()) return err;
    // The operation may destroy its own object, and the trace code below still reads `c`.
    KeepAlive keep(c);
    const Arg out = op->call(c, a);
    if (result) *result = out;
    // Traced after the call, so an operation called from inside this one is reported first. The
    // arguments shown are the converted ones: 2.9 given to an int operation appears as 2.
    if (c.hasObject() && c.engine().trace().wanted()) {
        Json details{{"object", c.object().path()},
                     {"id", c.object().id()},
                     {"behaviour", info->name},
                     {"operation", op->name},
                     {"arguments", Json::array()}};
        for (const Arg& x : a) details["arguments"].push_back(argJson(x));
        if (op->result != ArgType::None) details["result"] = argJson(out);
        c.engine().trace().emit("call", std::move(details));
    }
    return {};
}

}  // namespace mx
