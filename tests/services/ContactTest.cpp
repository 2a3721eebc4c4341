// The social links, the contact panels, the mail account and the test mail on the scripted
// network.
#include <gtest/gtest.h>

#include <fstream>

#include "core/media/AudioSource.h"
#include "services/correoPrueba.h"
#include "services/mostrarEmail.h"
#include "services/urlManager.h"
#include "tests/settings/TempFolder.h"
#include "tests/support/Harness.h"

namespace mx {
namespace {

// Drives three scene components and the mail account reader, then checks what they leave behind:
// recorded events, active flags and what reached the scripted platform and network. The component
// tests build their objects, fill in the fields and load the tree before calling an operation,
// because loading brings the components into the running engine. The account test needs no engine
// and layers a file over stored settings. Events pile up over a test, so checks either take the
// newest one or compare running totals.
TEST(UrlManager, EachButtonOpensItsAddressWithSoundsRepeatingEveryFour) {
    test::World w;
    for (const char* c : {"uno", "dos", "tres", "cuatro"}) w.engine.assets().addClip({c, 0.1f});
    SceneObject& o = w.object("Redes");
    o.add<AudioSource>();
    auto& u = o.add<urlManager>();
    u.web1 = "https://yt.example/v";
    u.web2 = "https://sc.example/v";
    u.web3 = "https://sf.example/v";
    u.web4 = "https://ig.example/v";
    u.web5 = "";  // an empty address goes to the platform as it is
    u.web6 = "https://tw.example/v";
    u.web7 = "https://pi.example/v";
    u.web8 = "https://fb.example/v";
    u.botonRedesSociales = w.engine.assets().clip("uno");
    u.botonRedesSocialesDos = w.engine.assets().clip("dos");
    u.botonRedesSocialesTres = w.engine.assets().clip("tres");
    u.botonRedesSocialesCuatro = w.engine.assets().clip("cuatro");
    w.engine.loadTree(o);
    w.frames(1);
    // The rows follow web1 to web8, while the clips repeat with a period of four: Linkedin, the
    // fifth, is back at "uno" and Facebook, the eighth, ends on "cuatro".
    const struct {
        void (urlManager::*op)();
        const char* url;
        const char* clip;
    } rows[] = {
        {&urlManager::YouTube, "https://yt.example/v", "uno"},
        {&urlManager::SoundCloud, "https://sc.example/v", "dos"},
        {&urlManager::SketchFab, "https://sf.example/v", "tres"},
        {&urlManager::Instagram, "https://ig.example/v", "cuatro"},
        {&urlManager::Linkedin, "", "uno"},
        {&urlManager::Twitter, "https://tw.example/v", "dos"},
        {&urlManager::Pinterest, "https://pi.example/v", "tres"},
        {&urlManager::Facebook, "https://fb.example/v", "cuatro"},
    };
    for (const auto& r : rows) {
        (u.*r.op)();
        // An ASSERT, because back() on an empty list in the next check would be undefined
        // behaviour.
        ASSERT_FALSE(w.platform().openedUrls.empty());
        EXPECT_EQ(w.platform().openedUrls.back(), r.url);
        EXPECT_EQ(w.events("urlOpened").back().data["url"], r.url);
        const auto sound = w.events("sound").back();
        EXPECT_EQ(sound.data["clip"], r.clip) << r.url;
        EXPECT_TRUE(sound.data["oneShot"].get<bool>());
    }
    // Eight calls, eight openings: none opens twice, and the empty address of web5 counts like the
    // others.
    EXPECT_EQ(w.platform().openedUrls.size(), 8u);
    // The test never assigns miAudio, so the component must have found the AudioSource on its own
    // object.
    EXPECT_EQ(u.miAudio.get(), o.get<AudioSource>());
}

TEST(MostrarEmail, SwitchesPanelsAndBackExactly) {
    test::World w;
    for (const char* c : {"mail", "mailDos", "volver"}) w.engine.assets().addClip({c, 0.1f});
    SceneObject& root = w.object("Contacto");
    root.add<AudioSource>();
    auto& m = root.add<mostrarEmail>();
    // The four objects are siblings under the root, none the parent of another, so each one's
    // active flag has to be switched by itself.
    SceneObject& panel = w.object("Redes", &root);
    SceneObject& email = w.object("Email", &root);
    SceneObject& uno = w.object("BotonEmail", &root);
    SceneObject& dos = w.object("BotonRedes", &root);
    // Starting layout: the links panel and the first button are on, the mail panel and the second
    // button off. This is the state both ways back must restore.
    email.setActive(false);
    dos.setActive(false);
    m.miPanel = panel.handle();
    m.miEmail = email.handle();
    m.botonUno = uno.handle();
    m.botonDos = dos.handle();
    m.botonMail = w.engine.assets().clip("mail");
    m.botonMailDos = w.engine.assets().clip("mailDos");
    m.volver = w.engine.assets().clip("volver");
    w.engine.loadTree(root);
    w.frames(1);
    // Order of the flags: links panel, mail panel, first button, second button. MostrarEmail turns
    // {true, false, true, false} into its exact opposite.
    auto state = [&] {
        return std::vector<bool>{panel.active(), email.active(), uno.active(), dos.active()};
    };
    const auto before = state();
    m.MostrarEmail();
    EXPECT_EQ(state(), (std::vector<bool>{false, true, false, true}));
    m.MostrarRedesSociales();
    EXPECT_EQ(state(), before);
    // The starting layout is already back, so Volver must leave it alone; its sound, checked
    // below, shows that it ran.
    m.Volver();
    EXPECT_EQ(state(), before);
    std::vector<std::string> clips;
    for (const auto& e : w.events("sound")) clips.push_back(e.data["clip"]);
    // Comparing the whole list checks the order and also that each call plays exactly one sound.
    EXPECT_EQ(clips, (std::vector<std::string>{"mail", "mailDos", "volver"}));
}

TEST(MailAccount, FromTheFileThenStoredSettingsAndThePasswordFromTheFileOnly) {
    test::TempFolder dir;
    MemorySettings settings;
    settings.setString("smtpHost", "smtp.settings.example");
    settings.setString("smtpFrom", "from@settings.example");
    settings.setString("smtpTo", "to@settings.example");
    settings.setString("smtpUser", "user@settings.example");
    settings.setString("smtpPassword", "stored-password");  // never used
    std::vector<std::string> problems;
    // No account file exists yet, so the stored settings supply the account. No port is stored
    // either, which leaves the default of 587.
    MailAccount a = readMailAccount(settings, dir.path().string(), problems);
    EXPECT_EQ(a.host, "smtp.settings.example");
    EXPECT_EQ(a.port, 587);
    EXPECT_TRUE(a.password.empty());
    ASSERT_EQ(problems.size(), 1u) << "a user without a password";

    {
        // Covers the parsing rules: a comment line, spaces around key and value, and a value with
        // an equals sign in it. Only the first one splits the line, so the password is "s3cret =
        // x". The inner scope closes the stream, so the text is on disk before it is read.
        std::ofstream f(dir / kMailAccountFile);
        f << "# mine\n host = smtp.file.example \nport=2525\npassword = s3cret = x\n"
          << "to = me@file.example\n";
    }
    problems.clear();
    a = readMailAccount(settings, dir.path().string(), problems);
    // The message is evaluated only when the check fails, and then the list has a front element.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(a.host, "smtp.file.example");
    EXPECT_EQ(a.port, 2525);
    EXPECT_EQ(a.password.reveal(), "s3cret = x");
    // The file gives no sender, so the stored one stays; the recipient is in both places and the
    // file wins.
    EXPECT_EQ(a.from, "from@settings.example");
    EXPECT_EQ(a.to, "me@file.example");

    {
        std::ofstream f(dir / kMailAccountFile);
        // Opening the file again truncates it, so the earlier host, recipient and password are
        // gone. 70000 is above 65535, the highest port.
        f << "port = 70000\npasword = typo\n";
    }
    problems.clear();
    // Empty settings, so nothing stored can stand in for what the file lacks.
    MemorySettings none;
    a = readMailAccount(none, dir.path().string(), problems);
    // The bad port, the unknown key, and no host, sender or recipient; no value is quoted.
    EXPECT_EQ(problems.size(), 5u);
    for (const auto& p : problems) EXPECT_EQ(p.find("typo"), std::string::npos) << p;
}

TEST(CorreoPrueba, SendsTheTestMessageAndLogsSuccessOnlyWhenAccepted) {
    test::World w;
    test::TempFolder dir;
    // A fresh folder without an account file: the account comes from the three settings below.
    w.platform().dataPath = dir.path().string();
    w.settings().setString("smtpHost", "smtp.example");
    w.settings().setString("smtpFrom", "yo@example.test");
    w.settings().setString("smtpTo", "yo@example.test");
    SceneObject& o = w.object("Contacto");
    auto& c = o.add<correoPrueba>();
    w.engine.loadTree(o);
    // The cast is unchecked and relies on the test world running on a ScriptedNetwork.
    auto& net = static_cast<ScriptedNetwork&>(w.engine.network());

    c.Main();
    EXPECT_EQ(w.count("success"), 0) << "the answer comes in a later frame";
    w.frames(1);
    EXPECT_EQ(w.count("success"), 1);
    ASSERT_EQ(net.sent.size(), 1u);
    EXPECT_EQ(net.sent[0].subject, "Test Mail");
    EXPECT_EQ(net.sent[0].body, "This is for testing SMTP mail");
    EXPECT_EQ(net.sent[0].from, "yo@example.test");
    const auto req = w.events("mailRequested");
    ASSERT_EQ(req.size(), 1u);
    EXPECT_EQ(req[0].data["port"], 587);

    // From here the network refuses mail. The request is still made and traced, but the success
    // count must stay at 1.
    net.acceptMail = false;
    c.Main();
    w.frames(1);
    EXPECT_EQ(w.count("success"), 1) << "a refused send logs nothing";

    w.settings().deleteKey("smtpHost");
    c.Main();
    w.frames(1);
    // The total covers all three calls: the accepted send and the refused one make two, and the
    // call without a host adds none.
    EXPECT_EQ(w.events("mailRequested").size(), 2u) << "no host: nothing is sent";
}

}  // namespace
}  // namespace mx
