// The timeline: the whole dock on the real engine with clips of every kind
// and state (video, picture, speed copy, blank, audio with its waveform;
// selected, hovered, locked, expanded, an open effect row), the time ruler at
// levels 0, 2 and 7, the track headers in their states, and the zoom bar.
// The media are the run's (ShotMedia.h), made once: the video by ffmpeg when
// it is installed, the picture and the tone by the tool itself.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include <QDir>

#include "ShotEngine.h"
#include "ShotMedia.h"
#include "ZEAppState.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipTrack.h"
#include "ZEEIFWrappers.h"
#include "ZETrackTransEffectList.h"
#include "ZEEngineHost.h"
#include "ZEItemData.h"
#include "ZEMediaData.h"
#include "ZEPosMarks.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZETrackData.h"
#include "ZEBMarkList.h"
#include "ZEBookmarkData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackEditMarkerDlg.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackHeader.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ui/testkit/TestKit.h"
#include "ZETrackRulerWnd.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZETrackSelUnitMouse.h"
#include "ZETrackWnd.h"
#include "ZEWaitWnd.h"
#include "ZEZoomCtrlBar.h"
#include "ZEPopupMenu.h"
#include "ZEUIFont.h"
#include "ui/kit/PopupMenu.h"
#include "ui/MessageLoop.h"
#include "ui/Timers.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace {

constexpr gdi::COLORREF kFace = 0x111111;

// A top-level host with the dock filling it.
class CTimelineHost {
public:
    bool Make(const char16_t* title, int width, int height)
    {
        m_window = std::make_unique<CZEShotColorWnd>(kFace);
        if (!m_window->CreateEx(0, ZE_WaitWndClassName(), title, ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(20),
                                ZE_ScaleInt(20), ZE_ScaleInt(width), ZE_ScaleInt(height), nullptr, 0))
            return false;
        m_dock = std::make_unique<CZETrackDockWnd>();
        if (!m_dock->CreateDock(m_window.get(), 1))
            return false;
        m_dock->MoveWindow(0, 0, ZE_ScaleInt(width), ZE_ScaleInt(height), ui::TRUE);
        ui::testkit::DrainPosted();
        return true;
    }
    void Reset()
    {
        m_dock.reset();
        m_window.reset();
    }

    std::unique_ptr<CZEShotColorWnd> m_window;
    std::unique_ptr<CZETrackDockWnd> m_dock;
};

// The engine, the state and the dock a timeline scene needs.
class CTimelineSceneBase : public CZEShotScene {
public:
    ~CTimelineSceneBase() override
    {
        m_host.Reset();
        m_state.reset();
    }

protected:
    bool MakeDock(const char16_t* title, int width, int height)
    {
        m_state = std::make_unique<CZEAppState>();
        // The run's one engine: a second load in one process fails. Its
        // project runs at the pattern's 25 frames a second, whatever rate an
        // earlier scene of the run gave it.
        m_engine = ZE_ShotEngine();
        if (m_engine && m_engine->GetPlant())
            m_engine->GetPlant()->SetFPS(25.0);
        if (!m_host.Make(title, width, height))
            return false;
        AddTopLevel(*m_host.m_window);
        return true;
    }
    CZETrackWnd* Rows() const { return m_host.m_dock->GetTrackWnd(); }
    CZEClipMgr* Manager() const { return m_engine ? m_engine->GetManager() : nullptr; }
    CZEMediaData* Load(const QString& path)
    {
        CZEClipMgr* manager = Manager();
        if (!manager || path.isEmpty())
            return nullptr;
        const QByteArray utf8 = path.toUtf8();
        return manager->LoadMediaFile(ZE_FromUtf8(utf8.constData()).GetString(), -1, -1);
    }
    // Frames [in, out] of media at the end of a row; the item index or -1.
    int Add(int kind, int track, CZEMediaData* media, int in, int out, bool select, int speed = -1)
    {
        CZEClipMgr* manager = Manager();
        CZETrackListCtrl* row = Rows()->GetTrackRow(kind, track);
        if (!manager || !media || !row)
            return -1;
        SZE_TRACK_CLIP_OPT options;
        options.in = in;
        options.out = out;
        if (speed != -1) {
            options.clipIndex.m_nType = 1;
            options.speedPercent = speed;
        }
        int index = -1;
        CZETrackData* unit =
            manager->InsertTrackMediaWithOptions(manager->TracksOfKind(kind), track, media, kind, index, &options);
        return unit ? row->InsertClipItem(unit, index, true, select) : -1;
    }
    // A blank of frames at the end of video row track.
    void AddGap(int track, int frames)
    {
        CZEClipMgr* manager = Manager();
        if (!manager)
            return;
        int index = -1;
        if (CZETrackData* gap = manager->InsertTrackMedia(manager->GetVideoTracks(), track,
                                                          manager->GetNormalPool()->GetBlank(), 0, index, 0, frames - 1))
            Rows()->GetTrackRow(0, track)->InsertClipItem(gap, index, true, false);
    }
    // The dock of the mouse scenes: three video tracks, zoomed so the clips
    // are wide, no snapping; the written video and tone loaded.
    bool MakeDragDock(CZEMediaData*& video, CZEMediaData*& tone, int width = 1000)
    {
        if (!MakeDock(u"Timeline", width, 420))
            return false;
        tone = Load(ZE_ShotTone());
        video = Load(ZE_ShotPattern(10));
        CZETrackDockWnd* dock = m_host.m_dock.get();
        dock->AddTrack(0, false, true);
        dock->GetZoomBar()->SetZoom(40);
        dock->ApplyZoom(40);
        dock->SetSnap(false);
        return true;
    }
    // Lays the rows out from the timeline's start and lets them settle.
    void SettleRows()
    {
        Rows()->RecalcAllRows();
        m_host.m_dock->SetHScrollPos(0, true);
        ui::testkit::DrainPosted();
    }
    // The cursor bar over the ruler and the rows, as the editor shows it.
    void ShowCursorBar()
    {
        CZETrackDockWnd* dock = m_host.m_dock.get();
        dock->ShowOverlays(0, 1);
        if (CZEPosBar* bar = dock->GetPosBar(); bar && bar->GetSafeHwnd())
            AddTopLevel(*bar);
    }

