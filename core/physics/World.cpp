// The 2D physics world on Box2D 2.4: transform sync both ways, collider fixtures, contact pairs
// and their dispatch to behaviours, sensor overlaps of kinematic bodies, ray casts and circle
// overlaps.
#include "core/physics/World.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <iostream>

#include "core/object/Behaviour.h"
#include "core/object/SceneObject.h"
#include "core/object/Transform.h"
#include "core/physics/Body.h"
#include "core/physics/Collider.h"
#include "core/physics/Physics.h"

namespace mx::physics {

namespace {

// Box2D's solver goes over the contacts this many times in a step, for speeds here and for
// positions below. More passes make stacks firmer and cost time in proportion.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Handlers may end contacts while contacts are being delivered; their leaves are delivered in
// further rounds of the same dispatch, up to this many.
constexpr int kDispatchRounds = 8;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Turns a vector counter-clockwise by radians: (1, 0) turned by a quarter turn gives (0, 1).
// Passing the negated host angle, as frameOf() does, takes a world direction into the body's
// frame.
Vec2 rotated(Vec2 v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Undoes the cast made in build(), which stores the collider's address in the fixture's user data.
// The result is a plain pointer that owns nothing, so the collider has to outlive its fixtures.
Collider* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

/// The collider object's axes seen from the body frame `host`.
ShapeFrame frameOf(const Transform& t, const Pose2& host) {
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    const Vec3 s = t.lossyScale();
    // The scaled axes are turned in 3D and then lose their z part, so an object tilted out of the
    // plane gets a shorter outline. With x scale 2 and a turn of 60 degrees about y, ex3 is about
    // (1, 0, -1.73) and the scale along x becomes 1. A negative scale flips the direction and
    // leaves the length positive.
    const Vec3 ex3 = q * Vec3(s.x, 0, 0);
    const Vec3 ey3 = q * Vec3(0, s.y, 0);
    ShapeFrame f;
    // Offset from the host with the host's turn undone. For a host at (10, 0) turned by 90 degrees
    // and a collider at (10, 2), the offset (0, 2) becomes (2, 0) in body coordinates.
    f.origin = rotated(Vec2(p.x, p.y) - host.position, -host.angle);
    const Vec2 ex = rotated({ex3.x, ex3.y}, -host.angle);
    const Vec2 ey = rotated({ey3.x, ey3.y}, -host.angle);
    const float lx = glm::length(ex), ly = glm::length(ey);
    // An axis seen end-on has almost no length, and dividing by it would give huge or undefined
    // numbers. A fixed direction stands in for x, and the perpendicular of x for y. The tiny
    // length itself stays in the scale, and fillShape() raises the resulting extent to kMinExtent.
    f.axisX = lx > 1e-9f ? ex / lx : Vec2(1, 0);
    f.axisY = ly > 1e-9f ? ey / ly : Vec2(-f.axisX.y, f.axisX.x);
    f.scale = {lx, ly};
    return f;
}

// Fills just the one shape that matches the kind and leaves the other as constructed, so callers
// must choose by the same kind. Raising the extents here covers both new fixtures and those edited
// in place by placeShapes().
void fillShape(const ShapeDesc& s, b2PolygonShape& box, b2CircleShape& circle) {
    if (s.kind == ShapeDesc::Kind::Box) {
        box.SetAsBox(std::max(s.halfExtents.x, kMinExtent), std::max(s.halfExtents.y, kMinExtent),
                     toB2(s.centre), s.angle);
    } else {
        circle.m_p = toB2(s.centre);
        circle.m_radius = std::max(s.radius, kMinExtent);
    }
}

bool live(const Collider& c) { return !c.isDestroyed() && c.isLive(); }

// Mass and inertia past this are out of what Box2D's float arithmetic survives.
constexpr double kMaxMass = 1e30;

// Comparisons with NaN are false and infinity exceeds the limit, so this one test also turns away
// non-finite positions. That is why validPose() needs a separate finite check for the angle alone.
bool inWorld(Vec2 p) { return std::abs(p.x) <= kWorldLimit && std::abs(p.y) <= kWorldLimit; }
bool validPose(const Pose2& p) { return inWorld(p.position) && std::isfinite(p.angle); }
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Returns null for an outline Box2D can take, otherwise the reason as text for noteOutside(). The
// range tests are written as a negated "in range" so that NaN fails them too.
const char* shapeProblem(const ShapeDesc& s, float density) {
    if (!inWorld(s.centre) || !std::isfinite(s.angle)) return "its outline lies outside the world";
    const bool box = s.kind == ShapeDesc::Kind::Box;
    // Worked in double, because products of large extents would overflow or lose precision in
    // float before they could be compared with the limit.
    const double hx = box ? s.halfExtents.x : s.radius, hy = box ? s.halfExtents.y : s.radius;
    if (!(hx >= 0 && hx <= kWorldLimit && hy >= 0 && hy <= kWorldLimit))
        return "its outline is larger than the world";
    const double area = box ? 4 * hx * hy : 3.14159265358979 * hx * hx;
    const double mass = area * density * s.densityScale;
    const double cx = s.centre.x, cy = s.centre.y;
    // An upper estimate of the inertia about the body's origin, including the outline's offset
    // from it. A box with half extents 1 and 0.5, density 3 and centre (3, 4) has area 2 and mass
    // 6, which gives 6 * (1 + 0.25 + 9 + 16) = 157.5.
    const double inertia = mass * (hx * hx + hy * hy + cx * cx + cy * cy);
    if (!(mass <= kMaxMass && inertia <= kMaxMass)) return "its mass (area x density) is too large";
    return nullptr;
}

}  // namespace

Pose2 poseOf(const Transform& t) { return poseFrom(t.position(), t.rotation()); }

// The angle is read from where the object's right axis lands in the xy plane, so a turn about z
// comes back unchanged, within one full turn.
Pose2 poseFrom(const Vec3& p, const Quat& q) {
    const Vec3 r = q * Vec3(1, 0, 0);
    float angle = 0;
    if (r.x * r.x + r.y * r.y > 1e-12f) {
        angle = std::atan2(r.y, r.x);
    } else {  // right axis along the view: take the up axis instead
        // After a quarter turn about the vertical axis the right axis points along z and has no
        // angle in the plane. The up axis is still (0, 1), whose angle less a quarter turn gives
        // 0.
        const Vec3 u = q * Vec3(0, 1, 0);
        angle = std::atan2(u.y, u.x) - 1.57079632679f;
    }
    return {{p.x, p.y}, angle};
}

/// Box2D's callbacks. They only record; no game code runs inside a Box2D step.
struct World::Callbacks final : b2ContactListener, b2ContactFilter {
    explicit Callbacks(World& w) : world(w) {}
    // Box2D reports pairs of fixtures, while the pair table holds pairs of colliders. A collider
    // with several fixtures can therefore arrive here more than once for the same partner, and
    // began() counts these.
    void BeginContact(b2Contact* c) override {
        world.began(*colliderOf(c->GetFixtureA()), *colliderOf(c->GetFixtureB()));
    }
    // Also called outside a step, when destroying a fixture or body or disabling a body ends its
    // contacts. The colliders must still exist at that moment, because they are reached through
    // the fixtures' user data.
    void EndContact(b2Contact* c) override {
        world.ended(*colliderOf(c->GetFixtureA()), *colliderOf(c->GetFixtureB()));
    }
    // Replaces Box2D's own category and mask test, so the layer matrix alone decides which
    // fixtures may form a contact.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return world.layersCollide(layerOf(a), layerOf(b));
    }
    World& world;
};

// ---------------------------------------------------------------- world

World::World(Physics& physics) : physics_(physics), callbacks_(std::make_unique<Callbacks>(*this)) {
    // All bits set means that each of the 32 layers collides with all of them until
    // setLayerCollision() clears a pair.
    std::fill(std::begin(matrix_), std::end(matrix_), 0xffffffffu);
    makeWorld();
}

World::~World() {
    // Every component has been removed by now (the engine removes its objects first); drop any
    // view that would outlive the Box2D world all the same.
    for (Collider* c : colliders_) {
        if (!c) continue;
        c->fixtures_.clear();
        c->host_ = c->ownBody_ = nullptr;
        c->carrierBody_ = nullptr;
        c->registered_ = false;
    }
    forgetPairSlots();
    for (Body* b : bodies_) {
        if (!b) continue;
        b->body_ = nullptr;
        b->registered_ = false;
    }
    world_.reset();
}

// Used by the constructor and again by clear(). The listener and filter belong to the b2World
// object, so a fresh world has to be given them again, and callbacks_ must already exist.
void World::makeWorld() {
    world_ = std::make_unique<b2World>(toB2(physics_.gravity));
    world_->SetContactListener(callbacks_.get());
    world_->SetContactFilter(callbacks_.get());
    // Bodies sleep only where the scene allows it (see Physics::sleeping).
    world_->SetAllowSleeping(physics_.sleeping);
}

template <class T>
void World::compactList(std::vector<T*>& list, std::size_t& holes) {
    // Closes the gaps left by remove() and keeps the order of the rest. The slots must be
    // renumbered at once, because remove() finds its entry by listSlot_: [A, null, B, null]
    // becomes [A, B] and B's slot goes from 2 to 1.
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->listSlot_ = i;
    holes = 0;
}

// Adding twice does nothing. The Box2D body is not made here but by the next sync, through
// ensureBody().
void World::add(Body& body) {
    if (body.registered_) return;
    body.listSlot_ = bodies_.size();
    bodies_.push_back(&body);
    body.registered_ = true;
}

// Empties the slot instead of shifting the list, so loops over bodies_ must skip null entries. The
// list is compacted once half of it is holes: with four entries, the second removal does it. This
// spreads the cost of compacting over many removals.
void World::remove(Body& body) {
    if (!body.registered_) return;
    bodies_[body.listSlot_] = nullptr;
    body.registered_ = false;
    // No pass over the list runs game code, so none is under way here.
    if (++bodyHoles_ * 2 >= bodies_.size()) compactList(bodies_, bodyHoles_);
}

void World::add(Collider& collider) {
    if (collider.registered_) return;
    collider.listSlot_ = colliders_.size();
    colliders_.push_back(&collider);
    collider.registered_ = true;
}

// Takes away just the list entry. Fixtures are ended by teardown(), and a pair record that still
// names this collider stays until freePair() drops it.
void World::remove(Collider& collider) {
    if (!collider.registered_) return;
    colliders_[collider.listSlot_] = nullptr;
    collider.registered_ = false;
    if (++colliderHoles_ * 2 >= colliders_.size()) compactList(colliders_, colliderHoles_);
}

// Reads the layer cached on the collider, not the object's current one. It changes in build() and
// in syncCollider(), which refilters the fixtures along with it, so Box2D does not see a layer
// change halfway.
int World::layerOf(b2Fixture* fixture) { return colliderOf(fixture)->layer_; }

// ---------------------------------------------------------------- limits

const char* World::problemOf(const Collider& c) {
    // The same choice of host as in build(): the carrier's transform if there is one, otherwise
    // the collider's own. The verdict therefore holds for the outline that build() would place.
    const Body* carrier = c.attachedBody();
    const Pose2 hostPose = poseOf(carrier ? carrier->transform() : c.transform());
    if (!validPose(hostPose)) return "it stands outside the world";
    std::vector<ShapeDesc> shapes;
    c.shapes(frameOf(c.transform(), hostPose), shapes);
    for (const ShapeDesc& s : shapes)
        if (const char* why = shapeProblem(s, c.sensor_ ? 0.0f : c.density_)) return why;
    return nullptr;
}

const char* World::problemOf(const Body& b) {
    return validPose(poseOf(b.transform())) ? nullptr : "it stands outside the world";
}

// Keeps no record of what it has reported. The callers' flags, outside_ and outsideNoted_, stop
// the same message from appearing at each sync.
void World::noteOutside(const SceneObject& object, const char* what, const char* why) {
    std::cerr << "physics: " << what << " on '" << object.path() << "' takes no part in the "
              << "physics: " << why << " (within " << kWorldLimit
              << " units of the origin, as numbers)\n";
}

// True means the pose cannot be used and the caller must leave the body alone. The body is
// disabled on the first bad pose and later calls just answer true. Enabling it again is left to
// syncBody(), once the object has a usable pose.
bool World::keepOut(Body& rb, const Pose2& pose) {
    b2Body* b = rb.body_;
    if (!validPose(pose)) {
        if (!rb.outside_) {
            rb.outside_ = true;
            noteOutside(rb.object(), "Body", "it left the world");
            // Must come before disabling: forgetBody() finds the neighbours to wake through the
            // body's contact list, and SetEnabled(false) destroys those contacts.
            forgetBody(b);
            b->SetEnabled(false);
        }
        return true;
    }
    return false;
}

// Row a holds one bit for each layer it collides with. A layer outside 0 to 31 collides with
// nothing, and testing for it first keeps the index and the shift in range.
bool World::layersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (matrix_[a] >> b) & 1u;
}

