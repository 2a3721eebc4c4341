// The frame loop, object ownership, copies, destruction and scene switching.
#include "core/Engine.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/EngineComponents.h"
#include "core/physics/Physics.h"
#include "core/time/SequenceRunner.h"

namespace mx {

namespace {
// The fixed step as written (Clock::stepLength holds it as a float, a little under).
constexpr double kExactStep = 0.02;
}  // namespace

// The outside services begin as scripted, in-memory or headless ones, so an engine can run with no
// device behind it. The network's check asks `platform_` each time it is called, so a later change
// of reachability is seen.
Engine::Engine()
    : platform_(std::make_unique<ScriptedPlatform>()),
      settings_(std::make_unique<MemorySettings>()),
      ads_(std::make_unique<ScriptedAds>()),
      network_(std::make_unique<ScriptedNetwork>(
          [this] { return platform_->reachability() != Reachability::None; })),
      sharing_(std::make_unique<StandInSharing>()),
      screen_(std::make_unique<HeadlessScreen>()),
      imageEncoder_(std::make_unique<NoImageEncoder>()),
      mixer_(std::make_unique<Mixer>()),
      sequences_(std::make_unique<SequenceRunner>(*this)) {
    platform_->traceTo(&trace_);
    ads_->traceTo(&trace_);
    network_->traceTo(&trace_);
    sharing_->traceTo(&trace_);
    sharing_->useOpener(platform_.get());
    mixer_->traceTo(&trace_);
    registerEngineComponents(ComponentRegistry::global());
    physics_ = std::make_unique<Physics>(*this);
    layerNames[0] = "Default";
    layerNames[1] = "TransparentFX";
    layerNames[2] = "Ignore Raycast";
    layerNames[4] = "Water";
    layerNames[5] = "UI";
}

// Objects are removed through removeObject while sequences, physics and trace still exist, because
// onRemove is game code and may use them. Only then are the lists dropped, with `physics_` reset
// after the objects.
Engine::~Engine() {
    sequences_->clear();
    // Snapshots, and a few rounds: onRemove may create objects, which go as well.
    for (int round = 0; round < 8 && !(objects_.empty() && templates_.empty()); ++round) {
        for (auto* list : {&objects_, &templates_}) {
            const std::vector<std::shared_ptr<SceneObject>> all = *list;
            for (const auto& o : all)
                if (o && !o->transform().parent()) removeObject(*o);
        }
        // removeObject only empties list slots. Without closing the gaps here, the loop's empty()
        // test could not end it early.
        compact();
    }
    sequences_->clear();  // any that onRemove started, before their behaviours go
    for (PassList& l : passes_) l = {};
    objects_.clear();
    templates_.clear();
    released_.clear();
    physics_.reset();
}

// ---------------------------------------------------------------- frame loop

void Engine::listForPasses(SceneObject& o, std::uint16_t hooks) {
    if (o.isTemplate_) return;
    static constexpr std::uint16_t kHookOf[kPassCount] = {kHookPhysicsStep, kHookFrame,
                                                          kHookFrameEnd};
    // `passes_` holds one bit per pass, so an object with several behaviours hooked to the same
    // pass is listed for it once. The third pass, p = 2, has the bit value 4.
    for (int p = 0; p < kPassCount; ++p)
        if ((hooks & kHookOf[p]) && !(o.passes_ & (1u << p))) {
            o.passes_ |= static_cast<std::uint8_t>(1u << p);
            passes_[p].pending.push_back(&o);
        }
}

template <class F>
void Engine::forEachActiveBehaviour(Pass pass, std::uint16_t hook, F&& f) {
    PassList& list = passes_[pass];
    if (!list.pending.empty()) {
        // Objects listed since the last run join in creation order (ids grow with creation);
        // those created during this pass wait for the next, as their behaviours have not started.
        auto byId = [](const SceneObject* a, const SceneObject* b) { return a->id_ < b->id_; };
        list.objects.insert(list.objects.end(), list.pending.begin(), list.pending.end());
        list.pending.clear();
        if (!std::is_sorted(list.objects.begin(), list.objects.end(), byId))
            std::sort(list.objects.begin(), list.objects.end(), byId);
    }
    // No copies of shared pointers: what game code removes during the pass is freed only at
    // the end of the frame (released_), so these pointers stay valid throughout.
    inPass_ = true;
    // New objects go to `pending`, not to this list, so the count stays right while game code
    // runs. Inactive objects are skipped but stay listed, so they need no new listing when they
    // become active again.
    const size_t n = list.objects.size();
    for (size_t i = 0; i < n; ++i) {
        SceneObject* o = list.objects[i];
        if (o->destroyed_ || !o->built_ || !o->activeInTree_) continue;
        const size_t m = o->components_.size();
        // Slot 0 is the transform, so behaviours are looked for from 1. The count is taken first:
        // a component attached during the loop is not reached in this pass.
        for (size_t k = 1; k < m; ++k) {
            Component* c = o->components_[k].get();
            if (!c || c->kind_ != ComponentKind::Behaviour) continue;
            auto* b = static_cast<Behaviour*>(c);
            if (!(b->hooks_ & hook) || !b->started_ || !b->isLive()) continue;
            f(*b);
            // The hook may have switched off or removed its own object; the object's remaining
            // behaviours must then not run.
            if (!o->activeInTree_ || o->destroyed_) break;
        }
    }
    // compact() leaves the pass lists alone while this flag is set, since erasing from them would
    // shift the indices of the loop above.
    inPass_ = false;
}

void Engine::frame(float dt) {
    // Written as a negation so that NaN becomes 0 along with negative times; a plain `dt < 0`
    // would let NaN into the clock.
    if (!(dt >= 0)) dt = 0;
    // The step and the frame time both carry float rounding; 1e-7 s covers it.
    advance(dt, dt * clock_.timeScale, clock_.stepLength, 1e-7);
}

void Engine::frame(double dt) {
    if (!(dt >= 0)) dt = 0;
    advance(dt, dt * clock_.timeScale, kExactStep, 0);
}

// Runs one whole frame: clocks, outside input, wakes and starts, physics steps, frame hooks,
// timers and sequences, then removals and the scene change. `dt` is real time and `scaled` is game
// time. `slack` is how far short of a full step the collected time may fall and still run one.
void Engine::advance(double dt, double scaled, double step, double slack) {
    ++clock_.frame;
    clock_.realFrameDelta = static_cast<float>(dt);
    clock_.realTime += dt;
    clock_.frameDelta = static_cast<float>(scaled);
    clock_.time += scaled;
    trace_.setClock(clock_.frame, clock_.time);
    input_.beginFrame();
    ads_->tick(static_cast<float>(dt));
    network_->deliver();

    // The first frame of a scene ends its load: the first-frame calls of its objects (and the
    // wake of objects they made meanwhile) count as loading, and the destroys they ask for
    // take effect before the scene's first physics step.
    const bool sceneStart = std::exchange(sceneFirstFrame_, false);
    loadCalls_ = sceneStart;
    // Waking comes before starting because it is the wake that queues behaviours for their first
    // frame.
    wakePending();
    runPendingStarts();
    loadCalls_ = false;
    if (sceneStart) applyDestroys(true);

    // Game time is collected and spent in whole steps, so a time scale of 0 runs none. A frame of
    // 0.05 s at scale 1 runs two steps of 0.02 and carries about 0.01 into the next frame.
    accumulator_ += scaled;
    int steps = 0;
    while (accumulator_ + slack >= step) {
        if (steps == maxStepsPerFrame) {
            // Drop the backlog rather than snowball; the step clock skips it as well, so that
            // time() inside a step stays within one step of the frame's time.
            accumulator_ = 0;
            fixedTime_ = clock_.time;
            if (!stepsDroppedNoted_) {
                stepsDroppedNoted_ = true;
                log("a frame needed more than " + std::to_string(maxStepsPerFrame) +
                    " physics steps: the rest of its time is dropped (noted once)");
            }
            break;
        }
        accumulator_ -= step;
        ++steps;
        fixedTime_ += step;
        clock_.inFixedStep = true;
        // Repeated before every step, so that a behaviour made or activated by the previous step
        // gets onFirstFrame before its first onPhysicsStep.
        runPendingStarts();
        forEachActiveBehaviour(kPassPhysicsStep, kHookPhysicsStep,
                               [](Behaviour& b) { b.onPhysicsStep(); });
        physics_->step(clock_.stepLength);
        physics_->dispatchContacts();
        clock_.inFixedStep = false;
    }
    // With slack a step can run on slightly too little time and leave a tiny negative rest.
    // Zeroing it keeps such shortfalls from adding up over many frames.
    if (accumulator_ < 0) accumulator_ = 0;

    // Starts whatever the physics steps and contacts brought in, so that those behaviours already
    // take part in this frame's onFrame pass.
    runPendingStarts();
    forEachActiveBehaviour(kPassFrame, kHookFrame, [](Behaviour& b) { b.onFrame(); });
    sequences_->fireTimers();
    sequences_->resumeFrame();
    forEachActiveBehaviour(kPassFrameEnd, kHookFrameEnd, [](Behaviour& b) { b.onFrameEnd(); });
    sequences_->resumeEndOfFrame();
    // This must come before `released_` is cleared: its compact() takes the raw pointers to
    // removed objects out of the pass lists, which would otherwise dangle.
    finishFrame();
    released_.clear();  // no game code is on the stack: removed objects may go now
}

void Engine::runPendingStarts() {
    // The queue is moved out each round because onFirstFrame may create behaviours that queue up
    // in turn. They get the next round, up to 16; any left after that wait for the next call.
    for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
        auto list = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& h : list) {
            Behaviour* b = h.get();
            // A behaviour that is not live now simply leaves the queue; notifyComponent queues it
            // again when it becomes active. The `started_` test also drops the extra entries of
            // one that was switched off and on before its start.
            if (!b || b->started_ || !b->isLive()) continue;
            b->started_ = true;
            KeepAlive keep(*b);
            b->onFirstFrame();
        }
    }
}

