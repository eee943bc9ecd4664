// Who may drive the live desktop: only a request that carries the server's
// token and names the server itself as its Host (and as its Origin, when it
// has one). The page can type, click and run commands that write files, so
// neither another program nor another site open in the same browser may.
#pragma once

#include <string>
#include <vector>

namespace tolvex::viewer {

class RequestGuard {
public:
    // hosts: the names the server is reached by ("127.0.0.1", "localhost").
    RequestGuard(std::string token, std::vector<std::string> hosts, int port);

    const std::string& Token() const { return m_token; }
    // Empty when the request may go on; otherwise why not.
    std::string Refusal(const std::string& host, const std::string* origin, const std::string& token) const;

    // 128 random bits from the kernel, as hex.
    static std::string NewToken();

private:
    std::string m_token;
    std::vector<std::string> m_hosts;  // "name:port"
};

} // namespace tolvex::viewer