void World::setLayerCollision(int a, int b, bool collide) {
    assert(a >= 0 && a < 32 && b >= 0 && b < 32 && "setLayerCollision: layers are 0 to 31");
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    // Both rows are changed so that the answer does not depend on the order of the two layers.
    // Switching off 1 and 3 clears bit 3 of row 1 and bit 1 of row 3.
    if (collide) {
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    } else {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    }
    // Existing contacts are filtered again at the next step; new pairs are looked for.
    for (Collider* c : colliders_)
        if (c)
            for (b2Fixture* f : c->fixtures_) f->Refilter();
    // The request for new contacts is a flag of the whole Box2D world, so moving one body,
    // whichever comes first, is enough for all the marked fixtures. Without bodies there is
    // nothing to pair.
    if (b2Body* any = world_->GetBodyList()) lookForNewPairs(*any);
}

void World::lookForNewPairs(b2Body& body) {
    // Refilter only marks proxies; Box2D pairs them at the next step only when something asked
    // for new contacts, which putting a body at its own pose does.
    body.SetTransform(body.GetPosition(), body.GetAngle());
}

// ---------------------------------------------------------------- colliders in Box2D

void World::build(Collider& c) {
    // A collider that already has fixtures is left as it is, so a rebuild needs teardown() first.
    if (!c.simulated_ || !c.fixtures_.empty()) return;
    Body* carrier = c.attachedBody();
    const Transform& t = c.transform();
    b2Body* host = carrier ? carrier->ensureBody() : nullptr;
    // A carrier without a Box2D body stops the build, and since fixtures_ stays empty the next
    // sync tries again. A template's collider goes on and gets a static body of its own below.
    if (carrier && !host && !carrier->object().isTemplate()) return;  // its body stays out
    const Transform& hostTransform = carrier ? carrier->transform() : t;
    const Pose2 hostPose = poseOf(hostTransform);
    // Checked before anything is created, so a refusal leaves no body or fixture behind. The flag
    // gives one message for each stretch of trouble: syncCollider() retries at each sync, and a
    // build that succeeds clears the flag.
    if (const char* why = problemOf(c)) {
        if (!c.outsideNoted_) noteOutside(c.object(), c.typeName().c_str(), why);
        c.outsideNoted_ = true;
        return;
    }
    c.outsideNoted_ = false;
    if (!host) {
        // Without a carrier body the collider gets a static body to itself. The pose is remembered
        // so that syncCollider() can tell whether the object has moved, and so that placeShapes()
        // can work in the same frame.
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(hostPose.position);
        def.angle = hostPose.angle;
        c.ownBody_ = world_->CreateBody(&def);
        c.ownPosition_ = hostPose.position;
        c.ownAngle_ = hostPose.angle;
        host = c.ownBody_;
        carrier = nullptr;
    }
    c.host_ = host;
    c.carrier_ = carrier ? carrier->handle<Body>() : Handle<Body>();
    // Must be set before placementOf() runs, which subtracts this body's writeBumps_ from the
    // stamp. Otherwise the first sync after the build would see a different stamp and take it for
    // a move.
    c.carrierBody_ = carrier;
    c.epoch_ = epoch_;
    const Placement placement = placementOf(c);
    c.chainKey_ = placement.chain;
    c.stamp_ = placement.stamp;
    c.layer_ = c.object().layer();

    std::vector<ShapeDesc> shapes;
    c.shapes(frameOf(t, hostPose), shapes);
    for (const ShapeDesc& s : shapes) {
        b2PolygonShape box;
        b2CircleShape circle;
        fillShape(s, box, circle);
        b2FixtureDef def;
        def.shape = s.kind == ShapeDesc::Kind::Box ? static_cast<const b2Shape*>(&box) : &circle;
        // Sensors weigh nothing, whatever density they were given. For the rest, densityScale
        // corrects for primitives that overlap inside one collider.
        def.density = c.sensor_ ? 0.0f : c.density_ * s.densityScale;
        def.friction = c.friction_;
        def.restitution = c.restitution_;
        def.isSensor = c.sensor_;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c.fixtures_.push_back(host->CreateFixture(&def));
    }
    // Entry i of placed_ describes entry i of fixtures_. placeShapes() and refreshMaterial() rely
    // on the two lists having the same length and order.
    c.placed_ = std::move(shapes);
    c.outlineDirty_ = false;
    // Comes after the last fixture, because CreateFixture() makes Box2D work out the body's mass
    // again from the densities.
    if (carrier) carrier->applyMass();
}