    std::unique_ptr<CZEAppState> m_state;
    CZEEngineHost* m_engine = nullptr; // the run's, not owned
    CTimelineHost m_host;
};

class CTimelineWindowScene : public CTimelineSceneBase {
public:
    bool Build() override
    {
        if (!MakeDock(u"Timeline", 1100, 520))
            return false;
        CZEMediaData* toneMedia = Load(ZE_ShotTone());
        CZEMediaData* barsMedia = Load(ZE_ShotBars());
        CZEMediaData* videoMedia = Load(ZE_ShotPattern(10));
        CZETrackDockWnd* dock = m_host.m_dock.get();
        CZETrackWnd* rows = Rows();
        // A third video track and a second audio track.
        dock->AddTrack(0, false, true);
        dock->AddTrack(1, false, true);
        // Zoomed so that the clips are wide enough for their titles.
        dock->GetZoomBar()->SetZoom(40);
        dock->ApplyZoom(40);
        // V3: a video clip, a blank and a picture; its effect row open.
        Add(0, 2, videoMedia, 0, 124, false);
        AddGap(2, 41);
        Add(0, 2, barsMedia, 0, 99, false);
        if (CZETrackHeader* header = dock->GetHeaderColumn()->GetHeader(0, 2))
            header->SetEffectRowOpen(true);
        // V2: a clip at 1.5 times its speed (selected), then a plain one.
        Add(0, 1, videoMedia, 0, 149, false, 150);
        Add(0, 1, videoMedia, 100, 199, false);
        rows->GetTrackRow(0, 1)->SelectItem(0, 0x22, false);
        // V1 (main): a picture and the video, one hovered.
        Add(0, 0, barsMedia, 0, 74, false);
        Add(0, 0, videoMedia, 50, 174, false);
        if (CZETrackItem* item = rows->GetTrackRow(0, 0)->GetTrackItem(1))
            item->m_nFlags |= ZE_LIST_ITEM_HOVERED;
        // V1 and V2 expanded: their clips show their first frames.
        for (int track : {0, 1})
            if (CZETrackHeader* header = dock->GetHeaderColumn()->GetHeader(0, track))
                header->SetExpanded(true);
        // A1: the tone with its waveform; A2: locked, collapsed.
        Add(1, 0, toneMedia, 0, 249, false);
        Add(1, 1, toneMedia, 50, 199, false);
        if (CZETrackHeader* header = dock->GetHeaderColumn()->GetHeader(1, 1)) {
            header->SetExpanded(false);
            header->SetLocked(true);
        }
        rows->ActivateRow(rows->GetTrackRow(0, 1), true);
        rows->RecalcAllRows();
        // Bookmarks on the ruler: the default light green, a red one and a
        // blue one (selected, framed).
        const struct {
            int frame;
            uint32_t color;
        } marks[] = {{30, CZEBookmarkData::kDefaultColor}, {120, 0x3C3CE8}, {200, 0xE8903C}};
        for (const auto& m : marks) {
            dock->SetPlayCursorPos(m.frame, true);
            if (dock->AddBookmarkAtCursor())
                if (CZEBMarkList* list = dock->GetBookmarkList())
                    list->GetData(list->GetSelectedIndex())->m_nColor = m.color;
        }
        dock->SetPlayCursorPos(60, true);
        dock->SetHScrollPos(0, true);
        return true;
    }
    // The clip pictures and waveforms come from the thumbnail maker's worker,
    // each as a message it posts: the wait sleeps until the next message (a
    // thread timer ends it after a minute) instead of spinning a core that
    // the worker needs.
    void BeforeShot() override
    {
        const auto waiting = [this] {
            for (int kind : {0, 1})
                for (CZETrackListCtrl* row : Rows()->GetRows(kind))
                    for (int i = 0; i < row->GetItemCount(); ++i)
                        if (CZETrackItem* item = row->GetTrackItem(i))
                            if (item->m_nItemFlags & ZE_ITEM_THUMB_WANTED)
                                return true;
            return false;
        };
        ui::testkit::DrainPosted();
        const uintptr_t limit = ui::SetTimer(nullptr, 0, 60000, nullptr);
        ui::MSG msg {};
        while (waiting()) {
            if (!ui::GetMessage(&msg, nullptr, 0, 0)) {
                ui::PostQuitMessage(int(msg.wParam)); // for the loop that runs the tool
                break;
            }
            if (msg.message == ui::WM_TIMER && !msg.hwnd && msg.wParam == limit)
                break;
            ui::PreTranslateAndDispatch(&msg);
        }
        ui::KillTimer(nullptr, limit);
        ui::testkit::DrainPosted();
    }
};

