// The text input's character limit counts code points, and a cut never splits a character:
// not a UTF-8 sequence, nor a letter from its accent, nor an emoji sequence or a flag.
#include <gtest/gtest.h>

#include <string>

#include "core/ui/Widgets.h"
#include "tests/support/Harness.h"

namespace mx::test {
namespace {

TEST(InputField, TypedTextIsCutToItsLimitInCharactersNotBytes) {
    struct Case {
        const char* typed;
        int limit;
        const char* kept;
    };
    const Case cases[] = {{"Brisko el grande", 0, "Brisko el grande"},
                          {"Brisko el grande", 6, "Brisko"},
                          {"Españoles", 5, "Españ"},
                          {"Españoles", 4, "Espa"},
                          {"ñandú", 5, "ñandú"},
                          {"ñandú", 9, "ñandú"},
                          // e + combining acute accent: the accent never goes alone
                          {"Jose\u0301 Mari\u0301a", 4, "Jos"},
                          {"Jose\u0301 Mari\u0301a", 6, "Jose\u0301 "},
                          // family: man ZWJ woman ZWJ girl, one character of five code points
                          {"ab\U0001F468\u200D\U0001F469\u200D\U0001F467", 6, "ab"},
                          {"ab\U0001F468\u200D\U0001F469\u200D\U0001F467", 7,
                           "ab\U0001F468\u200D\U0001F469\u200D\U0001F467"},
                          // thumbs up with a skin tone; two flags of two regional indicators
                          {"a\U0001F44D\U0001F3FD", 2, "a"},
                          {"\U0001F1EA\U0001F1F8\U0001F1EB\U0001F1F7", 3, "\U0001F1EA\U0001F1F8"},
                          // Hangul syllable typed as jamo (han), then a letter
                          {"\u1112\u1161\u11ABx", 2, ""},
                          {"\u1112\u1161\u11ABx", 3, "\u1112\u1161\u11AB"},
                          // line breaks and controls are characters of their own
                          {"a\r\nb", 2, "a"},
                          {"a\u0301\x01\u0301", 3, "a\u0301\x01"},
                          // a character longer than the whole limit is left out
                          {"\U0001F468\u200D\U0001F469\u200D\U0001F467", 4, ""}};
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
