// Tag routing of the damage protocol.
#include "core/protocols/Damage.h"

namespace mx {

// Maps each tag to an ordered list of keyed finders and asks them which Damageable on a struck
// object takes a hit. Registration fills the one shared table; dealDamage then looks up there and
// passes the damage on.
DamageRoutes& DamageRoutes::global() {
    static DamageRoutes routes;
    return routes;
}

void DamageRoutes::add(const std::string& tag, const std::string& key, Finder finder) {
    auto& list = routes_[tag];
    for (auto& r : list)
        if (r.key == key) {
            // Replaced in place, so adding a key again keeps its turn in the tag's order.
            r.finder = std::move(finder);
            return;
        }
    list.push_back({key, std::move(finder)});
}

Damageable* DamageRoutes::find(SceneObject& struck) const {
    auto it = routes_.find(struck.tag());
    if (it == routes_.end()) return nullptr;
    for (const auto& r : it->second)
        if (Damageable* d = r.finder(struck)) return d;
    return nullptr;
}

Damageable* DamageRoutes::find(SceneObject& struck, std::string_view key) const {
    auto it = routes_.find(struck.tag());
    if (it == routes_.end()) return nullptr;
    for (const auto& r : it->second)
        if (r.key == key) return r.finder(struck);
    return nullptr;
}

Damageable* DamageRoutes::findByKey(SceneObject& struck, std::string_view key) const {
    // Tags go in sorted order, and the first route with this key settles the answer, even a
    // nullptr.
    for (const auto& [tag, list] : routes_)
        for (const auto& r : list)
            if (r.key == key) return r.finder(struck);
    return nullptr;
}

bool DamageRoutes::hasTag(std::string_view tag) const { return routes_.find(tag) != routes_.end(); }

bool dealDamage(SceneObject& struck, int damage) {
    Damageable* d = DamageRoutes::global().find(struck);
    if (!d) return false;
    // The amount goes through unchecked, zero or negative included.
    d->RecibeDamage(damage);
    return true;
}

}  // namespace mx
