// Drags from the media bin (media) and the library pages (filters,
// trans-filters) onto the rows, through the dock as the frame's drop handler
// hands them on, with real MIME data of the program's drag sources on the
// real engine: which rows take what, the drop guide's rectangles, the
// refusals with their messages, and each drop as one undo step that gives
// back the saved track section.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QMimeData>

#include "ClipEditFixture.h"
#include "TrackSectionText.h"
#include "ZEDB.h"
#include "ZEDataSource.h"
#include "ZEDropData.h"
#include "ZEDropGuideCtrl.h"
#include "ZEMediaDataArray.h"
#include "ZEMediaDlg.h"
#include "ZEPlayInfo.h"
#include "ZEQtText.h"
#include "ZEUIResources.h"
#include "ZEClipTrack.h"
#include "ZEEIFWrappers.h"
#include "ZETrackData.h"
#include "ZETrackDrop.h"
#include "ZETrackEffectListCtrl.h"
#include "ui/kit/DragDrop.h"
#include "ui/testkit/MessageBoxAnswers.h"

namespace {

using namespace clipedit;
using ui::testkit::MessageBoxAnswers;

// The frame's part for the window that holds the dock: the drag's MIME data
// read into a target record, enter, over, leave and drop handed to the dock
// in screen coordinates.
class DockDropHost : public ui::kit::DropTarget {
public:
    explicit DockDropHost(CZETrackDockWnd* dock) : m_pDock(dock) {}
    uint32_t OnDragEnter(ui::HWND hwnd, const QMimeData* data, ui::POINT client) override
    {
        if (!m_data.ReadDataObject(data))
            return ui::kit::DROPEFFECT_NONE;
        return m_pDock->OnDragEnter(&m_data, Screen(hwnd, client)) ? ui::kit::DROPEFFECT_COPY
                                                                    : ui::kit::DROPEFFECT_NONE;
    }
    uint32_t OnDragOver(ui::HWND hwnd, const QMimeData*, ui::POINT client) override
    {
        const bool taken = m_data.GetKind() && m_pDock->OnDragOver(&m_data, Screen(hwnd, client));
        // What the guide showed at the last step, before the drag ends.
        CZEDropGuideCtrl* guide = m_pDock->GetDropGuide();
        m_shown = guide && guide->m_pDropContents ? guide->m_pDropContents->m_rects : std::vector<ui::RECT>{};
        return taken ? ui::kit::DROPEFFECT_COPY : ui::kit::DROPEFFECT_NONE;
    }
    void OnDragLeave(ui::HWND) override
    {
        m_pDock->OnDragLeave();
        m_data.Clear();
    }
    bool OnDrop(ui::HWND hwnd, const QMimeData*, ui::POINT client) override
    {
        const bool taken = m_pDock->OnDrop(&m_data, Screen(hwnd, client)) != 0;
        m_data.Clear();
        return taken;
    }

