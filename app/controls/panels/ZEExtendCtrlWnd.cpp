/*
 * Runs the header bar of a collapsible section: it toggles its own look and leaves showing or
 * hiding the section to the parent. Child clicks arrive in WM_COMMAND, which applies a toggle
 * through SetExpanded and then reports it through Notify. All three children are created even for
 * a bar without a check box, which is then hidden by ApplyCaption and left out by Layout. Paint
 * draws the bar around the caption and check box but also beneath the arrow.
 */
#include "ZEExtendCtrlWnd.h"

#include <cmath>

#include "ZEDraw.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/DialogTemplates.h"
#include "ui/Window.h"

namespace {

constexpr uint32_t kCaptionStyle = 0x50000300; // child, visible, notify, vertically centred
constexpr uint32_t kCheckStyle = 0x50010003;   // child, visible, tab stop, auto check box

} // namespace

CZEExtendCtrlWnd::CZEExtendCtrlWnd(int captionTextId, bool withCheckBox)
    : m_nCaptionTextId(captionTextId), m_bWithCheckBox(withCheckBox)
{
}

CZEExtendCtrlWnd::~CZEExtendCtrlWnd()
{
    // Destroyed here, while the child members still exist to be taken down with the window.
    if (GetSafeHwnd())
        DestroyWindow();
}

// Changes only the bar itself and sends no notification, so the owner may call it freely. Pictures
// and text colour can be set before the windows exist, but the arrow's selected state needs its
// window.
void CZEExtendCtrlWnd::SetExpanded(bool expanded)
{
    if (expanded)
        m_arrow.SetImages(880, 879, 0, 881, 879);
    else
        m_arrow.SetImages(873, 872, 0, 874, 872);
    m_caption.m_clrText = expanded ? kExpandedText : kCollapsedText;
    if (m_caption.GetSafeHwnd())
        m_caption.Invalidate();
    if (m_arrow.GetSafeHwnd()) {
        m_arrow.SetSelect(expanded, false);
        m_arrow.Invalidate();
    }
    // m_bExpanded starts as true without any pictures having been set, so the first call has to
    // run even when it seems to change nothing.
    m_bExpanded = expanded;
}

void CZEExtendCtrlWnd::SetRedrawAll(bool on)
{
    const ui::WPARAM flag = on ? 1 : 0;
    SendMessage(ui::WM_SETREDRAW, flag);
    for (ui::Wnd* child : {static_cast<ui::Wnd*>(&m_arrow), static_cast<ui::Wnd*>(&m_check),
                           static_cast<ui::Wnd*>(&m_caption)})
        if (child->GetSafeHwnd())
            child->SendMessage(ui::WM_SETREDRAW, flag);
    // The children are redrawn along with the bar, because they too had their drawing held back.
    if (on)
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW | ui::RDW_ALLCHILDREN);
}

void CZEExtendCtrlWnd::ApplyCaption()
{
    const CVXWString text = ZE_LoadString(m_nCaptionTextId);
    if (m_caption.GetSafeHwnd())
        m_caption.SetWindowText(text.GetString() ? text.GetString() : u"");
    // The arrow gets the bar colour for all its faces, so it blends into the bar in each state.
    m_arrow.SetFaceColors(m_crBar, m_crBar, m_crBar, m_crBar, false);
    m_caption.m_clrBackground = m_crBar;
    // The caption's font: the UI font of the skin's base size + 9.
    const CZEUIResources* resources = CZEUIResources::Get();
    // The size is the skin's base plus 9, so a base of 4 gives 13; without resources it is 9. If
    // no font comes back, the caption keeps the one it has.
    if (const gdi::HFONT font = ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 9, 0);
        font && m_caption.GetSafeHwnd())
        m_caption.SendMessage(ui::WM_SETFONT, ui::WPARAM(font), 0);
    m_check.m_clrBackground = m_crBar;
    // The check box window exists in every bar, so one without the feature has to hide it.
    if (!m_bWithCheckBox && m_check.GetSafeHwnd())
        m_check.ShowWindow(ui::SW_HIDE);
}

