// The labelled offset controls on a panel: the small and large arrow blocks,
// step bars with two and four buttons (one disabled), and X/Y pairs of the
// three box widths, one disabled.
#include <memory>
#include <vector>

#include "ZEOffsetCtrls.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEStatic.h"
#include "ZEUIFont.h"
#include "ZEWaitWnd.h"

namespace {

// Stacks the controls from top to bottom on one panel. Each goes through Place, which creates its
// window, then gets its font, values or disabled state, and ends in m_controls, which owns it.
class COffsetPairsScene : public CZEShotScene {
public:
    // The controls are windows on the panel, so they are destroyed while it still exists.
    ~COffsetPairsScene() override
    {
        m_controls.clear();
        m_panel.reset();
    }

    bool Build() override
    {
        m_panel = std::make_unique<CZEShotColorWnd>(0x222222);
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Offsets", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40),
                               ZE_ScaleInt(40), ZE_ScaleInt(420), ZE_ScaleInt(300), nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        m_font = ZE_GetUIFont(9, 0);
        // Arrow blocks.
        for (int i = 0; i < 2; ++i) {
            auto arrows = std::make_unique<CZEOffsetArrowCtrlWnd>(0x222222, i == 1);
            // Both blocks get a 90 by 90 box; unscaled they start at 16 and 126, which leaves 20
            // between them.
            if (!Place(*arrows, ZE_ScaleInt(16 + i * 110), ZE_ScaleInt(16), ZE_ScaleInt(90), ZE_ScaleInt(90)))
                return false;
            m_controls.push_back(std::move(arrows));
        }
        // Step bars.
        for (int i = 0; i < 2; ++i) {
            auto bar = std::make_unique<CZEOffsetScaleBarWnd>(i == 1);
            bar->m_nLabelWidth = ZE_ScaleInt(90);
            // Unscaled, the bars sit at 124 and 154, each 20 high, below the arrow blocks that end
            // at 106.
            if (!Place(*bar, ZE_ScaleInt(16), ZE_ScaleInt(124 + i * 30), ZE_ScaleInt(300), ZE_ScaleInt(20)))
                return false;
            // The font travels as a window message, so this has to come after Place has created
            // the window.
            Font(bar->m_label);
            if (i == 1)
                bar->EnableControl(false);
            m_controls.push_back(std::move(bar));
        }
        // Pairs of the three widths.
        const struct {
            int kind, first, second;
            bool enabled;
        } pairs[] = {{0, 50, -25, true}, {1, 150, 75, true}, {2, 250, -1000, false}};
        int y = ZE_ScaleInt(190);
        for (const auto& p : pairs) {
            auto pair = std::make_unique<CZEPairCtrlWnd>(7075, 0.0f, 0.0f);
            // Set before CalcWidth, which takes no argument and has to work from the pair's own
            // state.
            pair->m_nSizeKind = p.kind;
            const int width = ZE_ScaleInt(110) + pair->CalcWidth();
            if (!Place(*pair, ZE_ScaleInt(16), y, width, ZE_ScaleInt(18)))
                return false;
            pair->SetValues(p.first, p.second);
            for (CZEStatic* s : {&pair->m_label, &pair->m_xLabel, &pair->m_yLabel})
                Font(*s);
            // Both conditions must hold: enabled = false in a row of kind 0 or 1 has no effect.
            if (p.kind == 2 && !p.enabled)
                pair->EnableControl(false);
            m_controls.push_back(std::move(pair));
            y += ZE_ScaleInt(30);
        }
        // The arrow buttons are placed without repainting; the panel's first
        // paint covers its children.
        m_panel->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN | ui::RDW_UPDATENOW);
        return true;
    }

private:
    // Turns position and size into the corner form of RECT: 16, 124, 300, 20 becomes left 16, top
    // 124, right 316, bottom 144. All controls share the id 100, so they cannot be told apart by
    // it.
    bool Place(CZEWnd& control, int x, int y, int w, int h)
    {
        const ui::RECT rect{x, y, x + w, y + h};
        return ZE_CreateZEWnd(&control, ui::WS_VISIBLE, &rect, m_panel.get(), 100) != ui::FALSE;
    }
    // The last argument 0 asks for no immediate redraw; the RedrawWindow at the end of Build
    // paints the labels in their font.
    void Font(ui::Wnd& label) { label.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_font), 0); }

    std::unique_ptr<CZEShotColorWnd> m_panel;
    std::vector<std::unique_ptr<CZEWnd>> m_controls;
    gdi::HFONT m_font = nullptr;
};

} // namespace

ZE_SHOT_SCENE(offset-pairs, COffsetPairsScene);
