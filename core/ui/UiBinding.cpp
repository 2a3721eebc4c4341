// UI bindings: loading, checking and calling.
#include "core/ui/UiBinding.h"

#include <iostream>

#include "core/Engine.h"

namespace mx {

void invokeBindings(const std::vector<UiBinding>& bindings, const Arg* dynamicArg) {
    for (const auto& b : bindings) {
        GameObject* target = b.target.get();
        if (!target) continue;
        Component* found = nullptr;
        for (const auto& c : target->components())
            if (c && !c->isDestroyed() && c->info() && c->info()->name == b.behaviour) {
                found = c.get();
                break;
            }
        if (!found) {
            std::cerr << "binding: no behaviour '" << b.behaviour << "' on '" << target->path()
                      << "'\n";
            continue;
        }
        const Arg& arg = (!b.hasArg && dynamicArg) ? *dynamicArg : b.arg;
        const std::string err = callOperation(*found, b.op, arg);
        if (!err.empty()) std::cerr << "binding: " << err << "\n";
    }
}

Json FieldTraits<UiBinding>::toJson(const UiBinding& b) {
    Json j{{"target", b.target ? Json(b.target->path()) : Json()},
           {"behaviour", b.behaviour},
           {"op", b.op}};
    if (b.hasArg)
        std::visit(
            [&](const auto& v) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                    j["arg"] = v;
            },
            b.arg);
    return j;
}

void FieldTraits<UiBinding>::fromJson(UiBinding& b, const Json& j, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("target") || !j.contains("behaviour") || !j.contains("op"))
        ctx.fail("a binding needs \"target\", \"behaviour\" and \"op\", got " + j.dump());
    b.target = ctx.object(j["target"]).handle();
    if (!j["behaviour"].is_string() || !j["op"].is_string())
        ctx.fail("binding \"behaviour\" and \"op\" must be strings");
    b.behaviour = j["behaviour"].get<std::string>();
    b.op = j["op"].get<std::string>();
    const ComponentInfo* info = ComponentRegistry::global().find(b.behaviour);
    if (!info) ctx.fail("binding names unknown behaviour '" + b.behaviour + "'");
    const OpInfo* op = info->op(b.op);
    if (!op) ctx.fail("behaviour '" + b.behaviour + "' has no operation '" + b.op + "'");
    b.hasArg = j.contains("arg");
    b.arg = std::monostate{};
    if (b.hasArg) {
        const Json& a = j["arg"];
        switch (op->arg) {
            case ArgType::Int:
                if (!a.is_number_integer()) ctx.fail("operation '" + b.op + "' takes an int");
                b.arg = a.get<int>();
                break;
            case ArgType::Float:
                if (!a.is_number()) ctx.fail("operation '" + b.op + "' takes a float");
                b.arg = a.get<float>();
                break;
            case ArgType::Bool:
                if (!a.is_boolean()) ctx.fail("operation '" + b.op + "' takes a bool");
                b.arg = a.get<bool>();
                break;
            case ArgType::String:
                if (!a.is_string()) ctx.fail("operation '" + b.op + "' takes a string");
                b.arg = a.get<std::string>();
                break;
            case ArgType::None:
                ctx.fail("operation '" + b.op + "' takes no argument");
        }
    }
}

UiBinding FieldTraits<UiBinding>::remap(const UiBinding& b, const CloneMap& map) {
    UiBinding out = b;
    GameObject* t = map.map(b.target.get());
    out.target = t ? t->handle() : Handle<GameObject>();
    return out;
}

}  // namespace mx
