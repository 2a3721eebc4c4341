// UI bindings: loading, checking and calling.
#include "core/ui/UiBinding.h"

#include <cstdint>
#include <iostream>

#include "core/Engine.h"

namespace mx {

namespace {
// Matches on the registered type name and returns the first live component that has it, so with
// two of the same type on one object only the earlier in the component list is ever called.
Component* behaviourOn(const SceneObject& target, const std::string& name) {
    for (const auto& c : target.components())
        if (c && !c->isDestroyed() && c->info() && c->info()->name == name) return c.get();
    return nullptr;
}
}  // namespace

// The behaviour is looked up by name at each call and no pointer to it is kept, so one removed
// since loading is reported here, not dereferenced. A target that is gone ends the call without a
// message.
void invokeBinding(const UiBinding& b, const Arg* eventArg) {
    SceneObject* target = b.target.get();
    if (!target) return;
    Component* found = behaviourOn(*target, b.behaviour);
    if (!found) {
        std::cerr << "binding: no behaviour '" << b.behaviour << "' on '" << target->path()
                  << "'\n";
        return;
    }
    // An argument written in the binding wins over the event's value. With "args" the event's
    // value is not used at all, as the list alone is passed below.
    const Arg& arg = (!b.hasArg && eventArg) ? *eventArg : b.arg;
    const std::string err =
        b.hasArgs ? callOperation(*found, b.op, b.args, nullptr) : callOperation(*found, b.op, arg);
    if (!err.empty()) std::cerr << "binding: " << err << "\n";
}

namespace detail {

namespace {
/// A binding's argument of type `type` from scene data, or fails.
Arg argFrom(ArgType type, const Json& a, const std::string& takes, LoadContext& ctx) {
    switch (type) {
        case ArgType::Int: {
            if (!a.is_number_integer()) ctx.fail(takes + "an int");
            // Unsigned values are compared as unsigned: read as a signed 64-bit number,
            // 18446744073709551615 would become -1 and slip through the range test. 3000000000 is
            // refused too, being above 2147483647.
            const bool fits = a.is_number_unsigned() ? a.get<std::uint64_t>() <= INT32_MAX
                                                     : a.get<std::int64_t>() >= INT32_MIN &&
                                                           a.get<std::int64_t>() <= INT32_MAX;
            if (!fits) ctx.fail(takes + "a 32-bit int, got " + quoteJson(a));
            return static_cast<int>(a.get<std::int64_t>());
        }
        case ArgType::Float:
            // Whole numbers are accepted as well, so 2 and 2.0 both serve a float operation.
            if (!a.is_number()) ctx.fail(takes + "a float");
            return a.get<float>();
        case ArgType::Bool:
            if (!a.is_boolean()) ctx.fail(takes + "a bool");
            return a.get<bool>();
        case ArgType::String:
            if (!a.is_string()) ctx.fail(takes + "a string");
            return a.get<std::string>();
        case ArgType::None:
            break;
    }
    // Reached for an operation without a parameter: giving it an "arg" is an error and is not
    // ignored.
    ctx.fail(takes + "no argument");
    return {};
}
}  // namespace

Json bindingJson(const UiBinding& b) {
    Json j{{"target", b.target ? Json(b.target->path()) : Json()},
           {"behaviour", b.behaviour},
           {"op", b.op}};
    if (b.hasArg) j["arg"] = argJson(b.arg);
    if (b.hasArgs) {
        j["args"] = Json::array();
        for (const Arg& a : b.args) j["args"].push_back(argJson(a));
    }
    return j;
}

// Checks run from the outside in: shape and keys, target, behaviour, operation, then arguments.
// Each relies on the ones before it, and the argument types come from the OpInfo found on the way.
// `eventPasses` is the type of value the event supplies when the binding has no argument of its
// own.
void loadBinding(UiBinding& b, const Json& j, LoadContext& ctx, ArgType eventPasses) {
    if (!j.is_object() || !j.contains("target") || !j.contains("behaviour") || !j.contains("op"))
        ctx.fail("a binding needs \"target\", \"behaviour\" and \"op\", got " + quoteJson(j));
    for (const auto& [key, value] : j.items())
        if (key != "target" && key != "behaviour" && key != "op" && key != "arg" && key != "args")
            ctx.fail("unknown key " + quoteText(key) +
                     " in a binding (target, behaviour, op, arg, args)");
    SceneObject& target = ctx.object(j["target"]);
    b.target = target.handle();
    if (!j["behaviour"].is_string() || !j["op"].is_string())
        ctx.fail("binding \"behaviour\" and \"op\" must be strings");
    b.behaviour = j["behaviour"].get<std::string>();
    b.op = j["op"].get<std::string>();
    const ComponentInfo* info = ComponentRegistry::global().find(b.behaviour);
    // Tested apart from the target's own components, so a misspelt type name and a behaviour
    // absent from this object give different messages.
    if (!info) ctx.fail("binding names unknown behaviour '" + b.behaviour + "'");
    if (!behaviourOn(target, b.behaviour))
        ctx.fail("binding target '" + target.path() + "' has no '" + b.behaviour + "'");
    const OpInfo* op = info->op(b.op);
    if (!op) ctx.fail("behaviour '" + b.behaviour + "' has no operation '" + b.op + "'");
    b.hasArg = j.contains("arg");
    b.hasArgs = j.contains("args");
    // Clears what an earlier load into the same binding may have left, since the paths below fill
    // at most one of the two.
    b.arg = std::monostate{};
    b.args.clear();
    const std::string takes = "operation '" + b.op + "' takes ";
    if (b.hasArg && b.hasArgs) ctx.fail("a binding gives \"arg\" or \"args\", not both");
    if (b.hasArgs) {
        const Json& list = j["args"];
        // The count must match exactly, which also makes op->args[i] below valid for every i. An
        // empty list suits an operation that takes nothing.
        if (!list.is_array() || list.size() != op->args.size())
            ctx.fail(takes + std::to_string(op->args.size()) + " argument" +
                     (op->args.size() == 1 ? "" : "s") + ": give \"args\" one for each, got " +
                     quoteJson(list));
        for (std::size_t i = 0; i < list.size(); ++i)
            b.args.push_back(argFrom(op->args[i], list[i], takes, ctx));
        return;
    }
    // An event passes a single value, so it can't fill several parameters, and neither can "arg".
    if (op->args.size() > 1)
        ctx.fail(takes + std::to_string(op->args.size()) + " arguments: give them as \"args\"");
    if (!b.hasArg) {
        // The event's own value stands in: a slider's float reaches a float or int operation,
        // a typed text a string operation; a click passes nothing.
        const bool fits = op->arg == ArgType::None || op->arg == eventPasses ||
                          (eventPasses == ArgType::Float && op->arg == ArgType::Int);
        if (!fits)
            ctx.fail(takes + (op->arg == ArgType::Int ? "an " : "a ") + argTypeName(op->arg) +
                     ": give it an \"arg\"");
        return;
    }
    b.arg = argFrom(op->arg, j["arg"], takes, ctx);
}

UiBinding remapBinding(const UiBinding& b, const CloneMap& map) {
    UiBinding out = b;
    // When the map gives no object, the copy gets an empty handle in place of the original's
    // target, and invokeBinding then does nothing for it.
    SceneObject* t = map.map(b.target.get());
    out.target = t ? t->handle() : Handle<SceneObject>();
    return out;
}

}  // namespace detail

}  // namespace mx
