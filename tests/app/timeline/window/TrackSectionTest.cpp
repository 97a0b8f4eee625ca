// The track section of the project file on the real engine: a timeline
// written, read back into an emptied timeline and written again gives the
// same text; a reset gives the default tracks; damaged sections answer as
// documented and leave nothing half done behind (the thumbnail maker out of
// its load mode, no crash).
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <tinyxml2.h>

#include "TrackSectionText.h"
#include "TimelineSuite.h"
#include "ZEBMarkList.h"
#include "ZEClipMgr.h"
#include "ZEProjDoc.h"
#include "ZEQtText.h"
#include "ZEEIFClipUnit.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackHeader.h"
#include "ZETrackHeaderCtrlBar.h"
#include "ZEThumbMaker.h"
#include "ZETrackItem.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ZEZoomCtrlBar.h"

namespace {

class TrackSection : public timelinetest::TimelineSuite {
protected:
    void SetUp() override
    {
        TimelineSuite::SetUp();
        ZE_SetUndoHistory(&m_history);
        m_mgr->SetWindows(m_dock.get(), nullptr, nullptr);
        Ruler()->SetLength(3000);
        Ruler()->SetMaxSeconds(3600);
        m_video = LoadVideo();
        m_wav = LoadWav();
        ASSERT_NE(m_video, nullptr);
        ASSERT_NE(m_wav, nullptr);
    }
    void TearDown() override
    {
        m_history.Clear();
        m_mgr->SetWindows(nullptr, nullptr, nullptr);
        ZE_SetUndoHistory(nullptr);
        TimelineSuite::TearDown();
    }
    CZETrackListCtrl* Row(int kind, int index) const { return Rows()->GetTrackRow(kind, index); }
    CZETrackHeader* Header(int kind, int index) const { return Row(kind, index)->GetHeader(); }
    CZEClipTrack* Track(int kind, int index) const { return m_mgr->GetClipTrack(kind, index); }

    // The clip at the end of a row, made with options, and its item.
    CZETrackData* Put(int kind, int track, CZEMediaData* media, int in, int out, int type = 0, int speed = -1)
    {
        SZE_TRACK_CLIP_OPT options;
        options.in = in;
        options.out = out;
        options.clipIndex.m_nType = type;
        options.speedPercent = speed;
        int index = -1;
        CZETrackData* unit =
            m_mgr->InsertTrackMediaWithOptions(m_mgr->TracksOfKind(kind), track, media, kind, index, &options);
        EXPECT_NE(unit, nullptr);
        if (unit) {
            EXPECT_EQ(Row(kind, track)->InsertClipItem(unit, index, true, false), index);
        }
        return unit;
    }
    CZETrackData* Blank(int kind, int track, int length)
    {
        int index = -1;
        CZETrackData* unit = m_mgr->InsertTrackMedia(m_mgr->TracksOfKind(kind), track,
                                                     m_mgr->GetNormalPool()->GetBlank(), kind, index, 0, length - 1);
        EXPECT_NE(unit, nullptr);
        if (unit) {
            EXPECT_EQ(Row(kind, track)->InsertClipItem(unit, index, true, false), index);
        }
        return unit;
    }
    void SetLevelAndMute(int kind, int track, int index, int level, int mute)
    {
        CVXIFObject* clip = Engine()->GetTrackClip(Row(kind, track)->GetEngineTrack(), index);
        ASSERT_NE(clip, nullptr);
        std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(Engine(), clip));
        ASSERT_NE(unit, nullptr);
        unit->SetLevel(level);
        unit->SetMute(mute);
        Engine()->ReleaseObject(&clip);
        Row(kind, track)->RefreshItem(index, true);
    }
    // A trans-filter over (start, end) tied to the clips of the row given
    // (-1: none) as their start (in) and end (out) trans-filter.
    void TransFilter(int track, int start, int end, int inClip, int outClip)
    {
        int index = -1;
        CZEEIFTransFilter* filter = Track(0, track)->AddTransFilter(start, end, false, 1, index);
        ASSERT_NE(filter, nullptr);
        if (inClip >= 0)
            Row(0, track)->GetTrackItem(inClip)->GetUnit()->m_pStartTransFilter = filter;
        if (outClip >= 0)
            Row(0, track)->GetTrackItem(outClip)->GetUnit()->m_pEndTransFilter = filter;
    }
    // The saved clip index -> (kind, pool index) map of a bin read in order.
    CZEClipIndexMap PoolMap() const
    {
        CZEClipIndexMap map;
        for (int i = 0; i < m_mgr->GetNormalPool()->GetCount(); ++i)
            map[i] = {2, i};
        return map;
    }
    std::string Save()
    {
        return vxtest::SavedTrackSection(m_dock.get());
    }
    // Empties the timeline and reads text's section; the answer.
    int Read(const std::string& text, const CZEClipIndexMap& map)
    {
        tinyxml2::XMLDocument document;
        EXPECT_EQ(document.Parse(text.c_str()), tinyxml2::XML_SUCCESS);
        tinyxml2::XMLElement* root = document.RootElement();
        m_dock->ResetTimeline();
        const int answer = m_dock->LoadXml(root ? root->FirstChildElement("CRTrackArr") : nullptr, map);
        EXPECT_FALSE(Rows()->GetThumbMaker()->IsLoadMode()) << "the maker is released on every exit";
        return answer;
    }
    int Count(int kind) const { return int(Rows()->GetRows(kind).size()); }
    // The video clips still waiting for their pictures.
    int ClipsWithoutPictures() const
    {
        int waiting = 0;
        for (CZETrackListCtrl* row : Rows()->GetRows(0))
            for (int i = 0; i < row->GetItemCount(); ++i)
                if (CZETrackItem* item = row->GetTrackItem(i); !item->IsBlank())
                    waiting += (item->m_nItemFlags & ZE_ITEM_THUMB_WANTED) ||
                                       !(item->GetUnit()->m_pPendingThumb || item->GetUnit()->GetThumbImage())
                                   ? 1
                                   : 0;
        return waiting;
    }
    // Takes up the pictures as the maker posts them, for at most a minute;
    // the clips still without one.
    int WaitForPictures()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (ClipsWithoutPictures() > 0 && std::chrono::steady_clock::now() < until) {
            ui::testkit::DrainPosted();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return ClipsWithoutPictures();
    }

