#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// One connection's byte stream, plain or TLS.
class Channel {
public:
    // Both handles are only borrowed: Serve frees the TLS object and Run closes the descriptor. A
    // null ssl means a plain connection.
    Channel(int fd, SSL* ssl) : m_fd(fd), m_ssl(ssl) {}
    int Read(char* buffer, int size) { return m_ssl ? SSL_read(m_ssl, buffer, size) : int(::recv(m_fd, buffer, size_t(size), 0)); }
    bool Write(const char* data, size_t size)
    {
        while (size) {
            // A call may take only part of the data, so the loop goes on with the rest.
            // MSG_NOSIGNAL covers plain sockets only; SSL_write has no such flag and relies on
            // SIGPIPE being ignored.
            const int n = m_ssl ? SSL_write(m_ssl, data, int(size)) : int(::send(m_fd, data, size, MSG_NOSIGNAL));
            if (n <= 0)
                return false;
            data += n;
            size -= size_t(n);
        }
        return true;
    }

private:
    int m_fd;
    SSL* m_ssl;
};

const char* Reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    default: return "Status";
    }
}

} // namespace

LoopbackServer::LoopbackServer(std::map<std::string, Route> routes, const std::string& certificate,
                               const std::string& key)
    : m_routes(std::move(routes))
{
    // TLS writes to a client that hung up (a refused certificate) must not
    // end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    if (!certificate.empty()) {
        m_ssl = SSL_CTX_new(TLS_server_method());
        if (SSL_CTX_use_certificate_file(m_ssl, certificate.c_str(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_use_PrivateKey_file(m_ssl, key.c_str(), SSL_FILETYPE_PEM) != 1) {
            // Leaves before a socket or thread exists. The context is set to null so that the
            // destructor doesn't free it a second time.
            SSL_CTX_free(m_ssl);
            m_ssl = nullptr;
            return;
        }
    }
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left at 0, so the system picks a free one, and getsockname tells which.
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(m_listen, 8) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(m_listen);
        m_listen = -1;
        return;
    }
    m_port = ntohs(address.sin_port);
    // Started last, as Run uses the socket, the routes and the TLS context at once.
    m_thread = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer()
{
    // The order matters: the thread has to be finished before the socket it polls is closed. An
    // idle thread notices the flag within about 20 ms; a connection being served is completed
    // first.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listen >= 0)
        ::close(m_listen);
    if (m_ssl)
        SSL_CTX_free(m_ssl);
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return std::string(m_ssl ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port) + path;
}

std::string LoopbackServer::LastHead() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_lastHead;
}

void LoopbackServer::Run()
{
    while (!m_stop) {
        pollfd p {m_listen, POLLIN, 0};
        // The short timeout brings the loop back to m_stop even when no client ever connects.
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // Counted before the handshake, so a client that then refuses the certificate is included.
        ++m_connections;
        Serve(fd);
        ::close(fd);
    }
}

void LoopbackServer::Serve(int fd)
{
    // A client that falls silent would otherwise hold up the only thread, and with it the
    // destructor, for good.
    timeval timeout {5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    SSL* ssl = nullptr;
    if (m_ssl) {
        ssl = SSL_new(m_ssl);
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) != 1) { // the client refused the certificate
            SSL_free(ssl);
            return;
        }
    }
    Channel channel(fd, ssl);
    std::string data;
    char buffer[4096];
    size_t headEnd;
    // The head may arrive in several parts, so the search is repeated after each read. If the
    // client stops before the blank line, no answer is sent.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const int n = channel.Read(buffer, sizeof buffer);
        if (n <= 0)
            break;
        data.append(buffer, size_t(n));
    }
    if (headEnd != std::string::npos) {
        const std::string head = data.substr(0, headEnd);
        size_t contentLength = 0;
        const size_t at = head.find("Content-Length: ");
        // The name is matched exactly as written, and 16 is its length with colon and blank.
        // Without this header the body is taken as complete.
        if (at != std::string::npos)
            contentLength = std::stoul(head.substr(at + 16));
        // Reading the head may have brought in the start of the body, which is kept here; the 4
        // skips the blank line's "\r\n\r\n".
        std::string body = data.substr(headEnd + 4);
        while (body.size() < contentLength) {
            const int n = channel.Read(buffer, sizeof buffer);
            if (n <= 0)
                break;
            body.append(buffer, size_t(n));
        }
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_lastHead = head;
        }
        // In "GET /json HTTP/1.1" the path starts at 4 and the next blank is at 9, which gives the
        // 5 characters "/json".
        const size_t pathStart = head.find(' ') + 1;
        const std::string path = head.substr(pathStart, head.find(' ', pathStart) - pathStart);
        auto route = m_routes.find(path);
        // A route named "*" takes any path without a route of its own; if there is none either,
        // the answer is 404.
        if (route == m_routes.end())
            route = m_routes.find("*");
        Reply reply = route != m_routes.end() ? route->second(head, body) : Reply {404, "text/plain", "missing"};
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
        if (!reply.type.empty())
            out += "Content-Type: " + reply.type + "\r\n";
        // The full size is announced even when sendOnly cuts the body, which is how a client gets
        // to see a broken transfer.
        out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
        channel.Write(out.data(), out.size());
        if (reply.pauseMs > 0) // a slow answer waits after its head, too
            ::usleep(useconds_t(reply.pauseMs) * 1000);
        const size_t send = std::min(reply.sendOnly, reply.body.size());
        // Without a piece size everything goes out in one write. The step is 0 only when there is
        // nothing to send, and then the loop doesn't run.
        const size_t piece = reply.pieceSize ? reply.pieceSize : send;
        for (size_t i = 0; i < send; i += piece) {
            if (!channel.Write(reply.body.data() + i, std::min(piece, send - i)))
                break;
            if (reply.pieceSize)
                ::usleep(reply.pauseMs > 0 ? useconds_t(reply.pauseMs) * 1000 : 500);
        }
    }
    if (ssl) {
        // Sends the TLS closing notice while the socket is still open; Run closes the descriptor
        // after Serve returns.
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
}
