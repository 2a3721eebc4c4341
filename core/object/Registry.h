// The component registry: every engine component and behaviour describes its fields,
// operations, sequences and named timers once; loading, copying, dumping and UI bindings use it.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "core/media/Assets.h"
#include "core/object/Behaviour.h"
#include "core/object/Component.h"
#include "core/time/Sequence.h"

namespace mx {

using Json = nlohmann::json;

/// Longest part of a bad value that a message quotes; longer ones are cut, "..." marks the cut.
inline constexpr std::size_t kQuoteLimit = 60;
/// A value as messages quote it: its JSON text, cut after kQuoteLimit characters (however
/// large or deeply nested the value is, only that much of it is visited).
[[nodiscard]] std::string quoteJson(const Json& j);
/// A text as messages quote it: in double quotes, cut after kQuoteLimit characters; bytes that
/// are not UTF-8 show as U+FFFD.
[[nodiscard]] std::string quoteText(std::string_view s);
/// A text as a terminal may show it: control characters (C0 but tab, DEL, and C1 in UTF-8)
/// written as "\x1b" or "\u009b", so that a typed or stored name cannot move the cursor,
/// retitle the window or send the terminal other commands.
[[nodiscard]] std::string escapeControls(std::string_view s);

class SceneObject;
class Engine;

/// Argument of an operation called by name (button bindings, input scripts).
enum class ArgType { None, Int, Float, String, Bool };
using Arg = std::variant<std::monostate, int, float, std::string, bool>;
const char* argTypeName(ArgType t);

/// Bad scene or template data; the message names the file, object path and field.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a field needs to resolve references while a scene or template is loaded. The scene
/// loader implements it; each failure throws LoadError with the place it happened.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    [[nodiscard]] virtual Engine& engine() = 0;
    /// The object a reference names (a path), or fails.
    virtual SceneObject& object(const Json& ref) = 0;
    virtual SceneObject& templ(const std::string& name) = 0;
    virtual ClipRef clip(const std::string& name) = 0;
    virtual SpriteRef sprite(const std::string& name) = 0;
    [[noreturn]] virtual void fail(const std::string& message) = 0;
};

/// Source-to-copy mapping used while copying an object tree, so inner references follow.
struct CloneMap {
    std::map<const SceneObject*, SceneObject*> objects;
    std::map<const Component*, Component*> components;
    template <class T>
    [[nodiscard]] T* map(T* p) const;
};

struct FieldInfo {
    std::string name;
    std::string type;  ///< "int", "float", "bool", "string", "vec2", "vec3", "color", ...
    /// Recomputes `type` (a reference names its component type once that is registered).
    std::function<std::string()> typeOf;
    Json defaultValue;
    std::function<Json(const Component&)> dump;
    std::function<void(Component&, const Json&, LoadContext&)> load;
    std::function<void(const Component&, Component&, const CloneMap&)> copy;
};

struct OpInfo {
    std::string name;
    /// The argument of an operation that takes one; None for none or several (see args).
    ArgType arg = ArgType::None;
    /// Every argument, in order.
    std::vector<ArgType> args;
    /// What it returns; None for nothing.
    ArgType result = ArgType::None;
    /// Calls it with arguments already of the types in `args`; returns its result (or none).
    std::function<Arg(Component&, const std::vector<Arg>&)> call;
};

/// A value a component shows in state dumps beside its fields (what it is doing now: a
/// particle system's playing, a follower's planned path); never scene data.
struct StateInfo {
    std::string name;
    std::function<Json(const Component&)> dump;
};

struct SequenceInfo {
    std::string name;
    std::function<Sequence(Component&)> make;
};

struct TimerInfo {
    std::string name;
    std::function<void(Component&)> call;
};