    static ui::POINT Screen(ui::HWND hwnd, ui::POINT client)
    {
        ui::ClientToScreen(hwnd, &client);
        return client;
    }
    std::vector<ui::RECT> m_shown; // the drop-contents rectangles

private:
    CZETrackDockWnd* m_pDock;
    CZETargetDropData m_data{15};
};

// A library page's effect item: a preset row of type and sub-type.
struct LibraryItem {
    LibraryItem(int type, int subType) : row(nullptr)
    {
        row.m_nType = int16_t(type);
        row.m_nSubType = int16_t(subType);
        item = std::make_unique<CZEExtraRegObjData>(0, 0, &row);
    }
    ~LibraryItem() { item->m_pRow = nullptr; }
    CZEDBTUnitData row;
    std::unique_ptr<CZEExtraRegObjData> item;
};

// The last drop span the play-information pool carried, while it lives.
struct SpanListener : CZEPlayInfoListener {
    SpanListener() { ZE_GetPlayInfoPool().AddListener(this, 1); }
    ~SpanListener() override { ZE_GetPlayInfoPool().RemoveListener(this); }
    int OnPlayInfo(const CZEPlayInfo& info, uint32_t) override
    {
        last = info;
        return 0;
    }
    CZEPlayInfo last;
};

class TimelineDrops : public ClipEdits {
protected:
    void SetUp() override
    {
        ClipEdits::SetUp();
        Ruler()->SetZoom(20.0f * std::sqrt(2.0f), false); // 2 pixels a frame
        ASSERT_FLOAT_EQ(Ruler()->GetPixelsPerFrame(), 2.0f);
        ui::testkit::DrainPosted();
        m_dock->SetHScrollPos(0, true);
        m_dock->SetSnap(false);
        ui::testkit::DrainPosted();
        m_host = std::make_unique<DockDropHost>(m_dock.get());
        ASSERT_TRUE(ui::kit::RegisterDragDrop(m_parent->GetSafeHwnd(), m_host.get()));
    }
    void TearDown() override
    {
        ui::kit::RevokeDragDrop(m_parent->GetSafeHwnd());
        ClipEdits::TearDown();
    }
    CZEMediaData* Load(const std::string& path)
    {
        CZEMediaData* media = m_mgr->LoadMediaFile(ZE_FromUtf8(path.c_str()).GetString(), -1, -1);
        EXPECT_NE(media, nullptr) << path;
        return media;
    }
    // A video of n frames of the test pattern, without sound.
    CZEMediaData* Frames(int n) { return LoadPattern(n); }
    // The media bin's drag of media.
    static std::unique_ptr<CZEDataSource> MediaDrag(const std::vector<CZEMediaData*>& media)
    {
        auto source = std::make_unique<CZEDataSource>(4);
        CZEMediaDataArray list;
        for (CZEMediaData* m : media)
            list.Add(m, -1);
        source->CacheMediaClip(list);
        EXPECT_NE(source->GetCache(), nullptr);
        return source;
    }
    // A library page's drag of an effect item (kind 1 filter, 3 trans-filter).
    static std::unique_ptr<CZEDataSource> LibraryDrag(const LibraryItem& item, int kind, int length = -1)
    {
        auto source = std::make_unique<CZEDataSource>(8);
        auto payload = std::make_unique<CZEDropContentsObjData>();
        payload->m_nKind = kind;
        payload->m_nLength = length;
        payload->m_pObject = static_cast<CZEItemData*>(item.item.get());
        EXPECT_EQ(source->CacheContentsObj(payload.release()), 1);
        return source;
    }
    // The host's client point over frame of a row, in the row's middle.
    ui::POINT At(int frame, int kind = 0, int index = 0) const
    {
        CZETrackListCtrl* row = Row(kind, index);
        ui::RECT client;
        row->GetClientRect(&client);
        ui::POINT point{row->FrameToPixel(frame, 1), client.Height() / 2};
        row->ClientToScreen(&point);
        ui::ScreenToClient(m_parent->GetSafeHwnd(), &point);
        return point;
    }
    uint32_t Drag(const CZEDataSource& source, ui::POINT at, bool drop = true)
    {
        return ui::testkit::ScriptDrag(m_parent->GetSafeHwnd(), at, *source.GetCache(), drop);
    }
    std::string Section() { return vxtest::SavedTrackSection(m_dock.get()); }
    // A drop that must land as one undo step: undo gives back the saved track
    // section before, redo the one after, twice.
    void DropsAsOneStep(const CZEDataSource& source, ui::POINT at, const std::function<void()>& check)
    {
        // The drop makes its row the active one, which its undo keeps.
        ui::POINT screen = at;
        ui::ClientToScreen(m_parent->GetSafeHwnd(), &screen);
        if (CZETrackListCtrl* row = Rows()->FindTrackRowAtY(screen.y))
            Rows()->SetActiveTrackAt(row->GetKind(), Rows()->IndexOfRow(row->GetKind() == 1, row));
        const std::string before = Section();
        const int done = m_history.GetDoneCount();
        ASSERT_EQ(Drag(source, at), ui::kit::DROPEFFECT_COPY);
        check();
        const std::string after = Section();
        EXPECT_NE(after, before);
        // Several clips are one group: one undo takes them all back.
        EXPECT_GT(m_history.GetDoneCount(), done);
        for (int round = 0; round < 2; ++round) {
            ZE_Undo();
            EXPECT_EQ(Section(), before) << "undo, round " << round;
            ZE_Redo();
            EXPECT_EQ(Section(), after) << "redo, round " << round;
        }
    }
    // A drop refused (while dragged or at the drop): nothing changes.
    void DropsNothing(const CZEDataSource& source, ui::POINT at)
    {
        const std::string before = Section();
        const int done = m_history.GetDoneCount();
        EXPECT_EQ(Drag(source, at), ui::kit::DROPEFFECT_NONE);
        EXPECT_EQ(Section(), before);
        EXPECT_EQ(m_history.GetDoneCount(), done);
    }
    CZETrackDropPlace* Place() const
    {
        CZEDropGuideCtrl* guide = m_dock->GetDropGuide();
        return guide ? dynamic_cast<CZETrackDropPlace*>(guide->GetPlaceData()) : nullptr;
    }
    static std::string Text(int id) { return ZE_ToUtf8(ZE_GetResText(id)); }
    static std::string Shown(const MessageBoxAnswers& answers)
    {
        return answers.Shown().size() == 1 ? QString::fromStdU16String(answers.Shown()[0].text).toStdString() : "";
    }