void Engine::applyDestroys(bool loadOnly) {
    if (pendingDestroy_.empty()) return;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    // A load-time call takes only requests marked `atLoad`, whatever their time; the call at the
    // end of the frame takes those whose time has come.
    for (auto& p : pendingDestroy_)
        ((loadOnly ? p.atLoad : p.at <= clock_.time) ? due : later).push_back(std::move(p));
    // The waiting requests are stored back before anything is removed, since onRemove may ask for
    // more destroys. Those are added to this list and wait for a later call.
    pendingDestroy_ = std::move(later);
    for (auto& p : due) {
        // The handles give null for something already removed, so two requests for the same object
        // do no harm.
        if (SceneObject* o = p.object.get())
            removeObject(*o);
        else if (Component* c = p.component.get())
            removeComponent(*c);
    }
}

void Engine::finishFrame() {
    // Due objects go before the switch, while their own scene is still the current one.
    applyDestroys(false);
    if (pendingScene_) {
        const int index = *pendingScene_;
        // Cleared before switching, because code run by the switch may ask for another scene. That
        // request then stands and is served at the end of the next frame.
        pendingScene_.reset();
        switchScene(index);
    }
    sequences_->prune();
    compact();
}

// ---------------------------------------------------------------- waking

void Engine::notifyComponent(Component& c) {
    SceneObject& o = *c.owner_;
    // Nothing is told before loadTree has marked the object built, so a behaviour gets no calls
    // while its tree is still being put together.
    if (!o.built_ || c.destroyed_ || c.removing_ || o.destroyed_ || o.removing_) return;
    auto* b = c.kind_ == ComponentKind::Behaviour ? static_cast<Behaviour*>(&c) : nullptr;
    // The test is on the object's activity, not the component's, so a disabled behaviour also gets
    // onLoad. `loaded_` is set before the call so that a nested activation cannot run it twice.
    if (b && o.activeInTree_ && !b->loaded_) {
        b->loaded_ = true;
        KeepAlive keep(c);
        b->onLoad();
        if (c.destroyed_) return;
    }
    // Read after onLoad, which may have changed it. Comparing with `lastActive_` lets
    // onActiveChanged run only on a real change, however often this is called.
    const bool now = c.isLive();
    if (now != c.lastActive_) {
        c.lastActive_ = now;
        c.onActiveChanged(now);
    }
    if (b && now && !b->started_) pendingStart_.push_back(b->handle<Behaviour>());
}