    // Three video and two audio tracks with names, states, speeds, filters,
    // levels, mutes, trans-filters, transitions and a bookmark.
    void BuildRichTimeline()
    {
        ASSERT_GE(m_dock->AddTrack(0, false, true), 0);
        ASSERT_GE(m_dock->AddTrack(1, false, true), 0);
        ASSERT_EQ(Count(0), 3);
        ASSERT_EQ(Count(1), 2);
        // Video 0: clip, blank, speed copy, clip (with filters).
        Put(0, 0, m_video, 10, 49);
        Blank(0, 0, 15);
        Put(0, 0, m_video, 0, 29, 1, 150);
        CZETrackData* filtered = Put(0, 0, m_video, 5, 24);
        ASSERT_NE(m_mgr->AddClipFilter(Row(0, 0)->GetEngineTrack(), 3, filtered, 2, 1), nullptr);
        ASSERT_NE(m_mgr->AddClipFilter(Row(0, 0)->GetEngineTrack(), 3, filtered, 2, 2), nullptr);
        SetLevelAndMute(0, 0, 3, 40, 1);
        // Video 1: two clips with trans-filters of the three kinds; a
        // transition over it.
        Put(0, 1, m_video, 0, 39);
        Put(0, 1, m_video, 20, 59);
        TransFilter(1, 0, 8, 0, -1);    // over the first clip's start
        TransFilter(1, 35, 45, 1, 0);   // over the cut
        TransFilter(1, 72, 80, -1, 1);  // over the second clip's end
        int index = -1;
        ASSERT_NE(Track(0, 1)->AddTransition(1, false, 1, index, 10, 30), nullptr);
        ASSERT_NE(Track(0, 2)->AddTransition(1, false, 1, index, 0, 12), nullptr);
        // Video 2: locked, hidden, named, effect row open.
        Put(0, 2, m_video, 0, 9);
        Header(0, 2)->UpdateLabel(u"Overlay ä");
        Header(0, 2)->SetVideoHidden(true);
        Header(0, 2)->SetEffectRowOpen(true);
        Header(0, 2)->SetLocked(true);
        // Audio: a muted, levelled clip on a named, muted, collapsed track.
        Put(1, 0, m_wav, 0, 19);
        Put(1, 1, m_wav, 3, 12);
        SetLevelAndMute(1, 1, 0, 25, 1);
        Header(1, 1)->UpdateLabel(u"Voice");
        Header(1, 1)->SetAudioMuted(true);
        Header(1, 1)->SetExpanded(false);
        Rows()->SetActiveTrackAt(1, 1);
        m_dock->SetPlayCursorPos(40, true);
        ASSERT_EQ(m_dock->AddBookmarkAtCursor(), 1);
        m_dock->SetSnap(false);
    }