struct ComponentInfo {
    std::string name;
    bool isBehaviour = false;
    /// Hook bits the type overrides (behaviours; see Hook).
    std::uint16_t hooks = kHooksAll;
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<Component>()> create;
    std::vector<FieldInfo> fields;  ///< in declaration order
    std::vector<OpInfo> ops;
    std::vector<StateInfo> state;
    std::vector<SequenceInfo> sequences;
    std::vector<TimerInfo> timers;
    /// Checks a component's field values as a whole once scene or template data has set them;
    /// returns the problem, or an empty text. The load then fails naming the component.
    std::function<std::string(const Component&)> check;

    [[nodiscard]] const FieldInfo* field(std::string_view n) const;
    [[nodiscard]] const OpInfo* op(std::string_view n) const;
    [[nodiscard]] const SequenceInfo* sequence(std::string_view n) const;
    [[nodiscard]] const TimerInfo* timer(std::string_view n) const;
};

class ComponentRegistry {
public:
    /// The process-wide registry, filled once by registerEngineComponents and the game's
    /// registration lists.
    static ComponentRegistry& global();

    /// Registers T under `name`, calling T::describe(Describe<T>&) to list its members.
    template <class T>
    ComponentInfo& add(std::string name);

    [[nodiscard]] const ComponentInfo* find(std::string_view name) const;
    [[nodiscard]] const ComponentInfo* find(std::type_index type) const;
    [[nodiscard]] const std::vector<std::unique_ptr<ComponentInfo>>& all() const { return infos_; }

    /// A fresh component of a registered type, with its defaults.
    [[nodiscard]] std::shared_ptr<Component> create(const ComponentInfo& info) const;
    /// Copies every registered field of `src` into `dst` (same type), remapping references.
    static void copyFields(const Component& src, Component& dst, const CloneMap& map);
    /// Every registered field of `c` as JSON, in declaration order.
    [[nodiscard]] static Json dumpFields(const Component& c);

private:
    std::vector<std::unique_ptr<ComponentInfo>> infos_;
};

/// Calls a registered operation by name, converting the argument. Returns an error text, or
/// an empty string on success. An operation that takes no argument ignores `arg`.
std::string callOperation(Component& c, std::string_view op, const Arg& arg);
/// The same with any number of arguments, one for each the operation takes (each converted
/// as above); its result, if it returns one, goes to `*result`. Every call is traced ("call":
/// the object, behaviour, operation, arguments and result). `result` may be null.
std::string callOperation(Component& c, std::string_view op, const std::vector<Arg>& args,
                          Arg* result);
/// An argument or a result as JSON (null for none).
[[nodiscard]] Json argJson(const Arg& a);

}  // namespace mx

#include "core/object/FieldTraits.h"

namespace mx {

template <class T>
T* CloneMap::map(T* p) const {
    if (!p) return nullptr;
    if constexpr (std::is_same_v<std::remove_const_t<T>, SceneObject>) {
        auto it = objects.find(p);
        return it == objects.end() ? p : it->second;
    } else {
        auto it = components.find(p);
        return it == components.end() ? p : static_cast<T*>(it->second);
    }
}

namespace detail {
/// The ArgType of a C++ argument or result type; None for any other.
template <class P>
inline constexpr ArgType kArgTypeOf = std::is_same_v<P, int>           ? ArgType::Int
                                      : std::is_same_v<P, float>       ? ArgType::Float
                                      : std::is_same_v<P, bool>        ? ArgType::Bool
                                      : std::is_same_v<P, std::string> ? ArgType::String
                                                                       : ArgType::None;
template <class R, class... A, class T, std::size_t... I>
Arg invokeOp(T& t, R (T::*fn)(A...), const std::vector<Arg>& a, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
        (t.*fn)(std::get<std::remove_cvref_t<A>>(a[I])...);
        return std::monostate{};
    } else {
        return Arg(std::in_place_type<R>, (t.*fn)(std::get<std::remove_cvref_t<A>>(a[I])...));
    }
}
}  // namespace detail

/// The builder handed to T::describe.
template <class T>
class Describe {
public:
    explicit Describe(ComponentInfo& info) : info_(info) {}

