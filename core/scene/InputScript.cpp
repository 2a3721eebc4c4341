// Input script parsing and the built-in command verbs.
#include "core/scene/InputScript.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <type_traits>
#include <variant>

#include "core/Engine.h"
#include "core/ui/Widgets.h"

namespace mx {

// ---------------------------------------------------------------- words and numbers

std::vector<std::string> splitScriptLine(const std::string& line) {
    // Words end at a space, tab or carriage return, so files with Windows line ends split the same
    // way. The characters # and " have their special meaning at the start of a word alone: a#b
    // stays one word, while an object id path such as #12 must be written "#12" in quotes or the
    // rest of the line is dropped as a comment.
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // The quoted text becomes a word even when it is empty, which is how a script passes
            // an empty argument. The closing quote ends the word by itself, so "a"b gives the two
            // words a and b.
            std::string w;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    w += line[i++];
                } else {
                    w += d;
                }
            }
            if (!closed) throw std::invalid_argument("a quoted text is not closed");
            words.push_back(std::move(w));
        } else {
            std::size_t j = i;
            while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
            words.push_back(line.substr(i, j - i));
            i = j;
        }
    }
    return words;
}

namespace {

// Accepts the text when strtod used all of it, so "1.5x" is refused. The test for an empty text is
// needed because strtod then leaves end at the start, which is also the end of the text, and 0
// would be returned. The finite test refuses "inf" and "nan" as well as overflow such as 1e999.
double toDouble(const std::string& s, const char* what) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // Too small to tell from 0 is fine (it reads as 0 or nearly so); too large is not.
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v))
        throw std::invalid_argument(std::string("expected ") + what + ", got " + quoteText(s));
    return v;
}

// The range is tested on the double, before the cast, because converting a double beyond the float
// range is undefined. 1e39 is a valid double but is refused here.
float toFloat(const std::string& s, const char* what = "a number") {
    const double v = toDouble(s, what);
    if (std::abs(v) > static_cast<double>(FLT_MAX))
        throw std::invalid_argument(std::string("expected ") + what + " in the float range, got " +
                                    quoteText(s));
    return static_cast<float>(v);
}

// Reads base 10 and must use up the whole text, so "3.5" and "0x10" are refused.
int toInt(const std::string& s) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number fail. Where long has 64 bits, 3000000000 converts without an error and the
    // INT32 limits catch it; where long has 32 bits, ERANGE does.
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || end != s.c_str() + s.size() || errno == ERANGE || v < INT32_MIN ||
        v > INT32_MAX)
        throw std::invalid_argument("expected an integer, got " + quoteText(s));
    return static_cast<int>(v);
}

bool toBool(const std::string& s) {
    if (s == "true") return true;
    if (s == "false") return false;
    throw std::invalid_argument("expected true or false, got " + quoteText(s));
}

// Turns one script word into the argument type an operation declares, through the strict readers
// above. Each of them throws invalid_argument on bad text, which parse() turns into an error with
// file and line.
Arg toArg(ArgType type, const std::string& s) {
    switch (type) {
        case ArgType::None:
            throw std::invalid_argument("the operation takes no argument");
        case ArgType::Int:
            return toInt(s);
        case ArgType::Float:
            return toFloat(s);
        case ArgType::Bool:
            return toBool(s);
        case ArgType::String:
            return s;
    }
    return {};
}

Reachability toReachability(const std::string& s) {
    if (s == "none") return Reachability::None;
    if (s == "carrier") return Reachability::CarrierData;
    if (s == "local") return Reachability::LocalNetwork;
    throw std::invalid_argument("expected none, carrier or local, got " + quoteText(s));
}

ShowResult toShowResult(const std::string& s) {
    if (s == "failed") return ShowResult::Failed;
    if (s == "skipped") return ShowResult::Skipped;
    if (s == "finished") return ShowResult::Finished;
    throw std::invalid_argument("expected failed, skipped or finished, got " + quoteText(s));
}

// Lets the ads command tell "ads result failed" from a form that names a placement. Its words must
// stay the same as those toShowResult accepts, since the command converts right after this test
// succeeds.
bool isShowResult(const std::string& s) {
    return s == "failed" || s == "skipped" || s == "finished";
}

/// A placement as scripts write it: "default" (or "") is the default placement.
std::string placementOf(const std::string& s) { return s == "default" ? std::string() : s; }

