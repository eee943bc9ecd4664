// The live desktop's server as a browser and another site see it: every
// request needs the token and the server's own Host and Origin; the page,
// the screen, the window tree, commands and the recording with them.
#include <gtest/gtest.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "viewer/live_server.h"

namespace {

using viewertest::LiveServer;

// Drives a real server process over HTTP, one per test, and judges it by status codes and JSON
// replies. The LiveServer member starts the process and reads its port and token from the printed
// address, and SetUp stops the test if that gave no port. WithToken builds the paths that should
// be admitted; State reads the desktop's condition and Command runs one line on it, so a test
// typically acts through one and looks at the effect through the other. Tests of refusal build
// their requests by hand, leaving out the token or changing a header.
class LiveServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(m_server.Port(), 0) << "serve printed: " << m_server.Url(); }

    httplib::Client Client() const
    {
        httplib::Client client("127.0.0.1", m_server.Port());
        client.set_read_timeout(10, 0);
        return client;
    }
    std::string WithToken(const std::string& path) const
    {
        // Joins with "?" or "&" depending on whether the path already has a query: "/state"
        // becomes "/state?token=...", while "/state?a=1" becomes "/state?a=1&token=...".
        return path + (path.find('?') == std::string::npos ? "?" : "&") + "token=" + m_server.Token();
    }
    nlohmann::json State()
    {
        auto res = Client().Get(WithToken("/state"));
        EXPECT_TRUE(res && res->status == 200);
        return res ? nlohmann::json::parse(res->body) : nlohmann::json{};
    }
    nlohmann::json Command(const std::string& line)
    {
        // HTTP 200 says only that the line reached the desktop. Whether the command worked is in
        // the reply's own "status", so "move here" passes this check and still returns status 2.
        auto res = Client().Post(WithToken("/command"), httplib::Params{{"line", line}});
        EXPECT_TRUE(res && res->status == 200) << line;
        return res ? nlohmann::json::parse(res->body) : nlohmann::json{};
    }

    LiveServer m_server;
};

TEST_F(LiveServerTest, TheAddressIsLocalAndCarriesARandomToken)
{
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // test.
    EXPECT_EQ(m_server.Url().rfind("http://127.0.0.1:", 0), 0u) << m_server.Url();
    EXPECT_EQ(m_server.Token().size(), 32u);
    LiveServer other;
    EXPECT_NE(other.Token(), m_server.Token()) << "every server makes its own";
}

TEST_F(LiveServerTest, ASecondServerOnTheSamePortIsRefused)
{
    // The time limit ends a second server that did manage to listen, which would otherwise hold
    // the read loop below for good. Standard error is merged in because popen passes on only
    // standard output.
    const std::string command = std::string("timeout 20 ") + TOLVEX_PROGRAM + " serve --port " +
                                std::to_string(m_server.Port()) + " 2>&1";
    FILE* run = popen(command.c_str(), "r");
    ASSERT_NE(run, nullptr);
    std::string said;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, run))
        said += buffer;
    const int status = pclose(run);
    // On expiry timeout reports 124, so 1 is the exit status of serve itself.
    EXPECT_EQ(WEXITSTATUS(status), 1) << said;
    EXPECT_NE(said.find("cannot listen on 127.0.0.1:" + std::to_string(m_server.Port())), std::string::npos) << said;
}

TEST_F(LiveServerTest, RequestsWithoutTheTokenOrFromElsewhereAreRefused)
{
    const std::string own = "http://127.0.0.1:" + std::to_string(m_server.Port());
    // The first four cases lack a valid token. The other three carry it, so only the changed
    // header can cause the refusal. The look-alike origin starts with the server's full origin and
    // would pass a mere prefix comparison; the foreign Host keeps the right port, so only the name
    // differs.
    struct Case {
        const char* what;
        std::string path;
        httplib::Headers headers;
    } const cases[] = {
        {"no token", "/state", {}},
        {"no token for the page", "/", {}},
        {"no token for the screen", "/screen.png", {}},
        {"a wrong token", "/state?token=" + std::string(32, '0'), {}},
        {"another site's page", WithToken("/state"), {{"Origin", "http://evil.example"}}},
        {"a look-alike origin", WithToken("/state"), {{"Origin", own + ".evil.example"}}},
        {"another host name", WithToken("/state"), {{"Host", "evil.example:" + std::to_string(m_server.Port())}}},
    };
    for (const Case& c : cases) {
        auto res = Client().Get(c.path, c.headers);
        ASSERT_TRUE(res) << c.what;
        EXPECT_EQ(res->status, 403) << c.what;
    }
    // Refused commands do nothing: no second KERDANE starts.
    auto refused = Client().Post("/command", httplib::Headers{}, httplib::Params{{"line", "start KERDANE"}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 403);
    auto foreign = Client().Post(WithToken("/command"), httplib::Headers{{"Origin", "http://evil.example"}},
                                 httplib::Params{{"line", "start KERDANE"}});
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->status, 403);
    const std::string windows = State()["windows"];
    // The first and the last match share a position when the caption appears once. A second
    // KERDANE would add a later match and the two would differ.
    EXPECT_EQ(windows.find("Kerdane Windows Application - Untitled"),
              windows.rfind("Kerdane Windows Application - Untitled"))
        << windows;
    // The page's own origin is welcome.
    auto own_origin = Client().Get(WithToken("/state"), httplib::Headers{{"Origin", own}});
    ASSERT_TRUE(own_origin);
    EXPECT_EQ(own_origin->status, 200);
}

