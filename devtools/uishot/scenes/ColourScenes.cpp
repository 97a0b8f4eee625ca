// The colour controls in one host window: a table of swatch columns (top,
// middle and bottom segments; one selected, one hovered, one without a
// colour), the user colour row, the saturation-value field of a hue with its
// marker and the hue strip beside it. Below it a panel with a labelled colour
// row and a styled colour button whose palette is open (with its opacity
// row), and beside them the extended colour dialog.
#include <algorithm>
#include <memory>
#include <vector>

#include "ZEColorButton.h"
#include "ZEColorCtrls.h"
#include "ZEColorExtDlg.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEWnd.h"
#include "ui/Window.h"

namespace {

class CColourHost : public CZEWnd, public CZEConFactory {
protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        if (message == ui::WM_ERASEBKGND)
            return 1;
        if (message != ui::WM_PAINT)
            return CZEWnd::WindowProc(message, wParam, lParam);
        ui::PAINTSTRUCT ps;
        gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
        if (dc) {
            ui::RECT client;
            GetClientRect(&client);
            dc->FillSolidRect(client, 0x1C1C1C);
            PaintTo(dc, client);
        }
        ui::EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
};

// Swatches a host draws itself: body, then state, of each.
class CSwatchTable : public CZEControlBase {
public:
    using CZEControlBase::CZEControlBase;
    void Paint(QPainter* graphics) override
    {
        for (const auto& swatch : m_swatches) {
            swatch->DrawBody(graphics);
            swatch->DrawState(graphics);
        }
    }
    std::vector<std::unique_ptr<CZEColorCtrl>> m_swatches;
};

class CColourScene : public CZEShotScene {
public:
    ~CColourScene() override
    {
        m_ext.reset();
        if (m_styled)
            m_styled->ClosePopup();
        m_row.reset();
        m_styled.reset();
        m_panel.reset();
        m_host.reset();
    }