// Reads a[0] and a[1] without testing the size, relying on the verb's minimum of two arguments,
// which parse() enforces before it calls a check. The forms accepted here must match the branches
// of the ads command's run function.
void checkAds(const std::vector<std::string>& a) {
    if (a[0] == "supported") {
        if (a.size() != 2) throw std::invalid_argument("usage: ads supported true|false");
        (void)toBool(a[1]);
    } else if (a[0] == "ready") {
        // The flag is the last word in both forms: a[1] in "ads ready true" and a[2] in "ads ready
        // shop true".
        if (a.size() > 3) throw std::invalid_argument("usage: ads ready [PLACEMENT] true|false");
        (void)toBool(a.back());
    } else if (a[0] == "result") {
        // With two arguments the second must be a result. With three or more, a[1] is taken as a
        // placement even if it reads like a result: "ads result failed skipped" queues Skipped for
        // a placement called failed.
        if (a.size() == 2 && isShowResult(a[1])) return;
        if (a.size() < 3)
            throw std::invalid_argument(
                "expected failed, skipped or finished, or a placement and its results, got \"" +
                a[1] + "\"");
        for (std::size_t i = 2; i < a.size(); ++i) (void)toShowResult(a[i]);
    } else {
        throw std::invalid_argument("expected supported, ready or result, got \"" + a[0] + "\"");
    }
}

// The type word decides which alternative the returned variant holds, and the setting command
// picks its setter from that. So "float 3" is stored as a float and "string 3" as text.
Settings::Value toSetting(const std::string& type, const std::string& value) {
    if (type == "int") return toInt(value);
    if (type == "float") return toFloat(value);
    if (type == "string") return value;
    throw std::invalid_argument("expected int, float or string, got \"" + type + "\"");
}

/// Most arguments a script call may pass.
constexpr std::size_t kMaxCallArgs = 16;

// Looks the names up in the global registry, so it needs no engine or object and can serve at
// parse time as well as when the command runs.
const OpInfo& checkedOp(const std::string& behaviour, const std::string& op) {
    const ComponentInfo* info = ComponentRegistry::global().find(behaviour);
    if (!info) throw std::invalid_argument("unknown behaviour " + quoteText(behaviour));
    const OpInfo* o = info->op(op);
    if (!o)
        throw std::invalid_argument(quoteText(behaviour) + " has no operation " + quoteText(op));
    return *o;
}

/// A call's arguments (the words after the operation), read as the operation's types.
std::vector<Arg> callArgs(const OpInfo& op, const std::vector<std::string>& a) {
    // The first three words are the path, the behaviour and the operation. The subtraction is
    // unsigned and would wrap for a shorter list; the call verb's minimum of three arguments
    // prevents that.
    const std::size_t given = a.size() - 3;
    if (op.args.empty() && given > 0)
        throw std::invalid_argument("operation " + quoteText(a[2]) + " takes no argument");
    if (op.args.size() == 1 && given != 1)
        throw std::invalid_argument("operation " + quoteText(a[2]) + " takes a " +
                                    argTypeName(op.arg) + " argument");
    // Operations with no or one argument have been dealt with above, so a mismatch here concerns
    // an operation with several, and the message lists their types in order.
    if (given != op.args.size()) {
        std::string types;
        for (const ArgType t : op.args)
            types += std::string(types.empty() ? "" : ", ") + argTypeName(t);
        throw std::invalid_argument("operation " + quoteText(a[2]) + " takes " +
                                    std::to_string(op.args.size()) + " arguments (" + types + ")");
    }
    std::vector<Arg> out;
    for (std::size_t i = 0; i < given; ++i) out.push_back(toArg(op.args[i], a[3 + i]));
    return out;
}

// Checks the behaviour, the operation and the argument words while the script is parsed. The path
// in a[0] is left for run time, because the object has to be looked up in a running engine.
void checkCall(const std::vector<std::string>& a) { (void)callArgs(checkedOp(a[1], a[2]), a); }

// A missing object is a runtime_error rather than an invalid_argument: it shows up while a command
// runs, and runDue() adds the file, line and verb to it.
SceneObject& object(ScriptHost& h, const std::string& path) {
    SceneObject* o = findObjectByPath(h.engine, path);
    if (!o) throw std::runtime_error("no object " + quoteText(path));
    return *o;
}