    CZEUndoMgr m_history{0};
    CZEMediaData* m_video = nullptr;
    CZEMediaData* m_wav = nullptr;
};

TEST_F(TrackSection, ATimelineReadBackWritesTheSameText)
{
    BuildRichTimeline();
    const std::string saved = Save();
    for (const char* part : {"Speed=\"150\"", "Name=\"Overlay ä\"", "Name=\"Voice\"", "Type=\"16\"", "Type=\"2\"",
                             "<CRTransition ID=\"1\" Range=\"10:30\"", "Mute=\"1\"", "Level=\"40\"", "Snap=\"0\"",
                             "<CRBookmarkArr Count=\"1\""})
        EXPECT_NE(saved.find(part), std::string::npos) << part << " in\n" << saved;

    ASSERT_EQ(Read(saved, PoolMap()), 0);
    EXPECT_EQ(Save(), saved);

    // The timeline itself, not only its text, came back.
    ASSERT_EQ(Count(0), 3);
    ASSERT_EQ(Count(1), 2);
    EXPECT_EQ(Rows()->GetActiveKind(), 1);
    EXPECT_EQ(Rows()->GetActiveIndex(), 1);
    EXPECT_FALSE(m_dock->IsSnapOn());
    EXPECT_EQ(Header(0, 2)->GetDisplayedName(), u"Overlay ä");
    EXPECT_TRUE(Row(0, 2)->GetFlags() & ZE_ROW_LOCKED);
    EXPECT_TRUE(Header(0, 2)->GetState() & ZE_HDR_LOCKED);
    EXPECT_TRUE(Rows()->GetEffectRow(0, 2)->IsOpen());
    EXPECT_FALSE(Row(1, 1)->GetFlags() & ZE_ROW_EXPANDED);
    EXPECT_TRUE(Row(0, 0)->GetFlags() & ZE_ROW_MAIN);
    EXPECT_EQ(Engine()->GetTrackClipWarpSpeed(Row(0, 0)->GetEngineTrack(), 2), 150);
    CZETrackData* filtered = Row(0, 0)->GetTrackItem(3)->GetUnit();
    ASSERT_NE(filtered->m_pFilters, nullptr);
    EXPECT_EQ(filtered->m_pFilters->GetCount(), 2);
    EXPECT_TRUE(Row(0, 0)->GetTrackItem(3)->m_nItemFlags & ZE_ITEM_MUTED);
    EXPECT_FALSE(Row(0, 0)->GetTrackItem(2)->m_nItemFlags & ZE_ITEM_MUTED);
    // Every video clip's picture comes after the rows show.
    EXPECT_EQ(WaitForPictures(), 0);
    EXPECT_TRUE(Row(0, 0)->GetTrackItem(1)->IsBlank());
    EXPECT_EQ(Row(0, 0)->GetTrackItem(3)->m_nStart, 40 + 15 + 30);
    // The cut trans-filter joins the first clip's end and the second's start.
    CZETrackData* first = Row(0, 1)->GetTrackItem(0)->GetUnit();
    CZETrackData* second = Row(0, 1)->GetTrackItem(1)->GetUnit();
    ASSERT_NE(first->m_pEndTransFilter, nullptr);
    EXPECT_EQ(first->m_pEndTransFilter, second->m_pStartTransFilter);
    EXPECT_EQ(first->m_pEndTransFilter->GetSectionStart(), 35);
    EXPECT_EQ(Track(0, 1)->m_transFilters.GetCount(), 3);
    EXPECT_EQ(Track(0, 1)->m_transitions.GetCount(), 1);
    EXPECT_EQ(Rows()->GetEffectRow(0, 1)->GetList().GetCount(), 1) << "the transition's item";
    EXPECT_EQ(m_dock->GetBookmarkList()->GetCount(), 1);
}