void Engine::activeChanged(SceneObject& o, bool nowActive) {
    // Sequences may already run on an object not yet woken (started during its scene's build).
    if (!nowActive) sequences_->stopObject(o);
    if (!o.built_) return;
    // Components attached during a call below are told by attach itself.
    const size_t n = o.components_.size();
    for (size_t k = 0; k < n; ++k) {
        // The shared pointer keeps the component alive through its own calls; a slot may be null
        // when a component was removed and compact() has not run since.
        std::shared_ptr<Component> c = o.components_[k];
        if (c) notifyComponent(*c);
    }
}

void Engine::loadTree(SceneObject& root) {
    std::vector<SceneObject*> fresh;
    struct Walk {
        static void run(SceneObject& o, std::vector<SceneObject*>& out) {
            if (!o.built_ && !o.isTemplate_ && !o.destroyed_) out.push_back(&o);
            for (Transform* c : o.transform_->children()) run(c->object(), out);
        }
    };
    Walk::run(root, fresh);
    // The whole tree is marked built before any behaviour is told. If the first onLoad activates a
    // sibling, that sibling is then told at once instead of being passed over.
    for (SceneObject* o : fresh) o->built_ = true;
    std::vector<std::shared_ptr<SceneObject>> keep;
    for (SceneObject* o : fresh) keep.push_back(o->shared_from_this());
    // Inactive objects are built but hear nothing now; their onLoad comes with their first
    // activation. The list is in parent-first order.
    for (SceneObject* o : fresh)
        if (o->activeInTree_ && !o->destroyed_) activeChanged(*o, true);
}

