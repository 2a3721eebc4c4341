// The blinking beer reminder.
#include "magic/coroutinaTexto.h"

#include "core/Engine.h"
#include "core/ui/Widgets.h"

namespace mx {

// Blinks a label through a sequence that starts itself anew. ActivarTexto enables the label and
// starts the chain, Parpadeo empties and refills the text, and DesactivarTexto breaks the chain.
void coroutinaTexto::onFirstFrame() { mostrar(false); }

void coroutinaTexto::mostrar(bool on) {
    if (Text* t = get<Text>()) t->setEnabled(on);
}

void coroutinaTexto::ActivarTexto() {
    mostrar(true);
    startSequence("Parpadeo");
}

void coroutinaTexto::DesactivarTexto() {
    mostrar(false);
    // Hiding alone would not end the blinking, since each cycle starts the next one.
    stopSequence("Parpadeo");
}

Sequence coroutinaTexto::Parpadeo() {
    co_await waitSeconds(0.5f);
    // The label is looked up again after each wait, so no pointer is held while the sequence is
    // suspended.
    if (Text* t = get<Text>()) t->text.clear();
    co_await waitSeconds(0.5f);
    if (Text* t = get<Text>())
        t->text = engine().platform().language() == "Spanish" ? "NECESITAS OTRA CERVEZA"
                                                              : "YOU NEED ANOTHER BEER";
    startSequence("Parpadeo");
}

void coroutinaTexto::describe(Describe<coroutinaTexto>& d) {
    d.op("ActivarTexto", &coroutinaTexto::ActivarTexto)
        .op("DesactivarTexto", &coroutinaTexto::DesactivarTexto);
    d.sequence("Parpadeo", &coroutinaTexto::Parpadeo);
}

}  // namespace mx