template <class T>
T& componentOf(ScriptHost& h, const std::string& path, const char* what) {
    SceneObject& o = object(h, path);
    T* c = o.get<T>();
    if (!c) throw std::runtime_error("object " + quoteText(path) + " has no " + what);
    return *c;
}

ScriptedPlatform& scriptedPlatform(ScriptHost& h) {
    // Casting the address gives nullptr when the engine runs with another kind of platform, where
    // casting the reference would throw bad_cast with a less useful message.
    auto* p = dynamic_cast<ScriptedPlatform*>(&h.engine.platform());
    if (!p) throw std::runtime_error("the platform of this run is not scripted");
    return *p;
}

ScriptedAds& scriptedAds(ScriptHost& h) {
    auto* a = dynamic_cast<ScriptedAds*>(&h.engine.ads());
    if (!a) throw std::runtime_error("the advertising service of this run is not scripted");
    return *a;
}

using Args = std::vector<std::string>;

// Each entry holds the least and greatest argument count, the usage text, a check and a run
// function. The check gets the words alone and is called by parse(), so bad values are reported
// before the run begins; the run function gets the host when the command is due. Commands keep
// their words as text, so run converts them again with the same readers.
std::map<std::string, ScriptVerb> builtInVerbs() {
    std::map<std::string, ScriptVerb> v;
    auto none = [](const Args&) {};
    auto secondFloat = [](const Args& a) { (void)toFloat(a[1]); };

    v["axis"] = {2, 2, "axis NAME VALUE", secondFloat, [](ScriptHost& h, const Args& a) {
                     h.engine.input().setAxis(a[0], toFloat(a[1]));
                 }};
    v["stdaxis"] = {2, 2, "stdaxis NAME VALUE", secondFloat, [](ScriptHost& h, const Args& a) {
                        h.engine.input().setStandardAxis(a[0], toFloat(a[1]));
                    }};
    v["press"] = {1, 1, "press BUTTON", none,
                  [](ScriptHost& h, const Args& a) { h.engine.input().pressButton(a[0]); }};
    v["release"] = {1, 1, "release BUTTON", none,
                    [](ScriptHost& h, const Args& a) { h.engine.input().releaseButton(a[0]); }};
    v["key"] = {1, 1, "key NAME", none,
                [](ScriptHost& h, const Args& a) { h.engine.input().pressKey(a[0]); }};
    // A missing object or a missing Button stops the script with an error, but a button that
    // refuses the click just leaves a note and the script goes on.
    v["click"] = {1, 1, "click PATH", none, [](ScriptHost& h, const Args& a) {
                      if (!componentOf<Button>(h, a[0], "Button").click())
                          h.note() << "click: button \"" << a[0]
                                   << "\" is inactive, disabled or not interactable\n";
                  }};
    v["slider"] = {2, 2, "slider PATH VALUE", secondFloat, [](ScriptHost& h, const Args& a) {
                       componentOf<Slider>(h, a[0], "Slider").setValue(toFloat(a[1]));
                   }};
    v["type"] = {2, 2, "type PATH TEXT", none, [](ScriptHost& h, const Args& a) {
                     componentOf<InputField>(h, a[0], "InputField").type(a[1]);
                 }};
    v["call"] = {3, 3 + kMaxCallArgs, "call PATH BEHAVIOUR OPERATION [ARGUMENT...]", checkCall,
                 [](ScriptHost& h, const Args& a) {
                     SceneObject& o = object(h, a[0]);
                     Component* target = nullptr;
                     // Picks the first live component whose registered name equals the word in the
                     // script. Empty slots, components already destroyed and those without
                     // registry info are passed over.
                     for (const auto& c : o.components())
                         if (c && !c->isDestroyed() && c->info() && c->info()->name == a[1]) {
                             target = c.get();
                             break;
                         }
                     if (!target)
                         throw std::runtime_error("object " + quoteText(a[0]) + " has no " +
                                                  quoteText(a[1]));
                     const OpInfo& op = checkedOp(a[1], a[2]);
                     // The operation reports failure as text, and an empty text means success. The
                     // text is thrown so that runDue() can add the script line to it.
                     const std::string err = callOperation(*target, a[2], callArgs(op, a), nullptr);
                     if (!err.empty()) throw std::runtime_error(err);
                 }};
    v["network"] = {1, 1, "network none|carrier|local",
                    [](const Args& a) { (void)toReachability(a[0]); },
                    [](ScriptHost& h, const Args& a) {
                        scriptedPlatform(h).reachabilityValue = toReachability(a[0]);
                    }};
    // The check resolves the name into a throwaway string just to see whether it is known. The run
    // function resolves it again, straight into the scripted platform's value.
    v["language"] = {1, 1, "language NAME",
                     [](const Args& a) {
                         std::string name;
                         if (!languageNamed(a[0], name))
                             throw std::invalid_argument("unknown language " + quoteText(a[0]) +
                                                         " (a code or name: es, Spanish, en, ...)");
                     },
                     [](ScriptHost& h, const Args& a) {
                         (void)languageNamed(a[0], scriptedPlatform(h).languageValue);
                     }};
    v["platform"] = {
        1, 1, "platform NAME",
        [](const Args& a) {
            RuntimePlatform p;
            if (!parseRuntimePlatform(a[0], p))
                throw std::invalid_argument("unknown running platform " + quoteText(a[0]));
        },
        [](ScriptHost& h, const Args& a) {
            parseRuntimePlatform(a[0], scriptedPlatform(h).runtimeValue);
        }};
    v["ads"] = {2, 64,
                "ads supported true|false, ads ready [PLACEMENT] true|false, ads result RESULT, "
                "or ads result PLACEMENT RESULT...",
                checkAds, [](ScriptHost& h, const Args& a) {
                    ScriptedAds& ads = scriptedAds(h);
                    if (a[0] == "supported") {
                        ads.supported = toBool(a[1]);
                    } else if (a[0] == "ready" && a.size() == 2) {
                        // The form without a placement sets the general answer and drops the
                        // answers given earlier for single placements, so a later "ads ready P
                        // false" has to come after it to count.
                        ads.ready = toBool(a[1]);
                        ads.readyFor.clear();
                    } else if (a[0] == "ready") {
                        ads.readyFor[placementOf(a[1])] = toBool(a[2]);
                    } else if (a.size() == 2 && isShowResult(a[1])) {
                        ads.result = toShowResult(a[1]);
                        ads.resultsFor.clear();
                    } else {
                        // Results are added behind those already queued for the placement, so
                        // repeated commands build one sequence. "ads result default failed
                        // finished" appends Failed and then Finished under the empty key, which
                        // stands for the default placement.
                        auto& queue = ads.resultsFor[placementOf(a[1])];
                        for (std::size_t i = 2; i < a.size(); ++i)
                            queue.push_back(toShowResult(a[i]));
                    }
                }};
    v["setting"] = {3, 3, "setting KEY int|float|string VALUE",
                    [](const Args& a) { (void)toSetting(a[1], a[2]); },
                    [](ScriptHost& h, const Args& a) {
                        // The generic lambda is compiled once per alternative of the variant. The
                        // if constexpr chain keeps just the matching setter in each, with string
                        // as the remaining case, so a new alternative would need its own branch.
                        std::visit(
                            [&](const auto& value) {
                                using V = std::decay_t<decltype(value)>;
                                Settings& s = h.engine.settings();
                                if constexpr (std::is_same_v<V, int>)
                                    s.setInt(a[0], value);
                                else if constexpr (std::is_same_v<V, float>)
                                    s.setFloat(a[0], value);
                                else
                                    s.setString(a[0], value);
                            },
                            toSetting(a[1], a[2]));
                    }};
    // Both limits are allowed, so 0 is a valid time scale. The check makes a value outside them
    // fail at parse time rather than in the middle of a run.
    v["timescale"] = {
        1, 1, "timescale VALUE",
        [](const Args& a) {
            const float s = toFloat(a[0]);
            if (!(s >= 0 && s <= kMaxTimeScale))
                throw std::invalid_argument("a time scale is from 0 to " +
                                            std::to_string(static_cast<int>(kMaxTimeScale)));
        },
        [](ScriptHost& h, const Args& a) { h.engine.setTimeScale(toFloat(a[0])); }};
    v["load"] = {
        1, 1, "load SCENE|BUILD-INDEX", none, [](ScriptHost& h, const Args& a) {
            bool ok = false;
            // A word that reads as an integer is taken as a build index; anything else makes toInt
            // throw and is tried as a scene name. "load 2" therefore asks for index 2, even if
            // some scene is named 2.
            try {
                ok = h.engine.loadScene(toInt(a[0]));
            } catch (const std::invalid_argument&) {
                ok = h.engine.loadScene(a[0]);
            }
            if (!ok) throw std::runtime_error("no scene " + quoteText(a[0]) + " in the build list");
        }};
    v["quit"] = {0, 0, "quit", none, [](ScriptHost& h, const Args&) { h.engine.quit(); }};
    v["dump"] = {1, 1, "dump FILE", none, [](ScriptHost& h, const Args& a) {
                     // Without a dump function the command is an error that ends the script,
                     // unlike screenshot, which leaves a note and carries on, and delta, which
                     // does nothing when the host has no setter.
                     if (!h.dump) throw std::runtime_error("this run cannot write state dumps");
                     h.dump(a[0]);
                 }};
    v["delta"] = {
        1, 1, "delta SECONDS",
        [](const Args& a) {
            const float d = toFloat(a[0]);
            // Zero is refused here, although timescale accepts it; the upper limit itself is
            // allowed.
            if (!(d > 0 && d <= kMaxFrameDelta))
                throw std::invalid_argument("a frame's delta time is above 0 and at most " +
                                            std::to_string(kMaxFrameDelta) + " s");
        },
        [](ScriptHost& h, const Args& a) {
            if (h.setFrameDelta) h.setFrameDelta(toFloat(a[0]));
        }};
    v["screenshot"] = {1, 1, "screenshot FILE", none, [](ScriptHost& h, const Args& a) {
                           if (!h.screenshot) {
                               h.note() << "screenshot: nothing is drawn in a headless run; \""
                                        << a[0] << "\" not written\n";
                               return;
                           }
                           h.screenshot(a[0]);
                       }};
    return v;
}

