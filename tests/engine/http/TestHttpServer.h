#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bd::test {

// A small HTTP/1.1 server on 127.0.0.1 for tests: one thread per connection, every read and wait bounded,
// stopped (and joined) by its destructor. Routes map a path to a handler that writes the raw reply.
class TestHttpServer final {
public:
    // Writes the reply on `fd`; may sleep while !stopping() to play a slow server.
    using Handler = std::function<void(int fd, const TestHttpServer& server)>;

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    void Route(std::string path, Handler handler);
    // "http://127.0.0.1:PORT" + path.
    std::string Url(const std::string& path) const;
    int Port() const { return port_; }
    bool stopping() const { return stop_; }
    // Requests served so far, by path.
    int Served(const std::string& path);

    // Writes a whole reply with Content-Length and Connection: close.
    static void Reply(int fd, int status, const std::string& reason, const std::string& body,
                      const std::vector<std::pair<std::string, std::string>>& headers = {});
    static void Send(int fd, const std::string& bytes);

private:
    void Accept();
    void Serve(int fd);

    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> connections_;
    std::map<std::string, Handler> routes_;
    std::map<std::string, int> served_;
};

} // namespace bd::test
