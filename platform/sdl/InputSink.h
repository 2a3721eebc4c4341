// Where the front end's input goes: the engine's virtual input and UI widgets, optionally through
// a recorder that writes every call as an input script line (`--record`), so that a played
// session replays headless to the same trace.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace mx {

class Engine;
class Button;
class Slider;
class InputField;
class SceneObject;

/// The front end's input, in the words of input scripts.
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void axis(const std::string& name, float value) = 0;
    virtual void standardAxis(const std::string& name, float value) = 0;
    virtual void press(const std::string& button) = 0;
    virtual void release(const std::string& button) = 0;
    virtual void key(const std::string& name) = 0;
    virtual void click(Button& button) = 0;
    virtual void slide(Slider& slider, float value) = 0;
    virtual void type(InputField& field, const std::string& text) = 0;
    /// Real seconds of the frame about to run.
    virtual void frameDelta(float /*seconds*/) {}
};

/// Applies input to the engine.
class EngineInput final : public InputSink {
public:
    explicit EngineInput(Engine& engine) : engine_(engine) {}
    void axis(const std::string& name, float value) override;
    void standardAxis(const std::string& name, float value) override;
    void press(const std::string& button) override;
    void release(const std::string& button) override;
    void key(const std::string& name) override;
    void click(Button& button) override;
    void slide(Slider& slider, float value) override;
    void type(InputField& field, const std::string& text) override;

private:
    Engine& engine_;
};

/// Writes each call as a script line timed at the frames run so far ("120f press Fire1"), then
/// passes it on. Objects are named by path, or by id ("#42") when copies share the path.
class InputRecorder final : public InputSink {
public:
    InputRecorder(Engine& engine, InputSink& next, std::ostream& out);
    void axis(const std::string& name, float value) override;
    void standardAxis(const std::string& name, float value) override;
    void press(const std::string& button) override;
    void release(const std::string& button) override;
    void key(const std::string& name) override;
    void click(Button& button) override;
    void slide(Slider& slider, float value) override;
    void type(InputField& field, const std::string& text) override;
    /// Writes "Nf delta S" when the frame time differs from the last one written.
    void frameDelta(float seconds) override;
    /// Frames run so far: the time of the lines written now.
    void setFrame(std::int64_t framesRun) { frame_ = framesRun; }

private:
    void line(const std::string& verb, const std::string& args);
    [[nodiscard]] std::string pathOf(const SceneObject& object) const;

    Engine& engine_;
    InputSink& next_;
    std::ostream& out_;
    std::int64_t frame_ = 0;
    float lastDelta_ = 0;
};

/// A word of an input script, quoted when it must be ("a b", "#42", "", quotes inside).
[[nodiscard]] std::string scriptWord(const std::string& word);
/// A float written so that reading it back gives the same float.
[[nodiscard]] std::string exactFloat(float value);

}  // namespace mx
