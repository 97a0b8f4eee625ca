/*
 * Turns a submitted job into MP3 data through a voice service, which is either a configured host
 * or a local one that this client keeps running. Submit stores the job and wakes or starts the
 * worker, whose step ZE_TTSWorkStep logs in and then lets Synthesize take the job and post it.
 * Progress shows in m_nBusy and m_nStatus, and the audio lands in the job's reply record. m_lock
 * guards the pending and last job pointers. Shutdown ends the worker before it drops the service
 * and token that the worker uses.
 */
#include "ZETTSClient.h"

#include "QFWorkProc.h"
#include "VXLog.h"
#include "ZEHttpPost.h"
#include "ZEJson.h"
#include "ZEQtText.h"
#include "ZESystemInfo.h"
#include "ZEVoiceServiceHost.h"

namespace {

constexpr const char* kLoginPath = "/api/v1/token/authenticate";
constexpr const char* kSynthesisPath = "/api/v1/voice-synthesis";

bool IsLocal(const std::string& host)
{
    return host.empty() || host == "local";
}

} // namespace

bool ZE_LooksLikeMp3(const uint8_t* data, int64_t length)
{
    if (!data || length < 4)
        return false;
    if (data[0] == 'I' && data[1] == 'D' && data[2] == '3')
        return true;
    // Frame sync (11 bits), a known MPEG version and layer III, II or I.
    return data[0] == 0xFF && (data[1] & 0xE0) == 0xE0 && (data[1] & 0x18) != 0x08 && (data[1] & 0x06) != 0;
}

CZETTSClient::CZETTSClient(const SZE_TTS_SETTINGS& settings)
    : m_pPost(std::make_unique<CZEHttpPost>()), m_settings(settings)
{
    m_pPost->m_nConnectTimeout = settings.connectTimeoutMs;
    m_pPost->m_nLowSpeedTime = settings.lowSpeedTimeS;
    m_pPost->m_nLowSpeedLimit = settings.lowSpeedLimit;
    // Only a local service gets a host object; elsewhere a null m_pHost means that the configured
    // address is used.
    if (IsLocal(settings.host))
        m_pHost = std::make_unique<CZEVoiceServiceHost>(
            settings.serviceProgram.empty() ? CZEVoiceServiceHost::DefaultProgram() : settings.serviceProgram);
    m_pEndpoint = std::make_unique<SZE_VOICE_ENDPOINT>();
}

CZETTSClient::~CZETTSClient()
{
    Shutdown();
}

// Rewrites the one header block that both kinds of post send, so it has to be rebuilt whenever a
// token is gained or dropped. The token line ends without CR LF, which CZEHttpPost::Post accepts
// for the last line.
const CVXWString& CZETTSClient::BuildHeaders(bool withToken)
{
    std::string block = "Content-Type: application/json\r\nService-Code: " + m_settings.serviceCode + "\r\n";
    if (withToken)
        block += "Authorization:Bearer " + m_strToken;
    m_strHeaders = ZE_FromQString(QString::fromStdString(block));
    return m_strHeaders;
}

// For a configured host caPem stays null. For a local service it points into m_pEndpoint and is
// valid only as long as that object is.
bool CZETTSClient::Endpoint(std::string& baseUrl, const std::string*& caPem, std::string& password)
{
    caPem = nullptr;
    if (!m_pHost) {
        baseUrl = m_settings.host;
        password = m_settings.password;
        return true;
    }
    bool restarted = false;
    if (!m_pHost->EnsureRunning(*m_pEndpoint, restarted))
        return false;
    if (restarted) {
        // A new service knows no token of an old one.
        m_nTokenTime = 0;
        m_strToken.clear();
    }
    baseUrl = m_pEndpoint->baseUrl;
    caPem = &m_pEndpoint->caPem;
    password = m_pEndpoint->password;
    return true;
}