    std::unique_ptr<DockDropHost> m_host;
};

} // namespace

TEST_F(TimelineDrops, MediaLandOnlyOnRowsOfTheirKind)
{
    CZEMediaData* tone = LoadWav();
    ASSERT_NE(tone, nullptr);
    const auto sound = MediaDrag({tone});
    // Over a video row the sound is refused and the guide parked, untargeted.
    DropsNothing(*sound, At(40));
    EXPECT_EQ(Drag(*sound, At(40), false), ui::kit::DROPEFFECT_NONE);
    ASSERT_NE(Place(), nullptr);
    EXPECT_EQ(Place()->m_pRow, nullptr);
    EXPECT_EQ(m_dock->GetDropGuide()->m_bActive, 0);
    // Over an audio row it lands at the frame under the pointer.
    DropsAsOneStep(*sound, At(40, 1), [&] {
        ASSERT_EQ(Spans(1, 0).size(), 2u);
        EXPECT_EQ(Spans(1, 0)[0], B(0, 39));
        EXPECT_EQ(Spans(1, 0)[1].start, 40);
        EXPECT_FALSE(Spans(1, 0)[1].blank);
    });
    EXPECT_EQ(m_dock->GetDropGuide()->m_pTarget, nullptr) << "the drop hides the guide";
    // A still picture is refused over an audio row, taken over a video row
    // (the first there: the project keeps its size).
    const auto still = MediaDrag({Load(plantest::TestMedia::Png())});
    DropsNothing(*still, At(200, 1));
    MessageBoxAnswers declined({ui::kit::IDCANCEL});
    DropsAsOneStep(*still, At(20), [&] { EXPECT_EQ(Spans(0, 0).back().start, 20); });
}

// A picture dropped onto a timeline without clips offers its size at the
// project's rate once (the drop of several media asks of the first alone);
// accepted, the project takes it and the picture lands where it was dropped.
TEST_F(TimelineDrops, TheFirstPictureDroppedOffersItsSize)
{
    const int size[2] = {160, 90};
    m_mgr->ChangeProfile(size, 25, false);
    CZEMediaData* picture = Load(plantest::TestMedia::Png());
    ASSERT_NE(picture, nullptr);
    const auto drag = MediaDrag({picture, picture});
    MessageBoxAnswers answers({ui::kit::IDOK});
    DropsAsOneStep(*drag, At(20), [&] {
        ASSERT_EQ(Spans().size(), 3u);
        EXPECT_EQ(Spans()[1].start, 20);
    });
    ASSERT_EQ(answers.Shown().size(), 1u) << "asked once, by the drop alone";
    EXPECT_NE(answers.Shown()[0].text.find(u"64 x 48 at 25 fps"), std::u16string::npos);
    ST_SIZE project{};
    m_mgr->GetPlant()->GetEngine()->GetProjectSize(&project);
    EXPECT_EQ(std::pair(project.width, project.height), std::pair(64, 48));
}

TEST_F(TimelineDrops, RefusedDropsSayWhyAndChangeNothing)
{
    const auto drag = MediaDrag({Frames(100)});
    const struct {
        const char* name;
        bool locked;
        int maxSeconds, frame, text;
    } cases[] = {{"locked row", true, -1, 10, 6773}, {"past the length limit", false, 10, 200, 7374}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Row()->SetFlag(ZE_ROW_LOCKED, c.locked);
        Ruler()->SetMaxSeconds(c.maxSeconds);
        MessageBoxAnswers answers({MessageBoxAnswers::kClose});
        // Taken while dragged, refused at the drop with the reason.
        EXPECT_EQ(Drag(*drag, At(c.frame), false), ui::kit::DROPEFFECT_COPY);
        DropsNothing(*drag, At(c.frame));
        EXPECT_EQ(Shown(answers), Text(c.text));
    }
    Row()->SetFlag(ZE_ROW_LOCKED, false);
    Ruler()->SetMaxSeconds(-1);
    DropsAsOneStep(*drag, At(200), [&] { EXPECT_EQ(Spans(), (std::vector<Span>{B(0, 199), C(200, 299)})); });
}