void Engine::wakePending() {
    if (unbuilt_ == 0) return;
    // Reset before the walk, so that objects made by onLoad count towards the next wake. The
    // number only says that a scan is needed: copy() wakes its own trees without lowering it.
    unbuilt_ = 0;
    const size_t n = objects_.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<SceneObject> o = objects_[i];
        if (o && !o->built_ && !o->destroyed_) loadTree(o->transform().root().object());
    }
}

// ---------------------------------------------------------------- objects

SceneObject& Engine::makeObject(std::string name, SceneObject* parent, bool isTemplate) {
    auto o = std::make_shared<SceneObject>(*this, std::move(name));
    // Ids rise with creation, the object's first and its transform's next; the pass lists rely on
    // this for their order.
    o->id_ = nextId();
    o->transform_->id_ = nextId();
    // Anything placed under a template is a template too, and templates are never active in the
    // tree, so they are neither woken nor run.
    o->isTemplate_ = isTemplate || (parent && parent->isTemplate_);
    o->activeInTree_ = !o->isTemplate_ && (!parent || parent->activeInTree_);
    if (parent) {
        o->transform_->parent_ = parent->transform_;
        parent->transform_->addChild(*o->transform_);
    }
    SceneObject& ref = *o;
    auto& list = ref.isTemplate_ ? templates_ : objects_;
    // Remembers the place in the owning list, so that removeObject can empty it without a search.
    ref.slot_ = list.size();
    list.push_back(std::move(o));
    if (ref.isTemplate_)
        ref.built_ = false;
    else
        ++unbuilt_;
    return ref;
}

// The new object is not woken here. Its onLoad calls wait for the next wakePending, normally at
// the start of the next frame, which leaves the caller time to attach and fill in components.
// Objects made while a scene is being built are not traced one by one.
SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
    SceneObject& o = makeObject(std::move(name), parent, false);
    if (!loading_ && !o.isTemplate_)
        trace_.emit("objectCreated", {{"id", o.id()}, {"path", o.path()}, {"name", o.name()}});
    return o;
}

SceneObject& Engine::createTemplate(std::string name) {
    return makeObject(std::move(name), nullptr, true);
}

SceneObject* Engine::findTemplate(std::string_view name) const {
    for (const auto& t : templates_)
        if (t && !t->destroyed_ && !t->transform().parent() && t->name() == name) return t.get();
    return nullptr;
}

