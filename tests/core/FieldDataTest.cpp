// Numbers in scene data and in calls by name that do not fit the field or argument they are for.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/scene/SceneLoader.h"
#include "core/scene/StateDump.h"
#include "tests/core/Probe.h"
#include "tests/support/Harness.h"

using namespace mx;
using namespace mx::test;

namespace {

// Small scene documents are built around one behaviour that has a field of each numeric kind, and
// the loader's error text is compared with the field at fault. The fixture registers the
// behaviour, turns a fields object into a whole scene and gives back either the message or an
// empty string. Calls by name follow the same rule for numbers that do not fit. The last test goes
// the other way, from floats in a live world to the text of a dump.
enum class Kind { First, Second };

struct Fields : Behaviour {
    int whole = 0;
    float amount = 0;
    Vec3 where{0, 0, 0};
    Color tint;
    LayerSet mask;
    Kind kind = Kind::First;
    // The names given here are the keys the scene data uses and the words looked for in the error
    // messages. The enum's names stand in the order of its values, so the number 1 means Second.
    static void describe(Describe<Fields>& d) {
        d.field("whole", &Fields::whole)
            .field("amount", &Fields::amount)
            .field("where", &Fields::where)
            .field("tint", &Fields::tint)
            .field("mask", &Fields::mask)
            .enumField("kind", &Fields::kind, {"First", "Second"});
    }
};

struct FieldData : ::testing::Test {
    World w;
    FieldData() {
        registerProbes();
        ComponentRegistry::global().add<Fields>("CoreFields");
    }
    /// Builds one object carrying the fields; returns the error text, empty when it loaded.
    std::string load(const std::string& fields) {
        const Json doc = Json::parse(
            R"({"objects": [{"name": "A", "components": [{"type": "CoreFields", "fields": )" +
            fields + "}]}]}");
        try {
            buildScene(w.engine, parseScene(doc, "fields.json", w.engine.layerNames));
        } catch (const LoadError& e) {
            return e.what();
        }
        return {};
    }
};

}  // namespace

TEST_F(FieldData, NumbersOutsideTheFieldsRangeAreBadData) {
    struct Case {
        const char* fields;
        const char* field;  // named in the message
    };
    const Case bad[] = {
        {R"({"whole": 18446744073709551615})", "whole"},  // would wrap to -1
        {R"({"whole": 2147483648})", "whole"},
        {R"({"amount": 1e300})", "amount"},  // would be infinity
        {R"({"where": [0, -1e39, 0]})", "where"},
        {R"({"tint": [1, 1e40, 1]})", "tint"},
        {R"({"mask": [4294967297]})", "mask"},  // would wrap to layer 1
        {R"({"kind": 2})", "kind"},
        {R"({"kind": -1})", "kind"},
    };
    // The cases and the good load after them share one world. An object A left behind by a failed
    // load could be found in place of the good one.
    for (const auto& c : bad) {
        SCOPED_TRACE(c.fields);
        const std::string error = load(c.fields);
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
    // Values at the edge of each range must still load: the lowest int, a float just under the
    // largest one (about 3.4028e38), the last layer and the last enum value.
    EXPECT_EQ(load(R"({"whole": -2147483648, "amount": 3.4e38, "mask": [31], "kind": 1})"), "");
    const Fields* f = w.engine.find("A")->get<Fields>();
    EXPECT_EQ(f->whole, INT32_MIN);
    // A layer number is the position of its bit in the mask. The shift is unsigned because bit 31
    // is the sign bit of an int.
    EXPECT_EQ(f->mask.bits, 1u << 31);
    EXPECT_EQ(f->kind, Kind::Second);
}

TEST_F(FieldData, AFloatForAnIntOperationMustFitAnInt) {
    auto& p = w.object("o").add<Probe>();
    EXPECT_EQ(callOperation(p, "Bump", -2.9f), "");  // truncated like any float to int
    EXPECT_EQ(p.counter, -2);
    // An int ends at 2147483647, and in C++ converting a float beyond the range, or a NaN, is
    // undefined. The call must refuse before converting, and the counter stays at -2.
    for (float f : {3e9f, -3e9f, std::numeric_limits<float>::infinity(), std::nanf("")})
        EXPECT_NE(callOperation(p, "Bump", f), "") << f;
    EXPECT_EQ(p.counter, -2);
}

TEST_F(FieldData, DumpsWriteEachFloatAsItsShortestDecimal) {
    ASSERT_EQ(load(R"({"amount": 0.3, "where": [0.1, -2.7, 1e-7], "tint": [0.2, 0.4, 0.6, 1]})"),
              "");
    SceneObject& a = *w.engine.find("A");
    a.transform().setPosition({0.3f, 1.1f, 0});
    a.transform().setLocalScale({0.7f, 0.7f, 1});
    w.engine.setTimeScale(0.3f);
    const std::string text = formatStateDump(dumpState(w.engine));
    // The strings are matched as the dump writes them: whole floats keep their .0 and 1e-7 comes
    // out as 1e-07.
    for (const char* written :
         {R"("amount": 0.3)", R"("where": [0.1, -2.7, 1e-07])", R"("tint": [0.2, 0.4, 0.6, 1.0])",
          R"("position": [0.3, 1.1, 0.0])", R"("scale": [0.7, 0.7, 1.0])", R"("timeScale": 0.3)"})
        EXPECT_NE(text.find(written), std::string::npos) << written;
    // A float widened to double shows its error: 0.1f would print as 0.10000000149..., with seven
    // zeros in a row.
    EXPECT_EQ(text.find("0000000"), std::string::npos) << "no widened float digits";
    // Each reads back to the very same float, the smallest and largest included.
    for (float f : {0.3f, 1.0f / 3, 1e-45f, 3.4028235e38f, -0.0f, 16777217.0f, 0.1f + 0.2f})
        EXPECT_EQ(static_cast<float>(shortestDecimal(f)), f) << f;
}