// The whole dock: the window scene's tracks (three video, two audio, V3's
// effect row open) with markers of every colour (the last of no listed
// colour, light green), one selected and one hovered, a part range from the
// cursor to the end and a guide line at the cursor.
class CTimelineDockScene : public CTimelineWindowScene {
public:
    ~CTimelineDockScene() override
    {
        if (m_host.m_dock)
            m_host.m_dock->ClearBookmarks(); // the shared engine keeps the pool
    }
    bool Build() override
    {
        if (!CTimelineWindowScene::Build())
            return false;
        CZETrackDockWnd* dock = m_host.m_dock.get();
        CZETrackRulerWnd* ruler = dock->GetRuler();
        CZEBMarkList* list = dock->GetBookmarkList();
        dock->ClearBookmarks();
        const uint32_t colours[] = {CZEBookmarkData::kDefaultColor, 0x676DF2, 0x82C23F, 0xAAAAAA,
                                    0xB1B21F,                      0xFC9A93, 0xFC9D21, 0x3366CC};
        int frame = 10;
        for (uint32_t colour : colours) {
            dock->SetPlayCursorPos(frame, true);
            if (dock->AddBookmarkAtCursor() != 1)
                return false;
            list->GetData(list->FindFrame(frame))->m_nColor = colour;
            frame += 22;
        }
        list->SelectItem(list->FindFrame(32), false);
        dock->SetPlayCursorPos(140, true);
        dock->ActivatePartRange(1);
        dock->SetHScrollPos(0, true);
        ui::testkit::DrainPosted();
        ui::RECT client;
        ruler->GetClientRect(&client);
        ruler->SendMessage(ui::WM_MOUSEMOVE, 0,
                           ui::MAKELPARAM(ruler->FrameToPixel(54, 1), client.bottom - ZE_ScaleInt(3)));
        dock->ShowHitGuide(0x5636F2);
        dock->MoveHitGuide(ruler->GetCursorPixel());
        if (CZEPosGuideCtrl* guide = dock->GetHitGuide())
            AddTopLevel(*guide);
        ShowCursorBar();
        ui::testkit::DrainPosted();
        return true;
    }
};

class CTimeRulerScene : public CZEShotScene {
public:
    ~CTimeRulerScene() override
    {
        m_rulers.clear();
        m_window.reset();
    }

    bool Build() override
    {
        m_window = std::make_unique<CZEShotColorWnd>(0x1C1C1C);
        const int width = 900, height = 3 * 32 + 4 * 8;
        if (!m_window->CreateEx(0, ZE_WaitWndClassName(), u"Rulers", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(20),
                                ZE_ScaleInt(20), ZE_ScaleInt(width), ZE_ScaleInt(height), nullptr, 0))
            return false;
        AddTopLevel(*m_window);
        // Level 0 (every frame a tick, labels every fifth), level 2 (a tick
        // a second, labels every five), level 7 (labels by the hour).
        const struct {
            int length;
            float zoom;
        } rulers[] = {{200, 100}, {1000, 20}, {-1, 0}};
        int y = ZE_ScaleInt(8);
        for (const auto& r : rulers) {
            auto ruler = std::make_unique<CZETrackRulerWnd>(nullptr);
            if (!ruler->Create(m_window.get(), 1))
                return false;
            ruler->MoveWindow(0, y, ZE_ScaleInt(width), ZE_ScaleInt(32), ui::TRUE);
            ruler->SetMaxSeconds(86399);
            ruler->UpdatePageWidth();
            // -1: a length whose whole fits the page at just under 0.004
            // pixels per frame (a label an hour).
            ruler->SetLength(r.length == -1 ? ruler->GetPageWidth() * 250 + 250 : r.length);
            ruler->SetZoom(r.zoom, false);
            m_rulers.push_back(std::move(ruler));
            y += ZE_ScaleInt(32 + 8);
        }
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_window;
    std::vector<std::unique_ptr<CZETrackRulerWnd>> m_rulers;
};

class CTrackHeadersScene : public CTimelineSceneBase {
public:
    bool Build() override
    {
        if (!MakeDock(u"Headers", 420, 560))
            return false;
        CZETrackDockWnd* dock = m_host.m_dock.get();
        dock->AddTrack(0, false, true);
        dock->AddTrack(1, false, true);
        CZETrackHeaderWnd* column = dock->GetHeaderColumn();
        // V3 renamed with its effect row open; V2's picture hidden; V1 (main)
        // active; A1 (main) muted; A2 locked and collapsed.
        if (CZETrackHeader* v3 = column->GetHeader(0, 2)) {
            v3->UpdateLabel(u"Titles");
            v3->SetEffectRowOpen(true);
        }
        if (CZETrackHeader* v2 = column->GetHeader(0, 1))
            v2->SetVideoHidden(true);
        if (CZETrackHeader* a1 = column->GetHeader(1, 0))
            a1->SetAudioMuted(true);
        if (CZETrackHeader* a2 = column->GetHeader(1, 1)) {
            a2->SetExpanded(false);
            a2->SetLocked(true);
        }
        Rows()->ActivateRow(Rows()->GetTrackRow(0, 0), true);
        return true;
    }
};

class CZoomBarScene : public CZEShotScene {
public:
    ~CZoomBarScene() override
    {
        m_bars.clear();
        m_window.reset();
    }

