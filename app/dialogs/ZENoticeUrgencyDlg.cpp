/*
 * Runs the urgent notice as a small state machine with two faces: the web pane, or a text line
 * with an open button. OnCreate makes the pane, then OnInitDialog makes the other controls, hides
 * the pane and starts the page load. OnWorkState later swaps the faces according to what the pane
 * reports about its page. WindowProc hands StoreShownTime and Layout to the shared notice handler
 * as callbacks, so closing and resizing are driven from there.
 */
#include "ZENoticeUrgencyDlg.h"

#include <QDateTime>

#include "ZEAppSettingStore.h"
#include "ZEConnection.h"
#include "ZEHomeLook.h"
#include "ZEInfoLook.h"
#include "ZENoticeLook.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Window.h"

namespace {

constexpr int kUrgencyCheckText = 7758, kNoteText = 9545, kOpenText = 9546;

} // namespace

CZENoticeUrgencyDlg::CZENoticeUrgencyDlg(const CVXWString& address, ui::Wnd* parent)
    : CZEWaitLogoDialog(ZE_URGENT_NOTICE_TEMPLATE, parent), m_btnOK(ZE_INFO_FACE, false, false),
      m_btnOpen(ZE_INFO_FACE, false, false), m_strAddress(address)
{
    ZE_UseNoticeCaption(*this);
}

int CZENoticeUrgencyDlg::OnCreate(ui::CREATESTRUCTW* create)
{
    // The base creates the window first, because the pane needs it as its parent; a result of -1
    // means there is no window to put it in.
    const int result = CZEWaitLogoDialog::OnCreate(create);
    // No pane (no web engine) leaves the check box and OK on the face.
    if (result != -1)
        m_web.Create(this);
    return result;
}

ui::BOOL CZENoticeUrgencyDlg::OnInitDialog()
{
    const ui::BOOL result = CZEWaitLogoDialog::OnInitDialog();
    ZE_SetNoticeCaptionText(*this);
    ZE_CreateNoticeSeparator(m_separator, this);
    m_separator.m_clrBack = ZE_INFO_LINE;
    ZE_CreateNoticeCheck(m_check, kUrgencyCheckText, this);
    ZE_CreateNoticeOk(m_btnOK, this);
    ZE_CreateHomeStatic(m_note, {ID_NOTE, kNoteText, 0xAAAAAA, ZE_INFO_FACE, 9, false, ui::SS_LEFT}, this);
    // Without vertical centring the text starts at the top of its box, which Layout makes 60 units
    // high.
    m_note.ModifyStyle(ui::SS_CENTERIMAGE, 0);
    ZE_CreateInfoButton(m_btnOpen, ID_OPEN, kOpenText, this);
    if (gdi::HFONT bold = ZE_HomeFont(9, true))
        m_btnOpen.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(bold), 0);
    m_web.Show(ui::FALSE);
    // Navigate is tried only when the pane has a host. If it starts, both faces stay hidden until
    // OnWorkState hears how the load ended.
    ShowFallback(!m_web.GetHost() || !m_web.Navigate(m_strAddress.GetString()));
    ZE_FinishNoticeInit(*this, 500, 431, nullptr, [this](int cx, int cy) { Layout(cx, cy); });
    (void)result;
    return ui::FALSE;
}

void CZENoticeUrgencyDlg::Layout(int cx, int cy)
{
    auto s = [](int v) { return ZE_ScaleInt(v); };
    // Everything is measured up from the bottom edge. Unscaled, with a client height of 431, OK
    // and the check box start at 377, the separator at 366, and the page fills 0 to 366. The note
    // and its button lie inside the page's area, so only one of the two faces may show at a time.
    ZE_PlaceChild(this, ID_OK, cx - s(24) - s(90), cy - s(24) - s(30), s(90), s(30));
    const int textWidth = ZE_GetTextWidth(ZE_GetResText(kUrgencyCheckText).GetString(), ZE_HomeFont(9, false));
    ZE_PlaceChild(this, ID_CHECK, s(24), cy - s(54), textWidth + s(20) + s(10), s(30));
    const int separator = cy - s(54) - s(10) - s(1);
    ZE_PlaceChild(this, ID_SEPARATOR, 0, separator, cx, std::max(1, s(1)));
    const ui::RECT page{0, 0, cx, separator};
    m_web.MoveTo(&page, ui::TRUE);
    ZE_PlaceChild(this, ID_NOTE, s(30), s(30), cx - s(60), s(60));
    ZE_PlaceChild(this, ID_OPEN, s(30), s(100), ZE_GetButtonWidthById(kOpenText, s(90)), s(30));
    Invalidate();
}

void CZENoticeUrgencyDlg::StoreShownTime()
{
    // Without a check box window, or with the box off, the stored time stays as it was.
    if (!m_check.GetSafeHwnd() || !m_check.GetCheck())
        return;
    // No program key: nothing is stored.
    if (auto* store = dynamic_cast<CZEAppSettingStore*>(ZE_GetSettingStore()))
        store->WriteDword(u"UrgentTime", uint32_t(QDateTime::currentSecsSinceEpoch()));
}

void CZENoticeUrgencyDlg::ShowFallback(bool show)
{
    for (ui::Wnd* control : {static_cast<ui::Wnd*>(&m_note), static_cast<ui::Wnd*>(&m_btnOpen)})
        if (control->GetSafeHwnd())
            control->ShowWindow(show ? ui::SW_SHOW : ui::SW_HIDE);
}

ui::LRESULT CZENoticeUrgencyDlg::OnWorkState(ui::WPARAM wParam, ui::LPARAM lParam)
{
    // The two reports name their sender differently: a loaded page by the pane's host, a failed
    // one by the address of its CZEWBrowser part. The host is tested first so that a null host
    // cannot match a wParam of 0.
    if (lParam == 1 && m_web.GetHost() && wParam == ui::WPARAM(m_web.GetHost())) {
        ShowFallback(false);
        m_web.Show(ui::TRUE);
        Invalidate();
    } else if (lParam == -1 && wParam == ui::WPARAM(static_cast<CZEWBrowser*>(&m_web))) {
        m_web.Show(ui::FALSE);
        ShowFallback(true);
        Invalidate();
    }
    return 1;
}

ui::BOOL CZENoticeUrgencyDlg::PreTranslateMessage(ui::MSG* msg)
{
    // The pane gets keys first only while it is visible; a hidden one must not take those meant
    // for the check box and buttons.
    if (m_web.IsVisible() && m_web.PreTranslateMessage(msg))
        return ui::TRUE;
    return CZEWaitLogoDialog::PreTranslateMessage(msg);
}

ui::LRESULT CZENoticeUrgencyDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    ui::LRESULT answer = 0;
    // The order matters: the shared notice handler may answer first, then the open button, then
    // the face handler, and the base sees what is left.
    if (ZE_NoticeMessage(*this, message, wParam, lParam,
                         {[this] { StoreShownTime(); }, [this](int cx, int cy) { Layout(cx, cy); }}, answer))
        return answer;
    if (message == ui::WM_COMMAND && ui::LOWORD(wParam) == ID_OPEN) {
        ZE_OpenUrlIfOnline(m_strAddress.GetString(), m_hWnd);
        return 0;
    }
    if (ZE_InfoFaceMessage(*this, message, {}, answer))
        return answer;
    return CZEWaitLogoDialog::WindowProc(message, wParam, lParam);
}
