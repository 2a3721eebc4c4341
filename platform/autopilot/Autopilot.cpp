// The autopilot's choices.
#include "platform/autopilot/Autopilot.h"

#include <cmath>
#include <limits>

#include "core/Engine.h"
#include "core/object/Transform.h"
#include "core/protocols/Brisko.h"
#include "core/scene/InputScript.h"
#include "core/ui/Widgets.h"
#include "platform/sdl/InputSink.h"

namespace mx {

namespace {

bool has(const SceneObject& o, const char* type) {
    for (const auto& c : o.components())
        if (c && c->isLive() && c->typeName() == type) return true;
    return false;
}

// The stick boss stands on the ground, takes no radish and strikes whoever touches it: it is
// flown over, not fought.
bool isStickBoss(const SceneObject& o) { return has(o, "kortelComportamiento"); }

bool isVirus(const SceneObject& o) {
    return (o.tag() == "enemigo" || o.tag() == "enemigoDos" || o.tag() == "enemigoTres") &&
           !isStickBoss(o);
}

bool isPickup(const SceneObject& o) {
    return has(o, "items") || has(o, "itemReloj") || o.tag() == "itemEscudoFuerza";
}

// What hurts on touch and takes no radish: a tank, a roller, a cannon ball, a shout.
bool isHazard(const SceneObject& o) {
    return has(o, "peligroContacto") || has(o, "balaCanon") || has(o, "gritoSordo");
}

// A portal of a pair or a teleporter: a way past a wall or bar doors.
bool isWayAcross(const SceneObject& o) {
    return has(o, "teletransporte") || has(o, "teletransporteNuevo");
}

Vec2 at(const SceneObject& o) {
    const Vec3 p = o.transform().position();
    return {p.x, p.y};
}

Button* pressable(SceneObject* o) {
    if (!o) return nullptr;
    auto* b = o->get<Button>();
    return b && b->isLive() && b->interactable ? b : nullptr;
}

// The player's own health bar, and below what share of it the player counts as hurt.
constexpr const char* kHealthBar = "CanvasHud/salud";
constexpr float kHurt = 0.5f;
// The friendly character's bar, as the player sees it: low means it wants help.
constexpr const char* kFriendBar = "CanvasDumak/barraSalud";
constexpr float kFriendLow = 0.5f;
// What a helping hand costs; the autopilot keeps a little over it.
constexpr std::int32_t kHelpCost = 500;
// Frames between two uses of the magic, so one crowd takes one use.
constexpr std::int64_t kMagicPause = 300;
// Frames over which it must have moved, or it tries a way round.
constexpr std::int64_t kStuckFrames = 90;
// How long it makes for a way across, and steps back from a goal that asks for more points.
constexpr std::int64_t kCrossingFrames = 480;
constexpr std::int64_t kRetreatFrames = 240;
// Stick bosses and hazards within this reach are reckoned with.
constexpr float kChaseReach = 7;
// A stick boss this near in x is passed this high above it.
constexpr float kStickReach = 3;
constexpr float kStickClearance = 2.2f;
// A virus ahead within this height is aimed at; shots fly fast from this far.
constexpr float kAimHeight = 3;
constexpr float kShootFrom = 5;
// The player's speeds across and up (units a second), a virus's, and how much a near threat
// weighs against going the way it wants.
constexpr float kRunSpeed = 5;
constexpr float kClimbSpeed = 2.5f;
constexpr float kVirusSpeed = 2;
constexpr float kCaution = 0.6f;
constexpr float kPi = 3.14159265f;
// Heights past which it is cornered against the ground or the sky.
constexpr float kTopEdge = 3.2f;
constexpr float kBottomEdge = -3.4f;
// A pickup this near is taken even on the way through a fight.
constexpr float kPickupDetour = 3;
// Farthest a way across may be to be taken.
constexpr float kCrossingReach = 12;

}  // namespace

void Autopilot::setButton(const std::string& name, bool on, InputSink& sink) {
    if (held_[name] == on) return;
    held_[name] = on;
    if (on)
        sink.press(name);
    else
        sink.release(name);
}

void Autopilot::click(SceneObject& object, InputSink& sink) {
    if (Button* b = pressable(&object)) {
        pressed_.push_back(object.path());
        sink.click(*b);
    }
}

bool Autopilot::furthestLevel(Engine& engine, InputSink& sink) {
    SceneObject* list = findObjectByPath(engine, levelList);
    if (!list) return false;
    SceneObject* last = nullptr;
    std::vector<Transform*> open{&list->transform()};
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        // Depth first in tree order, so the last one met is the last in the tree.
        const auto& kids = t->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) open.push_back(*it);
        if (pressable(&t->object()) && t->object().activeInTree()) last = &t->object();
    }
    if (!last) return false;
    click(*last, sink);
    return true;
}

