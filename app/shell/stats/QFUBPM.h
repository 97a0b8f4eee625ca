// The usage statistics' machinery. An agent names the installation; the
// collector queues triggers (one request each) and its worker thread sends
// them in order, each as one GET whose answer is read and dropped. Nothing
// leaves the machine unless the machine setting "QORVANTEL/StatsHost" names
// a plain host (optionally ":port"): the requests go to https://<host><path>
// with the peer and host verified, a 2 s connection limit and a 10 s limit
// in all. No failure is reported: a request that fails is dropped.
// Executives keep counts by producers; a director counts hints {key, count}
// and its report appends "type" and "vid_<key>" pairs.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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

// A report: turns counts into query pairs.
class CQFUBPMRepProducer {
public:
    CQFUBPMRepProducer(const char* type, int kind) : m_type(type ? type : ""), m_nKind(kind) {}
    virtual ~CQFUBPMRepProducer() = default;
    virtual bool AppendQuery(std::string& url) = 0;
    int GetKind() const { return m_nKind; }

protected:
    std::string m_type;
    int m_nKind;
};

// Hints {key, count} in the order their keys first came.
using QFHints = std::vector<std::pair<int, int>>;

class CQFUBPMRepDirector : public CQFUBPMRepProducer {
public:
    using CQFUBPMRepProducer::CQFUBPMRepProducer;
    // False without hints or type; else "type" and a "vid_<key>" pair per hint.
    bool AppendQuery(std::string& url) override;
    QFHints m_hints;
};

// A producer counting the values of its records as hints.
class CQFUBPMDirector {
public:
    explicit CQFUBPMDirector(int key) : m_nKey(key) {}
    int GetKey() const { return m_nKey; }
    // The value's new count.
    int Add(int value);
    // The remaining count, -1 when the value had none; a hint at 0 goes.
    int Remove(int value);
    int GetCount() const { return int(m_hints.size()); }
    const QFHints& Hints() const { return m_hints; }

private:
    int m_nKey;
    QFHints m_hints;
};

class CQFUBPMCollector {
public:
    explicit CQFUBPMCollector(std::unique_ptr<CQFUBPMAgent> agent);
    virtual ~CQFUBPMCollector();
    CQFUBPMCollector(const CQFUBPMCollector&) = delete;
    CQFUBPMCollector& operator=(const CQFUBPMCollector&) = delete;

    // 0 without agent; else starts the worker and answers 1.
    virtual int Start();
    // Ends the worker (a request under way ends at its limits) and drops the
    // agent; waiting triggers stay queued, unsent, until destruction.
    virtual void Stop();
    // Queues the trigger (ownership taken) and wakes the worker; 0 (trigger
    // deleted) before Start or after Stop.
    int PushTrigger(CQFUBPMTrigger* trigger);
    const CQFUBPMAgent* Agent() const { return m_pAgent.get(); }
    int QueuedCount();

protected:
    void Run();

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
