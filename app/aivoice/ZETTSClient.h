// CZETTSClient: the text-to-speech client. It logs in for a bearer token
// (kept 176400 s), posts one synthesis job at a time from its worker thread
// and keeps the last successful result, so an unchanged job is answered
// without a request. Its service is the one named by the settings or, by
// default, QorVantelVoice on this machine, which the first login starts.
// Owned by the AI voice context. UI thread: Submit, GetLastJob, the status
// and busy words, StartWorker, StopWorker; worker thread: the step, Login,
// Synthesize. The lock guards the pending and last job.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "VXWString.h"
#include "ZETTSJob.h"

class CQFWorkProc;
class CZEHttpPost;
class CZEVoiceServiceHost;
struct SZE_VOICE_ENDPOINT;

inline constexpr int64_t ZE_TTS_TOKEN_LIFETIME = 176400; // seconds (49 hours)

enum EZE_TTS_STATUS : int32_t { ZE_TTS_OK = 0, ZE_TTS_FAILED = 2, ZE_TTS_CANCELLED = 5, ZE_TTS_BAD_INPUT = 10 };

// What the client is built with (the settings of the program; never logged).
struct SZE_TTS_SETTINGS {
    std::string host;          // "https://host[:port]"; empty or "local": the service on this machine
    std::string account;       // the login's e-mail address
    std::string password;      // the login's password (not used for the local service)
    std::string serviceCode;   // the "Service-Code" header
    int connectTimeoutMs = 10000;
    int lowSpeedTimeS = 30;    // seconds under lowSpeedLimit that end a transfer
    int lowSpeedLimit = 100;   // bytes per second
    std::string serviceProgram; // the local service's absolute path; empty: beside the program
};

class CZETTSClient {
public:
    explicit CZETTSClient(const SZE_TTS_SETTINGS& settings);
    ~CZETTSClient();
    CZETTSClient(const CZETTSClient&) = delete;
    CZETTSClient& operator=(const CZETTSClient&) = delete;

    // The two fixed lines and, with a token, "Authorization:Bearer <token>"
    // (no blank, no line end after it).
    const CVXWString& BuildHeaders(bool withToken);
    // 1 when a usable token is held afterwards.
    int Login();
    // 1 accepted (started 1: a request runs; 0: the last result answers it);
    // 0 with the status set.
    int Submit(SZE_TTS_JOB* job, int& started);
    // Worker side: posts the pending job; nonzero when audio came back.
    int Synthesize(const std::atomic<int32_t>* cancel);
    SZE_TTS_JOB* GetLastJob();
    void SetLastJob(SZE_TTS_JOB* job);
    // Creates the worker (its first step logs in) or starts it again; false,
    // status 2, when it cannot run.
    bool StartWorker();
    // Stops and deletes the worker, status 0, pending and last job
    // forgotten; the token stays.
    void StopWorker();
    // StopWorker, then the local service ends (SIGTERM, wait, reap).
    void Shutdown();
    bool HasWorker() const { return m_pWorker != nullptr; }
    // The local service's process id, or 0.
    int ServiceProcessId() const;
    // Whether the service is the one on this machine.
    bool IsLocalService() const { return m_pHost != nullptr; }

    std::atomic<int32_t> m_nStatus {0};
    std::atomic<int32_t> m_nBusy {0};
    int64_t m_nTokenTime = 0;
    SZE_TTS_JOB* m_pPendingJob = nullptr;
    SZE_TTS_JOB* m_pLastJob = nullptr;
    std::unique_ptr<CZEHttpPost> m_pPost;
    std::recursive_mutex m_lock;
    std::unique_ptr<CQFWorkProc> m_pWorker;
    CVXWString m_strHeaders;
    std::string m_strToken;
    std::atomic<int32_t> m_nPostCount {0}; // requests made, logins included

private:
    bool Endpoint(std::string& baseUrl, const std::string*& caPem, std::string& password);
    int PostSynthesis(SZE_TTS_JOB* job, const std::string& body, const std::atomic<int32_t>* cancel);

    SZE_TTS_SETTINGS m_settings;
    std::unique_ptr<CZEVoiceServiceHost> m_pHost; // the local service, when it is the one
    std::unique_ptr<SZE_VOICE_ENDPOINT> m_pEndpoint;
};

// The worker's step: status 5 when stopping; else login and synthesis.
// Always 1 (the worker waits for the next wake-up).
int ZE_TTSWorkStep(void* client, const std::atomic<int32_t>* stopWord, intptr_t, intptr_t);
// Whether bytes begin as an MP3 does: an ID3 tag or an MPEG audio frame.
bool ZE_LooksLikeMp3(const uint8_t* data, int64_t length);
