// A small HTTP(S) server for the request tests: one thread on 127.0.0.1 with
// an ephemeral port, answering from a route table, optionally over TLS with
// a fixture certificate. It records the last request's head and counts the
// connections it accepted. Start and stop on the test's thread.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

typedef struct ssl_ctx_st SSL_CTX;

class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string type;       // Content-Type; empty: none
        std::string body;
        size_t pieceSize = 0;   // >0: the body goes out in pieces of this size
        size_t sendOnly = SIZE_MAX; // sends only this much of the body, then closes
        int pauseMs = 0;        // >0: the pause after the head and between pieces (a slow answer)
    };
    using Route = std::function<Reply(const std::string& head, const std::string& body)>;

    // certificate and key: PEM files for TLS; empty for plain HTTP. The
    // route "*", when given, answers every path the table does not name.
    LoopbackServer(std::map<std::string, Route> routes, const std::string& certificate = {},
                   const std::string& key = {});
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return m_port; }
    std::string Url(const std::string& path) const;
    int Connections() const { return m_connections.load(); }
    std::string LastHead() const;

private:
    void Run();
    void Serve(int fd);

    std::map<std::string, Route> m_routes;
    SSL_CTX* m_ssl = nullptr;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop {false};
    std::atomic<int> m_connections {0};
    mutable std::mutex m_lock;
    std::string m_lastHead;
    std::thread m_thread;
};
