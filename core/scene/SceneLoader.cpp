// Scene and template files: parsing, checks and the two-pass build.
#include "core/scene/SceneLoader.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "core/Engine.h"
#include "core/physics/Body.h"
#include "core/physics/Collider.h"
#include "core/physics/Physics.h"
#include "core/scene/BuildList.h"
#include "core/scene/DataError.h"

namespace mx {

namespace {

// ---------------------------------------------------------------- parsing

/// Field names that older scene files used, and what the field is called now.
const char* renamedField(std::string_view old) {
    // Serves error messages only: an old name in a scene file is still refused, and component()
    // uses this table to say what to write instead.
    static constexpr std::pair<std::string_view, const char*> kRenamed[] = {
        {"freezeRotation", "fixedRotation"},
        {"bounciness", "restitution"},
        {"uvRect", "textureWindow"},
    };
    for (const auto& [was, now] : kRenamed)
        if (was == old) return now;
    // Null means no rename is known, and the error then goes out without a hint.
    return nullptr;
}

// Turns JSON into ObjectDef and ComponentDef values without touching an engine. It holds only
// references to what the caller passed, so it must not outlive them; the parse functions below
// make one on the stack. Problems leave through fail(), so a returned value has passed the checks
// on its way.
struct Parser {
    const std::string& file;
    const std::vector<std::string>& layers;
    const ComponentRegistry& registry;

    // Does not return, which is why the callers carry on after a failed check without an else. An
    // empty object or field stands for a problem of the file as a whole.
    [[noreturn]] void fail(const std::string& object, const std::string& field,
                           const std::string& why) const {
        throwDataError({file, object, field}, why);
    }

    /// A number of a transform, within +-limit (the loader's documented ranges).
    float number(const Json& j, const std::string& object, const std::string& field,
                 float limit) const {
        // The kind is checked before get(), which would otherwise throw the JSON library's own
        // exception, without the file, object and field.
        if (!j.is_number()) fail(object, field, "expected numbers, got " + quoteJson(j));
        const double d = j.get<double>();
        // Written as a negated <= so that NaN, which compares false with everything, is refused
        // too. The range is tested in double, before the value is narrowed to float.
        if (!(std::abs(d) <= static_cast<double>(limit)))
            fail(object, field,
                 "expected numbers from -" + std::to_string(static_cast<long>(limit)) + " to " +
                     std::to_string(static_cast<long>(limit)) + ", got " + quoteJson(j));
        return static_cast<float>(d);
    }

    // Reads two or three numbers. With two, z stays at fillZ: position and rotation pass 0 and
    // scale passes 1, so [2, 3] becomes (2, 3, 0) as a position but (2, 3, 1) as a scale, which
    // leaves depth unscaled.
    Vec3 vec(const Json& j, const std::string& object, const std::string& field, float fillZ,
             float limit) const {
        // The upper bound also keeps the index below within the three parts of a Vec3.
        if (!j.is_array() || j.size() < 2 || j.size() > 3)
            fail(object, field, "expected [x, y] or [x, y, z], got " + quoteJson(j));
        Vec3 v{0, 0, fillZ};
        for (std::size_t i = 0; i < j.size(); ++i)
            v[static_cast<int>(i)] = number(j[i], object, field, limit);
        return v;
    }

    // Only the keys present are written into the object; the others keep the defaults of
    // ObjectDef.
    void transform(const Json& j, ObjectDef& o) const {
        if (!j.is_object()) fail(o.path, "transform", "expected an object, got " + jsonKind(j));
        for (const auto& [key, value] : j.items()) {
            const std::string field = "transform." + key;
            if (key == "position") {
                o.position = vec(value, o.path, field, 0, kWorldLimit);
            } else if (key == "rotation") {
                // A plain number turns about z, the usual case in 2D.
                o.rotation = value.is_number()
                                 ? Vec3{0, 0, number(value, o.path, field, kMaxDegrees)}
                                 : vec(value, o.path, field, 0, kMaxDegrees);
            } else if (key == "scale") {
                // A plain number scales z as well, unlike a list of two: 2 gives (2, 2, 2), while
                // [2, 2] gives (2, 2, 1).
                if (value.is_number()) {
                    const float s = number(value, o.path, field, kMaxScale);
                    o.scale = {s, s, s};
                } else {
                    o.scale = vec(value, o.path, field, 1, kMaxScale);
                }
            } else {
                // Unknown keys are errors here and at the other levels of the file, so a
                // misspelled key is reported instead of being silently without effect.
                fail(o.path, field,
                     "unknown key (expected \"position\", \"rotation\" and \"scale\")");
            }
        }
    }

