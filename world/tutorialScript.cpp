// Stored sample values of the tutorial test scene.
#include "world/tutorialScript.h"

#include "core/Engine.h"
#include "shared/BehaviourSupport.h"

namespace mx {

// The three sample values travel through the engine's settings: SaveData writes them and LoatData
// reads them back, so both must use the same keys. LoatData also looks the label up again and ends
// in RedibujarNombre, which copies `stringC` to it. Changing `stringC` alone leaves the label as
// it was until one of these two runs.
void tutorialScript::SaveData() {
    Settings& s = engine().settings();
    s.setInt("inta", intA);
    s.setFloat("floatb", floatB);
    s.setString("stringc", stringC);
    // The values stay in memory for this run either way; a failed write is not a saved one.
    if (!s.save()) avisar(*this, "the stored settings could not be saved");
}

void tutorialScript::LoatData() {
    SceneObject* canvas = engine().find("Canvas");
    const Settings& s = engine().settings();
    intA = s.getInt("inta");
    floatB = s.getFloat("floatb");
    stringC = s.getString("stringc");
    Transform* prueba = canvas ? canvas->transform().find("prueba") : nullptr;
    // A missing canvas, child or Text all end in an empty handle, replacing any earlier one; the
    // values read above are kept.
    textoPrueba = handleOf(prueba ? prueba->object().get<Text>() : nullptr);
    if (!textoPrueba)
        avisar(*this,
               canvas ? "no text label on \"Canvas/prueba\"" : "no active object \"Canvas\"");
    RedibujarNombre();
}

void tutorialScript::RedibujarNombre() {
    // Does nothing while the handle is empty, so it may be called before LoatData.
    if (Text* t = textoPrueba.get()) t->text = stringC;
}

void tutorialScript::NextScene() { engine().loadScene(kSiguiente); }

void tutorialScript::describe(Describe<tutorialScript>& d) {
    d.field("intA", &tutorialScript::intA)
        .field("floatB", &tutorialScript::floatB)
        .field("stringC", &tutorialScript::stringC)
        .field("textoPrueba", &tutorialScript::textoPrueba)
        .op("SaveData", &tutorialScript::SaveData)
        .op("LoatData", &tutorialScript::LoatData)
        .op("RedibujarNombre", &tutorialScript::RedibujarNombre)
        .op("NextScene", &tutorialScript::NextScene);
}

}  // namespace mx
