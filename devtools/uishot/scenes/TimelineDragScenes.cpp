// The timeline's pointer at work, each held mid-way on the real engine: a
// group of clips on two rows dragged with the snap guide, a part range's start
// handle dragged over the rows, the drop guide of media dragged from the bin
// over a row, and the control bar's time codes of a clip's start trimmed to
// the left. The cursor bar shows as in the editor.
#include <memory>


#include "ShotEngine.h"
#include "ShotMedia.h"
#include "ZEAppState.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipTrack.h"
#include "ZEDataSource.h"
#include "ZEDropData.h"
#include "ZEDropGuideCtrl.h"
#include "ZEEIFWrappers.h"
#include "ZEEngineHost.h"
#include "ZEItemData.h"
#include "ZEMediaData.h"
#include "ZEMediaDataArray.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZEPosMarks.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZETrackDockWnd.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackHeader.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackPartGuideLayer.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"
#include "ZEVirTUnitTractor.h"
#include "ZEWaitWnd.h"
#include "ZEZoomCtrlBar.h"
#include "ui/testkit/TestKit.h"

namespace {

// The dock over the run's engine with three video tracks at 4 pixels a
// frame, holding seconds of ffmpeg's test pattern (none without ffmpeg: the
// dock is shot with empty rows). At 1.0 it spans the desktop with room for
// the control bar's codes beside its buttons.
class CTimelinePointerScene : public CZEShotScene {
public:
    ~CTimelinePointerScene() override
    {
        m_dock.reset();
        m_window.reset();
        m_state.reset();
    }

protected:
    static constexpr int kWidth = 1240;

    bool MakeDock(int seconds = 10)
    {
        m_state = std::make_unique<CZEAppState>();
        m_engine = ZE_ShotEngine(); // the run's one engine
        m_window = std::make_unique<CZEShotColorWnd>(0x111111);
        if (!m_window->CreateEx(0, ZE_WaitWndClassName(), u"Timeline", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(20),
                                ZE_ScaleInt(20), ZE_ScaleInt(kWidth), ZE_ScaleInt(420), nullptr, 0))
            return false;
        m_dock = std::make_unique<CZETrackDockWnd>();
        if (!m_dock->CreateDock(m_window.get(), 1))
            return false;
        m_dock->MoveWindow(0, 0, ZE_ScaleInt(kWidth), ZE_ScaleInt(420), ui::TRUE);
        ui::testkit::DrainPosted();
        AddTopLevel(*m_window);
        m_dock->AddTrack(0, false, true);
        m_dock->GetZoomBar()->SetZoom(40);
        m_dock->ApplyZoom(40);
        m_dock->SetSnap(false);
        // Presses activate rows: the preview must not start playing. The
        // codes count the pattern's 25 frames a second, whatever rate an
        // earlier scene of the run gave the shared engine.
        if (CZEClipPlant* plant = ZE_GetClipPlant()) {
            plant->SetFlags(ZE_PLANT_SEEK_LOCK);
            plant->SetFPS(25.0);
        }
        m_video = LoadPattern(seconds);
        return true;
    }
    CZEMediaData* LoadPattern(int seconds)
    {
        CZEClipMgr* manager = Manager();
        const QString path = ZE_ShotPattern(seconds);
        if (!manager || path.isEmpty())
            return nullptr;
        const QByteArray utf8 = path.toUtf8();
        return manager->LoadMediaFile(ZE_FromUtf8(utf8.constData()).GetString(), -1, -1);
    }
    CZEClipMgr* Manager() const { return m_engine ? m_engine->GetManager() : nullptr; }
    CZETrackWnd* Rows() const { return m_dock->GetTrackWnd(); }
    CZETrackListCtrl* Row(int track) const { return Rows()->GetTrackRow(0, track); }
    // Clips of the pattern's frames [in, in + length) at the end of a video
    // row, a blank of gap frames before each.
    void Add(int track, std::initializer_list<std::pair<int, int>> clips)
    {
        CZEClipMgr* manager = Manager();
        CZETrackListCtrl* row = Row(track);
        if (!manager || !m_video || !row)
            return;
        int in = 0;
        for (const auto& [gap, length] : clips) {
            int index = -1;
            if (gap > 0)
                if (CZETrackData* blank = manager->InsertTrackMedia(
                        manager->GetVideoTracks(), track, manager->GetNormalPool()->GetBlank(), 0, index, 0, gap - 1))
                    row->InsertClipItem(blank, index, true, false);
            SZE_TRACK_CLIP_OPT options;
            options.in = in;
            options.out = in + length - 1;
            in += length;
            index = -1;
            if (CZETrackData* unit = manager->InsertTrackMediaWithOptions(manager->GetVideoTracks(), track, m_video,
                                                                          0, index, &options))
                row->InsertClipItem(unit, index, true, false);
        }
    }
    void Settle()
    {
        Rows()->RecalcAllRows();
        m_dock->SetHScrollPos(0, true);
        ui::testkit::DrainPosted();
    }
    // A row's client point at frame, mid-height, in the client coordinates
    // of from (the row that holds the capture).
    ui::POINT At(int track, int frame, CZETrackListCtrl* from = nullptr) const
    {
        CZETrackListCtrl* row = Row(track);
        ui::RECT client;
        row->GetClientRect(&client);
        ui::POINT point{row->FrameToPixel(frame, 1), client.Height() / 2};
        if (from && from != row) {
            row->ClientToScreen(&point);
            from->ScreenToClient(&point);
        }
        return point;
    }
    // Presses row at press and moves through steps; the button stays down.
    static void Hold(CZETrackListCtrl* row, ui::POINT press, std::initializer_list<ui::POINT> steps)
    {
        row->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::MAKELPARAM(press.x, press.y));
        for (const ui::POINT& step : steps)
            row->SendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::MAKELPARAM(step.x, step.y));
        ui::testkit::DrainPosted();
    }
    void AddGuide(CZELayerWnd* guide)
    {
        if (guide && guide->GetSafeHwnd() && guide->IsWindowVisible())
            AddTopLevel(*guide);
    }
    // The cursor bar over the ruler and the rows, shown as the editor shows
    // it once the timeline area is on screen.
    void ShowCursorBar()
    {
        m_dock->ShowOverlays(0, 1);
        if (CZEPosBar* bar = m_dock->GetPosBar())
            AddGuide(bar);
    }

    std::unique_ptr<CZEAppState> m_state;
    CZEEngineHost* m_engine = nullptr; // the run's, not owned
    std::unique_ptr<CZEShotColorWnd> m_window;
    std::unique_ptr<CZETrackDockWnd> m_dock;
    CZEMediaData* m_video = nullptr;
};

