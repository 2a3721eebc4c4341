// Base class of the game's behaviours: lifecycle hooks, timed sequences and named timers.
#pragma once

#include <string>
#include <string_view>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Sequence.h"

namespace mx {

class Collider2D;
class Random;

/// A behaviour is a component with game logic. The engine calls its hooks from the one game
/// thread, in this order within a frame:
///   awake()        once, when its object is first active in the hierarchy: at scene load or
///                  copy (after the whole tree is built), or at a later activation; also
///                  when the component itself is disabled.
///   start()        once, before the first physics step or frame update in which it is active
///                  and enabled; a behaviour created during an update starts in the next frame.
///   fixedUpdate()  every physics step (fixed 0.02 s), before the physics engine moves bodies.
///   onTrigger*/onCollision*  after each physics step, for each contact that began (Enter),
///                  went on (Stay) or ended (Exit); both objects are told.
///   update()       every frame, after the frame's physics steps.
///   then named timers fire, then sequences waiting on seconds or the next frame resume,
///   lateUpdate(), sequences waiting on the end of the frame, and last the destroys and scene
///   loads asked for during the frame take effect.
/// A disabled behaviour, or one on an inactive object, gets no step, update or contact calls.
class Behaviour : public Component {
public:
    virtual void awake() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onTriggerEnter(Collider2D& /*other*/) {}
    virtual void onTriggerStay(Collider2D& /*other*/) {}
    virtual void onTriggerExit(Collider2D& /*other*/) {}
    virtual void onCollisionEnter(Collider2D& /*other*/) {}
    virtual void onCollisionStay(Collider2D& /*other*/) {}
    virtual void onCollisionExit(Collider2D& /*other*/) {}
    /// Once, when the behaviour or its object is released.
    virtual void onDestroy() {}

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
    void invoke(std::string_view name, float delay);
    void invokeRepeating(std::string_view name, float delay, float repeatRate);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    [[nodiscard]] bool isInvoking(std::string_view name) const;

    // Conveniences over the engine.
    /// Writes one diagnostic line, as it stands.
    void log(std::string_view line) const;
    [[nodiscard]] float time() const;
    [[nodiscard]] float deltaTime() const;
    [[nodiscard]] Random& random() const;
    template <class T>
    [[nodiscard]] T* getComponent() const {
        return gameObject().getComponent<T>();
    }

private:
    friend class Engine;
    bool awoken_ = false;
    bool started_ = false;
};

/// The single-instance rule of class-wide references: claims `slot` for `self` when it is empty
/// (never set, or its object has gone with an earlier scene) and returns true. When another live
/// instance holds it, asks for `self`'s whole object to be destroyed (at the end of the frame) and
/// returns false: the newcomer should do nothing more.
template <class T>
bool claimSingleInstance(Handle<T>& slot, T& self) {
    if (slot.empty()) {
        slot = self.template handle<T>();
        return true;
    }
    if (slot.get() == &self) return true;
    self.engine().destroy(self.gameObject());
    return false;
}

}  // namespace mx
