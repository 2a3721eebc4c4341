// A UI event binding: a button click, a slider change or the end of a text edit calls an
// operation of a behaviour.
#pragma once

#include <string>
#include <vector>

#include "core/object/Registry.h"

namespace mx {

/// Calls `op` of the behaviour named `behaviour` on `target`, with `arg` when one is given;
/// without one, the event's own value (a slider's value, a typed text) is passed.
struct UiBinding {
    Handle<SceneObject> target;
    std::string behaviour;
    std::string op;
    Arg arg;
    bool hasArg = false;
    /// The arguments given as a list ("args"), for an operation that takes several.
    std::vector<Arg> args;
    bool hasArgs = false;
};

/// A binding of an event that passes a value of kind `Passes` (a slider: Float, a text input:
/// String). A plain UiBinding belongs to an event that passes nothing (a click).
template <ArgType Passes>
struct EventBinding : UiBinding {};
using ValueBinding = EventBinding<ArgType::Float>;
using TextBinding = EventBinding<ArgType::String>;

/// Runs one binding; a binding whose target has gone quietly does nothing. Problems (a
/// behaviour removed since the load) go to stderr.
void invokeBinding(const UiBinding& binding, const Arg* eventArg);

template <class B>
void invokeBindings(const std::vector<B>& bindings, const Arg* eventArg = nullptr) {
    for (const UiBinding& b : bindings) invokeBinding(b, eventArg);
}

namespace detail {
Json bindingJson(const UiBinding& b);
/// {"target": path, "behaviour": name, "op": name, "arg": value?, "args": [values]?}. The
/// target must carry the behaviour, the behaviour must have the operation, and the operation
/// must take the given argument, or the given list of arguments (one for each it takes, in
/// order), or, without either, what the event passes.
void loadBinding(UiBinding& b, const Json& j, LoadContext& ctx, ArgType eventPasses);
UiBinding remapBinding(const UiBinding& b, const CloneMap& map);
}  // namespace detail

template <>
struct FieldTraits<UiBinding> {
    static const char* typeName() { return "binding"; }
    static Json toJson(const UiBinding& b) { return detail::bindingJson(b); }
    static void fromJson(UiBinding& b, const Json& j, LoadContext& ctx) {
        detail::loadBinding(b, j, ctx, ArgType::None);
    }
    static UiBinding remap(const UiBinding& b, const CloneMap& map) {
        return detail::remapBinding(b, map);
    }
};

template <ArgType Passes>
struct FieldTraits<EventBinding<Passes>> {
    static std::string typeName() { return std::string("binding(") + argTypeName(Passes) + ")"; }
    static Json toJson(const EventBinding<Passes>& b) { return detail::bindingJson(b); }
    static void fromJson(EventBinding<Passes>& b, const Json& j, LoadContext& ctx) {
        detail::loadBinding(b, j, ctx, Passes);
    }
    static EventBinding<Passes> remap(const EventBinding<Passes>& b, const CloneMap& map) {
        EventBinding<Passes> out;
        static_cast<UiBinding&>(out) = detail::remapBinding(b, map);
        return out;
    }
};

}  // namespace mx