void Autopilot::goOn(Engine& engine, InputSink& sink) {
    // Read the screen for a moment, then press; again after as long if nothing happened.
    if (sceneFrames_ % readFrames != 0) return;
    if (afterGameOver_) {
        if (SceneObject* o = findObjectByPath(engine, backToMenu); pressable(o)) {
            click(*o, sink);
            return;
        }
        if (furthestLevel(engine, sink)) {
            afterGameOver_ = false;  // on its way back into the game
            return;
        }
    }
    for (const std::string& path : buttons)
        if (SceneObject* o = findObjectByPath(engine, path); pressable(o)) {
            click(*o, sink);
            return;
        }
}

Vec2 Autopilot::play(Engine& engine, SceneObject& player, InputSink& sink, bool& fire) {
    const Vec2 me = at(player);
    const bool facingRight = player.transform().right().x >= 0;
    // Hurt: keep farther off, reach farther for a pickup and use the magic on a smaller crowd.
    const SceneObject* bar = findObjectByPath(engine, kHealthBar);
    const Image* health = bar ? bar->get<Image>() : nullptr;
    const bool hurt = health && health->fillAmount() < kHurt;

    // What is about, as a player sees it.
    const SceneObject* goal = nullptr;
    const SceneObject* friendly = nullptr;
    std::vector<const SceneObject*> ways;
    std::vector<Vec2> viruses, sticks, hazards;  // from the player
    float nearestPickup = std::numeric_limits<float>::max();
    Vec2 toPickup{0, 0};
    for (SceneObject* o : engine.objects()) {
        if (!o->activeInTree() || o == &player) continue;
        const Vec2 d = at(*o) - me;
        const float dist = glm::length(d);
        if (isStickBoss(*o)) {
            if (dist < kChaseReach) sticks.push_back(d);
        } else if (isVirus(*o)) {
            if (dist < range) viruses.push_back(d);
        } else if (isHazard(*o)) {
            if (dist < kChaseReach) hazards.push_back(d);
        } else if (isPickup(*o)) {
            if (dist < pickupReach * (hurt ? 1.5f : 1.0f) && dist < nearestPickup) {
                nearestPickup = dist;
                toPickup = d;
            }
        } else if (!goal && has(*o, "metaNivel")) {
            goal = o;
        } else if (isWayAcross(*o)) {
            ways.push_back(o);
        } else if (!friendly && has(*o, "dumakComportamiento")) {
            friendly = o;
        }
    }
    // The way on: toward the goal when the level has one, else on to the right.
    const float onward = goal ? (at(*goal).x >= me.x ? 1.0f : -1.0f) : 1.0f;
    int crowd = 0;
    const Vec2* ahead = nullptr;  // the nearest virus ahead within reach of a shot
    for (const Vec2& d : viruses) {
        crowd += glm::length(d) < crowdRadius;
        if (d.x * onward > 0 && std::abs(d.y) < kAimHeight &&
            (!ahead || std::abs(d.x) < std::abs(ahead->x)))
            ahead = &d;
    }
    // A crowd closing in: the magic, when its button is on show.
    if (crowd >= magicCrowd - (hurt ? 1 : 0) && frames_ - lastMagic_ > kMagicPause)
        if (SceneObject* m = engine.find("botonMagia"); pressable(m)) {
            lastMagic_ = frames_;
            click(*m, sink);
        }
    // The friendly character wants help while its bar is low, if the points pay for it.
    bool help = false;
    if (friendly) {
        const auto* friendBar = findObjectByPath(engine, kFriendBar);
        const auto* img = friendBar ? friendBar->get<Image>() : nullptr;
        const std::int32_t points = engine.dataAssets().get<Brisko>()->puntuacionJugador;
        help = img && img->fillAmount() < kFriendLow && points >= 2 * kHelpCost &&
               std::abs(at(*friendly).x - me.x) < kCrossingReach;
    }

    // Where it wants to go: a pickup close by, a way across a barred way, the friendly
    // character, or the goal; stepping back from a goal that asks for more points.
    Vec2 want{onward, 0};
    const SceneObject* to = help ? friendly : goal;
    if (goal && !help) {
        const float gap = std::abs(at(*goal).x - me.x);
        // Nearer the goal than ever: the way is open. Not for a while: it is barred, and a
        // portal or teleporter on this side (behind or about here) is the way across.
        if (gap < bestGap_ - 1 || bestGap_ == 0) {
            bestGap_ = gap;
            bestFrame_ = frames_;
            crossing_ = 0;
        } else if (!crossing_ &&
                   frames_ - bestFrame_ > static_cast<std::int64_t>(barredSeconds * 60)) {
            float nearest = kCrossingReach;
            for (const SceneObject* w : ways) {
                const Vec2 d = at(*w) - me;
                if (d.x * onward < 0.5f && glm::length(d) < nearest) {
                    nearest = glm::length(d);
                    crossing_ = w->id();
                }
            }
            crossingUntil_ = frames_ + kCrossingFrames;
            bestFrame_ = frames_;
        }
        if (crossing_ && frames_ > crossingUntil_) crossing_ = 0;
        if (crossing_)
            if (SceneObject* w = engine.objectById(crossing_)) to = w;
        // At the goal and still here: it asks for more points; step back and fight on.
        if (gap < 1.0f && retreatUntil_ < frames_ - kRetreatFrames)
            retreatUntil_ = frames_ + kRetreatFrames;
    }
    const bool pickupNear = nearestPickup < std::numeric_limits<float>::max();
    // Making for a pickup, it goes at full speed; else it slows to shoot a virus close ahead.
    bool forPickup = false;
    if (frames_ < retreatUntil_) {
        want = {-onward, 0};
        to = nullptr;
    } else if (pickupNear && (hurt || nearestPickup < kPickupDetour || !ahead)) {
        forPickup = true;
        want = nearestPickup > 0.2f ? glm::normalize(toPickup) : Vec2{0, 0};
        to = nullptr;
    }
    if (to) {
        const Vec2 d = at(*to) - me;
        want = glm::length(d) > 0.1f ? glm::normalize(d) : Vec2{0, 0};
    }
    // Not moved for a while: try a way round, up first, then down.
    if (frames_ - markFrame_ >= kStuckFrames) {
        if (glm::length(me - mark_) < 0.5f)
            detour_ = detour_ > 0 ? -1.0f : 1.0f;
        else
            detour_ = 0;
        mark_ = me;
        markFrame_ = frames_;
    }
    if (detour_ != 0) want = glm::normalize(want + Vec2{0, detour_});

    // How it gets there: each of a ring of stick positions is weighed by how far it goes the
    // way it wants and by how near, a moment later, it brings it to what hurts (viruses closing
    // in, hazards, a stick boss), and the best one is taken. A virus ahead is lined up with and
    // shot while going on, slower as it nears so the shots have time to tell.
    const Vec2 aim = ahead ? *ahead : Vec2{0, 0};
    auto danger = [&](Vec2 move) {
        float sum = 0;
        for (float t : {0.25f, 0.6f}) {
            const Vec2 p{move.x * kRunSpeed * t, move.y * kClimbSpeed * t};
            for (const Vec2& d : viruses) {
                const float r0 = glm::length(d);
                const Vec2 v = r0 > 1e-3f ? d - d / r0 * std::min(r0, kVirusSpeed * t) : d;
                const float r = glm::length(v - p);
                sum += 1.0f / (r * r + 0.25f);
            }
            for (const Vec2& d : hazards) {
                const float r = glm::length(d - p);
                sum += 2.0f / (r * r + 0.25f);
            }
            for (const Vec2& d : sticks) {
                const Vec2 q = d - p;
                if (std::abs(q.x) < kStickReach && q.y > -kStickClearance) sum += 1.5f;
            }
            const float y = me.y + p.y;
            if (y > kTopEdge || y < kBottomEdge) sum += 0.3f;
        }
        return sum;
    };
    const float wantSpeed = ahead && std::abs(aim.x) < kShootFrom && !forPickup ? 0.3f : 1.0f;
    Vec2 best{0, 0};
    float bestScore = -std::numeric_limits<float>::max();
    for (int i = -1; i < 32; ++i) {
        Vec2 move{0, 0};
        if (i >= 0) {
            const float a = static_cast<float>(i % 16) * (2 * kPi / 16);
            move = Vec2{std::cos(a), std::sin(a)} * (i < 16 ? 1.0f : 0.35f);
        }
        float score = glm::dot(move, want) - std::abs(glm::length(move) - wantSpeed) * 0.5f;
        score -= danger(move) * (hurt ? 1.6f : 1.0f) * kCaution;
        if (ahead) {
            // Keep facing it and close the height between.
            if (move.x * aim.x > 0 || (move.x == 0 && (aim.x >= 0) == facingRight)) score += 0.25f;
            if (std::abs(aim.y) > 0.25f) score += 0.4f * move.y * (aim.y > 0 ? 1.0f : -1.0f);
        }
        if (score > bestScore) {
            bestScore = score;
            best = move;
        }
    }
    // Fire at whatever is in line the way it faces.
    for (const Vec2& d : viruses)
        if (((d.x >= 0) == facingRight) && std::abs(d.y) < lineHeight) fire = true;
    // Round to steps of 1/8 so the input changes only now and then, as a thumb's would.
    return glm::round(best * 8.0f) / 8.0f;
}

