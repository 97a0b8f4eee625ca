// The user's text styles as swatches on a panel: eight styles (solid,
// gradient, pattern and outlined fills, a shadow, a background brush)
// rendered by the engine's text actor, one selected, one hovered, and two
// empty places.
#include <memory>

#include "VXInterface.h"
#include "ZEEngineHost.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEStyleCtrl.h"
#include "ZEUIResources.h"
#include "ZEWaitWnd.h"
#include "ui/Window.h"

namespace {

class CSwatchPanel : public CZEShotColorWnd {
public:
    CSwatchPanel() : CZEShotColorWnd(0x222222), m_swatches(this) {}
    CZEUserStyleCtrl m_swatches;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        if (message != ui::WM_PAINT)
            return CZEShotColorWnd::WindowProc(message, wParam, lParam);
        ui::PAINTSTRUCT ps;
        if (gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps)) {
            ui::RECT client;
            GetClientRect(&client);
            dc->FillSolidRect(client, 0x222222);
            m_swatches.DrawAll(dc);
            ui::EndPaint(m_hWnd, &ps);
        }
        return 0;
    }
};

std::unique_ptr<CZEStyleData> Style(int brush, uint32_t a, uint32_t b)
{
    auto style = std::make_unique<CZEStyleData>();
    style->m_fillBrush.m_nFlags = 1;
    style->m_fillBrush.m_nBrushType = brush;
    style->m_fillBrush.m_nSolidColor = a;
    style->m_fillBrush.m_nGradientColor1 = a;
    style->m_fillBrush.m_nGradientColor2 = b;
    style->m_fillBrush.m_nGradientMode = 1;
    style->m_fillBrush.m_nPatternForeColor = a;
    style->m_fillBrush.m_nPatternBackColor = b;
    style->m_fillBrush.m_nPatternStyle = 5;
    style->m_font.m_nStyle = 2; // bold
    return style;
}

class CStyleSwatchesScene : public CZEShotScene {
public:
    ~CStyleSwatchesScene() override
    {
        m_panel.reset();
        if (CZEUIResources* resources = CZEUIResources::Get())
            resources->GetTextStyles().clear();
        m_engine.reset();
    }

    bool Build() override
    {
        m_engine = CZEEngineHost::Load();
        CZEUIResources* resources = CZEUIResources::Get();
        if (!resources)
            return false;
        auto& styles = resources->GetTextStyles();
        styles.clear();
        styles.push_back(Style(ZE_GC_BRUSH_SOLID, 0xFFFFFFFF, 0));
        styles.push_back(Style(ZE_GC_BRUSH_SOLID, 0xFF5636F2, 0));
        styles.push_back(Style(ZE_GC_BRUSH_GRADIENT, 0xFFFFD24A, 0xFFFF6A2E));
        styles.push_back(Style(ZE_GC_BRUSH_PATTERN, 0xFFFFFFFF, 0xFF3A8CE0));
        auto outlined = Style(ZE_GC_BRUSH_SOLID, 0xFF20D0FF, 0);
        outlined->m_border.m_nFlags = 1;
        outlined->m_border.m_nColor = 0xFF000000;
        outlined->m_border.m_fWidth = 0.15f; // of half the font height
        styles.push_back(std::move(outlined));
        auto shadowed = Style(ZE_GC_BRUSH_SOLID, 0xFFFFFFFF, 0);
        shadowed->m_shadow.m_nFlags = 1;
        shadowed->m_shadow.m_nColor = 0xC0000000;
        shadowed->m_shadow.m_fValueA = 0.12f;
        shadowed->m_shadow.m_nValueB = 9;
        styles.push_back(std::move(shadowed));
        auto backed = Style(ZE_GC_BRUSH_SOLID, 0xFF202020, 0);
        backed->m_secondBrush.m_nFlags = 1;
        backed->m_secondBrush.m_nBrushType = ZE_GC_BRUSH_SOLID;
        backed->m_secondBrush.m_nSolidColor = 0xFF66E0FF;
        styles.push_back(std::move(backed));
        styles.push_back(Style(ZE_GC_BRUSH_GRADIENT, 0xFF9BE36B, 0xFF2E8B57));

        m_panel = std::make_unique<CSwatchPanel>();
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Styles", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40),
                               ZE_ScaleInt(40), ZE_ScaleInt(260), ZE_ScaleInt(120), nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        const int m = ZE_ScaleInt(15);
        m_panel->m_swatches.BuildSwatches(gdi::RECT{m, m, ZE_ScaleInt(250), ZE_ScaleInt(110)}, nullptr,
                                          m_engine ? m_engine->GetEngine() : nullptr);
        auto& swatches = m_panel->m_swatches.m_swatches;
        swatches[2]->m_nState = ZE_STYLE_SELECTED;
        swatches[6]->m_nState = ZE_STYLE_HOVER;
        m_panel->Invalidate();
        return true;
    }

private:
    std::unique_ptr<CZEEngineHost> m_engine;
    std::unique_ptr<CSwatchPanel> m_panel;
};

} // namespace

ZE_SHOT_SCENE(style-swatches, CStyleSwatchesScene);
