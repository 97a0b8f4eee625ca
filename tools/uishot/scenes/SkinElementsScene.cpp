// A sheet of what the skin draws for the kit's own elements: push buttons in
// each state, check boxes and radio buttons, caption buttons and the menu
// images, each drawn through the current visual manager.
#include <functional>
#include <memory>

#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEUIFont.h"
#include "ZEWaitWnd.h"
#include "ui/Window.h"
#include "ui/kit/VisualManager.h"

namespace {

// Paints a sheet of skin elements straight onto a window, with no child controls. WM_PAINT leads
// to Draw, which fills the background and then draws three bands through the kit: push buttons,
// check boxes with radio buttons, and caption images. The states come from loop indexes and a
// table, so nothing depends on input. CSkinElementsScene only creates, registers and owns the
// window.
class SheetWnd : public CZEWnd {
protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        // Reports the background as erased, since Draw fills the whole client area itself.
        if (message == ui::WM_ERASEBKGND)
            return 1;
        if (message != ui::WM_PAINT)
            return CZEWnd::WindowProc(message, wParam, lParam);
        ui::PAINTSTRUCT ps;
        gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
        if (dc) {
            Draw(dc);
            ui::EndPaint(m_hWnd, &ps);
        }
        return 0;
    }

private:
    void Draw(gdi::Dc* dc)
    {
        ui::RECT client;
        GetClientRect(&client);
        dc->FillSolidRect(client, 0x1C1C1C);
        ui::kit::VisualManager* vm = ui::kit::VisualManager::Get();
        const int s = ZE_ScaleInt(1);
        const gdi::HFONT font = ZE_GetUIFont(9, 0);
        if (font)
            dc->SelectObject(font);
        dc->SetBkMode(gdi::TRANSPARENT);
        const char* names[] = {"normal", "hot", "pressed", "checked", "focus", "default", "disabled"};
        for (int i = 0; i < 7; ++i) {
            ui::kit::ButtonPaint state;
            // The index picks the state and must stay in step with names. Pressed counts as hot
            // too: i = 2 sets both hot and pushed, while i = 5 sets nothing here and turns on the
            // default flag in the draw call.
            state.hot = i == 1 || i == 2;
            state.pushed = i == 2;
            state.check = i == 3 ? 1 : 0;
            state.focus = i == 4;
            state.disabled = i == 6;
            const ui::RECT rect{(16 + i * 90) * s, 16 * s, (96 + i * 90) * s, 42 * s};
            gdi::COLORREF text = 0xAAAAAA;
            // The label takes whatever colour text holds after this call, with grey as the start
            // value.
            vm->OnDrawPushButton(dc, rect, state, i == 5, text);
            dc->SetTextColor(text);
            ui::RECT label = rect;
            const std::string n = names[i];
            // Widening char by char is right only because the names are plain ASCII.
            dc->DrawText(std::u16string(n.begin(), n.end()), &label,
                         gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
        }
        const struct {
            bool highlighted, enabled, pressed;
            int check;
        } boxes[] = {{false, true, false, 0}, {true, true, false, 0}, {false, true, true, 0}, {false, true, false, 1},
                     {true, true, false, 1}, {false, true, false, 2}, {false, false, false, 1}};
        for (int i = 0; i < 7; ++i) {
            const auto& b = boxes[i];
            const ui::RECT box{(16 + i * 90) * s, 60 * s, (32 + i * 90) * s, 76 * s};
            vm->DrawCheckBox(dc, box, b.highlighted, b.check, b.enabled, b.pressed);
            const ui::RECT radio{(56 + i * 90) * s, 60 * s, (72 + i * 90) * s, 76 * s};
            // The radio button is only on or off: the entry with check 2 draws as clear here.
            vm->DrawRadioButton(dc, radio, b.highlighted, b.check == 1, b.enabled, b.pressed);
        }
        // Caption-button images of the menu-image states.
        const int images[] = {ui::kit::kImageMinimize, ui::kit::kImageRestore, ui::kit::kImageClose,
                              ui::kit::kImageMaximize};
        for (int state = 0; state < 6; ++state)
            for (int i = 0; i < 4; ++i) {
                // The column is state * 4 + i, from 0 to 23. For state 2 and image 1 it is 9, so
                // the cell runs from 16 + 216 = 232 to 252; the last cell ends at 588, inside the
                // 660-unit window.
                const ui::RECT cell{(16 + (state * 4 + i) * 24) * s, 96 * s, (36 + (state * 4 + i) * 24) * s,
                                    116 * s};
                dc->FillSolidRect(cell, 0x111111);
                ui::kit::MenuImages::Draw(dc, images[i], cell, state);
            }
    }
};

class CSkinElementsScene : public CZEShotScene {
public:
    ~CSkinElementsScene() override { m_sheet.reset(); }

    bool Build() override
    {
        const int s = ZE_ScaleInt(1);
        m_sheet = std::make_unique<SheetWnd>();
        if (!m_sheet->CreateEx(0, ZE_WaitWndClassName(), u"Elements", ui::WS_POPUP | ui::WS_VISIBLE, 40 * s, 40 * s,
                               660 * s, 136 * s, nullptr, 0))
            return false;
        AddTopLevel(*m_sheet);
        return true;
    }

private:
    std::unique_ptr<SheetWnd> m_sheet;
};

} // namespace

ZE_SHOT_SCENE(skin-elements, CSkinElementsScene);