TEST_F(TimelineDrops, GuideShowsOneRectanglePerMediaAtTheZoom)
{
    const auto drag = MediaDrag({Frames(100), Frames(50), Frames(25)});
    SpanListener span;
    ASSERT_EQ(Drag(*drag, At(30), false), ui::kit::DROPEFFECT_COPY);
    // The control bar hears the frames the media would cover: 30 to 204.
    EXPECT_EQ(ZE_FormatPackedTime(span.last.start), u"00:00:01;05");
    EXPECT_EQ(ZE_FormatPackedTime(span.last.end), u"00:00:08;04");
    CZEDropGuideCtrl* guide = m_dock->GetDropGuide();
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(guide->m_pDropContents, nullptr);
    const std::vector<ui::RECT> rects = m_host->m_shown;
    ASSERT_EQ(rects.size(), 3u);
    ui::POINT landing = At(30);
    ui::ClientToScreen(m_parent->GetSafeHwnd(), &landing);
    ui::ScreenToClient(guide->m_pDropContents->GetSafeHwnd(), &landing);
    EXPECT_EQ(rects[0].left, landing.x);
    const int widths[] = {200, 100, 50};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rects[i].Width(), widths[i]) << i;
        if (i) {
            EXPECT_EQ(rects[i].left, rects[i - 1].right) << i;
        }
    }
    DropsAsOneStep(*drag, At(30), [&] {
        EXPECT_EQ(Spans(), (std::vector<Span>{B(0, 29), C(30, 129), C(130, 179), C(180, 204)}));
    });
}

TEST_F(TimelineDrops, FiltersFitTheClipUnderThePointer)
{
    CZEMediaData* picture = Load(plantest::TestMedia::Png());
    CZEMediaData* video = Load(plantest::TestMedia::Video());
    AddClip(0, 0, picture, 0, 49, false);
    AddClip(0, 0, video, 0, 49, false);
    const LibraryItem audio(2, 1), blur(1, 20);
    const auto audioFilter = LibraryDrag(audio, ZE_DROP_CLIP_FILTER);
    // An audio filter: not on a picture, on a video with sound.
    DropsNothing(*audioFilter, At(20));
    const auto filters = [&](int index) {
        CZETrackData* unit = Row()->GetTrackItem(index)->GetUnit();
        return unit->m_pFilters ? unit->m_pFilters->GetCount() : 0;
    };
    DropsAsOneStep(*audioFilter, At(70), [&] {
        EXPECT_EQ(filters(1), 1);
        EXPECT_NE(Row()->GetTrackItem(1)->GetUnit()->m_pFilters->FindIndex(2, 1), -1);
    });
    // The same again is taken and adds nothing.
    const std::string before = Section();
    EXPECT_EQ(Drag(*audioFilter, At(70)), ui::kit::DROPEFFECT_COPY);
    EXPECT_EQ(filters(1), 1);
    EXPECT_EQ(Section(), before);
    // A video effect suits the picture; nothing lands on a blank or off the
    // clips.
    DropsAsOneStep(*LibraryDrag(blur, ZE_DROP_CLIP_FILTER), At(10), [&] { EXPECT_EQ(filters(0), 1); });
    DropsNothing(*LibraryDrag(blur, ZE_DROP_CLIP_FILTER), At(300));
}

TEST_F(TimelineDrops, TransFilterLandsOnTheNearerSideOfAClip)
{
    Build({B(0, 99), C(100, 199)});
    const LibraryItem fade(0, 1);
    const auto drag = LibraryDrag(fade, ZE_DROP_TRANS_FILTER, 20);
    // Over a blank: the guide resets and the place is (-1, -1, 0).
    EXPECT_EQ(Drag(*drag, At(50), false), ui::kit::DROPEFFECT_NONE);
    ASSERT_NE(Place(), nullptr);
    EXPECT_EQ(Place()->m_nIndex, -1);
    EXPECT_EQ(Place()->m_nLength, -1);
    EXPECT_EQ(Place()->m_nSide, ZE_DROP_SIDE_NONE);
    DropsNothing(*drag, At(50));
    // The clip's right half: at its end, 20 frames long.
    DropsAsOneStep(*drag, At(180), [&] {
        CZETrackData* unit = Row()->GetTrackItem(1)->GetUnit();
        ASSERT_NE(unit->m_pEndTransFilter, nullptr);
        EXPECT_EQ(unit->m_pStartTransFilter, nullptr);
    });
}