SceneObject& Engine::cloneTree(const SceneObject& root, SceneObject* parent, CloneMap& map) {
    // List the whole source tree first: the copy may be placed inside it (under the source
    // itself or one of its children) and must not copy itself.
    std::vector<std::pair<const SceneObject*, size_t>> nodes;  // pre-order, index of the parent
    struct Walk {
        static void run(const SceneObject& o, size_t up,
                        std::vector<std::pair<const SceneObject*, size_t>>& out) {
            out.emplace_back(&o, up);
            const size_t me = out.size() - 1;
            for (const Transform* c : o.transform_->children()) run(c->object(), me, out);
        }
    };
    Walk::run(root, SIZE_MAX, nodes);
    std::vector<SceneObject*> made;
    made.reserve(nodes.size());
    for (const auto& [srcp, up] : nodes) {
        const SceneObject& src = *srcp;
        // Parents come before their children in `nodes`, so `made[up]` already holds the parent's
        // copy. SIZE_MAX marks the root, which goes under the caller's `parent`.
        SceneObject* under = up == SIZE_MAX ? parent : made[up];
        SceneObject& dst = makeObject(src.name_, under, false);
        made.push_back(&dst);
        dst.tag_ = src.tag_;
        dst.layer_ = src.layer_;
        dst.active_ = src.active_;
        // Worked out again because makeObject assumes the object's own switch is on: an active
        // child under an inactive parent stays inactive.
        dst.activeInTree_ = src.active_ && (!under || under->activeInTree_);
        Transform& t = *dst.transform_;
        const Transform& s = *src.transform_;
        t.localPosition_ = s.localPosition_;
        t.localRotation_ = s.localRotation_;
        t.localEuler_ = s.localEulerAngles();
        t.localScale_ = s.localScale_;
        map.objects[&src] = &dst;
        map.components[src.transform_] = dst.transform_;
        for (size_t k = 1; k < src.components_.size(); ++k) {
            const auto& c = src.components_[k];
            if (!c || c->destroyed_) continue;
            if (!c->info_) {
                std::cerr << "copy of '" << src.path()
                          << "': a component of unregistered type is left out\n";
                continue;
            }
            auto n = c->info_->create();
            n->info_ = c->info_;
            n->enabled_ = c->enabled_;
            // Components are only created and entered in the map here; copy() fills in their
            // fields once the whole tree exists.
            map.components[c.get()] = &dst.attach(std::move(n));
        }
    }
    return *made.front();
}

// The order matters: build the tree, copy the fields with the complete map, place the root, and
// wake it last, so that onLoad sees a finished object. Without a position or rotation the root
// keeps the source's local values under its new parent.
SceneObject& Engine::copy(const SceneObject& source, std::optional<Vec3> position,
                          std::optional<Quat> rotation, SceneObject* parent) {
    CloneMap map;
    SceneObject& root = cloneTree(source, parent, map);
    for (const auto& [src, dst] : map.components)
        if (src != dst && src->kind() != ComponentKind::Transform)
            ComponentRegistry::copyFields(*src, *dst, map);
    if (position) root.transform().setPosition(*position);
    if (rotation) root.transform().setRotation(*rotation);
    trace_.emit("objectCreated", {{"id", root.id()},
                                  {"path", root.path()},
                                  {"name", root.name()},
                                  {"source", source.isTemplate() ? source.name() : source.path()},
                                  {"fromTemplate", source.isTemplate()}});
    loadTree(root);
    return root;
}

// Only queues the removal; the object stays usable for the rest of the frame. A negative delay
// counts as 0. Asked for at 12 s with a delay of 0.5, it goes at the end of the first frame whose
// time has reached 12.5. An undelayed request made during load calls is marked to go when those
// calls end.
void Engine::destroy(SceneObject& object, float delay) {
    pendingDestroy_.push_back(
        {now() + std::max(0.0f, delay), object.handle(), {}, loadCalls_ && !(delay > 0)});
}

void Engine::destroy(Component& component, float delay) {
    if (component.kind_ == ComponentKind::Transform) {
        std::cerr << "destroy: a transform cannot be removed from its object; destroy the object\n";
        return;
    }
    // Component types that answer true here are removed inside the call, but only when there is no
    // delay.
    if (delay <= 0 && component.removesAtOnce()) {
        removeComponent(component);
        return;
    }
    pendingDestroy_.push_back(
        {now() + std::max(0.0f, delay), {}, component.handle(), loadCalls_ && !(delay > 0)});
}