    /// A field stored in member `m`; its type decides the scene format.
    template <class F>
    Describe& field(std::string name, F T::*m) {
        FieldInfo f;
        f.name = std::move(name);
        f.typeOf = [] { return std::string(FieldTraits<F>::typeName()); };
        f.dump = [m](const Component& c) {
            return FieldTraits<F>::toJson(static_cast<const T&>(c).*m);
        };
        f.load = [m](Component& c, const Json& j, LoadContext& ctx) {
            FieldTraits<F>::fromJson(static_cast<T&>(c).*m, j, ctx);
        };
        f.copy = [m](const Component& s, Component& d, const CloneMap& map) {
            static_cast<T&>(d).*m = FieldTraits<F>::remap(static_cast<const T&>(s).*m, map);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    /// An enumeration field, written by name (or number) in scene data.
    template <class E>
    Describe& enumField(std::string name, E T::*m, std::vector<std::string> names) {
        FieldInfo f;
        f.name = std::move(name);
        f.type = "enum(";
        for (size_t i = 0; i < names.size(); ++i) f.type += (i ? "," : "") + names[i];
        f.type += ")";
        f.dump = [m, names](const Component& c) {
            auto v = static_cast<int>(static_cast<const T&>(c).*m);
            return v >= 0 && v < static_cast<int>(names.size()) ? Json(names[v]) : Json(v);
        };
        f.load = [m, names](Component& c, const Json& j, LoadContext& ctx) {
            if (j.is_number_integer()) {
                // By number: only the numbers of the named values.
                const bool negative = !j.is_number_unsigned() && j.get<std::int64_t>() < 0;
                if (!negative && j.get<std::uint64_t>() < names.size()) {
                    static_cast<T&>(c).*m = static_cast<E>(j.get<std::uint64_t>());
                    return;
                }
            }
            if (j.is_string())
                for (size_t i = 0; i < names.size(); ++i)
                    if (names[i] == j.get<std::string>()) {
                        static_cast<T&>(c).*m = static_cast<E>(i);
                        return;
                    }
            ctx.fail("expected one of the names of the enumeration, got " + quoteJson(j));
        };
        f.copy = [m](const Component& s, Component& d, const CloneMap&) {
            static_cast<T&>(d).*m = static_cast<const T&>(s).*m;
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    /// A field read and written through accessors (engine components with invariants).
    template <class F>
    Describe& property(std::string name, F (T::*get)() const, void (T::*set)(F)) {
        FieldInfo f;
        f.name = std::move(name);
        f.typeOf = [] { return std::string(FieldTraits<F>::typeName()); };
        f.dump = [get](const Component& c) {
            return FieldTraits<F>::toJson((static_cast<const T&>(c).*get)());
        };
        f.load = [set](Component& c, const Json& j, LoadContext& ctx) {
            F v{};
            FieldTraits<F>::fromJson(v, j, ctx);
            (static_cast<T&>(c).*set)(v);
        };
        f.copy = [get, set](const Component& s, Component& d, const CloneMap& map) {
            (static_cast<T&>(d).*
             set)(FieldTraits<F>::remap((static_cast<const T&>(s).*get)(), map));
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    /// An operation: any number of int, float, bool or string arguments, and nothing or one
    /// of those returned.
    template <class R, class... A>
    Describe& op(std::string name, R (T::*fn)(A...)) {
        static_assert(std::is_void_v<R> || detail::kArgTypeOf<R> != ArgType::None,
                      "an operation returns nothing or an int, float, bool or string");
        static_assert(((detail::kArgTypeOf<std::remove_cvref_t<A>> != ArgType::None) && ...),
                      "operations take int, float, bool or string arguments");
        OpInfo o;
        o.name = std::move(name);
        o.args = {detail::kArgTypeOf<std::remove_cvref_t<A>>...};
        o.arg = o.args.size() == 1 ? o.args[0] : ArgType::None;
        if constexpr (!std::is_void_v<R>) o.result = detail::kArgTypeOf<R>;
        o.call = [fn](Component& c, const std::vector<Arg>& a) {
            return detail::invokeOp(static_cast<T&>(c), fn, a, std::index_sequence_for<A...>{});
        };
        info_.ops.push_back(std::move(o));
        return *this;
    }
    /// A state value read through `get` for dumps (see StateInfo).
    template <class F>
    Describe& state(std::string name, F (T::*get)() const) {
        using V = std::remove_cvref_t<F>;
        info_.state.push_back({std::move(name), [get](const Component& c) {
                                   return FieldTraits<V>::toJson((static_cast<const T&>(c).*get)());
                               }});
        return *this;
    }
    Describe& sequence(std::string name, Sequence (T::*fn)()) {
        info_.sequences.push_back(
            {std::move(name), [fn](Component& c) { return (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    /// A check of the loaded values as a whole (see ComponentInfo::check), for what no single
    /// field can say, such as a list that must not be empty.
    Describe& check(std::string (*fn)(const T&)) {
        info_.check = [fn](const Component& c) { return fn(static_cast<const T&>(c)); };
        return *this;
    }
    Describe& timer(std::string name, void (T::*fn)()) {
        info_.timers.push_back(
            {std::move(name), [fn](Component& c) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

private:
    ComponentInfo& info_;
};

/// Whether T leaves Behaviour's own `hook` in place: then `&T::hook` is Behaviour's member.
/// A hook T declares itself, even where it is not public, counts as overridden.
using PlainHook = void (Behaviour::*)();
using ContactHook = void (Behaviour::*)(Collider&);
#define MX_KEEPS_HOOK(T, hook, Ptr) (requires { requires std::is_same_v<decltype(&T::hook), Ptr>; })

/// The Hook bits of the hooks T overrides.
template <class T>
constexpr std::uint16_t overriddenHooks() {
    std::uint16_t m = 0;
    if (!MX_KEEPS_HOOK(T, onPhysicsStep, PlainHook)) m |= kHookPhysicsStep;
    if (!MX_KEEPS_HOOK(T, onFrame, PlainHook)) m |= kHookFrame;
    if (!MX_KEEPS_HOOK(T, onFrameEnd, PlainHook)) m |= kHookFrameEnd;
    if (!MX_KEEPS_HOOK(T, onAreaEnter, ContactHook)) m |= kHookAreaEnter;
    if (!MX_KEEPS_HOOK(T, onAreaStay, ContactHook)) m |= kHookAreaStay;
    if (!MX_KEEPS_HOOK(T, onAreaLeave, ContactHook)) m |= kHookAreaLeave;
    if (!MX_KEEPS_HOOK(T, onContactBegin, ContactHook)) m |= kHookContactBegin;
    if (!MX_KEEPS_HOOK(T, onContactStay, ContactHook)) m |= kHookContactStay;
    if (!MX_KEEPS_HOOK(T, onContactEnd, ContactHook)) m |= kHookContactEnd;
    return m;
}
#undef MX_KEEPS_HOOK

template <class T>
ComponentInfo& ComponentRegistry::add(std::string name) {
    if (const auto* existing = find(std::type_index(typeid(T))))
        return const_cast<ComponentInfo&>(*existing);
    auto info = std::make_unique<ComponentInfo>();
    info->name = std::move(name);
    info->isBehaviour = std::is_base_of_v<Behaviour, T>;
    if constexpr (std::is_base_of_v<Behaviour, T>) info->hooks = overriddenHooks<T>();
    info->type = typeid(T);
    info->create = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
    Describe<T> d(*info);
    T::describe(d);
    // Defaults come from a fresh instance.
    auto sample = std::make_shared<T>();
    for (auto& f : info->fields) f.defaultValue = f.dump(*sample);
    infos_.push_back(std::move(info));
    // Field types may name component types registered only now.
    for (auto& i : infos_)
        for (auto& f : i->fields)
            if (f.typeOf) f.type = f.typeOf();
    return *infos_.back();
}

}  // namespace mx
