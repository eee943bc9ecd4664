#include "request_guard.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <sys/random.h>

namespace tolvex::viewer {

namespace {

// Compares without stopping at the first difference, so that the time taken
// tells nothing about the token.
bool SameSecret(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= (unsigned char)(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

RequestGuard::RequestGuard(std::string token, std::vector<std::string> hosts, int port)
    : m_token(std::move(token))
{
    for (const std::string& host : hosts)
        m_hosts.push_back(host + ":" + std::to_string(port));
}

std::string RequestGuard::Refusal(const std::string& host, const std::string* origin, const std::string& token) const
{
    if (std::find(m_hosts.begin(), m_hosts.end(), host) == m_hosts.end())
        return "the request names another host";
    if (origin && std::none_of(m_hosts.begin(), m_hosts.end(), [&](const std::string& h) { return *origin == "http://" + h; }))
        return "the request comes from another site";
    if (!SameSecret(token, m_token))
        return "the request does not carry the server's token";
    return "";
}

std::string RequestGuard::NewToken()
{
    unsigned char bytes[16];
    if (getrandom(bytes, sizeof bytes, 0) != (ssize_t)sizeof bytes)
        throw std::runtime_error("no random bytes for the server's token");
    std::string token;
    for (unsigned char b : bytes) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", b);
        token += hex;
    }
    return token;
}

} // namespace tolvex::viewer