// Undoes build() and leaves the collider ready for another one. Without fixtures it just resets
// the fields.
void World::teardown(Collider& c) {
    if (!c.fixtures_.empty()) {
        for (b2Fixture* f : c.fixtures_) {
            // Both calls need the fixture and its contacts intact, so they come before it is
            // destroyed. Kinematic overlaps are unknown to Box2D, so destroying the fixture would
            // not end them.
            if (!kinematic_.empty()) endKinematicOf(f);
            wakeTouching(c.host_, f);
            if (!c.ownBody_) c.host_->DestroyFixture(f);  // Box2D ends its contacts here
        }
        // Destroying the body frees its fixtures and ends their contacts through EndContact(),
        // which is why the loop above leaves the fixtures of an own body alone.
        if (c.ownBody_) world_->DestroyBody(c.ownBody_);
    }
    c.fixtures_.clear();
    c.placed_.clear();
    c.host_ = nullptr;
    c.ownBody_ = nullptr;
    c.outlineDirty_ = true;
    if (Body* carrier = c.carrier_.get()) carrier->applyMass();
    c.carrier_.reset();
    c.carrierBody_ = nullptr;
}

// Moves the existing fixtures to where the outline now lies. It returns false, with no fixture
// changed, when the collider has to be rebuilt: the primitives differ in number, kind or density
// share, or the new placement is not acceptable.
bool World::placeShapes(Collider& c) {
    Body* carrier = c.carrier_.get();
    const Transform& t = c.transform();
    // A collider on its own body is measured from the recorded pose, so syncCollider() must update
    // ownPosition_ and ownAngle_ before calling this.
    const Pose2 hostPose =
        carrier ? poseOf(carrier->transform()) : Pose2{c.ownPosition_, c.ownAngle_};
    std::vector<ShapeDesc> shapes;
    c.shapes(frameOf(t, hostPose), shapes);
    c.outlineDirty_ = false;
    if (shapes.size() != c.placed_.size() || !validPose(hostPose)) return false;
    for (const ShapeDesc& s : shapes)
        if (shapeProblem(s, c.sensor_ ? 0.0f : c.density_)) return false;  // build() says why
    bool same = true;
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (shapes[i].kind != c.placed_[i].kind ||
            shapes[i].densityScale != c.placed_[i].densityScale)
            return false;
        // Compared with the outline last applied, which stays untouched when the difference is
        // within tolerance. Many tiny changes in one direction therefore add up and are applied
        // once their sum passes the tolerance.
        same = same && shapes[i].near(c.placed_[i]);
    }
    if (same) return true;
    // Same primitives, new places: edit the shapes in place so that contacts carry on.
    for (size_t i = 0; i < shapes.size(); ++i) {
        b2Shape* shape = c.fixtures_[i]->GetShape();
        b2PolygonShape box;
        b2CircleShape circle;
        fillShape(shapes[i], box, circle);
        // The cast matches the fixture's real shape type, because the kinds were found equal to
        // placed_ above and the fixture was created from that same kind.
        if (shapes[i].kind == ShapeDesc::Kind::Box)
            *static_cast<b2PolygonShape*>(shape) = box;
        else
            *static_cast<b2CircleShape*>(shape) = circle;
    }
    c.placed_ = std::move(shapes);
    // Same pose again: Box2D refreshes the fixtures' bounds in its broad phase.
    c.host_->SetTransform(c.host_->GetPosition(), c.host_->GetAngle());
    // Box2D does not notice that a shape was edited in place, so the carrier's mass has to be
    // brought up to date by hand.
    if (carrier) carrier->applyMass();
    return true;
}

// Tries the cheap way first. A rebuild ends the contacts, so a partner still touching at the next
// step is reported as leaving and then beginning again.
void World::reshape(Collider& c) {
    if (c.fixtures_.empty()) return;
    if (!placeShapes(c)) {
        teardown(c);
        build(c);
    }
}