std::string tooLate(const std::string& w) {
    return "a time after the longest run (" + std::to_string(kMaxRunFrames) +
           " frames): " + quoteText(w);
}

// Time word: seconds ("1.5", "1.5s") or a frame count ("90f").
std::int64_t toFrame(const std::string& w) {
    // The last letter selects the unit: "90f" is frame 90 as written, while "1.5" and "1.5s" are
    // seconds. The sign test is explicit because strtoll would accept "+90" and "-90".
    if (!w.empty() && w.back() == 'f') {
        const std::string n = w.substr(0, w.size() - 1);
        char* end = nullptr;
        errno = 0;
        const long long f = std::strtoll(n.c_str(), &end, 10);
        if (n.empty() || end != n.c_str() + n.size() || n[0] == '-' || n[0] == '+')
            throw std::invalid_argument("expected a frame count like \"90f\", got " + quoteText(w));
        if (errno == ERANGE || f > kMaxRunFrames) throw std::invalid_argument(tooLate(w));
        return f;
    }
    const std::string n = !w.empty() && w.back() == 's' ? w.substr(0, w.size() - 1) : w;
    const double t = toDouble(n, "a time in seconds (\"1.5\") or frames (\"90f\")");
    if (t < 0) throw std::invalid_argument("a time cannot be negative: " + quoteText(w));
    // Past the longest run the frame would not even be a number.
    const double frame = t * InputScript::kFramesPerSecond;
    // Must come before the cast below, since converting a double too large for the integer type is
    // undefined. The product is then rounded up, so a time between two frames waits for the later
    // one: with 0.5 s at frame 30, 1.51 s gives 90.6 and becomes frame 91.
    if (frame > static_cast<double>(kMaxRunFrames)) throw std::invalid_argument(tooLate(w));
    // The small allowance keeps 0.5 s at frame 30 despite rounding in the product.
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(frame - 1e-4)));
}

}  // namespace