    bool Build() override
    {
        m_window = std::make_unique<CZEShotColorWnd>(0x1C1C1C);
        if (!m_window->CreateEx(0, ZE_WaitWndClassName(), u"Zoom", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(20),
                                ZE_ScaleInt(20), ZE_ScaleInt(200), ZE_ScaleInt(3 * 24 + 4 * 8), nullptr, 0))
            return false;
        AddTopLevel(*m_window);
        int y = ZE_ScaleInt(8);
        for (int zoom : {0, 25, 100}) {
            auto bar = std::make_unique<CZEZoomCtrlBar>(m_window.get());
            bar->SetZoom(zoom);
            if (!bar->Create(m_window.get()))
                return false;
            bar->MoveWindow(ZE_ScaleInt(8), y, ZE_ScaleInt(177), ZE_ScaleInt(24), ui::TRUE);
            bar->ShowWindow(ui::SW_SHOW);
            m_bars.push_back(std::move(bar));
            y += ZE_ScaleInt(24 + 8);
        }
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_window;
    std::vector<std::unique_ptr<CZEZoomCtrlBar>> m_bars;
};


// The marker dialog over the dock: the selected bookmark's name, its colour
// chosen among the seven, its time and a comment that wraps; Prev enabled
// (a bookmark lies before it), Next not.
class CMarkerDialogScene : public CTimelineSceneBase {
public:
    ~CMarkerDialogScene() override { m_dialog.reset(); }

    bool Build() override
    {
        if (!MakeDock(u"Timeline", 900, 360))
            return false;
        CZETrackDockWnd* dock = m_host.m_dock.get();
        dock->GetRuler()->SetLength(3000);
        CZEBMarkList* list = dock->GetBookmarkList();
        for (const auto& [frame, name] : {std::pair{250, u"Opening"}, std::pair{1375, u"Sunset over the bay"}}) {
            dock->SetPlayCursorPos(frame, true);
            if (dock->AddBookmarkAtCursor() != 1)
                return false;
            if (CZEBookmarkData* mark = list->GetData(list->FindFrame(frame)))
                mark->m_name = name;
        }
        const int index = list->FindFrame(1375);
        CZEBookmarkData* mark = list->GetData(index);
        if (!mark)
            return false;
        mark->m_nColor = ZE_GetMarkerPalette().at(4);
        mark->m_desc = u"Hold the wide shot until the boat leaves the frame, then cut to the close-up of the harbour lights.";
        list->SelectItem(index, true);
        m_dialog = std::make_unique<CZETrackEditMarkerDlg>(dock, m_host.m_window.get());
        if (!m_dialog->Create(ZE_EDIT_MARKER_TEMPLATE, m_host.m_window.get()))
            return false;
        m_dialog->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_dialog);
        return true;
    }

private:
    std::unique_ptr<CZETrackEditMarkerDlg> m_dialog;
};


// Clips dragged with the mouse, each held mid-drag: V3's first clip trimmed
// by its end into the blank up to the next clip (the limit's highlight), V1's
// second clip moved up over V2 (painted there, not in its own row), A1's
// clip trimmed by its start.
class CTimelineClipDragScene : public CTimelineSceneBase {
public:
    bool Build() override
    {
        CZEMediaData* videoMedia = nullptr;
        CZEMediaData* toneMedia = nullptr;
        // Room for the control bar's codes of the drag beside its buttons.
        if (!MakeDragDock(videoMedia, toneMedia, 1240))
            return false;
        CZETrackWnd* rows = Rows();
        Add(0, 2, videoMedia, 0, 49, false);
        AddGap(2, 30);
        Add(0, 2, videoMedia, 100, 159, false);
        Add(0, 1, videoMedia, 0, 39, false);
        Add(0, 0, videoMedia, 0, 59, false);
        Add(0, 0, videoMedia, 60, 119, false);
        Add(1, 0, toneMedia, 0, 99, false);
        SettleRows();
        ShowCursorBar();
        CZETrackListCtrl* v3 = rows->GetTrackRow(0, 2);
        CZETrackListCtrl* v2 = rows->GetTrackRow(0, 1);
        CZETrackListCtrl* v1 = rows->GetTrackRow(0, 0);
        CZETrackListCtrl* a1 = rows->GetTrackRow(1, 0);
        if (!v3 || !v2 || !v1 || !a1)
            return false;
        const auto x = [&](int frame) { return v1->FrameToPixel(frame, 1); };
        // One pointer holds one drag: before the next press, the held one's
        // codes leave the control bar as at its release, so the bar shows the
        // last drag's alone.
        // V3: the end of [0, 50) towards 100, held at the clip at 80.
        Hold(v3, x(50) - 1, {x(50) - 1 + 4 * 45});
        rows->EndPlayInfo();
        // V1: [60, 120) moved 30 frames right and up over V2.
        ui::POINT over{x(90) + 4 * 30, 0};
        ui::RECT v2Client;
        v2->GetClientRect(&v2Client);
        over.y = v2Client.Height() / 2;
        v2->ClientToScreen(&over);
        v1->ScreenToClient(&over);
        Hold(v1, x(90), {x(90) + 8, over.x}, over.y);
        rows->EndPlayInfo();
        // A1: the start moved 20 frames right.
        Hold(a1, x(0) + 2, {x(0) + 2 + 4 * 20});
        return true;
    }

private:
    // Presses row at x (mid-height) and moves the pointer through xs, the
    // last step at lastY when given; the button stays down.
    static void Hold(CZETrackListCtrl* row, int x, std::vector<int> xs, int lastY = -1)
    {
        ui::RECT client;
        row->GetClientRect(&client);
        const int y = client.Height() / 2;
        row->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::MAKELPARAM(x, y));
        for (size_t i = 0; i < xs.size(); ++i) {
            const int stepY = i + 1 == xs.size() && lastY != -1 ? lastY : y;
            row->SendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::MAKELPARAM(xs[i], stepY));
        }
    }
};


