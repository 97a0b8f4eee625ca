// Number boxes on a dark panel: whole, float and percent boxes in their
// idle, hover and disabled colours, and one box with its editor open; below
// them a balance control and a numeric edit with a unit suffix.
#include <memory>
#include <vector>

#include "ZEEditCenter.h"
#include "ZEEditCenterCtrlWnd.h"
#include "ZENumCtrl.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEUIFont.h"
#include "ZEWaitWnd.h"
#include "ui/DialogTemplates.h"
#include "ui/Window.h"

namespace {

class CNumberBoxesScene : public CZEShotScene {
public:
    ~CNumberBoxesScene() override
    {
        // The controls are children of the panel and are destroyed before it. The members' own
        // reverse order would not do this for the balance control and the edit, which are declared
        // above the panel.
        m_balance.reset();
        m_suffixEdit.reset();
        m_boxes.clear();
        m_panel.reset();
    }

    bool Build() override
    {
        m_panel = std::make_unique<CZEShotColorWnd>(0x222222);
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Numbers", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40), ZE_ScaleInt(40),
                               ZE_ScaleInt(360), ZE_ScaleInt(230), nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        m_panel->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(ZE_GetUIFont(9, 0)), 0);
        const gdi::HFONT font = ZE_GetUIFont(9, 0);
        // Takes ownership of the box, creates it at 90 x 26 and returns a plain pointer for later
        // changes. If creation fails, the box is destroyed with the parameter and null comes back.
        auto place = [&](std::unique_ptr<CZENumCtrl> box, int x, int y) -> CZENumCtrl* {
            box->m_clrBackground = 0x111111;
            if (!box->Create(u"", ui::WS_VISIBLE | ui::SS_RIGHT | ui::SS_CENTERIMAGE,
                             ui::RECT{ZE_ScaleInt(x), ZE_ScaleInt(y), ZE_ScaleInt(x + 90), ZE_ScaleInt(y + 26)}, m_panel.get(), 21))
                return nullptr;
            box->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
            m_boxes.push_back(std::move(box));
            // The pointer stays valid when the vector grows, since only the unique_ptrs move and
            // not the boxes.
            return m_boxes.back().get();
        };
        // Values are set before the windows exist, so each box is created with its number already
        // in place.
        auto whole = std::make_unique<CZEIntNumCtrl>(0x222222);
        whole->SetValue(1920, false);
        auto fraction = std::make_unique<CZEFloatNumCtrl>(0x222222, 1);
        fraction->SetValue(0.7f, false);
        auto percent = std::make_unique<CZEPercentNumCtrl>(0x222222, 1000);
        percent->SetValue(0.85f, false);
        CZENumCtrl* w = place(std::move(whole), 16, 16);
        CZENumCtrl* f = place(std::move(fraction), 126, 16);
        CZENumCtrl* p = place(std::move(percent), 236, 16);
        // Checked together after all three are placed. They start at 16, 126 and 236, so 90 wide
        // boxes stand 20 apart and the row ends at 326 of 360.
        if (!w || !f || !p)
            return false;
        // The flag is set by hand to get the hover colours with no mouse over the box.
        p->m_nFlags |= ZE_NUM_HOVER;
        auto disabled = std::make_unique<CZEIntNumCtrl>(0x222222);
        disabled->SetValue(30, false);
        CZENumCtrl* d = place(std::move(disabled), 16, 60);
        auto editing = std::make_unique<CZEFloatNumCtrl>(0x222222, 1);
        editing->SetValue(359.9f, false);
        CZENumCtrl* e = place(std::move(editing), 126, 60);
        if (!d || !e)
            return false;
        // Needs the window, so it follows place.
        ui::EnableWindow(*d, ui::FALSE);
        // The editor is opened only after the box has its window and font. IsEditing then confirms
        // it, so a picture without the editor counts as a failure.
        e->SetEditing(true, false);
        if (!e->IsEditing())
            return false;

        m_balance = std::make_unique<CZEEditCenterCtrlWnd>(0, 0);
        if (!ZE_CreateZEWnd(m_balance.get(), ui::WS_CHILD | ui::WS_VISIBLE, nullptr, m_panel.get(), 30))
            return false;
        // The labels are reached after the control is created, because setting a window text needs
        // their windows.
        m_balance->m_leftLabel.SetWindowText(u"Cyan");
        m_balance->m_rightLabel.SetWindowText(u"Red");
        // The font is sent to both labels and the box one by one, so it does not depend on the
        // parent passing it on.
        for (ui::Wnd* child : {static_cast<ui::Wnd*>(&m_balance->m_leftLabel),
                               static_cast<ui::Wnd*>(&m_balance->m_rightLabel), static_cast<ui::Wnd*>(&m_balance->m_box)})
            child->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
        // From 16 to 344, which leaves the same margin of 16 on both sides of the 360 wide panel.
        m_balance->MoveWindow(ZE_ScaleInt(16), ZE_ScaleInt(108), ZE_ScaleInt(328), ZE_ScaleInt(40));
        m_balance->SetValue(-35);

        m_suffixEdit = std::make_unique<CZEEditNumExtra>();
        m_suffixEdit->m_strSuffix = u" fps";
        m_suffixEdit->m_nMin = 1;
        m_suffixEdit->m_nMax = 120;
        m_suffixEdit->m_clrOuter = 0x222222; // the panel around its rounded corners
        // The rectangle holds edges, not a size: 16 to 136 and 168 to 196 give 120 x 28, below the
        // balance control, which ends at 148.
        if (!m_suffixEdit->Create(ui::WS_VISIBLE | ui::WS_CHILD, ui::RECT{ZE_ScaleInt(16), ZE_ScaleInt(168), ZE_ScaleInt(136), ZE_ScaleInt(196)},
                                  m_panel.get(), 31))
            return false;
        m_suffixEdit->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
        // Comes after the suffix and the limits are set, because the text is clamped against them.
        // 30 lies between 1 and 120, so the value is kept.
        m_suffixEdit->ClampText(u"30", false);
        return true;
    }

private:
    std::unique_ptr<CZEEditCenterCtrlWnd> m_balance;
    std::unique_ptr<CZEEditNumExtra> m_suffixEdit;
    std::unique_ptr<CZEShotColorWnd> m_panel;
    std::vector<std::unique_ptr<CZENumCtrl>> m_boxes;
};

} // namespace

ZE_SHOT_SCENE(number-boxes, CNumberBoxesScene);
