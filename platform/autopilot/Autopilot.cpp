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

bool isVirus(const SceneObject& o) {
    return o.tag() == "enemigo" || o.tag() == "enemigoDos" || o.tag() == "enemigoTres";
}

bool has(const SceneObject& o, const char* type) {
    for (const auto& c : o.components())
        if (c && c->isLive() && c->typeName() == type) return true;
    return false;
}

bool isPickup(const SceneObject& o) {
    return has(o, "items") || has(o, "itemReloj") || o.tag() == "itemEscudoFuerza";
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
// A crowd this big within this reach behind the player is outrun.
constexpr float kChaseReach = 7;
constexpr int kChasers = 4;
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
    Vec2 steer{0, 0};
    const Vec2 me = at(player);
    const bool facingRight = player.transform().right().x >= 0;
    // Hurt: keep farther off, reach farther for a pickup and use the magic on a smaller crowd.
    const SceneObject* bar = findObjectByPath(engine, kHealthBar);
    const Image* health = bar ? bar->get<Image>() : nullptr;
    const bool hurt = health && health->fillAmount() < kHurt;
    float nearestPickup = std::numeric_limits<float>::max();
    Vec2 toPickup{0, 0};
    float nearestVirus = std::numeric_limits<float>::max();
    const SceneObject* target = nullptr;
    const SceneObject* goal = nullptr;
    const SceneObject* friendly = nullptr;
    std::vector<const SceneObject*> ways;
    std::vector<Vec2> near;  // viruses within kChaseReach, from the player
    Vec2 away{0, 0};
    int crowd = 0;
    for (SceneObject* o : engine.objects()) {
        if (!o->activeInTree() || o == &player) continue;
        const Vec2 d = at(*o) - me;
        const float dist = glm::length(d);
        if (isVirus(*o)) {
            if (dist < kChaseReach) near.push_back(d);
            // Every virus close by pushes, the closer the harder: a crowd pushes most.
            if (dist < crowdRadius && dist > 1e-3f) {
                away -= d / (dist * dist);
                ++crowd;
            }
            if (dist < range && dist < nearestVirus) {
                nearestVirus = dist;
                target = o;
            }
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
    // A crowd closing in: the magic, when its button is on show.
    if (crowd >= magicCrowd - (hurt ? 1 : 0) && frames_ - lastMagic_ > kMagicPause)
        if (SceneObject* m = engine.find("botonMagia"); pressable(m)) {
            lastMagic_ = frames_;
            click(*m, sink);
        }
    // The friendly character wants help while its bar is low, if the points pay for it.
    bool help = false;
    if (friendly) {
        const auto* bar = findObjectByPath(engine, kFriendBar);
        const auto* img = bar ? bar->get<Image>() : nullptr;
        const std::int32_t points = engine.dataAssets().get<Brisko>()->puntuacionJugador;
        help = img && img->fillAmount() < kFriendLow && points >= 2 * kHelpCost;
    }
    steer += away * (hurt ? 10.0f : 6.0f);
    // The way on: toward the goal when the level has one.
    const float onward = goal ? (at(*goal).x >= me.x ? 1.0f : -1.0f) : 0.0f;
    const bool pickupNear = nearestPickup < std::numeric_limits<float>::max();
    // A crowd coming up behind is outrun toward the goal (and its clean-up arches), not fought.
    int chasers = 0;
    for (const Vec2& d : near) chasers += onward != 0 && d.x * onward < 0;
    if (onward != 0 && chasers >= kChasers) {
        steer.x += onward;
        if (target) {
            const Vec2 d = at(*target) - me;
            fire = ((d.x >= 0) == facingRight) && std::abs(d.y) < lineHeight;
        }
    } else if (target && !(hurt && pickupNear)) {
        const Vec2 d = at(*target) - me;
        const bool ahead = (d.x >= 0) == facingRight;
        const bool onTheWay = onward != 0 && (d.x >= 0) == (onward > 0);
        // Line up with it, a few units away, facing it; fire once it is in line. One on the
        // way on is shot while going on; one behind is turned to only when it is close.
        if (std::abs(d.y) > 0.3f) steer.y += d.y > 0 ? 0.8f : -0.8f;
        if (std::abs(d.x) < (hurt ? 4.0f : 3.0f))
            steer.x -= d.x >= 0 ? 1.0f : -1.0f;
        else if (onward != 0 && (onTheWay || std::abs(d.x) > 8))
            steer.x += 0.6f * onward;
        else if (!ahead || std::abs(d.x) > 6)
            steer.x += d.x >= 0 ? 1.0f : -1.0f;
        fire = ahead && std::abs(d.y) < lineHeight;
    } else if (pickupNear) {
        if (nearestPickup > 0.2f) steer += glm::normalize(toPickup);
    } else {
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
                const float ahead = at(*goal).x >= me.x ? 1.0f : -1.0f;
                float nearest = kCrossingReach;
                for (const SceneObject* w : ways) {
                    const Vec2 d = at(*w) - me;
                    if (d.x * ahead < 0.5f && glm::length(d) < nearest) {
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
            if (frames_ < retreatUntil_) {
                steer.x -= at(*goal).x >= me.x ? 1.0f : -1.0f;
                to = nullptr;
            }
        }
        if (to) {
            const Vec2 d = at(*to) - me;
            if (glm::length(d) > 0.1f) steer += glm::normalize(d);
        } else if (!goal) {
            steer.x = 0.6f;  // nothing about: move on through the level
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
        steer.y += detour_;
    }
    // Keep off the top and bottom edges, where a crowd would corner it.
    if (me.y > 2.6f && detour_ <= 0) steer.y -= 0.5f;
    if (me.y < -3.2f && detour_ >= 0) steer.y += 0.5f;
    if (glm::length(steer) > 1) steer = glm::normalize(steer);
    // Round to steps of 1/8 so the input changes only now and then, as a thumb's would.
    return glm::round(steer * 8.0f) / 8.0f;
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
