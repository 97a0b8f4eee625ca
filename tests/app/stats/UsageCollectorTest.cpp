// The usage collector: nothing is queued before Start or sent without a
// host setting; triggers go out in push order over verified https with their
// values percent-encoded; a dead server drops them; a director's report; the
// program's agent, records, triggers and request paths.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QUrl>
#include <QUrlQuery>

#include "LoopbackServer.h"
#include "MachineSettingsFile.h"
#include "QFUBPM.h"
#include "TempDir.h"
#include "ZEConnection.h"
#include "ZEMachineSettings.h"
#include "ZEQtText.h"
#include "ZESystemInfo.h"
#include "ZEUBPMCollector.h"
#include "ZEUBPMQuery.h"

namespace {

using Reply = LoopbackServer::Reply;

// A trigger for a path with one "face" pair after the agent's id.
class FaceTrigger : public CQFUBPMTrigger {
public:
    // The counter stays the test's and is only pointed to, so it has to outlive the collector that
    // holds the trigger. The tests declare it before the collector for that reason. Null means no
    // counting.
    FaceTrigger(const CQFUBPMAgent* agent, std::string face, std::atomic<int>* built = nullptr)
        : CQFUBPMTrigger(agent), m_face(std::move(face)), m_built(built)
    {
    }
    // Sets url afresh and then appends, giving "/stat/face.qor?usmid=m1&face=Plain" for the face
    // "Plain". The agent is used without a null check, so a trigger without one may be pushed only
    // where the collector refuses it. The count goes up last, when the URL is complete.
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
    // Atomic because the collector builds the URL on its worker while the test polls the count.
    std::atomic<int>* m_built;
};

// The id and the user agent given here come back in the expected requests: "usmid=m1" in the paths
// and "QorVantel" in the header.
std::unique_ptr<CQFUBPMAgent> Agent()
{
    auto agent = std::make_unique<CQFUBPMAgent>();
    agent->machineId = "m1";
    agent->userAgent = "QorVantel";
    agent->language = "eng";
    return agent;
}

// Polls about every 20 ms, and tests the condition before the limit, so one already met returns at
// once. The condition takes the locks it needs itself; a caller that held the same mutex would
// block for good.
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
    // A bare '&' or '=' would split or blur the pair and a '#' would end the query, so these names
    // arrive whole only if they are encoded.
    const std::vector<std::string> faces = {"A & B Sans", "C=D #1", "Plain"};
    std::map<std::string, LoopbackServer::Route> routes;
    for (const std::string& face : faces) {
        // The route is keyed by the path with its query, put together by the same helper as in
        // FaceTrigger::BuildUrl, so the two match to the letter.
        std::string path = "/stat/face.qor";
        ZE_AppendQueryPair(path, "usmid", "m1");
        ZE_AppendQueryPair(path, "face", face);
        // The handlers keep references to the mutex and the list, which are declared before the
        // server and so outlive it. The lock is needed because the test reads the list while
        // requests come in.
        routes[path] = [&lock, &heads](const std::string& head, auto&) {
            std::lock_guard<std::mutex> guard(lock);
            heads.push_back(head);
            return Reply {200, "text/plain", "ok"};
        };
    }
    LoopbackServer server(routes, kFixtures + "/loopback.crt", kFixtures + "/loopback.key");
    // The server's own certificate serves as the bundle, which makes it trusted for this test.
    MachineSettings settings("127.0.0.1:" + std::to_string(server.Port()), kFixtures + "/loopback.crt");
    CQFUBPMCollector collector(Agent());
    EXPECT_EQ(collector.PushTrigger(new FaceTrigger(collector.Agent(), "early")), 0) << "nothing before Start";
    // The refused trigger is not kept for later either. Sent after Start, it would also make a
    // fourth connection in the count below.
    EXPECT_EQ(collector.QueuedCount(), 0);
    ASSERT_EQ(collector.Start(), 1);
    for (const std::string& face : faces)
        EXPECT_EQ(collector.PushTrigger(new FaceTrigger(collector.Agent(), face)), 1);
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard<std::mutex> guard(lock);
        return heads.size() == faces.size();
    }));
    // One connection for each of the three accepted triggers.
    EXPECT_EQ(server.Connections(), 3);
    // Declared last and so released first: the collector and the server go away with the mutex
    // free, and no handler can be stuck on it.
    std::lock_guard<std::mutex> guard(lock);
    // The blank and " HTTP/1.1" after the value show that nothing was cut off its end; the blank
    // closing the next two searches does the same.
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
        // In each case exactly one of the three is false, so the refusal has a single cause: no
        // host in the settings, a server without TLS, or a bundle that does not name its
        // certificate.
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
        // Empty certificate and key paths make the server speak plain http. It listens in all
        // cases, also in the one where the settings do not name it.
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
        // Both parts are needed: an empty queue may only mean that the trigger was just taken out,
        // and the count alone says nothing of the queue. Neither tells that the request is over,
        // so Stop comes before the counts are read. The URL is built even without a host.
        ASSERT_TRUE(WaitFor([&] { return built == 1 && collector.QueuedCount() == 0; }));
        collector.Stop(); // waits for the request under way
        EXPECT_EQ(served.load(), 0);
        // With a host one connection arrives although nothing is served: the client gives up on
        // the certificate, or its TLS greeting is no request to the plain server. Without a host
        // nobody connects.
        EXPECT_EQ(server.Connections(), c.host && c.tls ? 1 : c.host ? 1 : 0);
    }
}

