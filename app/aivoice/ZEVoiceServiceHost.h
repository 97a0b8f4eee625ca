// CZEVoiceServiceHost: starts and ends QorVantelVoice, the text-to-speech
// service on this machine. It starts the program by its absolute path with
// a fresh one-time password in its environment, reads the port and the
// certificate it prints, and at the end sends SIGTERM, waits and reaps.
// Owned by the text-to-speech client; its worker starts it, the client's
// owner ends it after the worker has stopped.
#pragma once

#include <memory>
#include <string>
#include <thread>

struct SZE_CHILD_PROCESS;

struct SZE_VOICE_ENDPOINT {
    std::string baseUrl;  // "https://127.0.0.1:<port>"
    std::string caPem;    // the one certificate to trust for it
    std::string password; // the one password it accepts
};

class CZEVoiceServiceHost {
public:
    // program: the service's absolute path.
    explicit CZEVoiceServiceHost(std::string program);
    ~CZEVoiceServiceHost();
    CZEVoiceServiceHost(const CZEVoiceServiceHost&) = delete;
    CZEVoiceServiceHost& operator=(const CZEVoiceServiceHost&) = delete;

    // Starts the service unless it runs; true with its endpoint (restarted:
    // a new service, so a token of the old one is void). False, logged,
    // when it cannot start or prints no port and certificate within
    // startTimeoutMs.
    bool EnsureRunning(SZE_VOICE_ENDPOINT& endpoint, bool& restarted, int startTimeoutMs = 20000);
    // SIGTERM, wait (then SIGKILL after a while, logged), reap.
    void Stop();
    // The running service's process id, or 0.
    int ProcessId() const;
    // The service beside the running program ("<bin>/QorVantelVoice").
    static std::string DefaultProgram();

private:
    std::string m_program;
    std::unique_ptr<SZE_CHILD_PROCESS> m_process;
    SZE_VOICE_ENDPOINT m_endpoint;
    std::thread m_drain; // reads what the service writes after its start
};