    // Checks a component's type and the names of its fields, but not the field values. Those can
    // refer to objects that do not exist until the tree is built, so they are kept as JSON for
    // Builder::loadFields().
    ComponentDef component(const Json& j, const ObjectDef& o, std::size_t index) const {
        const std::string where = "components[" + std::to_string(index) + "]";
        if (!j.is_object()) fail(o.path, where, "expected an object, got " + jsonKind(j));
        // The type is read before the loop because the field names are checked against it, and
        // "fields" may come before "type" among the keys.
        if (!j.contains("type") || !j["type"].is_string())
            fail(o.path, where + ".type",
                 "every component needs a \"type\" (a component or behaviour name)");
        ComponentDef c;
        const std::string type = j["type"].get<std::string>();
        c.info = registry.find(type);
        if (!c.info)
            fail(o.path, where + ".type", "unknown component or behaviour " + quoteText(type));
        for (const auto& [key, value] : j.items()) {
            if (key == "type") continue;
            if (key == "enabled") {
                if (!value.is_boolean())
                    fail(o.path, type + ".enabled",
                         "expected true or false, got " + quoteJson(value));
                c.enabled = value.get<bool>();
            } else if (key == "fields") {
                if (!value.is_object())
                    fail(o.path, type + ".fields", "expected an object, got " + jsonKind(value));
                for (const auto& [name, v] : value.items())
                    if (!c.info->field(name)) {
                        // The new name is offered only if this type really has it: "bounciness"
                        // leads to "restitution" on a type with that field and gets the plain
                        // message on one without.
                        const char* now = renamedField(name);
                        fail(o.path, type + "." + name,
                             "" + quoteText(type) + " has no field " + quoteText(name) +
                                 (now && c.info->field(now)
                                      ? " (it is called " + quoteText(now) + " now)"
                                      : std::string()));
                    }
                // Reached only when every name in it belongs to the type.
                c.fields = value;
            } else {
                fail(o.path, where + "." + key,
                     "unknown key (expected \"type\", \"enabled\" and \"fields\")");
            }
        }
        return c;
    }

    /// {"layer": ["layer", ...], ...}: the layers each named layer touches, and no others.
    std::vector<std::pair<int, std::uint32_t>> collisions(const Json& j) const {
        if (!j.is_object())
            fail({}, "collisions", "expected an object of layer lists, got " + jsonKind(j));
        std::vector<std::pair<int, std::uint32_t>> out;
        for (const auto& [name, list] : j.items()) {
            const std::string at = "collisions." + name;
            const int layer = layerFromJson(layers, Json(name));
            if (layer < 0) fail({}, at, "unknown layer \"" + name + "\"");
            if (!list.is_array()) fail({}, at, "expected a list of layers, got " + list.dump());
            // Bit b stands for layer b, so a list of layers 0 and 3 gives 1 | 8 = 9. An empty list
            // gives 0, a layer that touches nothing. Naming a layer twice sets the same bit again.
            std::uint32_t mask = 0;
            for (const auto& other : list) {
                const int b = layerFromJson(layers, other);
                if (b < 0)
                    fail({}, at,
                         "unknown layer " + other.dump() + " (a number 0-31 or a layer name)");
                mask |= 1u << b;
            }
            out.emplace_back(layer, mask);
        }
        return out;
    }

