// How each field type is written to and read from scene data, dumped and copied.
// Included by Registry.h; add a specialisation here to support a new field type.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Math.h"
#include "core/object/SceneObject.h"
#include "core/physics/Physics.h"

namespace mx {

/// A reference to an object template (copied at run time), as opposed to a scene object.
struct TemplateRef {
    // Being a handle, it reads as empty once the template is destroyed, so test it before using
    // get().
    Handle<SceneObject> object;
    [[nodiscard]] SceneObject* get() const { return object.get(); }
    explicit operator bool() const { return static_cast<bool>(object); }
};

/// A reference to the audio mixer. The game has one, named "mixer" in scene data; a reference
/// is that one or none (null).
struct MixerRef {
    // A default-made reference is the mixer, not none; reading null is what clears it.
    bool set = true;
    explicit operator bool() const { return set; }
};

// Declared without a body, so registering a field of an unsupported type fails to compile. The
// unnamed second parameter exists for specialisations that match a whole family of types by a
// condition, as those for component handles and shared assets do.
template <class F, class = void>
struct FieldTraits;

namespace detail {
// `what` completes the sentence "expected ..., got ...", so pass a noun phrase such as "an
// integer".
template <class F>
void expect(bool ok, const Json& j, LoadContext& ctx, const char* what) {
    if (!ok) ctx.fail(std::string("expected ") + what + ", got " + quoteJson(j));
}
Json vecJson(const float* v, int n);
/// A number that fits a float (a bigger one would overflow to infinity), or fails.
float floatFrom(const Json& j, LoadContext& ctx);
// Fills all n floats at v from an array of 2 to n numbers.
void vecFrom(float* v, int n, const Json& j, LoadContext& ctx);
}  // namespace detail

// Base for field types that hold no reference into the tree being copied: the copy simply gets the
// same value. A type that refers to scene objects or components must have its own remap instead,
// or the copy would go on pointing at the original's parts.
template <class F>
struct PlainTraits {
    static F remap(const F& v, const CloneMap&) { return v; }
};

template <>
struct FieldTraits<int> : PlainTraits<int> {
    static const char* typeName() { return "int"; }
    static Json toJson(int v) { return v; }
    static void fromJson(int& v, const Json& j, LoadContext& ctx) {
        // This goes by how the number is written: 3 passes, but 3.0 is a floating-point value in
        // JSON and is refused.
        detail::expect<int>(j.is_number_integer(), j, ctx, "an integer");
        // Read unsigned values as such: above INT64_MAX they would wrap to negatives.
        const bool fits =
            j.is_number_unsigned()
                ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX)
                : j.get<std::int64_t>() >= INT32_MIN && j.get<std::int64_t>() <= INT32_MAX;
        // 2147483647 passes and 2147483648 fails, so the narrowing below can't change the value.
        detail::expect<int>(fits, j, ctx, "a 32-bit integer");
        v = static_cast<int>(j.get<std::int64_t>());
    }
};
template <>
struct FieldTraits<float> : PlainTraits<float> {
    static const char* typeName() { return "float"; }
    static Json toJson(float v) { return shortestDecimal(v); }
    static void fromJson(float& v, const Json& j, LoadContext& ctx) {
        v = detail::floatFrom(j, ctx);
    }
};
template <>
struct FieldTraits<bool> : PlainTraits<bool> {
    static const char* typeName() { return "bool"; }
    static Json toJson(bool v) { return v; }
    static void fromJson(bool& v, const Json& j, LoadContext& ctx) {
        detail::expect<bool>(j.is_boolean(), j, ctx, "true or false");
        v = j.get<bool>();
    }
};
template <>
struct FieldTraits<std::string> : PlainTraits<std::string> {
    static const char* typeName() { return "string"; }
    static Json toJson(const std::string& v) { return v; }
    static void fromJson(std::string& v, const Json& j, LoadContext& ctx) {
        detail::expect<std::string>(j.is_string(), j, ctx, "a string");
        v = j.get<std::string>();
    }
};
template <>
struct FieldTraits<Vec2> : PlainTraits<Vec2> {
    static const char* typeName() { return "vec2"; }
    static Json toJson(const Vec2& v) { return detail::vecJson(&v.x, 2); }
    static void fromJson(Vec2& v, const Json& j, LoadContext& ctx) {
        // With n = 2 the array must hold exactly two numbers.
        detail::vecFrom(&v.x, 2, j, ctx);
    }
};
template <>
struct FieldTraits<Vec3> : PlainTraits<Vec3> {
    static const char* typeName() { return "vec3"; }
    static Json toJson(const Vec3& v) { return detail::vecJson(&v.x, 3); }
    static void fromJson(Vec3& v, const Json& j, LoadContext& ctx) {
        // Two numbers are enough here, and z then becomes 0. This lets 2D positions be written
        // without a depth.
        detail::vecFrom(&v.x, 3, j, ctx);
    }
};
template <>
struct FieldTraits<glm::vec4> : PlainTraits<glm::vec4> {
    static const char* typeName() { return "vec4"; }
    static Json toJson(const glm::vec4& v) { return detail::vecJson(&v.x, 4); }
    static void fromJson(glm::vec4& v, const Json& j, LoadContext& ctx) {
        // Two or three numbers are accepted as well; the rest become 0, including w.
        detail::vecFrom(&v.x, 4, j, ctx);
    }
};
template <>
struct FieldTraits<Color> : PlainTraits<Color> {
    static const char* typeName() { return "color"; }
    static Json toJson(const Color& c) {
        return Json::array({shortestDecimal(c.r), shortestDecimal(c.g), shortestDecimal(c.b),
                            shortestDecimal(c.a)});
    }
    static void fromJson(Color& c, const Json& j, LoadContext& ctx);
};
template <>
struct FieldTraits<LayerSet> : PlainTraits<LayerSet> {
    static const char* typeName() { return "layerMask"; }
    // Written as the plain number even when it was read from layer names, so the names don't
    // survive a load and dump.
    static Json toJson(const LayerSet& m) { return m.bits; }
    /// A number (the bits) or an array of layer numbers or names.
    static void fromJson(LayerSet& m, const Json& j, LoadContext& ctx);
};

