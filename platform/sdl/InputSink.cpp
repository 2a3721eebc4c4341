// Applying and recording the front end's input.
#include "platform/sdl/InputSink.h"

#include <cstdio>
#include <ostream>

#include "core/Engine.h"
#include "core/scene/InputScript.h"
#include "core/ui/Widgets.h"

namespace mx {

// Carries the front end's input to the engine, and can write it down as a script on the way. One
// sink applies calls: axes, buttons and keys go to the engine's virtual input, while clicks,
// slides and text go straight to the widget. The recorder writes a line for a call and then
// forwards it to the next sink, so recording leaves the input itself unchanged. The two helpers
// format words and numbers for those lines.
void EngineInput::axis(const std::string& name, float value) {
    engine_.input().setAxis(name, value);
}
void EngineInput::standardAxis(const std::string& name, float value) {
    engine_.input().setStandardAxis(name, value);
}
void EngineInput::press(const std::string& button) { engine_.input().pressButton(button); }
void EngineInput::release(const std::string& button) { engine_.input().releaseButton(button); }
void EngineInput::key(const std::string& name) { engine_.input().pressKey(name); }
void EngineInput::click(Button& button) { button.click(); }
void EngineInput::slide(Slider& slider, float value) { slider.setValue(value); }
void EngineInput::type(InputField& field, const std::string& text) { field.type(text); }

std::string scriptWord(const std::string& word) {
    bool plain = !word.empty();
    for (char c : word)
        if (c == ' ' || c == '\t' || c == '"' || c == '#' || c == '\\') plain = false;
    if (plain) return word;
    // Quotes and backslashes inside get a backslash in front: a"b becomes "a\"b". An empty word
    // becomes a pair of quotes, so it still counts as a word.
    std::string out = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string exactFloat(float value) {
    char buf[32];
    // Nine significant digits are enough to tell any two floats apart: 0.1f is written as
    // 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
    return buf;
}

// Keeps references to all three arguments, so they must outlive the recorder.
InputRecorder::InputRecorder(Engine& engine, InputSink& next, std::ostream& out)
    : engine_(engine), next_(next), out_(out) {
    out_ << "# A played session of morbelix, recorded frame by frame with each frame's delta\n"
            "# time. Replay it with: morbelix --headless --input THIS-FILE (same scene and seed)\n";
}

void InputRecorder::line(const std::string& verb, const std::string& args) {
    out_ << frame_ << "f " << verb << (args.empty() ? "" : " ") << args << "\n";
}

std::string InputRecorder::pathOf(const SceneObject& object) const {
    const std::string path = object.path();
    // The path is used only if looking it up leads back to this very object; a copy that the
    // lookup doesn't find is named by its id instead.
    if (findObjectByPath(engine_, path) == &object) return scriptWord(path);
    return scriptWord("#" + std::to_string(object.id()));
}

void InputRecorder::axis(const std::string& name, float value) {
    line("axis", name + " " + exactFloat(value));
    next_.axis(name, value);
}
void InputRecorder::standardAxis(const std::string& name, float value) {
    line("stdaxis", name + " " + exactFloat(value));
    next_.standardAxis(name, value);
}
void InputRecorder::press(const std::string& button) {
    line("press", button);
    next_.press(button);
}
void InputRecorder::release(const std::string& button) {
    line("release", button);
    next_.release(button);
}
void InputRecorder::key(const std::string& name) {
    line("key", name);
    next_.key(name);
}
void InputRecorder::click(Button& button) {
    // The name is worked out before the click is passed on, so nothing the click does to the scene
    // can alter it.
    line("click", pathOf(button.object()));
    next_.click(button);
}
void InputRecorder::slide(Slider& slider, float value) {
    line("slider", pathOf(slider.object()) + " " + exactFloat(value));
    next_.slide(slider, value);
}
void InputRecorder::type(InputField& field, const std::string& text) {
    line("type", pathOf(field.object()) + " " + scriptWord(text));
    next_.type(field, text);
}
void InputRecorder::frameDelta(float seconds) {
    // Compared exactly, so a steady frame time costs one line. The stored value starts at 0, so
    // the first non-zero delta is written.
    if (seconds != lastDelta_) line("delta", exactFloat(seconds));
    lastDelta_ = seconds;
    next_.frameDelta(seconds);
}

}  // namespace mx