// A rubber band held mid-drag from V3's gap down to the audio row: the clips
// it meets on V3, V2, V1 and A1 are selected, the band drawn over the rows.
class CTimelineRubberBandScene : public CTimelineSceneBase {
public:
    bool Build() override
    {
        CZEMediaData* videoMedia = nullptr;
        CZEMediaData* toneMedia = nullptr;
        if (!MakeDragDock(videoMedia, toneMedia))
            return false;
        CZETrackWnd* rows = Rows();
        Add(0, 2, videoMedia, 0, 39, false);
        AddGap(2, 60);
        Add(0, 2, videoMedia, 100, 159, false);
        Add(0, 1, videoMedia, 0, 69, false);
        Add(0, 1, videoMedia, 70, 129, false);
        Add(0, 0, videoMedia, 0, 59, false);
        Add(0, 0, videoMedia, 60, 119, false);
        Add(0, 0, videoMedia, 120, 179, false);
        Add(1, 0, toneMedia, 0, 99, false);
        Add(1, 0, toneMedia, 100, 199, false);
        SettleRows();
        ShowCursorBar();
        CZETrackListCtrl* v3 = rows->GetTrackRow(0, 2);
        CZETrackListCtrl* a1 = rows->GetTrackRow(1, 0);
        if (!v3 || !a1)
            return false;
        ui::RECT client;
        v3->GetClientRect(&client);
        // From V3's gap at frame 70 down and right to A1 at frame 140.
        const ui::POINT press{v3->FrameToPixel(70, 1), client.Height() / 2};
        ui::POINT to{a1->FrameToPixel(140, 1), 0};
        ui::RECT a1Client;
        a1->GetClientRect(&a1Client);
        to.y = a1Client.Height() / 2;
        a1->ClientToScreen(&to);
        v3->ScreenToClient(&to);
        v3->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::MAKELPARAM(press.x, press.y));
        v3->SendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::MAKELPARAM(press.x + 20, press.y + 10));
        v3->SendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::MAKELPARAM(to.x, to.y));
        if (CZETrackSelUnitMouse* band = rows->GetMultiSel()->GetBandLayer())
            AddTopLevel(*band);
        return true;
    }
};