TEST(UsageCollector, ADeadServerDropsTheTriggersAndStopEndsTheWorker)
{
    // A port nobody listens on.
    int port = 0;
    {
        // Made only to be given a port; the server closes at the end of the block, and the number
        // is used while nothing listens there.
        LoopbackServer gone({});
        port = gone.Port();
    }
    MachineSettings settings("127.0.0.1:" + std::to_string(port), kFixtures + "/loopback.crt");
    std::atomic<int> built {0};
    CQFUBPMCollector collector(Agent());
    ASSERT_EQ(collector.Start(), 1);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(collector.PushTrigger(new FaceTrigger(collector.Agent(), "x", &built)), 1);
    // The count reaches 3 only if the worker goes on after the first failed request, and the empty
    // queue shows that the failed ones are not put back.
    ASSERT_TRUE(WaitFor([&] { return built == 3 && collector.QueuedCount() == 0; }));
    collector.Stop();
    EXPECT_EQ(collector.Agent(), nullptr);
    EXPECT_EQ(collector.Start(), 0) << "no agent after Stop";
    // Stop has let the agent go, so the trigger gets null. It must be refused, as building its URL
    // would use that pointer.
    EXPECT_EQ(collector.PushTrigger(new FaceTrigger(nullptr, "late")), 0);
}

// Add and Remove both return the hint's count afterwards: 3 is added twice and gives 2, then falls
// to 1 and 0. Removing a hint that is not there gives -1.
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
    // The first pair opens the query with '?' because the URL had none, and the others follow with
    // '&'. The counts themselves are listed, not shares.
    EXPECT_EQ(url, "/stat/clip.qor?type=add_tclip&vid_3=2&vid_7=1");
    EXPECT_EQ(director.Remove(7), 0);
    EXPECT_EQ(director.Remove(3), 1);
    EXPECT_EQ(director.Remove(3), 0);
    EXPECT_EQ(director.Remove(3), -1);
    EXPECT_EQ(director.GetCount(), 0);
    CQFUBPMRepDirector empty("add_tclip", 1);
    empty.m_hints = director.Hints();
    std::string none = "/stat/clip.qor";
    // Without hints not even the type is appended: the URL stays as it was, and the false return
    // tells the caller to drop the report.
    EXPECT_FALSE(empty.AppendQuery(none));
    EXPECT_EQ(none, "/stat/clip.qor");
}

namespace {

// The query pairs of url decoded, in order ("type" -> "encode", ...).
std::vector<std::pair<std::string, std::string>> Pairs(const std::string& url)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    // A URL without a query gives an empty list.
    const size_t query = url.find('?');
    if (query == std::string::npos)
        return pairs;
    const QUrlQuery parsed(QString::fromStdString(url.substr(query + 1)));
    // The query is split before it is decoded, so an encoded '&' stays inside its value:
    // "usmid=m%201%262" becomes the one pair usmid, "m 1&2". Order and repeated keys are kept,
    // which lets the tests compare whole lists.
    for (const auto& [key, value] : parsed.queryItems(QUrl::FullyDecoded))
        pairs.emplace_back(key.toStdString(), value.toStdString());
    return pairs;
}

// Without a '?' find returns npos, and substr then gives the whole string.
std::string PathOf(const std::string& url) { return url.substr(0, url.find('?')); }

using PairList = std::vector<std::pair<std::string, std::string>>;

// A key given several times is added several times; the shares in the query come from these
// repeats.
std::unique_ptr<CQFUBPMData> Pilot(int kind, std::vector<int> keys)
{
    auto record = std::make_unique<CZEUBPMPilotUnitData>(kind);
    for (int key : keys)
        record->AddHint(key);
    return record;
}