void World::refreshMaterial(Collider& c) {
    for (size_t i = 0; i < c.fixtures_.size(); ++i) {
        b2Fixture* f = c.fixtures_[i];
        // SetDensity() alone leaves the body's mass as it was, hence applyMass() at the end.
        // Contacts that already exist keep the friction and restitution mixed when they were made.
        f->SetDensity(c.sensor_ ? 0.0f : c.density_ * c.placed_[i].densityScale);
        f->SetFriction(c.friction_);
        f->SetRestitution(c.restitution_);
    }
    if (Body* carrier = c.carrier_.get()) carrier->applyMass();
}

void World::release(Body& body) {
    if (!body.body_) return;
    // The colliders it carries, found through its fixtures, taken out in the order they joined.
    std::vector<Collider*> carried;
    // Gathered first, because teardown() destroys fixtures and would break a walk along the body's
    // list. A capsule, with a box and two circles, shows up three times. Sorting puts its copies
    // side by side for unique() and fixes the order in which contacts end.
    for (b2Fixture* f = body.body_->GetFixtureList(); f; f = f->GetNext())
        if (Collider* c = colliderOf(f); c->host_ == body.body_) carried.push_back(c);
    std::sort(carried.begin(), carried.end(),
              [](const Collider* a, const Collider* b) { return a->listSlot_ < b->listSlot_; });
    carried.erase(std::unique(carried.begin(), carried.end()), carried.end());
    for (Collider* c : carried) teardown(*c);
    forgetBody(body.body_);
    b2Body* dying = body.body_;
    // Cleared before the Box2D body goes, so the Body object does not point at freed memory. Its
    // colliders were torn down above, and those still simulated are built again by the next sync.
    body.body_ = nullptr;
    world_->DestroyBody(dying);
    carriersChanged();
}

// Box2D does not simulate a sleeping body, so whatever rests on this one must be woken before it
// moves or goes. Passing a fixture limits this to the contacts of that fixture, and null means the
// whole body. With sleeping off there is nobody to wake.
void World::wakeTouching(b2Body* body, const b2Fixture* only) {
    if (!physics_.sleeping) return;
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        const b2Contact* c = e->contact;
        if (!c->IsTouching() || (only && c->GetFixtureA() != only && c->GetFixtureB() != only))
            continue;
        e->other->SetAwake(true);
    }
}

// Wakes dynamic bodies where the collider has just arrived, so it must run after the move has
// refreshed the fixtures' bounds. Comparing bounds alone may wake a body that is merely near,
// which costs a little time and changes nothing else. Boxes and circles have one proxy, hence
// index 0.
void World::wakeOver(const Collider& c) {
    if (!physics_.sleeping) return;
    struct Query final : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
            return true;
        }
    } q;
    for (const b2Fixture* f : c.fixtures_) world_->QueryAABB(&q, f->GetAABB(0));
}

void World::forgetBody(b2Body* body) {
    wakeTouching(body);
    if (kinematic_.empty()) return;
    // The overlaps of its fixtures, ended in the set's order.
    std::vector<FixturePair> gone;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        // The second set holds the same pairs the other way round, so that those with f in second
        // place can be found by a search too. A null partner sorts before real ones, so
        // lower_bound() lands on the first pair of f.
        for (auto it = kinematicBySecond_.lower_bound({f, nullptr});
             it != kinematicBySecond_.end() && it->first == f; ++it)
            gone.emplace_back(it->second, f);
        for (auto it = kinematic_.lower_bound({f, nullptr});
             it != kinematic_.end() && it->first == f; ++it)
            gone.push_back(*it);
    }
    // Collected before ending them, because erasing from the sets during the walks above would
    // invalidate the iterators.
    std::sort(gone.begin(), gone.end());
    gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
    for (const FixturePair& p : gone) {
        endKinematic(p);
        kinematic_.erase(p);
        kinematicBySecond_.erase({p.second, p.first});
    }
}

void World::endKinematicOf(b2Fixture* f) {
    // Pairs (x, f) come before pairs (f, y) in the set's order.
    for (auto it = kinematicBySecond_.lower_bound({f, nullptr});
         it != kinematicBySecond_.end() && it->first == f;) {
        // Turned back into the order used by kinematic_ and copied, because the entry it comes
        // from is erased before the pair is ended.
        const FixturePair p{it->second, f};
        it = kinematicBySecond_.erase(it);
        endKinematic(p);
        kinematic_.erase(p);
    }
    for (auto it = kinematic_.lower_bound({f, nullptr});
         it != kinematic_.end() && it->first == f;) {
        const FixturePair p = *it;
        endKinematic(p);
        it = kinematic_.erase(it);
        kinematicBySecond_.erase({p.second, p.first});
    }
}

// ---------------------------------------------------------------- sync

void World::sync(float dt) {
    if (world_->GetAllowSleeping() != physics_.sleeping)
        world_->SetAllowSleeping(physics_.sleeping);  // turned off, it wakes every body
    // Gravity that is not finite is ignored and the world keeps its last value. Sleeping bodies
    // have to be woken, or they would not feel the change.
    if (fromB2(world_->GetGravity()) != physics_.gravity && finite(physics_.gravity)) {
        world_->SetGravity(toB2(physics_.gravity));
        if (physics_.sleeping)
            for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
    }
    // Bodies first: colliders place their outlines relative to where their carriers now are.
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i]) syncBody(*bodies_[i], dt);
    for (size_t i = 0; i < colliders_.size(); ++i)
        if (colliders_[i]) syncCollider(*colliders_[i]);
}

// Carries a move made by code from the transform to the Box2D body and sets up a pending move
// target. A query calls it with dt 0, which syncs the pose but leaves the target waiting for the
// next step.
void World::syncBody(Body& rb, float dt) {
    if (!rb.simulated_) return;
    b2Body* b = rb.ensureBody();
    if (!b) return;
    const Transform& t = rb.transform();
    // A root object whose own values did not change has not moved; anything else is compared
    // with the pose last written or read.
    if (t.parent() || t.version() != rb.syncedVersion_) {
        rb.syncedVersion_ = t.version();
        const Pose2 now = poseOf(t);
        // The rotation written back went through a quaternion and need not read back as exactly
        // the body's angle. Deriving the reference pose from the written values by the same
        // arithmetic makes an unmoved object compare equal.
        if (rb.writtenBack_) {
            const Pose2 written = poseFrom(rb.writtenPosition_, rb.writtenRotation_);
            rb.syncedPosition_ = written.position;
            rb.syncedAngle_ = written.angle;
            rb.writtenBack_ = false;
        }
        if (now.position != rb.syncedPosition_ || now.angle != rb.syncedAngle_) {
            // Recorded before the check, so an object resting outside the world is compared with
            // this pose next time and not with an older one.
            rb.syncedPosition_ = now.position;
            rb.syncedAngle_ = now.angle;
            if (keepOut(rb, now)) return;
            b->SetTransform(toB2(now.position), now.angle);
            // The transform was set first, so the fixtures enter the broad phase at the new place
            // when the body is enabled again.
            if (rb.outside_) {  // back in the world, at rest if its speed was lost
                rb.outside_ = false;
                if (!finite(fromB2(b->GetLinearVelocity()))) b->SetLinearVelocity({0, 0});
                if (!std::isfinite(b->GetAngularVelocity())) b->SetAngularVelocity(0);
                b->SetEnabled(rb.simulated_);
            }
            b->SetAwake(true);
            // writeBack() compares with these values, so that after the step it sees the motion
            // made by Box2D and not the move made here.
            rb.syncedPosition_ = rb.bodyPosition_ = now.position;
            rb.syncedAngle_ = rb.bodyAngle_ = now.angle;
            ++transformMoves;
        }
    }
    if (rb.moveTarget_ && !inWorld(*rb.moveTarget_)) rb.moveTarget_.reset();
    if (dt > 0 && rb.moveTarget_ && b->GetType() != b2_staticBody && !rb.outside_) {
        rb.velocityBeforeMove_ = fromB2(b->GetLinearVelocity());
        // The speed that covers the distance in exactly one step: from (1, 0) to (1.5, 0) with dt
        // 0.02 it is 25 units a second. The body's earlier velocity is kept, and writeBack()
        // restores it after the step.
        b->SetLinearVelocity(toB2((*rb.moveTarget_ - fromB2(b->GetPosition())) / dt));
    }
}

