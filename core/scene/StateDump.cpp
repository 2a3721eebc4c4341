// State dumps through the component registry.
#include "core/scene/StateDump.h"

#include "core/Engine.h"
#include "core/media/AudioSource.h"
#include "core/protocols/Brisko.h"
#include "core/services/OutputFile.h"

namespace mx {

namespace {

using OJson = nlohmann::ordered_json;

// Gives a three-element array, short enough for format to keep on one line.
OJson vec3(const Vec3& v) {
    return OJson::array({shortestDecimal(v.x), shortestDecimal(v.y), shortestDecimal(v.z)});
}

// The registry's dump, in the type's declaration order.
OJson fieldsOf(const Component& c) {
    // The result is built by walking info->fields rather than the dump itself, so the order comes
    // from the type. A field the dump lacks is left out, and a component without info gives an
    // empty object.
    const Json all = ComponentRegistry::dumpFields(c);
    OJson out = OJson::object();
    if (const ComponentInfo* info = c.info())
        for (const auto& f : info->fields)
            if (auto it = all.find(f.name); it != all.end()) out[f.name] = *it;
    return out;
}

// Appends the object and then its whole subtree to one flat array, depth first, so a parent's
// entry comes before those of its children. The tree shape survives only through "parent", which
// holds the parent's id.
void dumpObject(const SceneObject& o, OJson& out) {
    const Transform& t = o.transform();
    OJson j;
    j["id"] = o.id();
    // A root keeps the key, with null as its value.
    j["parent"] = t.parent() ? OJson(t.parent()->object().id()) : OJson();
    j["path"] = o.path();
    j["name"] = o.name();
    j["tag"] = o.tag();
    j["layer"] = o.layer();
    j["active"] = o.active();
    j["activeInTree"] = o.activeInTree();
    j["persistent"] = o.persistent();
    // Present only when true, unlike the flags above, which are written either way.
    if (o.isDestroyed()) j["destroyPending"] = true;
    j["position"] = vec3(t.position());
    j["rotation"] = vec3(t.eulerAngles());
    j["scale"] = vec3(t.lossyScale());
    OJson components = OJson::array();
    for (const auto& c : o.components()) {
        // Empty slots and destroyed components are passed over. The transform is too, since its
        // values are already written on the object itself.
        if (!c || c->isDestroyed() || c.get() == &t) continue;
        OJson entry;
        entry["type"] = c->typeName();
        entry["id"] = c->id();
        entry["enabled"] = c->enabled();
        entry["fields"] = fieldsOf(*c);
        // "state" is missing, not empty, for a type that registers no state entries.
        if (const ComponentInfo* info = c->info(); info && !info->state.empty()) {
            OJson state = OJson::object();
            for (const auto& st : info->state) state[st.name] = st.dump(*c);
            entry["state"] = std::move(state);
        }
        components.push_back(std::move(entry));
    }
    j["components"] = std::move(components);
    out.push_back(std::move(j));
    for (const Transform* child : t.children()) dumpObject(child->object(), out);
}

bool isScalar(const OJson& j) { return !j.is_object() && !j.is_array(); }

// Compact JSON text; bytes that are not UTF-8 (typed into a field, read from stored settings)
// are written as U+FFFD rather than failing the whole dump.
std::string text(const OJson& j) { return j.dump(-1, ' ', false, OJson::error_handler_t::replace); }

// Appends j at the current end of out; the caller has already written any indentation or key
// before it. Members are indented one level deeper than the closing bracket: at depth 1, pad is
// four spaces and close is two.
void format(const OJson& j, int depth, std::string& out) {
    const std::string pad(static_cast<std::size_t>(depth + 1) * 2, ' ');
    const std::string close(static_cast<std::size_t>(depth) * 2, ' ');
    if (j.is_object()) {
        if (j.empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        bool first = true;
        for (const auto& [key, value] : j.items()) {
            if (!first) out += ",\n";
            first = false;
            // Wrapping the key in a JSON value gets it quoted and escaped like other strings.
            out += pad + text(OJson(key)) + ": ";
            format(value, depth + 1, out);
        }
        out += "\n" + close + "}";
    } else if (j.is_array()) {
        // Up to eight scalars stay on one line, so a position prints as [a, b, c], while nine take
        // a line each. One nested object or array, even an empty one, also forces the long form.
        // An empty array stays flat and prints as [].
        bool flat = j.size() <= 8;
        for (const auto& e : j) flat = flat && isScalar(e);
        if (flat) {
            out += "[";
            for (std::size_t i = 0; i < j.size(); ++i) out += (i ? ", " : "") + text(j[i]);
            out += "]";
            return;
        }
        out += "[\n";
        for (std::size_t i = 0; i < j.size(); ++i) {
            out += (i ? ",\n" : "") + pad;
            format(j[i], depth + 1, out);
        }
        out += "\n" + close + "]";
    } else {
        out += text(j);
    }
}

}  // namespace

// Starts at depth 0, so the outer braces sit at the margin, and ends the text with a newline.
std::string formatStateDump(const nlohmann::ordered_json& dump) {
    std::string out;
    format(dump, 0, out);
    return out + "\n";
}

// The ordered JSON type keeps keys as inserted, so the order of the assignments below is the order
// in the output.
nlohmann::ordered_json dumpState(Engine& engine) {
    OJson j;
    const Clock& clock = engine.clock();
    j["scene"] = engine.sceneName();
    j["buildIndex"] = engine.sceneIndex();
    j["frame"] = clock.frame;
    j["time"] = clock.time;
    j["realTime"] = clock.realTime;
    j["timeScale"] = shortestDecimal(clock.timeScale);
    // Only while a designer's reload has refused the data on disk.
    if (!engine.dataProblem().empty()) j["dataProblem"] = engine.dataProblem();
    OJson objects = OJson::array();
    // Passing the roots is enough, as dumpObject descends to the children.
    for (const SceneObject* root : engine.roots()) dumpObject(*root, objects);
    j["objects"] = std::move(objects);
    // The keys come sorted and unique: appended without the ordered map's linear look-up,
    // which would make a dump's time grow with the square of the settings.
    OJson settings = OJson::object();
    // get_ref throws if the value holds another type, so settings must already be an object here.
    auto& entries = settings.get_ref<OJson::object_t&>();
    entries.reserve(engine.settings().values().size());
    for (const auto& entry : engine.settings().values())
        entries.Container::emplace_back(
            entry.first, std::visit([](const auto& v) { return OJson(v); }, entry.second));
    j["settings"] = std::move(settings);
    OJson mixer = OJson::object();
    for (const auto& [name, value] : engine.mixer().parameters())
        mixer[name] = shortestDecimal(value);
    j["mixer"] = std::move(mixer);
    // The doubled braces make this an object with one key; a single pair would give a two-element
    // array.
    j["playerRecord"] = {
        {"puntuacionJugador", engine.dataAssets().get<Brisko>()->puntuacionJugador}};
    return j;
}

// The whole text is built before the write begins, so an exception while dumping leaves the output
// path untouched.
std::string writeStateDump(Engine& engine, const std::string& path) {
    return writeOutputFile(path, formatStateDump(dumpState(engine)));
}

}  // namespace mx
