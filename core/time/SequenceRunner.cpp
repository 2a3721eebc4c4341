// Scheduling of timed sequences and named timers.
#include "core/time/SequenceRunner.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "core/Engine.h"
#include "core/object/Behaviour.h"

namespace mx {

void SequenceRunner::trace(const Running& r, const char* kind) {
    if (!engine_.trace().wanted()) return;
    const SceneObject* o = r.owner ? &r.owner->object() : nullptr;
    engine_.trace().emit(kind, {{"object", o ? o->path() : std::string()},
                                {"id", r.objectId},
                                {"behaviour", r.owner ? r.owner->typeName() : std::string()},
                                {"name", r.name}});
}

void SequenceRunner::step(Running& r) {
    // No keep-alive copies: a routine that removes its own object or behaviour leaves them in
    // the engine's released list until the frame ends, and its frame stays while it executes.
    ++depth_;
    ++r.executing;
    r.routine.resume();
    --r.executing;
    --depth_;
    if (r.routine.done()) {
        stopped(r);
        return;
    }
    r.wait = r.routine.wait();
    r.waitFrame = engine_.clock().frame;
    if (r.wait.kind == SequenceWait::Kind::Seconds) r.resumeAt = engine_.now() + r.wait.seconds;
}

void SequenceRunner::start(Behaviour& owner, Sequence routine, std::string name) {
    if (!routine.valid()) return;
    if (!owner.object().activeInTree() || owner.isDestroyed()) {
        std::cerr << "sequence '" << name << "' not started: object '" << owner.object().path()
                  << "' is inactive\n";
        return;
    }
    std::unique_ptr<Running> r;
    if (spare_.empty()) {
        r = std::make_unique<Running>();
    } else {
        r = std::move(spare_.back());
        spare_.pop_back();
    }
    r->owner = std::static_pointer_cast<Behaviour>(owner.shared_from_this());
    r->ownerKey = &owner;
    r->objectId = owner.object().id();
    r->name = std::move(name);
    r->routine = std::move(routine);
    r->order = ++started_;
    Running& ref = *r;
    listOf(ref.objectId).push_back(&ref);
    running_.push_back(std::move(r));
    trace(ref, "sequenceStarted");
    step(ref);  // the first step runs inside the starting call
    sweep();
}

const std::vector<SequenceRunner::Running*>* SequenceRunner::ofObject(std::uint64_t id) const {
    if (lastList_ && id == lastObject_) return lastList_;
    const auto it = byObject_.find(id);
    return it == byObject_.end() ? nullptr : &it->second.list;
}

std::vector<SequenceRunner::Running*>& SequenceRunner::listOf(std::uint64_t id) {
    if (!lastList_ || id != lastObject_) {
        // The list at hand may have been left empty by dropFreed: it goes now.
        if (lastList_ && lastList_->empty()) byObject_.erase(lastObject_);
        lastList_ = &byObject_[id].list;
        lastObject_ = id;
    }
    return *lastList_;
}

void SequenceRunner::stop(const Behaviour& owner, std::string_view name, bool all) {
    if (const std::vector<Running*>* mine = ofObject(owner.object().id())) {
        ++depth_;  // no sweep while the list is walked
        for (size_t i = 0; i < mine->size(); ++i) {
            Running& r = *(*mine)[i];
            if (!r.stopped && r.ownerKey == &owner && (all || r.name == name)) {
                stopped(r);
                trace(r, "sequenceStopped");
            }
        }
        --depth_;
    }
    sweep();
}

void SequenceRunner::stopObject(const SceneObject& object) {
    if (const std::vector<Running*>* mine = ofObject(object.id())) {
        ++depth_;
        for (size_t i = 0; i < mine->size(); ++i) {
            Running& r = *(*mine)[i];
            if (r.stopped) continue;
            stopped(r);
            trace(r, "sequenceStopped");
        }
        --depth_;
    }
    sweep();
}

int SequenceRunner::count(const Behaviour& owner, std::string_view name, bool all) const {
    int n = 0;
    if (const std::vector<Running*>* mine = ofObject(owner.object().id()))
        for (const Running* r : *mine)
            if (!r->stopped && r->ownerKey == &owner && (all || r->name == name)) ++n;
    return n;
}

void SequenceRunner::addTimer(Behaviour& owner, std::string name, float delay, float repeat) {
    timers_.push_back({std::static_pointer_cast<Behaviour>(owner.shared_from_this()), &owner,
                       std::move(name), engine_.now() + std::max(0.0f, delay), repeat, false});
}

void SequenceRunner::cancelTimer(const Behaviour& owner, std::string_view name, bool all) {
    for (auto& t : timers_)
        if (t.ownerKey == &owner && (all || t.name == name)) t.cancelled = true;
}

std::size_t SequenceRunner::runningCount() const {
    std::size_t n = 0;
    for (const auto& r : running_) n += !r->stopped && !r->freed;
    return n;
}

std::size_t SequenceRunner::timerCount() const {
    std::size_t n = 0;
    for (const Timer& t : timers_) n += !t.cancelled;
    return n;
}

bool SequenceRunner::hasTimer(const Behaviour& owner, std::string_view name) const {
    for (const auto& t : timers_)
        if (!t.cancelled && t.ownerKey == &owner && (name.empty() || t.name == name)) return true;
    return false;
}

void SequenceRunner::fireTimers() {
    const double now = engine_.clock().time;
    // Timers added while firing wait for the next pass.
    const size_t n = timers_.size();
    for (size_t i = 0; i < n && i < timers_.size(); ++i) {
        if (timers_[i].cancelled || timers_[i].at > now) continue;
        Behaviour* b = timers_[i].owner.get();
        if (!b) {
            timers_[i].cancelled = true;
            continue;
        }
        const std::string name = timers_[i].name;
        if (timers_[i].repeat > 0)
            timers_[i].at += timers_[i].repeat;
        else
            timers_[i].cancelled = true;
        const TimerInfo* info = b->info() ? b->info()->timer(name) : nullptr;
        if (engine_.trace().wanted())
            engine_.trace().emit("timer", {{"object", b->object().path()},
                                           {"id", b->object().id()},
                                           {"behaviour", b->typeName()},
                                           {"name", name}});
        if (!info) {
            std::cerr << "named timer '" << name << "' is not registered on " << b->typeName()
                      << "\n";
            continue;
        }
        KeepAlive keep(*b);
        info->call(*b);
    }
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.cancelled; }),
        timers_.end());
}

