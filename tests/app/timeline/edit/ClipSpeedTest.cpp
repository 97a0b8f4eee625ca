// A clip's speed and own length on the real engine, the units after it that
// follow, the trans-filters at its edges refitted, split and removed, and
// blanks joined; every edit one undo step whose undo gives back the track
// section (rows, engine clips and trans-filters) before it and whose redo the
// one after it.
#include "ClipEditFixture.h"
#include "TrackSectionText.h"
#include "ZEClipEditAnchor.h"
#include "ZEObjEditData.h"
#include "ZEObjEditModeData.h"
#include "ZEClipTrack.h"
#include "ZEEIFClipUnit.h"
#include "ZEEIFWrappers.h"
#include "ZETrackData.h"
#include "ZETrackEdges.h"
#include "ZETrackVirItem.h"
#include "ZEUndoSeams.h"
#include "ZEXmlTextWriter.h"

namespace clipedit {
namespace {

class ClipSpeed : public ClipEdits {
protected:
    void SetUp() override
    {
        ClipEdits::SetUp();
        LoadPictureHoldingThumbnails();
    }
    // The trans-filters of track 0 as saved.
    std::string TransFilters()
    {
        tinyxml2::XMLDocument doc;
        tinyxml2::XMLElement* root = doc.NewElement("CRTrackArr");
        doc.InsertEndChild(root);
        CZEXmlTextWriter out(1);
        Rows()->WriteTransFilters(out, 0, 0);
        if (!out.Text().empty()) {
            EXPECT_TRUE(ZE_InsertParsedElement(root, out.Text()));
        }
        tinyxml2::XMLPrinter printer(nullptr, true);
        doc.Print(&printer);
        return printer.CStr();
    }
    // A trans-filter over [start, end) lying over the start of inClip and
    // the end of outClip (-1: none).
    CZEEIFTransFilter* AddTransFilter(int start, int end, int inClip, int outClip)
    {
        int index = -1;
        CZEEIFTransFilter* filter = m_mgr->GetClipTrack(0, 0)->AddTransFilter(start, end, false, 1, index);
        EXPECT_NE(filter, nullptr);
        if (!filter)
            return nullptr;
        if (inClip >= 0)
            Row()->GetTrackItem(inClip)->GetUnit()->m_pStartTransFilter = filter;
        if (outClip >= 0)
            Row()->GetTrackItem(outClip)->GetUnit()->m_pEndTransFilter = filter;
        filter->m_bShared = inClip >= 0 && outClip >= 0;
        return filter;
    }
    std::string State() { return Snapshot() + TransFilters(); }
    // The ranges of track 0's trans-filters, in time order.
    std::vector<std::string> Ranges()
    {
        std::vector<std::string> ranges;
        CZEClipTrack* track = m_mgr->GetClipTrack(0, 0);
        for (int i = 0; i < track->m_transFilters.GetCount(); ++i)
            ranges.push_back(std::to_string(track->GetTransFilter(i)->GetSectionStart()) + "-" +
                             std::to_string(track->GetTransFilter(i)->GetSectionEnd()));
        return ranges;
    }
    // One undo step whose undo and redo give back the rows, the engine and
    // the trans-filters as they were before and after, twice.
    void Step(const std::function<int()>& edit, const std::function<void()>& check)
    {
        OneStep(edit, check, [this] { return State(); });
    }
    int Speed(int index, int speed, int reverse = 0)
    {
        Select(index);
        return Rows()->SetClipSpeed(speed, reverse);
    }
};

TEST_F(ClipSpeed, SpeedFollowsTheUnitAfterTheClip)
{
    struct Case {
        const char* name;
        std::vector<Span> row;
        int speed;
        int reverse;
        std::vector<Span> expected;
    };
    // Insert, the drop mode without a setting: a slower clip moves what
    // follows later, after it has taken a blank there.
    const std::vector<Case> cases = {
        {"twice as fast before a clip frees a blank", {C(0, 99), C(100, 199)}, 200, 0,
         {C(0, 49), B(50, 99), C(100, 199)}},
        {"slower before a clip moves it later", {C(0, 99), C(100, 199)}, 50, 0, {C(0, 199), C(200, 299)}},
        {"slower takes the whole blank", {C(0, 99), B(100, 199), C(200, 299)}, 50, 0, {C(0, 199), C(200, 299)}},
        {"slower takes the blank, then moves the clip", {C(0, 99), B(100, 149), C(150, 249)}, 50, 0,
         {C(0, 199), C(200, 299)}},
        // Slower by half, the 100 frames take 200.
        {"slower takes part of the blank", {C(0, 99), B(100, 299), C(300, 349)}, 50, 0,
         {C(0, 199), B(200, 299), C(300, 349)}},
        {"faster before a blank widens it", {C(0, 99), B(100, 119), C(120, 159)}, 200, 0,
         {C(0, 49), B(50, 119), C(120, 159)}},
        {"the last clip is free", {C(0, 99)}, 25, 0, {C(0, 399)}},
        {"reversed at its own speed", {C(0, 99), C(100, 199)}, 100, 1, {C(0, 99), C(100, 199)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.row);
        Step([&] { return Speed(0, c.speed, c.reverse); }, [&] { EXPECT_EQ(Spans(), c.expected); });
        // The item shows the speed it plays at.
        EXPECT_EQ(Row()->GetTrackItem(0)->m_nSpeed, c.speed);
    }
}

// The length the speed dialog shows is the length the clip gets: its whole
// section at the new speed. What follows makes room as the drop mode says:
// insert moves it later, overwrite covers it (trimmed or removed, as an add
// in that mode does), both after a blank there is used up. The saved track
// section holds that length and reads back to the same row.
TEST_F(ClipSpeed, TheClipGetsItsLengthAtTheSpeedByTheDropMode)
{
    constexpr uint8_t kInsert = 0, kOverwrite = 1; // as the setting stores them
    struct Case {
        const char* name;
        std::vector<Span> row;
        int speed;
        uint8_t mode;
        std::vector<Span> expected;
    };
    const std::vector<Span> cut = {C(0, 74), C(75, 324)};
    const std::vector<Span> blank = {C(0, 74), B(75, 99), C(100, 349)};
    const std::vector<Span> shortClip = {C(0, 74), C(75, 94), C(95, 344)};
    const std::vector<Case> cases = {
        {"a quarter, insert", cut, 25, kInsert, {C(0, 299), C(300, 549)}},
        {"a quarter, overwrite", cut, 25, kOverwrite, {C(0, 299), C(300, 324)}},
        {"half, insert", cut, 50, kInsert, {C(0, 149), C(150, 399)}},
        {"half, overwrite", cut, 50, kOverwrite, {C(0, 149), C(150, 324)}},
        // Frames 50-124 at twice the speed: 25 to 62 (ties to even), 37.
        {"twice, insert", cut, 200, kInsert, {C(0, 36), B(37, 74), C(75, 324)}},
        {"twice, overwrite", cut, 200, kOverwrite, {C(0, 36), B(37, 74), C(75, 324)}},
        {"half past a blank, insert", blank, 50, kInsert, {C(0, 149), C(150, 399)}},
        {"half past a blank, overwrite", blank, 50, kOverwrite, {C(0, 149), C(150, 349)}},
        {"half over a short clip, insert", shortClip, 50, kInsert, {C(0, 149), C(150, 169), C(170, 419)}},
        {"half over a short clip, overwrite", shortClip, 50, kOverwrite, {C(0, 149), C(150, 344)}},
    };
    PasteStore store;
    ZE_SetSettingStore(&store);
    struct Unset {
        ~Unset() { ZE_SetSettingStore(nullptr); }
    } unset;
    CZEClipIndexMap pool;
    for (int i = 0; i < m_mgr->GetNormalPool()->GetCount(); ++i)
        pool[i] = {2, i};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.m_nStored = c.mode;
        Rebuild(c.row);
        // The length the dialog shows for the speed.
        CVXIFObject* engineClip = Engine()->GetTrackClip(Row()->GetEngineTrack(), 0);
        ASSERT_NE(engineClip, nullptr);
        std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(Engine(), engineClip));
        Engine()->ReleaseObject(&engineClip);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->GetDurationByWarpSpeed(c.speed), c.expected[0].length) << "shown";
        unit.reset();
        Step([&] { return Speed(0, c.speed); }, [&] { EXPECT_EQ(Spans(), c.expected); });
        ASSERT_EQ(Row()->GetTrackItem(0)->m_nSpeed, c.speed);