void World::syncCollider(Collider& c) {
    if (!c.simulated_) return;
    // Covers new colliders, those released with their body and those refused earlier, which are
    // tried again at each sync.
    if (c.fixtures_.empty()) {
        build(c);
        return;
    }
    const Transform& t = c.transform();
    // Only a move, turn or scale made by code (or a new place in the tree) changes where the
    // outline lies on its body: the body's own motion carries it along.
    const Placement placement = placementOf(c);
    bool moved = placement.stamp != c.stamp_;
    // The carrier is looked up again just when something in the tree or among the bodies may have
    // changed it. If it is the same body, re-placing the outline is enough; otherwise the fixtures
    // belong on another b2Body and must be rebuilt.
    if (c.epoch_ != epoch_ || c.chainKey_ != placement.chain) {
        moved = true;
        c.epoch_ = epoch_;
        c.chainKey_ = placement.chain;
        if (c.attachedBody() != c.carrierBody_) {
            teardown(c);
            build(c);
            return;
        }
    }
    if (moved || c.outlineDirty_) {
        c.stamp_ = placement.stamp;
        if (c.ownBody_) {
            const Pose2 now = poseOf(t);
            if (now.position != c.ownPosition_ || now.angle != c.ownAngle_) {
                if (!validPose(now)) {
                    teardown(c);
                    build(c);  // says why, once
                    return;
                }
                // Two groups are woken: first those touching at the old place, while the contacts
                // still show them, then those whose bounds it meets at the new place.
                wakeTouching(c.ownBody_);
                c.ownBody_->SetTransform(toB2(now.position), now.angle);
                wakeOver(c);
                c.ownPosition_ = now.position;
                c.ownAngle_ = now.angle;
                ++transformMoves;
            }
        }
        // After a plain move of a collider on its own body the outline in that body's frame comes
        // out the same, and nothing is edited. A new scale or outline changes the shapes here, or
        // leads to a rebuild.
        if (!placeShapes(c)) {
            teardown(c);
            build(c);
            return;
        }
    }
    const int layer = c.object().layer();
    if (layer != c.layer_) {
        // Stored before the refilter, because layerOf() reads this field when Box2D asks again
        // whether two fixtures may collide.
        c.layer_ = layer;
        for (b2Fixture* f : c.fixtures_) f->Refilter();
        lookForNewPairs(*c.host_);
    }
}

// Copies the body's motion to its transform after a step, touching it just when Box2D moved or
// turned the body. A resting body leaves the transform's version alone, so later syncs stay cheap.
void World::writeBack(Body& rb) {
    b2Body* b = rb.body_;
    if (!b || !rb.simulated_) return;
    // The speed given by syncBody() was meant for one step. Left in place, it would carry the body
    // past the target at the next one.
    if (rb.moveTarget_) {
        b->SetLinearVelocity(toB2(rb.velocityBeforeMove_));
        rb.moveTarget_.reset();
    }
    if (b->GetType() == b2_staticBody || rb.outside_) return;
    const Vec2 p = fromB2(b->GetPosition());
    const float a = b->GetAngle();
    // A body that flew out during the step is disabled here, and its transform stays at the last
    // pose written.
    if (keepOut(rb, {p, a})) return;
    if (p == rb.bodyPosition_ && a == rb.bodyAngle_) return;
    Transform& t = rb.transform();
    const std::uint64_t before = t.version();
    if (p != rb.bodyPosition_) {
        // Box2D knows nothing of depth, so the object keeps its own z.
        const float z = t.position().z;
        t.setPosition({p.x, p.y, z});
    }
    // Turning about the world's z axis keeps a mirrored object mirrored.
    if (a != rb.bodyAngle_)
        t.setRotation(glm::angleAxis(a - rb.bodyAngle_, Vec3(0, 0, 1)) * t.rotation());
    // Counts the version steps caused by this write. placementOf() subtracts them, so that
    // colliders on this body do not take its own motion for a move by code.
    rb.writeBumps_ += t.version() - before;
    rb.bodyPosition_ = p;
    rb.bodyAngle_ = a;
    // The pose as the transform now reads, worked out only if code moves the object later.
    rb.writtenPosition_ = t.position();
    rb.writtenRotation_ = t.rotation();
    rb.writtenBack_ = true;
    // Read after the writes above, so that the next syncBody() finds a root object unchanged and
    // skips it.
    rb.syncedVersion_ = t.version();
}

// ---------------------------------------------------------------- step

void World::step(float dt) {
    // The order matters: moves made by code reach Box2D first, the overlap test then reads the
    // poses from before the step, and the results are written back last. Contacts are just
    // recorded along the way, and dispatch() delivers them.
    sync(dt);
    kinematicOverlaps();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i]) writeBack(*bodies_[i]);
}

void World::kinematicOverlaps() {
    // Box2D makes contacts only where a dynamic body takes part. A kinematic body's sensors
    // (or solid colliders meeting a sensor) still have to report: test those overlaps here,
    // with Box2D's own broad phase and overlap test.
    struct Query final : b2QueryCallback {
        World* world = nullptr;
        b2Fixture* fixture = nullptr;
        std::set<FixturePair>* found = nullptr;
        bool ReportFixture(b2Fixture* other) override {
            b2Body* ob = other->GetBody();
            b2Body* fb = fixture->GetBody();
            if (ob == fb || ob->GetType() == b2_dynamicBody) return true;  // Box2D's own
            // Two solid colliders that are both not dynamic neither push nor report each other, so
            // at least one must be a sensor.
            if (!fixture->IsSensor() && !other->IsSensor()) return true;
            if (!world->layersCollide(layerOf(fixture), layerOf(other))) return true;
            if (!b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, fb->GetTransform(),
                               ob->GetTransform()))
                return true;
            // The lower pointer goes first, so two kinematic bodies that find each other, once
            // from each side, make one entry.
            found->insert(std::less<b2Fixture*>{}(fixture, other) ? FixturePair{fixture, other}
                                                                  : FixturePair{other, fixture});
            return true;
        }
    };
    std::set<FixturePair> now;
    Query q;
    q.world = this;
    q.found = &now;
    for (Body* rb : bodies_) {
        b2Body* b = rb ? rb->body_ : nullptr;
        if (!b || !b->IsEnabled() || b->GetType() != b2_kinematicBody) continue;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            q.fixture = f;
            world_->QueryAABB(&q, f->GetAABB(0));
        }
    }
    // Compares this pass with the previous one; a pair in both changes nothing. Beginnings come
    // before endings on purpose: when two colliders swap one fixture overlap for another, the
    // count goes 1, 2, 1 and no Leave is recorded.
    for (const FixturePair& p : now)
        if (!kinematic_.count(p)) {
            began(*colliderOf(p.first), *colliderOf(p.second));
            kinematicBySecond_.insert({p.second, p.first});
        }
    for (const FixturePair& p : kinematic_)
        if (!now.count(p)) {
            endKinematic(p);
            kinematicBySecond_.erase({p.second, p.first});
        }
    kinematic_ = std::move(now);
}