// A clip's right-button menu: V1's second clip right-clicked with the play
// cursor inside it, the menu enabled for one video clip and its cursor
// sub-menu open.
class CTimelineClipMenuScene : public CTimelineSceneBase {
public:
    ~CTimelineClipMenuScene() override
    {
        ui::kit::PopupMenu::CloseActive();
        ui::testkit::DrainPosted();
        ZE_ReleaseContextMenuMgr();
    }
    bool Build() override
    {
        CZEMediaData* videoMedia = nullptr;
        CZEMediaData* toneMedia = nullptr;
        if (!MakeDragDock(videoMedia, toneMedia))
            return false;
        ZE_CreateContextMenuMgr();
        ui::kit::PopupMenu::SetMenuFont(ZE_GetUIFont(9, 0));
        // The press activates V1: the preview must not start playing out
        // sound for a picture.
        if (CZEClipPlant* plant = ZE_GetClipPlant())
            plant->SetFlags(ZE_PLANT_SEEK_LOCK);
        CZETrackWnd* rows = Rows();
        Add(0, 1, videoMedia, 0, 39, false);
        Add(0, 0, videoMedia, 0, 59, false);
        Add(0, 0, videoMedia, 60, 119, false);
        Add(1, 0, toneMedia, 0, 99, false);
        SettleRows();
        m_host.m_dock->SetPlayCursorPos(80, true);
        ui::testkit::DrainPosted();
        ShowCursorBar();
        CZETrackListCtrl* v1 = rows->GetTrackRow(0, 0);
        if (!v1)
            return false;
        ui::RECT client;
        v1->GetClientRect(&client);
        const ui::POINT at{v1->FrameToPixel(100, 1), client.Height() / 2};
        v1->SendMessage(ui::WM_RBUTTONDOWN, ui::MK_RBUTTON, ui::MAKELPARAM(at.x, at.y));
        v1->SendMessage(ui::WM_RBUTTONUP, 0, ui::MAKELPARAM(at.x, at.y));
        ui::testkit::DrainPosted();
        // Without the engine the rows stay empty and no menu opens: the
        // dock is shot alone, as the other timeline scenes are.
        ui::kit::PopupMenu* popup = ui::kit::PopupMenu::GetActive();
        if (!popup)
            return true;
        AddTopLevel(*popup);
        // The cursor item (position 17) opens its sub-menu.
        popup->SetHotItem(17, true);
        if (ui::kit::PopupMenu* sub = popup->GetSubMenuPopup()) {
            sub->SetHotItem(0, false);
            AddTopLevel(*sub);
        }
        return true;
    }
};

// Transitions on the effect rows: V2's row open with three transitions (the
// middle one selected, the last hovered), V3's row closed with one and then
// locked, each laid over the clips of its track.
class CTimelineTransitionsScene : public CTimelineSceneBase {
public:
    bool Build() override
    {
        CZEMediaData* videoMedia = nullptr;
        CZEMediaData* toneMedia = nullptr;
        if (!MakeDragDock(videoMedia, toneMedia))
            return false;
        if (CZEClipPlant* plant = ZE_GetClipPlant())
            plant->SetFlags(ZE_PLANT_SEEK_LOCK);
        CZETrackWnd* rows = Rows();
        Add(0, 2, videoMedia, 0, 119, false);
        Add(0, 1, videoMedia, 0, 59, false);
        Add(0, 1, videoMedia, 60, 159, false);
        Add(0, 0, videoMedia, 0, 159, false);
        Add(1, 0, toneMedia, 0, 99, false);
        if (CZETrackListCtrl* v2 = rows->GetTrackRow(0, 1))
            v2->GetHeader()->SetEffectRowOpen(true);
        Put(1, 10, 40);
        Put(1, 50, 70);
        Put(1, 100, 150);
        Put(2, 30, 90);
        SettleRows();
        CZETrackEffectListCtrl* v2 = rows->GetEffectRow(0, 1);
        if (!v2)
            return false;
        v2->SelectUnit(1);
        ui::RECT client;
        v2->GetClientRect(&client);
        v2->SendMessage(ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(v2->FrameToPixel(120, 1), client.Height() / 2));
        rows->SetTrackLocked(true, 0, 2);
        ui::testkit::DrainPosted();
        return true;
    }

private:
    // A transition over [start, end) on a video track's effect row.
    void Put(int track, int start, int end)
    {
        CZEClipMgr* manager = Manager();
        CZEClipTrack* clipTrack = manager ? manager->GetClipTrack(0, track) : nullptr;
        CZETrackEffectListCtrl* row = Rows()->GetEffectRow(0, track);
        if (!clipTrack || !row)
            return;
        int index = clipTrack->m_transitions.GetCount();
        if (CZEEIFTransition* unit = clipTrack->AddTransition(track, false, 1, index, start, end))
            row->AddTransitionItem(unit, index, false, true);
    }
};
} // namespace

