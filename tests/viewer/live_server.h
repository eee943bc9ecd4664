// A `tolvex serve` of its own for a test: started as a user starts it, with
// KERDANE running, and asked to quit at the end.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace viewertest {

class LiveServer {
public:
    // Runs serve with a session that starts KERDANE; url is empty when it did not start.
    LiveServer()
    {
        const std::string session = ::testing::TempDir() + "viewer_session_" + std::to_string(getpid()) + ".tolvex";
        std::ofstream(session) << "start KERDANE\n";
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        const char* argv[] = {TOLVEX_PROGRAM, "serve", "--port", "0", session.c_str(), nullptr};
        const int failed = posix_spawn(&m_pid, TOLVEX_PROGRAM, &actions, nullptr, (char* const*)argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        if (failed) {
            close(pipeFds[0]);
            m_pid = 0;
            return;
        }
        // The first line is the address to open.
        FILE* out = fdopen(pipeFds[0], "r");
        char line[256] = {};
        if (out && fgets(line, sizeof line, out))
            m_url = std::string(line, std::string(line).find_last_not_of("\r\n") + 1);
        if (out)
            fclose(out);
        std::remove(session.c_str());
        const auto colon = m_url.find(':', 7), slash = m_url.find('/', 7), token = m_url.find("token=");
        if (colon != std::string::npos && slash != std::string::npos && token != std::string::npos) {
            m_port = std::stoi(m_url.substr(colon + 1, slash - colon - 1));
            m_token = m_url.substr(token + 6);
        }
    }
    ~LiveServer()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    LiveServer(const LiveServer&) = delete;
    LiveServer& operator=(const LiveServer&) = delete;

    // The exit status once the server ends by itself; -1 when it did not end in time.
    int WaitForExit()
    {
        for (int i = 0; i < 200 && m_pid > 0; ++i) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            usleep(10000);
        }
        return -1;
    }

    const std::string& Url() const { return m_url; }
    int Port() const { return m_port; }
    const std::string& Token() const { return m_token; }

private:
    pid_t m_pid = 0;
    std::string m_url;
    int m_port = 0;
    std::string m_token;
};

}  // namespace viewertest
