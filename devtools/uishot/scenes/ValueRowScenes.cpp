// Labelled value rows on a parameter panel: a whole-number row, a tenths
// row, a percent row, a two-row layout with a wide box and a disabled row.
#include <memory>
#include <vector>

#include "ZECommonCtrlWnd.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEUIFont.h"
#include "ZEWaitWnd.h"
#include "ui/Window.h"

namespace {

// The rows are child windows of the panel, and both are members so that they outlive Build, which
// lays them out from one table.
class CValueRowsScene : public CZEShotScene {
public:
    ~CValueRowsScene() override
    {
        // Children go before their parent window, whatever order the members are declared in.
        m_rows.clear();
        m_panel.reset();
    }

    bool Build() override
    {
        m_panel = std::make_unique<CZEShotColorWnd>(0x222222);
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Value rows", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40),
                               ZE_ScaleInt(40), ZE_ScaleInt(300), ZE_ScaleInt(200), nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        const gdi::HFONT font = ZE_GetUIFont(9, 0);
        // Values are whole numbers in the unit of their kind: kind 1 counts tenths, so 450 within
        // -3600 to 3600 is 45.0 within ±360.0.
        const struct {
            const char16_t* label;
            int value, minimum, maximum, kind, layout, wide, top;
            bool enabled;
        } rows[] = {
            {u"Size", 42, 0, 100, 0, 0, 0, 16, true},
            {u"Blur", 15, 0, 200, 1, 0, 0, 44, true},
            {u"Opacity", 505, 0, 1000, 2, 0, 1, 72, true},
            {u"Rotation angle", 450, -3600, 3600, 1, ZE_COMMON_TWO_ROWS, 1, 100, true},
            {u"Softness", 30, 0, 100, 0, 0, 0, 158, false},
        };
        for (const auto& r : rows) {
            auto row = std::make_unique<CZECommonCtrlWnd>(0, r.value, r.minimum, r.maximum, r.kind);
            // A two-row layout puts the label on a line of its own, so it can be wider than the 80
            // that leaves space for the box beside it.
            row->m_nLabelWidth = ZE_ScaleInt(r.layout ? 200 : 80);
            row->m_nLayoutFlags = r.layout;
            row->m_bWideBox = r.wide;
            // On failure this row is freed on return, while the earlier ones stay in m_rows until
            // the destructor.
            if (!ZE_CreateZEWnd(row.get(), ui::WS_CHILD | ui::WS_VISIBLE, nullptr, m_panel.get(), 40))
                return false;
            row->SetRedrawAll(false); // a batch of changes, repainted at once at the end
            // The casts give the list one element type, as the label and the number box are
            // different classes.
            for (ui::Wnd* child : {static_cast<ui::Wnd*>(&row->m_label), static_cast<ui::Wnd*>(row->GetNumCtrl())})
                child->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
            row->m_label.SetWindowText(r.label);
            // Two lines of 18 and a gap of 7 make 43 before scaling, so the row at 100 ends at
            // 143, clear of the next at 158.
            row->MoveWindow(ZE_ScaleInt(16), ZE_ScaleInt(r.top), ZE_ScaleInt(268),
                            r.layout ? 2 * ZE_ScaleInt(18) + ZE_ScaleInt(7) : ZE_ScaleInt(18));
            row->SetValue(r.value);
            row->EnableControl(r.enabled);
            row->SetRedrawAll(true);
            // Only the pointer moves, so the row keeps its address when the vector grows.
            m_rows.push_back(std::move(row));
        }
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_panel;
    std::vector<std::unique_ptr<CZECommonCtrlWnd>> m_rows;
};

} // namespace

ZE_SHOT_SCENE(value-rows, CValueRowsScene);
