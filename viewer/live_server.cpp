/*
 * Serves the desktop to a browser over HTTP. The server's threads read requests and post jobs, and
 * the thread that called Serve runs those jobs one at a time until the server has stopped. The
 * guard sees each request before its route does and can turn it away with 403. Quit and the
 * signals only set flags, which the serving loop looks at between rounds of jobs.
 */
#include "live_server.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <ostream>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "desktop.h"
#include "viewer/desktop_queue.h"
#include "viewer/live_session.h"
#include "viewer/page_assets.h"
#include "viewer/request_guard.h"

namespace tolvex::viewer {

namespace {

std::atomic<bool> g_interrupted { false };

void Interrupted(int) { g_interrupted = true; }

// The page's commands run inside the server's loop, so a server started by
// one would take that loop over and the page would wait for it for ever.
bool g_serving = false;

// Clears the flag on every way out of Serve. A plain bool is enough while Serve is called on the
// desktop's task, because the page's commands run on that same thread.
class ServingFlag {
public:
    ServingFlag() { g_serving = true; }
    ~ServingFlag() { g_serving = false; }
    ServingFlag(const ServingFlag&) = delete;
    ServingFlag& operator=(const ServingFlag&) = delete;
};

// SIGINT and SIGTERM end the server as its Quit does, and the handlers it
// replaced come back after.
class InterruptHandlers {
public:
    InterruptHandlers()
    {
        // The flag outlives a server, so a signal that ended an earlier one would otherwise end
        // this one at once.
        g_interrupted = false;
        struct sigaction action {};
        action.sa_handler = Interrupted;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &m_int);
        sigaction(SIGTERM, &action, &m_term);
    }
    ~InterruptHandlers()
    {
        sigaction(SIGINT, &m_int, nullptr);
        sigaction(SIGTERM, &m_term, nullptr);
    }
    InterruptHandlers(const InterruptHandlers&) = delete;
    InterruptHandlers& operator=(const InterruptHandlers&) = delete;

private:
    struct sigaction m_int {};
    struct sigaction m_term {};
};

// A scratch folder of the server's own, for the recording that Play plays.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string name = (std::filesystem::temp_directory_path() / "tolvex-serve-XXXXXX").string();
        // mkdtemp writes the real name over the XXXXXX in place. If it fails, the path stays
        // empty, which Serve takes as the sign to give up.
        if (mkdtemp(name.data()))
            m_path = name;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

Reply Json(const nlohmann::json& value, int status = 200) { return { status, "application/json", value.dump() }; }

// The HTTP status is 200 even for a command that failed; its outcome is in the "status" field.
Reply Result(const CommandResult& result)
{
    return Json({ { "status", static_cast<int>(result.status) }, { "out", result.out }, { "err", result.err } });
}

// The window tree as the `windows` command lists it, one window a line.
std::string WindowList(LiveSession& session)
{
    const CommandResult listed = session.Run("windows");
    return listed.out;
}

// The installed handlers keep this object's address, so it must outlive the handling of requests.
// Serve joins the listener before its Routes goes away.
class Routes {
public:
    Routes(DesktopQueue& queue, LiveSession& session, std::atomic<bool>& quit, std::string token)
        : m_token(std::move(token))
        , m_queue(queue)
        , m_session(session)
        , m_quit(quit)
    {
    }

    void Install(httplib::Server& server)
    {
        server.Get("/screen.png", [this](const httplib::Request&, httplib::Response& res) {
            Answer(res, [] {
                const std::vector<unsigned char> png = desktop::ScreenPng();
                return Reply { 200, "image/png", std::string(png.begin(), png.end()) };
            });
        });
        server.Get("/state", [this](const httplib::Request&, httplib::Response& res) {
            Answer(res, [this] {
                char version[17];
                // Sixteen hex digits and the ending zero fill the 17 bytes: 255 becomes
                // 00000000000000ff. It is sent as text because a JavaScript number is exact only
                // up to 2^53.
                std::snprintf(version, sizeof version, "%016llx", (unsigned long long)m_session.ScreenVersion());
                return Json({ { "version", version }, { "recording", m_session.Recording() },
                    { "script", m_session.Script() }, { "windows", WindowList(m_session) } });
            });
        });
        server.Post("/command", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string line = req.get_param_value("line");
            Answer(res, [this, line] { return Result(m_session.Run(line)); });
        });
        server.Post("/record", [this](const httplib::Request&, httplib::Response& res) {
            Answer(res, [this] { return Result(m_session.Record()); });
        });
        server.Post("/stop", [this](const httplib::Request&, httplib::Response& res) {
            Answer(res, [this] { return Result(m_session.Stop()); });
        });
        server.Post("/play", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string file = req.get_param_value("file");
            Answer(res, [this, file] { return Result(m_session.Play(file)); });
        });
        server.Post("/quit", [this](const httplib::Request&, httplib::Response& res) {
            // Bypasses the queue: the flag is atomic, and the answer needs nothing from the
            // desktop.
            m_quit = true;
            res.set_content("{}", "application/json");
        });
        // Fits "/" and a single lowercase name with at most one extension, such as "/page.css".
        // "/state" and "/screen.png" fit it too, and httplib takes the first route that matches,
        // so this one has to be installed after them.
        server.Get(R"(/[a-z]*(\.[a-z]+)?)", [this](const httplib::Request& req, httplib::Response& res) {
            const PageAsset* asset = FindPageAsset(req.path);
            if (!asset) {
                res.status = 404;
                return;
            }
            // The page asks for its files with the token it was opened with.
            std::string body(asset->body);
            // Each pass searches from the start again, so the loop ends only because the token
            // does not contain the mark itself.
            for (std::size_t at; (at = body.find(kTokenMark)) != std::string::npos;)
                body.replace(at, std::strlen(kTokenMark), m_token);
            res.set_content(body, std::string(asset->contentType).c_str());
        });
    }

