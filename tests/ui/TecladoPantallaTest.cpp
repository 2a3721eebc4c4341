// The name screen's on-screen keyboard: keys write into the field as a phone's keyboard does,
// within the field's limit, the back key takes off whole characters, and the keyboard shows by
// itself on a phone only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/Widgets.h"
#include "tests/support/Harness.h"
#include "ui/tecladoPantalla.h"

namespace mx {
namespace {

struct Keyboard {
    test::World w;
    SceneObject& field = w.object("Nombre");
    SceneObject& keys = w.object("Teclado");
    InputField& input = field.add<InputField>();
    tecladoPantalla& k = w.object("Pantalla").add<tecladoPantalla>();

    explicit Keyboard(RuntimePlatform p = RuntimePlatform::linux) {
        w.platform().runtimeValue = p;
        k.campo = field.handle();
        k.teclado = keys.handle();
        input.characterLimit = 6;
        w.engine.loadTree(k.object());
        w.frames(1);
    }
};

TEST(TecladoPantalla, KeysWriteCapitalsAtTheStartAndAfterASpaceWithinTheLimit) {
    struct Case {
        std::string start;
        std::vector<std::string> keys;  // "<" is the back key
        std::string shown;
    };
    const std::vector<Case> cases{
        {"", {"A", "N", "A"}, "Ana"},
        {"", {"J", "O", " ", "L", "U"}, "Jo Lu"},
        {"Pe",
         {"\xC3\x91", "A"},
         "Pe\xC3\xB1"
         "a"},                                 // Ñ written small: ñ
        {"", {"1", "B"}, "1b"},                // a digit is not a space
        {"Abcde", {"F", "G", "H"}, "Abcdef"},  // six characters at most
        {"Pe\xC3\xB1", {"<"}, "Pe"},           // ñ is two bytes, one key
        {"", {"<", "<", "A"}, "A"},            // nothing to take off
        {"\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1",
         {"X", "Y"},
         "\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1x"},
    };
    for (const Case& c : cases) {
        Keyboard kb;
        kb.input.text = c.start;
        for (const std::string& key : c.keys) key == "<" ? kb.k.Borrar() : kb.k.Escribir(key);
        EXPECT_EQ(kb.input.text, c.shown) << "from \"" << c.start << "\"";
    }
}

TEST(TecladoPantalla, ShowsByItselfOnAPhoneAndTheButtonTogglesIt) {
    for (const auto& [p, shown] :
         {std::pair{RuntimePlatform::android, true}, std::pair{RuntimePlatform::ios, true},
          std::pair{RuntimePlatform::linux, false}, std::pair{RuntimePlatform::web, false}}) {
        Keyboard kb(p);
        EXPECT_EQ(kb.keys.active(), shown) << runtimePlatformName(p);
        kb.k.Alternar();
        EXPECT_EQ(kb.keys.active(), !shown) << runtimePlatformName(p);
    }
}

TEST(TecladoPantalla, AFieldThatIsNotThereIsReportedOnce) {
    Keyboard kb;
    kb.k.campo = {};
    testing::internal::CaptureStderr();
    kb.k.Escribir("A");
    kb.k.Borrar();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "tecladoPantalla on 'Pantalla': campo is not set\n");
}

}  // namespace
}  // namespace mx