void SequenceRunner::resumeFrame() {
    const double now = engine_.clock().time;
    const auto frame = engine_.clock().frame;
    const size_t n = running_.size();
    for (size_t i = 0; i < n && i < running_.size(); ++i) {
        Running& r = *running_[i];
        if (r.stopped || r.executing || r.waitFrame >= frame) continue;
        const bool due = (r.wait.kind == SequenceWait::Kind::NextFrame) ||
                         (r.wait.kind == SequenceWait::Kind::Seconds && now >= r.resumeAt) ||
                         r.wait.kind == SequenceWait::Kind::None;
        if (!due) continue;
        if (!r.owner) {
            stopped(r);
            continue;
        }
        step(r);
    }
    sweep();
}

void SequenceRunner::resumeEndOfFrame() {
    const size_t n = running_.size();
    for (size_t i = 0; i < n && i < running_.size(); ++i) {
        Running& r = *running_[i];
        if (r.stopped || r.executing || r.wait.kind != SequenceWait::Kind::EndOfFrame) continue;
        if (!r.owner) {
            stopped(r);
            continue;
        }
        step(r);
        // A sequence that waits for the end of the frame again resumes in the next frame's end.
    }
    sweep();
}

void SequenceRunner::prune() {
    for (auto& r : running_)
        if (!r->owner) stopped(*r);
    for (auto& t : timers_)
        if (!t.owner) t.cancelled = true;
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.cancelled; }),
        timers_.end());
    sweep();
}

void SequenceRunner::sweep() {
    if (depth_ > 0 || stopping_.empty()) return;  // a routine is on the stack: its frame stays
    // Take the stopped routines first and free their frames after, in start order: the
    // destructors of a routine's locals may call back in (start or stop sequences, sweep).
    std::vector<Running*> ending;
    ending.swap(stopping_);
    stopping_.swap(sweepBuffer_);  // an empty list with room, from an earlier sweep
    auto byStart = [](const Running* a, const Running* b) { return a->order < b->order; };
    if (!std::is_sorted(ending.begin(), ending.end(), byStart))
        std::sort(ending.begin(), ending.end(), byStart);
    for (Running* r : ending) {
        if (r->executing) {  // still running its last step: next time
            stopping_.push_back(r);
            continue;
        }
        r->routine = Sequence();
        r->freed = true;
        ++freed_;
    }
    ending.clear();
    if (ending.capacity() > sweepBuffer_.capacity()) sweepBuffer_.swap(ending);
    // The records leave the list once they make up half of it: one pass for many removals.
    if (freed_ * 2 >= running_.size()) dropFreed();
}

void SequenceRunner::dropFreed() {
    // One pass. Each object's list is cleaned when its first freed record comes up, before any
    // of its records is reset for reuse.
    ++dropRound_;
    std::uint64_t last = 0;
    size_t kept = 0;
    for (auto& r : running_) {
        if (!r->freed) {
            running_[kept++] = std::move(r);
            continue;
        }
        if (r->objectId != last) {
            last = r->objectId;
            const auto it = byObject_.find(last);
            if (it != byObject_.end() && it->second.dropRound != dropRound_) {
                it->second.dropRound = dropRound_;
                auto& mine = it->second.list;
                mine.erase(std::remove_if(mine.begin(), mine.end(),
                                          [](const Running* e) { return e->freed; }),
                           mine.end());
                // The list at hand stays, empty, for the object that is likely to start more.
                if (mine.empty() && lastList_ != &mine) byObject_.erase(it);
            }
        }
        if (spare_.size() < kMaxSpare) {
            *r = Running{};
            spare_.push_back(std::move(r));
        }
    }
    running_.resize(kept);
    freed_ = 0;
}

void SequenceRunner::clear() {
    for (auto& r : running_) stopped(*r);
    timers_.clear();
    sweep();
}

}  // namespace mx
