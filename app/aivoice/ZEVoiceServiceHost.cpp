/*
 * Runs the voice service as a child process and hands out the address, certificate and password
 * needed to talk to it. EnsureRunning returns the stored endpoint while the child lives; otherwise
 * it clears the old one away, starts a new one and waits for its start text. From then on a thread
 * empties the child's pipes until they close. Nothing here takes a lock, so EnsureRunning and Stop
 * must not overlap.
 */
#include "ZEVoiceServiceHost.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <poll.h>
#include <unistd.h>

#include <openssl/rand.h>

#include "VXLog.h"
#include "ZEChildProcess.h"

namespace {

std::string OneTimePassword()
{
    // 24 random bytes become 48 hex digits, the high half first: 0xA3 gives "a3". An empty result
    // means no random bytes could be had, and EnsureRunning then starts nothing.
    unsigned char raw[24];
    if (RAND_bytes(raw, sizeof raw) != 1)
        return {};
    static const char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned char c : raw) {
        text += kHex[c >> 4];
        text += kHex[c & 15];
    }
    return text;
}

// Reads lines from fd until the certificate's end line or the deadline.
bool ReadStart(int fd, int timeoutMs, std::string& out)
{
    // The deadline is fixed once and the time left is worked out anew each round, so neither
    // output in small pieces nor an interrupted poll can stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    char buffer[4096];
    while (out.find("-----END CERTIFICATE-----\n") == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0 || out.size() > 65536)
            return false;
        pollfd p {fd, POLLIN, 0};
        const int ready = poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        // Zero means the pipe was closed before the certificate was complete, for instance because
        // the service ended early.
        if (got <= 0)
            return false;
        out.append(buffer, size_t(got));
    }
    return true;
}

} // namespace

CZEVoiceServiceHost::CZEVoiceServiceHost(std::string program) : m_program(std::move(program)) {}

CZEVoiceServiceHost::~CZEVoiceServiceHost()
{
    Stop();
}

std::string CZEVoiceServiceHost::DefaultProgram()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // A program at /opt/app/bin/main gives /opt/app/bin/QorVantelVoice. When the link cannot be
    // read the result is empty, which EnsureRunning refuses as not absolute.
    return error ? std::string() : (self.parent_path() / "QorVantelVoice").string();
}

int CZEVoiceServiceHost::ProcessId() const
{
    return m_process && !m_process->IsReaped() ? int(m_process->processId) : 0;
}

bool CZEVoiceServiceHost::EnsureRunning(SZE_VOICE_ENDPOINT& endpoint, bool& restarted, int startTimeoutMs)
{
    restarted = false;
    if (m_process && !m_process->Wait(0)) {
        endpoint = m_endpoint;
        return true;
    }
    // A service that ended by itself still leaves its record and its drain thread. The thread must
    // be joined before m_drain is assigned again, since assigning to a joinable std::thread ends
    // the program.
    Stop();
    if (m_program.empty() || m_program.front() != '/') {
        VXI_LogOut(EVX_LOG_ERROR, "CZEVoiceServiceHost: the voice service has no absolute path");
        return false;
    }
    const std::string password = OneTimePassword();
    if (password.empty())
        return false;
    const std::vector<std::string> environment = {"QV_VOICE_TOKEN=" + password};
    auto process = std::make_unique<SZE_CHILD_PROCESS>();
    if (ZE_RunProcessWithPipes({m_program}, process.get(), &environment) != 0) {
        VXI_LogOut(EVX_LOG_ERROR, "CZEVoiceServiceHost: cannot start %s", m_program.c_str());
        return false;
    }
    std::string start;
    const bool ready = ReadStart(process->output->GetHandle(), startTimeoutMs, start);
    int port = 0;
    const size_t pem = start.find("-----BEGIN CERTIFICATE-----");
    // The output has to begin with the port, as in "port 40123", and the certificate follows.
    // Nothing is stored in the members until both are there, so a failed start leaves no endpoint
    // behind.
    if (!ready || sscanf(start.c_str(), "port %d", &port) != 1 || port <= 0 || port > 65535 ||
        pem == std::string::npos) {
        VXI_LogOut(EVX_LOG_ERROR, "CZEVoiceServiceHost: %s gave no port and certificate", m_program.c_str());
        ::kill(pid_t(process->processId), SIGTERM);
        process->Wait(5000);
        return false; // the record reaps what is left
    }
    m_endpoint.baseUrl = "https://127.0.0.1:" + std::to_string(port);
    // 26 is the length of the end line with its line break, so the copy runs from the BEGIN line
    // through that break and leaves the port line out.
    m_endpoint.caPem = start.substr(pem, start.find("-----END CERTIFICATE-----\n") + 26 - pem);
    m_endpoint.password = password;
    m_process = std::move(process);
    // Whatever the service writes later is read (errors logged), so a full
    // pipe never holds it.
    const int out = m_process->output->GetHandle(), err = m_process->errors->GetHandle();
    m_drain = std::thread([out, err] {
        pollfd p[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
        char buffer[1024];
        int open = 2;
        while (open > 0 && poll(p, 2, -1) > 0) {
            for (pollfd& one : p) {
                if (one.fd < 0 || !(one.revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                const ssize_t got = read(one.fd, buffer, sizeof buffer - 1);
                if (got <= 0) {
                    // poll skips a negative descriptor, so a closed pipe no longer wakes the loop
                    // while the other one is still read.
                    one.fd = -1;
                    --open;
                } else if (one.fd == err) {
                    // The read left one byte free for this zero. What comes from the output pipe
                    // is read and dropped.
                    buffer[got] = 0;
                    VXI_LogOut(EVX_LOG_WARNING, "QorVantelVoice: %s", buffer);
                }
            }
        }
    });
    VXI_LogOut(EVX_LOG_INFO, "CZEVoiceServiceHost: the voice service runs on port %d", port);
    endpoint = m_endpoint;
    restarted = true;
    return true;
}

void CZEVoiceServiceHost::Stop()
{
    if (m_process) {
        // Only a child that still runs is signalled; once reaped, its number may belong to another
        // process.
        if (!m_process->Wait(0)) {
            ::kill(pid_t(m_process->processId), SIGTERM);
            if (!m_process->Wait(10000)) {
                VXI_LogOut(EVX_LOG_WARNING, "CZEVoiceServiceHost: the voice service did not end on SIGTERM");
                m_process->Terminate();
                m_process->Wait(-1);
            }
        }
    }
    // The drain ends when both pipes close with the process.
    if (m_drain.joinable())
        m_drain.join();
    // The record goes after the join, because the drain thread uses its pipe handles by number.
    m_process.reset();
    m_endpoint = SZE_VOICE_ENDPOINT {};
}