// Always waits for the end of the frame, even for component types that destroy() would remove at
// once.
void Engine::destroyAtFrameEnd(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        std::cerr << "destroy: a transform cannot be removed from its object; destroy the object\n";
        return;
    }
    pendingDestroy_.push_back({clock_.time, {}, component.handle()});
}

// onRemove runs inside this call, but the memory is kept until the frame ends, so the caller's
// references stay valid until then.
void Engine::removeNow(SceneObject& object) { removeObject(object); }

void Engine::removeNow(Component& component) {
    if (component.kind_ == ComponentKind::Transform) {
        std::cerr << "removeNow: a transform cannot be removed from its object\n";
        return;
    }
    removeComponent(component);
}

void Engine::keepAcrossScenes(SceneObject& object) {
    // The mark goes on the root because clearScene looks only at roots; keeping a child therefore
    // keeps its whole tree.
    object.transform().root().object().persistent_ = true;
}

void Engine::removeObject(SceneObject& root) {
    if (root.destroyed_ || root.removing_) return;
    // Game code runs below (onRemove) and may remove, add or create anything, this tree
    // included: iterate over snapshots and flag what is on its way out so nothing is told twice.
    std::vector<std::shared_ptr<SceneObject>> subtree;
    struct Walk {
        static void run(SceneObject& o, std::vector<std::shared_ptr<SceneObject>>& out) {
            // Flagged objects are not listed twice, but the walk still goes below them, which is
            // how a repeated walk finds children added since.
            if (!o.removing_) {
                o.removing_ = true;
                out.push_back(o.shared_from_this());
            }
            for (Transform* c : o.transform_->children()) run(c->object(), out);
        }
    };
    Walk::run(root, subtree);
    if (!root.isTemplate_ && root.built_)
        trace_.emit("objectDestroyed",
                    {{"id", root.id()}, {"path", root.path()}, {"name", root.name()}});
    // Objects placed under the tree by onRemove go with it (and are told in turn).
    for (size_t i = 0; i < subtree.size(); ++i) {
        // Held by value, since the walk at the end of the loop may grow `subtree` and move its
        // elements.
        const std::shared_ptr<SceneObject> o = subtree[i];
        sequences_->stopObject(*o);
        // The size is read again on each turn so that components attached by an onRemove are also
        // handled.
        for (size_t k = 0; k < o->components_.size(); ++k) {
            const std::shared_ptr<Component> c = o->components_[k];
            if (!c || c->destroyed_ || c->removing_) continue;
            c->removing_ = true;
            if (c->kind_ == ComponentKind::Behaviour) {
                auto* b = static_cast<Behaviour*>(c.get());
                // onRemove is paired with onLoad: a behaviour whose object was never active gets
                // neither.
                if (b->loaded_) b->onRemove();
            }
        }
        if (i + 1 == subtree.size() && !root.destroyed_) Walk::run(root, subtree);
    }
    // A second pass, after the onRemove calls: until here nothing in the tree is marked destroyed
    // by this removal, so those calls can still reach the tree's other parts.
    for (auto& o : subtree) {
        for (size_t k = 0; k < o->components_.size(); ++k) {
            const std::shared_ptr<Component> c = o->components_[k];
            if (!c || c->destroyed_) continue;
            c->onDetach();
            c->destroyed_ = true;
        }
        o->destroyed_ = true;
        o->listeners_.clear();
        o->contactHooks_ = 0;
    }
    for (auto& o : subtree) {
        // The root, and any member that onRemove moved out of the tree, leave their parents:
        // their entries are dropped when the parent's list is next read, or at the latest by
        // compact(), before the released objects are freed.
        Transform* p = o->transform_->parent_;
        if (p && !p->object().destroyed_ && p->markRemovedChild()) unsettled_.push_back(p);
        o->transform_->parent_ = nullptr;
        o->transform_->dropChildren();
        auto& list = o->isTemplate_ ? templates_ : objects_;
        // The slot is emptied, not erased, so loops running over the list by index keep their
        // place and the other objects' `slot_` values stay right until compact().
        if (o->slot_ < list.size() && list[o->slot_] == o) list[o->slot_].reset();
    }
    // Freed between frames only: raw pointers held by the code that is running stay valid.
    released_.insert(released_.end(), subtree.begin(), subtree.end());
    dirty_ = true;
    passesDirty_ = true;
}