private:
    // Runs the work on the desktop's task and answers with what it gives.
    void Answer(httplib::Response& res, std::function<Reply()> work)
    {
        // Blocks the server's thread until RunPending has run the job, and rethrows here what the
        // job threw. Called on the desktop's task it would wait for itself for ever.
        const Reply reply = m_queue.Post(std::move(work)).get();
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
        res.set_header("Cache-Control", "no-store");
    }

    static constexpr const char* kTokenMark = "{{token}}";
    std::string m_token;
    DesktopQueue& m_queue;
    LiveSession& m_session;
    std::atomic<bool>& m_quit;
};

std::vector<std::string> NamesOf(const std::string& host)
{
    if (host == "127.0.0.1" || host == "localhost")
        return { "127.0.0.1", "localhost" };
    return { host };
}

} // namespace

ExitStatus Serve(const ServeOptions& options, std::ostream& out, std::string& error)
{
    if (g_serving) {
        error = "the desktop is served already: serve cannot run from its page or its session";
        return ExitStatus::Failed;
    }
    // Locals are destroyed in reverse: the old signal handlers return first, the session goes
    // before its scratch folder, and this flag clears last.
    const ServingFlag serving;
    const ScratchFolder scratch;
    if (scratch.Path().empty()) {
        error = "cannot make a scratch folder";
        return ExitStatus::Failed;
    }
    httplib::Server server;
    // One server to a port: the address may be taken again from a closed
    // server's connections, but not shared with one that still listens.
    server.set_socket_options([](socket_t sock) {
        const int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&yes), sizeof yes);
    });
    // Port 0 asks the system for any free port. A given port that cannot be bound becomes -1, so
    // one test covers both failures.
    const int port = options.port ? (server.bind_to_port(options.host.c_str(), options.port) ? options.port : -1)
                                  : server.bind_to_any_port(options.host.c_str());
    if (port <= 0) {
        error = "cannot listen on " + options.host + ":" + std::to_string(options.port);
        return ExitStatus::Failed;
    }
    const RequestGuard guard(RequestGuard::NewToken(), NamesOf(options.host), port);
    server.set_pre_routing_handler([&guard](const httplib::Request& req, httplib::Response& res) {
        const std::string origin = req.get_header_value("Origin");
        std::string token = req.get_param_value("token");
        if (token.empty())
            token = req.get_header_value("X-Tolvex-Token");
        // The null pointer tells a request without an Origin header from one whose Origin is
        // empty.
        const std::string refusal =
            guard.Refusal(req.get_header_value("Host"), req.has_header("Origin") ? &origin : nullptr, token);
        if (refusal.empty())
            return httplib::Server::HandlerResponse::Unhandled;
        res.status = 403;
        res.set_content(refusal + "\n", "text/plain");
        return httplib::Server::HandlerResponse::Handled;
    });

    DesktopQueue queue;
    LiveSession session(scratch.Path());
    std::atomic<bool> quit { false };
    Routes routes(queue, session, quit, guard.Token());
    routes.Install(server);
    if (!options.session.empty()) {
        // Runs directly on this thread, not through the queue: the listener has not started, so no
        // request can be using the session yet.
        const CommandResult ran = session.RunFile(options.session);
        out << ran.out;
        if (ran.status != ExitStatus::Ok) {
            // The session's own errors, without the program's name a second time.
            std::string said = ran.err.substr(0, ran.err.find_last_not_of('\n') + 1);
            // The 8 is the length of "tolvex: ", so "tolvex: no such window" becomes "no such
            // window".
            if (said.rfind("tolvex: ", 0) == 0)
                said.erase(0, 8);
            error = said.empty() ? "the session failed" : said;
            return ran.status;
        }
    }

    const InterruptHandlers interrupts;
    // True before the thread exists; if the thread set it, the loop below could find it false and
    // end at once.
    std::atomic<bool> listening { true };
    std::thread listener([&] {
        server.listen_after_bind();
        listening = false;
    });
    out << "http://" << (options.host == "127.0.0.1" ? "127.0.0.1" : options.host) << ':' << port
        << "/?token=" << guard.Token() << std::endl;
    // The desktop's task runs what the requests ask for until the server has
    // stopped; the requests still open are answered while it stops.
    std::thread stopper;
    while (listening) {
        queue.RunPending(std::chrono::milliseconds(50));
        // A started thread stays joinable until joined, so stop is called once however long the
        // flags stay set. It has its own thread so that this one keeps running jobs that open
        // requests wait for.
        if ((quit || g_interrupted) && !stopper.joinable())
            stopper = std::thread([&] { server.stop(); });
    }
    // No stopper exists if listening ended by itself.
    if (stopper.joinable())
        stopper.join();
    listener.join();
    return ExitStatus::Ok;
}

} // namespace tolvex::viewer