TEST_F(LiveServerTest, ThePageTheScreenAndTheWindowTree)
{
    auto page = Client().Get(WithToken("/"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("viewer.js"), std::string::npos);
    for (const char* asset : {"/viewer.js", "/viewer.css"}) {
        auto res = Client().Get(WithToken(asset));
        ASSERT_TRUE(res) << asset;
        EXPECT_EQ(res->status, 200) << asset;
        EXPECT_FALSE(res->body.empty()) << asset;
    }
    // The token is valid here, so an unknown path gets 404 and not the 403 of a refused request.
    EXPECT_EQ(Client().Get(WithToken("/nothing.js"))->status, 404);
    auto png = Client().Get(WithToken("/screen.png"));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->get_header_value("Content-Type"), "image/png");
    // A PNG file begins with the byte 89 hex followed by these three letters, hence the offset of
    // 1.
    EXPECT_EQ(png->body.substr(1, 3), "PNG");
    const nlohmann::json state = State();
    EXPECT_NE(state["windows"].get<std::string>().find("{\"Kerdane Windows Application\",\"$my_sample_window\"}"),
              std::string::npos);
    EXPECT_FALSE(state["recording"].get<bool>());
    // The screen's version changes with the screen.
    Command("click left 115 31");
    EXPECT_NE(State()["version"], state["version"]) << "the Help menu opened";
}

TEST_F(LiveServerTest, CommandsRunOnTheDesktopAndTheRecordingGrows)
{
    const nlohmann::json bad = Command("move here");
    EXPECT_EQ(bad["status"], 2);
    EXPECT_NE(bad["err"].get<std::string>().find("here"), std::string::npos) << bad;

    auto record = Client().Post(WithToken("/record"), "", "application/x-www-form-urlencoded");
    ASSERT_TRUE(record);
    EXPECT_EQ(nlohmann::json::parse(record->body)["status"], 0) << record->body;
    EXPECT_TRUE(State()["recording"].get<bool>());
    Command("click left 200 200");
    Command("type \"hi\"");
    Command("click left 200 220");
    // Read while recording is still on, and kept for comparison with the script after the stop.
    const std::string growing = State()["script"];
    EXPECT_NE(growing.find("typetext"), std::string::npos) << "the script grows as statements are written: " << growing;
    auto stop = Client().Post(WithToken("/stop"), "", "application/x-www-form-urlencoded");
    ASSERT_TRUE(stop);
    EXPECT_EQ(nlohmann::json::parse(stop->body)["status"], 0) << stop->body;
    const nlohmann::json after = State();
    EXPECT_FALSE(after["recording"].get<bool>());
    // Stopping may add to the script but must not rewrite what was already shown: the earlier text
    // has to be its beginning.
    EXPECT_EQ(after["script"].get<std::string>().substr(0, growing.size()), growing);
}

// The page's commands run in the server's loop: a serve typed into the page
// would have held that loop with a server of its own, and no request of the
// page was answered again.
TEST_F(LiveServerTest, ServeFromThePageIsRefusedAndThePageStillAnswers)
{
    // Port 0 lets the system pick a free port, so the refusal cannot come from a port already in
    // use.
    const nlohmann::json served = Command("serve --port 0");
    EXPECT_EQ(served["status"], 1) << served;
    EXPECT_NE(served["err"].get<std::string>().find("served already"), std::string::npos) << served;
    EXPECT_EQ(Command("click left 200 200")["status"], 0);
}

TEST_F(LiveServerTest, QuitEndsTheServer)
{
    auto res = Client().Post(WithToken("/quit"), "", "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    // WaitForExit polls 200 times at 10 ms, about two seconds, and gives -1 on a timeout or a
    // death by signal. A 0 therefore means that the server ended by itself and cleared the process
    // id, leaving the destructor nothing to signal.
    EXPECT_EQ(m_server.WaitForExit(), 0);
}

}  // namespace