    // Parses one object and, by recursion, its children. Until the object's own path is known,
    // errors name the parent and the position in its list, such as "children[2]"; after that they
    // name the object itself.
    ObjectDef object(const Json& j, const std::string& parentPath, const std::string& where,
                     int depth = 1) const {
        if (!j.is_object()) fail(parentPath, where, "expected an object, got " + jsonKind(j));
        // Roots count as level 1, and a level equal to kMaxObjectDepth is still accepted. The
        // limit bounds the recursion here and, since create() follows the same tree, the recursion
        // there.
        if (depth > kMaxObjectDepth)
            fail(parentPath, where,
                 "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        ObjectDef o;
        // The name is taken before the loop over the keys, as both the error messages and the
        // children's paths need o.path, in whatever order the keys come.
        if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
            fail(parentPath, where + ".name", "every object needs a non-empty \"name\"");
        o.name = j["name"].get<std::string>();
        if (o.name.size() > kMaxNameLength)
            fail(parentPath, where + ".name",
                 "an object name has at most " + std::to_string(kMaxNameLength) +
                     " characters, got " + quoteText(o.name));
        // The slash separates the levels of a path: a root named "A/B" would have the same path as
        // a child B of a root A.
        if (o.name.find('/') != std::string::npos)
            fail(parentPath, where + ".name",
                 "an object name may not contain '/': " + quoteText(o.name));
        // For example C in B in the root A gets "A/B/C". Siblings may share a name and therefore a
        // path; that is refused only when a reference uses the path (see BuildContext::object).
        o.path = parentPath.empty() ? o.name : parentPath + "/" + o.name;
        for (const auto& [key, value] : j.items()) {
            if (key == "name") continue;
            if (key == "tag") {
                if (!value.is_string() || value.get<std::string>().empty())
                    fail(o.path, "tag", "expected a non-empty tag name, got " + quoteJson(value));
                o.tag = value.get<std::string>();
            } else if (key == "layer") {
                o.layer = layerFromJson(layers, value);
                if (o.layer < 0)
                    fail(o.path, "layer",
                         "unknown layer " + quoteJson(value) + " (a number 0-31 or a layer name)");
            } else if (key == "active") {
                if (!value.is_boolean())
                    fail(o.path, "active", "expected true or false, got " + quoteJson(value));
                o.active = value.get<bool>();
            } else if (key == "transform") {
                transform(value, o);
            } else if (key == "components") {
                if (!value.is_array())
                    fail(o.path, "components", "expected an array, got " + jsonKind(value));
                // The order of the list is kept, because the build pairs each definition with its
                // component by index.
                for (std::size_t i = 0; i < value.size(); ++i)
                    o.components.push_back(component(value[i], o, i));
            } else if (key == "children") {
                if (!value.is_array())
                    fail(o.path, "children", "expected an array, got " + jsonKind(value));
                for (std::size_t i = 0; i < value.size(); ++i)
                    o.children.push_back(
                        object(value[i], o.path, "children[" + std::to_string(i) + "]", depth + 1));
            } else if (key == "comment") {
                // A note for whoever edits the data; the game never reads it.
                if (!value.is_string())
                    fail(o.path, "comment", "expected a text, got " + jsonKind(value));
            } else {
                fail(o.path, key,
                     "unknown key (expected \"name\", \"tag\", \"layer\", \"active\", "
                     "\"transform\", "
                     "\"components\", \"children\" and \"comment\")");
            }
        }
        return o;
    }

    // Shared by scenes and template files; the key goes into the error places, as in "objects[2]"
    // or "templates[2]". An empty array is accepted and gives no roots.
    std::vector<ObjectDef> objects(const Json& list, const std::string& key) const {
        if (!list.is_array()) fail({}, key, "expected an array of objects, got " + jsonKind(list));
        std::vector<ObjectDef> out;
        for (std::size_t i = 0; i < list.size(); ++i)
            out.push_back(object(list[i], {}, key + "[" + std::to_string(i) + "]"));
        return out;
    }
};

// Removes the folders and the last extension, so "scenes/intro.json" gives "intro".
std::string stem(const std::string& file) { return std::filesystem::path(file).stem().string(); }

/// The whole matrix: every pair collides, then each listed layer only with its mask.
void applyCollisions(Physics& physics,
                     const std::vector<std::pair<int, std::uint32_t>>& collisions) {
    // Starts from a full matrix so that nothing the previous scene switched off carries over. As b
    // begins at a, each of the 528 unordered pairs is visited once, a layer with itself included.
    for (int a = 0; a < 32; ++a)
        for (int b = a; b < 32; ++b)
            if (!physics.layersCollide(a, b)) physics.setLayerCollision(a, b, true);
    // All 32 bits of a mask count: with mask 9 the layer is switched on against 0 and 3 and off
    // against the other 30. Entries are applied in turn, so where two of them cover the same pair
    // the later one decides.
    for (const auto& [layer, mask] : collisions)
        for (int b = 0; b < 32; ++b) {
            const bool touch = (mask >> b) & 1u;
            if (physics.layersCollide(layer, b) != touch)
                physics.setLayerCollision(layer, b, touch);
        }
}

/// Every body and collider of the built trees must stand where the physics can take it; the
/// first problem throws DataError.
void checkPhysics(const std::vector<SceneObject*>& roots, const std::string& file) {
    // An explicit stack instead of recursion. Roots, and children further down, are pushed in
    // reverse so that the first is popped first; objects are thus visited parent before child in
    // the order of the data, and the problem reported is the first in that order.
    std::vector<const SceneObject*> todo(roots.rbegin(), roots.rend());
    while (!todo.empty()) {
        const SceneObject* o = todo.back();
        todo.pop_back();
        for (const auto& c : o->components()) {
            std::string why;
            // This needs the built tree because the parser limits each local number on its own,
            // while transforms add up: a child at kWorldLimit under an unrotated, unscaled parent
            // at kWorldLimit stands at twice that distance.
            if (const auto* body = dynamic_cast<const Body*>(c.get())) {
                why = Physics::placementProblem(*body);
            } else if (const auto* collider = dynamic_cast<const Collider*>(c.get())) {
                why = Physics::placementProblem(*collider);
            }
            // Components that are neither a body nor a collider leave the text empty and pass.
            if (!why.empty())
                throwDataError({file, o->path(), c->typeName()},
                               "the physics cannot take it: " + why + " (positions and sizes " +
                                   "within " + std::to_string(static_cast<long>(kWorldLimit)) +
                                   " units of the origin)");
        }
        const auto& children = o->transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            todo.push_back(&(*it)->object());
    }
}

}  // namespace

// Checks the shape of a whole scene without making anything in an engine. Optional keys that are
// absent leave the defaults of SceneDoc. Field values and references are not checked until the
// scene is built.
SceneDoc parseScene(const Json& doc, const std::string& file,
                    const std::vector<std::string>& layers, const ComponentRegistry& registry) {
    const Parser p{file, layers, registry};
    if (!doc.is_object()) p.fail({}, {}, "expected a JSON object at the top");
    SceneDoc out;
    out.file = file;
    out.name = stem(file);
    // Strange keys are refused first, so the rest can look up each known key by name without
    // regard to their order in the file.
    for (const auto& [key, value] : doc.items())
        if (key != "name" && key != "objects" && key != "gravity" && key != "sleeping" &&
            key != "playerRecord" && key != "collisions" && key != "comment")
            p.fail({}, key,
                   "unknown key (expected \"name\", \"gravity\", \"sleeping\", "
                   "\"playerRecord\", \"collisions\", \"objects\" and \"comment\")");
    if (doc.contains("comment") && !doc["comment"].is_string())
        p.fail({}, "comment", "expected a text, got " + jsonKind(doc["comment"]));
    // The file's stem serves as the name unless the file gives one; namedInFile lets the caller
    // tell the two cases apart.
    if (doc.contains("name")) {
        if (!doc["name"].is_string() || doc["name"].get<std::string>().empty())
            p.fail({}, "name", "expected a non-empty scene name");
        out.name = doc["name"].get<std::string>();
        out.namedInFile = true;
    }
    if (doc.contains("gravity")) {
        const Json& g = doc["gravity"];
        // The limit is that of float, because the values are narrowed below: 1e39 is a fine double
        // but lies beyond the largest float, about 3.4e38.
        auto fits = [](const Json& n) {
            return n.is_number() && std::isfinite(n.get<double>()) &&
                   std::fabs(n.get<double>()) <= std::numeric_limits<float>::max();
        };
        // The size test has to come before g[0] and g[1], since indexing a constant array past its
        // end is undefined.
        if (!g.is_array() || g.size() != 2 || !fits(g[0]) || !fits(g[1]))
            p.fail({}, "gravity", "expected [x, y] in units per second squared, got " + g.dump());
        out.gravity = {g[0].get<float>(), g[1].get<float>()};
    }
    if (doc.contains("sleeping")) {
        if (!doc["sleeping"].is_boolean())
            p.fail({}, "sleeping", "expected true or false, got " + doc["sleeping"].dump());
        out.sleeping = doc["sleeping"].get<bool>();
    }
    // An empty object is accepted and leaves the record of the document unset by this file.
    if (doc.contains("playerRecord")) {
        const Json& r = doc["playerRecord"];
        if (!r.is_object())
            p.fail({}, "playerRecord", "expected {\"puntuacionJugador\": points}, got " + r.dump());
        for (const auto& [key, value] : r.items()) {
            if (key != "puntuacionJugador")
                p.fail({}, "playerRecord." + key, "unknown key (expected \"puntuacionJugador\")");
            // Unsigned values are compared as unsigned: read as a signed 64-bit number,
            // 18446744073709551615 would turn into -1 and pass. A number written with a fraction,
            // even 5.0, is not an integer to the JSON library and is refused.
            if (!value.is_number_integer() ||
                (value.is_number_unsigned() && value.get<std::uint64_t>() > INT32_MAX) ||
                (!value.is_number_unsigned() &&
                 (value.get<std::int64_t>() < INT32_MIN || value.get<std::int64_t>() > INT32_MAX)))
                p.fail({}, "playerRecord.puntuacionJugador",
                       "expected a whole number of 32 bits, got " + value.dump());
            out.playerRecord = static_cast<std::int32_t>(value.get<std::int64_t>());
        }
    }
    if (doc.contains("collisions")) out.collisions = p.collisions(doc["collisions"]);
    // The key is required even for a scene without objects, which has to give an empty array.
    if (!doc.contains("objects")) p.fail({}, "objects", "a scene needs an \"objects\" array");
    out.roots = p.objects(doc["objects"], "objects");
    return out;
}

// Kept apart from building: neither buildScene() nor buildCheckedScene() calls it, so whoever
// loads a scene has to do both. Gravity, sleeping and the collision matrix are each replaced
// whole, so a scene that does not mention them gets the defaults of its document, not the values
// of the scene before.
void applySceneSettings(Engine& engine, const SceneDoc& doc) {
    engine.physics().gravity = doc.gravity;
    engine.physics().sleeping = doc.sleeping;
    applyCollisions(engine.physics(), doc.collisions);
}

// The path doubles as the file name in error messages and as the source of the scene's default
// name.
SceneDoc readSceneFile(const std::string& path, const std::vector<std::string>& layers,
                       const ComponentRegistry& registry) {
    return parseScene(readJsonFile(path), path, layers, registry);
}

// Uses a SceneDoc with the templates as its roots; the scene settings in it keep their defaults.
SceneDoc parseTemplates(const Json& doc, const std::string& file,
                        const std::vector<std::string>& layers, const ComponentRegistry& registry) {
    const Parser p{file, layers, registry};
    if (!doc.is_object()) p.fail({}, {}, "expected a JSON object at the top");
    for (const auto& [key, value] : doc.items())
        if (key != "templates" && key != "comment")
            p.fail({}, key, "unknown key (expected \"templates\" and \"comment\")");
    if (!doc.contains("templates"))
        p.fail({}, "templates", "a template file needs a \"templates\" array");
    SceneDoc out;
    out.file = file;
    out.name = stem(file);
    out.roots = p.objects(doc["templates"], "templates");
    // Only the top-level names within this file have to differ; objects inside a template may
    // repeat names. Clashes between files are found by buildTemplates().
    std::set<std::string> names;
    for (const auto& t : out.roots)
        if (!names.insert(t.name).second)
            p.fail(t.path, "name", "duplicate template name " + quoteText(t.name));
    return out;
}

SceneDoc readTemplateFile(const std::string& path, const std::vector<std::string>& layers,
                          const ComponentRegistry& registry) {
    return parseTemplates(readJsonFile(path), path, layers, registry);
}

// ---------------------------------------------------------------- building

namespace {

/// Objects of one reference scope (a scene, or one template tree) by path.
using PathIndex = std::map<std::string, std::vector<SceneObject*>, std::less<>>;

// Links a definition to the object made from it, from pass one to pass two. The definition, file
// name and scope are borrowed, so the document and the path index must stay in place until
// loadFields() has finished.
struct Made {
    const ObjectDef* def;
    SceneObject* object;
    const std::string* file;
    const PathIndex* scope;
    std::vector<std::shared_ptr<Component>> components;  // in the order of the data
};

// What a field's loader uses to turn names and paths in the data into real objects, templates and
// assets. One context serves all fields of a build and is moved on by at() before each of them.
class BuildContext final : public LoadContext {
public:
    BuildContext(Engine& engine, const SceneResources& res) : engine_(engine), res_(res) {}

