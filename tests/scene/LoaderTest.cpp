// Scene loading: field values through load, dump and copy; every kind of bad data reported
// with its place and nothing left half-loaded.
#include <gmock/gmock.h>

#include "SceneTestSupport.h"
#include "core/Engine.h"
#include "core/physics/Physics.h"
#include "core/scene/DataError.h"
#include "core/scene/GameData.h"
#include "core/scene/StateDump.h"

namespace mx::test {
namespace {

using ::testing::HasSubstr;

// Returns the first object with this path, or null. The pointer leads into the dump passed in, so
// the dump must be a variable that outlives it, not a temporary.
const Json* findObject(const Json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

// Returns the first component of this type, or null; a second one of the same type on the object
// is not reached. The pointer is valid as long as the object's dump is.
const Json* findComponent(const Json& object, const std::string& type) {
    for (const auto& c : object["components"])
        if (c["type"] == type) return &c;
    return nullptr;
}

// The dump with the run-dependent ids taken out, for comparing two loads.
Json withoutIds(Json dump) {
    // The dump was taken by value, so the caller's copy keeps its ids. "parent" goes too, because
    // it holds the parent object's id.
    for (auto& o : dump["objects"]) {
        o.erase("id");
        o.erase("parent");
        for (auto& c : o["components"]) c.erase("id");
    }
    return dump;
}

// Gives each test an engine with the scene "principal" already loaded from the test data. The data
// stays at hand in data_, so that a test can install it in a second engine.
class SceneLoading : public SceneTest {
protected:
    void SetUp() override {
        data_ = std::make_shared<GameData>(readGameData(dataRoot()));
        // Must come before the load, which finds the scene by a name that the installed data
        // supplies.
        installGameData(engine_, data_);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // an engine without its scene.
        ASSERT_TRUE(engine_.loadSceneNow("principal"));
    }
    Engine engine_;
    std::shared_ptr<GameData> data_;
};

TEST_F(SceneLoading, EveryFieldTypeReadsBackFromTheDump) {
    // The whole test works on this one dump; the pointers found below lead into it.
    const Json dump = dumpState(engine_);
    EXPECT_EQ(dump["scene"], "principal");
    EXPECT_EQ(dump["buildIndex"], 0);
    const Json* jugador = findObject(dump, "Jugador");
    ASSERT_NE(jugador, nullptr);
    // One value for each kind of field. Mask 768 is 256 + 512, that is layers 8 and 9. References
    // read back as paths or asset names, the same form in which scene files give them.
    const Json expected = Json::parse(R"({
        "cuenta": 7, "velocidad": 2.5, "activo": false, "mensaje": "listo",
        "destino": [3.0, 4.0], "punto": [1.0, 2.0, 3.0], "color": [0.5, 0.25, 1.0, 1.0],
        "modo": "Corriendo", "mascara": 768, "objetivo": "Marcas/A", "etiqueta": "Canvas/Etiqueta",
        "plantilla": "Bala", "sonido": "golpe", "imagen": "corazon", "DatosJugador": "Brisko",
        "puntos": ["Marcas/A", "Marcas/B"], "valores": [1, 2, 3],
        "alTerminar": [{"target": "Jugador", "behaviour": "pruebaCampos", "op": "Decir", "arg": "fin"}]
    })");
    // The whole block is compared, so a field that is missing from the dump, or one too many in
    // it, fails as surely as a wrong value.
    EXPECT_EQ((*findComponent(*jugador, "pruebaCampos"))["fields"], expected);

    // Header, world transform and component flags.
    EXPECT_EQ((*jugador)["tag"], "Player");
    // Layers are dumped by number, the tag by name.
    EXPECT_EQ((*jugador)["layer"], 8);
    EXPECT_EQ((*jugador)["rotation"], Json::parse("[0.0, 0.0, 90.0]"));
    EXPECT_EQ((*jugador)["scale"], Json::parse("[2.0, 2.0, 1.0]"));
    EXPECT_EQ((*findComponent(*jugador, "AudioSource"))["enabled"], false);
    const Json* arma = findObject(dump, "Jugador/Arma");
    ASSERT_NE(arma, nullptr);
    // The dump links a child to its parent by id, not by path.
    EXPECT_EQ((*arma)["parent"], (*jugador)["id"]);
    // Position is dumped in world terms. The local (1, 0) is doubled to (2, 0), turned by 90
    // degrees to (0, 2), and added to (1, 2), which gives (1, 4). The turn is not exact in floats,
    // hence the tolerance.
    EXPECT_NEAR((*arma)["position"][0].get<float>(), 1.0f,
                1e-5);  // (1, 2) + turned, doubled (1, 0)
    EXPECT_NEAR((*arma)["position"][1].get<float>(), 4.0f, 1e-5);
    const Json* b = findObject(dump, "Marcas/B");
    // The object's own flag and the one that takes its parents into account are dumped separately;
    // switching the object off itself clears both.
    EXPECT_EQ((*b)["active"], false);
    EXPECT_EQ((*b)["activeInTree"], false);
    EXPECT_EQ((*findComponent(*findObject(dump, "Canvas/Deslizador"), "Slider"))["fields"]["value"],
              8.0);

    // Fields were all in place before onLoad ran.
    EXPECT_THAT(engine_.trace().lines(), ::testing::Contains("despierta Jugador con listo"));
}

// Checks that the dump and the loader speak the same format: the fields of a running scene are put
// back into its file's JSON, loaded in a second engine, and dumped again.
TEST_F(SceneLoading, DumpedFieldsLoadBackToTheSameState) {
    // Taken before anything else happens, as the source of the new fields and the state to compare
    // with.
    const Json first = dumpState(engine_);
    // Feed every component's dumped fields back in as scene data.
    Json doc = readJsonFile(data_->scenes[0].file);
    // Walks an object and its children and replaces the fields in place. It is a std::function
    // because a lambda held in an auto variable could not call itself by name.
    std::function<void(Json&, const std::string&)> refill = [&](Json& o,
                                                                const std::string& parent) {
        // Builds the path the way the dump writes it, so a child Arma of the root Jugador is
        // looked up as "Jugador/Arma".
        const std::string path = parent.empty() ? o["name"].get<std::string>()
                                                : parent + "/" + o["name"].get<std::string>();
        const Json* dumped = findObject(first, path);
        // On failure this leaves only the current call of refill; the test goes on, but is marked
        // as failed.
        ASSERT_NE(dumped, nullptr) << path;
        // Components are paired by position, so this relies on the dump listing them in the order
        // of the file. An object without components gets an empty list and no passes. Types and
        // enabled flags stay as the file has them.
        for (std::size_t i = 0; i < o.value("components", Json::array()).size(); ++i)
            o["components"][i]["fields"] = (*dumped)["components"][i]["fields"];
        if (o.contains("children"))
            for (auto& child : o["children"]) refill(child, path);
    };
    for (auto& o : doc["objects"]) refill(o, "");

    Engine again;
    // The refilled document is handed over as an extra scene beside the usual data. It is then
    // loaded as "refilled", its file name without the extension.
    installGameData(again, data_, {parseScene(doc, "refilled.json", data_->buildList.layers)});
    ASSERT_TRUE(again.loadSceneNow("refilled"));
    Json second = dumpState(again);
    // The scene name and build index are bound to differ, as the second scene is another entry, so
    // they are evened out. Everything else but the ids has to match.
    second["scene"] = first["scene"];
    second["buildIndex"] = first["buildIndex"];
    EXPECT_EQ(withoutIds(first), withoutIds(second));
}

// Copies the template Bala through a behaviour's operation and checks where the copy's references
// lead: those inside the template must move to the copy, those to other templates must stay.
TEST_F(SceneLoading, CopyOfATemplateRemapsInnerReferences) {
    SceneObject* jugador = engine_.find("Jugador");
    ASSERT_NE(jugador, nullptr);
    // An empty string is the success result of callOperation; otherwise the comparison prints the
    // text it returned.
    ASSERT_EQ(callOperation(*jugador->get<pruebaCampos>(), "Copiar", {}), "");

    const SceneObject* bala = engine_.findTemplate("Bala");
    ASSERT_NE(bala, nullptr);
    SceneObject* copy = nullptr;
    // The copy is found by name among the root objects, since it carries the template's name and
    // has no parent.
    for (SceneObject* r : engine_.roots())
        if (r->name() == "Bala") copy = r;
    ASSERT_NE(copy, nullptr);
    auto* f = copy->get<pruebaCampos>();
    ASSERT_NE(f, nullptr);
    // The child is reached through the copy's own transform, so the comparisons below tell it
    // apart from the template's child of the same name.
    SceneObject* chispa = &copy->transform().find("Chispa")->object();
    EXPECT_EQ(f->objetivo.get(), chispa);
    // This field refers to a component, not an object, so it is the component's owner that is
    // compared.
    EXPECT_EQ(&f->etiqueta->object(), chispa);
    // A fatal check, because the next lines index the list.
    ASSERT_EQ(f->puntos.size(), 2u);
    // A reference to the template's root has to become one to the copy's root, also inside a list.
    EXPECT_EQ(f->puntos[0].get(), copy);
    EXPECT_EQ(f->puntos[1].get(), chispa);
    // Estela is a template of its own, outside the copied tree, so the reference still leads to
    // the template itself.
    EXPECT_EQ(f->plantilla.get(), engine_.findTemplate("Estela"));
    // The child's inactive state is carried over by the copying.
    EXPECT_FALSE(chispa->active());

    // The copy dumps like the template's fields, and its creation names the template.
    const Json dump = dumpState(engine_);
    const Json* copied = findObject(dump, "Bala");
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ((*copied)["id"], copy->id());
    EXPECT_EQ((*copied)["position"], Json::parse("[5.0, 0.0, 0.0]"));
    EXPECT_EQ((*findComponent(*copied, "pruebaCampos"))["fields"]["mensaje"], "bala");
    const auto created = engine_.trace().ofKind("objectCreated");
    ASSERT_FALSE(created.empty());
    // The newest creation event has to be the copy's root, not its child, and to name the template
    // it came from.
    EXPECT_EQ(created.back().data["source"], "Bala");
    EXPECT_EQ(created.back().data["id"], copy->id());
}

// ---------------------------------------------------------------- bad scene data

struct BadScene {
    // Also turned into the test's name, so it must stay unique after spaces and signs have become
    // underscores.
    const char* name;
    const char* json;
    std::vector<std::string> expected;  // parts of the message besides the file name
};

// Each entry holds one fault, together with the parts of the message that give its place and
// reason. The argument 4294967298 is 2 to the 32nd plus 2, which would pass as a plain 2 if it
// were cut to 32 bits. In the ambiguous case two root objects share the path "A". The last entry
// fails in its second object, when there is already a first one to undo.
const BadScene kBadScenes[] = {
    {"malformed", R"({"objects": [ {"name": "A",, } ]})", {"malformed JSON at line 1"}},
    {"duplicate key",
     R"({"objects": [{"name": "A", "tag": "x", "tag": "y"}]})",
     {"field \"tag\"", "appears twice"}},
    {"not an object list",
     R"({"objects": {"name": "A"}})",
     {"field \"objects\"", "expected an array"}},
    {"nameless object",
     R"({"objects": [{"tag": "x"}]})",
     {"objects[0].name", "non-empty \"name\""}},
    {"unknown key",
     R"({"objects": [{"name": "A", "colour": 1}]})",
     {"object \"A\"", "field \"colour\"", "unknown key"}},
    {"unknown behaviour",
     R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "noExiste"}]}]}]})",
     {"object \"A/B\"", "components[0].type", "unknown component or behaviour \"noExiste\""}},
    {"unknown field",
     R"({"objects": [{"name": "A", "components": [{"type": "pruebaCampos", "fields": {"cuentaa": 1}}]}]})",
     {"object \"A\"", "field \"pruebaCampos.cuentaa\"", "has no field"}},
    {"field under its old name",
     R"({"objects": [{"name": "A", "components": [{"type": "Body", "fields": {"freezeRotation": true}}]}]})",
     {"field \"Body.freezeRotation\"", "it is called \"fixedRotation\" now"}},
    {"raw image field under its old name",
     R"({"objects": [{"name": "A", "components": [{"type": "RawImage", "fields": {"uvRect": [0, 0, 1, 1]}}]}]})",
     {"field \"RawImage.uvRect\"", "it is called \"textureWindow\" now"}},
    {"wrong type",
     R"({"objects": [{"name": "A", "components": [{"type": "pruebaCampos", "fields": {"cuenta": "siete"}}]}]})",
     {"object \"A\"", "field \"pruebaCampos.cuenta\"", "expected an integer"}},
    {"wrong enabled",
     R"({"objects": [{"name": "A", "components": [{"type": "Text", "enabled": 1}]}]})",
     {"field \"Text.enabled\"", "true or false"}},
    {"unknown layer",
     R"({"objects": [{"name": "A", "layer": "Agua"}]})",
     {"field \"layer\"", "unknown layer \"Agua\""}},
    {"unknown layer in the collision matrix",
     R"({"collisions": {"Default": ["Water", "Agua"]}, "objects": []})",
     {"field \"collisions.Default\"", "unknown layer \"Agua\""}},
    {"collision matrix entry that is no list",
     R"({"collisions": {"Water": "Default"}, "objects": []})",
     {"field \"collisions.Water\"", "expected a list of layers"}},
    {"missing object",
     R"({"objects": [{"name": "A", "components": [{"type": "pruebaCampos", "fields": {"objetivo": "No/Esta"}}]}]})",
     {"pruebaCampos.objetivo", "no object at path \"No/Esta\""}},
    {"missing component",
     R"({"objects": [{"name": "A", "components": [{"type": "pruebaCampos", "fields": {"etiqueta": "A"}}]}]})",
     {"pruebaCampos.etiqueta", "has no component"}},
    {"missing template",
     R"({"objects": [{"name": "A", "components": [{"type": "pruebaCampos", "fields": {"plantilla": "Nada"}}]}]})",
     {"pruebaCampos.plantilla", "no template named \"Nada\""}},
    {"missing sound",
     R"({"objects": [{"name": "A", "components": [{"type": "AudioSource", "fields": {"clip": "silencio"}}]}]})",
     {"AudioSource.clip", "no sound named \"silencio\""}},
    {"missing sprite",
     R"({"objects": [{"name": "A", "components": [{"type": "Image", "fields": {"sprite": "nube"}}]}]})",
     {"Image.sprite", "no sprite named \"nube\""}},
    {"wrong data asset",
     R"({"objects": [{"name": "A", "components": [{"type": "pruebaCampos", "fields": {"DatosJugador": "Otro"}}]}]})",
     {"pruebaCampos.DatosJugador", "\"Brisko\""}},
    {"ambiguous path",
     R"({"objects": [{"name": "A"}, {"name": "A"}, {"name": "C", "components": [{"type": "pruebaCampos", "fields": {"objetivo": "A"}}]}]})",
     {"object \"C\"", "names 2 objects"}},
    {"binding to a missing operation",
     R"({"objects": [{"name": "A", "components": [{"type": "pruebaCampos"}, {"type": "Button", "fields": {"onClick": [{"target": "A", "behaviour": "pruebaCampos", "op": "Volar"}]}}]}]})",
     {"Button.onClick", "no operation 'Volar'"}},
    {"binding to a behaviour the target lacks",
     R"({"objects": [{"name": "A", "components": [{"type": "Button", "fields": {"onClick": [{"target": "A", "behaviour": "pruebaCampos", "op": "Nada"}]}}]}]})",
     {"Button.onClick", "target 'A' has no 'pruebaCampos'"}},
    {"click bound to an int operation without an argument",
     R"({"objects": [{"name": "A", "components": [{"type": "pruebaCampos"}, {"type": "Button", "fields": {"onClick": [{"target": "A", "behaviour": "pruebaCampos", "op": "Sumar"}]}}]}]})",
     {"Button.onClick", "takes an int"}},
    {"binding argument out of the int range",
     R"({"objects": [{"name": "A", "components": [{"type": "pruebaCampos"}, {"type": "Button", "fields": {"onClick": [{"target": "A", "behaviour": "pruebaCampos", "op": "Sumar", "arg": 4294967298}]}}]}]})",
     {"Button.onClick", "32-bit int"}},
    {"unknown key in a binding",
     R"({"objects": [{"name": "A", "components": [{"type": "pruebaCampos"}, {"type": "Button", "fields": {"onClick": [{"target": "A", "behaviour": "pruebaCampos", "op": "Sumar", "argumentos": 2}]}}]}]})",
     {"Button.onClick", "unknown key \"argumentos\""}},
    {"text input bound to a float operation without an argument",
     R"({"objects": [{"name": "A", "components": [{"type": "pruebaCampos"}, {"type": "InputField", "fields": {"onEndEdit": [{"target": "A", "behaviour": "pruebaCampos", "op": "Ajustar"}]}}]}]})",
     {"InputField.onEndEdit", "takes a float"}},
    {"reference in the last object fails after the others were made",
     R"({"objects": [{"name": "A", "components": [{"type": "pruebaCampos"}]}, {"name": "Z", "components": [{"type": "pruebaCampos", "fields": {"sonido": 3}}]}]})",
     {"object \"Z\"", "pruebaCampos.sonido", "expected a sound name"}},
};