// V1's second clip, V2's second clip and a transition over it on V2's open
// effect row selected as one group, V1's pressed and dragged 28 frames left
// with snapping on: the drag layer shows the clips and the transition where
// they go, in the snap colour with the snap line on the edge they meet,
// inside the insert band.
class CTimelineGroupDragScene : public CTimelinePointerScene {
public:
    bool Build() override
    {
        if (!MakeDock())
            return false;
        Add(0, {{0, 50}, {50, 60}});
        Add(1, {{0, 40}, {40, 60}});
        Add(2, {{20, 60}});
        Settle();
        CZETrackListCtrl* v1 = Row(0);
        CZEMultiSelTrackUnit* group = Rows()->GetMultiSel();
        if (!v1 || !group || v1->GetItemCount() < 3)
            return true;
        group->Clear();
        for (int track : {0, 1}) {
            Row(track)->SelectItem(Row(track)->GetItemCount() - 1, 0x44, false);
            group->AddTrackRow(Row(track));
        }
        CZEClipTrack* clipTrack = Manager()->GetClipTrack(0, 1);
        CZETrackEffectListCtrl* effects = Rows()->GetEffectRow(0, 1);
        int index = 0;
        if (CZEEIFTransition* unit = clipTrack && effects ? clipTrack->AddTransition(1, false, 1, index, 90, 110)
                                                          : nullptr) {
            Row(1)->GetHeader()->SetEffectRowOpen(true);
            effects->AddTransitionItem(unit, index, false, true);
            effects->GetList().SelectItem(index, 68, false);
            group->AddEffectRow(effects);
            Settle();
        }
        ShowCursorBar();
        m_dock->SetSnap(true);
        const ui::POINT press = At(0, 130);
        // 28 frames left the group's start comes within the catch of V1's
        // first clip's end and snaps onto it.
        Hold(v1, press, {{press.x - 8, press.y}, At(0, 130 - 28)});
        if (CZEVirTUnitTractor* layer = group->GetDragLayer(); layer && layer->IsWindowVisible())
            AddTopLevel(*layer);
        return true;
    }
};

