// Number boxes on a dark panel: whole, float and percent boxes in their
// idle, hover and disabled colours, and one box with its editor open.
#include <memory>
#include <vector>

#include "ZENumCtrl.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEUIFont.h"
#include "ZEWaitWnd.h"
#include "ui/DialogTemplates.h"
#include "ui/Window.h"

namespace {

// Builds five number boxes on a panel, each put into one fixed state for a picture. Values are set
// first; the local helper place then creates the window, hands the box to m_boxes and returns a
// plain pointer, through which hover, disabling and the open editor are applied. The destructor
// drops the boxes before their parent panel.
class CNumberBoxesScene : public CZEShotScene {
public:
    ~CNumberBoxesScene() override
    {
        m_boxes.clear();
        m_panel.reset();
    }

    bool Build() override
    {
        const int s = ZE_ScaleInt(1);
        m_panel = std::make_unique<CZEShotColorWnd>(0x222222);
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Numbers", ui::WS_POPUP | ui::WS_VISIBLE, 40 * s, 40 * s,
                               360 * s, 150 * s, nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        m_panel->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(ZE_GetUIFont(9, 0)), 0);
        const gdi::HFONT font = ZE_GetUIFont(9, 0);
        // Takes over the box: if Create fails, the box is destroyed and the caller gets null.
        // Otherwise the pointer stays good while m_boxes holds the box, even when the vector
        // grows. A box at x = 126 spans 126 to 216, 20 units short of the next at 236.
        auto place = [&](std::unique_ptr<CZENumCtrl> box, int x, int y) -> CZENumCtrl* {
            box->m_clrBackground = 0x111111;
            if (!box->Create(u"", ui::WS_VISIBLE | ui::SS_RIGHT | ui::SS_CENTERIMAGE,
                             ui::RECT{x * s, y * s, (x + 90) * s, (y + 26) * s}, m_panel.get(), 21))
                return nullptr;
            box->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
            m_boxes.push_back(std::move(box));
            return m_boxes.back().get();
        };
        auto whole = std::make_unique<CZEIntNumCtrl>(0x222222);
        whole->SetValue(1920, false);
        auto fraction = std::make_unique<CZEFloatNumCtrl>(0x222222, 1);
        fraction->SetValue(0.7f, false);
        auto percent = std::make_unique<CZEPercentNumCtrl>(0x222222, 1000);
        percent->SetValue(0.85f, false);
        CZENumCtrl* w = place(std::move(whole), 16, 16);
        CZENumCtrl* f = place(std::move(fraction), 126, 16);
        CZENumCtrl* p = place(std::move(percent), 236, 16);
        if (!w || !f || !p)
            return false;
        // Sets the flag bit directly, without a mouse message, and keeps the other bits.
        p->m_nFlags |= ZE_NUM_HOVER;
        auto disabled = std::make_unique<CZEIntNumCtrl>(0x222222);
        disabled->SetValue(30, false);
        CZENumCtrl* d = place(std::move(disabled), 16, 60);
        auto editing = std::make_unique<CZEFloatNumCtrl>(0x222222, 1);
        editing->SetValue(359.9f, false);
        CZENumCtrl* e = place(std::move(editing), 126, 60);
        if (!d || !e)
            return false;
        ui::EnableWindow(*d, ui::FALSE);
        e->SetEditing(true, false);
        // The scene succeeds only if the editor really opened.
        return e->IsEditing();
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_panel;
    std::vector<std::unique_ptr<CZENumCtrl>> m_boxes;
};

} // namespace

ZE_SHOT_SCENE(number-boxes, CNumberBoxesScene);