    Engine& engine() override { return engine_; }

    // Looks for an exact path from the root of the current scope, not one relative to the object
    // that holds the reference. Pass one has filled the index by then, so a reference may point to
    // an object further down in the file.
    SceneObject& object(const Json& ref) override {
        if (!ref.is_string()) fail("expected an object path (a string), got " + quoteJson(ref));
        const std::string path = ref.get<std::string>();
        auto it = scope_->find(path);
        if (it == scope_->end() || it->second.empty()) fail("no object at path " + quoteText(path));
        // Two siblings named Coin under Level both sit at "Level/Coin". Nothing tells which one is
        // meant, so the reference is refused instead of taking the first.
        if (it->second.size() > 1)
            fail("the path " + quoteText(path) + " names " + std::to_string(it->second.size()) +
                 " objects; give them different names");
        return *it->second.front();
    }
    SceneObject& templ(const std::string& name) override {
        SceneObject* t = res_.findTemplate ? res_.findTemplate(name) : nullptr;
        if (!t) fail("no template named " + quoteText(name));
        return *t;
    }
    // Having no assets at all gives the same error as an unknown name, so loaders do not get a
    // null reference.
    ClipRef clip(const std::string& name) override {
        ClipRef c = res_.assets ? res_.assets->clip(name) : nullptr;
        if (!c) fail("no sound named " + quoteText(name));
        return c;
    }
    SpriteRef sprite(const std::string& name) override {
        SpriteRef s = res_.assets ? res_.assets->sprite(name) : nullptr;
        if (!s) fail("no sprite named " + quoteText(name));
        return s;
    }
    [[noreturn]] void fail(const std::string& message) override { throwDataError(place_, message); }

