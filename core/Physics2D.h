// 2D physics world (Box2D underneath): steps bodies and collects contacts for dispatch.
#pragma once

namespace mx {

class Engine;

class Physics2D {
public:
    explicit Physics2D(Engine& engine);
    ~Physics2D();
    /// One fixed step of `dt` seconds.
    void step(float dt);
    /// Delivers the contacts that began, went on and ended in the last step.
    void dispatchContacts();
    /// Drops every body (scene unload).
    void clear();

private:
    Engine& engine_;
};

}  // namespace mx
