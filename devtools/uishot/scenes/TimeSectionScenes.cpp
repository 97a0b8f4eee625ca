// Time-code entry and the bars: time buttons idle, editing (a field chosen,
// digits lit), at other frame rates and disabled; section bars with a
// section, a dragged handle, an end limit, an empty range and no handles;
// range bars with a position, zoomed and scrolled, and unset.
#include <memory>
#include <vector>

#include "ZEScale.h"
#include "ZESectionCtrl.h"
#include "ZEShotScene.h"
#include "ZEStatic.h"
#include "ZETimeButton.h"
#include "ZEUIFont.h"
#include "ZEWaitWnd.h"
#include "ui/Window.h"

namespace {

constexpr gdi::COLORREF kSectionPanel = 0x222222;

class CTimeSectionRangeScene : public CZEShotScene {
public:
    ~CTimeSectionRangeScene() override
    {
        m_controls.clear();
        m_panel.reset();
    }

    bool Build() override
    {
        m_panel = std::make_unique<CZEShotColorWnd>(kSectionPanel);
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Time", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40),
                               ZE_ScaleInt(40), ZE_ScaleInt(580), ZE_ScaleInt(380), nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        m_font = ZE_GetUIFont(9, 0);
        const struct {
            const char16_t* label;
            float rate;
            int64_t frame;
            int field;
            bool enabled;
        } rows[] = {
            {u"Idle, 30 fps", 30.0f, 45296 * 30 + 12, -1, true},
            {u"Editing minutes", 30.0f, 3723 * 30 + 4, 1, true},
            {u"25 fps", 25.0f, 600 * 25 + 24, -1, true},
            {u"29.97 fps, maximum", 30000.0f / 1001.0f, 1 << 30, -1, true},
            {u"Disabled", 30.0f, 90, -1, false},
        };
        int y = ZE_ScaleInt(16);
        CZETimeButton* editing = nullptr;
        for (const auto& row : rows) {
            if (!Label(row.label, ZE_ScaleInt(16), y + ZE_ScaleInt(4), ZE_ScaleInt(130)))
                return false;
            auto button = std::make_unique<CZETimeButton>(kSectionPanel, row.rate);
            const int x = ZE_ScaleInt(150);
            if (!button->Create(u"", ui::WS_VISIBLE, ui::RECT{x, y, x + ZE_ScaleInt(110), y + ZE_ScaleInt(26)},
                                m_panel.get(), 200))
                return false;
            button->SetFrame(row.frame);
            if (!row.enabled)
                ui::EnableWindow(*button, ui::FALSE);
            if (row.field >= 0) {
                const gdi::RECT r = button->FieldRect(row.field);
                button->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON,
                                    ui::MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
                button->SendMessage(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(r.left, r.top));
                editing = button.get();
            }
            m_controls.push_back(std::move(button));
            y += ZE_ScaleInt(34);
        }
        if (editing)
            editing->SetFocus();
        return BuildBars();
    }

private:
    bool BuildBars()
    {
        const int x = ZE_ScaleInt(300), w = ZE_ScaleInt(240), h = ZE_ScaleInt(24);
        const struct {
            const char16_t* label;
            int start, end, cursor, limit;
            uint32_t flags;
            uint8_t dragged;
            bool empty;
        } sections[] = {
            {u"Section", 20, 60, 35, -1, ZE_SECTION_HANDLES, 0, false},
            {u"Dragging the end", 10, 85, 50, -1, ZE_SECTION_HANDLES, ZE_SECTION_END, false},
            {u"End limit, no handles", 0, 100, 70, 80, 0, 0, false},
            {u"Empty range", 0, 0, 0, -1, ZE_SECTION_HANDLES, 0, true},
        };
        int y = ZE_ScaleInt(12);
        for (const auto& row : sections) {
            if (!Label(row.label, x, y, w))
                return false;
            y += ZE_ScaleInt(16);
            auto bar = std::make_unique<CZESectionCtrl>();
            bar->m_nFlags |= row.flags;
            if (!bar->Create(u"", ui::WS_VISIBLE, ui::RECT{x, y, x + w, y + h}, m_panel.get(), 400))
                return false;
            bar->SetRange(0, row.empty ? 0 : 100, row.limit, false);
            bar->Layout();
            bar->MoveHandle(ZE_SECTION_START, bar->m_nStartPixel, bar->m_nStart, row.start);
            bar->MoveHandle(ZE_SECTION_END, bar->m_nEndPixel, bar->m_nEnd, row.end);
            bar->SetPos(row.cursor);
            bar->m_nDragKind = row.dragged;
            m_controls.push_back(std::move(bar));
            y += h + ZE_ScaleInt(6);
        }
        const struct {
            const char16_t* label;
            int length, value, scroll;
        } ranges[] = {{u"Range 0-100 at 42", 100, 42, 0}, {u"Range 0-1000, zoomed, scrolled", 1000, 220, 500},
                      {u"Unset range", -1, 0, 0}};
        for (const auto& row : ranges) {
            if (!Label(row.label, x, y, w))
                return false;
            y += ZE_ScaleInt(16);
            auto range = std::make_unique<CZERangeCtrl>();
            if (!range->Create(u"", ui::WS_VISIBLE, ui::RECT{x, y, x + w, y + h}, m_panel.get(), 401))
                return false;
            if (row.length > 0) {
                range->SetRange(row.length);
                range->SetPos(row.value);
                range->SetScrollOffset(row.scroll);
            }
            m_controls.push_back(std::move(range));
            y += h + ZE_ScaleInt(6);
        }
        return true;
    }

    bool Label(const char16_t* text, int x, int y, int width)
    {
        auto label = std::make_unique<CZEStatic>();
        if (!label->Create(text, ui::WS_VISIBLE, ui::RECT{x, y, x + width, y + ZE_ScaleInt(18)}, m_panel.get(), 300))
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

ZE_SHOT_SCENE(time-section-range, CTimeSectionRangeScene);
