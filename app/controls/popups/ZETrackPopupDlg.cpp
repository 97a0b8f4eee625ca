/*
 * Fills the play-information notice and keeps its three time values current. InitPopupContents
 * loads the picture, sets the sizes, builds the statics and only then joins the play-information
 * pool, so that an update finds controls to write to. m_bListening remembers the registration:
 * WindowProc ends it on WM_DESTROY, and the destructor does so if that has not happened.
 */
#include "ZETrackPopupDlg.h"

#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/DialogTemplates.h"

namespace {
constexpr gdi::COLORREF kLabelColor = 0x5636F2;
constexpr uint32_t kPlayInfoMask = 2;
} // namespace

// A static shows "&&" as one "&", so "A&B" is passed on as "A&&B" and reads as typed.
std::u16string ZE_EscapeAmpersands(const std::u16string& text)
{
    std::u16string out;
    for (char16_t c : text) {
        out.push_back(c);
        if (c == u'&')
            out.push_back(u'&');
    }
    return out;
}

CZETrackPopupDlg::~CZETrackPopupDlg()
{
    // The pool was given a bare pointer to this object, so it must let go before the object is
    // gone.
    if (m_bListening)
        ZE_GetPlayInfoPool().RemoveListener(this);
    m_pPicture.reset();
}

void CZETrackPopupDlg::InitPopupContents()
{
    int w = 0, h = 0;
    if (m_params.nPictureId) {
        gdi::SIZE size{};
        m_pPicture = ZE_LoadPngResource(m_params.nPictureId, &size);
        if (m_pPicture)
            w = size.cx, h = size.cy;
    }
    const int x = m_params.ptContent.x, y = m_params.ptContent.y;
    m_size = gdi::SIZE{ZE_ScaleInt(154), ZE_ScaleInt(124)};
    // Without a picture w and h stay 0 and the rectangle is empty, yet its right edge still sets
    // where the title starts.
    m_rcPicture = ui::RECT{ZE_ScaleInt(x + 7), ZE_ScaleInt(y + 5), ZE_ScaleInt(x + w + 7), ZE_ScaleInt(y + h + 5)};
    // The right and bottom limits are the size less 5, and the origin narrows both sides: x = 3
    // gives 8 to 146 at 100 %.
    m_rcContent = ui::RECT{ZE_ScaleInt(x + 5), ZE_ScaleInt(y + 5), ZE_ScaleInt(149 - x), ZE_ScaleInt(119 - y)};
    SetWindowPos(nullptr, 0, 0, m_size.cx, m_size.cy, ui::SWP_NOMOVE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    BuildControls();
    ZE_GetPlayInfoPool().AddListener(this, kPlayInfoMask);
    m_bListening = true;
}

void CZETrackPopupDlg::BuildControls()
{
    const CZEUIResources* resources = CZEUIResources::Get();
    const gdi::HFONT font = ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 9, 2);
    const int L = font ? ZE_GetFontLineHeight(font) : ZE_ScaleInt(14);
    const int ids[3] = {ZE_TRACK_POPUP_START_TEXT, ZE_TRACK_POPUP_END_TEXT, ZE_TRACK_POPUP_LENGTH_TEXT};
    // The widest of the three labels sets the width of all, so that the values line up in one
    // column.
    const int W = ZE_GetMaxTextWidthById(ids, 3, font);
    const std::u16string name = ZE_EscapeAmpersands(m_params.strText);
    ui::RECT client;
    GetClientRect(&client);
    const int titleLeft = m_rcPicture.right + ZE_ScaleInt(3);
    m_title.Create(name.c_str(), ui::WS_VISIBLE | ui::SS_CENTERIMAGE | 0x4000 /* SS_ENDELLIPSIS */,
                   ui::RECT{titleLeft, m_rcContent.top, m_rcContent.right, m_rcContent.top + L}, this, 1);
    CZEStatic* labels[3] = {&m_startLabel, &m_endLabel, &m_lengthLabel};
    CZEStatic* values[3] = {&m_startValue, &m_endValue, &m_lengthValue};
    // With a line height of 14 and the content's top at 5, the rows start at 32, 51 and 70 at 100
    // %.
    int top = m_rcContent.top + L + ZE_ScaleInt(10) + ZE_ScaleInt(3);
    for (int i = 0; i < 3; ++i) {
        const CVXWString text = ZE_LoadString(ids[i]);
        labels[i]->Create(text.GetString() ? text.GetString() : u"", ui::WS_VISIBLE,
                          ui::RECT{m_rcContent.left, top, m_rcContent.left + W, top + L}, this, ui::UINT(2 + i));
        const int valueLeft = m_rcContent.left + W + ZE_ScaleInt(7);
        values[i]->Create(name.c_str(), ui::WS_VISIBLE, ui::RECT{valueLeft, top, client.right, top + L}, this,
                          ui::UINT(5 + i));
        top += L + ZE_ScaleInt(5);
    }
    // Colours: the labels in the accent and the rest in the notice's text
    // colour, or every static in the notice grey's text colour.
    const gdi::COLORREF text = m_pParentPopup ? m_pParentPopup->GetTextColor() : ZE_NO_COLOR;
    for (CZEStatic* s : {&m_title, &m_startLabel, &m_startValue, &m_endLabel, &m_endValue, &m_lengthLabel,
                         &m_lengthValue}) {
        if (font)
            s->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
        s->m_clrText = text == ZE_NO_COLOR ? gdi::COLORREF(0xAAAAAA) : text;
    }
    if (text != ZE_NO_COLOR)
        for (CZEStatic* s : labels)
            s->m_clrText = kLabelColor;
}

int CZETrackPopupDlg::OnPlayInfo(const CZEPlayInfo& info, uint32_t /*bits*/)
{
    // One handle is tested for all three values, because BuildControls creates them together.
    if (m_startValue.GetSafeHwnd()) {
        m_startValue.SetWindowText(ZE_FormatPackedTime(info.start).c_str());
        m_endValue.SetWindowText(ZE_FormatPackedTime(info.end).c_str());
        m_lengthValue.SetWindowText(ZE_FormatPackedTime(info.length).c_str());
    }
    return 1;
}

ui::LRESULT CZETrackPopupDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_DESTROY && m_bListening) {
        ZE_GetPlayInfoPool().RemoveListener(this);
        // Cleared so that the destructor does not remove the listener a second time.
        m_bListening = false;
    }
    return CZEPopupDlg::WindowProc(message, wParam, lParam);
}
