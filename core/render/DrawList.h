// What the screen shows, read from the scene's objects: the world's sprites in draw order, then
// the UI canvas over them, in canvas units (see View.h). The desktop front end draws this list;
// tests read it to see what is where. Nothing here knows how pictures reach the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/media/Assets.h"
#include "core/render/View.h"

namespace mx {

class Engine;

/// One thing to draw: a picture (or a flat rectangle) or a line of text.
struct DrawItem {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;
    bool ui = false;            ///< on the canvas (true) or in the world
    std::uint64_t object = 0;   ///< id of the scene object it shows (0: the front end's own)
    Vec2 centre{0, 0};          ///< canvas units
    Vec2 size{0, 0};            ///< canvas units, before turning
    float angle = 0;            ///< degrees, anticlockwise
    bool flipX = false;         ///< mirrored left to right before turning
    Color color;                ///< tint and alpha; the colour itself for a flat rectangle
    SpriteRef sprite;           ///< null: a flat rectangle
    glm::vec4 uv{0, 0, 1, 1};   ///< window of the picture drawn: x, y, width, height in 0-1
    std::string text;           ///< Kind::Text
    float fontSize = 24;        ///< canvas units
    bool alignLeft = false;     ///< text from the box's left edge (input fields), else centred
    bool caret = false;         ///< a caret after the text (an input field being edited)
    Color outline{0, 0, 0, 0};  ///< Kind::Text: colour of a line drawn round each letter
};

/// The front end's part of what the canvas looks like: the button held down, the one the mouse
/// pointer is over (a desktop window; none headless or by touch), the widget the keys have focused,
/// the text field being edited and whether its caret blinks on.
struct UiState {
    std::uint64_t pressed = 0;   ///< object id of the button under a held finger or mouse
    std::uint64_t hovered = 0;   ///< object id of the button under the mouse pointer
    std::uint64_t selected = 0;  ///< object id of the widget with the keyboard's focus
    std::uint64_t focused = 0;   ///< object id of the input field being edited
    bool caretOn = true;
    std::string editing;  ///< the edited field's text so far
};

/// The frame around the focused widget: its colour, thickness and gap, in canvas units.
inline constexpr Color kFocusColor{1.0f, 0.88f, 0.2f, 1};
inline constexpr float kFocusThickness = 8, kFocusGap = 6;

Color operator*(const Color& a, const Color& b);

/// Every live sprite renderer in view, by sorting order (tree order among equals), then every
/// live UI element of the active objects in tree order: images (health bars fill from the left,
/// buttons show their hovered, pressed and disabled looks, a pulse its swell), slider tracks and
/// handles, raw images through their texture window, texts (a counting label's number as it
/// stands) and input fields, particles on the screen's canvas, and a frame around the focused
/// widget's box.
[[nodiscard]] std::vector<DrawItem> buildDrawList(Engine& engine, const WorldView& view,
                                                  const UiState& ui = {});

}  // namespace mx
