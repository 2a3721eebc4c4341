// Base class of the game's behaviours: lifecycle hooks, timed sequences and named timers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/object/Component.h"
#include "core/object/SceneObject.h"
#include "core/time/Sequence.h"

namespace mx {

class Collider;
class Random;

/// The hooks a behaviour type may override, as bits. The registry records at registration which
/// ones a type overrides, and the engine calls a behaviour only for those (types it does not
/// know get every hook).
enum Hook : std::uint16_t {
    kHookPhysicsStep = 1 << 0,
    kHookFrame = 1 << 1,
    kHookFrameEnd = 1 << 2,
    kHookAreaEnter = 1 << 3,
    kHookAreaStay = 1 << 4,
    kHookAreaLeave = 1 << 5,
    kHookContactBegin = 1 << 6,
    kHookContactStay = 1 << 7,
    kHookContactEnd = 1 << 8,
    kHooksContact = kHookAreaEnter | kHookAreaStay | kHookAreaLeave | kHookContactBegin |
                    kHookContactStay | kHookContactEnd,
    kHooksAll = 0x1ff,
};

/// A behaviour is a component with game logic. The engine calls its hooks from the one game
/// thread, in this order within a frame:
///   onLoad()         once, when its object is first active in the tree: at scene load or
///                    copy (after the whole tree is built), or at a later activation; also
///                    when the component itself is disabled.
///   onFirstFrame()   once, before the first physics step or frame in which it is active and
///                    enabled; a behaviour created during a frame gets it in the next frame.
///   onPhysicsStep()  every physics step (fixed 0.02 s), before the physics engine moves bodies.
///   onArea*/onContact*  after each physics step, for each contact that began (Enter/Begin),
///                    went on (Stay) or ended (Leave/End); both objects are told.
///   onFrame()        every frame, after the frame's physics steps.
///   then named timers fire, then sequences waiting on seconds or the next frame resume,
///   onFrameEnd(), sequences waiting on the end of the frame, and last the removals and scene
///   loads asked for during the frame take effect.
/// A disabled behaviour, or one on an inactive object, gets no step, frame or contact calls.
class Behaviour : public Component {
public:
    Behaviour() : Component(ComponentKind::Behaviour) {}

    virtual void onLoad() {}
    virtual void onFirstFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    virtual void onFrameEnd() {}
    virtual void onAreaEnter(Collider& /*other*/) {}
    virtual void onAreaStay(Collider& /*other*/) {}
    virtual void onAreaLeave(Collider& /*other*/) {}
    virtual void onContactBegin(Collider& /*other*/) {}
    virtual void onContactStay(Collider& /*other*/) {}
    virtual void onContactEnd(Collider& /*other*/) {}
    /// Once, when the behaviour or its object is released.
    virtual void onRemove() {}

    // Timed sequences (see Sequence.h for the contract).
    /// Starts the sequence registered under `name`; its first step runs inside this call.
    void startSequence(std::string_view name);
    /// Starts a routine; `name` is what stopSequence matches (empty: stoppable only by
    /// stopAllSequences). Not started when the object is inactive.
    void startSequence(Sequence routine, std::string name = {});
    /// Stops every running sequence of this behaviour started under `name`.
    void stopSequence(std::string_view name);
    void stopAllSequences();
    [[nodiscard]] int runningSequences(std::string_view name = {}) const;

    // Named timers: run the method registered under `name` after `delay` seconds of game time,
    // then every `repeatRate` seconds when that is above 0. They fire while the object is
    // inactive or the behaviour disabled, and end when the behaviour is destroyed.
    void startTimer(std::string_view name, float delay);
    void startTimer(std::string_view name, float delay, float repeatRate);
    void stopTimer(std::string_view name);
    void stopTimers();
    [[nodiscard]] bool timerRunning(std::string_view name) const;

    // Conveniences over the engine.
    /// Writes one diagnostic line, as it stands.
    void log(std::string_view line) const;
    [[nodiscard]] float time() const;
    [[nodiscard]] float frameDelta() const;
    [[nodiscard]] Random& random() const;
    template <class T>
    [[nodiscard]] T* get() const {
        return object().get<T>();
    }

    /// The hooks this behaviour's type overrides (Hook bits).
    [[nodiscard]] std::uint16_t hooks() const { return hooks_; }

private:
    friend class Engine;
    friend class SceneObject;
    std::uint16_t hooks_ = kHooksAll;
    bool loaded_ = false;
    bool started_ = false;
};

/// The single-instance rule of class-wide references: claims `slot` for `self` when it is empty
/// (never set, or its object has gone with an earlier scene) and returns true. When another live
/// instance holds it, asks for `self`'s whole object to be destroyed (before the scene's first
/// frame when called while a scene loads, else at the end of the frame) and returns false: the
/// newcomer should do nothing more.
template <class T>
bool claimSingleInstance(Handle<T>& slot, T& self) {
    if (slot.empty()) {
        slot = self.template handle<T>();
        return true;
    }
    if (slot.get() == &self) return true;
    self.engine().destroy(self.object());
    return false;
}

}  // namespace mx