// Built on SceneLoading so that a case starts with a scene in the engine, which the failed load
// must leave alone. The parameter interface is added separately because the fixture already has a
// base class.
class BadSceneData : public SceneLoading, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneData, IsReportedWithItsPlaceAndLeavesTheEngineAsItWas) {
    const BadScene& c = GetParam();
    TempFolder tmp;
    const std::string file = tmp.write("bad.json", c.json);
    // These counts are the measure of "as it was": buildScene is called directly, without a scene
    // switch, so leftovers would add to the objects already there.
    const auto objectsBefore = engine_.objects().size();
    const auto eventsBefore = engine_.trace().events().size();
    std::string message;
    try {
        // Reading finds faults of form and building finds those that need the engine, such as a
        // missing object. Both throw LoadError, so the test need not know which step failed.
        buildScene(engine_, readSceneFile(file, engine_.layerNames));
    } catch (const LoadError& e) {
        message = e.what();
    }
    // An empty message means nothing was thrown; stopping here gives a clearer failure than the
    // checks on its parts would.
    ASSERT_FALSE(message.empty()) << "no error for " << c.name;
    EXPECT_THAT(message, HasSubstr(file));
    for (const auto& part : c.expected) EXPECT_THAT(message, HasSubstr(part)) << c.name;
    EXPECT_EQ(engine_.objects().size(), objectsBefore) << c.name;
    // Also no trace of the attempt may remain, such as creation events for objects that were then
    // taken back.
    EXPECT_EQ(engine_.trace().events().size(), eventsBefore) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, BadSceneData, ::testing::ValuesIn(kBadScenes),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "duplicate key" becomes "duplicate_key". The cast is needed because
                             // isalnum is undefined for negative char values.
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

TEST_F(SceneLoading, TheScenesCollisionMatrixReplacesThePreviousOne) {
    TempFolder tmp;
    Physics& physics = engine_.physics();
    // Switches one pair off by hand, so that the test can tell a replaced matrix from one merely
    // added to.
    physics.setLayerCollision(1, 2, false);  // left over from an earlier scene
    // Layers may be given by name or number. Water is layer 4 and UI layer 5, so this entry lets
    // Water meet UI and itself, and nothing else.
    applySceneSettings(engine_,
                       readSceneFile(tmp.write("m.json", R"({"collisions": {"Water": ["UI", 4]},
                                                              "objects": []})"),
                                     engine_.layerNames));
    EXPECT_TRUE(physics.layersCollide(4, 5));
    EXPECT_TRUE(physics.layersCollide(4, 4));
    EXPECT_FALSE(physics.layersCollide(4, 0));
    // The entry holds in both directions: layer 31 does not list anything, yet it no longer meets
    // Water.
    EXPECT_FALSE(physics.layersCollide(31, 4));
    // The pair switched off above collides again, since layers without an entry meet one another
    // by default.
    EXPECT_TRUE(physics.layersCollide(1, 2));
    EXPECT_TRUE(physics.layersCollide(0, 31));
    applySceneSettings(
        engine_, readSceneFile(tmp.write("n.json", R"({"objects": []})"), engine_.layerNames));
    // A scene without a matrix brings back the default too, so Water and Default meet again and
    // the previous scene's limits do not linger.
    EXPECT_TRUE(physics.layersCollide(4, 0));
}

