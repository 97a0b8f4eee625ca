// Scrolling: a scroll window over a tall list of rows, scrolled to the
// middle with its owner-drawn bar, and two stand-alone scroll bars (a
// horizontal one part way and a vertical one at its end).
#include <memory>
#include <string>
#include <vector>

#include "ZEImageHelpers.h"
#include "ZEScale.h"
#include "ZEScrollWnd.h"
#include "ZEShotScene.h"
#include "ZEUIFont.h"
#include "ZEWaitWnd.h"
#include "ui/kit/ScrollBars.h"

namespace {

// The scrolled content: rows of 28 pixels, numbered, drawn at the scroll
// position.
class CRowsWnd : public CZEScrollWnd {
protected:
    // Only erasing and painting are handled here; every other message, scrolling included, goes on
    // to the base class.
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        // A nonzero result says the background is dealt with. The paint below fills the whole
        // client area, so erasing first would only add flicker.
        if (message == ui::WM_ERASEBKGND)
            return 1;
        if (message != ui::WM_PAINT)
            return CZEScrollWnd::WindowProc(message, wParam, lParam);
        ui::PAINTSTRUCT ps;
        gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
        if (dc) {
            ui::RECT client;
            GetClientRect(&client);
            dc->FillSolidRect(client, 0x222222);
            const int row = ZE_ScaleInt(28);
            // The previous font is kept so it can be selected back before EndPaint.
            const gdi::HGDIOBJ old = dc->SelectObject(ZE_GetUIFont(9, 0));
            dc->SetBkMode(gdi::TRANSPARENT);
            for (int i = 0; i < 40; ++i) {
                // With rows of 28 and a scroll position of 336, row 12 lands at 0 and row 13 at
                // 28.
                const int top = i * row - m_scroll.m_ptPos.y;
                // Skips rows wholly above or below the client area. At that same position row 10
                // ends at -28 and is left out.
                if (top + row < 0 || top > client.bottom)
                    continue;
                ui::RECT r{ZE_ScaleInt(6), top + ZE_ScaleInt(2), client.right - ZE_ScaleInt(6), top + row - ZE_ScaleInt(2)};
                dc->FillSolidRect(r, i % 2 ? 0x2D2D2D : 0x353535);
                dc->SetTextColor(0xAAAAAA);
                // Builds exactly two digits, so 7 becomes "07" and 39 stays "39"; this holds only
                // up to 99 rows.
                const std::u16string text = u"Row " + std::u16string(1, char16_t(u'0' + i / 10)) +
                                            char16_t(u'0' + i % 10);
                // Moved after the stripe is filled, so only the text is indented.
                r.left += ZE_ScaleInt(8);
                dc->DrawText(text, &r, gdi::DT_LEFT | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
            }
            dc->SelectObject(old);
        }
        // Outside the test on dc because each BeginPaint needs its EndPaint, even when there was
        // nothing to draw on.
        ui::EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
};

class CScrollingScene : public CZEShotScene {
public:
    ~CScrollingScene() override
    {
        // Bars and rows go before their panel, and the picture source is withdrawn last, when no
        // window of this scene is left to use it.
        m_bars.clear();
        m_rows.reset();
        m_panel.reset();
        ui::SetScrollPictureSource(nullptr);
    }

    bool Build() override
    {
        // Set before any scrolling window is created. A picture that fails to load becomes an
        // empty QImage instead of a null pointer being followed.
        ui::SetScrollPictureSource([](int id) {
            ZEImagePtr picture = ZE_LoadScaledPngResource(id);
            return picture ? *picture : QImage();
        });
        m_panel = std::make_unique<CZEShotColorWnd>(0x1C1C1C);
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Scrolling", ui::WS_POPUP | ui::WS_VISIBLE,
                               ZE_ScaleInt(40), ZE_ScaleInt(40), ZE_ScaleInt(460), ZE_ScaleInt(300), nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        m_rows = std::make_unique<CRowsWnd>();
        if (!m_rows->Create(ui::WS_VISIBLE, ui::RECT{ZE_ScaleInt(12), ZE_ScaleInt(12), ZE_ScaleInt(252),
                                                     ZE_ScaleInt(252)},
                            m_panel.get(), 10))
            return false;
        // The row height is scaled first and then multiplied, as in the paint, so rounding cannot
        // make the content and the drawn rows differ. Unscaled the content is 1120 high, and the
        // start position of 336 puts row 12 at the top.
        const ui::RECT content{0, 0, ZE_ScaleInt(200), 40 * ZE_ScaleInt(28)};
        const ui::POINT middle{0, 12 * ZE_ScaleInt(28)};
        m_rows->m_scroll.SetScrollSizes(nullptr, &content, &middle);
        // Stand-alone bars.
        auto horizontal = std::make_unique<CZEScrollCtrlBar>(false, ZE_ScaleInt(10));
        // The bar's thickness stays 17 pixels at any scale, while its length and place are scaled.
        const ui::RECT hRect{ZE_ScaleInt(270), ZE_ScaleInt(12), ZE_ScaleInt(440), ZE_ScaleInt(12) + 17};
        if (!ZE_CreateZEWnd(horizontal.get(), ui::WS_VISIBLE | ui::WS_HSCROLL, &hRect, m_panel.get(), 11))
            return false;
        // The arguments are the total, the page and the position. The furthest position is 1000 -
        // 250 = 750, so 300 is part way along.
        horizontal->SetScrollState(1000, 250, 300);
        auto vertical = std::make_unique<CZEScrollCtrlBar>(true, ZE_ScaleInt(10));
        const ui::RECT vRect{ZE_ScaleInt(300), ZE_ScaleInt(50), ZE_ScaleInt(300) + 17, ZE_ScaleInt(252)};
        if (!ZE_CreateZEWnd(vertical.get(), ui::WS_VISIBLE | ui::WS_VSCROLL, &vRect, m_panel.get(), 12))
            return false;
        // Here 600 - 200 = 400, so the position is exactly the end.
        vertical->SetScrollState(600, 200, 400);
        // Both bars are local until now, so a failed creation above destroys them while the panel
        // still exists.
        m_bars.push_back(std::move(horizontal));
        m_bars.push_back(std::move(vertical));
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_panel;
    std::unique_ptr<CRowsWnd> m_rows;
    std::vector<std::unique_ptr<CZEScrollCtrlBar>> m_bars;
};

} // namespace

ZE_SHOT_SCENE(scrolling, CScrollingScene);
