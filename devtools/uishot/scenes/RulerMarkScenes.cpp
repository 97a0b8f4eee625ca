// The timeline's control bar idle, during a move and during either trim
// ("track-control-bar").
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

// Four control bars: idle, a move's start and end, a trim of the start and
// one of the end with the change, the length and the edge.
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
        const int width = 900, height = 27, gap = 8;
        m_window = std::make_unique<CZEShotColorWnd>(0x111111);
        if (!m_window->CreateEx(0, ZE_WaitWndClassName(), u"Control bar", ui::WS_POPUP | ui::WS_VISIBLE,
                                ZE_ScaleInt(20), ZE_ScaleInt(20), ZE_ScaleInt(width), ZE_ScaleInt(4 * (height + gap)),
                                nullptr, 0))
            return false;
        AddTopLevel(*m_window);
        auto packed = [](int h, int m, int s, int f) { return int32_t(h | (m << 8) | (s << 16) | (f << 24)); };
        CZEPlayInfo info;
        info.sign = 0;
        info.change = packed(0, 0, 1, 5);
        info.length = packed(0, 0, 4, 0);
        info.start = packed(0, 0, 2, 10);
        info.end = packed(0, 0, 6, 9);
        const int modes[] = {-1, 1, 4, 5}; // idle, move, trim start, trim end
        int y = 0;
        for (int mode : modes) {
            auto bar = std::make_unique<CZETrackCtrlBar>(nullptr);
            if (!bar->Create(m_window.get()))
                return false;
            bar->MoveWindow(0, y, ZE_ScaleInt(width), ZE_ScaleInt(height), ui::TRUE);
            bar->ShowWindow(ui::SW_SHOW);
            if (mode >= 0) {
                bar->ShowModeButtons(mode, true);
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
