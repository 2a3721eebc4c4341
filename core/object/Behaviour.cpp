// Behaviour conveniences: sequences and named timers through the engine's runner.
#include "core/object/Behaviour.h"

#include <iostream>

#include "core/Engine.h"
#include "core/object/Registry.h"
#include "core/time/SequenceRunner.h"

namespace mx {

// Lets a behaviour run sequences and timers and reach the engine's clock, log and random generator
// without keeping any state here: calls go on to the engine, with the behaviour passed as owner to
// the sequence runner. Starting a sequence by name looks it up in the registered type info and, if
// it is unknown or the object is inactive, prints a message and starts nothing. The overload that
// takes a routine makes neither check itself.
void Behaviour::startSequence(std::string_view name) {
    const SequenceInfo* s = info() ? info()->sequence(name) : nullptr;
    if (!s) {
        std::cerr << "sequence '" << name << "' is not registered on " << typeName() << "\n";
        return;
    }
    if (!object().activeInTree()) {
        std::cerr << "sequence '" << name << "' not started: object '" << object().path()
                  << "' is inactive\n";
        return;
    }
    engine().sequences().start(*this, s->make(*this), std::string(name));
}

void Behaviour::startSequence(Sequence routine, std::string name) {
    engine().sequences().start(*this, std::move(routine), std::move(name));
}

void Behaviour::stopSequence(std::string_view name) { engine().sequences().stop(*this, name); }
// The final true asks for all of this behaviour's sequences, so the empty name is not matched.
void Behaviour::stopAllSequences() { engine().sequences().stop(*this, {}, true); }
int Behaviour::runningSequences(std::string_view name) const {
    // An empty name counts all of this behaviour's sequences.
    return engine().sequences().count(*this, name, name.empty());
}

void Behaviour::startTimer(std::string_view name, float delay) {
    // A repeat rate of 0 marks a timer that fires once.
    engine().sequences().addTimer(*this, std::string(name), delay, 0);
}
void Behaviour::startTimer(std::string_view name, float delay, float repeatRate) {
    engine().sequences().addTimer(*this, std::string(name), delay, repeatRate);
}
void Behaviour::stopTimer(std::string_view name) { engine().sequences().cancelTimer(*this, name); }
void Behaviour::stopTimers() { engine().sequences().cancelTimer(*this, {}, true); }
bool Behaviour::timerRunning(std::string_view name) const {
    return engine().sequences().hasTimer(*this, name);
}

void Behaviour::log(std::string_view line) const { engine().log(line); }
float Behaviour::time() const { return engine().time(); }
float Behaviour::frameDelta() const { return engine().frameDelta(); }
Random& Behaviour::random() const { return engine().random(); }

}  // namespace mx