// Near an edge with a clip beyond it (within a third of the clip and the cut
// range) the trans-filter lands across the cut, centred within both clips.
TEST_F(TimelineDrops, TransFilterLandsAcrossACutNearIt)
{
    Build({C(0, 99), C(100, 199), C(200, 299)});
    const LibraryItem fade(0, 1);
    const auto drag = LibraryDrag(fade, ZE_DROP_TRANS_FILTER, 20);
    const auto acrossCut = [&](int before, int start, int end) {
        CZETrackData* left = Row()->GetTrackItem(before)->GetUnit();
        CZETrackData* right = Row()->GetTrackItem(before + 1)->GetUnit();
        ASSERT_NE(left->m_pEndTransFilter, nullptr);
        EXPECT_EQ(left->m_pEndTransFilter, right->m_pStartTransFilter);
        EXPECT_EQ(left->m_pEndTransFilter->GetSectionStart(), start);
        EXPECT_EQ(left->m_pEndTransFilter->GetSectionEnd(), end);
    };
    // Just after the cut at 100: the cut before the clip under the pointer.
    DropsAsOneStep(*drag, At(104), [&] { acrossCut(0, 90, 110); });
    // Just before the cut at 200: the cut after it.
    DropsAsOneStep(*drag, At(196), [&] { acrossCut(1, 190, 210); });
    // The last clip's end has no clip beyond it: its end side.
    DropsAsOneStep(*drag, At(296), [&] {
        CZETrackData* unit = Row()->GetTrackItem(2)->GetUnit();
        ASSERT_NE(unit->m_pEndTransFilter, nullptr);
        EXPECT_EQ(unit->m_pEndTransFilter->GetSectionStart(), 280);
    });
}

TEST_F(TimelineDrops, NothingLandsOutsideTheRowsOrWithoutALivePayload)
{
    const std::string before = Section();
    auto drag = MediaDrag({Frames(25)});
    // Below the last row.
    ui::RECT dock;
    m_dock->GetClientRect(&dock);
    ui::POINT below = At(10, 1);
    below.y = dock.bottom - 40;
    ASSERT_EQ(Rows()->FindTrackRowAtY([&] {
        ui::POINT screen = below;
        ui::ClientToScreen(m_parent->GetSafeHwnd(), &screen);
        return screen.y;
    }()), nullptr);
    DropsNothing(*drag, below);
    // The payload gone while the MIME data lives on.
    QMimeData kept;
    for (const QString& format : drag->GetCache()->formats())
        kept.setData(format, drag->GetCache()->data(format));
    drag.reset();
    EXPECT_EQ(ui::testkit::ScriptDrag(m_parent->GetSafeHwnd(), At(10), kept), ui::kit::DROPEFFECT_NONE);
    // A forged format and a library payload of an unknown kind.
    QMimeData forged;
    forged.setData(ZE_MIME_DROP_CLIP, QByteArray(16, '\x01'));
    EXPECT_EQ(ui::testkit::ScriptDrag(m_parent->GetSafeHwnd(), At(10), forged), ui::kit::DROPEFFECT_NONE);
    const LibraryItem blur(1, 20);
    DropsNothing(*LibraryDrag(blur, 7), At(10));
    EXPECT_EQ(Section(), before);
}

// A transition lands on the effect row under the pointer from the frame
// there, as long as the item's length; the main track's effect row takes
// none.
TEST_F(TimelineDrops, TransitionLandsOnAnEffectRowOfAnotherTrack)
{
    const LibraryItem push(0, 3);
    const auto drag = LibraryDrag(push, ZE_DROP_EFFECT_UNIT, 25);
    const auto at = [&](CZETrackEffectListCtrl* row, int frame) {
        ui::RECT client;
        row->GetClientRect(&client);
        ui::POINT point{row->FrameToPixel(frame, 1), client.Height() / 2};
        row->ClientToScreen(&point);
        ui::ScreenToClient(m_parent->GetSafeHwnd(), &point);
        return point;
    };
    CZETrackEffectListCtrl* main = Rows()->GetEffectRow(0, 0);
    CZETrackEffectListCtrl* second = Rows()->GetEffectRow(0, 1);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(second, nullptr);
    DropsNothing(*drag, at(main, 40));
    DropsAsOneStep(*drag, at(second, 40), [&] {
        CZEEIFTransition* unit = m_mgr->GetClipTrack(0, 1)->GetTransition(0);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->GetSectionStart(), 40);
        EXPECT_EQ(unit->GetSectionEnd(), 65);
    });
}