// Trans-filter row
// Three video tracks, each with three clips carrying a trans-filter over
// the first clip's start, one over the first cut and one over the last
// clip's end: V1 with the cut one selected and the end one hovered, V2
// expanded with the start one marked, V3 locked. With menu: a right press
// on V1's cut trans-filter opens its menu.
class CTimelineTransFilterScene : public CTimelineSceneBase {
public:
    explicit CTimelineTransFilterScene(bool menu = false) : m_bMenu(menu) {}
    ~CTimelineTransFilterScene() override
    {
        if (!m_bMenu)
            return;
        ui::kit::PopupMenu::CloseActive();
        ui::testkit::DrainPosted();
        ZE_ReleaseContextMenuMgr();
    }
    bool Build() override
    {
        CZEMediaData* videoMedia = nullptr;
        CZEMediaData* toneMedia = nullptr;
        if (!MakeDragDock(videoMedia, toneMedia))
            return false;
        if (CZEClipPlant* plant = ZE_GetClipPlant())
            plant->SetFlags(ZE_PLANT_SEEK_LOCK);
        CZETrackWnd* rows = Rows();
        for (int track : {0, 1, 2}) {
            for (int in : {0, 60, 120})
                Add(0, track, videoMedia, in, in + 59, false);
            Put(track, 0, 10, 0, -1);
            Put(track, 52, 68, 1, 0);
            Put(track, 165, 180, -1, 2);
        }
        CZETrackDockWnd* dock = m_host.m_dock.get();
        if (CZETrackHeader* header = dock->GetHeaderColumn()->GetHeader(0, 1))
            header->SetExpanded(true);
        if (CZETrackHeader* header = dock->GetHeaderColumn()->GetHeader(0, 2))
            header->SetLocked(true);
        SettleRows();
        CZETrackListCtrl* v1 = rows->GetTrackRow(0, 0);
        CZETrackListCtrl* v2 = rows->GetTrackRow(0, 1);
        if (!v1 || !v2 || !v1->GetTransFilterList() || !v2->GetTransFilterList())
            return true; // without the engine the dock is shot alone
        v2->FollowTransFilters();
        if (CZEFieldItem* item = v2->GetTransFilterList()->GetItem(0))
            item->m_nState |= ZE_FIELD_MARKED;
        const int y = ZE_ScaleInt(13) + ZE_ScaleInt(20) / 2;
        const ui::POINT cut{v1->FrameToPixel(60, 1), y};
        const ui::POINT end{v1->FrameToPixel(172, 1), y};
        if (m_bMenu) {
            ZE_CreateContextMenuMgr();
            ui::kit::PopupMenu::SetMenuFont(ZE_GetUIFont(9, 0));
            v1->SendMessage(ui::WM_RBUTTONDOWN, ui::MK_RBUTTON, ui::MAKELPARAM(cut.x, cut.y));
            v1->SendMessage(ui::WM_RBUTTONUP, 0, ui::MAKELPARAM(cut.x, cut.y));
            ui::testkit::DrainPosted();
            if (ui::kit::PopupMenu* popup = ui::kit::PopupMenu::GetActive())
                AddTopLevel(*popup);
            return true;
        }
        v1->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::MAKELPARAM(cut.x, cut.y));
        v1->SendMessage(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(cut.x, cut.y));
        v1->SendMessage(ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(end.x, end.y));
        ui::testkit::DrainPosted();
        return true;
    }

private:
    // A trans-filter over [start, end) of video track over the start of
    // inClip and the end of outClip (-1: none).
    void Put(int track, int start, int end, int inClip, int outClip)
    {
        CZEClipMgr* manager = Manager();
        CZETrackListCtrl* row = Rows()->GetTrackRow(0, track);
        CZEClipTrack* clipTrack = manager ? manager->GetClipTrack(0, track) : nullptr;
        int index = -1;
        CZEEIFTransFilter* filter = clipTrack ? clipTrack->AddTransFilter(start, end, false, 1, index) : nullptr;
        if (!filter || !row)
            return;
        if (CZETrackItem* item = row->GetTrackItem(inClip))
            item->GetUnit()->m_pStartTransFilter = filter;
        if (CZETrackItem* item = row->GetTrackItem(outClip))
            item->GetUnit()->m_pEndTransFilter = filter;
        filter->m_bShared = inClip >= 0 && outClip >= 0;
    }

    bool m_bMenu;
};

class CTimelineTransFilterMenuScene : public CTimelineTransFilterScene {
public:
    CTimelineTransFilterMenuScene() : CTimelineTransFilterScene(true) {}
};

