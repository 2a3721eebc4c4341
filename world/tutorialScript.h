// The tutorial test scene's script: stores three sample values, reads them back into a label,
// and moves on to the scene "06testEscenaB".
#pragma once

#include <cstdint>
#include <string>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/ui/Widgets.h"

namespace mx {

/// Its operations are meant for buttons. `SaveData()` stores `intA` under "inta", `floatB`
/// under "floatb" and `stringC` under "stringc" and saves the stored settings at once;
/// `LoatData()` reads them back (a key never written reads 0, 0 or empty), takes the label of
/// "Canvas/prueba" (the direct child "prueba" of the active object "Canvas") and shows
/// `stringC` on it; `NextScene()` loads "06testEscenaB".
class tutorialScript final : public Behaviour {
public:
    static constexpr const char* kSiguiente = "06testEscenaB";

    std::int32_t intA = 0;
    float floatB = 0;
    std::string stringC;
    /// Found by LoatData.
    Handle<Text> textoPrueba;

    void SaveData();
    void LoatData();
    void RedibujarNombre();
    void NextScene();

    static void describe(Describe<tutorialScript>& d);
};

}  // namespace mx