    bool Build() override
    {
        const auto s = [](int v) { return ZE_ScaleInt(v); };
        m_host = std::make_unique<CColourHost>();
        if (!ZE_CreateZEWndEx(m_host.get(), 0, nullptr))
            return false;
        m_host->SetWindowPos(nullptr, s(40), s(40), s(420), s(180), ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_host->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_host);

        // Five columns of five: greys, then light to dark of four hues (COLORREF).
        const uint32_t colours[5][5] = {
            {kZENoColor, 0xFFFFFF, 0xAAAAAA, 0x555555, 0x000000},
            {0xC8C8FF, 0x7878FF, 0x0000FF, 0x0000B4, 0x000064},
            {0xC8FFFF, 0x78FFFF, 0x00FFFF, 0x00B4B4, 0x006464},
            {0xC8FFC8, 0x78FF78, 0x00FF00, 0x00B400, 0x006400},
            {0xFFC8C8, 0xFF7878, 0xFF0000, 0xB40000, 0x640000},
        };
        // Both groups paint through the factory, which skips empty rectangles.
        auto table = std::make_unique<CSwatchTable>(m_host.get());
        table->m_rect = gdi::RECT{s(10), s(10), s(180), s(130)};
        for (int c = 0; c < 5; ++c) {
            for (int r = 0; r < 5; ++r) {
                auto swatch = std::make_unique<CZEColorCtrl>(0x00FF00, m_host.get());
                const int shape = r == 0 ? CZEColorCtrl::Top : r == 4 ? CZEColorCtrl::Bottom : CZEColorCtrl::Middle;
                const gdi::RECT rect{s(20) + c * s(30), s(20) + r * s(20), s(46) + c * s(30), s(40) + r * s(20)};
                swatch->Create(rect, colours[c][r], shape, ZE_ScaleFloat(6));
                if (c == 4 && r == 2)
                    swatch->m_nState |= CZEColorCtrl::Hover;
                table->m_swatches.push_back(std::move(swatch));
            }
        }
        m_host->AddControl(std::move(table));

        auto row = std::make_unique<CZEUserColorCtrl>(m_host.get());
        row->Create(gdi::RECT{s(20), s(140), s(38), s(158)}, nullptr, 0);
        row->m_swatches[0]->m_nState = CZEColorCtrl::Selected;
        row->m_rect = gdi::RECT{s(10), s(130), s(240), s(170)};
        m_host->AddControl(std::move(row));

        auto field = std::make_unique<CZEPaletteColorCtrl>(m_host.get(), 1);
        field->m_rect = gdi::RECT{s(240), s(20), s(370), s(160)};
        field->m_dHue = 0.95;
        field->m_nMarkerX = s(95);
        field->m_nMarkerY = s(30);
        field->m_pOutline = ZE_CreateCornerRoundRectPath(float(s(240)), float(s(20)), float(s(130)), float(s(140)),
                                                         true, true, true, true, ZE_ScaleFloat(8));
        m_host->AddControl(std::move(field));

        auto strip = std::make_unique<CZELumColorCtrl>(m_host.get(), 2);
        strip->m_rect = gdi::RECT{s(384), s(20), s(402), s(160)};
        strip->m_pOutline = ZE_CreateCornerRoundRectPath(float(s(384)), float(s(20)), float(s(18)), float(s(140)),
                                                         true, true, true, true, ZE_ScaleFloat(8));
        strip->SetColor(0xFFF23656);
        m_host->AddControl(std::move(strip));
        // The dialog first: its activation would close an open palette.
        return BuildExtDialog() && BuildPanel();
    }

private:
    // A panel with a colour row and a styled button, the latter's palette open.
    bool BuildPanel()
    {
        const auto s = [](int v) { return ZE_ScaleInt(v); };
        m_panel = std::make_unique<CZEShotColorWnd>(0x222222);
        if (!ZE_CreateZEWndEx(m_panel.get(), 0, nullptr))
            return false;
        m_panel->SetWindowPos(nullptr, s(40), s(240), s(260), s(90), ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_panel->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_panel);
        m_row = std::make_unique<CZEColorCtrlWnd>();
        if (!m_row->Create(m_panel.get(), ui::RECT{s(10), s(10), s(250), s(40)}, 1))
            return false;
        m_row->m_button.SetColor(0x3643F4);
        GiveDialogFont(*m_panel);
        m_styled = std::make_unique<CZEColorButton>(2, 0x222222);
        if (!m_styled->Create(u"", ui::WS_VISIBLE, ui::RECT{s(191), s(48), s(250), s(84)}, m_panel.get(), 2))
            return false;
        m_styled->SetColor(0x50AF4C);
        m_styled->m_nOpacity = 80;
        m_styled->TogglePopup();
        CZEColorPaletteDlg* popup = m_styled->GetPopup();
        if (!popup)
            return false;
        // A hovered swatch of the joined bars.
        const gdi::RECT hovered = popup->m_groupB[13]->m_rect;
        popup->SendMessage(ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(hovered.left + 2, hovered.top + 2));
        AddTopLevel(*popup);
        return true;
    }

    // The extended dialog, modeless, kept on the 1280 × 800 desktop.
    bool BuildExtDialog()
    {
        m_ext = std::make_unique<CZEColorExtDlg>(0x7A4BD6, nullptr);
        if (!m_ext->Create(ZE_COLOR_EXT_TEMPLATE, nullptr))
            return false;
        m_ext->SetRGB(0x2B, 0x9A, 0xE0, true);
        ui::RECT r;
        m_ext->GetWindowRect(&r);
        const int w = r.right - r.left, h = r.bottom - r.top;
        m_ext->SetWindowPos(nullptr, std::min(ZE_ScaleInt(480), 1280 - w), std::min(ZE_ScaleInt(240), 800 - h), 0, 0,
                            ui::SWP_NOSIZE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_ext->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_ext);
        return true;
    }

    std::unique_ptr<CColourHost> m_host;
    std::unique_ptr<CZEShotColorWnd> m_panel;
    std::unique_ptr<CZEColorCtrlWnd> m_row;
    std::unique_ptr<CZEColorButton> m_styled;
    std::unique_ptr<CZEColorExtDlg> m_ext;
};

} // namespace

ZE_SHOT_SCENE(colour, CColourScene);