void Autopilot::drive(Engine& engine, InputSink& sink) {
    ++frames_;
    if (engine.sceneName() != scene_) {
        // From a game over back to the furthest level, through the menu, until a level starts.
        const bool screen = engine.findTagged("Player") == nullptr;
        afterGameOver_ = engine.sceneName() == gameOverScene || (afterGameOver_ && screen);
        scene_ = engine.sceneName();
        bestGap_ = 0;
        crossing_ = 0;
        retreatUntil_ = 0;
        sceneFrames_ = 0;
        detour_ = 0;
        mark_ = {0, 0};
        markFrame_ = frames_;
    }
    ++sceneFrames_;
    Vec2 steer{0, 0};
    bool fire = false;
    if (SceneObject* player = engine.findTagged("Player"))
        steer = play(engine, *player, sink, fire);
    else
        goOn(engine, sink);
    for (const char* axis : {"Horizontal", "Vertical"}) {
        const float v = axis[0] == 'H' ? steer.x : steer.y;
        const float was = axis[0] == 'H' ? steer_.x : steer_.y;
        if (v != was || frames_ == 1) sink.axis(axis, v);
    }
    steer_ = steer;
    // Taps of the fire button: down for three frames, up for three.
    setButton("Fire1", fire && (frames_ / 3) % 2 == 0, sink);
}

}  // namespace mx
