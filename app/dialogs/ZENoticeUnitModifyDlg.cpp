/*
 * Shows a one-line message, a longer paragraph and a link to the user guide, closed by OK or the
 * close box. The message, link, separator and OK are child controls placed by Layout, while the
 * paragraph is drawn by Paint into ParagraphRect, so the two sets of positions have to be kept
 * apart by hand. WindowProc lets the shared notice code act first and then handles the link and
 * the painting itself.
 */
#include "ZENoticeUnitModifyDlg.h"

#include <algorithm>

#include "ZEConnection.h"
#include "ZEHomeLook.h"
#include "ZEInfoLook.h"
#include "ZEMemDC.h"
#include "ZENoticeLook.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEWebAddresses.h"
#include "gdi/Dc.h"
#include "ui/Window.h"

namespace {

// The link is as wide as text 7535 needs in its font, not its own 7558.
constexpr int kNoticeText = 7536, kParagraphText = 7537, kLinkText = 7558, kLinkMeasureText = 7535;
constexpr gdi::COLORREF kTextColour = 0xAAAAAA, kLinkColour = 0x5636F2;

// Used both to draw the link and to measure it, so that width and font agree. Without the
// resources the base is 0 and the size 9; a base of 2 gives 11.
gdi::HFONT LinkFont()
{
    const int base = CZEUIResources::Get() ? CZEUIResources::Get()->GetFontSizeBase() : 0;
    return ZE_GetUIFont(base + 9, ZE_FONT_BOLD | ZE_FONT_UNDERLINE);
}

} // namespace

CZENoticeUnitModifyDlg::CZENoticeUnitModifyDlg()
    : CZEDialog(ZE_UNIT_NOTICE_TEMPLATE, nullptr), m_btnOK(ZE_INFO_FACE, false, false)
{
    ZE_UseNoticeCaption(*this);
}

ui::BOOL CZENoticeUnitModifyDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    ZE_SetNoticeCaptionText(*this);
    ZE_CreateHomeStatic(m_message, {ID_MESSAGE, kNoticeText, kTextColour, ZE_INFO_FACE, 9, false, ui::SS_LEFT}, this);
    m_message.ModifyStyle(ui::SS_CENTERIMAGE, 0);
    ZE_CreateNoticeSeparator(m_separator, this);
    const ui::RECT none{};
    m_link.m_clrText = kLinkColour;
    m_link.m_clrBackground = ZE_INFO_FACE;
    // SS_NOTIFY makes the static send WM_COMMAND when clicked; without it the link would do
    // nothing.
    m_link.Create(ZE_GetResText(kLinkText).GetString(),
                  ui::WS_CHILD | ui::WS_VISIBLE | ui::SS_NOTIFY | ui::SS_CENTERIMAGE, none, this, ID_LINK);
    if (gdi::HFONT font = LinkFont())
        m_link.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
    ZE_CreateNoticeOk(m_btnOK, this);
    // No window to centre over is given and the dialog has no parent, so it goes to the middle of
    // the screen.
    ZE_FinishNoticeInit(*this, 500, 255, nullptr, [this](int cx, int cy) { Layout(cx, cy); });
    return ui::FALSE;
}

void CZENoticeUnitModifyDlg::Layout(int cx, int cy)
{
    auto s = [](int v) { return ZE_ScaleInt(v); };
    const int linkWidth = ZE_GetTextWidth(ZE_GetResText(kLinkMeasureText).GetString(), LinkFont());
    // The link and OK share a centre line: with cy 255 at 100 % the link runs from 206 to 226 and
    // OK from 201 to 231, both around 216. The separator is then at 255 - 24 - 30 - 10 - 1 = 190.
    ZE_PlaceChild(this, ID_LINK, s(24), cy - s(5) - s(24) - s(20), linkWidth, s(20));
    ZE_PlaceChild(this, ZE_NOTICE_ID_OK, cx - s(24) - s(90), cy - s(24) - s(30), s(90), s(30));
    ZE_PlaceChild(this, ZE_NOTICE_ID_SEPARATOR, 0, cy - s(24) - s(30) - s(10) - s(1), cx, std::max(1, s(1)));
    ZE_PlaceChild(this, ID_MESSAGE, s(30), s(30), cx - s(24) - s(30), s(16));
}

ui::RECT CZENoticeUnitModifyDlg::ParagraphRect() const
{
    ui::RECT client{};
    GetClientRect(&client);
    // Starts 20 below the message, which ends at 30 + 16 = 46. The height is fixed at 60 and only
    // the right edge follows the client: 500 wide gives 30 to 476 at 100 %.
    return ui::RECT{ZE_ScaleInt(30), ZE_ScaleInt(66), client.right - ZE_ScaleInt(24), ZE_ScaleInt(126)};
}

void CZENoticeUnitModifyDlg::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
    if (!dc)
        return;
    {
        // The inner scope ends the buffer's life before EndPaint gives back the dc it was built
        // on. If no buffer could be made, the drawing goes straight to the window.
        CZEMemDC buffer(dc, m_hWnd);
        gdi::Dc* target = buffer ? buffer.GetDC() : dc;
        ui::RECT client{};
        GetClientRect(&client);
        target->FillSolidRect(client, ZE_INFO_FACE);
        const CVXWString text = ZE_GetResText(kParagraphText);
        if (!text.IsEmpty()) {
            const gdi::HFONT font = ZE_HomeFont(9, false);
            // The earlier font is kept so that it can be put back before the target is released.
            const gdi::HGDIOBJ old = font ? target->SelectObject(font) : nullptr;
            target->SetBkMode(gdi::TRANSPARENT);
            target->SetTextColor(kTextColour);
            ui::RECT box = ParagraphRect();
            // DT_WORDBREAK wraps the text at the box's width; what does not fit in its height is
            // clipped.
            target->DrawText(text.GetString(), &box, gdi::DT_LEFT | gdi::DT_WORDBREAK);
            if (old)
                target->SelectObject(old);
        }
    }
    ui::EndPaint(m_hWnd, &ps);
}

ui::LRESULT CZENoticeUnitModifyDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    ui::LRESULT answer = 0;
    // No ending handler, since this notice has nothing to store when it closes.
    if (ZE_NoticeMessage(*this, message, wParam, lParam, {nullptr, [this](int cx, int cy) { Layout(cx, cy); }},
                         answer))
        return answer;
    switch (message) {
    case ui::WM_COMMAND:
        if (ui::LOWORD(wParam) == ID_LINK) {
            ZE_OpenUrlIfOnline(ZE_GetWebAddress(EZE_WEB_PAGE::UserGuide, ZE_GetLanguageSetting()).GetString(), m_hWnd);
            return 0;
        }
        break;
    // Reports the background as done, because Paint fills the whole client; erasing first would
    // flicker.
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
