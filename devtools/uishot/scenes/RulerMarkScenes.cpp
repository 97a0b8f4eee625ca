// The ruler's bookmarks and the timeline's control bar: markers of every
// colour in their plain, hovered and selected pictures with one dragged onto
// the cursor under the guide line ("ruler-bookmarks"), the bookmark menu
// over a selected marker ("ruler-bookmark-menu"), and the control bar idle,
// during a move and during either trim, and a narrower bar during a trim,
// whose codes give way to the buttons ("track-control-bar").
#include <iterator>
#include <memory>
#include <vector>

#include "ShotEngine.h"
#include "ZEClipMgr.h"
#include "ZEEngineHost.h"
#include "ZEAppState.h"
#include "ZEBMarkList.h"
#include "ZEBookmarkData.h"
#include "ZEPlayInfo.h"
#include "ZEPopupMenu.h"
#include "ZEPosMarks.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZETrackCtrlBar.h"
#include "ZETrackDockWnd.h"
#include "ZETrackRulerWnd.h"
#include "ZEUIFont.h"
#include "ZEWaitWnd.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/kit/PopupMenu.h"
#include "ui/testkit/TestKit.h"

namespace {

// A dock over the run's engine with bookmarks of every colour on a long
// ruler.
class CBookmarkSceneBase : public CZEShotScene {
public:
    ~CBookmarkSceneBase() override
    {
        ui::kit::PopupMenu::CloseActive();
        ui::testkit::DrainPosted();
        ZE_ReleaseContextMenuMgr();
        m_dock.reset();
        m_window.reset();
        m_state.reset();
        ClearBookmarks();
    }

protected:
    bool MakeDock()
    {
        m_state = std::make_unique<CZEAppState>();
        if (!ZE_ShotEngine() || !ZE_ShotEngine()->GetManager())
            return false;
        ClearBookmarks();
        m_window = std::make_unique<CZEShotColorWnd>(0x111111);
        if (!m_window->CreateEx(0, ZE_WaitWndClassName(), u"Bookmarks", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(20),
                                ZE_ScaleInt(20), ZE_ScaleInt(900), ZE_ScaleInt(300), nullptr, 0))
            return false;
        AddTopLevel(*m_window);
        m_dock = std::make_unique<CZETrackDockWnd>();
        if (!m_dock->CreateDock(m_window.get(), 1))
            return false;
        m_dock->MoveWindow(0, 0, ZE_ScaleInt(900), ZE_ScaleInt(300), ui::TRUE);
        ui::testkit::DrainPosted();
        Ruler()->SetLength(3000);
        m_dock->ApplyZoom(40);
        m_dock->SetHScrollPos(0, true);
        // The six listed colours, then one of no listed colour.
        const uint32_t colours[] = {0x676DF2, 0x82C23F, 0xAAAAAA, 0xB1B21F, 0xFC9A93, 0xFC9D21, 0x3366CC};
        int frame = 8;
        for (uint32_t colour : colours) {
            m_dock->SetPlayCursorPos(frame, true);
            if (m_dock->AddBookmarkAtCursor() != 1)
                return false;
            CZEBMarkList* list = m_dock->GetBookmarkList();
            list->GetData(list->FindFrame(frame))->m_nColor = colour;
            frame += 16;
        }
        ui::testkit::DrainPosted();
        return true;
    }
    CZETrackRulerWnd* Ruler() const { return m_dock->GetRuler(); }
    // The run's engine keeps its project's bookmarks from scene to scene:
    // these scenes start and leave with none.
    static void ClearBookmarks()
    {
        if (CZEEngineHost* host = ZE_ShotEngine(); host && host->GetManager())
            host->GetManager()->GetBookmarks()->RemoveAll();
    }
    ui::LPARAM At(int frame) const
    {
        ui::RECT client;
        Ruler()->GetClientRect(&client);
        return ui::MAKELPARAM(Ruler()->FrameToPixel(frame, 1), client.bottom - ZE_ScaleInt(3));
    }

    std::unique_ptr<CZEAppState> m_state;
    std::unique_ptr<CZEShotColorWnd> m_window;
    std::unique_ptr<CZETrackDockWnd> m_dock;
};

// Red selected, green hovered, the rest plain (the last of no listed colour
// light green); the blue one pressed and dragged to just before a cursor at
// frame 150, where it snaps, its guide line over ruler and rows.
class CRulerBookmarksScene : public CBookmarkSceneBase {
public:
    bool Build() override
    {
        if (!MakeDock())
            return false;
        CZEBMarkList* list = m_dock->GetBookmarkList();
        list->SelectItem(list->FindFrame(8), false);
        Ruler()->SendMessage(ui::WM_MOUSEMOVE, 0, At(24));
        // The drag: the press puts the cursor on the marker; the cursor is
        // then set at 200 for the snap to show.
        Ruler()->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, At(88));
        ui::testkit::DrainPosted();
        Ruler()->SetCursorFrame(150);
        Ruler()->SendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, At(120));
        Ruler()->SendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, At(148));
        ui::testkit::DrainPosted();
        if (CZEPosGuideCtrl* guide = m_dock->GetHitGuide())
            AddTopLevel(*guide);
        return true;
    }
};

