// Input scripts for headless runs: a text file of timed commands (virtual axes and buttons,
// keys, clicks, sliders, typing, operation calls, platform and advert stand-ins, dumps).
// The syntax is documented in the README ("Input scripts").
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace mx {

class Engine;
class SceneObject;

/// A script that cannot be read or a command that cannot be carried out: "file:line: problem".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Longest run, in frames (about 193 days at 60 frames a second): the most `--frames` takes,
/// and the latest time a script command may name.
inline constexpr std::int64_t kMaxRunFrames = 1'000'000'000;

/// A command whose output could not be written (a dump to a full disk): "file:line: problem".
/// Hosts throw it, without the place, from their dump; runDue adds the place.
class ScriptOutputError : public ScriptError {
public:
    using ScriptError::ScriptError;
};

/// One command line of a script.
struct ScriptCommand {
    std::string file;
    int line = 0;
    std::int64_t frame = 0;  ///< runs once this many frames have run, before the next one
    std::string verb;
    std::vector<std::string> args;
};

/// What a running script acts on besides the engine: the runner's dump and screenshot, and
/// where notes go (a click on a button that cannot be clicked, ...; standard error when null).
struct ScriptHost {
    Engine& engine;
    std::function<void(const std::string& file)> dump;
    std::function<void(const std::string& file)> screenshot;
    std::ostream* notes = nullptr;
    /// Real seconds of each frame from now on (`delta`, written by recorded sessions).
    std::function<void(float seconds)> setFrameDelta = nullptr;

    [[nodiscard]] std::ostream& note() const;
};

/// A command verb: how many arguments it takes, a check at parse time (throws
/// std::invalid_argument with the problem) and what it does (throws std::runtime_error).
struct ScriptVerb {
    std::size_t minArgs = 0, maxArgs = 0;
    std::string usage;  ///< e.g. "axis NAME VALUE"
    std::function<void(const std::vector<std::string>& args)> check;
    std::function<void(ScriptHost& host, const std::vector<std::string>& args)> run;
};

/// Longest real time one frame may take: a longer pause (a window dragged, a debugger) is
/// played as this much, so the game never jumps far.
inline constexpr float kMaxFrameDelta = 0.1f;

/// The known verbs. Services that bring their own stand-ins add verbs here at start-up.
std::map<std::string, ScriptVerb>& scriptVerbs();

class InputScript {
public:
    /// Frames per second of run time: a time of t seconds is frame ceil(t * 60).
    static constexpr int kFramesPerSecond = 60;

    /// Reads a script; every problem throws ScriptError with file and line.
    static InputScript parse(std::istream& in, const std::string& file);
    static InputScript readFile(const std::string& path);

    /// Runs the commands due once `framesRun` frames have run (in time order, file order for
    /// equal times). A command that fails throws ScriptError with its file and line.
    void runDue(std::int64_t framesRun, ScriptHost& host);
    /// Commands not yet run (those timed after the end of a run never run).
    [[nodiscard]] std::size_t pending() const { return commands_.size() - next_; }
    [[nodiscard]] const std::vector<ScriptCommand>& commands() const { return commands_; }

private:
    std::vector<ScriptCommand> commands_;  // sorted by frame, stable
    std::size_t next_ = 0;
};

/// The object at `path` ("Root/child/grandchild", inactive objects included; the first match
/// when copies share names) or with the unique id "#id"; nullptr when none.
[[nodiscard]] SceneObject* findObjectByPath(const Engine& engine, const std::string& path);

/// Splits a script line into words: blanks separate, double quotes group (with \" and \\),
/// '#' outside quotes starts a comment. Throws std::invalid_argument for an open quote.
[[nodiscard]] std::vector<std::string> splitScriptLine(const std::string& line);

}  // namespace mx