// The clip manager's record of entries used more than once (key 1) or once.
std::unique_ptr<CQFUBPMData> FromClipManager(int kind, std::vector<bool> usedAgain)
{
    // The ratio record is only a local step: the unit record made from it is what the triggers
    // take. {false, true, false, false} becomes key 0 three times and key 1 once.
    CZEUBPMPilotRatioUnitData record(kind);
    record.m_entries = usedAgain;
    return std::make_unique<CZEUBPMPilotUnitData>(record);
}

} // namespace

TEST(ProgramUsage, TheAgentNamesTheProductItsIdAndTheLanguage)
{
    // Settings 1 and 3 have languages of their own; 0 ends up with "eng" just as 2 does. The
    // language shows twice, alone and in the brackets of the user agent.
    const struct {
        int setting;
        const char* language;
        const char* userAgent;
    } cases[] = {{1, "kor", "QorVantel1.0.1.5467(kor)"}, {3, "jpn", "QorVantel1.0.1.5467(jpn)"},
                 {2, "eng", "QorVantel1.0.1.5467(eng)"}, {0, "eng", "QorVantel1.0.1.5467(eng)"}};
    for (const auto& c : cases) {
        const auto agent = ZE_MakeUsageAgent(c.setting, "id-7");
        EXPECT_EQ(agent->productCode, "QVNT");
        EXPECT_EQ(agent->machineId, "id-7");
        EXPECT_EQ(agent->language, c.language) << c.setting;
        EXPECT_EQ(agent->userAgent, c.userAgent) << c.setting;
    }
}