// Lowers the count for the collider pair and no more. The caller removes the entry from both sets,
// and the fixtures must still exist.
void World::endKinematic(const FixturePair& pair) {
    ended(*colliderOf(pair.first), *colliderOf(pair.second));
}

// ---------------------------------------------------------------- contacts

void World::forgetPairSlots() {
    // Clears the slot lists kept by the colliders. It must run before pairs_ is emptied, or the
    // lists would name slots that no longer exist.
    for (Pair& p : pairs_)
        if (p.used) {
            p.low->pairSlots_.clear();
            p.high->pairSlots_.clear();
        }
}

// The lower id goes first, so the key is the same whichever collider is named first: ids 7 and 3
// give {3, 7}. dispatch() sorts by it.
World::PairKey World::keyOf(const Collider& a, const Collider& b) {
    return a.id() < b.id() ? PairKey{a.id(), b.id()} : PairKey{b.id(), a.id()};
}

// Sums up where a collider hangs in the tree and how often it or its ancestors changed. Own
// version 5 and a carrier parent at 10 with 4 writeBumps_ give 11. After a step writes the parent
// twice the sum is 5 + 12 - 6, still 11, while a move by code raises it. The chain hash catches a
// new parent.
World::Placement World::placementOf(const Collider& c) {
    Placement out;
    const Transform& t = c.transform();
    out.stamp = t.version();
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        out.chain = (out.chain * 1000003u) ^ std::hash<const void*>{}(p);
        out.stamp += p->version();
    }
    if (c.carrierBody_) out.stamp -= c.carrierBody_->writeBumps_;
    return out;
}

// Searches the shorter of the two slot lists: a ball in one pair against a floor in 500 takes one
// look.
std::uint32_t World::findPair(const Collider& a, const Collider& b) const {
    const bool aShorter = a.pairSlots_.size() <= b.pairSlots_.size();
    const Collider& from = aShorter ? a : b;
    const Collider* to = aShorter ? &b : &a;
    for (std::uint32_t s : from.pairSlots_) {
        const Pair& p = pairs_[s];
        if (p.low == to || p.high == to) return s;
    }
    return kNoPair;
}

// The flag keeps a slot from entering changed_ twice, however many contacts begin or end before
// the next dispatch.
void World::markChanged(std::uint32_t slot) {
    Pair& p = pairs_[slot];
    if (p.changed) return;
    p.changed = true;
    changed_.push_back(slot);
}

void World::began(Collider& a, Collider& b) {
    std::uint32_t s = findPair(a, b);
    if (s == kNoPair) {
        // Freed slots are used again first. A slot number is thus valid until freePair() and may
        // then stand for another pair.
        if (freeSlots_.empty()) {
            s = static_cast<std::uint32_t>(pairs_.size());
            pairs_.emplace_back();
        } else {
            s = freeSlots_.back();
            freeSlots_.pop_back();
        }
        Pair& p = pairs_[s];
        const bool aFirst = a.id() < b.id();
        p.low = aFirst ? &a : &b;
        p.high = aFirst ? &b : &a;
        p.key = keyOf(a, b);
        p.used = true;
        // Each side remembers where the slot sits in its list, which lets freePair() remove it
        // without a search.
        p.lowAt = static_cast<std::uint32_t>(p.low->pairSlots_.size());
        p.low->pairSlots_.push_back(s);
        p.highAt = static_cast<std::uint32_t>(p.high->pairSlots_.size());
        p.high->pairSlots_.push_back(s);
    }
    Pair& p = pairs_[s];
    // Counts touching fixture pairs and goes on just for the first. A capsule that meets a floor
    // with its box and one end circle counts 2 but begins once.
    if (p.touching++ > 0) return;
    auto hold = [](Collider& c) {
        return Pair::Held{std::static_pointer_cast<Collider>(c.shared_from_this()),
                          c.object().shared_from_this()};
    };
    // The holds keep both colliders and their objects alive until the pair is freed, so a collider
    // removed before the dispatch can still be named in a Leave.
    p.first = hold(*p.low);
    p.second = hold(*p.high);
    p.entered = true;
    // Decided once at the beginning, so that Begin, Stay and Leave of one pair go to the same
    // family of hooks.
    p.sensor = a.sensor() || b.sensor();
    markChanged(s);
}

// An end without a recorded beginning is ignored, which keeps the unsigned count from wrapping.
// The pair itself stays in the table, because its Leave has yet to be delivered.
void World::ended(Collider& a, Collider& b) {
    const std::uint32_t s = findPair(a, b);
    if (s == kNoPair || pairs_[s].touching == 0) return;
    if (--pairs_[s].touching == 0) {
        pairs_[s].left = true;
        markChanged(s);
    }
}

bool World::touching(const Collider& a, const Collider& b) const {
    const std::uint32_t s = findPair(a, b);
    return s != kNoPair && pairs_[s].touching > 0;
}

void World::freePair(std::uint32_t slot) {
    Pair& p = pairs_[slot];
    // Each side's list loses the slot by a swap with its last entry, whose pair learns its new
    // place: no search, however many pairs a collider is in.
    auto drop = [this, slot](Collider& c, std::uint32_t at) {
        auto& v = c.pairSlots_;
        if (at >= v.size() || v[at] != slot) return;
        const std::uint32_t last = v.back();
        // With slots [4, 9, 7], dropping 9 at place 1 moves 7 there and leaves [4, 7]. Pair 7 must
        // then record place 1 for this collider, whether it is the low or the high side.
        v[at] = last;
        v.pop_back();
        if (last == slot) return;
        Pair& moved = pairs_[last];
        (moved.low == &c ? moved.lowAt : moved.highAt) = at;
    };
    drop(*p.low, p.lowAt);
    drop(*p.high, p.highAt);
    // Releasing the holds may free a removed collider and its object: nothing refers to them
    // any more.
    Pair gone = std::move(p);
    // The slot is reset and handed back before the holds in gone are released at the end of the
    // function, so destructors that run then find the table in order.
    p = Pair{};
    freeSlots_.push_back(slot);
}

bool World::wantsStay(const Pair& p) const {
    const std::uint16_t hook = p.sensor ? kHookAreaStay : kHookContactStay;
    return ((p.low->object().contactHooks() | p.high->object().contactHooks()) & hook) != 0;
}