// A read does not wait for the clips' pictures: with the maker held from
// making any, the read ends with every clip on its row and the timeline takes
// an edit; the pictures come once the maker may run.
TEST_F(TrackSection, AReadEndsBeforeItsPicturesAreMade)
{
    BuildRichTimeline();
    const std::string saved = Save();
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(saved.c_str()), tinyxml2::XML_SUCCESS);
    m_dock->ResetTimeline(); // it cancels the maker's work, waiting for the job lock
    {
        const std::lock_guard<std::mutex> held(Rows()->GetThumbMaker()->GetJobLock());
        ASSERT_EQ(m_dock->LoadXml(document.RootElement()->FirstChildElement("CRTrackArr"), PoolMap()), 0);
        EXPECT_FALSE(Rows()->GetThumbMaker()->IsLoadMode());
        ASSERT_EQ(Count(0), 3);
        EXPECT_GT(ClipsWithoutPictures(), 0) << "no picture can have been made";
        const int clips = Row(0, 0)->GetItemCount();
        CZETrackData* unit = Put(0, 0, m_video, 0, 9);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(Row(0, 0)->GetItemCount(), clips + 1);
        EXPECT_EQ(Save().find("Speed=\"150\""), saved.find("Speed=\"150\""));
    }
    EXPECT_EQ(WaitForPictures(), 0);
}

// While an overlay placement shows a clip's frames over the timeline it
// cuts a blank into each track that plays the clip; a save meanwhile writes
// every clip with its own speed (the speed copy after the blank was saved
// with its neighbour's -1, and the file no longer opened).
TEST_F(TrackSection, ASaveDuringAnOverlayPlacementKeepsEachClipsSpeed)
{
    Put(0, 0, m_video, 0, 29);
    Put(0, 0, m_video, 0, 29, 1, 150);
    const std::string before = Save();
    ASSERT_NE(before.find("Speed=\"150\""), std::string::npos) << before;

    CVXIFObject* track = Row(0, 0)->GetEngineTrack();
    Engine()->PreviewTimeline(0);
    Engine()->PreviewOverlay(m_video->GetProducer(nullptr), &track, 1);
    CVXIFObject* second = Engine()->GetTrackClip(track, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Engine()->GetClipWarpSpeed(second), 150);
    Engine()->ReleaseObject(&second);
    ASSERT_NE(Engine()->GetTrackClipWarpSpeed(track, 1), 150) << "the placement cut no blank into the track";
    const std::string during = Save();
    Engine()->PreviewTimeline(0);

    EXPECT_EQ(during, before);
    ASSERT_EQ(Read(during, PoolMap()), 0);
    EXPECT_EQ(Save(), before);
}