TEST(ProgramUsage, RecordsGoToTheirPathsWithTheirPairs)
{
    // The blank and the '&' in the id would break the query unless encoded, so every path below
    // tests that as well.
    const auto agent = ZE_MakeUsageAgent(2, "m 1&2");
    auto exportRecord = std::make_unique<CZEUBPMExportData>();
    // Written with two decimals, so the inexact float still reads "29.97"; the time parts below
    // are padded to two digits each, "01:02:03".
    exportRecord->frameRate = 29.97f;
    exportRecord->width = 1920;
    exportRecord->height = 1080;
    exportRecord->hours = 1;
    exportRecord->minutes = 2;
    exportRecord->seconds = 3;
    auto text = std::make_unique<CZEUBPMGenTxtUnitUSData>();
    text->fontFace = "A & B Sans";
    text->height = 48;
    text->outlineRatio = 10;
    text->shadowRatio = 5;
    const PairList agentPairs = {{"usmid", "m 1&2"}, {"lang", "eng"}};
    // Puts the agent's pairs before the record's own. The lists are compared in order, so this
    // order is part of what is checked.
    auto with = [&](PairList more) {
        PairList all = agentPairs;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // Each case owns its record and hands it to the trigger, which is why the array is not const
    // and can be run through only once.
    struct Case {
        const char* name;
        std::unique_ptr<CQFUBPMData> record;
        const char* path; // empty: nothing is built
        PairList pairs;
    };
    // The pilot pairs are whole percentages of the hints, rounded down: three of four give 75 and
    // one of four 25, while one and two of three give 33 and 66, which add up to 99. Of the pilot
    // kinds used here, 3 and 4 have a type name and 5 builds nothing.
    Case cases[] = {
        {"export", std::move(exportRecord), "/vantel/action",
         with({{"type", "encode"}, {"duration", "01:02:03"}, {"resoultion", "1920x1080"}, {"fps", "29.97"}})},
        {"text", std::move(text), "/vantel/generate",
         with({{"type", "txt_ut_us"}, {"font", "A & B Sans"}, {"height", "48"}, {"ol_ratio", "10"}, {"sd_ratio", "5"}})},
        {"backgrounds 3:1", Pilot(3, {0, 0, 1, 0}), "/vantel/pilot",
         with({{"type", "bg_ut"}, {"vid_0", "75"}, {"vid_1", "25"}})},
        {"motion images 1:2", Pilot(4, {0, 1, 1}), "/vantel/pilot",
         with({{"type", "mtimg_ut"}, {"vid_0", "33"}, {"vid_1", "66"}})},
        {"the clip manager's backgrounds", FromClipManager(3, {false, true, false, false}), "/vantel/pilot",
         with({{"type", "bg_ut"}, {"vid_0", "75"}, {"vid_1", "25"}})},
        {"another unit kind", Pilot(5, {0}), "", {}},
        {"no hints", Pilot(3, {}), "", {}},
    };
    for (Case& c : cases) {
        CZEUBPMDataTGer trigger(agent.get(), std::move(c.record));
        // Filled on purpose: a successful build has to replace the old text and a failed one has
        // to empty it.
        std::string url = "left over";
        EXPECT_EQ(trigger.BuildUrl(url), *c.path != 0) << c.name;
        if (*c.path) {
            EXPECT_EQ(PathOf(url), c.path) << c.name;
            EXPECT_EQ(Pairs(url), c.pairs) << c.name << ": " << url;
        } else {
            EXPECT_TRUE(url.empty()) << c.name;
        }
    }
    // Without agent nothing is built.
    CZEUBPMDataTGer orphan(nullptr, std::make_unique<CZEUBPMExportData>());
    // The record's kind has a path, as the export case shows, so the missing agent alone makes the
    // build fail and clear the URL.
    std::string url = "x";
    EXPECT_FALSE(orphan.BuildUrl(url));
    EXPECT_TRUE(url.empty());
}

TEST(ProgramUsage, ReportsGoToThePathOfTheirKindAndTheStartSaysWhatRuns)
{
    const auto agent = ZE_MakeUsageAgent(3, "m1");
    const struct {
        int kind;
        const char* path;
    } cases[] = {{3, "/vantel/generate"}, {4, "/vantel/pilot"}, {2, "/vantel/quantity"}, {1, "/vantel/quantity"}};
    // The kind changes only the path; the pairs are the same for all four.
    for (const auto& c : cases) {
        auto report = std::make_unique<CQFUBPMRepDirector>("add_tclip", c.kind);
        // Set directly, without a director: hint 3 counted twice and hint 7 once. A report sends
        // these counts as they are, where a pilot record sends percentages.
        report->m_hints = {{3, 2}, {7, 1}};
        CZEUBPMPDTGer trigger(agent.get(), std::move(report));
        std::string url;
        ASSERT_TRUE(trigger.BuildUrl(url)) << c.kind;
        EXPECT_EQ(PathOf(url), c.path) << c.kind;
        EXPECT_EQ(Pairs(url), (PairList{{"usmid", "m1"}, {"lang", "jpn"}, {"type", "add_tclip"}, {"vid_3", "2"}, {"vid_7", "1"}}))
            << url;
    }
    // A report without hints is not sent.
    CZEUBPMPDTGer empty(agent.get(), std::make_unique<CQFUBPMRepDirector>("add_tclip", 4));
    std::string url;
    // Kind 4 has a path, so it is the missing hints that stop this one.
    EXPECT_FALSE(empty.BuildUrl(url));

    // The blanks are taken out of the system's name, "Debian GNU/Linux 12 64-bit" becoming
    // "DebianGNU/Linux1264-bit". Here the agent's pairs come last, language before id, unlike in
    // the records and reports.
    CZEUBPMExecuteTGer start(agent.get(), "QorVantel", "Debian GNU/Linux 12 64-bit");
    ASSERT_TRUE(start.BuildUrl(url));
    EXPECT_EQ(PathOf(url), "/vantel/playing");
    EXPECT_EQ(Pairs(url), (PairList{{"build", "QorVantel"}, {"appver", "1.0.1.5467"}, {"os", "DebianGNU/Linux1264-bit"},
                                    {"lang", "jpn"}, {"usmid", "m1"}}));
}

TEST(ProgramUsage, AUsageRecordIsPostedOnlyOnlineWithAnAgentAndAKnownKind)
{
    std::mutex lock;
    std::vector<std::string> heads;
    // The route repeats what the trigger will build: the path, the agent's two pairs, then the
    // record's own query. A different order would leave the request without a route.
    std::string path = "/vantel/action";
    ZE_AppendQueryPair(path, "usmid", "m1");
    ZE_AppendQueryPair(path, "lang", "eng");
    CZEUBPMExportData sent;
    sent.frameRate = 25;
    sent.width = 1280;
    sent.height = 720;
    sent.seconds = 10;
    sent.AppendQuery(path);
    LoopbackServer server({{path, [&](const std::string& head, auto&) {
                                std::lock_guard<std::mutex> guard(lock);
                                heads.push_back(head);
                                return Reply {200, "text/plain", "ok"};
                            }}},
                          kFixtures + "/loopback.crt", kFixtures + "/loopback.key");
    MachineSettings settings("127.0.0.1:" + std::to_string(server.Port()), kFixtures + "/loopback.crt");
    CZEUBPMProgramCollector collector(ZE_MakeUsageAgent(2, "m1"));
    bool online = false;
    // The flag is captured by reference and asked again at each post, so setting it later is
    // enough to go online.
    collector.isConnected = [&online] { return online; };
    ASSERT_EQ(collector.Start(), 1);
    // Gives a new copy each time, since a successful post takes the record away. The pointer has
    // the base type because PostUsageTrigger changes the caller's own pointer and cannot take a
    // converted temporary.
    auto record = [&] {
        std::unique_ptr<CQFUBPMData> made = std::make_unique<CZEUBPMExportData>(sent);
        return made;
    };

    std::unique_ptr<CQFUBPMData> offline = record();
    EXPECT_EQ(collector.PostUsageTrigger(offline), 0);
    EXPECT_NE(offline, nullptr) << "kept by the caller";
    online = true;
    // Differs from the accepted record only in its kind, and the program is online by now, so the
    // kind alone causes the refusal.
    struct Kind2 : CZEUBPMExportData {
        int GetKind() const override { return 2; }
    };
    std::unique_ptr<CQFUBPMData> unlisted = std::make_unique<Kind2>();
    EXPECT_EQ(collector.PostUsageTrigger(unlisted), 0);
    EXPECT_NE(unlisted, nullptr) << "a kind without a path stays the caller's";
    // A null record is answered with 0 like the other refusals.
    std::unique_ptr<CQFUBPMData> none;
    EXPECT_EQ(collector.PostUsageTrigger(none), 0);

    std::unique_ptr<CQFUBPMData> good = record();
    EXPECT_EQ(collector.PostUsageTrigger(good), 1);
    EXPECT_EQ(good, nullptr) << "taken by its trigger";
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard<std::mutex> guard(lock);
        return !heads.empty();
    }));
    std::lock_guard<std::mutex> guard(lock);
    EXPECT_NE(heads[0].find("User-Agent: QorVantel1.0.1.5467(eng)\r\n"), std::string::npos) << heads[0];
    // The colons of the duration are encoded as %3A, the hours and minutes never set read 00, and
    // a rate of 25 is written "25.00". The closing blank shows that the query ends there.
    EXPECT_NE(heads[0].find("&duration=00%3A00%3A10&resoultion=1280x720&fps=25.00 "), std::string::npos) << heads[0];
}

