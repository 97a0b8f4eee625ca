// The sliders: the default track in its states (plain, value-dependent thumb
// with its fill and halo at 0 and above, alternate fill, thin, disabled),
// the eighteen track skins, and vertical sliders.
#include <memory>
#include <string>
#include <vector>

#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZESliderCtrl.h"
#include "ZEStatic.h"
#include "ZEUIFont.h"
#include "ZEWaitWnd.h"
#include "ui/Window.h"

namespace {

constexpr gdi::COLORREF kSliderPanel = 0x222222;

class CSlidersScene : public CZEShotScene {
public:
    ~CSlidersScene() override
    {
        m_controls.clear();
        m_panel.reset();
    }

    bool Build() override
    {
        m_panel = std::make_unique<CZEShotColorWnd>(kSliderPanel);
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Sliders", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40), ZE_ScaleInt(40),
                               ZE_ScaleInt(720), ZE_ScaleInt(420), nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        m_font = ZE_GetUIFont(9, 0);
        const int h = ZE_ScaleInt(9), w = ZE_ScaleInt(200); // the 9-pixel groove of the panels
        // Left column: the default skin's states.
        const struct {
            const char16_t* label;
            bool valueThumb;
            int thickness;
            int value;
            bool altFill;
            bool enabled;
        } rows[] = {
            {u"Plain, 30", false, -1, 30, false, true},  {u"Fill, 0", true, -1, 0, false, true},
            {u"Fill, 65", true, -1, 65, false, true},    {u"Alternate fill", true, -1, 40, true, true},
            {u"Thin track, 50", false, 5, 50, false, true}, {u"Disabled, 50", false, -1, 50, false, false},
            {u"Disabled fill", true, -1, 50, false, false},
        };
        int y = ZE_ScaleInt(16);
        for (const auto& row : rows) {
            if (!Label(row.label, ZE_ScaleInt(16), y, ZE_ScaleInt(100)))
                return false;
            auto slider = std::make_unique<CZESliderCtrl>(kSliderPanel, true, row.valueThumb, false, row.thickness);
            const int x = ZE_ScaleInt(120);
            if (!slider->Create(u"", ui::WS_VISIBLE, ui::RECT{x, y, x + w, y + h}, m_panel.get(), 100))
                return false;
            slider->SetPos(row.value);
            if (row.altFill)
                slider->m_nFlags |= ZE_SLIDER_ALT_FILL;
            if (!row.enabled)
                ui::EnableWindow(*slider, ui::FALSE);
            m_controls.push_back(std::move(slider));
            y += ZE_ScaleInt(26);
        }
        // Vertical sliders under the left column.
        const int vx = ZE_ScaleInt(130), vy = y + ZE_ScaleInt(8), vh = ZE_ScaleInt(180);
        const int values[] = {0, 35, 80, 100};
        for (int i = 0; i < 4; ++i) {
            auto slider = std::make_unique<CZESliderCtrl>(kSliderPanel, true, i >= 2, true, i == 1 ? 5 : -1);
            const int x = vx + i * ZE_ScaleInt(40);
            if (!slider->Create(u"", ui::WS_VISIBLE, ui::RECT{x, vy, x + h, vy + vh}, m_panel.get(), 101))
                return false;
            slider->SetPos(values[i]);
            m_controls.push_back(std::move(slider));
        }
        if (!Label(u"Vertical", ZE_ScaleInt(16), vy, ZE_ScaleInt(100)))
            return false;
        // Right column: the eighteen skins at 25 % steps.
        y = ZE_ScaleInt(16);
        for (int type = 1; type <= 18; ++type) {
            const std::u16string label = u"Skin " + std::u16string(type < 10 ? u"" : u"1") +
                                         char16_t(u'0' + type % 10);
            if (!Label(label.c_str(), ZE_ScaleInt(360), y, ZE_ScaleInt(60)))
                return false;
            auto slider = std::make_unique<CZESliderCtrl>(kSliderPanel, true, false, false);
            slider->SetSkinType(type);
            const int x = ZE_ScaleInt(430);
            if (!slider->Create(u"", ui::WS_VISIBLE, ui::RECT{x, y, x + w + ZE_ScaleInt(60), y + h}, m_panel.get(),
                                102))
                return false;
            slider->SetPos((type * 25) % 125);
            if (type == 18)
                ui::EnableWindow(*slider, ui::FALSE);
            m_controls.push_back(std::move(slider));
            y += ZE_ScaleInt(22);
        }
        return true;
    }

private:
    bool Label(const char16_t* text, int x, int y, int width)
    {
        auto label = std::make_unique<CZEStatic>();
        if (!label->Create(text, ui::WS_VISIBLE, ui::RECT{x, y - ZE_ScaleInt(2), x + width, y + ZE_ScaleInt(16)},
                           m_panel.get(), 300))
            return false;
        label->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_font), 0);
        m_controls.push_back(std::move(label));
        return true;
    }

    std::unique_ptr<CZEShotColorWnd> m_panel;
    std::vector<std::unique_ptr<ui::Wnd>> m_controls;
    gdi::HFONT m_font = nullptr;
};

} // namespace

ZE_SHOT_SCENE(sliders, CSlidersScene);
