// A UI event binding: a button click or slider change calls an operation of a behaviour.
#pragma once

#include <string>
#include <vector>

#include "core/Registry.h"

namespace mx {

/// Calls `op` of the behaviour named `behaviour` on `target`, with `arg` (a slider passes its
/// value instead when the operation takes a float and no argument was given).
struct UiBinding {
    Handle<GameObject> target;
    std::string behaviour;
    std::string op;
    Arg arg;
    bool hasArg = false;
};

/// Runs each binding; a binding whose target has gone quietly does nothing. Problems (a
/// missing behaviour) go to stderr.
void invokeBindings(const std::vector<UiBinding>& bindings, const Arg* dynamicArg = nullptr);

template <>
struct FieldTraits<UiBinding> {
    static const char* typeName() { return "binding"; }
    static Json toJson(const UiBinding& b);
    /// {"target": path, "behaviour": name, "op": name, "arg": value?}; the operation must
    /// exist on that behaviour type and take the given argument.
    static void fromJson(UiBinding& b, const Json& j, LoadContext& ctx);
    static UiBinding remap(const UiBinding& b, const CloneMap& map);
};

}  // namespace mx
