// The text input's character limit counts characters, so a cut never splits one.
#include <gtest/gtest.h>

#include <string>

#include "core/ui/Widgets.h"
#include "tests/support/Harness.h"

namespace mx::test {
namespace {

// Types each text into a fresh input field in its own World and compares what the field keeps with
// the expected text. A limit of 0 leaves the text whole.
TEST(InputField, TypedTextIsCutToItsLimitInCharactersNotBytes) {
    struct Case {
        const char* typed;
        int limit;
        const char* kept;
    };
    // In UTF-8 "ñ" takes two bytes, so a limit of 5 counted in bytes would split it in
    // "Españoles".
    const Case cases[] = {{"Brisko el grande", 0, "Brisko el grande"},
                          {"Brisko el grande", 6, "Brisko"},
                          {"Españoles", 5, "Españ"},
                          {"Españoles", 4, "Espa"},
                          {"ñandú", 5, "ñandú"},
                          {"ñandú", 9, "ñandú"}};
    for (const Case& c : cases) {
        World w;
        SceneObject& o = w.object("Nombre");
        InputField& field = o.add<InputField>();
        field.characterLimit = c.limit;
        w.engine.loadTree(o);
        field.type(c.typed);
        EXPECT_EQ(field.text, c.kept) << c.typed << " cut to " << c.limit;
    }
}

}  // namespace
}  // namespace mx::test