void Engine::removeComponent(Component& c) {
    if (c.destroyed_ || c.removing_) return;
    c.removing_ = true;
    KeepAlive keep(c);
    if (c.kind_ == ComponentKind::Behaviour) {
        auto* b = static_cast<Behaviour*>(&c);
        // Listeners, sequences and timers are ended before onRemove, so none of them can call into
        // a behaviour that has already been told it is going.
        c.owner_->dropListener(*b);
        sequences_->stop(*b, {}, true);
        sequences_->cancelTimer(*b, {}, true);
        if (b->loaded_) b->onRemove();
        if (c.destroyed_) return;  // onRemove removed the whole object, this one with it
    }
    c.onDetach();
    c.destroyed_ = true;
    // The slot is set to null because a loop over this object's components may be running;
    // compact() closes the gap later. `released_` takes over ownership until the frame ends.
    for (auto& slot : c.owner_->components_)
        if (slot.get() == &c) {
            released_.push_back(slot);
            slot.reset();
        }
    dirty_ = true;
}

void Engine::compact() {
    for (Transform* p : unsettled_) p->settleChildren();
    unsettled_.clear();
    // During a pass the flag is left set, so the cleaning is made up for by the next compact()
    // outside one.
    if (passesDirty_ && !inPass_) {
        passesDirty_ = false;
        auto gone = [](const SceneObject* o) { return o->destroyed_; };
        for (PassList& l : passes_)
            for (auto* v : {&l.objects, &l.pending})
                v->erase(std::remove_if(v->begin(), v->end(), gone), v->end());
    }
    if (!dirty_) return;
    dirty_ = false;
    auto isNull = [](const std::shared_ptr<SceneObject>& o) { return !o; };
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), isNull), objects_.end());
    templates_.erase(std::remove_if(templates_.begin(), templates_.end(), isNull),
                     templates_.end());
    for (auto* list : {&objects_, &templates_})
        for (size_t i = 0; i < list->size(); ++i) {
            SceneObject* o = (*list)[i].get();
            // Erasing moved the later objects down. With a stale `slot_`, removeObject would no
            // longer find its entry and the list would keep the removed object.
            o->slot_ = i;
            auto& cs = o->components_;
            cs.erase(std::remove_if(cs.begin(), cs.end(),
                                    [](const std::shared_ptr<Component>& c) { return !c; }),
                     cs.end());
        }
}

SceneObject* Engine::find(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& o : objects_) {
        if (!o || o->destroyed_) continue;
        // A plain name matches the first active object at any depth. With a slash the first part
        // must name a root: "Canvas/Panel" looks for "Panel" from a root called "Canvas". If that
        // fails, the search goes on with other roots of the same name.
        if (slash == std::string_view::npos) {
            if (o->activeInTree_ && o->name_ == first) return o.get();
        } else if (!o->transform().parent() && o->name_ == first) {
            Transform* t = o->transform().find(nameOrPath.substr(slash + 1));
            if (t && t->object().activeInTree_) return &t->object();
        }
    }
    return nullptr;
}

// The list keeps creation order, so the oldest active object with the tag wins.
SceneObject* Engine::findTagged(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o && !o->destroyed_ && o->activeInTree_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Engine::findAllTagged(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (o && !o->destroyed_ && o->activeInTree_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

// Unlike the searches by name and tag, this includes inactive objects.
std::vector<SceneObject*> Engine::liveObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_)
        if (o && !o->destroyed_) out.push_back(o.get());
    return out;
}

std::vector<SceneObject*> Engine::roots() const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (o && !o->destroyed_ && !o->transform().parent()) out.push_back(o.get());
    return out;
}

std::vector<SceneObject*> Engine::templates() const {
    std::vector<SceneObject*> out;
    for (const auto& o : templates_)
        if (o && !o->destroyed_ && !o->transform().parent()) out.push_back(o.get());
    return out;
}