        const std::string saved = vxtest::SavedTrackSection(m_dock.get());
        const std::string clip = "Length=\"" + std::to_string(c.expected[0].length) + "\" ClipLength=\"-1\" Speed=\"" +
                                 std::to_string(c.speed) + "\"";
        EXPECT_NE(saved.find(clip), std::string::npos) << clip << " in\n" << saved;
        tinyxml2::XMLDocument document;
        ASSERT_EQ(document.Parse(saved.c_str()), tinyxml2::XML_SUCCESS);
        m_history.Clear();
        m_dock->ResetTimeline();
        ASSERT_EQ(m_dock->LoadXml(document.RootElement()->FirstChildElement("CRTrackArr"), pool), 0);
        Rows()->SetActiveTrackAt(0, 0);
        EXPECT_EQ(Spans(), c.expected) << "reopened";
        EXPECT_EQ(Row()->GetTrackItem(0)->m_nSpeed, c.speed) << "reopened";
        EXPECT_EQ(vxtest::SavedTrackSection(m_dock.get()), saved);
    }
}

TEST_F(ClipSpeed, SourceSpeedMakesRoomByTheDropMode)
{
    constexpr uint8_t kInsert = 0, kOverwrite = 1;
    struct Case {
        const char* name;
        std::vector<Span> row; // a clip at 200 % first
        uint8_t mode;
        std::vector<Span> expected; // it has its 100 frames at its own speed again
    };
    const std::vector<Case> cases = {
        {"a clip right after it, insert", {C(0, 49), C(50, 149)}, kInsert, {C(0, 99), C(100, 199)}},
        {"a clip right after it, overwrite", {C(0, 49), C(50, 149)}, kOverwrite, {C(0, 99), C(100, 149)}},
        {"a short blank first, insert", {C(0, 49), B(50, 59), C(60, 159)}, kInsert, {C(0, 99), C(100, 199)}},
        {"a short blank first, overwrite", {C(0, 49), B(50, 59), C(60, 159)}, kOverwrite, {C(0, 99), C(100, 159)}},
        {"the blank it frees exactly", {C(0, 49), B(50, 99), C(100, 199)}, kInsert, {C(0, 99), C(100, 199)}},
        {"a long blank", {C(0, 49), B(50, 149), C(150, 249)}, kOverwrite, {C(0, 99), B(100, 149), C(150, 249)}},
    };
    PasteStore store;
    ZE_SetSettingStore(&store);
    struct Unset {
        ~Unset() { ZE_SetSettingStore(nullptr); }
    } unset;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.m_nStored = c.mode;
        // The first clip at twice its speed, with the row after it as given.
        Rebuild({C(0, 99)});
        ASSERT_EQ(Speed(0, 200), 1);
        std::vector<Span> rest(c.row.begin() + 1, c.row.end());
        for (const Span& s : rest)
            AddSpan(s);
        ASSERT_EQ(Spans(), c.row);
        m_history.Clear();
        Step([&] { return Speed(0, -1); }, [&] {
            EXPECT_EQ(Spans(), c.expected);
            EXPECT_EQ(Row()->GetTrackItem(0)->m_nIn, kIn) << "its source frames again";
            EXPECT_EQ(Row()->GetTrackItem(0)->m_nSpeed, -1);
        });
    }
    // A clip at its source speed already: done, nothing recorded.
    Rebuild({C(0, 99)});
    EXPECT_EQ(Speed(0, -1), 1);
    EXPECT_EQ(m_history.GetDoneCount(), 0);
}