/// Reference to a scene object: its path in scene data, null for none.
template <>
struct FieldTraits<Handle<SceneObject>> {
    static const char* typeName() { return "object"; }
    // A handle whose target has been destroyed is written as null, just like one that was never
    // set.
    static Json toJson(const Handle<SceneObject>& h) { return h ? Json(h->path()) : Json(); }
    static void fromJson(Handle<SceneObject>& h, const Json& j, LoadContext& ctx) {
        h = j.is_null() ? Handle<SceneObject>() : ctx.object(j).handle();
    }
    // Looks the target up in the map and takes a fresh handle to the result. An empty handle, or a
    // target for which the map gives null, ends up empty.
    static Handle<SceneObject> remap(const Handle<SceneObject>& h, const CloneMap& map) {
        auto* o = map.map(h.get());
        return o ? o->handle() : Handle<SceneObject>();
    }
};

/// Reference to a component: the path of the object that carries it.
template <class C>
struct FieldTraits<Handle<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    /// "component:Image" once the type is registered, else "component".
    static std::string typeName() {
        // The transform's name is fixed here and needs no registry entry.
        if constexpr (std::is_same_v<C, Transform>) return "component:Transform";
        // Looked up at each call, so the answer changes once C is registered. The lookup is by C's
        // exact type.
        const ComponentInfo* info = ComponentRegistry::global().find(std::type_index(typeid(C)));
        return info ? "component:" + info->name : std::string("component");
    }
    static Json toJson(const Handle<C>& h) { return h ? Json(h->object().path()) : Json(); }
    static void fromJson(Handle<C>& h, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            h.reset();
            return;
        }
        // The data names only the object, and the component is found by its type. A path therefore
        // can't tell apart two components of the same type on one object.
        SceneObject& o = ctx.object(j);
        C* c = o.get<C>();
        if (!c) ctx.fail("object '" + o.path() + "' has no component of the referenced type");
        h = c->template handle<C>();
    }
    // Maps the component itself rather than its object, so unlike a load it doesn't search by type
    // again.
    static Handle<C> remap(const Handle<C>& h, const CloneMap& map) {
        C* c = map.map(h.get());
        return c ? c->template handle<C>() : Handle<C>();
    }
};