    // Must be called before a load or fail(): the place goes into the error, and object() follows
    // scope_, which is null until then.
    void at(const std::string& file, const std::string& object, const std::string& field,
            const PathIndex* scope) {
        place_ = {file, object, field};
        scope_ = scope;
    }

private:
    Engine& engine_;
    const SceneResources& res_;
    DataPlace place_;
    const PathIndex* scope_ = nullptr;
};

// Fills only the gaps, so applying it again to its own result changes nothing. The lookup it adds
// refers to the engine, which must therefore outlive the resources.
SceneResources withDefaults(Engine& engine, const SceneResources& res) {
    SceneResources r = res;
    if (!r.assets) r.assets = &engine.assets();
    if (!r.findTemplate)
        r.findTemplate = [&engine](std::string_view n) { return engine.findTemplate(n); };
    return r;
}

// The order of use is create() for every root, then loadFields() once, so that references can
// point anywhere in the data. It does not clean up by itself: the caller has to call rollback()
// when either step throws.
class Builder {
public:
    Builder(Engine& engine, const SceneResources& res)
        : engine_(engine), res_(withDefaults(engine, res)) {}

    /// Pass one: the object tree with its header and components, nothing woken.
    SceneObject& create(const ObjectDef& def, SceneObject* parent, bool templateRoot,
                        const std::string& file, PathIndex& scope) {
        // Only the root of a template is made as a template; its children are ordinary objects
        // with a parent.
        SceneObject& o = templateRoot ? engine_.createTemplate(def.name)
                                      : engine_.createObject(def.name, parent);
        // Noted before the later steps that could throw, so that rollback() finds a half-made tree
        // as well.
        if (!parent) roots_.push_back(&o);
        o.setTag(def.tag);
        o.setLayer(def.layer);
        o.transform().setLocalPosition(def.position);
        o.transform().setLocalEulerAngles(def.rotation);
        o.transform().setLocalScale(def.scale);
        Made m{&def, &o, &file, &scope, {}};
        for (const auto& c : def.components) {
            auto component = ComponentRegistry::global().create(*c.info);
            component->setEnabled(c.enabled);
            o.attach(component);
            m.components.push_back(std::move(component));
        }
        // Objects with equal paths are all kept, which is how a reference to one of them is
        // recognized as ambiguous.
        scope[def.path].push_back(&o);
        // Stored before the children are made, so pass two meets parents before their children, in
        // the order of the data.
        made_.push_back(std::move(m));
        for (const auto& child : def.children) create(child, &o, false, file, scope);
        // Deactivate last, so the flags below are settled once.
        if (!def.active) o.setActive(false);
        return o;
    }

