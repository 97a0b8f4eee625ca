// A listening socket on the loopback address and a machine settings file
// whose connection-check addresses point at it (QV_MACHINE_SETTINGS names the
// file while this lives), so the program's connection check is answered
// locally; Close makes the addresses refuse (offline). Tests and the smoke
// test's host.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

class LocalSite {
public:
    explicit LocalSite(const std::string& iniPath) : m_ini(iniPath)
    {
        // Not handed to the programs a test starts: a copy there would keep the
        // port listening after Close.
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(m_fd, 16) == 0 && ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
        const std::string url = "http://127.0.0.1:" + std::to_string(m_port) + "/";
        std::ofstream(m_ini) << "[QORVANTEL]\nConnectCheck=" << url << "\nConnectCheckFallback=" << url << "\n";
        const char* old = getenv("QV_MACHINE_SETTINGS");
        m_hadOld = old != nullptr;
        if (old)
            m_old = old;
        setenv("QV_MACHINE_SETTINGS", m_ini.c_str(), 1);
    }
    ~LocalSite()
    {
        Close();
        if (m_hadOld)
            setenv("QV_MACHINE_SETTINGS", m_old.c_str(), 1);
        else
            unsetenv("QV_MACHINE_SETTINGS");
    }
    LocalSite(const LocalSite&) = delete;
    LocalSite& operator=(const LocalSite&) = delete;

    // The port stops listening: connections to it are refused.
    void Close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    const std::string& IniPath() const { return m_ini; }

private:
    std::string m_ini;
    int m_fd = -1;
    int m_port = 0;
    bool m_hadOld = false;
    std::string m_old;
};
