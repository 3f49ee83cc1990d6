/*
 * Accepts loopback connections on one thread and answers each on a thread of its own. Serve reads
 * the request head, counts the path, and either runs the matching handler or replies 404. The
 * mutex guards the routes, the counts and the connection list, while the atomic stop flag is
 * checked between polls of at most 50 ms, so idle threads notice a shutdown quickly.
 */
#include "tests/engine/http/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace bd::test {

TestHttpServer::TestHttpServer() {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname reads the chosen one back for Url.
    addr.sin_port = 0;
    if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listen_, 16) != 0)
        throw std::runtime_error("test server cannot listen");
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
}

TestHttpServer::~TestHttpServer() {
    // The acceptor is joined first, so no connection thread can be added after the list is taken
    // below.
    stop_ = true;
    acceptor_.join();
    ::close(listen_);
    // The threads are moved out and joined without the lock, because Serve takes the same mutex
    // and joining under it could deadlock.
    std::vector<std::thread> conns;
    {
        std::lock_guard lock(mutex_);
        conns.swap(connections_);
    }
    for (auto& t : conns)
        t.join();
}

void TestHttpServer::Route(std::string path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[std::move(path)] = std::move(handler);
}

std::string TestHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int TestHttpServer::Served(const std::string& path) {
    std::lock_guard lock(mutex_);
    return served_[path];
}

void TestHttpServer::Accept() {
    while (!stop_) {
        pollfd p{listen_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, fd] { Serve(fd); });
    }
}

void TestHttpServer::Serve(int fd) {
    // Read the request head, for at most 5 s and 16 KiB.
    std::string head;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384 && !stop_ &&
           std::chrono::steady_clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        char buf[1024];
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) break;
        head.append(buf, static_cast<size_t>(n));
    }
    std::string path;
    size_t sp = head.find(' ');
    // For "GET /ok HTTP/1.1" the spaces are at 3 and 7, so the path is the 7 - 3 - 1 = 3
    // characters from index 4, "/ok". Any other method leaves the path empty.
    if (head.rfind("GET ", 0) == 0 && sp != std::string::npos)
        path = head.substr(sp + 1, head.find(' ', sp + 1) - sp - 1);
    Handler h;
    {
        // The handler is copied so that it can run unlocked; a slow one then holds up neither
        // Route, Served nor other connections.
        std::lock_guard lock(mutex_);
        auto it = routes_.find(path);
        if (it != routes_.end()) h = it->second;
        ++served_[path];
    }
    if (h)
        h(fd, *this);
    else
        Reply(fd, 404, "Not Found", "no route");
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

void TestHttpServer::Send(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return, where SIGPIPE would by default end the test process.
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

void TestHttpServer::Reply(int fd, int status, const std::string& reason, const std::string& body,
                           const std::vector<std::pair<std::string, std::string>>& headers) {
    std::string out = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
    for (const auto& [n, v] : headers)
        out += n + ": " + v + "\r\n";
    out += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    out += body;
    Send(fd, out);
}

} // namespace bd::test