int CZETTSClient::Login()
{
    if (!m_pPost)
        return 0;
    std::string baseUrl, password;
    const std::string* caPem = nullptr;
    // This comes before the token check, because Endpoint resets m_nTokenTime when the service was
    // restarted and so forces a new login.
    if (!Endpoint(baseUrl, caPem, password)) {
        VXI_LogOut(EVX_LOG_ERROR, "CZETTSClient::Login: the voice service cannot start");
        return 0;
    }
    // A time of 0 means no token; a token younger than ZE_TTS_TOKEN_LIFETIME is used again without
    // a post.
    if (m_nTokenTime != 0 && ZE_GetLocalTimeStamp() - m_nTokenTime < ZE_TTS_TOKEN_LIFETIME)
        return 1;
    BuildHeaders(false);
    const std::string body =
        "{\n\"email\":" + ZE_JsonQuote(m_settings.account) + ",\n\"password\":" + ZE_JsonQuote(password) + "\n}\n";
    SZE_RECV_DATA reply;
    ++m_nPostCount;
    const int posted =
        m_pPost->Post(baseUrl + kLoginPath, m_strHeaders, body.data(), int(body.size()), &reply, caPem);
    CZEJsonData json;
    CZEJsonObject data;
    std::string message, token;
    // Every condition must hold, down to a token that is not empty, before the token is stored and
    // the headers are rebuilt with it.
    if (posted && reply.m_pData &&
        json.Parse(reinterpret_cast<const char*>(reply.m_pData),
                   reinterpret_cast<const char*>(reply.m_pData) + reply.m_nDataLength) &&
        json.IsSuccess() && json.GetStringUtf8("message", message) && message == "authenticate" &&
        json.GetObject("data", data) && data.GetStringUtf8("access_token", token) && !token.empty()) {
        m_strToken = token;
        m_nTokenTime = ZE_GetLocalTimeStamp();
        BuildHeaders(true);
        return 1;
    }
    VXI_LogOut(EVX_LOG_WARNING, "CZETTSClient::Login: the service refused the login (HTTP %u)",
               m_pPost->m_nStatusCode);
    return 0;
}

// Returns 1 both when work was started and when the job already holds matching audio; started
// tells the two apart. StartWorker must have succeeded before, as a missing worker is answered
// with ZE_TTS_BAD_INPUT.
int CZETTSClient::Submit(SZE_TTS_JOB* job, int& started)
{
    started = 0;
    if (!job || !m_pWorker) {
        m_nStatus = ZE_TTS_BAD_INPUT;
        return 0;
    }
    if (ZE_RecvDataGetSize(job->m_pReply) != 0) {
        // The stored hash shows whether the job still matches the audio it holds. A hash of 0
        // stands for no result and never matches, so the job is synthesized again.
        if (ZE_TTSJobHash(job) == job->m_nResultHash && job->m_nResultHash != 0) {
            SetLastJob(job);
            return 1;
        }
        job->m_nResultHash = 0;
    }
    started = 1;
    {
        std::lock_guard<std::recursive_mutex> hold(m_lock);
        // This is a single slot, not a queue: a job submitted before the worker takes the previous
        // one replaces it.
        m_pPendingJob = job;
    }
    // Set before the worker wakes, so that this cannot overwrite the 0 the worker stores when it
    // is done.
    m_nBusy = 1;
    if (m_pWorker->HasThread()) {
        m_pWorker->Wake();
    } else if (!m_pWorker->Start()) {
        m_nStatus = ZE_TTS_FAILED;
        m_nBusy = 0;
        return 0;
    }
    return 1;
}

int CZETTSClient::PostSynthesis(SZE_TTS_JOB* job, const std::string& body, const std::atomic<int32_t>* cancel)
{
    std::string baseUrl, password;
    const std::string* caPem = nullptr;
    if (!Endpoint(baseUrl, caPem, password))
        return 0;
    // The flag is attached for the synthesis post only and removed afterwards, so the post in
    // Login runs without it.
    m_pPost->m_pCancelFlag = cancel;
    ++m_nPostCount;
    const int posted =
        m_pPost->Post(baseUrl + kSynthesisPath, m_strHeaders, body.data(), int(body.size()), job->m_pReply, caPem);
    m_pPost->m_pCancelFlag = nullptr;
    return posted;
}

