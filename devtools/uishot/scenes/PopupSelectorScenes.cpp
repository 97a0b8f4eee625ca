// Pop-up selectors on a panel (one open on its grid of preset 5 with the
// selection highlighted, a small preset, a kept face, a disabled one) and
// tailed bubbles at several tail positions. The layered grid and bubbles
// show in the desktop picture.
#include <memory>
#include <vector>

#include "ZEPopupCtrlWnd.h"
#include "ZEPopupLayerWnd.h"
#include "ZEPopupTracker.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEUIFont.h"
#include "ZEWaitWnd.h"

namespace {

// Stacks selector windows on a panel from a table, opens the pop-up of the last one, then sets
// four layered bubbles in a two by two block. Selectors and bubbles are created on the panel and
// kept in vectors, which are emptied before the panel goes. The pop-up tracker is created before
// all of these windows and released after them.
class CPopupSelectorScene : public CZEShotScene {
public:
    ~CPopupSelectorScene() override
    {
        // Cleared by hand so that every window is gone before the tracker is released; left to the
        // members' own destruction, they would go after it.
        m_bubbles.clear();
        m_selectors.clear();
        m_panel.reset();
        ZE_ReleasePopupTracker();
    }

    bool Build() override
    {
        ZE_CreatePopupTracker();
        m_panel = std::make_unique<CZEShotColorWnd>(0x222222);
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Selectors", ui::WS_POPUP | ui::WS_VISIBLE,
                               ZE_ScaleInt(40), ZE_ScaleInt(40), ZE_ScaleInt(260), ZE_ScaleInt(190), nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        const gdi::HFONT font = ZE_GetUIFont(9, 0);
        const struct {
            const char16_t* label;
            int selection, kind;
            bool keepFace, enabled;
        } rows[] = {
            {u"Direction", 2, 1, false, true},
            {u"Pattern", 4, 4, true, true},
            {u"Ending", 1, 6, false, false},
            {u"Shape", 12, 5, false, true},
        };
        int y = ZE_ScaleInt(12);
        for (const auto& row : rows) {
            auto selector = std::make_unique<CZEPopupCtrlWnd>(row.selection, row.kind, row.keepFace);
            // Unscaled, the rows start at 12, 56, 100 and 144; the last ends at 178, inside the
            // panel's height of 190. A fifth row would need a taller panel.
            const ui::RECT rect{ZE_ScaleInt(12), y, ZE_ScaleInt(212), y + ZE_ScaleInt(34)};
            // All four selectors have the control id 100, so the id cannot tell them apart; the
            // scene reaches them through m_selectors.
            if (!ZE_CreateZEWnd(selector.get(), ui::WS_VISIBLE, &rect, m_panel.get(), 100))
                return false;
            selector->m_label.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
            selector->m_label.SetWindowText(row.label);
            if (!row.enabled)
                selector->EnableControl(false);
            m_selectors.push_back(std::move(selector));
            // The step of 44 is the row height of 34 plus a gap of 10.
            y += ZE_ScaleInt(44);
        }
        // The last table row is the one opened, so a row added after "Shape" would change which
        // grid is shown.
        m_selectors.back()->ShowPopup();
        if (!m_selectors.back()->m_pPopup)
            return false;
        AddTopLevel(*m_selectors.back()->m_pPopup);

        // Bubbles to the right of the grid: tails up, left, right and down.
        const struct {
            // These are unscaled: offset and arc are scaled when they are assigned, while tail is
            // a position code and is used as it stands.
            int tail, offset, arc;
        } bubbles[] = {{2, 0, 12}, {4, 0, 12}, {9, 0, 0}, {12, 20, 20}};
        int i = 0;
        for (const auto& b : bubbles) {
            // The column comes from i % 2 and the row from i / 2, so unscaled the bubbles land at
            // 470, 40 then 640, 40 then 470, 140 then 640, 140.
            const int x = ZE_ScaleInt(470 + (i % 2) * 170), by = ZE_ScaleInt(40 + (i / 2) * 100);
            ++i;
            auto bubble = std::make_unique<CZEPopupLayerWnd>();
            if (!bubble->CreateLayer(m_panel.get()))
                return false;
            bubble->SetWindowPos(nullptr, x, by, ZE_ScaleInt(150), ZE_ScaleInt(70),
                                 ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
            bubble->m_nTailPos = b.tail;
            bubble->m_nTailOffset = ZE_ScaleInt(b.offset);
            bubble->m_nTailWidth = ZE_ScaleInt(16);
            bubble->m_nTailHeight = ZE_ScaleInt(10);
            bubble->m_nArcSize = ZE_ScaleInt(b.arc);
            // Called after the size and all the tail and arc fields are set, and before the bubble
            // is shown; a field changed later would need another call.
            bubble->BuildPath();
            bubble->Show(true);
            AddTopLevel(*bubble);
            m_bubbles.push_back(std::move(bubble));
        }
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_panel;
    std::vector<std::unique_ptr<CZEPopupCtrlWnd>> m_selectors;
    std::vector<std::unique_ptr<CZEPopupLayerWnd>> m_bubbles;
};

} // namespace

ZE_SHOT_SCENE(popup-selector, CPopupSelectorScene);
