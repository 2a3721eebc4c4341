// Runs the timed sequences and named timers of every behaviour, in game time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/object/Handle.h"
#include "core/time/Sequence.h"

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
    /// Routines running (not yet ended or stopped) and named timers due, over every object.
    [[nodiscard]] std::size_t runningCount() const;
    [[nodiscard]] std::size_t timerCount() const;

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
        std::uint64_t order = 0;  // start order, which is the list's
        bool stopped = false;
        bool freed = false;  // stopped and its frame freed: the record waits to leave the list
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
    /// Frees the frames of the routines stopped since the last sweep.
    void sweep();
    /// Takes the records of freed routines out of the list and the index, in one pass.
    void dropFreed();
    void stopped(Running& r) {
        if (r.stopped) return;
        r.stopped = true;
        stopping_.push_back(&r);
    }
    /// The records of the routines running on the object with this id, in start order.
    [[nodiscard]] const std::vector<Running*>* ofObject(std::uint64_t id) const;
    /// The same, made when missing (the last one asked for is kept at hand).
    [[nodiscard]] std::vector<Running*>& listOf(std::uint64_t id);

    Engine& engine_;
    std::vector<std::unique_ptr<Running>> running_;  // in start order
    // The same records by object id, so that an object's removal looks only at its own.
    struct ObjectRoutines {
        std::vector<Running*> list;
        std::uint64_t dropRound = 0;  // last dropFreed that cleaned it
    };
    std::unordered_map<std::uint64_t, ObjectRoutines> byObject_;
    std::uint64_t lastObject_ = 0;               // id of lastList_
    std::vector<Running*>* lastList_ = nullptr;  // (map entries stay where they are)
    std::uint64_t dropRound_ = 0;
    std::vector<Running*> stopping_;               // stopped, frames not yet freed
    std::vector<Running*> sweepBuffer_;            // room for stopping_, kept between sweeps
    std::size_t freed_ = 0;                        // freed records still in running_
    std::uint64_t started_ = 0;                    // routines started so far
    std::vector<std::unique_ptr<Running>> spare_;  // records of ended routines, for reuse
    static constexpr size_t kMaxSpare = 16384;
    std::vector<Timer> timers_;
    int depth_ = 0;  // nesting of resume/start calls; the list is swept only at depth 0
};

}  // namespace mx