template <>
struct FieldTraits<TemplateRef> {
    static const char* typeName() { return "template"; }
    // Templates are written by name, where scene objects are written by path.
    static Json toJson(const TemplateRef& t) { return t ? Json(t.get()->name()) : Json(); }
    static void fromJson(TemplateRef& t, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            t = {};
            return;
        }
        detail::expect<TemplateRef>(j.is_string(), j, ctx, "a template name");
        t.object = ctx.templ(j.get<std::string>()).handle();
    }
    // A template is shared, not part of the copied tree, so the copy refers to the same template
    // as the original.
    static TemplateRef remap(const TemplateRef& t, const CloneMap&) { return t; }
};

template <>
struct FieldTraits<MixerRef> : PlainTraits<MixerRef> {
    static const char* typeName() { return "mixer"; }
    static Json toJson(const MixerRef& m) { return m ? Json("mixer") : Json(); }
    static void fromJson(MixerRef& m, const Json& j, LoadContext& ctx) {
        // Any text other than "mixer" is refused, so a misspelt name is reported and not taken as
        // none.
        detail::expect<MixerRef>(j.is_null() || j == "mixer", j, ctx,
                                 "\"mixer\" (the game's one audio mixer) or null");
        m.set = !j.is_null();
    }
};

template <>
struct FieldTraits<ClipRef> : PlainTraits<ClipRef> {
    static const char* typeName() { return "sound"; }
    // Only the sound's name is written; reading it back goes through the load context by that
    // name.
    static Json toJson(const ClipRef& c) { return c ? Json(c->name) : Json(); }
    static void fromJson(ClipRef& c, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            c = nullptr;
            return;
        }
        detail::expect<ClipRef>(j.is_string(), j, ctx, "a sound name");
        c = ctx.clip(j.get<std::string>());
    }
};

template <>
struct FieldTraits<SpriteRef> : PlainTraits<SpriteRef> {
    static const char* typeName() { return "sprite"; }
    // Same scheme as for sounds: the name stands for the sprite, and null for none.
    static Json toJson(const SpriteRef& s) { return s ? Json(s->name) : Json(); }
    static void fromJson(SpriteRef& s, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            s = nullptr;
            return;
        }
        detail::expect<SpriteRef>(j.is_string(), j, ctx, "a sprite name");
        s = ctx.sprite(j.get<std::string>());
    }
};

/// A shared data asset (T names itself with a static kAssetName); scene data names it.
template <class T>
struct FieldTraits<std::shared_ptr<T>, std::void_t<decltype(T::kAssetName)>>
    : PlainTraits<std::shared_ptr<T>> {
    static const char* typeName() { return T::kAssetName; }
    // Writes which asset is meant, not its contents. Since remap passes the pointer on, a copied
    // component shares the asset with its original, and a change made through one is seen by the
    // other.
    static Json toJson(const std::shared_ptr<T>& p) { return p ? Json(T::kAssetName) : Json(); }
    static void fromJson(std::shared_ptr<T>& p, const Json& j, LoadContext& ctx);
};

