// Test sound.
#include "ui/sonidoTest.h"

#include "shared/BehaviourSupport.h"

namespace mx {

// Plays the test clip through playClick when called; describe offers the method as an operation
// for scene data to name.
void sonidoTest::SonidoDelTest() { playClick(*this, "sonidoTest", miAudio, sonidoDelTest); }

void sonidoTest::describe(Describe<sonidoTest>& d) {
    d.field("miAudio", &sonidoTest::miAudio).field("sonidoDelTest", &sonidoTest::sonidoDelTest);
    d.op("SonidoDelTest", &sonidoTest::SonidoDelTest);
}

}  // namespace mx
