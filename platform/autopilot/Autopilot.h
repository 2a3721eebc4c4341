// A player of the game's own for demos, tests and the soak run. In a level it makes for the
// level's goal, choosing each frame among a ring of stick positions the one that goes that way
// best without bringing it, a moment later, into a virus, a hazard (tanks, rollers, cannon balls)
// or a stick boss's reach; it lines up with the nearest virus ahead and fires at whatever is in
// line, takes pickups (beer among them) near its way, unleashes the magic when a crowd closes in
// and helps the friendly character when its bar is low and the points allow;
// when the way there is barred (a wall, bar doors) it takes the portal or teleporter on its side,
// and at a goal that asks for more points it steps back and fights on before entering again.
// On a screen without a player (the title, the name entry, the menu, game over, the final
// scene) it reads for a moment and presses the button a player would to go on, so that it
// plays the whole chain of scenes, again and again; after a game over it goes back through the
// menu to the furthest level open, as a player keeps the points won. It reads the scene as a player
// reads the screen (positions, tags, bars, the buttons on show) and plays through the same input a
// person uses, so what it does is recorded and replayed like any session. It draws no random
// numbers, so the game's own chances are untouched.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Math.h"

namespace mx {

class Engine;
class InputSink;
class SceneObject;

class Autopilot {
public:
    /// Viruses within this distance count as a crowd closing in.
    float crowdRadius = 3.0f;
    /// A virus this far ahead, and within `lineHeight` up or down, is fired at.
    float range = 9.0f;
    float lineHeight = 1.2f;
    /// Pickups within this distance draw it aside; farther ones are left for the way on.
    float pickupReach = 7.0f;
    /// This many viruses within `crowdRadius` and a live magic button: it presses the button.
    int magicCrowd = 3;
    /// Frames it looks at a screen without a player before pressing its way on.
    int readFrames = 60;
    /// The buttons that lead on where no player is in play, by object path; the first live one
    /// on show is pressed: the title's skip, the name entry's play, the menu's new game, game
    /// over's play again, the final scene's way back to the menu, and the older menu's play.
    std::vector<std::string> buttons{"Canvas/BotonPasar",        "PantallaNombre/BotonJugar",
                                     "Canvas/BotonNuevaPartida", "Canvas/BotonOtra",
                                     "Canvas/BotonVolver",       "Canvas/BotonNiveles"};
    /// After a game over: the scene's name, its button back to the menu, and the menu's level
    /// buttons (below this object; the last one on show is the furthest level open).
    std::string gameOverScene = "gameOver";
    std::string backToMenu = "Canvas/BotonMenu";
    std::string levelList = "Niveles";
    /// Seconds without getting nearer the goal that count as a barred way.
    float barredSeconds = 4;

    /// Decides this frame's input and writes what changed to `sink`.
    void drive(Engine& engine, InputSink& sink);

    /// The last axes chosen.
    [[nodiscard]] Vec2 steering() const { return steer_; }
    /// Buttons pressed so far (screens gone on from, magic used), by path, in order.
    [[nodiscard]] const std::vector<std::string>& pressed() const { return pressed_; }

private:
    void setButton(const std::string& name, bool on, InputSink& sink);
    void goOn(Engine& engine, InputSink& sink);
    Vec2 play(Engine& engine, SceneObject& player, InputSink& sink, bool& fire);
    void click(SceneObject& object, InputSink& sink);
    [[nodiscard]] bool furthestLevel(Engine& engine, InputSink& sink);

    Vec2 steer_{0, 0};
    std::map<std::string, bool> held_;
    std::int64_t frames_ = 0;
    // The scene being played and the frames spent in it.
    std::string scene_;
    std::int64_t sceneFrames_ = 0;
    std::int64_t lastMagic_ = -1000000;
    // Where it stood a while ago, to notice it is stuck against something.
    Vec2 mark_{0, 0};
    std::int64_t markFrame_ = 0;
    float detour_ = 0;
    // Nearest it has been to the goal and when; a way across it makes for; stepping back.
    float bestGap_ = 0;
    std::int64_t bestFrame_ = 0;
    std::uint64_t crossing_ = 0;
    std::int64_t crossingUntil_ = 0;
    std::int64_t retreatUntil_ = 0;
    bool afterGameOver_ = false;
    std::vector<std::string> pressed_;
};

}  // namespace mx
