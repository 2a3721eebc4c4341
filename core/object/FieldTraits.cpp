// Out-of-line parts of the field type conversions.
#include <cmath>
#include <limits>

#include "core/Engine.h"
#include "core/object/Registry.h"
#include "core/physics/Collider.h"

namespace mx {

namespace detail {
// Reads n floats in a row starting at v. Callers pass the address of a vector's first member, so
// the members must lie next to each other in memory.
Json vecJson(const float* v, int n) {
    Json a = Json::array();
    for (int i = 0; i < n; ++i) a.push_back(shortestDecimal(v[i]));
    return a;
}

float floatFrom(const Json& j, LoadContext& ctx) {
    if (!j.is_number()) ctx.fail("expected a number, got " + quoteJson(j));
    const double d = j.get<double>();
    // The test is made in double, before narrowing, and is written negated so that NaN, for which
    // every comparison is false, fails as well.
    if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
        ctx.fail("expected a number in the float range, got " + quoteJson(j));
    return static_cast<float>(d);
}

// Takes fewer numbers than the vector has, but at least two. The code after each check relies on
// fail not returning.
void vecFrom(float* v, int n, const Json& j, LoadContext& ctx) {
    if (!j.is_array() || static_cast<int>(j.size()) < 2 || static_cast<int>(j.size()) > n)
        ctx.fail("expected an array of 2 to " + std::to_string(n) + " numbers, got " +
                 quoteJson(j));
    for (int i = 0; i < n; ++i) {
        if (i < static_cast<int>(j.size())) {
            if (!j[static_cast<size_t>(i)].is_number())
                ctx.fail("expected numbers, got " + quoteJson(j));
            v[i] = floatFrom(j[static_cast<size_t>(i)], ctx);
        } else {
            // Missing components are set to zero and don't keep their earlier value: [1, 2] read
            // into three floats gives 1, 2, 0.
            v[i] = 0;
        }
    }
}
}  // namespace detail

void FieldTraits<Color>::fromJson(Color& c, const Json& j, LoadContext& ctx) {
    if (j.is_string()) {  // "#rrggbb" or "#rrggbbaa"
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            // Reads the two hex digits at `at` as 0 to 1. The digit check above means stoi can't
            // fail here. "#ff8000" gives 1, 128/255 (about 0.502), 0 and, having no fourth pair,
            // alpha 1.
            auto byte = [&](size_t at) {
                return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
            };
            c = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
            return;
        }
        ctx.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + quoteJson(j));
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        ctx.fail("expected a colour [r, g, b] or [r, g, b, a] (0 to 1) or \"#rrggbb\", got " +
                 quoteJson(j));
    // Starting from ones makes a three-channel colour opaque. Channels are not clamped, so a value
    // above 1 is kept.
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) ctx.fail("expected colour channels as numbers, got " + quoteJson(j));
        v[i] = detail::floatFrom(j[i], ctx);
    }
    c = {v[0], v[1], v[2], v[3]};
}

void FieldTraits<LayerSet>::fromJson(LayerSet& m, const Json& j, LoadContext& ctx) {
    // A bare number is the mask itself, while numbers inside an array are layer indices: 5 selects
    // layers 0 and 2 (bits 101), but [5] selects layer 5 alone (bits = 32).
    if (j.is_number_unsigned() || (j.is_number_integer() && j.get<std::int64_t>() >= 0)) {
        const auto w = j.get<std::uint64_t>();
        if (w > 0xffffffffull) ctx.fail("a layer mask has 32 bits, got " + quoteJson(j));
        m.bits = static_cast<std::uint32_t>(w);
        return;
    }
    if (!j.is_array())
        ctx.fail("expected a layer mask: a number or an array of layers, got " + quoteJson(j));
    // Cleared first because the loop only adds bits. An empty array therefore gives an empty mask,
    // and a layer listed twice counts once.
    m.bits = 0;
    for (const auto& e : j) {
        int layer = -1;
        if (e.is_number_integer()) {
            const auto n = e.get<std::int64_t>();  // huge values would wrap to a valid layer
            layer = n >= 0 && n <= 31 ? static_cast<int>(n) : -1;
        } else if (e.is_string())
            layer = ctx.engine().layerByName(e.get<std::string>());
        if (layer < 0 || layer > 31) ctx.fail("unknown layer " + quoteJson(e) + " in a layer mask");
        m.bits |= 1u << layer;
    }
}

Json FieldTraits<RayHitRecord>::toJson(const RayHitRecord& h) {
    // Once the collider is gone the whole record is written as null, even though the point, normal
    // and distance are still held.
    const Collider* c = h.collider.get();
    if (!c) return nullptr;
    return Json{{"object", c->object().path()},
                {"point", detail::vecJson(&h.point.x, 2)},
                {"normal", detail::vecJson(&h.normal.x, 2)},
                {"distance", h.distance}};
}

void FieldTraits<RayHitRecord>::fromJson(RayHitRecord& h, const Json& j, LoadContext& ctx) {
    detail::expect<RayHitRecord>(j.is_null(), j, ctx, "null (a ray's result is not scene data)");
    h = {};
}

// Only the collider goes through the map; the point, normal and distance are copied unchanged.
// When the map gives no collider, the copy's handle is empty.
RayHitRecord FieldTraits<RayHitRecord>::remap(const RayHitRecord& h, const CloneMap& map) {
    RayHitRecord out = h;
    Collider* c = map.map(h.collider.get());
    out.collider = c ? c->handle<Collider>() : Handle<Collider>();
    return out;
}

}  // namespace mx