// The right button over the blue marker: menu 122.
class CRulerBookmarkMenuScene : public CBookmarkSceneBase {
public:
    bool Build() override
    {
        if (!MakeDock())
            return false;
        ZE_CreateContextMenuMgr();
        ui::kit::PopupMenu::SetMenuFont(ZE_GetUIFont(9, 0));
        m_dock->SetPlayCursorPos(64, true);
        ui::detail::SetKeyDown(ui::VK_RBUTTON, true);
        Ruler()->SendMessage(ui::WM_RBUTTONDOWN, ui::MK_RBUTTON, At(88));
        ui::detail::SetKeyDown(ui::VK_RBUTTON, false);
        Ruler()->SendMessage(ui::WM_RBUTTONUP, 0, At(88));
        ui::testkit::DrainPosted();
        if (ui::kit::PopupMenu* popup = ui::kit::PopupMenu::GetActive()) {
            popup->SetHotItem(1, false);
            AddTopLevel(*popup);
        }
        return true;
    }
};

// Control bars as wide as the dock in a 1280 pixel window: idle, a move's
// start and end, a trim of the start and one of the end with the change, the
// length and the edge; then a bar of 1050 pixels trimming the start, with
// room for the edge alone.
class CTrackCtrlBarScene : public CZEShotScene {
public:
    ~CTrackCtrlBarScene() override
    {
        m_bars.clear();
        m_window.reset();
        m_state.reset();
    }
    bool Build() override
    {
        m_state = std::make_unique<CZEAppState>();
        // A timeline with units, something selected, undo possible.
        m_state->ChangeState(ZE_WORD_EDIT_CMD, 0x1 | 0x4 | 0x80, 0);
        const int width = 1240, height = 27, gap = 8;
        const struct {
            int mode; // -1 idle
            int width;
        } bars[] = {{-1, width}, {1, width}, {4, width}, {5, width}, {4, 1050}};
        m_window = std::make_unique<CZEShotColorWnd>(0x111111);
        if (!m_window->CreateEx(0, ZE_WaitWndClassName(), u"Control bar", ui::WS_POPUP | ui::WS_VISIBLE,
                                ZE_ScaleInt(20), ZE_ScaleInt(20), ZE_ScaleInt(width),
                                ZE_ScaleInt(int(std::size(bars)) * (height + gap)), nullptr, 0))
            return false;
        AddTopLevel(*m_window);
        auto packed = [](int h, int m, int s, int f) { return int32_t(h | (m << 8) | (s << 16) | (f << 24)); };
        CZEPlayInfo info;
        info.sign = 0;
        info.change = packed(0, 0, 1, 5);
        info.length = packed(0, 0, 4, 0);
        info.start = packed(0, 0, 2, 10);
        info.end = packed(0, 0, 6, 9);
        int y = 0;
        for (const auto& b : bars) {
            auto bar = std::make_unique<CZETrackCtrlBar>(nullptr);
            if (!bar->Create(m_window.get()))
                return false;
            bar->MoveWindow(0, y, ZE_ScaleInt(b.width), ZE_ScaleInt(height), ui::TRUE);
            bar->ShowWindow(ui::SW_SHOW);
            if (b.mode >= 0) {
                bar->ShowModeButtons(b.mode, true);
                bar->OnPlayInfo(info, 1);
            }
            m_bars.push_back(std::move(bar));
            y += ZE_ScaleInt(height + gap);
        }
        ui::testkit::DrainPosted();
        return true;
    }

private:
    std::unique_ptr<CZEAppState> m_state;
    std::unique_ptr<CZEShotColorWnd> m_window;
    std::vector<std::unique_ptr<CZETrackCtrlBar>> m_bars;
};

} // namespace

ZE_SHOT_SCENE(ruler-bookmarks, CRulerBookmarksScene);
ZE_SHOT_SCENE(ruler-bookmark-menu, CRulerBookmarkMenuScene);
ZE_SHOT_SCENE(track-control-bar, CTrackCtrlBarScene);