SceneObject* Engine::objectById(std::uint64_t id) const {
    for (const auto& o : objects_)
        if (o && !o->destroyed_ && o->id_ == id) return o.get();
    return nullptr;
}

int Engine::layerByName(std::string_view name) const {
    for (int i = 0; i < 32; ++i)
        if (!layerNames[static_cast<size_t>(i)].empty() &&
            layerNames[static_cast<size_t>(i)] == name)
            return i;
    return -1;
}

// ---------------------------------------------------------------- scenes

void Engine::setBuildList(std::vector<SceneEntry> scenes) { buildList_ = std::move(scenes); }

int Engine::sceneIndexOf(std::string_view name) const {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Engine::loadScene(std::string_view name) {
    const int i = sceneIndexOf(name);
    if (i < 0) {
        std::cerr << "loadScene: no scene named " << quoteText(name) << " in the build list\n";
        return false;
    }
    // Only noted here; finishFrame makes the switch. Of several requests in a frame the last valid
    // one wins, and a failed one leaves an earlier request standing.
    pendingScene_ = i;
    return true;
}

bool Engine::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        std::cerr << "loadScene: no scene with build index " << buildIndex << "\n";
        return false;
    }
    pendingScene_ = buildIndex;
    return true;
}

bool Engine::loadSceneNow(std::string_view name) {
    const int i = sceneIndexOf(name);
    if (i < 0) {
        std::cerr << "loadScene: no scene named " << quoteText(name) << " in the build list\n";
        return false;
    }
    // The old scene is torn down inside this call, possibly with the caller's own object. That
    // object's memory lasts until the end of the frame, but its handles are already empty.
    switchScene(i);
    return true;
}

bool Engine::loadSceneNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        std::cerr << "loadScene: no scene with build index " << buildIndex << "\n";
        return false;
    }
    switchScene(buildIndex);
    return true;
}

void Engine::clearScene() {
    // A few rounds: objects that onRemove creates during the teardown go with the old scene.
    for (int round = 0; round < 8; ++round) {
        bool removed = false;
        // Persistent roots are passed over with everything below them. The loop stops at the first
        // round that finds nothing to remove.
        for (SceneObject* r : roots())
            if (!r->persistent_ && !r->destroyed_) {
                removeObject(*r);
                removed = true;
            }
        if (!removed) break;
    }
    // Drops only the entries whose behaviour has gone; kept objects that have not started yet stay
    // queued.
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                       [](const Handle<Behaviour>& h) { return h.empty(); }),
                        pendingStart_.end());
    sequences_->prune();
    compact();
}

void Engine::switchScene(int index) {
    clearScene();
    const SceneEntry& entry = buildList_[static_cast<size_t>(index)];
    sceneName_ = entry.name;
    sceneIndex_ = index;
    trace_.emit("sceneLoaded", {{"name", entry.name}, {"index", index}});
    physics_->gravity = Physics::kDefaultGravity;  // until the scene's data says otherwise
    // The objects' onLoad calls (here, or in a build that wakes its trees itself) are part of
    // the load: a duplicate single instance that asks for its removal there is gone before
    // anything of it runs.
    loading_ = true;
    loadCalls_ = true;
    // A build that throws must not leave the flags set: createObject would stop tracing and later
    // destroys would count as load-time ones. The old scene is already gone by then.
    try {
        if (entry.build) entry.build(*this);
    } catch (...) {
        loading_ = false;
        loadCalls_ = false;
        throw;
    }
    loading_ = false;
    // `loading_` is already off here, so objects that onLoad creates during this wake are traced,
    // while `loadCalls_` still marks their destroys as part of the load.
    wakePending();
    loadCalls_ = false;
    applyDestroys(true);
    compact();
    // Read and cleared by the next advance(), which treats that frame's first calls as the end of
    // this load.
    sceneFirstFrame_ = true;
}

void Engine::quit() {
    // Further calls do nothing, so the settings are saved once and `quitSaveFailed_` keeps the
    // result of that save.
    if (quit_) return;
    quit_ = true;
    trace_.emit("quit", nlohmann::json::object());
    quitSaveFailed_ = !settings_->save();
}

}  // namespace mx