// Effect rows and trans-filters together: four video tracks whose clips
// carry trans-filters over a start (type 1), a cut (16) and an end (2). V1 in
// the normal height with the cut one selected and the end one hovered; V2
// expanded with the start one marked and its effect row open (three
// transitions, the middle one selected); V3 locked with its effect row open;
// V4 collapsed (the low height) with its effect row closed over a
// transition.
class CTimelineEffectRowsScene : public CTimelineSceneBase {
public:
    bool Build() override
    {
        if (!MakeDock(u"Timeline", 1000, 560))
            return false;
        CZEMediaData* tone = Load(ZE_ShotTone());
        CZEMediaData* video = Load(ZE_ShotPattern(10));
        CZETrackDockWnd* dock = m_host.m_dock.get();
        dock->AddTrack(0, false, true);
        dock->AddTrack(0, false, true);
        dock->GetZoomBar()->SetZoom(40);
        dock->ApplyZoom(40);
        dock->SetSnap(false);
        if (CZEClipPlant* plant = ZE_GetClipPlant())
            plant->SetFlags(ZE_PLANT_SEEK_LOCK);
        CZETrackWnd* rows = Rows();
        for (int track : {0, 1, 2, 3}) {
            for (int in : {0, 60, 120})
                Add(0, track, video, in, in + 59, false);
            PutTransFilter(track, 0, 10, 0, -1);
            PutTransFilter(track, 52, 68, 1, 0);
            PutTransFilter(track, 165, 180, -1, 2);
        }
        Add(1, 0, tone, 0, 99, false);
        CZETrackHeaderWnd* headers = dock->GetHeaderColumn();
        if (CZETrackHeader* header = headers->GetHeader(0, 1)) {
            header->SetExpanded(true);
            header->SetEffectRowOpen(true);
        }
        if (CZETrackHeader* header = headers->GetHeader(0, 2))
            header->SetEffectRowOpen(true);
        if (CZETrackHeader* header = headers->GetHeader(0, 3)) {
            header->SetEffectRowOpen(false);
            header->SetExpanded(false);
        }
        PutTransition(1, 10, 40);
        PutTransition(1, 50, 70);
        PutTransition(1, 100, 150);
        PutTransition(2, 30, 90);
        PutTransition(3, 20, 80);
        if (CZETrackHeader* header = headers->GetHeader(0, 2))
            header->SetLocked(true);
        rows->SetTrackLocked(true, 0, 2);
        SettleRows();
        CZETrackListCtrl* v1 = rows->GetTrackRow(0, 0);
        CZETrackListCtrl* v2 = rows->GetTrackRow(0, 1);
        if (!v1 || !v2 || !v1->GetTransFilterList() || !v2->GetTransFilterList())
            return true; // without the engine the dock is shot alone
        v2->FollowTransFilters();
        if (CZEFieldItem* item = v2->GetTransFilterList()->GetItem(0))
            item->m_nState |= ZE_FIELD_MARKED;
        if (CZETrackEffectListCtrl* effects = rows->GetEffectRow(0, 1))
            effects->SelectUnit(1);
        const int y = ZE_ScaleInt(13) + ZE_ScaleInt(20) / 2;
        const ui::POINT cut{v1->FrameToPixel(60, 1), y};
        const ui::POINT end{v1->FrameToPixel(172, 1), y};
        v1->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::MAKELPARAM(cut.x, cut.y));
        v1->SendMessage(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(cut.x, cut.y));
        v1->SendMessage(ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(end.x, end.y));
        ui::testkit::DrainPosted();
        return true;
    }

private:
    void PutTransFilter(int track, int start, int end, int inClip, int outClip)
    {
        CZEClipMgr* manager = Manager();
        CZETrackListCtrl* row = Rows()->GetTrackRow(0, track);
        CZEClipTrack* clipTrack = manager ? manager->GetClipTrack(0, track) : nullptr;
        int index = -1;
        CZEEIFTransFilter* filter = clipTrack ? clipTrack->AddTransFilter(start, end, false, 1, index) : nullptr;
        if (!filter || !row)
            return;
        if (CZETrackItem* item = row->GetTrackItem(inClip))
            item->GetUnit()->m_pStartTransFilter = filter;
        if (CZETrackItem* item = row->GetTrackItem(outClip))
            item->GetUnit()->m_pEndTransFilter = filter;
        filter->m_bShared = inClip >= 0 && outClip >= 0;
    }
    void PutTransition(int track, int start, int end)
    {
        CZEClipMgr* manager = Manager();
        CZEClipTrack* clipTrack = manager ? manager->GetClipTrack(0, track) : nullptr;
        CZETrackEffectListCtrl* row = Rows()->GetEffectRow(0, track);
        if (!clipTrack || !row)
            return;
        int index = clipTrack->m_transitions.GetCount();
        if (CZEEIFTransition* unit = clipTrack->AddTransition(track, false, 1, index, start, end))
            row->AddTransitionItem(unit, index, false, true);
    }
};

ZE_SHOT_SCENE(timeline-window, CTimelineWindowScene);
ZE_SHOT_SCENE(timeline-dock, CTimelineDockScene);
ZE_SHOT_SCENE(time-ruler, CTimeRulerScene);
ZE_SHOT_SCENE(track-headers, CTrackHeadersScene);
ZE_SHOT_SCENE(zoom-bar, CZoomBarScene);
ZE_SHOT_SCENE(marker-dialog, CMarkerDialogScene);
ZE_SHOT_SCENE(timeline-clip-drag, CTimelineClipDragScene);
ZE_SHOT_SCENE(timeline-rubber-band, CTimelineRubberBandScene);
ZE_SHOT_SCENE(timeline-clip-menu, CTimelineClipMenuScene);
ZE_SHOT_SCENE(timeline-transitions, CTimelineTransitionsScene);
ZE_SHOT_SCENE(timeline-trans-filters, CTimelineTransFilterScene);
ZE_SHOT_SCENE(timeline-trans-filter-menu, CTimelineTransFilterMenuScene);
ZE_SHOT_SCENE(timeline-effect-rows, CTimelineEffectRowsScene);