int CZETTSClient::Synthesize(const std::atomic<int32_t>* cancel)
{
    SZE_TTS_JOB* job = nullptr;
    {
        std::lock_guard<std::recursive_mutex> hold(m_lock);
        // Taking the job and emptying the slot under one lock makes it run only once; a job
        // submitted later waits for the next step.
        job = m_pPendingJob;
        m_pPendingJob = nullptr;
    }
    // Having no job is normal: the first step after StartWorker may only log in, and the status
    // stays ZE_TTS_OK.
    if (!job || !m_pPost)
        return 0;
    std::string body;
    if (!ZE_TTSJobBuildBody(job, body)) {
        SetLastJob(nullptr);
        m_nStatus = ZE_TTS_BAD_INPUT;
        return 0;
    }
    int posted = PostSynthesis(job, body, cancel);
    // A refused token (the service forgot it) is dropped; one new login and
    // one more try.
    if (!posted && m_pPost->m_nStatusCode == 401 && !(cancel && cancel->load())) {
        // Without this reset Login would find the token still young and return without posting.
        m_nTokenTime = 0;
        m_strToken.clear();
        BuildHeaders(false);
        if (Login())
            posted = PostSynthesis(job, body, cancel);
    }
    const SZE_RECV_DATA* reply = job->m_pReply;
    // Post also accepts JSON and text, so a 2xx reply of kind 1 gets this far and is turned away
    // here.
    if (posted && reply->m_nTag == ZE_RECV_BYTES && ZE_LooksLikeMp3(reply->m_pData, reply->m_nDataLength)) {
        SetLastJob(job);
        return posted;
    }
    ZE_RecvDataClear(job->m_pReply, true);
    // A cancel leaves the last job and its audio alone, while any other failure drops them through
    // SetLastJob.
    if (cancel && cancel->load() != 0) {
        m_nStatus = ZE_TTS_CANCELLED;
    } else {
        SetLastJob(nullptr);
        m_nStatus = ZE_TTS_FAILED;
        VXI_LogOut(EVX_LOG_WARNING, "CZETTSClient::Synthesize: no audio came back (HTTP %u, error %d)",
                   m_pPost->m_nStatusCode, m_pPost->m_nLastError);
    }
    return 0;
}

SZE_TTS_JOB* CZETTSClient::GetLastJob()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return m_pLastJob;
}

// A job passed in becomes the last one, and its hash is stored for the comparison in Submit; null
// clears the last job's reply and hash. Only pointers are kept, so a job must stay alive while it
// is pending or last.
void CZETTSClient::SetLastJob(SZE_TTS_JOB* job)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (job) {
        m_pLastJob = job;
        job->m_nResultHash = ZE_TTSJobHash(job);
    } else if (m_pLastJob) {
        ZE_RecvDataClear(m_pLastJob->m_pReply, true);
        m_pLastJob->m_nResultHash = 0;
        m_pLastJob = nullptr;
    }
}

bool CZETTSClient::StartWorker()
{
    if (!m_pWorker)
        m_pWorker = std::make_unique<CQFWorkProc>(ZE_TTSWorkStep, this);
    if (m_pWorker->HasThread())
        return true;
    // The first step (the login) counts as busy too.
    m_nBusy = 1;
    if (!m_pWorker->Start()) {
        // With the worker object gone, Submit refuses jobs until a later StartWorker succeeds.
        m_pWorker.reset();
        m_nBusy = 0;
        m_nStatus = ZE_TTS_FAILED;
        return false;
    }
    return true;
}

void CZETTSClient::StopWorker()
{
    if (m_pWorker) {
        m_pWorker->Stop();
        m_pWorker.reset();
    }
    // Written after the worker has been stopped, so its own last status does not remain. The jobs
    // below are only forgotten; their replies are left untouched.
    m_nStatus = ZE_TTS_OK;
    m_nBusy = 0;
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_pPendingJob = nullptr;
    m_pLastJob = nullptr;
}

void CZETTSClient::Shutdown()
{
    StopWorker();
    if (m_pHost)
        m_pHost->Stop();
    m_nTokenTime = 0;
    m_strToken.clear();
}

int CZETTSClient::ServiceProcessId() const
{
    return m_pHost ? m_pHost->ProcessId() : 0;
}

// Runs one pass of the worker. With a client given, each path clears m_nBusy last, after the
// status is set. The return value is 1 even on failure; the outcome is told through m_nStatus.
int ZE_TTSWorkStep(void* data, const std::atomic<int32_t>* stopWord, intptr_t, intptr_t)
{
    auto* client = static_cast<CZETTSClient*>(data);
    if (!client)
        return 1;
    if (stopWord && stopWord->load() != 0) {
        client->m_nStatus = ZE_TTS_CANCELLED;
        client->m_nBusy = 0;
        return 1;
    }
    client->m_nStatus = ZE_TTS_OK;
    if (!client->Login()) {
        // The job waits for no later login: it failed, and so did the last
        // result it would have been compared with.
        {
            std::lock_guard<std::recursive_mutex> hold(client->m_lock);
            client->m_pPendingJob = nullptr;
        }
        client->SetLastJob(nullptr);
        client->m_nStatus = ZE_TTS_FAILED;
        client->m_nBusy = 0;
        return 1;
    }
    client->Synthesize(stopWord);
    client->m_nBusy = 0;
    return 1;
}
