// Sharing the score: the share sheet's message, picture and link, one capture per frame of
// presses, the store page on Android only, the PNG file in the data folder with its local-time
// name, the send intent, and the score panels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/png/LibPngEncoder.h"
#include "services/ShareImageCanvas.h"
#include "services/gestionCanvasShare.h"
#include "services/gestorCompartir.h"
#include "tests/settings/TempFolder.h"
#include "tests/support/Harness.h"

namespace mx {
namespace {

// Plays the sharing components inside a simulated world: a test builds scene objects, connects
// their handles, presses a button by calling its method, then moves time on with `frames` or
// `run`. Results are read back from what the world recorded, namely events, log lines, opened
// addresses and captures. The picture-file tests call `pictureFileName` and `writeDataFile`
// directly. `IntentScene` is the common setup of the `ShareImageCanvas` tests; it fixes the clock
// and the screen size, so the file's name and the picture's header can be predicted exactly.
TEST(GestorCompartir, TheSheetSpeaksTheSystemLanguageAndCarriesTheFrameAndLink) {
    // The French row stands for a language without a text of its own: it gets the English message.
    const struct {
        const char* language;
        const char* text;
    } cases[] = {
        {"Spanish", "¡Mira mi puntuación en el juego de coronavirus!"},
        {"English", "See my score in the coronavirus game!!!"},
        {"French", "See my score in the coronavirus game!!!"},
    };
    for (const auto& c : cases) {
        test::World w;
        w.platform().languageValue = c.language;
        SceneObject& o = w.object("Compartir");
        auto& g = o.add<gestorCompartir>();
        w.engine.loadTree(o);
        w.frames(1);
        g.ShareSocialMedia();
        g.ShareSocialMedia();  // twice in one frame: one capture
        EXPECT_TRUE(w.events("shareRequested").empty()) << "not before the frame's end";
        w.frames(2);
        const auto shares = w.events("shareRequested");
        // A fatal check, because the lines below index `shares[0]`.
        ASSERT_EQ(shares.size(), 1u) << c.language;
        EXPECT_EQ(shares[0].data["text"], c.text);
        EXPECT_EQ(shares[0].data["link"], gestorCompartir::enlace());
        EXPECT_EQ(shares[0].data["width"], 1920);
        EXPECT_EQ(shares[0].data["height"], 1080);
        // One frame ran before the press, so the press belongs to frame 2. Two more frames follow,
        // and a capture put off to the later one would show 3 here.
        EXPECT_EQ(shares[0].frame, 2) << "captured at the end of the press frame";
        EXPECT_EQ(static_cast<HeadlessScreen&>(w.engine.screen()).captures, 1);
        EXPECT_EQ(w.lines(), std::vector<std::string>{"CLOSED"});
        EXPECT_FALSE(g.isSharing);
    }
}

// The same press is played on four platforms. Android must both open the address and record the
// request; the others must do neither.
TEST(GestorCompartir, RatingOpensTheStorePageOnAndroidOnly) {
    for (const RuntimePlatform p : {RuntimePlatform::android, RuntimePlatform::linux,
                                    RuntimePlatform::ios, RuntimePlatform::web}) {
        test::World w;
        w.platform().runtimeValue = p;
        SceneObject& o = w.object("Compartir");
        auto& g = o.add<gestorCompartir>();
        w.engine.loadTree(o);
        g.RateMyApp();
        if (p == RuntimePlatform::android) {
            EXPECT_EQ(w.platform().openedUrls,
                      std::vector<std::string>{"market://details?id=com.Velundra.Morbelix"});
            ASSERT_EQ(w.events("storePageRequested").size(), 1u);
            EXPECT_EQ(w.events("storePageRequested")[0].data["app"], "com.Velundra.Morbelix");
        } else {
            EXPECT_TRUE(w.platform().openedUrls.empty()) << runtimePlatformName(p);
            EXPECT_TRUE(w.events("storePageRequested").empty());
        }
    }
}

// The fields are year, month, day, hour, minute and second, each padded with zeros: hour 18,
// minute 45, second 2 becomes `184502`. Midnight gives `000009` for nine seconds past, not a 12.
TEST(PictureFiles, NamedByLocalTimeOnTheTwentyFourHourClock) {
    EXPECT_EQ(pictureFileName({2026, 3, 7, 18, 45, 2}), "2026-03-07-184502.png");
    EXPECT_EQ(pictureFileName({2026, 12, 31, 0, 0, 9}), "2026-12-31-000009.png");
    EXPECT_EQ(pictureFileName({2027, 1, 1, 23, 59, 59}), "2027-01-01-235959.png");
}

TEST(PictureFiles, StayInsideTheFolderAndReplaceAFileOfTheSameName) {
    test::TempFolder dir;
    // The test does not create this folder itself; the first accepted write has to work without
    // it.
    const std::string folder = dir / "fotos";
    std::string error;
    // A refused name gives an empty path. The names cover climbing out, a subfolder, the parent
    // folder itself and no name at all.
    for (const char* bad : {"../fuera.png", "a/b.png", "..", ""})
        EXPECT_TRUE(writeDataFile(folder, bad, {1, 2, 3}, error).empty()) << bad;
    EXPECT_FALSE(std::filesystem::exists(dir / "fuera.png"));
    const std::string path = writeDataFile(folder, "x.png", {1, 2, 3}, error);
    EXPECT_EQ(path, folder + "/x.png") << error;
    // Writing one byte over three must leave a size of 1: the old content is replaced, neither
    // appended to nor partly kept.
    EXPECT_EQ(writeDataFile(folder, "x.png", {9}, error), path);
    EXPECT_EQ(std::filesystem::file_size(path), 1u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1)
        << "no part file left behind";
}

// Reads four bytes, most significant first, as PNG stores its numbers: 00 00 00 40 gives 64. The
// cast to unsigned keeps bytes from 0x80 up from being sign-extended into the higher bits. The
// caller must make sure that `at + 4` lies within the string.
std::uint32_t bigEndian(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

// A share button and a `ShareImageCanvas` wired together, ready for `ButtonShare`. The folder
// `datos` is only named here, not created, which lets a test put something else in its place
// first.
struct IntentScene {
    test::World w;
    test::TempFolder dir;
    ShareImageCanvas* share = nullptr;
    Image* boton = nullptr;

    IntentScene() {
        w.engine.setImageEncoder(std::make_unique<LibPngEncoder>());
        auto& screen = static_cast<HeadlessScreen&>(w.engine.screen());
        // This size must come back in the PNG header, so the picture is known to come from this
        // screen.
        screen.viewWidth = 64;
        screen.viewHeight = 36;
        w.platform().dataPath = dir / "datos";
        // Gives the file name `2026-03-07-184502.png` that the tests look for.
        w.platform().nowValue = {2026, 3, 7, 18, 45, 2};
        SceneObject& b = w.object("BotonShare");
        boton = &b.add<Image>();
        SceneObject& o = w.object("Compartir");
        share = &o.add<ShareImageCanvas>();
        // Fields are set before `loadTree`, so the component already has its button and message
        // when it is loaded.
        share->buttonShare = boton->handle<Image>();
        share->mensaje = "Mi puntuación";
        w.engine.loadTree(b);
        w.engine.loadTree(o);
    }
};

TEST(ShareImageCanvas, WritesThePngAndSendsOneIntentPerSequence) {
    IntentScene s;
    s.share->ButtonShare();
    EXPECT_FALSE(s.boton->enabled());
    EXPECT_TRUE(s.share->isProcessing);
    s.w.run(1.0f);
    s.share->ButtonShare();  // 1 s later: only disables the image again
    s.w.run(0.45f);
    EXPECT_TRUE(s.w.events("intentSent").empty()) << "not before 1.5 s";
    EXPECT_FALSE(s.boton->enabled());
    s.w.run(0.1f);
    EXPECT_EQ(s.w.lines(), std::vector<std::string>{"hace la foto"});
    const std::string path = s.dir / "datos/2026-03-07-184502.png";
    const auto intents = s.w.events("intentSent");
    ASSERT_EQ(intents.size(), 1u);
    EXPECT_EQ(intents[0].data["stream"], "file://" + path);
    EXPECT_EQ(intents[0].data["action"], "android.intent.action.SEND");
    EXPECT_EQ(intents[0].data["text"], "Mi puntuación");
    EXPECT_EQ(intents[0].data["subject"], "SUBJECT");
    EXPECT_EQ(intents[0].data["type"], "image/jpeg");
    // On this machine the picture goes to the platform's opener.
    EXPECT_EQ(s.w.platform().openedUrls, std::vector<std::string>{"file://" + path});
    EXPECT_TRUE(s.boton->enabled());
    EXPECT_FALSE(s.share->isProcessing);

    std::ifstream in(path, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A PNG begins with 8 signature bytes and a 25-byte header chunk (length 4, type 4, data 13,
    // checksum 4), 33 in total. Passing this check makes the offsets read below valid.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // The header's data starts at 8 + 4 + 4 = 16: width at 16, height at 20, bit depth at 24,
    // colour type at 25.
    EXPECT_EQ(bigEndian(png, 16), 64u);
    EXPECT_EQ(bigEndian(png, 20), 36u);
    EXPECT_EQ(png[24], 8) << "8 bits per channel";
    EXPECT_EQ(png[25], 2) << "RGB, no alpha";
}

TEST(ShareImageCanvas, OnAndroidTheIntentGoesToTheActivityNotTheOpener) {
    IntentScene s;
    s.w.platform().runtimeValue = RuntimePlatform::android;
    s.share->ButtonShare();
    // Two seconds are enough to pass the 1.5 s wait.
    s.w.run(2);
    EXPECT_EQ(s.w.events("intentSent").size(), 1u);
    EXPECT_TRUE(s.w.platform().openedUrls.empty());
    EXPECT_TRUE(s.boton->enabled());
}

TEST(ShareImageCanvas, AFailedWriteLeavesTheShareBlocked) {
    IntentScene s;
    // The data folder's place is taken by a file: nothing can be written there.
    std::ofstream(s.dir / "datos") << "x";
    s.share->ButtonShare();
    s.w.run(2);
    EXPECT_TRUE(s.w.events("intentSent").empty());
    // The sequence does not reach its end, so the flag stays set and the button stays disabled.
    // The next press therefore starts nothing.
    EXPECT_TRUE(s.share->isProcessing);
    EXPECT_FALSE(s.boton->enabled());
    s.share->ButtonShare();
    s.w.run(2);
    EXPECT_EQ(s.w.count("hace la foto"), 1) << "no second sequence while blocked";
}

TEST(GestionCanvasShare, ButtonsStepAsideForOneSecondAndOverlappingCallsRestoreAtTheFirstEnd) {
    test::World w;
    SceneObject& uno = w.object("CanvasUno");
    SceneObject& dos = w.object("CanvasDos");
    SceneObject& share = w.object("BotonShare");
    SceneObject& ret = w.object("BotonReturn");
    SceneObject& v1 = w.object("VacioUno");
    SceneObject& v2 = w.object("Vacio2");
    SceneObject& o = w.object("Gestor");
    auto& g = o.add<gestionCanvasShare>();
    g.CanvasUno = uno.handle();
    g.CanvasDos = dos.handle();
    g.botonShare = share.handle();
    g.botonReturn = ret.handle();
    g.vacioUno = v1.handle();
    g.vacio2 = v2.handle();
    // The first frame hides both `vacio` objects; they show only while the buttons are away.
    w.frames(1);
    EXPECT_FALSE(v1.active());
    EXPECT_FALSE(v2.active());
    g.MostrarCanvasUno();
    EXPECT_FALSE(dos.active());
    EXPECT_TRUE(uno.active());
    g.MostrarCanvasDos();
    EXPECT_TRUE(dos.active());

    // Order: share, return, `vacioUno`, `vacio2`. The two pairs swap together.
    auto buttons = [&] {
        return std::vector<bool>{share.active(), ret.active(), v1.active(), v2.active()};
    };
    g.EsconderShareReturn();
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, true, true}));
    // Calls come at 0 s and 0.5 s, checks at 0.95 s and 1.05 s. The buttons are back at 1.05 s, so
    // the first call's end restores them although the second would last until 1.5 s.
    w.run(0.5f);
    g.EsconderShareReturn();
    w.run(0.45f);
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, true, true}));
    w.run(0.1f);
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false, false})) << "first one ended";
}

}  // namespace
}  // namespace mx
