// The damage protocol: a damage source hands its damage to whatever the struck object's tag names.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/object/SceneObject.h"

namespace mx {

/// A behaviour that can be hurt (the player state, each enemy, boss and the trench).
class Damageable {
public:
    /// Takes `damage` off its health; what follows (death, drops, points) is the behaviour's own.
    virtual void RecibeDamage(int damage) = 0;
    /// Whether its death is already under way, so that a finishing blow leaves it alone; only
    /// behaviours whose death takes a while say so.
    [[nodiscard]] virtual bool dying() const { return false; }

protected:
    ~Damageable() = default;
};

/// Tag -> who takes the damage. Each subsystem adds its tags when it registers its behaviours
/// ("Player", "enemigo", "enemigoDos", "enemigoTres", "trinchera"); a tag may have several
/// finders (one per behaviour that may carry it) and the first that finds one wins.
class DamageRoutes {
public:
    using Finder = std::function<Damageable*(SceneObject& struck)>;

    /// The process-wide routes, filled by the registration lists.
    static DamageRoutes& global();

    /// Adds a finder for `tag`; `key` names it so that registering twice adds it once.
    void add(const std::string& tag, const std::string& key, Finder finder);
    /// Adds "the T on the struck object" for `tag` (T derives from Damageable).
    template <class T>
    void add(const std::string& tag, const std::string& key);

    /// Who takes damage for this struck object, or nullptr (unknown tag, or the object does
    /// not carry the behaviour its tag implies).
    [[nodiscard]] Damageable* find(SceneObject& struck) const;
    /// Only the finder added under `key` for the struck object's tag: for a source that hurts
    /// one behaviour of a tag and not the others that may carry it. nullptr when that route is
    /// not registered (yet) or the object lacks its behaviour.
    [[nodiscard]] Damageable* find(SceneObject& struck, std::string_view key) const;
    /// The finder added under `key`, whatever tag it was added for: for a source that knows
    /// which behaviour it hurts (a guard on the behaviour's own object), not what the tag says.
    [[nodiscard]] Damageable* findByKey(SceneObject& struck, std::string_view key) const;
    [[nodiscard]] bool hasTag(std::string_view tag) const;

private:
    struct Route {
        std::string key;
        Finder finder;
    };
    std::map<std::string, std::vector<Route>, std::less<>> routes_;
};

/// The damage protocol: calls RecibeDamage(damage) on what the struck object's tag implies.
/// Returns false when nothing took it.
bool dealDamage(SceneObject& struck, int damage);

template <class T>
void DamageRoutes::add(const std::string& tag, const std::string& key) {
    add(tag, key, [](SceneObject& o) -> Damageable* { return o.get<T>(); });
}

}  // namespace mx
