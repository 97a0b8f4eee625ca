// A web server on the loopback address for tests: every request gets the same
// answer (status line, content type, body), or none at all when silent (the
// connection stays open until the server goes). It counts the requests and
// keeps the last request line. One thread, stopped and joined with the object.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The server thread and the test share the stop flag and the request count as atomics, and the
// last request line under the mutex. The list of held connections has no lock: the thread alone
// fills it, and the destructor reads it after the join.
class LocalHttpAnswer {
public:
    LocalHttpAnswer(std::string status, std::string body, bool silent = false)
        : m_status(std::move(status)), m_body(std::move(body)), m_silent(silent)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port is left at 0 in the address, so the system picks a free one and getsockname
        // reads it back. If a step fails, m_port stays 0.
        if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(m_fd, 8) == 0 && ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~LocalHttpAnswer()
    {
        // The flag is set before the join, or the thread would never end. The descriptors are
        // closed after it, when the thread can no longer use them.
        m_stop = true;
        m_thread.join();
        for (int fd : m_open)
            ::close(fd);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    LocalHttpAnswer(const LocalHttpAnswer&) = delete;
    LocalHttpAnswer& operator=(const LocalHttpAnswer&) = delete;

    std::string Url(const std::string& path = "/version") const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    int Requests() const { return m_requests.load(); }
    std::string LastRequestLine() const
    {
        std::lock_guard lock(m_lock);
        return m_line;
    }

private:
    void Serve()
    {
        while (!m_stop) {
            pollfd wait{m_fd, POLLIN, 0};
            // The 50 ms limit lets the loop look at the stop flag while no client comes.
            if (::poll(&wait, 1, 50) <= 0)
                continue;
            const int client = ::accept(m_fd, nullptr, nullptr);
            if (client < 0)
                continue;
            std::string request;
            char buffer[1024];
            // Reads up to the blank line that ends the headers, searching all the text so far
            // because it may be split between two reads. Two seconds without data, a close or an
            // error ends the wait, and what came is still counted and answered.
            while (request.find("\r\n\r\n") == std::string::npos) {
                pollfd in{client, POLLIN, 0};
                if (::poll(&in, 1, 2000) <= 0)
                    break;
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                request.append(buffer, size_t(n));
            }
            {
                std::lock_guard lock(m_lock);
                // Without a line end find gives npos, and the whole text is kept.
                m_line = request.substr(0, request.find("\r\n"));
            }
            // Counted after the line is stored and before the answer goes out, so a client that
            // has its answer finds both up to date.
            ++m_requests;
            if (m_silent) {
                // Closing the connection here would tell the client that no answer is coming,
                // instead of leaving it waiting.
                m_open.push_back(client);
                continue;
            }
            const std::string answer = "HTTP/1.0 " + m_status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                                       std::to_string(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body;
            ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    std::string m_status, m_body;
    bool m_silent;
    int m_fd = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    mutable std::mutex m_lock;
    std::string m_line;
    std::vector<int> m_open; // the silent server's connections
    std::thread m_thread;
};
