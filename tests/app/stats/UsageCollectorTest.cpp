// The usage collector: nothing is queued before Start or sent without a
// host setting; triggers go out in push order over verified https with their
// values percent-encoded; a dead server drops them; a director's report.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "QFUBPM.h"
#include "TempDir.h"
#include "ZEUBPMQuery.h"

namespace {

using Reply = LoopbackServer::Reply;
const std::string kFixtures = QV_TEST_FIXTURES;

class MachineSettings {
public:
    MachineSettings(const std::string& host, const std::string& caBundle)
    {
        std::ofstream ini(m_dir.File("machine.ini"));
        ini << "[QORVANTEL]\n";
        if (!host.empty())
            ini << "StatsHost=" << host << "\n";
        if (!caBundle.empty())
            ini << "CABundle=" << caBundle << "\n";
        setenv("QV_MACHINE_SETTINGS", m_dir.File("machine.ini").c_str(), 1);
    }
    ~MachineSettings() { unsetenv("QV_MACHINE_SETTINGS"); }

private:
    TempDir m_dir;
};

// A trigger for a path with one "face" pair after the agent's id.
class FaceTrigger : public CQFUBPMTrigger {
public:
    FaceTrigger(const CQFUBPMAgent* agent, std::string face, std::atomic<int>* built = nullptr)
        : CQFUBPMTrigger(agent), m_face(std::move(face)), m_built(built)
    {
    }
    bool BuildUrl(std::string& url) override
    {
        url = "/stat/face.qor";
        ZE_AppendQueryPair(url, "usmid", m_pAgent->machineId);
        ZE_AppendQueryPair(url, "face", m_face);
        if (m_built)
            ++*m_built;
        return true;
    }

private:
    std::string m_face;
    std::atomic<int>* m_built;
};

std::unique_ptr<CQFUBPMAgent> Agent()
{
    auto agent = std::make_unique<CQFUBPMAgent>();
    agent->machineId = "m1";
    agent->userAgent = "QorVantel";
    agent->language = "eng";
    return agent;
}

bool WaitFor(const std::function<bool()>& condition)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace

TEST(UsageCollector, TriggersGoOutInOrderOverHttpsWithTheirValuesWhole)
{
    std::mutex lock;
    std::vector<std::string> heads;
    const std::vector<std::string> faces = {"A & B Sans", "C=D #1", "Plain"};
    std::map<std::string, LoopbackServer::Route> routes;
    for (const std::string& face : faces) {
        std::string path = "/stat/face.qor";
        ZE_AppendQueryPair(path, "usmid", "m1");
        ZE_AppendQueryPair(path, "face", face);
        routes[path] = [&lock, &heads](const std::string& head, auto&) {
            std::lock_guard<std::mutex> guard(lock);
            heads.push_back(head);
            return Reply {200, "text/plain", "ok"};
        };
    }
    LoopbackServer server(routes, kFixtures + "/loopback.crt", kFixtures + "/loopback.key");
    MachineSettings settings("127.0.0.1:" + std::to_string(server.Port()), kFixtures + "/loopback.crt");
    CQFUBPMCollector collector(Agent());
    EXPECT_EQ(collector.PushTrigger(new FaceTrigger(collector.Agent(), "early")), 0) << "nothing before Start";
    EXPECT_EQ(collector.QueuedCount(), 0);
    ASSERT_EQ(collector.Start(), 1);
    for (const std::string& face : faces)
        EXPECT_EQ(collector.PushTrigger(new FaceTrigger(collector.Agent(), face)), 1);
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard<std::mutex> guard(lock);
        return heads.size() == faces.size();
    }));
    EXPECT_EQ(server.Connections(), 3);
    std::lock_guard<std::mutex> guard(lock);
    EXPECT_NE(heads[0].find("GET /stat/face.qor?usmid=m1&face=A%20%26%20B%20Sans HTTP/1.1"), std::string::npos)
        << heads[0];
    EXPECT_NE(heads[1].find("face=C%3DD%20%231 "), std::string::npos) << heads[1];
    EXPECT_NE(heads[2].find("face=Plain "), std::string::npos) << heads[2];
    EXPECT_NE(heads[0].find("User-Agent: QorVantel\r\n"), std::string::npos);
}

