// Runs the timed sequences and named timers of every behaviour, in game time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Handle.h"
#include "core/Sequence.h"

namespace mx {

class Behaviour;
class Engine;

class SequenceRunner {
public:
    explicit SequenceRunner(Engine& engine) : engine_(engine) {}

    /// Starts a routine owned by `owner`: its first step runs before this returns.
    void start(Behaviour& owner, Sequence routine, std::string name);
    /// Stops the owner's sequences under `name` (all of them when `all`).
    void stop(const Behaviour& owner, std::string_view name, bool all = false);
    /// Stops every sequence of every behaviour on `object` (it became inactive or was
    /// destroyed).
    void stopObject(const class SceneObject& object);
    [[nodiscard]] int count(const Behaviour& owner, std::string_view name, bool all) const;

    void addTimer(Behaviour& owner, std::string name, float delay, float repeat);
    void cancelTimer(const Behaviour& owner, std::string_view name, bool all = false);
    [[nodiscard]] bool hasTimer(const Behaviour& owner, std::string_view name) const;

    /// Fires the timers that are due at the current game time.
    void fireTimers();
    /// Resumes the sequences whose second or next-frame waits are over.
    void resumeFrame();
    /// Resumes the sequences waiting for the end of the frame.
    void resumeEndOfFrame();
    /// Drops everything of destroyed owners (called at the end of the frame).
    void prune();
    void clear();

private:
    struct Running {
        Handle<Behaviour> owner;
        const Behaviour* ownerKey = nullptr;  // identity only, never dereferenced
        std::uint64_t objectId = 0;
        std::string name;
        Sequence routine;
        double resumeAt = 0;
        std::int64_t waitFrame = 0;  // frame in which the current wait began
        SequenceWait wait;
        bool stopped = false;
        int executing = 0;
    };
    struct Timer {
        Handle<Behaviour> owner;
        const Behaviour* ownerKey;
        std::string name;
        double at = 0;
        float repeat = 0;
        bool cancelled = false;
    };
    void step(Running& r);
    void trace(const Running& r, const char* kind);
    void sweep();
    void stopped(Running& r) {
        r.stopped = true;
        anyStopped_ = true;
    }

    Engine& engine_;
    std::vector<std::unique_ptr<Running>> running_;
    std::vector<std::unique_ptr<Running>> spare_;  // records of ended routines, for reuse
    static constexpr size_t kMaxSpare = 16384;
    std::vector<Timer> timers_;
    int depth_ = 0;            // nesting of resume/start calls; the list is swept only at depth 0
    bool anyStopped_ = false;  // some routine is stopped: the next sweep has work
};

}  // namespace mx