// The section's bytes are the file format: the rich timeline is written
// exactly as the kept text (made by the writer before its speed-ups), so a
// faster writer cannot change a saved project.
TEST_F(TrackSection, TheRichTimelineIsWrittenAsItsKeptText)
{
    BuildRichTimeline();
    const std::string saved = Save();
    std::ifstream file(std::string(QV_TIMELINE_TEST_DATA) + "/rich-track-section.xml", std::ios::binary);
    const std::string kept{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (saved != kept) {
        const std::string written = ::testing::TempDir() + "rich-track-section.xml";
        std::ofstream(written, std::ios::binary) << saved;
        ADD_FAILURE() << "the section differs from the kept text; this run's text is in " << written;
    }
}

// Generated units of the owned-unit pool: a file of version "1, 0, 0, 3"
// shared one among all its uses, so each use gets its own unit of its
// "ClipLength"; an old-form text of the bin (map kind 6) is read as an owned
// unit and gets its own in every version. A shape of the bin (map kind 9)
// stays the media pool's record the bin keeps it in.
TEST_F(TrackSection, OwnedUnitsOfOldFilesGetTheirOwnUnit)
{
    struct Restore {
        ~Restore() { ZE_ResetLoadedProjectVersion(); }
    } restore;
    const auto clip = [](int type, int index) {
        return "<CRProject><CRTrackArr Snap=\"1\" Zoom=\"25\"><CRVideoTrackArr Count=\"1\">"
               "<CRTrackList State=\"4\" Count=\"1\"><CRTrackClip Type=\"" +
               std::to_string(type) + "\" ClipIndex=\"" + std::to_string(index) +
               "\" Pos=\"0\" Length=\"30\" ClipLength=\"80\"/></CRTrackList></CRVideoTrackArr>"
               "<CRAudioTrackArr Count=\"1\"><CRTrackList Count=\"0\"/></CRAudioTrackArr></CRTrackArr></CRProject>";
    };
    enum Plays { kItsOwn, kThePools, kTheShape };
    struct Case {
        const char* name;
        const char* version;
        int type, savedIndex, mapKind; // mapKind 0: no map entry
        Plays plays;
    };
    const Case cases[] = {
        {"an owned unit of a \"1, 0, 0, 3\" file", "1, 0, 0, 3", 3, 0, 0, kItsOwn},
        {"an owned unit of a current file", ZE_PROJECT_VERSION, 3, 0, 0, kThePools},
        {"an old-form text of the bin", ZE_PROJECT_VERSION, 2, 5, 6, kItsOwn},
        {"a shape of the bin", ZE_PROJECT_VERSION, 2, 7, 9, kTheShape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A unit goes with its last clip: each case has its own.
        m_dock->ResetTimeline();
        int owned = -1;
        CZEMediaData* title = m_mgr->CreateOwnedUnitData(12, 0, -1, u"Title", 100, owned);
        CZEMediaData* shape = m_mgr->CreateNormalUnitData(9, 0, nullptr, -1, u"Shape", 0, 100, -1);
        ASSERT_NE(title, nullptr);
        ASSERT_NE(shape, nullptr);
        CZEClipIndexMap map;
        if (c.mapKind)
            map[c.savedIndex] = {c.mapKind, c.mapKind == 9 ? m_mgr->GetNormalPool()->IndexOf(shape) : owned};
        ZE_SetVersionRecord(ZE_VERSION_LOADED_PROJECT, c.version, nullptr);
        const int ownedBefore = m_mgr->GetOwnedPool()->GetCount();
        ASSERT_EQ(Read(clip(c.type, c.type == 3 ? owned : c.savedIndex), map), 0);
        ASSERT_EQ(Row(0, 0)->GetItemCount(), 1);
        ASSERT_FALSE(Row(0, 0)->GetTrackItem(0)->IsBlank());
        CZEMediaData* media = Row(0, 0)->GetTrackItem(0)->GetUnit()->m_pMedia;
        ASSERT_NE(media, nullptr);
        switch (c.plays) {
        case kItsOwn:
            EXPECT_NE(media, title);
            EXPECT_EQ(m_mgr->GetOwnedPool()->GetCount(), ownedBefore + 1);
            EXPECT_EQ(m_mgr->GetOwnedPool()->IndexOf(media), ownedBefore) << "its own unit, at the pool's end";
            EXPECT_EQ(Engine()->GetLength(media->GetProducer(nullptr)), 80) << "of its ClipLength";
            break;
        case kThePools:
            EXPECT_EQ(media, title);
            EXPECT_EQ(m_mgr->GetOwnedPool()->GetCount(), ownedBefore);
            break;
        case kTheShape:
            EXPECT_EQ(media->GetKind(), 9);
            EXPECT_EQ(m_mgr->GetOwnedPool()->IndexOf(media), -1) << "not an owned unit";
            EXPECT_EQ(m_mgr->GetOwnedPool()->GetCount(), ownedBefore);
            break;
        }
    }
}

TEST_F(TrackSection, AResetGivesTheDefaultTracks)
{
    BuildRichTimeline();
    m_dock->GetZoomBar()->SetZoom(60);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        m_dock->InitTracks(false, false);
        ASSERT_EQ(Count(0), 2);
        ASSERT_EQ(Count(1), 1);
        EXPECT_TRUE(Row(0, 0)->GetFlags() & ZE_ROW_MAIN) << "the special track first";
        EXPECT_FALSE(Row(0, 1)->GetFlags() & ZE_ROW_MAIN);
        EXPECT_TRUE(Row(1, 0)->GetFlags() & ZE_ROW_MAIN);
        EXPECT_EQ(Rows()->GetActiveKind(), 0);
        EXPECT_EQ(Rows()->GetActiveIndex(), 0);
        EXPECT_TRUE(m_dock->IsSnapOn());
        EXPECT_EQ(m_dock->GetZoomBar()->GetZoom(), 25);
        EXPECT_EQ(Ruler()->GetCursorFrame(), 0);
        EXPECT_EQ(m_dock->GetBookmarkList()->GetCount(), 0);
        EXPECT_EQ(Row(0, 0)->GetItemCount(), 0);
        EXPECT_EQ(m_mgr->GetVideoTracks().GetCount(), 2);
        EXPECT_EQ(m_mgr->GetAudioTracks().GetCount(), 1);
        m_dock->SetSnap(false);
    }

    // The new project's tracks, all empty, saved and read back: the same
    // tracks (kinds, order, names, flags), and the same text saved again.
    m_dock->InitTracks(false, false);
    const auto shape = [this] {
        std::vector<std::tuple<int, std::u16string, uint32_t>> tracks;
        for (int kind = 0; kind < 2; ++kind)
            for (int i = 0; i < Count(kind); ++i)
                tracks.emplace_back(kind, Header(kind, i)->GetDisplayedName(), Row(kind, i)->GetFlags());
        return tracks;
    };
    const auto tracks = shape();
    const std::string saved = Save();
    ASSERT_EQ(Read(saved, PoolMap()), 0) << saved;
    EXPECT_EQ(shape(), tracks) << saved;
    EXPECT_EQ(Save(), saved);
    EXPECT_EQ(m_mgr->GetVideoTracks().GetCount(), 2);
    EXPECT_EQ(m_mgr->GetAudioTracks().GetCount(), 1);
}

// Two video tracks (the first: a clip, a blank, a clip and a trans-filter;
// the second: a clip and a transition), one audio track; each case edits
// the text.
constexpr const char* kBase =
    "<CRProject><CRTrackArr Snap=\"1\" Zoom=\"25\" Length=\"0\">"
    "<CRVideoTrackArr Count=\"1\">"
    "<CRTrackList Name=\"V1\" State=\"12\" Count=\"3\">"
    "<CRTrackClip Type=\"0\" ClipIndex=\"0\" Pos=\"0\" Length=\"30\" ClipLength=\"-1\" Speed=\"-1\" Level=\"0\" "
    "Mute=\"0\"/>"
    "<CRTrackClip Type=\"0\" ClipIndex=\"-1\" Pos=\"0\" Length=\"10\" ClipLength=\"-1\" Speed=\"-1\" Level=\"0\" "
    "Mute=\"0\"/>"
    "<CRTrackClip Type=\"0\" ClipIndex=\"0\" Pos=\"5\" Length=\"20\" ClipLength=\"-1\" Speed=\"-1\" Level=\"0\" "
    "Mute=\"0\"/>"
    "</CRTrackList>"
    "<CRTrackTransEFList Count=\"1\"><CRTransFilter ID=\"1\" Range=\"25:35\" ClipIndex=\"0\" Type=\"2\"/>"
    "</CRTrackTransEFList>"
    "<CRTrackList Name=\"V2\" State=\"0\" Count=\"1\">"
    "<CRTrackClip Type=\"0\" ClipIndex=\"0\" Pos=\"0\" Length=\"60\"/></CRTrackList>"
    "</CRVideoTrackArr>"
    "<CRVideoEFTrackArr Count=\"2\"><CRTrackEFList State=\"0\" Count=\"0\"/>"
    "<CRTrackEFList State=\"4\" Count=\"1\">"
    "<CRTransition ID=\"1\" Range=\"25:50\"/></CRTrackEFList></CRVideoEFTrackArr>"
    "<CRAudioTrackArr Count=\"1\"><CRTrackList Name=\"A1\" State=\"9\" Count=\"0\"/></CRAudioTrackArr>"
    "</CRTrackArr></CRProject>";

std::string Edited(const std::string& from, const std::string& to)
{
    std::string text = kBase;
    if (!from.empty()) {
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
    }
    return text;
}

TEST_F(TrackSection, DamagedSectionsAnswerAsDocumented)
{
    struct Case {
        const char* name;
        std::string text;
        int answer; // -1: read or refused
        // Checked when the read succeeded.
        std::function<void()> check;
    };
    auto row = [this] { return Row(0, 0); };
    const std::vector<Case> cases = {
        {"the base reads", kBase, 0,
         [&] {
             ASSERT_EQ(row()->GetItemCount(), 3);
             EXPECT_EQ(row()->GetTrackItem(2)->m_nStart, 40);
             EXPECT_EQ(Track(0, 0)->m_transFilters.GetCount(), 1);
             ASSERT_EQ(Track(0, 1)->m_transitions.GetCount(), 1);
             CZEEIFTransition* transition = Track(0, 1)->GetTransition(0);
             int in = 0, out = 0;
             transition->GetSection(in, out);
             EXPECT_EQ(in, 25);
             EXPECT_EQ(out, 49) << "\"25:50\" is frames 25 to 49";
             EXPECT_EQ(Rows()->GetActiveIndex(), 0);
             EXPECT_EQ(m_dock->GetLostMediaClips(), 0) << "blanks of the file are no lost media";
         }},
        {"a section without children", "<CRProject><CRTrackArr Snap=\"1\"/></CRProject>", 3, nullptr},
        {"no section", "<CRProject/>", 3, nullptr},
        {"an array of count 0", Edited("<CRVideoTrackArr Count=\"1\">", "<CRVideoTrackArr Count=\"0\">"), 3, nullptr},
        {"a surplus effect list",
         Edited("</CRTrackEFList></CRVideoEFTrackArr>", "</CRTrackEFList><CRTrackEFList/></CRVideoEFTrackArr>"), 3,
         nullptr},
        {"a clip count without clips", Edited("Count=\"0\"/></CRAudioTrackArr>", "Count=\"2\"/></CRAudioTrackArr>"), 3,
         nullptr},
        {"speed 0", Edited("Type=\"0\" ClipIndex=\"0\" Pos=\"0\" Length=\"30\" ClipLength=\"-1\" Speed=\"-1\"",
                           "Type=\"1\" ClipIndex=\"0\" Pos=\"0\" Length=\"30\" ClipLength=\"-1\" Speed=\"0\""),
         3, nullptr},
        {"a negative speed",
         Edited("Type=\"0\" ClipIndex=\"0\" Pos=\"0\" Length=\"30\" ClipLength=\"-1\" Speed=\"-1\"",
                "Type=\"1\" ClipIndex=\"0\" Pos=\"0\" Length=\"30\" ClipLength=\"-1\" Speed=\"-50\""),
         3, nullptr},
        {"a length of 0", Edited("Pos=\"5\" Length=\"20\"", "Pos=\"5\" Length=\"0\""), 3, nullptr},
        {"a clip index the bin did not read becomes a blank",
         Edited("ClipIndex=\"0\" Pos=\"0\" Length=\"30\"", "ClipIndex=\"7\" Pos=\"0\" Length=\"30\""), 0,
         [&] {
             ASSERT_EQ(row()->GetItemCount(), 3);
             EXPECT_TRUE(row()->GetTrackItem(0)->IsBlank());
             EXPECT_EQ(row()->GetTrackItem(0)->GetLength(), 30);
             EXPECT_EQ(row()->GetTrackItem(2)->m_nStart, 40) << "later clips keep their places";
             EXPECT_EQ(m_dock->GetLostMediaClips(), 1) << "the caller learns the media is lost";
         }},
        {"an unknown clip type", Edited("Type=\"0\" ClipIndex=\"0\" Pos=\"0\"", "Type=\"99\" ClipIndex=\"0\" Pos=\"0\""),
         3, nullptr},
        {"an owned unit that is not there becomes a blank",
         Edited("Type=\"0\" ClipIndex=\"0\" Pos=\"0\"", "Type=\"3\" ClipIndex=\"99\" Pos=\"0\""), 0,
         [&] {
             EXPECT_TRUE(row()->GetTrackItem(0)->IsBlank());
             EXPECT_EQ(m_dock->GetLostMediaClips(), 1);
         }},
        // The engine takes or refuses these; either way nothing breaks.
        {"a huge speed", Edited("Type=\"0\" ClipIndex=\"0\" Pos=\"0\" Length=\"30\" ClipLength=\"-1\" Speed=\"-1\"",
                                "Type=\"1\" ClipIndex=\"0\" Pos=\"0\" Length=\"30\" ClipLength=\"-1\" Speed=\"2000000000\""),
         -1, nullptr},
        {"an engine copy of a negative length",
         Edited("Type=\"0\" ClipIndex=\"0\" Pos=\"0\" Length=\"30\" ClipLength=\"-1\"",
                "Type=\"2\" ClipIndex=\"0\" Pos=\"0\" Length=\"30\" ClipLength=\"-5\""),
         -1, nullptr},
        {"a clip starting past its media's end is listed and a blank keeps its frames",
         Edited("Pos=\"5\" Length=\"20\"", "Pos=\"2000000000\" Length=\"20\""), 0,
         [&] {
             ASSERT_EQ(row()->GetItemCount(), 3);
             EXPECT_TRUE(row()->GetTrackItem(2)->IsBlank());
             EXPECT_EQ(row()->GetTrackItem(2)->GetLength(), 20);
             EXPECT_EQ(m_dock->GetLostMediaClips(), 0) << "its media is there";
             const std::vector<CVXWString> dropped = m_dock->GetDroppedClips();
             ASSERT_EQ(dropped.size(), 1u);
             const std::string entry = ZE_ToUtf8(dropped[0]);
             EXPECT_EQ(entry.rfind(ZE_ToUtf8(m_video->GetPath()), 0), 0u) << entry;
             EXPECT_NE(entry.find("2000000000"), std::string::npos) << entry;
         }},
        {"a huge level and mute", Edited("Level=\"0\" Mute=\"0\"", "Level=\"-2147483648\" Mute=\"77\""), -1, nullptr},
        {"a trans-filter past the row's clips stays unlinked",
         Edited("ClipIndex=\"0\" Type=\"2\"", "ClipIndex=\"9\" Type=\"18\""), 0,
         [&] {
             EXPECT_EQ(Track(0, 0)->m_transFilters.GetCount(), 1);
             for (int i = 0; i < row()->GetItemCount(); ++i) {
                 EXPECT_EQ(row()->GetTrackItem(i)->GetUnit()->m_pStartTransFilter, nullptr);
                 EXPECT_EQ(row()->GetTrackItem(i)->GetUnit()->m_pEndTransFilter, nullptr);
             }
         }},
        {"a range that is not two integers", Edited("Range=\"25:50\"", "Range=\"25-50\""), 0,
         [&] { EXPECT_EQ(Track(0, 1)->m_transitions.GetCount(), 0); }},
        {"a range ending before it starts", Edited("Range=\"25:50\"", "Range=\"50:25\""), 0,
         [&] { EXPECT_EQ(Track(0, 1)->m_transitions.GetCount(), 0); }},
        {"a range past the longest timeline", Edited("Range=\"25:35\"", "Range=\"25:999999999\""), 0,
         [&] { EXPECT_EQ(Track(0, 0)->m_transFilters.GetCount(), 0); }},
        {"a skipped trans-filter", Edited("ClipIndex=\"0\" Type=\"2\"", "ClipIndex=\"-1\" Type=\"2\""), 0,
         [&] { EXPECT_EQ(Track(0, 0)->m_transFilters.GetCount(), 0); }},
        {"an unknown element is skipped",
         Edited("<CRAudioTrackArr", "<CRSomethingElse Count=\"3\"/><CRAudioTrackArr"), 0,
         [&] { EXPECT_EQ(Count(1), 1); }},
        {"a track without state is not active", Edited("State=\"12\" ", ""), 0,
         [&] {
             EXPECT_EQ(row()->GetFlags(), 0u);
             EXPECT_EQ(Rows()->GetActiveIndex(), -1);
         }},
        {"the arrays in another order",
         Edited("<CRVideoTrackArr", "<CRAudioTrackArr Count=\"1\"><CRTrackList State=\"8\"/></CRAudioTrackArr>"
                                    "<CRVideoTrackArr"),
         0, [&] { EXPECT_EQ(Count(1), 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int answer = Read(c.text, PoolMap());
        if (c.answer != -1) {
            EXPECT_EQ(answer, c.answer);
        } else {
            EXPECT_TRUE(answer == 0 || answer == 3) << answer;
        }
        if (c.answer == 0 && c.check)
            c.check();
        ui::testkit::DrainPosted();
    }
}

} // namespace