// Just notes that a scan is due, and only if the object has a collider in some pair. Several
// changes before a dispatch thus cost one scan.
void World::listenersChanged(const SceneObject& object) {
    if (rescan_) return;
    for (const auto& c : object.components())
        if (c && c->kind() == ComponentKind::Collider &&
            !static_cast<const Collider&>(*c).pairSlots_.empty())
            rescan_ = true;
}

void World::rescanListeners() {
    rescan_ = false;
    for (std::uint32_t s = 0; s < pairs_.size(); ++s) {
        Pair& p = pairs_[s];
        // Finds pairs that began before anyone wanted Stay. The listened flag keeps a pair from
        // entering listened_ twice.
        if (p.used && p.first.collider && !p.listened && wantsStay(p)) {
            p.listened = true;
            listened_.push_back(s);
        }
    }
}

void World::dispatch() {
    // A handler that calls this again returns at once. What it caused is picked up by the next
    // round of the dispatch already running.
    if (dispatching_) return;
    dispatching_ = true;
    if (rescan_) rescanListeners();
    touched_.clear();
    for (int round = 0; round < kDispatchRounds; ++round) {
        // What happened since the last look, in the order of the colliders' creation, then the
        // calls; handlers may end more pairs, which the next round reports.
        ++round_;
        look_.clear();
        auto list = [this](std::uint32_t s) {
            Pair& p = pairs_[s];
            // A pair can stand in both changed_ and listened_, and the round number lets it into
            // look_ once.
            if (p.seen == round_) return;
            p.seen = round_;
            look_.push_back(s);
        };
        for (std::uint32_t s : changed_) {
            // Cleared before the handlers run, so that a pair they end is marked anew and seen in
            // the next round.
            pairs_[s].changed = false;
            list(s);
        }
        changed_.clear();
        if (round == 0)
            for (std::uint32_t s : listened_)
                if (pairs_[s].listened) list(s);
        if (look_.empty()) break;
        // Pairs nobody on either side listens to make no calls: their record is kept up to date
        // here, in any order (who "was told" is who was live as the round began). Only the others
        // are put in the colliders' creation order and delivered.
        size_t heard = 0;
        for (std::uint32_t s : look_) {
            Pair& p = pairs_[s];
            touched_.push_back(s);
            if (p.low->object().contactHooks() | p.high->object().contactHooks()) {
                look_[heard++] = s;
                continue;
            }
            if (p.was && p.left) p.toldFirst = p.toldSecond = false;
            // Tested after the leave above, so a pair that left and came back ends up as told. One
            // that began and ended in between counts as not told.
            if (p.entered)
                p.toldFirst = p.toldSecond = p.touching > 0 && live(*p.low) && live(*p.high);
            p.was = p.touching > 0;
            p.entered = p.left = false;
        }
        look_.resize(heard);
        std::sort(look_.begin(), look_.end(), [this](std::uint32_t a, std::uint32_t b) {
            return pairs_[a].key < pairs_[b].key;
        });
        events_.clear();
        for (std::uint32_t s : look_) {
            Pair& p = pairs_[s];
            // The order keeps calls balanced. A pair that parted and met again gives Leave, Begin;
            // one that met and parted since the last look gives Begin, Leave.
            if (p.was && p.left) events_.emplace_back(s, Phase::Leave);
            if (p.entered) {
                events_.emplace_back(s, Phase::Begin);
                if (p.touching == 0) events_.emplace_back(s, Phase::Leave);  // began and ended
                if (!p.listened && p.touching > 0 && wantsStay(p)) {
                    p.listened = true;
                    listened_.push_back(s);
                }
            } else if (round == 0 && p.was && !p.left && p.touching > 0) {
                events_.emplace_back(s, Phase::Stay);
            }
            // Updated before delivery, so whatever a handler does to the pair counts as news for
            // the next round.
            p.was = p.touching > 0;
            p.entered = p.left = false;
        }
        if (events_.empty()) break;
        // Handlers cannot begin pairs (only a step does), so the table does not grow here.
        for (const auto& [s, phase] : events_) deliver(s, phase);
    }
    for (std::uint32_t s : touched_) {
        const Pair& p = pairs_[s];
        // A slot may be listed once for each round, and the used test prevents freeing it twice. A
        // pair with news still waiting is kept for the next dispatch.
        if (p.used && p.touching == 0 && !p.entered && !p.changed) freePair(s);
    }
    listened_.erase(std::remove_if(listened_.begin(), listened_.end(),
                                   [this](std::uint32_t s) {
                                       Pair& p = pairs_[s];
                                       if (p.used && p.touching > 0) return false;
                                       p.listened = false;
                                       return true;
                                   }),
                    listened_.end());
    dispatching_ = false;
}

void World::deliver(std::uint32_t slot, Phase phase) {
    Pair& p = pairs_[slot];
    // Without both holds there is nobody to call, and the colliders below are taken from them.
    if (!p.first.collider || !p.second.collider) return;
    Collider* a = p.first.collider.get();
    Collider* b = p.second.collider.get();
    const bool sensor = p.sensor;
    const std::uint16_t hooks = a->object().contactHooks() | b->object().contactHooks();
    const std::uint16_t hook = phase == Phase::Begin ? (sensor ? kHookAreaEnter : kHookContactBegin)
                               : phase == Phase::Stay ? (sensor ? kHookAreaStay : kHookContactStay)
                                                      : (sensor ? kHookAreaLeave : kHookContactEnd);
    if (!(hooks & hook)) {
        // Nobody listens: only the record of who was told, as the calls would have left it.
        if (phase == Phase::Begin)
            p.toldFirst = p.toldSecond = live(*a) && live(*b);
        else if (phase == Phase::Leave)
            p.toldFirst = p.toldSecond = false;
        return;
    }
    // Copies held for the calls: a handler may destroy either collider or its object at once,
    // and may even end this pair.
    const Pair::Held held[2] = {p.first, p.second};
    switch (phase) {
        case Phase::Begin: {
            const bool first = tell(*a, *b, phase, sensor);
            // Stored before the other side is called, because that handler may look at or change
            // the pair. A side counts as told even if it had no listener, so a behaviour added
            // later can still hear the Leave.
            pairs_[slot].toldFirst = first;
            const bool second = tell(*b, *a, phase, sensor);
            pairs_[slot].toldSecond = second;
            break;
        }
        case Phase::Stay:
            // The second test reads the record again, since the first side's handlers have run in
            // between.
            if (p.toldFirst) tell(*a, *b, phase, sensor);
            if (pairs_[slot].toldSecond) tell(*b, *a, phase, sensor);
            break;
        case Phase::Leave: {
            // Only a side that was told Begin hears Leave.
            const bool first = p.toldFirst, second = p.toldSecond;
            // Cleared before the calls, so that neither side can be sent the same Leave again.
            p.toldFirst = p.toldSecond = false;
            if (first) tell(*a, *b, phase, sensor);
            if (second) tell(*b, *a, phase, sensor);
            break;
        }
    }
}