// The table is built on first use and shared by parse() and runDue(). The reference is writable,
// so a program can add its own verbs; they must be in place before a script that uses them is
// parsed, and stay there until it has run.
std::map<std::string, ScriptVerb>& scriptVerbs() {
    static std::map<std::string, ScriptVerb> verbs = builtInVerbs();
    return verbs;
}

// ---------------------------------------------------------------- scripts

std::ostream& ScriptHost::note() const { return notes ? *notes : std::cerr; }

// Checks each line in a fixed order: words, time, verb, argument count, then the verb's own check.
// The first problem throws ScriptError with file and line, so no partly read script is returned.
InputScript InputScript::parse(std::istream& in, const std::string& file) {
    InputScript s;
    std::string text;
    int lineNo = 0;
    while (std::getline(in, text)) {
        ++lineNo;
        const std::string where = file + ":" + std::to_string(lineNo) + ": ";
        std::vector<std::string> words;
        try {
            words = splitScriptLine(text);
        } catch (const std::invalid_argument& e) {
            throw ScriptError(where + e.what());
        }
        // Blank lines and lines with just a comment give no words. They are still counted in
        // lineNo, which keeps the numbers in messages equal to those in an editor.
        if (words.empty()) continue;
        if (words.size() < 2)
            throw ScriptError(where + "expected a time and a command, e.g. \"1.5 press Fire1\"");
        ScriptCommand c;
        c.file = file;
        c.line = lineNo;
        try {
            c.frame = toFrame(words[0]);
        } catch (const std::invalid_argument& e) {
            throw ScriptError(where + e.what());
        }
        c.verb = words[1];
        c.args.assign(words.begin() + 2, words.end());
        auto it = scriptVerbs().find(c.verb);
        if (it == scriptVerbs().end()) {
            std::string known;
            for (const auto& [name, v] : scriptVerbs()) known += (known.empty() ? "" : ", ") + name;
            throw ScriptError(where + "unknown command " + quoteText(c.verb) + " (known: " + known +
                              ")");
        }
        const ScriptVerb& verb = it->second;
        // The count is tested before the check is called because the checks index their arguments
        // directly.
        if (c.args.size() < verb.minArgs || c.args.size() > verb.maxArgs)
            throw ScriptError(where + "wrong number of arguments; usage: " + verb.usage);
        try {
            if (verb.check) verb.check(c.args);
        } catch (const std::invalid_argument& e) {
            throw ScriptError(where + c.verb + ": " + e.what());
        }
        s.commands_.push_back(std::move(c));
    }
    // runDue() walks the commands in one direction and stops at the first that is not due, so they
    // must be ordered by frame. The sort is stable to keep commands of the same frame in file
    // order: lines at frames 5, 2, 5 run as the second, the first, the third.
    std::stable_sort(
        s.commands_.begin(), s.commands_.end(),
        [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    return s;
}

InputScript InputScript::readFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw ScriptError(path + ": cannot open the input script");
    return parse(in, path);
}

// Runs every command whose frame has been reached and that has not run yet, so commands for frames
// skipped between two calls are caught up in order.
void InputScript::runDue(std::int64_t framesRun, ScriptHost& host) {
    while (next_ < commands_.size() && commands_[next_].frame <= framesRun) {
        // The position moves on before the command runs, so a command that throws is not run again
        // if the caller continues with another call.
        const ScriptCommand& c = commands_[next_++];
        try {
            // Looks the verb up again by name, since commands store the name and no pointer into
            // the table.
            scriptVerbs().at(c.verb).run(host, c.args);
        } catch (const ScriptOutputError& e) {
            throw ScriptOutputError(c.file + ":" + std::to_string(c.line) + ": " + c.verb + ": " +
                                    e.what());
        } catch (const ScriptError&) {
            throw;
        } catch (const std::exception& e) {
            throw ScriptError(c.file + ":" + std::to_string(c.line) + ": " + c.verb + ": " +
                              e.what());
        }
    }
}

SceneObject* findObjectByPath(const Engine& engine, const std::string& path) {
    // "#12" means the object with id 12.
    if (!path.empty() && path[0] == '#') {
        char* end = nullptr;
        const unsigned long long id = std::strtoull(path.c_str() + 1, &end, 10);
        // For "#" alone strtoull uses no digits and end already sits at the end of the text, so
        // without the length test it would look up id 0. Trailing characters, as in "#12a", also
        // give nullptr.
        if (path.size() < 2 || end != path.c_str() + path.size()) return nullptr;
        return engine.objectById(id);
    }
    // "Canvas/Menu/Play" is split into the root name "Canvas" and the rest "Menu/Play". Without a
    // slash, find() gives npos and substr returns the whole path as the root name.
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (SceneObject* root : engine.roots()) {
        if (root->name() != first) continue;
        if (slash == std::string::npos) return root;
        // Roots may share a name, so when the rest is not found below this one the loop goes on to
        // the next root of that name.
        if (Transform* t = root->transform().find(path.substr(slash + 1))) return &t->object();
    }
    return nullptr;
}

}  // namespace mx