    /// Pass two: field values, in each type's declaration order (setters may depend on
    /// fields before them, as a slider's value does on its range).
    void loadFields() {
        BuildContext ctx(engine_, res_);
        for (const Made& m : made_)
            for (std::size_t k = 0; k < m.def->components.size(); ++k) {
                const ComponentDef& c = m.def->components[k];
                for (const FieldInfo& f : c.info->fields) {
                    // A field absent from the data is skipped and keeps the value the component
                    // was created with.
                    auto it = c.fields.find(f.name);
                    if (it == c.fields.end()) continue;
                    // Set before the load, so an error from inside it names the file, the object's
                    // path and the field.
                    ctx.at(*m.file, m.def->path, c.info->name + "." + f.name, m.scope);
                    f.load(*m.components[k], *it, ctx);
                }
                // Runs once the fields of this component are loaded, for rules that concern
                // several of them together. Components later in the data do not have their values
                // yet, so a check must not depend on them.
                if (c.info->check) {
                    const std::string problem = c.info->check(*m.components[k]);
                    ctx.at(*m.file, m.def->path, c.info->name, m.scope);
                    if (!problem.empty()) ctx.fail(problem);
                }
            }
    }

    // Takes the roots away in the reverse order of their making, then drops the records, whose
    // object pointers are no longer valid.
    void rollback() {
        for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) engine_.removeNow(**it);
        roots_.clear();
        made_.clear();
    }

