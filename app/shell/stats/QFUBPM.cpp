/*
 * Sends queued usage triggers one at a time from a worker thread. PushTrigger and Run meet at
 * m_queue under m_lock, with m_wake ending the wait; the request itself runs outside the lock, so
 * producers are not held up by the network. Start must come before pushing, and as Stop drops the
 * agent, a stopped collector cannot be started again.
 */
#include "QFUBPM.h"

#include <algorithm>

#include <QRegularExpression>
#include <QString>

#include "VXArray.h"
#include "VXLog.h"
#include "ZEHttpRequest.h"
#include "ZEMachineSettings.h"
#include "ZEQtText.h"
#include "ZEUBPMQuery.h"

namespace {

constexpr int kConnectMs = 2000, kRequestMs = 10000;

} // namespace

std::string ZE_UsageRequestUrl(const std::string& pathAndQuery)
{
    CVXWString host;
    if (!ZE_ReadMachineValue("QORVANTEL", "StatsHost", host) || host.IsEmpty())
        return {};
    // Lets through a name with an optional port, such as "host:8443"; "host/x" or "user@host"
    // fails, so the setting cannot bring a path or login of its own into the address.
    static const QRegularExpression plainHost(QStringLiteral("^[A-Za-z0-9.-]+(:[0-9]{1,5})?$"));
    const QString text = ZE_ToQString(host);
    if (!plainHost.match(text).hasMatch())
        return {};
    return "https://" + text.toStdString() + pathAndQuery;
}

CQFUBPMCollector::CQFUBPMCollector(std::unique_ptr<CQFUBPMAgent> agent) : m_pAgent(std::move(agent)) {}

CQFUBPMCollector::~CQFUBPMCollector()
{
    // Waiting triggers are deleted after Stop has freed the agent, so a trigger's destructor must
    // not read m_pAgent.
    Stop();
    std::lock_guard<std::mutex> lock(m_lock);
    m_queue.clear();
}

int CQFUBPMCollector::Start()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_pAgent)
        return 0;
    if (!m_running) {
        m_stop = false;
        m_running = true;
        m_worker = std::thread([this] { Run(); });
    }
    return 1;
}

void CQFUBPMCollector::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Set under the lock so that the worker cannot miss it between testing its condition and
        // going to sleep.
        m_stop = true;
    }
    m_wake.notify_all();
    // Joined without the lock, which the worker needs to wake and see m_stop.
    if (m_worker.joinable())
        m_worker.join();
    std::lock_guard<std::mutex> lock(m_lock);
    m_running = false;
    // Waited for the worker first: it reads the agent through its triggers.
    m_pAgent.reset();
    ClearExecutives();
}

void CQFUBPMCollector::ClearExecutives()
{
    for (const auto& executive : m_executives)
        executive->Clear();
}

int CQFUBPMCollector::PushTrigger(CQFUBPMTrigger* trigger)
{
    // Owned before any check, so a refused trigger is deleted on return.
    std::unique_ptr<CQFUBPMTrigger> owned(trigger);
    if (!trigger)
        return 0;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_running || m_stop)
            return 0;
        m_queue.push_back(std::move(owned));
    }
    m_wake.notify_one();
    return 1;
}

int CQFUBPMCollector::QueuedCount()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return int(m_queue.size());
}

void CQFUBPMCollector::Run()
{
    for (;;) {
        std::unique_ptr<CQFUBPMTrigger> trigger;
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            // Tested before the queue is touched, so a stop leaves waiting triggers unsent.
            if (m_stop)
                return;
            trigger = std::move(m_queue.front());
            m_queue.pop_front();
        }
        std::string path;
        if (!trigger->BuildUrl(path))
            continue; // dropped without a request
        const std::string url = ZE_UsageRequestUrl(path);
        if (url.empty())
            continue; // no statistics host: nothing leaves the machine
        SZE_HTTP_REQUEST request;
        request.url = ZE_FromQString(QString::fromStdString(url));
        request.connectTimeoutMs = kConnectMs;
        request.timeoutMs = kRequestMs;
        const std::string headers = "User-Agent: " + m_pAgent->userAgent + "\r\nPragma: no-cache\r\n";
        CVXArray<uint8_t> answer; // read and dropped
        if (!ZE_HttpRequest(&request, ZE_HTTP_GET, headers.c_str(), nullptr, 0, answer))
            VXI_LogOut(EVX_LOG_INFO, "usage: a request was dropped (status %d, error %d)", request.status,
                       request.error);
    }
}
