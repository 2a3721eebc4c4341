// The real network against servers the tests start on 127.0.0.1: the probe (an answer, an
// error status, a closed port, a server that never answers), the hand-over of results to the
// game thread, and the test mail over STARTTLS, refused until the server's CA is trusted.
// Nothing here needs any network but loopback.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/scene/Runner.h"
#include "game/Behaviours.h"
#include "platform/curl/CurlNetwork.h"
#include "platform/sqlite/SqliteSettings.h"
#include "services/checkInternetUpdate.h"
#include "tests/services/LocalServers.h"
#include "tests/settings/TempFolder.h"
#include "tests/support/Harness.h"

namespace mx {
namespace {

/// Short timeouts keep the failing cases quick; every wait below is bounded by them.
// Short enough to keep the suite quick, long enough for a loaded machine to finish a TLS
// session with the local server.
CurlNetwork::Timeouts quick() { return {3000, 1500, 20000}; }

/// Frames until the network has handed every result over (at most `seconds` of real time).
void settle(test::World& w, double seconds = 25) {
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (w.engine.network().pending() > 0 && std::chrono::steady_clock::now() < until) {
        w.engine.frame(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST(CurlProbe, AnswersFailuresAndSilence) {
    test::LocalHttpServer ok(200), broken(500), redirect(302), silent(0);
    ASSERT_GT(ok.port(), 0);
    struct Case {
        std::string url;
        bool ok;
        const char* why;
    };
    const Case cases[] = {
        {ok.url(), true, "a page that answers"},
        {redirect.url(), true, "a redirect is an answer"},
        {broken.url(), false, "an error status"},
        {"http://127.0.0.1:" + std::to_string(test::closedPort()) + "/", false, "closed port"},
        {silent.url(), false, "a server that never answers times out"},
        {"ftp://127.0.0.1:" + std::to_string(ok.port()) + "/", false, "not a web address"},
    };
    CurlNetwork net(quick());
    for (const Case& c : cases) {
        const NetResult r = net.probeNow(c.url);
        EXPECT_EQ(r.ok, c.ok) << c.why << ": " << r.detail;
    }
    EXPECT_GE(silent.connections(), 1);
}

TEST(CurlProbe, ResultsReachTheGameThreadInAFrameAndTheFrameNeverWaits) {
    test::LocalHttpServer silent(0);
    test::World w;
    auto net = std::make_unique<CurlNetwork>(quick());
    net->probeUrl = silent.url();
    w.engine.setNetwork(std::move(net));
    const std::thread::id game = std::this_thread::get_id();
    std::thread::id calledOn;
    int answers = 0;
    w.engine.network().probe([&](const NetResult& r) {
        calledOn = std::this_thread::get_id();
        ++answers;
        EXPECT_FALSE(r.ok);
    });
    // The server never answers: frames go on meanwhile and hear nothing until the timeout.
    w.frames(3);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(w.engine.network().pending(), 1);
    settle(w);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(calledOn, game);
    const auto answered = w.events("probeAnswered");
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].data["url"], silent.url());
    EXPECT_FALSE(answered[0].data["ok"].get<bool>());
}

TEST(CurlProbe, CheckInternetUpdateQuitsInTheFrameAFailedAnswerArrives) {
    test::LocalHttpServer ok(200);
    test::World w;
    auto net = std::make_unique<CurlNetwork>(quick());
    net->probeUrl = ok.url();
    CurlNetwork* curl = net.get();
    w.engine.setNetwork(std::move(net));
    SceneObject& o = w.object("Comprobador");
    auto& probe = o.add<checkInternetUpdate>();
    w.engine.loadTree(o);
    w.frames(1);
    EXPECT_FALSE(probe.hassConection) << "no answer yet";
    // Attempts follow one another, so one is always under way: wait for the first answer.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (w.events("probeAnswered").empty() && std::chrono::steady_clock::now() < until) {
        w.engine.frame(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(probe.hassConection);
    EXPECT_FALSE(w.engine.quitRequested());
    EXPECT_GE(ok.connections(), 1);

    // The server goes; the next attempt is refused and the game quits in that frame.
    curl->probeUrl = "http://127.0.0.1:" + std::to_string(test::closedPort()) + "/";
    for (int i = 0; i < 600 && !w.engine.quitRequested(); ++i) {
        w.engine.frame(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(w.engine.quitRequested());
    EXPECT_FALSE(probe.hassConection);
    const auto answers = w.events("probeAnswered");
    ASSERT_FALSE(answers.empty());
    EXPECT_FALSE(answers.back().data["ok"].get<bool>());
    EXPECT_EQ(w.events("quit").back().frame, answers.back().frame);
}

// ---------------------------------------------------------------- SMTP

constexpr const char* kUser = "brisko@example.test";
constexpr const char* kPassword = "Pa55-only-for-this-test";

MailAccount account(const test::LocalSmtpServer& server, std::string caFile) {
    MailAccount a;
    a.host = "127.0.0.1";
    a.port = server.port();
    a.user = kUser;
    a.password = Secret(kPassword);
    a.from = kUser;
    a.to = kUser;
    a.caFile = std::move(caFile);
    return a;
}

TEST(CurlMail, RefusedUntilTheCaIsTrustedThenDeliveredExactly) {
    test::TempFolder dir;
    test::LocalSmtpServer server(dir.path().string(), kUser, kPassword);
    ASSERT_TRUE(server.running()) << server.problem();
    CurlNetwork net(quick());
    const MailMessage m{kUser, kUser, "Test Mail", "This is for testing SMTP mail"};

    const NetResult untrusted = net.mailNow(account(server, ""), m);
    EXPECT_FALSE(untrusted.ok) << "a self-signed chain must not validate";
    MailAccount wrong = account(server, server.caFile());
    wrong.password = Secret("not-the-password");
    const NetResult denied = net.mailNow(wrong, m);
    EXPECT_FALSE(denied.ok) << "a wrong password is refused";
    for (const NetResult* r : {&untrusted, &denied}) {
        EXPECT_EQ(r->detail.find(kPassword), std::string::npos) << r->detail;
        EXPECT_EQ(r->detail.find("not-the-password"), std::string::npos) << r->detail;
    }
    EXPECT_TRUE(server.received().empty());
    // A CA file that is a FIFO is refused at once, never waited on.
    const std::string fifo = (dir.path() / "ca.fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const NetResult noCa = net.mailNow(account(server, fifo), m);
    EXPECT_FALSE(noCa.ok);
    EXPECT_NE(noCa.detail.find("ca.fifo is not a regular file"), std::string::npos) << noCa.detail;

    const NetResult trusted = net.mailNow(account(server, server.caFile()), m);
    ASSERT_TRUE(trusted.ok) << trusted.detail;
    const auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NE(got[0].find("\r\nSubject: Test Mail\r\n"), std::string::npos) << got[0];
    const std::string body = got[0].substr(got[0].find("\r\n\r\n") + 4);
    EXPECT_EQ(body, "This is for testing SMTP mail\r\n");
    EXPECT_NE(got[0].find(std::string("From: <") + kUser + ">"), std::string::npos);

    // A line break in an address would smuggle headers in: refused before any connection.
    MailMessage injected = m;
    injected.to = std::string(kUser) + ">\r\nBcc: <someone@example.test";
    EXPECT_FALSE(net.mailNow(account(server, server.caFile()), injected).ok);
    EXPECT_EQ(server.received().size(), 1u);
}

TEST(CurlMail, AServerWithoutStartTlsIsRefusedBeforeTheLogin) {
    test::TempFolder dir;
    test::LocalSmtpServer server(dir.path().string(), kUser, kPassword, false);
    ASSERT_TRUE(server.running()) << server.problem();
    CurlNetwork net(quick());
    const MailMessage m{kUser, kUser, "Test Mail", "This is for testing SMTP mail"};
    const NetResult r = net.mailNow(account(server, ""), m);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(server.received().empty());
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The contact scene's hidden "send a test mail" operation, run headless on the real network:
// the account comes from the user's mail.conf, "success" is logged, and the password shows
// nowhere: not in the log, the trace, the dump, standard error or the stored settings.
TEST(CurlMail, TheTestMailRunLeavesNoSecretInAnyOutput) {
    registerAll(ComponentRegistry::global());
    test::TempFolder dir;
    std::filesystem::create_directories(dir / "server");
    test::LocalSmtpServer server(dir / "server", kUser, kPassword);
    ASSERT_TRUE(server.running()) << server.problem();
    const std::string data = dir / "data";
    std::filesystem::create_directories(data);
    {
        std::ofstream conf(data + "/" + kMailAccountFile);
        conf << "# test account\nhost = 127.0.0.1\nport = " << server.port() << "\nuser = " << kUser
             << "\npassword = " << kPassword << "\nfrom = " << kUser << "\nto = " << kUser
             << "\ncafile = " << server.caFile() << "\n";
    }
    {
        std::ofstream script(dir / "mail.txt");
        script << "0.1 call CanvasContacto correoPrueba Main\n"
               << "2 call CanvasContacto correoPrueba Main\n";
    }
    RunOptions o;
    o.root = MX_DATA_DIR;
    o.scene = std::string(MX_DATA_DIR) + "/scenes/servicios_test.json";
    o.inputScript = dir / "mail.txt";
    o.traceFile = dir / "trace.jsonl";
    o.dumpFile = dir / "dump.json";
    o.dataDir = data;
    o.seconds = 2;
    o.recordTrace = true;
    RunServices services;
    services.network = [] { return std::make_unique<CurlNetwork>(quick()); };
    services.settings = [](const std::string& folder, std::ostream& e) {
        return SqliteSettings::open(folder + "/" + SqliteSettings::kFileName, e);
    };
    std::ostringstream out, err;
    HeadlessRun run(o, out, err, std::move(services));
    ASSERT_EQ(run.prepare(), kExitOk) << err.str();
    // The mail is answered in the background: keep the run going until it is.
    ASSERT_EQ(run.run(), kExitOk) << err.str();
    for (int i = 0; i < 6000 && run.engine().network().pending() > 0; ++i) {
        run.engine().frame(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(run.engine().network().pending(), 0);
    ASSERT_TRUE(run.engine().settings().save());
    EXPECT_TRUE(std::filesystem::is_regular_file(data + "/" + SqliteSettings::kFileName));
    EXPECT_GE(run.engine().trace().lines().size(), 1u);
    int successes = 0;
    for (const auto& l : run.engine().trace().lines()) successes += l == "success";
    EXPECT_GE(successes, 1) << out.str() << err.str();
    EXPECT_GE(server.received().size(), 1u);

    const std::string secret = kPassword;
    for (const auto& [what, text] :
         std::vector<std::pair<std::string, std::string>>{{"log", out.str()},
                                                          {"stderr", err.str()},
                                                          {"trace", readAll(o.traceFile)},
                                                          {"dump", readAll(o.dumpFile)}})
        EXPECT_EQ(text.find(secret), std::string::npos) << "the password is in the " << what;
    for (const auto& e : std::filesystem::recursive_directory_iterator(data)) {
        if (e.is_regular_file() && e.path().filename() != kMailAccountFile) {
            EXPECT_EQ(readAll(e.path().string()).find(secret), std::string::npos)
                << "the password is in " << e.path();
        }
    }
}

}  // namespace
}  // namespace mx