    [[nodiscard]] const std::vector<SceneObject*>& roots() const { return roots_; }

private:
    Engine& engine_;
    SceneResources res_;
    std::vector<SceneObject*> roots_;
    std::vector<Made> made_;
};

}  // namespace

// Builds the scene twice, first in a throwaway engine, so that bad data throws before the given
// engine has been touched.
std::vector<SceneObject*> buildScene(Engine& engine, const SceneDoc& doc,
                                     const SceneResources& res) {
    validateScene(engine, doc, res);
    return buildCheckedScene(engine, doc, res);
}

// For a document that validateScene() has accepted: it does not check the physics placement
// itself. If anything throws, the roots made so far are removed and the exception goes on, so the
// engine gets the whole scene or none of it.
std::vector<SceneObject*> buildCheckedScene(Engine& engine, const SceneDoc& doc,
                                            const SceneResources& res) {
    Builder b(engine, res);
    // All roots of a scene share this one index, so references can cross from one root to another.
    // It has to live until loadFields() is done, as the records point to it.
    PathIndex scope;
    try {
        for (const auto& root : doc.roots) b.create(root, nullptr, false, doc.file, scope);
        b.loadFields();
    } catch (...) {
        b.rollback();
        throw;
    }
    return b.roots();
}

// All files are built as one batch: a problem in the last one also removes the templates made from
// the earlier ones.
std::vector<SceneObject*> buildTemplates(Engine& engine, const std::vector<SceneDoc>& files,
                                         const SceneResources& res) {
    // Names first, so a clash is reported before anything is made.
    std::map<std::string, std::string> seen;
    for (const auto& f : files)
        for (const auto& t : f.roots) {
            // A failed emplace keeps the first entry, so the message can name the file that used
            // the name before.
            auto [it, fresh] = seen.emplace(t.name, f.file);
            if (!fresh)
                throwDataError({f.file, t.path, "name"}, "duplicate template name \"" + t.name +
                                                             "\" (also in " + it->second + ")");
            if (engine.findTemplate(t.name))
                throwDataError({f.file, t.path, "name"},
                               "a template named " + quoteText(t.name) + " is already loaded");
        }
    // Templates of these files resolve among themselves first, then in the given resources.
    SceneResources r = withDefaults(engine, res);
    std::map<std::string, SceneObject*, std::less<>> fresh;
    // A copy of the old lookup, taken before it is replaced; calling r.findTemplate from inside
    // its own replacement would recurse without end. withDefaults() has made sure there is one to
    // call.
    auto outer = r.findTemplate;
    // Holds fresh by reference, so the builder's copy of this lookup sees the templates added to
    // the map after the builder was made.
    r.findTemplate = [&fresh, outer](std::string_view n) -> SceneObject* {
        auto it = fresh.find(n);
        return it != fresh.end() ? it->second : outer(n);
    };
    Builder b(engine, r);
    // One index for each template: a path inside a template is looked up in that template alone,
    // even if another has the same path.
    std::vector<PathIndex> scopes;
    std::size_t count = 0;
    for (const auto& f : files) count += f.roots.size();
    // Without the reserve, a growing vector would move the indexes and leave the earlier records
    // pointing at freed memory.
    scopes.reserve(count);  // Made keeps pointers into it
    try {
        for (const auto& f : files)
            for (const auto& t : f.roots) {
                scopes.emplace_back();
                fresh[t.name] = &b.create(t, nullptr, true, f.file, scopes.back());
            }
        // Runs after the templates of all files exist, so one can refer to another that comes
        // later or in a different file.
        b.loadFields();
        // Checked file by file so that an error names the right one, and inside the try so that a
        // bad placement also undoes the batch.
        for (const auto& f : files) {
            std::vector<SceneObject*> own;
            for (const auto& t : f.roots) own.push_back(fresh[t.name]);
            checkPhysics(own, f.file);
        }
    } catch (...) {
        b.rollback();
        throw;
    }
    return b.roots();
}

// Builds the scene in an engine of its own, which is destroyed on return with everything in it; a
// problem shows as a DataError. The engine passed in only lends its layer names, assets and
// templates.
void validateScene(Engine& like, const SceneDoc& doc, const SceneResources& res) {
    Engine scratch;
    scratch.trace().setRecording(false);
    // Field loaders see the scratch engine through the context, so it needs the same layer names
    // as the real one.
    scratch.layerNames = like.layerNames;
    // The gaps are filled from the real engine here, before the builder does so: left to itself it
    // would take the assets and templates of the scratch engine, where nothing has been loaded.
    checkPhysics(buildCheckedScene(scratch, doc, withDefaults(like, res)), doc.file);
}

}  // namespace mx