TEST_F(ClipSpeed, SpeedIsRefusedWhereItCannotApply)
{
    Rebuild({C(0, 99), B(100, 109), C(110, 119)});
    Refused([&] { return Speed(1, 200); });  // a blank
    Refused([&] { return Speed(0, 0); });    // no speed
    Refused([&] { return Speed(0, -50); });  // no speed
    Row()->DropAllSelection(false, true);
    Refused([&] { return Rows()->SetClipSpeed(200, 0); }); // nothing selected
    Rows()->SetTrackLocked(true, 0, 0);
    Refused([&] { return Speed(0, 200); });
    Rows()->SetTrackLocked(false, 0, 0);
}

TEST_F(ClipSpeed, UnitLengthFollowsAndNotes)
{
    struct Case {
        const char* name;
        int length; // the picture's before
        std::vector<Span> after;
        int newLength;
        ST_SECTION section;
        bool keep;
        int flags;
        std::vector<Span> expected;
        int note[3];
    };
    const std::vector<Case> cases = {
        {"shorter before a clip inserts a blank", 100, {C(100, 199)}, 60, {0, 59}, false, 0x4,
         {C(0, 59), B(60, 99), C(100, 199)}, {1, 1, 100}},
        {"longer before a clip keeps its end", 100, {C(100, 199)}, 150, {0, 149}, false, 0x4,
         {C(0, 99), C(100, 199)}, {0, -1, -1}},
        {"longer into a blank resizes it", 100, {B(100, 149), C(150, 159)}, 120, {0, 119}, false, 0x4,
         {C(0, 119), B(120, 149), C(150, 159)}, {6, 1, 50}},
        {"longer over a blank removes it", 100, {B(100, 149), C(150, 159)}, 200, {0, 199}, false, 0x4,
         {C(0, 149), C(150, 159)}, {2, 1, 50}},
        {"shorter into a blank widens it", 100, {B(100, 149), C(150, 159)}, 80, {0, 79}, false, 0x4,
         {C(0, 79), B(80, 149), C(150, 159)}, {6, 1, 50}},
        {"the units after are left alone", 100, {C(100, 199)}, 60, {0, 59}, true, 0x14, {C(0, 59), C(60, 159)},
         {0, -1, -1}},
        {"the last unit", 100, {}, 30, {0, 29}, false, 0x4, {C(0, 29)}, {0, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildPicture(c.length, c.after);
        CZEUndoTBKClipInfo note;
        int flags = 0;
        Step(
            [&] {
                flags = Rows()->ResizeClipLength(Row(), 0, 0, c.newLength, c.section, c.keep, &note);
                return flags ? 1 : 0;
            },
            [&] {
                EXPECT_EQ(Spans(), c.expected);
                EXPECT_EQ(flags, c.flags);
                EXPECT_EQ(note.m_nKind, c.note[0]);
                EXPECT_EQ(note.m_nIndex, c.note[1]);
                EXPECT_EQ(note.m_nLength, c.note[2]);
            });
    }
}

TEST_F(ClipSpeed, UnitLengthRefusals)
{
    BuildPicture(100, {C(100, 199)});
    CZEUndoTBKClipInfo note;
    auto resize = [&](int index, int length, ST_SECTION section) {
        return Rows()->ResizeClipLength(Row(), 0, index, length, section, false, &note) ? 1 : 0;
    };
    Refused([&] { return resize(0, 50, {0, 59}); });  // the section outside the length
    Refused([&] { return resize(0, 50, {50, 50}); }); // one frame: out - in is 0
    Refused([&] { return resize(0, 0, {0, 9}); });
    Refused([&] { return resize(1, 50, {0, 9}); });   // a media clip has no length of its own
    Refused([&] { return resize(5, 50, {0, 9}); });
    // SetUnitLength itself: the last unit by -1, its note cleared first.
    note.Set(6, 3, 3);
    int flags = -1;
    EXPECT_EQ(Rows()->SetUnitLength(Row(), 0, -1, 50, {0, 59}, false, &flags, &note, nullptr), 0);
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(note.m_nKind, 0);
}

TEST_F(ClipSpeed, ClipLengthOfTheSelectedPictureTwice)
{
    BuildPicture(100, {C(100, 199)});
    Select(0);
    Step([&] { return Rows()->SetClipLength(40, {0, 39}, false) ? 1 : 0; },
         [&] { EXPECT_EQ(Spans(), (std::vector<Span>{C(0, 39), B(40, 99), C(100, 199)})); });
    // Its engine copy gets a new length again.
    Select(0);
    Step([&] { return Rows()->SetClipLength(70, {0, 69}, false) ? 1 : 0; },
         [&] { EXPECT_EQ(Spans(), (std::vector<Span>{C(0, 69), B(70, 99), C(100, 199)})); });
}

TEST_F(ClipSpeed, PictureOfItsOwnLengthLeavesAndComesBack)
{
    BuildPicture(100, {C(100, 199)});
    Select(0);
    ASSERT_TRUE(Rows()->SetClipLength(40, {0, 39}, false));
    m_history.Clear();
    // Its engine copy splits and leaves the row and comes back by undo.
    Select(0);
    Step([&] { return Rows()->SplitTClipAtPos(20); },
         [&] { EXPECT_EQ(Spans(), (std::vector<Span>{C(0, 19), C(20, 39), B(40, 99), C(100, 199)})); });
    Select(0);
    Step([&] { return Rows()->DeleteSelTClip(); },
         [&] { EXPECT_EQ(Spans(), (std::vector<Span>{C(0, 19), B(20, 79), C(80, 179)})); });
}

TEST_F(ClipSpeed, EditPaneLengthReachesTheRow)
{
    // The clip's edit pane sets the length through its edit data and the
    // clip manager, which hand it to the timeline.
    BuildPicture(100, {B(100, 149), C(150, 159)});
    CVXIFObject* trackClip = Engine()->GetTrackClip(m_mgr->GetClipTrack(0, 0)->m_pTrack, 0);
    CZEClipEditAnchor* anchor = m_mgr->BeginClipEdit(
        nullptr, new CZETClipEditModeData(Engine(), 0, Row()->GetTrackItem(0)->GetUnit(), trackClip, 0, 0, 0, 1));
    auto* edit = dynamic_cast<CZETClipEditData*>(anchor->GetEditData());
    ASSERT_NE(edit, nullptr);
    Step([&] { return edit->SetClipLength(nullptr, 120, 0); },
         [&] {
             EXPECT_EQ(Spans(), (std::vector<Span>{C(0, 119), B(120, 149), C(150, 159)}));
             EXPECT_EQ(edit->m_nResult, 0x4);
             EXPECT_EQ(edit->m_nPrevLength, 100);
             ASSERT_NE(edit->m_pClipInfo, nullptr);
             EXPECT_EQ(edit->m_pClipInfo->m_nKind, 6);
             EXPECT_EQ(edit->m_pClipInfo->m_nLength, 50);
         });
    anchor->EndEdit(nullptr, 1);
}

TEST_F(ClipSpeed, EditPaneSectionFollowsTheUnitAfterTheClip)
{
    struct Case {
        const char* name;
        std::vector<Span> row;
        int in, out;
        std::vector<Span> expected; // empty: refused
    };
    const std::vector<Case> cases = {
        {"longer into a blank", {C(0, 99), B(100, 149), C(150, 249)}, kIn, kIn + 119,
         {C(0, 119), B(120, 149), C(150, 249)}},
        {"longer over the whole blank", {C(0, 99), B(100, 149), C(150, 249)}, kIn, kIn + 149,
         {C(0, 149), C(150, 249)}},
        {"shorter widens the blank", {C(0, 99), B(100, 149), C(150, 249)}, kIn + 10, kIn + 59,
         {C(0, 49), B(50, 149), C(150, 249)}},
        {"shorter before a clip inserts a blank", {C(0, 99), C(100, 199)}, kIn, kIn + 79,
         {C(0, 79), B(80, 99), C(100, 199)}},
        {"past the blank into a clip", {C(0, 99), B(100, 149), C(150, 249)}, kIn, kIn + 159, {}},
        {"into the clip after it", {C(0, 99), C(100, 199)}, kIn, kIn + 109, {}},
        {"past the source's end", {C(0, 99)}, kIn, 400, {}},
    };
    CZETimelineSeam* timeline = m_mgr->GetTimeline();
    ASSERT_NE(timeline, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.row);
        auto edit = [&] { return timeline->SetClipSection(0, 0, 0, c.in, c.out) ? 1 : 0; };
        if (c.expected.empty())
            Refused(edit);
        else
            Step(edit, [&] { EXPECT_EQ(Spans(), c.expected); });
    }
}

TEST_F(ClipSpeed, RefitTable)
{
    // A clip [100, 200) whose start or end moved, with its in and out
    // trans-filters ([lo, hi), engine length).
    constexpr int S = 100, E = 200;
    const SZE_TF_SPAN none;
    auto span = [](int lo, int hi) { return SZE_TF_SPAN{true, lo, hi, hi - lo}; };
    struct Case {
        const char* name;
        SZE_TF_SPAN in, out;
        bool start;
        SZE_TF_REFIT expected;
    };
    const std::vector<Case> cases = {
        {"out only, end, shorter than the clip", none, span(150, 200), false, {}},
        {"out only, end, as long as the clip", none, span(80, 200), false, {2, S, E, 0}},
        {"out only, start outside it", none, span(150, 200), true, {}},
        {"out only, start inside it, on a cut", none, span(90, 210), true, {2, S, 2 * E - S, 0}},
        {"out only, start inside it, at the end", none, span(90, 200), true, {2, S, E, 0}},
        {"in only, end outside it", span(100, 150), none, false, {}},
        {"in only, end inside it, on a cut", span(90, 210), none, false, {1, 2 * S - E, E, 0}},
        {"in only, start, shorter than the clip", span(100, 150), none, true, {}},
        {"in only, start, as long as the clip", span(100, 220), none, true, {1, S, E, 0}},
        {"both, end inside the in one", span(95, 205), span(190, 200), false, {1, 2 * S - E, E, 2}},
        {"both, end, out too short", span(100, 120), span(150, 200), false, {}},
        {"both, end, out reaches the in one", span(100, 120), span(110, 200), false, {2, 120, E, 0}},
        {"both, start inside the out one", span(100, 110), span(95, 200), true, {2, S, E, 1}},
        {"both, start, in too short", span(100, 120), span(180, 200), true, {}},
        {"both, start, in reaches the out one", span(100, 190), span(180, 200), true, {1, S, 180, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZE_RefitTransFilters(S, E, c.start, c.in, c.out), c.expected) << c.name;
}

TEST_F(ClipSpeed, CentredOnTheCut)
{
    constexpr int S = 100;
    struct Case {
        int near, far;
        int a, b;
    };
    const std::vector<Case> cases = {
        {S - 5, S + 3, S - 3, S + 3},     // 5 before, 3 after
        {S - 4, S + 3, S - 3 + 1, S + 3}, // odd: one frame less before
        {S - 3, S + 3, S - 3, S + 3},     // equal
        {S - 2, S + 5, S - 2, S + 2},     // fewer before
    };
    for (const Case& c : cases) {
        int a = 0, b = 0;
        ZE_CentreOnCut(c.near, S, c.far, a, b);
        EXPECT_EQ(a, c.a) << c.near << " " << c.far;
        EXPECT_EQ(b, c.b) << c.near << " " << c.far;
    }
}

// A split inside a cut trans-filter centres it on its cut within the half
// it keeps; one the split does not reach stays as it is.
TEST_F(ClipSpeed, SplitCentresTheCutTransFilter)
{
    struct Case {
        int before, after; // frames of the trans-filter on each side of the cut at 100
        int clip, at;      // the clip split and where
        int lo, hi;
    };
    const std::vector<Case> cases = {
        {5, 5, 1, 103, 97, 103},  // the second clip 3 frames after the cut
        {4, 3, 1, 103, 98, 103},  // odd: one frame less before the cut
        {5, 5, 0, 97, 97, 103},   // the first clip 3 frames before it
        {5, 5, 0, 40, 95, 105},   // the first clip far before it
        {4, 3, 1, 150, 96, 103},  // the second clip far after it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << "/" << c.after << " split of clip " << c.clip << " at " << c.at);
        Rebuild({C(0, 99), C(100, 199)});
        CZEEIFTransFilter* filter = AddTransFilter(100 - c.before, 100 + c.after, 1, 0);
        ASSERT_NE(filter, nullptr);
        Select(c.clip);
        const int first = c.clip == 0 ? 1 : 0; // the clip that ends at the cut
        Step([&] { return Rows()->SplitTClipAtPos(c.at); },
             [&] {
                 EXPECT_EQ(filter->GetSectionStart(), c.lo);
                 EXPECT_EQ(filter->GetSectionEnd(), c.hi);
                 EXPECT_EQ(Row()->GetTrackItem(first)->GetUnit()->m_pEndTransFilter, filter);
                 EXPECT_EQ(Row()->GetTrackItem(first + 1)->GetUnit()->m_pStartTransFilter, filter);
             });
    }
}

TEST_F(ClipSpeed, SplitHandsTheOutTransFilterOn)
{
    Rebuild({C(0, 99), C(100, 199)});
    CZEEIFTransFilter* filter = AddTransFilter(90, 100, -1, 0); // over the first clip's end
    Select(0);
    Step([&] { return Rows()->SplitTClipAtPos(40); },
         [&] {
             EXPECT_EQ(Row()->GetTrackItem(0)->GetUnit()->m_pEndTransFilter, nullptr);
             EXPECT_EQ(Row()->GetTrackItem(1)->GetUnit()->m_pEndTransFilter, filter);
             EXPECT_EQ(filter->GetSectionStart(), 90);
         });
}

TEST_F(ClipSpeed, SpeedTakesTheCutTransFilterOff)
{
    Rebuild({C(0, 99), C(100, 199)});
    AddTransFilter(95, 105, 1, 0);
    Step([&] { return Speed(0, 200); },
         [&] {
             EXPECT_EQ(m_mgr->GetClipTrack(0, 0)->m_transFilters.GetCount(), 0);
             EXPECT_EQ(Row()->GetTrackItem(2)->GetUnit()->m_pStartTransFilter, nullptr);
         });
}

// A slower clip moves the clip after it later: the two still meet, and the
// cut trans-filter between them stays on their cut, centred on it at its
// length (or as much of it as the room there leaves), linked to both.
TEST_F(ClipSpeed, SpeedKeepsTheCutTransFilterWhereTheClipsStillMeet)
{
    struct Case {
        const char* name;
        std::vector<Span> row;
        int start, end; // the cut trans-filter at 100
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"centred on the new cut", {C(0, 99), C(100, 199)}, 95, 105, {"195-205"}},
        {"an odd length keeps its extra frame before the cut", {C(0, 99), C(100, 199)}, 94, 101, {"196-203"}},
        {"shortened to the room of a short clip after", {C(0, 99), C(100, 109)}, 70, 110, {"189-210"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.row);
        CZEEIFTransFilter* filter = AddTransFilter(c.start, c.end, 1, 0);
        ASSERT_NE(filter, nullptr);
        Step([&] { return Speed(0, 50); },
             [&] {
                 EXPECT_EQ(Row()->GetTrackItem(1)->m_nStart, 200);
                 EXPECT_EQ(Ranges(), c.expected);
                 EXPECT_EQ(Row()->GetTrackItem(0)->GetUnit()->m_pEndTransFilter, filter);
                 EXPECT_EQ(Row()->GetTrackItem(1)->GetUnit()->m_pStartTransFilter, filter);
             });
    }
}

// Back at its source speed a slowed clip frees frames before the clip after
// it: the cut trans-filter between them goes (it would lie across the new
// blank), and the trans-filters at its end fit its new end.
TEST_F(ClipSpeed, SourceSpeedRefitsTheTransFiltersAtTheClipsEnd)
{
    struct Case {
        const char* name;
        int start, end, inClip, outClip; // the trans-filter
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a cut one over the blank the clip frees goes", 195, 205, 1, 0, {}},
        {"an out one as long as the clip shrinks with it", 0, 200, -1, 0, {"0-100"}},
        {"a short out one keeps to the clip's end", 190, 200, -1, 0, {"90-100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first clip at half its speed, 200 frames, then a clip.
        Rebuild({C(0, 99)});
        ASSERT_EQ(Speed(0, 50), 1);
        AddSpan(C(200, 299));
        ASSERT_EQ(Spans(), (std::vector<Span>{C(0, 199), C(200, 299)}));
        m_history.Clear();
        ASSERT_NE(AddTransFilter(c.start, c.end, c.inClip, c.outClip), nullptr);
        Step([&] { return Speed(0, -1); },
             [&] {
                 EXPECT_EQ(Spans(), (std::vector<Span>{C(0, 99), B(100, 199), C(200, 299)}));
                 EXPECT_EQ(Ranges(), c.expected);
                 EXPECT_EQ(Row()->GetTrackItem(2)->GetUnit()->m_pStartTransFilter, nullptr);
             });
    }
}

// A new section from the clip's edit pane moves the clip's end as a trim of
// its end does: a cut trans-filter there goes, the clip's out trans-filter
// keeps to its end (one as long as the clip fits it), and the later clips'
// trans-filters stay where they are.
TEST_F(ClipSpeed, EditPaneSectionRefitsTheTransFiltersAtTheClipsEnd)
{
    struct TF {
        int start, end, inClip, outClip;
    };
    struct Case {
        const char* name;
        std::vector<Span> row;
        std::vector<TF> tfs;
        int in, out;
        std::vector<Span> spans;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"shorter before a clip takes the cut one off", {C(0, 99), C(100, 199)}, {{95, 105, 1, 0}}, kIn, kIn + 79,
         {C(0, 79), B(80, 99), C(100, 199)}, {}},
        {"shorter into a blank", {C(0, 99), B(100, 149), C(150, 249)}, {{90, 100, -1, 0}, {150, 160, 2, -1}},
         kIn + 10, kIn + 59, {C(0, 49), B(50, 149), C(150, 249)}, {"40-50", "150-160"}},
        {"longer into a blank", {C(0, 99), B(100, 149), C(150, 249)}, {{50, 100, -1, 0}}, kIn, kIn + 119,
         {C(0, 119), B(120, 149), C(150, 249)}, {"70-120"}},
        {"shorter than its out one", {C(0, 99), B(100, 149), C(150, 249)}, {{0, 100, -1, 0}}, kIn, kIn + 59,
         {C(0, 59), B(60, 149), C(150, 249)}, {"0-60"}},
    };
    CZETimelineSeam* timeline = m_mgr->GetTimeline();
    ASSERT_NE(timeline, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.row);
        for (const TF& tf : c.tfs)
            ASSERT_NE(AddTransFilter(tf.start, tf.end, tf.inClip, tf.outClip), nullptr);
        Step([&] { return timeline->SetClipSection(0, 0, 0, c.in, c.out) ? 1 : 0; },
             [&] {
                 EXPECT_EQ(Spans(), c.spans);
                 EXPECT_EQ(Ranges(), c.expected);
             });
    }
}

TEST_F(ClipSpeed, LengthRefitsTheOutTransFilter)
{
    // The picture's out trans-filter covers it whole once it is as long.
    BuildPicture(100, {B(100, 199)});
    CZEEIFTransFilter* filter = AddTransFilter(40, 100, -1, 0);
    Select(0);
    Step([&] { return Rows()->SetClipLength(50, {0, 49}, false) ? 1 : 0; },
         [&] {
             EXPECT_EQ(filter->GetSectionStart(), 0);
             EXPECT_EQ(filter->GetSectionEnd(), 50);
         });
}

TEST_F(ClipSpeed, TrimRemovesTheCutTransFilterAtTheTrimmedEdge)
{
    Rebuild({C(0, 99), C(100, 199)});
    AddTransFilter(95, 105, 1, 0);
    Step([&] { return Rows()->TrimTClipEnd(0, 10); },
         [&] { EXPECT_EQ(m_mgr->GetClipTrack(0, 0)->m_transFilters.GetCount(), 0); });
}

// Trims past a picture's producer lengthen it instead of stopping there: an
// engine copy is told its longer length, plain media becomes a longer engine
// copy; undo gives back the clip's producer and length.
TEST_F(ClipSpeed, TrimsPastAPicturesProducerLengthenIt)
{
    auto producerLength = [&](int index) {
        CZEMediaData* media = Row()->GetTrackItem(index)->GetUnit()->m_pMedia;
        return media->GetStoreKind() == ZE_STORE_NORMAL ? Engine()->GetLength(media->GetProducer(nullptr))
                                                        : Engine()->GetClipLength(media->GetProducer(nullptr));
    };
    auto storeKind = [&](int index) { return Row()->GetTrackItem(index)->GetUnit()->m_pMedia->GetStoreKind(); };
    const int plain = Engine()->GetLength(m_picture->GetProducer(nullptr));
    ASSERT_GT(plain, 1);
    struct Case {
        const char* name;
        bool copy;  // the picture is first given a length of its own (100)
        bool start; // start trim (of a picture after a blank of 50) or end trim
        int d;
        std::vector<Span> expected;
        int length; // the producer's after the trim
    };
    const Case cases[] = {
        {"end -50 of an engine copy of 100 with out 99", true, false, -50, {C(0, 149), B(150, 199)}, 150},
        {"end -50 of plain media at its producer's end", false, false, -50,
         {C(0, plain + 49), B(plain + 50, plain + 99)}, plain + 50},
        {"start -30 of plain media at its first frame", false, true, -30, {B(0, 19), C(20, plain + 49)},
         plain + 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int length = c.copy ? 100 : plain;
        m_history.Clear();
        ClearRow();
        if (c.start)
            AddSpan(B(0, 49));
        AddClip(0, 0, m_picture, 0, length - 1, false);
        const int index = c.start ? 1 : 0;
        if (!c.start)
            AddSpan(B(length, length + 99));
        if (c.copy) {
            CZEUndoTBKClipInfo note;
            ASSERT_NE(Rows()->ResizeClipLength(Row(), 0, index, length, {0, length - 1}, false, &note), 0);
            m_history.Clear();
        }
        const int kindBefore = storeKind(index);
        ASSERT_EQ(producerLength(index), length);
        // The trim handle's drag stops at the blank's far end, not at the
        // producer's.
        SZE_VIR_LIMITS limits;
        if (c.start)
            Row()->GetStartTrimLimits(index, limits);
        else
            Row()->GetEndTrimLimits(index, limits);
        EXPECT_EQ(c.start ? limits.firstFrame : limits.lastFrame, c.start ? 0 : length + 100);
        Step([&] { return c.start ? Rows()->TrimTClipStart(index, c.d) : Rows()->TrimTClipEnd(index, c.d); },
             [&] {
                 EXPECT_EQ(Spans(), c.expected);
                 EXPECT_EQ(storeKind(index), ZE_STORE_ENGINE_COPY);
                 EXPECT_EQ(producerLength(index), c.length);
                 EXPECT_EQ(Row()->GetTrackItem(index)->m_nIn, 0);
             });
        ZE_Undo();
        EXPECT_EQ(storeKind(index), kindBefore);
        EXPECT_EQ(producerLength(index), length) << "undo gives the old length back";
    }
}

TEST_F(ClipSpeed, BlanksJoin)
{
    Rebuild({B(0, 9), B(10, 19), B(20, 29), C(30, 39)});
    ZE_MergeBlanksAround(Rows(), Row(), 0, 1, false);
    EXPECT_EQ(Spans(), (std::vector<Span>{B(0, 29), C(30, 39)}));
    Rebuild({C(0, 9), B(10, 19), B(20, 29)});
    ZE_MergeBlanksAround(Rows(), Row(), 0, 1, true);
    EXPECT_EQ(Spans(), (std::vector<Span>{C(0, 9)}));
    ZE_MergeBlanksAround(Rows(), Row(), 0, 7, true); // no such unit
    EXPECT_EQ(Spans(), (std::vector<Span>{C(0, 9)}));
    Rebuild({B(0, 9), B(10, 19), B(20, 29), C(30, 39), B(40, 44), B(45, 49)});
    Rows()->MergeBlanksOfTracks({0}, {});
    EXPECT_EQ(Spans(), (std::vector<Span>{B(0, 29), C(30, 39)}));
}

} // namespace
} // namespace clipedit