void CZEExtendCtrlWnd::Layout(int width, int height)
{
    const int s5 = ZE_ScaleInt(5), s6 = ZE_ScaleInt(6), s8 = ZE_ScaleInt(8), s16 = ZE_ScaleInt(16),
              s20 = ZE_ScaleInt(20);
    if (m_arrow.GetSafeHwnd())
        m_arrow.MoveWindow(s5, (height - s16) / 2, s16, s16);
    // x is the right end of what stands before the caption. Unscaled, the arrow covers 5 to 21;
    // with a check box at 29 to 49 the caption starts at 55 and is width - 60 wide, without one it
    // starts at 27 and is width - 32 wide.
    int x = s16 + s5;
    if (m_bWithCheckBox) {
        // Each child is centred on its own height: in a bar 30 high the 20-pixel box has its top
        // at 5 and the 16-pixel arrow at 7.
        if (m_check.GetSafeHwnd())
            m_check.MoveWindow(x + s8, (height - s20) / 2, s20, s20);
        x = s16 + s20 + s5 + s8;
    }
    if (m_caption.GetSafeHwnd())
        m_caption.MoveWindow(x + s6, (height - s20) / 2, width - x - s6 - s5, s20);
}

void CZEExtendCtrlWnd::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
    if (!dc)
        return;
    ui::RECT client;
    GetClientRect(&client);
    // The arrow stays in the clip: its picture has no face of its own and
    // shows the bar through it.
    for (ui::Wnd* child : {static_cast<ui::Wnd*>(&m_check), static_cast<ui::Wnd*>(&m_caption)}) {
        // A hidden child paints nothing, so its area must stay in the clip for the bar to fill.
        if (!child->GetSafeHwnd() || !ui::IsWindowVisible(child->GetSafeHwnd()))
            continue;
        ui::RECT r;
        // Window rectangles are in screen coordinates and the clip is in client coordinates, so
        // the corner is converted and the size carried over.
        child->GetWindowRect(&r);
        ui::POINT topLeft{r.left, r.top};
        ScreenToClient(&topLeft);
        dc->ExcludeClipRect(ui::RECT{topLeft.x, topLeft.y, topLeft.x + r.Width(), topLeft.y + r.Height()});
    }
    // The background goes down first, over the full rectangle, so that it shows outside the
    // rounded corners of the bar.
    dc->FillSolidRect(client, m_crBackground);
    // The pen is a whole number of pixels: a scale of 1.25 gives 1 and 1.5 gives 2.
    const float pen = float(std::lround(ZE_GetScaleFactor()));
    ZE_DrawRoundRectGdiplus(dc, client, m_crBar, m_crBar, ZE_ScaleInt(7), pen, 255);
    ui::EndPaint(m_hWnd, &ps);
}

void CZEExtendCtrlWnd::Notify(int value)
{
    // The value lives only during the send, as the receivers expect.
    ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_EXTEND_NOTIFY_KIND, 0, &value);
}

ui::LRESULT CZEExtendCtrlWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        const ui::LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        const ui::RECT none{0, 0, 0, 0};
        // The starting text is replaced by ApplyCaption below, which must therefore come after the
        // three Create calls. The places follow with WM_SIZE.
        m_caption.Create(u"Color", kCaptionStyle, none, this, ZE_EXTEND_CAPTION_ID);
        m_arrow.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE, none, this, ZE_EXTEND_ARROW_ID);
        m_check.Create(u"", kCheckStyle, none, this, ZE_EXTEND_CHECK_ID);
        ApplyCaption();
        return result;
    }
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        const int width = ui::LOWORD(lParam), height = ui::HIWORD(lParam);
        // A zero width or height has no room to lay out, so the children keep their places.
        if (width && height)
            Layout(width, height);
        return result;
    }
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_COMMAND:
        switch (ui::LOWORD(wParam)) {
        case ZE_EXTEND_ARROW_ID:
        case ZE_EXTEND_CAPTION_ID:
            // The toggle is applied before the parent hears of it, so IsExpanded already answers
            // the new state during the notification. The caption reports clicks only because its
            // style has the notify bit.
            SetExpanded(!m_bExpanded);
            Notify(0);
            return 0;
        case ZE_EXTEND_CHECK_ID:
            // The automatic check box has already switched itself when its command arrives, so the
            // bar only passes the click on.
            Notify(1);
            return 0;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}
