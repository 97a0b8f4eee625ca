// The program's usage counts: what each report operation counts (and not
// while counting is suspended or before Start), what an export's start
// sends to which path, that the add methods go after each export while the
// other counts add up, the voice and export requests, and that nothing is
// queued or checked without the statistics host.
#include <atomic>
#include <climits>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "MachineSettingsFile.h"
#include "ZEEIFWrappers.h"
#include "ZEUBPMCollector.h"
#include "ZEUBPMQuery.h"

namespace {

using Reply = LoopbackServer::Reply;

// The statistics host (none when empty), trusting the server's certificate.
class HostSetting : public MachineSettings {
public:
    explicit HostSetting(const std::string& host) : MachineSettings(host, kFixtures + "/loopback.crt") {}
};

// Every request's path and query, in arrival order.
class Recorder {
public:
    // The handler answers every path with 200 and only notes the request line. It captures this
    // and shares m_paths with the thread in Take, so both sides hold m_lock while touching it.
    Recorder()
        : m_server({{"*",
                     [this](const std::string& head, auto&) {
                         // From "GET /vantel/pilot?lang=eng HTTP/1.1", start is 4, just past the
                         // first space, and the text up to the next space is kept:
                         // "/vantel/pilot?lang=eng".
                         const size_t start = head.find(' ') + 1;
                         std::lock_guard<std::mutex> guard(m_lock);
                         m_paths.push_back(head.substr(start, head.find(' ', start) - start));
                         return Reply {200, "text/plain", "ok"};
                     }}},
                   kFixtures + "/loopback.crt", kFixtures + "/loopback.key")
    {
    }
    std::string Host() const { return "127.0.0.1:" + std::to_string(m_server.Port()); }
    int Connections() const { return m_server.Connections(); }
    // The requests once count have come (what came after 60 s otherwise).
    std::vector<std::string> Take(size_t count)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (;;) {
            {
                std::lock_guard<std::mutex> guard(m_lock);
                // Everything recorded so far is handed over, even beyond count, and the list
                // starts empty again. A surplus request therefore spoils this comparison or the
                // next one, and a missing one gives a short list after the deadline instead of a
                // hang.
                if (m_paths.size() >= count || std::chrono::steady_clock::now() > until)
                    return std::exchange(m_paths, {});
            }
            // The guard's scope has ended here, so the handler can add requests during the sleep.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_paths;
    // Declared last, so that it is built after the lock and the list its handler uses and
    // destroyed before them.
    LoopbackServer m_server;
};

// Builds the expected path and query as one string: usmid and lang first, then the pairs in the
// order given. Tests compare whole strings, so the order of the pairs matters as much as their
// values.
std::string Request(const char* path, std::vector<std::pair<const char*, std::string>> pairs)
{
    std::string url = path;
    ZE_AppendQueryPair(url, "usmid", "m1");
    ZE_AppendQueryPair(url, "lang", "eng");
    for (const auto& [key, value] : pairs)
        ZE_AppendQueryPair(url, key, value);
    return url;
}

// The hints of an executive's producer with the key (a director), or of
// its sub-producer with subKey.
QFHints HintsOf(const CZEUBPMProgramCollector& collector, int executive, int key, int subKey = -1)
{
    // Needs a started collector: before Start, Executive gives null and this would dereference it.
    for (const auto& producer : collector.Executive(executive)->Producers()) {
        if (producer->GetKey() != key)
            continue;
        // The casts are to references, so a producer of another type throws and fails the test
        // instead of being read as the wrong class.
        if (subKey < 0)
            return dynamic_cast<const CQFUBPMDirector&>(*producer).Hints();
        for (const auto& sub : dynamic_cast<const CQFUBPMPDCell&>(*producer).Subs())
            if (sub->GetKey() == subKey)
                return dynamic_cast<const CQFUBPMDirector&>(*sub).Hints();
    }
    // A missing producer and one without hints look the same to the caller, so an empty result
    // does not tell which it was.
    return {};
}

// Counts the top-level producers of all families, neither their subs nor their hints: a repeated
// count on an existing producer leaves the result unchanged. Like HintsOf, it needs the families
// Start creates.
size_t ProducerCount(const CZEUBPMProgramCollector& collector)
{
    size_t count = 0;
    for (int i = 0; i < kZE_ExctCount; ++i)
        count += collector.Executive(i)->Producers().size();
    return count;
}

CZEUBPMPDTextRawData Text(const char* face, int height, int color, int outline, int shadow)
{
    CZEUBPMPDTextRawData raw;
    raw.m_text = face;
    raw.m_nHeight = height;
    raw.m_nColor = color;
    raw.m_nOutlineRatio = outline;
    raw.m_nShadowRatio = shadow;
    return raw;
}

} // namespace

TEST(ProgramUsage, EachReportCountsInItsFamilyButNotBeforeStartOrWhileSuspended)
{
    HostSetting host("");
    CZEUBPMProgramCollector collector(ZE_MakeUsageAgent(2, "m1"));
    collector.ReportUnitUtilize(1, 7);
    EXPECT_EQ(collector.Executive(kZE_UnitExct), nullptr) << "no families before Start";
    ASSERT_EQ(collector.Start(), 1);
    // The pause further down is built without naming a collector, so the one under test is
    // registered here. It is a local, hence the reset to nullptr before the test ends.
    ZE_SetUsageCollector(&collector);

    collector.ReportUnitUtilize(1, 7);
    collector.ReportUnitUtilize(1, 7);
    collector.ReportUnitUtilize(1, 9);
    collector.ReportUnitObject(2, 3, nullptr); // the clip manager's call: a shape's preset
    // Preset 9 was counted once, so this takes it to 0 and its hint goes, leaving only preset 7
    // with its two counts.
    collector.ReportUnitRemove(1, 9);
    EXPECT_EQ(HintsOf(collector, kZE_UnitExct, 1), (QFHints {{7, 2}}));
    EXPECT_EQ(HintsOf(collector, kZE_UnitExct, 2), (QFHints {{3, 1}}));
    collector.ReportUnitRemove(2, 3);
    EXPECT_EQ(collector.Executive(kZE_UnitExct)->Producers().size(), 1u) << "an emptied director goes";

    // Clip effects: one by one, as a pack added, as the clip manager's pack
    // leaving a track.
    CZEEIFFilter blur(nullptr, 1, 12, nullptr), tint(nullptr, 0, 4, nullptr);
    collector.ReportClipEffectUse(blur);
    CQFObject* added[] = {&blur, &tint};
    // The pack counts each of its effects: 12 under sub-producer 1 rises from 1 to 2, and 4 under
    // sub-producer 0 starts at 1.
    collector.ReportObjPackAdd(added, 2);
    EXPECT_EQ(HintsOf(collector, kZE_ObjExct, 1, 1), (QFHints {{12, 2}}));
    EXPECT_EQ(HintsOf(collector, kZE_ObjExct, 1, 0), (QFHints {{4, 1}}));
    CZEEIFFilter* leaving[] = {&tint};
    // ReportPack takes away: the tint's single count drops to 0 and its hint disappears, while the
    // blur, not in the pack, keeps its 2.
    collector.ReportPack(1, leaving, 1);
    EXPECT_EQ(HintsOf(collector, kZE_ObjExct, 1, 0), QFHints {});
    collector.ReportObjUtilize(3, 0, 5);
    // The Range call takes back what the call before it counted, so 3/0 ends without hints.
    collector.ReportObjUtilizeRange(3, 0, 5);
    EXPECT_EQ(HintsOf(collector, kZE_ObjExct, 3, 0), QFHints {});

    const size_t before = ProducerCount(collector);
    {
        // Counting is off for as long as this object lives and resumes at the closing brace, so
        // the reports under test have to stay inside the block.
        const CZEUsageCountingPause pause; // a copy being made
        collector.ReportObjUtilize(1, 1, 12);
        collector.ReportUnitUtilize(5, 1);
        collector.ReportPatternUtilize(2);
        collector.ReportTextRecord(1, Text("Sans", 48, 0, 0, 0));
        collector.ReportPack(1, leaving, 1);
    }
    // Two checks are needed: a stray count on effect 12 would show only in its hint, as 3, while a
    // report creating a new producer would show only in the producer count.
    EXPECT_EQ(HintsOf(collector, kZE_ObjExct, 1, 1), (QFHints {{12, 2}}));
    EXPECT_EQ(ProducerCount(collector), before) << "nothing counted while suspended";
    collector.ReportPatternUtilize(2);
    EXPECT_EQ(HintsOf(collector, kZE_PatternExct, 1), (QFHints {{2, 1}})) << "counting again after the pause";

    collector.ClearExecutives();
    EXPECT_EQ(ProducerCount(collector), 0u);
    EXPECT_NE(collector.Executive(kZE_PatternExct), nullptr) << "the families stay";
    // Gives Stop something to empty, since the families were just cleared.
    collector.ReportUnitUtilize(1, 7);
    collector.Stop();
    EXPECT_EQ(ProducerCount(collector), 0u) << "Stop empties the families";
    collector.ReportUnitUtilize(1, 7);
    EXPECT_EQ(ProducerCount(collector), 0u) << "nothing counted without the worker";
    ZE_SetUsageCollector(nullptr);
}

TEST(ProgramUsage, AnExportStartSendsEveryCountToItsPathAndTheAddMethodsOnlyOnce)
{
    Recorder server;
    HostSetting host(server.Host());
    CZEUBPMProgramCollector collector(ZE_MakeUsageAgent(2, "m1"));
    // Set before Start and always true, so the outcome does not depend on the network of the
    // machine running the test.
    collector.isConnected = [] { return true; };
    ASSERT_EQ(collector.Start(), 1);

    // Family 4 is counted as well, yet no request for it is expected below; families 1, 2 and 5
    // each have one.
    for (const auto& [family, preset] : {std::pair {1, 7}, {1, 9}, {1, 7}, {2, 3}, {5, 4}, {4, 1}})
        collector.ReportUnitUtilize(family, preset);
    CZEEIFFilter blur(nullptr, 1, 12, nullptr);
    collector.ReportClipEffectUse(blur);
    collector.ReportClipEffectUse(blur);
    collector.ReportObjUtilize(2, 0, 33);
    collector.ReportObjUtilize(3, 0, 5);
    // Heights 48 and 44 share the bucket of 40; ratios count by fives.
    collector.ReportTextRecord(1, Text("A & B Sans", 48, 255, 12, 0));
    collector.ReportTextRecord(1, Text("Other", 44, 255, 7, 3));
    collector.ReportTextRecord(1, Text("Other", 120, 0, 30, 3));
    // This record must stay out of the txt_ut request: counted there, outline 30 would reach two
    // and beat 10, which has one.
    collector.ReportTextRecord(0, Text("Other", 120, 0, 30, 3));
    for (int method : {2, 3, 2})
        collector.ReportPatternUtilize(method);

    // The list is in sending order. In the text entry, height 40 has two counts against one for
    // 120, color 255 two against one for 0, and outlines 10, 5 and 30 tie at one, so the first,
    // 10, is sent.
    const std::vector<std::string> counts = {
        Request("/vantel/quantity", {{"type", "txt_ut_ps"}, {"vid_7", "2"}, {"vid_9", "1"}}),
        Request("/vantel/quantity", {{"type", "sh_ut_ps"}, {"vid_3", "1"}}),
        Request("/vantel/quantity", {{"type", "sti_ut_ps"}, {"vid_4", "1"}}),
        Request("/vantel/quantity", {{"type", "clip_ef/1"}, {"vid_12", "2"}}),
        Request("/vantel/quantity", {{"type", "clip_trans/0"}, {"vid_33", "1"}}),
        Request("/vantel/quantity", {{"type", "track_trans/0"}, {"vid_5", "1"}}),
        Request("/vantel/quantity", {{"type", "txt_ut"},
                                     {"font", "A & B Sans"},
                                     {"height", "40"},
                                     {"color", "255"},
                                     {"ol_ratio", "10"},
                                     {"sd_ratio", "0"}}),
    };
    const std::string addMethods = Request("/vantel/pilot", {{"type", "add_tclip"}, {"vid_2", "2"}, {"vid_3", "1"}});

    collector.ReportExportStart();
    // The last three numbers are hours, minutes and seconds: 1, 2, 3 becomes "01:02:03" in the
    // encode request, which follows those ReportExportStart sent.
    collector.PostExportUsage(29.97f, 1920, 1080, 1, 2, 3);
    collector.ReportExportEnd();
    std::vector<std::string> first = counts;
    first.push_back(addMethods);
    first.push_back(Request("/vantel/action", {{"type", "encode"},
                                               {"duration", "01:02:03"},
                                               {"resoultion", "1920x1080"},
                                               {"fps", "29.97"}}));
    EXPECT_EQ(server.Take(first.size()), first);

    // The second export: the counts again, added up; the add methods went
    // with the first.
    collector.ReportUnitUtilize(1, 9);
    collector.ReportExportStart();
    collector.ReportExportEnd();
    std::vector<std::string> second = counts;
    // Preset 9 had one count at the first export and got another since, so it is sent as 2; the
    // other entries repeat unchanged.
    second[0] = Request("/vantel/quantity", {{"type", "txt_ut_ps"}, {"vid_7", "2"}, {"vid_9", "2"}});
    EXPECT_EQ(server.Take(second.size()), second);

    // The voice window and a voice made.
    collector.PostAIVoiceEntry();
    collector.PostAIVoiceCreate();
    // Spelled out because these requests put aivoice and appver ahead of lang and usmid, an order
    // Request cannot give.
    auto voice = [](const char* event) {
        std::string url = "/vantel/pilot";
        ZE_AppendQueryPair(url, "aivoice", event);
        ZE_AppendQueryPair(url, "appver", "1.0.1.5467");
        ZE_AppendQueryPair(url, "lang", "eng");
        ZE_AppendQueryPair(url, "usmid", "m1");
        return url;
    };
    EXPECT_EQ(server.Take(2), (std::vector<std::string> {voice("entry"), voice("create")}));

    // A text style saved as a user item.
    collector.PostTextStyleSaved("A&BSans", 48, 10, 5);
    EXPECT_EQ(server.Take(1), (std::vector<std::string> {Request("/vantel/generate", {{"type", "txt_ut_us"},
                                                                                      {"font", "A&BSans"},
                                                                                      {"height", "48"},
                                                                                      {"ol_ratio", "10"},
                                                                                      {"sd_ratio", "5"}})}));

    // A new project: nothing left to report.
    collector.ClearExecutives();
    collector.ReportExportStart();
    // Serves as a marker: requests arrive in order, so anything the export start had sent would
    // stand before this one. That shows nothing was sent without waiting out a timeout.
    collector.PostAIVoiceEntry();
    EXPECT_EQ(server.Take(1), (std::vector<std::string> {voice("entry")}));
}

TEST(ProgramUsage, NothingIsQueuedOrCheckedWithoutTheHostOrOffline)
{
    Recorder server;
    // Without a host the connection is not even asked about, hence 0 checks. Offline, 6 matches
    // one check for ReportExportStart as a whole and one for each of the five posts after it.
    const struct {
        const char* name;
        bool host, online;
        int checks;
    } cases[] = {
        {"no host (the default)", false, true, 0},
        {"offline", true, false, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HostSetting host(c.host ? server.Host() : "");
        CZEUBPMProgramCollector collector(ZE_MakeUsageAgent(2, "m1"));
        int checks = 0;
        collector.isConnected = [&] {
            ++checks;
            return c.online;
        };
        ASSERT_EQ(collector.Start(), 1);
        collector.ReportUnitUtilize(1, 7);
        collector.ReportPatternUtilize(2);
        collector.ReportExportStart();
        collector.PostExportUsage(25, 1280, 720, 0, 0, 10);
        collector.PostAIVoiceEntry();
        collector.PostAIVoiceCreate();
        collector.PostTextStyleSaved("Sans", 48, 0, 0);
        auto pilot = std::make_unique<CZEUBPMPilotRatioUnitData>(3);
        pilot->m_entries = {true};
        // release gives up the pointer and the test never deletes it, so freeing the data is up to
        // the collector even when nothing is queued.
        collector.PostUsageTrigger(pilot.release());
        EXPECT_EQ(collector.QueuedCount(), 0);
        EXPECT_EQ(checks, c.checks);
        collector.ReportExportEnd();
        EXPECT_EQ(HintsOf(collector, kZE_UnitExct, 1), (QFHints {{7, 1}})) << "counted all the same";
        // The add methods are dropped at an export even though none could be sent, whereas the
        // unit counts stay for the next one.
        EXPECT_EQ(collector.Executive(kZE_PatternExct)->Producers().size(), 0u) << "the add methods went";
    }
    EXPECT_EQ(server.Connections(), 0);
}

// Values count under the first value of their bucket; the top key is the
// most counted, the first among equals; a removed hint at 0 goes.
TEST(ProgramUsage, HintBucketsAndTheirTopKey)
{
    // Buckets round down, also below zero: -1 falls in -10, not 0. INT_MIN's bucket would start
    // below the int range, so it stays INT_MIN, and INT_MAX, ending in 7, goes to INT_MAX - 7. On
    // a tie the value added first wins, and without values the top key is 0.
    const struct {
        int bucket;
        std::vector<int> values;
        QFHints hints;
        int top;
    } cases[] = {
        {10, {48, 44, 120, 40}, {{40, 3}, {120, 1}}, 40},
        {5, {12, 7, 30}, {{10, 1}, {5, 1}, {30, 1}}, 10},
        {10, {-1, -10, 9}, {{-10, 2}, {0, 1}}, -10},
        {10, {INT_MIN, INT_MAX}, {{INT_MIN, 1}, {INT_MAX - 7, 1}}, INT_MIN},
        {1, {}, {}, 0},
    };
    for (const auto& c : cases) {
        CQFHintArray hints(c.bucket);
        for (int value : c.values)
            hints.Add(value);
        EXPECT_EQ(hints.Hints(), c.hints) << c.bucket;
        EXPECT_EQ(hints.TopKey(), c.top) << c.bucket;
    }
    CQFHintArray heights(10);
    heights.Add(48);
    // 41 shares the bucket of 40 with the 48 added, so it removes that count. Remove returns the
    // count left, here 0, and -1 once the bucket has no hint.
    EXPECT_EQ(heights.Remove(41), 0);
    EXPECT_EQ(heights.Remove(41), -1);
    EXPECT_TRUE(heights.Hints().empty());
}
