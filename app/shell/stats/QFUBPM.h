// The usage statistics' machinery. An agent names the installation; the
// collector queues triggers (one request each) and its worker thread sends
// them in order, each as one GET whose answer is read and dropped. Nothing
// leaves the machine unless the machine setting "QORVANTEL/StatsHost" names
// a plain host (optionally ":port"): the requests go to https://<host><path>
// with the peer and host verified, a 2 s connection limit and a 10 s limit
// in all. No failure is reported: a request that fails is dropped.
// Executives keep counts by producers (QFUBPMCounts.h); the collector owns
// them and queues the reports they make.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "QFUBPMCounts.h"

struct CQFUBPMAgent {
    std::string productCode;
    std::string machineId; // "usmid": a random id of the installation, nothing of the user
    std::string userAgent;
    std::string language;  // "lang", lower case
};

// One pending request.
class CQFUBPMTrigger {
public:
    explicit CQFUBPMTrigger(const CQFUBPMAgent* agent) : m_pAgent(agent) {}
    virtual ~CQFUBPMTrigger() = default;
    // The request's path and query ("/path?..."); false (url emptied) when
    // it cannot be built.
    virtual bool BuildUrl(std::string& url) = 0;

protected:
    const CQFUBPMAgent* m_pAgent;
};

class CQFUBPMCollector {
public:
    explicit CQFUBPMCollector(std::unique_ptr<CQFUBPMAgent> agent);
    virtual ~CQFUBPMCollector();
    CQFUBPMCollector(const CQFUBPMCollector&) = delete;
    CQFUBPMCollector& operator=(const CQFUBPMCollector&) = delete;

    // 0 without agent; else starts the worker and answers 1.
    virtual int Start();
    // Ends the worker (a request under way ends at its limits), drops the
    // agent and empties the executives; waiting triggers stay queued,
    // unsent, until destruction.
    virtual void Stop();
    // Queues the trigger (ownership taken) and wakes the worker; 0 (trigger
    // deleted) before Start or after Stop.
    int PushTrigger(CQFUBPMTrigger* trigger);
    // Queues a report's trigger; this machinery alone has no request path
    // for reports and drops them.
    virtual void PostReport(std::unique_ptr<CQFUBPMRepProducer> report) { (void)report; }
    // Deletes every producer of every executive (the executives stay).
    void ClearExecutives();
    const CQFUBPMAgent* Agent() const { return m_pAgent.get(); }
    int QueuedCount();

    // Bit 0: counting suspended (while copies of clips and objects are made).
    enum : uint32_t { kCountingSuspended = 1 };
    uint32_t m_nFlags = 0;
    std::vector<std::unique_ptr<CQFUBPMExecutive>> m_executives;

protected:
    void Run();
    // The worker runs and counting is not suspended.
    bool IsCounting() const { return m_running && !(m_nFlags & kCountingSuspended); }

    std::unique_ptr<CQFUBPMAgent> m_pAgent;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::unique_ptr<CQFUBPMTrigger>> m_queue;
    bool m_stop = false, m_running = false;
    std::thread m_worker;
};

// The https address of a request path, empty while the host setting is
// empty or not a plain host.
std::string ZE_UsageRequestUrl(const std::string& pathAndQuery);