TEST_F(SceneLoading, ABadSceneAtASwitchLeavesNoObjectBehind) {
    // A scene that was not checked up front (installed by hand) fails whole at the switch.
    TempFolder tmp;
    // Parsing accepts this document, as the path "Falta" can be looked up only once the objects
    // exist. The error therefore comes from buildScene, after A and B have their turn.
    SceneDoc doc = parseScene(Json::parse(R"({"objects": [{"name": "A"}, {"name": "B",
        "components": [{"type": "pruebaCampos", "fields": {"objetivo": "Falta"}}]}]})"),
                              "mala.json", engine_.layerNames);
    auto list = engine_.buildList();
    // The document is captured by value because the function is kept in the build list and runs
    // later, at the switch.
    list.push_back({"mala", [doc](Engine& e) { buildScene(e, doc); }});
    engine_.setBuildList(list);
    EXPECT_THROW(engine_.loadSceneNow("mala"), LoadError);
    // The old scene is gone by then and the new one failed, so there must be neither "principal"
    // objects nor the faultless A.
    EXPECT_TRUE(engine_.roots().empty());
}

// ---------------------------------------------------------------- templates and build lists

TEST_F(SceneTest, BadTemplatesAreReportedAndNoneIsKept) {
    struct Case {
        const char* name;
        // Written out in order as t0.json, t1.json and so on, which are the names the expected
        // messages use.
        std::vector<const char*> files;
        std::vector<std::string> expected;
    };
    // In the second case a path leads to another template. Paths are resolved inside a template's
    // own tree; another template is reached by name, through a field such as plantilla.
    const Case cases[] = {
        {"duplicate across files",
         {R"({"templates": [{"name": "T"}]})", R"({"templates": [{"name": "U"}, {"name": "T"}]})"},
         {"t1.json", "duplicate template name \"T\"", "t0.json"}},
        {"reference out of its own tree",
         {R"({"templates": [{"name": "T"}, {"name": "U", "components": [{"type": "pruebaCampos", "fields": {"objetivo": "T"}}]}]})"},
         {"object \"U\"", "pruebaCampos.objetivo", "no object at path \"T\""}},
        {"unknown template",
         {R"({"templates": [{"name": "T", "components": [{"type": "pruebaCampos", "fields": {"plantilla": "V"}}]}]})"},
         {"no template named \"V\""}},
        {"wrong top key", {R"({"template": []})"}, {"unknown key"}},
    };
    for (const auto& c : cases) {
        TempFolder tmp;
        // A new engine for each case, so any template found at the end was left by this case.
        Engine engine;
        std::string message;
        try {
            std::vector<SceneDoc> docs;
            for (std::size_t i = 0; i < c.files.size(); ++i)
                docs.push_back(readTemplateFile(
                    tmp.write("t" + std::to_string(i) + ".json", c.files[i]), engine.layerNames));
            // All files are built in one call, which is what allows a duplicate to be found across
            // them.
            buildTemplates(engine, docs);
        } catch (const LoadError& e) {
            message = e.what();
        }
        for (const auto& part : c.expected) EXPECT_THAT(message, HasSubstr(part)) << c.name;
        // The faultless templates have to go as well: with T defined twice, neither the first T
        // nor U may stay.
        EXPECT_TRUE(engine.templates().empty()) << c.name;
    }
}