TEST(ProgramUsage, TheProgramsCollectorIsRegisteredAndSaysTheProgramStartedOnlyWhenItMay)
{
    const auto agent = ZE_MakeUsageAgent(2, "");
    CVXWString package, os;
    // The package and system names are asked for at run time and the start URL is built from them,
    // so the route fits whatever machine the test runs on.
    ZE_GetPackageName(package);
    ZE_GetOSName(os);
    std::string start;
    ASSERT_TRUE(CZEUBPMExecuteTGer(agent.get(), ZE_ToUtf8(package), ZE_ToUtf8(os)).BuildUrl(start));
    std::atomic<int> started{0};
    LoopbackServer server({{start, [&started](auto&, auto&) {
                               ++started;
                               return Reply {200, "text/plain", "ok"};
                           }}},
                          kFixtures + "/loopback.crt", kFixtures + "/loopback.key");
    const struct {
        const char* name;
        bool host, online;
        // How often the connection check is called, and how many start requests reach the server.
        int checks, sent;
    } cases[] = {
        {"no host: no connection check, nothing sent", false, true, 0, 0},
        {"offline", true, false, 1, 0},
        {"online", true, true, 1, 1},
    };
    for (const auto& c : cases) {
        MachineSettings settings(c.host ? "127.0.0.1:" + std::to_string(server.Port()) : "", kFixtures + "/loopback.crt");
        int checks = 0;
        // Set before the statistics are made, as their constructor already asks it. It refers to
        // locals of this round, so the next round replaces it before it can be called again.
        ZE_SetConnectionCheck([&] {
            ++checks;
            return c.online;
        });
        started = 0;
        {
            // The inner block limits its life: it registers its collector when made and takes it
            // back when destroyed, and both states are looked at.
            CZEUsageStatistics statistics(2);
            EXPECT_EQ(ZE_GetUsageCollector(), &statistics.Collector()) << c.name;
            // Read right after construction, so the check has to be made within it. The first case
            // is online and still expects 0: without a host the connection is not even asked for.
            EXPECT_EQ(checks, c.checks) << c.name;
            // Only an expected request is waited for. That none came in the other cases is checked
            // after the block, when the collector is gone.
            if (c.sent)
                EXPECT_TRUE(WaitFor([&] { return started.load() == c.sent; })) << c.name;
        }
        EXPECT_EQ(ZE_GetUsageCollector(), nullptr) << c.name << ": unregistered when it goes";
        EXPECT_EQ(started.load(), c.sent) << c.name;
    }
    // The last check still refers to locals of the finished loop, so it is taken out before other
    // tests can call it.
    ZE_SetConnectionCheck(nullptr);
}
