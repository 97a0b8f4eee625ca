// The timeline's control bar idle, during a move and during either trim, and
// a narrower bar during a trim, whose codes give way to the buttons
// ("track-control-bar").
#include <iterator>
#include <memory>
#include <vector>

#include "ZEAppState.h"
#include "ZEBMarkList.h"
#include "ZEBookmarkData.h"
#include "ZEEngineHost.h"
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

ZE_SHOT_SCENE(track-control-bar, CTrackCtrlBarScene);
