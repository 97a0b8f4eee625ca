// Position marks over a dark host: the play-position bar (active and
// inactive), guide lines with a head block and with a left gap, and select
// bars, selected and not. The layered marks show in the desktop picture.
#include <memory>
#include <vector>

#include "ZEPosMarks.h"
#include "ZEScale.h"
#include "ZEShotScene.h"

namespace {

// Puts select bars and position marks over one host window. The select bars are children placed in
// the host's client area, while the position bars and guides are layers placed in screen
// coordinates and kept together through their common base. Each layer is created, sized, given its
// range or span, and only then moved to its position.
class CPositionSelectScene : public CZEShotScene {
public:
    ~CPositionSelectScene() override
    {
        // Marks and bars go before the host they were created on.
        m_marks.clear();
        m_bars.clear();
        m_host.reset();
    }

    bool Build() override
    {
        m_host = std::make_unique<CZEShotColorWnd>(0x1C1C1C);
        if (!ZE_CreateZEWndEx(m_host.get(), 0, nullptr))
            return false;
        m_host->SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(40), ZE_ScaleInt(480), ZE_ScaleInt(200),
                             ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_host->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_host);
        // Select bars along the top: the selected pane and another.
        for (int i = 0; i < 2; ++i) {
            auto bar = std::make_unique<CZESelectBar>();
            // Set before the window is created, so its first paint already has the right state.
            bar->m_bSelected = i == 0;
            // Unscaled, the bars run from 10 to 225 and from 245 to 460: both 215 wide with 20
            // between them.
            const ui::RECT rect{ZE_ScaleInt(10) + i * ZE_ScaleInt(235), ZE_ScaleInt(6),
                                ZE_ScaleInt(225) + i * ZE_ScaleInt(235), ZE_ScaleInt(10)};
            if (!ZE_CreateZEWnd(bar.get(), ui::WS_CHILD | ui::WS_VISIBLE, &rect, m_host.get(), 10 + i))
                return false;
            m_bars.push_back(std::move(bar));
        }
        const int height = ZE_ScaleInt(170);
        for (int i = 0; i < 2; ++i) {
            auto bar = std::make_unique<CZEPosBar>();
            if (!bar->Create(m_host.get()))
                return false;
            ui::POINT top{0, ZE_ScaleInt(16)};
            // Turns the host's client y of 16 into a screen y, 56 when unscaled. Only y is used;
            // the x of 0 passed below is provisional until SetPosition.
            m_host->ClientToScreen(&top);
            bar->SetWindowPos(nullptr, 0, top.y, ZE_ScaleInt(7), height,
                              ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
            // The range is set before SetPosition, and both positions, 120 and 320, lie inside 40
            // to 440.
            bar->m_nRangeStart = ZE_ScaleInt(40);
            bar->m_nRangeEnd = ZE_ScaleInt(440);
            if (i == 1)
                bar->m_nFlags |= ZE_POSBAR_INACTIVE;
            bar->SetPosition(ZE_ScaleInt(i == 0 ? 120 : 320), true);
            AddTopLevel(*bar);
            m_marks.push_back(std::move(bar));
        }
        const struct {
            gdi::COLORREF color;
            // These lengths are scaled here already, so the loop must not scale them again.
            int head, gap, x;
        } guides[] = {{0x00D7FF, ZE_ScaleInt(6), 0, ZE_ScaleInt(220)}, {0xAAAAAA, 0, ZE_ScaleInt(4), ZE_ScaleInt(260)}};
        for (const auto& g : guides) {
            auto guide = std::make_unique<CZEPosGuideCtrl>(g.color);
            if (!guide->CreateLayer(m_host.get()))
                return false;
            ui::POINT top{0, ZE_ScaleInt(16)};
            m_host->ClientToScreen(&top);
            guide->SetWindowPos(nullptr, 0, top.y, ZE_ScaleInt(9), ZE_ScaleInt(160),
                                ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
            guide->m_nHeadHeight = g.head;
            guide->m_nLeftGap = g.gap;
            // Column 4 is the middle of the 9 pixel wide window, with four columns on either side.
            guide->m_nLineX = ZE_ScaleInt(4);
            // The span covers the host's whole width, and both guide positions, 220 and 260, fall
            // within it.
            guide->SetSpan(0, ZE_ScaleInt(480));
            guide->MoveTo(g.x);
            AddTopLevel(*guide);
            m_marks.push_back(std::move(guide));
        }
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_host;
    std::vector<std::unique_ptr<CZESelectBar>> m_bars;
    // Holds both kinds of mark and deletes them through the base class, which therefore needs a
    // virtual destructor.
    std::vector<std::unique_ptr<CZEMarkLayerWnd>> m_marks;
};

} // namespace

ZE_SHOT_SCENE(position-select, CPositionSelectScene);
