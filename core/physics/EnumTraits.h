// Scene-data form of the physics enumerations: written by name, read by name or by number.
// Only the physics components' .cpp files include it.
#pragma once

#include <array>
#include <string>

#include "core/object/Registry.h"

namespace mx::physics {

/// Specialise with `static constexpr std::array<const char*, N> names` in value order.
template <class E>
struct EnumNames;

template <class E>
struct NamedEnumTraits : PlainTraits<E> {
    static constexpr auto& names = EnumNames<E>::names;

    static std::string typeName() {
        std::string s = "enum(";
        for (size_t i = 0; i < names.size(); ++i) {
            if (i) s += ',';
            s += names[i];
        }
        return s + ")";
    }
    static Json toJson(E v) {
        const auto i = static_cast<int>(v);
        return i >= 0 && i < static_cast<int>(names.size()) ? Json(names[static_cast<size_t>(i)])
                                                            : Json(i);
    }
    static void fromJson(E& v, const Json& j, LoadContext& ctx) {
        if (j.is_number_integer()) {
            const auto i = j.get<std::int64_t>();
            if (i >= 0 && i < static_cast<std::int64_t>(names.size())) {
                v = static_cast<E>(i);
                return;
            }
        } else if (j.is_string()) {
            for (size_t i = 0; i < names.size(); ++i)
                if (j.get<std::string>() == names[i]) {
                    v = static_cast<E>(i);
                    return;
                }
        }
        ctx.fail("expected " + typeName() + ", got " + quoteJson(j));
    }
};

}  // namespace mx::physics