// A part range from frame 70 to 130 over clips on two rows, the cursor at
// 70: the start handle pressed in the ruler strip and held 30 frames to the
// left, the range, its shading and the control bar's code of the moved start
// following the pointer.
class CTimelinePartRangeScene : public CTimelinePointerScene {
public:
    bool Build() override
    {
        if (!MakeDock())
            return false;
        Add(0, {{0, 80}, {20, 100}});
        Add(1, {{30, 120}});
        Settle();
        m_dock->SetPlayCursorPos(130, true);
        ui::testkit::DrainPosted();
        m_dock->SetPlayCursorPos(70, true);
        m_dock->SetPartRange(70, 130);
        m_dock->SetHScrollPos(0, true);
        ui::testkit::DrainPosted();
        ShowCursorBar();
        CZETrackPartGuideLayer* layer = Rows()->GetPartGuideLayer();
        if (!layer)
            return true;
        // The start handle lies in the ruler strip left of the range's start.
        // (Dragged leftwards it needs no preview of the timeline, whose length
        // bounds the end handle: a shared engine left previewing would render
        // the later scenes' edits.)
        ui::POINT start{Row(0)->FrameToPixel(70, 1) - ZE_ScaleInt(4), 0};
        Row(0)->ClientToScreen(&start);
        layer->ScreenToClient(&start);
        start.y = ZE_ScaleInt(6);
        layer->SendMessage(ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(start.x, start.y));
        layer->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::MAKELPARAM(start.x, start.y));
        for (int dx : {-8, -4 * 30})
            layer->SendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::MAKELPARAM(start.x + dx, start.y));
        ui::testkit::DrainPosted();
        AddGuide(layer);
        return true;
    }
};

// Media of four seconds dragged from the bin over V2 at frame 70: the drop
// guide's rectangle shows where it would land, a line marks the drop point.
class CTimelineDropGuideScene : public CTimelinePointerScene {
public:
    ~CTimelineDropGuideScene() override
    {
        if (m_dock)
            m_dock->OnDragLeave();
    }
    bool Build() override
    {
        if (!MakeDock(4))
            return false;
        Add(0, {{0, 40}, {40, 50}});
        Add(1, {{0, 50}});
        Settle();
        ShowCursorBar();
        if (!m_video)
            return true;
        CZEDataSource source(4);
        CZEMediaDataArray list;
        list.Add(m_video, -1);
        source.CacheMediaClip(list);
        if (!source.GetCache() || !m_drag.ReadDataObject(source.GetCache()))
            return true;
        ui::POINT screen = At(1, 70);
        Row(1)->ClientToScreen(&screen);
        m_dock->OnDragEnter(&m_drag, screen);
        m_dock->OnDragOver(&m_drag, screen);
        ui::testkit::DrainPosted();
        if (CZEDropGuideCtrl* guide = m_dock->GetDropGuide()) {
            AddGuide(guide);
            AddGuide(guide->m_pDropContents.get());
        }
        return true;
    }

private:
    CZETargetDropData m_drag{15};
};

// V1's second clip, after a blank of 40 frames, its start handle held 10
// frames to the left: the control bar shows the new start, the change
// (+ 10 frames) and the longer duration.
class CTimelinePlayInfoScene : public CTimelinePointerScene {
public:
    bool Build() override
    {
        if (!MakeDock())
            return false;
        Add(0, {{0, 60}, {40, 60}});
        Add(1, {{20, 80}});
        Settle();
        ShowCursorBar();
        CZETrackListCtrl* v1 = Row(0);
        if (!v1 || v1->GetItemCount() < 3)
            return true;
        ui::POINT press = At(0, 100);
        press.x += 2; // inside the start handle
        Hold(v1, press, {{press.x - 8, press.y}, {press.x - 4 * 10, press.y}});
        return true;
    }
};

} // namespace

ZE_SHOT_SCENE(timeline-group-drag, CTimelineGroupDragScene);
ZE_SHOT_SCENE(timeline-part-range, CTimelinePartRangeScene);
ZE_SHOT_SCENE(timeline-drop-guide, CTimelineDropGuideScene);
ZE_SHOT_SCENE(timeline-play-info, CTimelinePlayInfoScene);