TEST_F(SceneTest, TemplatesMayNameEachOtherAcrossFiles) {
    TempFolder tmp;
    Engine engine;
    // A names B and B names A, so no order of building them one by one would do; references have
    // to be resolved after both exist.
    std::vector<SceneDoc> docs{
        readTemplateFile(
            tmp.write(
                "a.json",
                R"({"templates": [{"name": "A", "components": [{"type": "pruebaCampos", "fields": {"plantilla": "B"}}]}]})"),
            engine.layerNames),
        readTemplateFile(
            tmp.write(
                "b.json",
                R"({"templates": [{"name": "B", "components": [{"type": "pruebaCampos", "fields": {"plantilla": "A"}}]}]})"),
            engine.layerNames)};
    // Fatal, because the lines below use the result of findTemplate without a null check.
    ASSERT_EQ(buildTemplates(engine, docs).size(), 2u);
    // The field has to hold the very template the engine keeps, not a copy of it.
    EXPECT_EQ(engine.findTemplate("A")->get<pruebaCampos>()->plantilla.get(),
              engine.findTemplate("B"));
    EXPECT_EQ(engine.findTemplate("B")->get<pruebaCampos>()->plantilla.get(),
              engine.findTemplate("A"));
}

TEST_F(SceneTest, BadBuildListsAreReported) {
    struct Case {
        const char* name;
        const char* json;
        std::vector<std::string> expected;
    };
    // Indexes must run from 0 without gaps, so 0 and 2 are refused for the missing 1. Layer
    // numbers end at 31, and layer 0 keeps its built-in name Default.
    const Case cases[] = {
        {"duplicate index",
         R"({"scenes": [{"index": 0, "name": "a", "file": "s.json"}, {"index": 0, "name": "b", "file": "s.json"}]})",
         {"scenes[1].index", "duplicate build index 0", "\"a\""}},
        {"duplicate name",
         R"({"scenes": [{"index": 0, "name": "a", "file": "s.json"}, {"index": 1, "name": "a", "file": "s.json"}]})",
         {"scenes[1].name", "duplicate scene name \"a\""}},
        {"gap",
         R"({"scenes": [{"index": 0, "name": "a", "file": "s.json"}, {"index": 2, "name": "b", "file": "s.json"}]})",
         {"build index 1 is missing"}},
        {"missing file",
         R"({"scenes": [{"index": 0, "name": "a", "file": "nada.json"}]})",
         {"scenes[0].file", "does not exist"}},
        {"bad layer", R"({"layers": {"Agua": 40}, "scenes": []})", {"layers.Agua", "0-31"}},
        {"renamed built-in layer",
         R"({"layers": {"Jugadores": 0}, "scenes": []})",
         {"built-in layer \"Default\""}},
        {"malformed", R"({"scenes": [}")", {"malformed JSON"}},
    };
    for (const auto& c : cases) {
        TempFolder tmp;
        // Gives the lists a real scene file to name, so that a case fails for its own fault and
        // not for a missing file. Only "nada.json" is meant to be absent.
        tmp.write("scenes/s.json", R"({"objects": []})");
        const std::string file = tmp.write("scenes/build.json", c.json);
        std::string message;
        try {
            (void)readBuildList(file, (tmp.path() / "scenes").string());
        } catch (const LoadError& e) {
            message = e.what();
        }
        // If nothing was thrown the message is empty, so this check fails too and a list wrongly
        // accepted does not pass unnoticed.
        EXPECT_THAT(message, HasSubstr(file)) << c.name;
        for (const auto& part : c.expected) EXPECT_THAT(message, HasSubstr(part)) << c.name;
    }
}

