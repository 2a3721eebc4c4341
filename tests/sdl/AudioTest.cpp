// Sound on SDL2_mixer, on SDL's silent "dummy" device: plays and one-shots take channels, a
// play replaces the source's last one, stop ends it, and the mixer's levels set the volumes.
// Without a device the game runs silent after one line. A session's first scene, the title or
// one given by name, is heard from its first frame.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "core/media/AudioSource.h"
#include "platform/sdl/SdlAudio.h"
#include "tests/sdl/LevelRun.h"
#include "tests/support/Harness.h"

namespace mx::test {
namespace {

int playingChannels() {
    int n = 0;
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) n += Mix_Playing(ch) ? 1 : 0;
    return n;
}

TEST(Audio, SourcesPlayThroughTheirGroupAtTheMixersLevels) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    World w;
    w.engine.assets().addClip(
        {"musica", 5, SoundRecipe{"sine", 220, 220, 0.01f, 0.1f, 0.5f, {0, 7}, 0.5f}});
    w.engine.assets().addClip({"golpe", 2});
    std::ostringstream err;
    auto audio = SdlAudio::open(w.engine, err);
    ASSERT_NE(audio, nullptr) << err.str();
    w.engine.mixer().setOutput(audio);
    SceneObject& o = w.object("fuente");
    AudioSource& music = o.add<AudioSource>();
    music.setClip(w.engine.assets().clip("musica"));
    music.output = "musica";
    music.loop = true;
    w.frames(1);

    music.play();
    EXPECT_EQ(playingChannels(), 1);
    music.play();  // a play replaces the source's last one
    EXPECT_EQ(playingChannels(), 1);
    music.playOneShot(w.engine.assets().clip("golpe"));  // a one-shot plays over it
    EXPECT_EQ(playingChannels(), 2);

    int musicChannel = -1;
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) && Mix_GetChunk(ch)->alen > 44100 * 4 * 4)
            musicChannel = ch;
    ASSERT_GE(musicChannel, 0);
    EXPECT_EQ(Mix_Volume(musicChannel, -1), MIX_MAX_VOLUME);
    ASSERT_TRUE(w.engine.mixer().setFloat("volMusica", -80));
    audio->update();
    EXPECT_EQ(Mix_Volume(musicChannel, -1), 0) << "the music group follows volMusica";
    ASSERT_TRUE(w.engine.mixer().setFloat("volMusica", -6.0206f));
    audio->update();
    EXPECT_NEAR(Mix_Volume(musicChannel, -1), MIX_MAX_VOLUME / 2, 1);

    music.stop();
    EXPECT_EQ(playingChannels(), 1) << "stop ends the play, not the one-shot";
    w.engine.mixer().setOutput(nullptr);
    audio.reset();
    unsetenv("SDL_AUDIODRIVER");
}

TEST(Audio, NoDeviceMeansSilenceAfterOneLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    World w;
    std::ostringstream err;
    EXPECT_EQ(SdlAudio::open(w.engine, err), nullptr);
    const std::string text = err.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("playing silent"), std::string::npos);
    unsetenv("SDL_AUDIODRIVER");
}

// The window session opens the device through the runner's audio service, before the start
// scene loads: its music (an AudioSource that plays on load) is on a channel before frame 1.
TEST(Audio, TheStartScenesMusicPlaysFromItsFirstFrame) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const char* scene : {"", "nivel1"}) {
        SCOPED_TRACE(*scene ? scene : "the title (build index 0)");
        RunOptions o = levelOptions(1, scene);
        std::ostringstream out, err;
        RunServices services;
        services.audio = [&err](Engine& e) { return SdlAudio::open(e, err); };
        HeadlessRun run(o, out, err, std::move(services));
        ASSERT_EQ(run.prepare(), kExitOk) << err.str();
        EXPECT_EQ(playingChannels(), 1) << "the scene's music is heard as it starts";
        ASSERT_EQ(run.run(), kExitOk) << err.str();
        EXPECT_GE(playingChannels(), 1);
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace mx::test
