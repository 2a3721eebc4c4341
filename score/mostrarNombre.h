// The player's name from the stored settings on the label "_canvas2/nombreUsuario", and the
// button that stores a newly typed name.
#pragma once

#include <string>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/ui/Widgets.h"

namespace mx {

/// Before its first frame runs LoadData(): reads "username" into `Username`, takes the Text of
/// "nombreUsuario" below the active object "_canvas2" into `textoNombre` and shows the name
/// followed by " has got", logging "Este sistema esta en Español" on a Spanish system and
/// "Este sistema esta en Ingles" on any other. LoadDataRanking() does the same but shows the
/// name alone. SaveData() stores the text of the InputField on `name` under "username" and saves
/// the store at once.
class mostrarNombre final : public Behaviour {
public:
    Handle<SceneObject> name;
    std::string Username;
    /// Found by LoadData and LoadDataRanking.
    Handle<Text> textoNombre;

    void onFirstFrame() override;
    void SaveData();
    void LoadData();
    void LoadDataRanking();
    void RedibujarNombre();
    void RedibujarNombreRanking();

    static void describe(Describe<mostrarNombre>& d);

private:
    void cargar();
    bool avisado_ = false;
};

}  // namespace mx