// Returns whether this side may count as told, not whether a behaviour was called. For Leave the
// other collider need not be live, since its going may be the very reason for the call.
bool World::tell(Collider& self, Collider& other, Phase phase, bool sensor) {
    // A collider that is no longer live gets no further calls; its partners hear it leave.
    auto allowed = [&] { return live(self) && (phase == Phase::Leave || live(other)); };
    if (!allowed()) return false;
    const SceneObject& o = self.object();
    const std::uint16_t hook = phase == Phase::Begin ? (sensor ? kHookAreaEnter : kHookContactBegin)
                               : phase == Phase::Stay ? (sensor ? kHookAreaStay : kHookContactStay)
                                                      : (sensor ? kHookAreaLeave : kHookContactEnd);
    if (!(o.contactHooks() & hook)) return true;
    // A copy: handlers may add or remove behaviours. Removed ones stay in memory until the end
    // of the frame. Calls never nest (dispatch does not), so one scratch list serves.
    callees_.assign(o.contactListeners().begin(), o.contactListeners().end());
    for (size_t i = 0; i < callees_.size(); ++i) {
        Behaviour* b = callees_[i];
        // Asked again before each behaviour, because the one just called may have destroyed or
        // switched off either collider. The next line does the same for the behaviour itself.
        if (!allowed()) break;
        if (!(b->hooks() & hook) || b->isDestroyed() || !b->isLive()) continue;
        const KeepAlive keep(*b);
        switch (phase) {
            case Phase::Begin:
                sensor ? b->onAreaEnter(other) : b->onContactBegin(other);
                break;
            case Phase::Stay:
                sensor ? b->onAreaStay(other) : b->onContactStay(other);
                break;
            case Phase::Leave:
                sensor ? b->onAreaLeave(other) : b->onContactEnd(other);
                break;
        }
    }
    return true;
}

// Throws away the Box2D world and starts an empty one. Bodies and colliders stay registered and
// are built again by the next sync. Open pairs are dropped without a Leave.
void World::clear() {
    for (Collider* c : colliders_) {
        if (!c) continue;
        c->fixtures_.clear();
        c->placed_.clear();
        c->host_ = c->ownBody_ = nullptr;
        c->carrier_.reset();
        c->outlineDirty_ = true;
    }
    for (Body* rb : bodies_) {
        if (!rb || !rb->body_) continue;
        // The speeds live in the b2Body that is about to go, so they are copied to the Body object
        // first.
        rb->velocity_ = fromB2(rb->body_->GetLinearVelocity());
        rb->angularVelocity_ = rb->body_->GetAngularVelocity();
        rb->body_ = nullptr;
        rb->moveTarget_.reset();
    }
    // Needs the pair table as it was, so it comes before the table is cleared.
    forgetPairSlots();
    pairs_.clear();
    freeSlots_.clear();
    changed_.clear();
    listened_.clear();
    rescan_ = false;
    kinematic_.clear();
    kinematicBySecond_.clear();
    world_.reset();  // frees every body and fixture without calling the listener
    makeWorld();
    carriersChanged();
}

// ---------------------------------------------------------------- queries

RayHit World::raycast(Vec2 origin, Vec2 direction, float distance, LayerSet mask, bool hitSensors) {
    RayHit hit;
    const float length = glm::length(direction);
    // The negated tests also catch NaN. A zero direction has no unit vector, so it counts as no
    // hit.
    if (!(length > 0) || !(distance > 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y))
        return hit;
    // Brings moves made by code since the last step into Box2D, so the ray meets objects where
    // they now stand. The zero time leaves move targets pending.
    sync(0);
    const Vec2 dir = direction / length;
    float reach = distance;
    if (!std::isfinite(reach)) {
        // An unlimited ray ends just past the farthest fixture: Box2D needs an end point, and
        // a huge one would cost precision.
        reach = 0;
        for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
            if (!b->IsEnabled()) continue;
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                const b2AABB& box = f->GetAABB(0);
                const float dx = std::max(std::abs(box.lowerBound.x - origin.x),
                                          std::abs(box.upperBound.x - origin.x));
                const float dy = std::max(std::abs(box.lowerBound.y - origin.y),
                                          std::abs(box.upperBound.y - origin.y));
                // The distance to the farthest corner of the fixture's bounds. With the ray at (0,
                // 0) and a far corner at (30, 40) this is 50, and the ray ends at 51.
                reach = std::max(reach, std::sqrt(dx * dx + dy * dy));
            }
        }
        // No enabled body has a fixture, so there is nothing to hit.
        if (reach == 0) return hit;
        reach += 1;
    }
    const b2Vec2 p1 = toB2(origin);
    const b2Vec2 p2 = toB2(origin + dir * reach);
    // A short reach can vanish in rounding when added to a large origin, and Box2D requires a ray
    // of some length.
    if (p1 == p2) return hit;

    struct Ray final : b2RayCastCallback {
        LayerSet mask;
        bool sensors = false;
        RayHit best;
        float fraction = 1;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float frac) override {
            Collider* c = colliderOf(f);
            // Returning -1 makes Box2D pass over this fixture and go on with the ray at its
            // present length.
            if (f->IsSensor() && !sensors) return -1;
            if (!mask.contains(c->object().layer())) return -1;
            best.collider = c;
            best.point = fromB2(point);
            best.normal = fromB2(normal);
            fraction = frac;
            return frac;  // only nearer hits from here on
        }
    } ray;
    ray.mask = mask;
    ray.sensors = hitSensors;
    world_->RayCast(&ray, p1, p2);
    if (ray.best.collider) {
        hit = ray.best;
        // The fraction refers to the ray as cast, so it is scaled by reach: 0.25 of a reach of 8
        // is 2 units.
        hit.distance = ray.fraction * reach;
    }
    return hit;
}

std::vector<Collider*> World::overlapCircle(Vec2 centre, float radius, LayerSet mask) {
    std::vector<Collider*> out;
    // Turns away negative, infinite and NaN input. A radius of 0 is allowed and asks what lies at
    // the point.
    if (!(radius >= 0) || !std::isfinite(radius) || !std::isfinite(centre.x) ||
        !std::isfinite(centre.y))
        return out;
    sync(0);
    struct Query final : b2QueryCallback {
        b2CircleShape circle;
        b2Transform identity;
        LayerSet mask;
        std::vector<Collider*>* out = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            Collider* c = colliderOf(f);
            if (!mask.contains(c->object().layer())) return true;
            // A collider with several fixtures is listed once, and the look-up also saves the
            // exact test for its other fixtures.
            if (std::find(out->begin(), out->end(), c) != out->end()) return true;
            // The query compares bounds alone, so the shapes themselves are tested here. The
            // circle already has world coordinates, hence the identity transform.
            if (b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
                out->push_back(c);
            return true;
        }
    } q;
    q.circle.m_p = toB2(centre);
    q.circle.m_radius = radius;
    q.identity.SetIdentity();
    q.mask = mask;
    q.out = &out;
    b2AABB box;
    box.lowerBound = toB2(centre - Vec2(radius));
    box.upperBound = toB2(centre + Vec2(radius));
    world_->QueryAABB(&q, box);
    // Box2D reports fixtures in the order of its tree, which depends on earlier moves. Sorting by
    // id gives callers a repeatable order.
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->id() < b->id(); });
    return out;
}

}  // namespace mx::physics