TEST_F(SceneTest, BadAssetFilesAreReported) {
    struct Case {
        const char* name;
        const char* json;
        std::vector<std::string> expected;
    };
    // The expected parts give the place by list and index, counted from 0: the second of two
    // sprites called "a" is reported as sprites[1].
    const Case cases[] = {
        {"sound without length", R"({"sounds": [{"name": "a"}]})", {"sounds[0].length"}},
        {"negative length", R"({"sounds": [{"name": "a", "length": -1}]})", {"sounds[0].length"}},
        {"duplicate sprite",
         R"({"sprites": [{"name": "a", "width": 1, "height": 1}, {"name": "a", "width": 1, "height": 1}]})",
         {"sprites[1].name", "duplicate sprite \"a\""}},
        {"bad colour",
         R"({"sprites": [{"name": "a", "width": 1, "height": 1, "color": "red"}]})",
         {"sprites[0].color"}},
        {"zero size",
         R"({"sprites": [{"name": "a", "width": 0, "height": 1}]})",
         {"sprites[0].width"}},
        {"unknown key", R"({"musica": []})", {"field \"musica\"", "unknown key"}},
    };
    for (const auto& c : cases) {
        TempFolder tmp;
        const std::string file = tmp.write("assets/a.json", c.json);
        std::string message;
        // Receives what the file defines. It is new for each case, so a duplicate can come only
        // from the file itself.
        AssetList list;
        try {
            readAssetFile(file, list);
        } catch (const LoadError& e) {
            message = e.what();
        }
        EXPECT_THAT(message, HasSubstr(file)) << c.name;
        for (const auto& part : c.expected) EXPECT_THAT(message, HasSubstr(part)) << c.name;
    }
}

}  // namespace
}  // namespace mx::test