TEST(UsageCollector, NothingLeavesWithoutAHostOrOverAnUntrustedOrPlainLink)
{
    const struct {
        const char* what;
        bool host, tls, trusted;
    } cases[] = {
        {"no host setting", false, true, true},
        {"an untrusted certificate", true, true, false},
        {"plain http", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::atomic<int> served {0};
        std::string path = "/stat/face.qor?usmid=m1&face=x";
        LoopbackServer server({{path, [&served](auto&, auto&) {
                                    ++served;
                                    return Reply {200, "text/plain", "ok"};
                                }}},
                              c.tls ? kFixtures + "/loopback.crt" : "", c.tls ? kFixtures + "/loopback.key" : "");
        MachineSettings settings(c.host ? "127.0.0.1:" + std::to_string(server.Port()) : "",
                                 c.trusted ? kFixtures + "/loopback.crt" : "");
        std::atomic<int> built {0};
        CQFUBPMCollector collector(Agent());
        ASSERT_EQ(collector.Start(), 1);
        ASSERT_EQ(collector.PushTrigger(new FaceTrigger(collector.Agent(), "x", &built)), 1);
        ASSERT_TRUE(WaitFor([&] { return built == 1 && collector.QueuedCount() == 0; }));
        collector.Stop(); // waits for the request under way
        EXPECT_EQ(served.load(), 0);
        EXPECT_EQ(server.Connections(), c.host && c.tls ? 1 : c.host ? 1 : 0);
    }
}

TEST(UsageCollector, ADeadServerDropsTheTriggersAndStopEndsTheWorker)
{
    // A port nobody listens on.
    int port = 0;
    {
        LoopbackServer gone({});
        port = gone.Port();
    }
    MachineSettings settings("127.0.0.1:" + std::to_string(port), kFixtures + "/loopback.crt");
    std::atomic<int> built {0};
    CQFUBPMCollector collector(Agent());
    ASSERT_EQ(collector.Start(), 1);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(collector.PushTrigger(new FaceTrigger(collector.Agent(), "x", &built)), 1);
    ASSERT_TRUE(WaitFor([&] { return built == 3 && collector.QueuedCount() == 0; }));
    collector.Stop();
    EXPECT_EQ(collector.Agent(), nullptr);
    EXPECT_EQ(collector.Start(), 0) << "no agent after Stop";
    EXPECT_EQ(collector.PushTrigger(new FaceTrigger(nullptr, "late")), 0);
}

TEST(UsageCollector, ADirectorsReportListsItsHintsAndAnEmptiedOneReportsNothing)
{
    CQFUBPMDirector director(1);
    EXPECT_EQ(director.Add(3), 1);
    EXPECT_EQ(director.Add(7), 1);
    EXPECT_EQ(director.Add(3), 2);
    CQFUBPMRepDirector report("add_tclip", 1);
    report.m_hints = director.Hints();
    std::string url = "/stat/clip.qor";
    ASSERT_TRUE(report.AppendQuery(url));
    EXPECT_EQ(url, "/stat/clip.qor?type=add_tclip&vid_3=2&vid_7=1");
    EXPECT_EQ(director.Remove(7), 0);
    EXPECT_EQ(director.Remove(3), 1);
    EXPECT_EQ(director.Remove(3), 0);
    EXPECT_EQ(director.Remove(3), -1);
    EXPECT_EQ(director.GetCount(), 0);
    CQFUBPMRepDirector empty("add_tclip", 1);
    empty.m_hints = director.Hints();
    std::string none = "/stat/clip.qor";
    EXPECT_FALSE(empty.AppendQuery(none));
    EXPECT_EQ(none, "/stat/clip.qor");
}