/// A kept ray result: a record of what the behaviour saw, never scene data beyond null.
template <>
struct FieldTraits<RayHitRecord> {
    static const char* typeName() { return "rayHit"; }
    static Json toJson(const RayHitRecord& h);
    static void fromJson(RayHitRecord& h, const Json& j, LoadContext& ctx);
    static RayHitRecord remap(const RayHitRecord& h, const CloneMap& map);
};

// Lists, tables and optional values hand each element to the element type's own traits, so they
// nest freely, and a list of handles is remapped handle by handle.
template <class E>
struct FieldTraits<std::vector<E>> {
    // A list of optional ints is named "int?[]", an optional list of ints "int[]?".
    static std::string typeName() { return std::string(FieldTraits<E>::typeName()) + "[]"; }
    static Json toJson(const std::vector<E>& v) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldTraits<E>::toJson(e));
        return a;
    }
    static void fromJson(std::vector<E>& v, const Json& j, LoadContext& ctx) {
        detail::expect<E>(j.is_array(), j, ctx, "an array");
        // Loading replaces the list; it never appends to values already there.
        v.clear();
        for (const auto& e : j) {
            // Each element starts from its default value and is read into a local first. This also
            // works for a vector of bool, whose elements can't be bound to a plain bool reference.
            E x{};
            FieldTraits<E>::fromJson(x, e, ctx);
            v.push_back(std::move(x));
        }
    }
    // Length and order are kept: an element that maps to nothing stays in its place as an empty
    // one, so indices mean the same in the copy.
    static std::vector<E> remap(const std::vector<E>& v, const CloneMap& map) {
        std::vector<E> out;
        out.reserve(v.size());
        for (const auto& e : v) out.push_back(FieldTraits<E>::remap(e, map));
        return out;
    }
};

/// A table by text key, written as a JSON object (the empty text is a key like any other).
template <class V>
struct FieldTraits<std::map<std::string, V>> {
    // For example, a table of float lists is named "map<string,float[]>".
    static std::string typeName() {
        return "map<string," + std::string(FieldTraits<V>::typeName()) + ">";
    }
    static Json toJson(const std::map<std::string, V>& m) {
        Json o = Json::object();
        for (const auto& [k, v] : m) o[k] = FieldTraits<V>::toJson(v);
        return o;
    }
    static void fromJson(std::map<std::string, V>& m, const Json& j, LoadContext& ctx) {
        detail::expect<V>(j.is_object(), j, ctx, "an object");
        m.clear();
        // m[k] first makes a default entry, which the value's traits then fill in place.
        for (const auto& [k, e] : j.items()) FieldTraits<V>::fromJson(m[k], e, ctx);
    }
    static std::map<std::string, V> remap(const std::map<std::string, V>& m, const CloneMap& map) {
        std::map<std::string, V> out;
        // Keys are copied as they are and only values are remapped, so no two entries can collide.
        for (const auto& [k, v] : m) out.emplace(k, FieldTraits<V>::remap(v, map));
        return out;
    }
};

/// A value that may not exist yet: null in scene data and dumps while it does not.
template <class V>
struct FieldTraits<std::optional<V>> {
    static std::string typeName() { return std::string(FieldTraits<V>::typeName()) + "?"; }
    static Json toJson(const std::optional<V>& o) {
        return o ? FieldTraits<V>::toJson(*o) : Json();
    }
    static void fromJson(std::optional<V>& o, const Json& j, LoadContext& ctx) {
        // Null is taken as "no value" before V sees it. For a V that itself reads null, such as a
        // handle, data can't express a value that exists but is empty.
        if (j.is_null()) {
            o.reset();
            return;
        }
        // The value must exist before it can be filled, because fromJson writes into a V it is
        // given.
        o.emplace();
        FieldTraits<V>::fromJson(*o, j, ctx);
    }
    // An absent value stays absent in the copy.
    static std::optional<V> remap(const std::optional<V>& o, const CloneMap& map) {
        return o ? std::optional<V>(FieldTraits<V>::remap(*o, map)) : std::nullopt;
    }
};

}  // namespace mx
