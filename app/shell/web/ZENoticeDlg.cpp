/*
 * Shows a notice window with a list of steps on the left and the current step's title and picture
 * on the right. CZENoticeDlg holds the main pane, which holds the category and step panes. A pane
 * the user acts on sends its index to the main pane through Report, and OnCtrlNotify there sets
 * the other pane by a call that does not report back, so the two cannot echo each other. Closing
 * climbs the same chain: each pane posts WM_CLOSE to its parent until the outer window leaves it
 * to the base dialog.
 */
#include "ZENoticeDlg.h"

#include <algorithm>

#include "ZEConnection.h"
#include "ZEHomeLook.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEUIResources.h"
#include "ZEWebAddresses.h"
#include "ZEWnd.h"
#include "gdi/Dc.h"
#include "ui/Messages.h"
#include "ui/Window.h"
#include "ui/kit/Dialog.h"

namespace {

// Texts of the notice window: the category title, the guide button, three
// captions, three descriptions and three step titles.
constexpr int kTitleText = 7557, kGuideText = 7558, kCaptionText = 7559, kDescriptionText = 7563,
              kStepTitleText = 7568;
constexpr int kFirstPicture = 5021;
constexpr gdi::COLORREF kWindowFace = 0x2D2D2D, kAround = 0x222222, kCategoryFace = 0x353535, kHover = 0x444444;
// Outside Korea the sequence starts at its second entry.
int Offset(int country) { return country == 1 ? 0 : 1; }

int S(int v) { return ZE_ScaleInt(v); }

// A missing text becomes an empty string, as a std::u16string cannot be built from a null pointer.
std::u16string Res(int id)
{
    const CVXWString text = ZE_GetResText(id);
    return text.GetString() ? text.GetString() : u"";
}

// Layout may run on WM_SIZE before the controls exist, so a control without a window is skipped.
// Sizes are held at 0 or more because a narrow pane makes the callers' subtractions negative.
void Place(ui::Wnd& control, int x, int y, int w, int h)
{
    if (control.GetSafeHwnd())
        ui::SetWindowPos(control.GetSafeHwnd(), nullptr, x, y, std::max(0, w), std::max(0, h),
                         ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
}

void SetFont(ui::Wnd& control, gdi::HFONT font)
{
    if (font && control.GetSafeHwnd())
        control.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
}

// For WM_PAINT only: BeginPaint clears the update region, without which the message would keep
// coming back, and needs the matching EndPaint.
void FillClient(ui::Wnd& window, gdi::COLORREF colour)
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(window.GetSafeHwnd(), &ps);
    if (!dc)
        return;
    ui::RECT client;
    window.GetClientRect(&client);
    dc->FillSolidRect(client, colour);
    ui::EndPaint(window.GetSafeHwnd(), &ps);
}

// The index a pane reported, or -1 for another record.
int ReportedIndex(const CZENotifyRecord& data)
{
    return data.IsKind(ZE_NOTICE_REPORT_KIND) ? data.Read<int32_t>(-1) : -1;
}

// The record points at a local, so the receiver must read it before this call returns; 4 is the
// size of the int32_t.
void Report(ui::Wnd* pane, int index)
{
    const int32_t value = index;
    ZE_NotifyParent(pane, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTICE_REPORT_KIND, 4, &value);
}

} // namespace

int ZE_NoticeStepCount(int country) { return country == 1 ? 3 : 2; }
// Captions go by position alone, while the three lookups below shift by Offset. For country 2,
// index 0 takes caption 7559 but description 7564, step title 7569 and picture 5022.
int ZE_NoticeCaptionText(int, int index) { return kCaptionText + index; }
int ZE_NoticeDescriptionText(int country, int index) { return kDescriptionText + Offset(country) + index; }
int ZE_NoticeStepTitleText(int country, int step) { return kStepTitleText + Offset(country) + step; }
int ZE_NoticeStepPicture(int country, int step) { return kFirstPicture + Offset(country) + step; }

// ---- categories ----

CZENoticeCategoryDlg::CZENoticeCategoryDlg(ui::Wnd* parent, int country)
    : CZEDialog(ZE_NOTICE_CATEGORY_TEMPLATE, parent), m_btnGuide(kCategoryFace, false, false), m_nCountry(country),
      m_nCount(ZE_NoticeStepCount(country))
{
    m_nFlags |= ZE_DLG_ESC_CLOSES;
}

ui::BOOL CZENoticeCategoryDlg::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    const ui::RECT none{};
    m_title.m_clrBack = kCategoryFace;
    m_title.m_clrText = 0xFFFFFF;
    // Controls start with an empty rectangle; Layout places them once they have all been made.
    bool ok = m_title.Create(Res(kTitleText).c_str(), child | ui::SS_CENTERIMAGE, none, this, ID_TITLE) != 0;
    // The first failure ends the loop. The ids run on from ID_FIRST so that WindowProc can get the
    // index back by subtraction.
    for (int i = 0; i < m_nCount && ok; ++i) {
        CZERoundMultiTextButton& button = m_buttons[i];
        ok = button.Create(Res(ZE_NoticeCaptionText(m_nCountry, i)).c_str(), child | ui::WS_TABSTOP, none, this,
                           ui::UINT(ID_FIRST + i)) != 0;
        button.SetDescription(Res(ZE_NoticeDescriptionText(m_nCountry, i)));
        button.SetFaceColors(kCategoryFace, kHover, kHover, kCategoryFace, false);
        button.m_clrPushedFace = kHover;
        button.m_nHorzInset = S(19);
        button.SetTextColors(0xFFFFFF, 0xFFFFFF, 0xFFFFFF);
        SetFont(button, ZE_HomeFont(11, true));
        button.m_hSecondFont = ZE_HomeFont(9, false);
    }
    ok = ok && m_btnGuide.Create(Res(kGuideText).c_str(), child | ui::WS_TABSTOP, none, this, ID_GUIDE) != 0;
    m_btnGuide.SetBackImage(3332);
    m_btnGuide.SetFaceColors(0x5636F2, 0x6B4EF4, 0x452BC2, kWindowFace, false);
    m_btnGuide.SetTextColors(0xFFFFFF, 0xFFFFFF, 0xB4AAE7);
    SetFont(m_btnGuide, ZE_HomeFont(9, true));
    SetFont(m_title, ZE_HomeFont(22, true));
    if (!ok)
        return result;
    // No report here: the main pane creates this pane before the step pane, so there is nothing to
    // keep in step yet.
    Select(0, false);
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
    return result;
}

// Ignores an index out of range or already current, so a click on the selected button sends no
// report. The main pane passes false for report when it is only following the step pane.
void CZENoticeCategoryDlg::Select(int index, bool report)
{
    if (index < 0 || index >= m_nCount || index == m_nCurrent)
        return;
    // -1 stands for the first button.
    CZERoundMultiTextButton& last = m_buttons[std::max(0, m_nCurrent)];
    if (last.GetSafeHwnd())
        last.SetSelect(false, true);
    // This must follow the clearing above: on the first call with index 0 both refer to the same
    // button, and the other order would leave it unselected.
    if (m_buttons[index].GetSafeHwnd())
        m_buttons[index].SetSelect(true, true);
    m_nCurrent = index;
    if (report)
        Report(this, index);
}

// At scale 1 the title spans 33 to 70 and the buttons start at 100, 210 and 320, each 100 high.
// The guide button hangs from the bottom edge instead: in a pane 801 high it starts at 728.
void CZENoticeCategoryDlg::Layout(int cx, int cy)
{
    const int x = S(21), w = cx - S(28) - S(21);
    Place(m_title, x, S(33), w, S(37));
    for (int i = 0; i < m_nCount; ++i)
        Place(m_buttons[i], x, S(33) + S(37) + S(30) + i * (S(100) + S(10)), w, S(100));
    Place(m_btnGuide, x, cy - S(33) - S(40), w, S(40));
}

void CZENoticeCategoryDlg::Paint() { FillClient(*this, kCategoryFace); }

ui::LRESULT CZENoticeCategoryDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND: {
        // The high word is the notification code, and 0 is a click; other codes go to the base
        // dialog.
        if (ZE_IsSwallowedClick(wParam, lParam) || ui::HIWORD(wParam) != 0)
            break;
        const int id = ui::LOWORD(wParam);
        if (id >= ID_FIRST && id < ID_FIRST + m_nCount) {
            Select(id - ID_FIRST, true);
            return 0;
        }
        if (id == ID_GUIDE) {
            ZE_OpenUrlIfOnline(ZE_GetWebAddress(EZE_WEB_PAGE::UserGuide, ZE_GetLanguageSetting()).GetString(),
                               GetSafeHwnd());
            return 0;
        }
        if (id == ui::kit::IDCANCEL) {
            // Posted rather than sent, so this handler has returned before the window starts to
            // close.
            PostMessage(ui::WM_CLOSE);
            return 0;
        }
        break;
    }
    // A pane does not close by itself, which would leave a hole in the window; it asks its parent.
    case ui::WM_CLOSE:
        if (ui::Wnd* parent = GetParent())
            parent->PostMessage(ui::WM_CLOSE);
        return 0;
    case ui::WM_SIZE: Layout(ui::LOWORD(lParam), ui::HIWORD(lParam)); break;
    // Claims the background as erased, because Paint fills the whole client area and a separate
    // erase would flicker.
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// ---- steps ----

CZENoticeStepDlg::CZENoticeStepDlg(ui::Wnd* parent, int country)
    : CZEDialog(ZE_NOTICE_STEP_TEMPLATE, parent), m_btnPrevious(15, false, false, kWindowFace),
      m_btnNext(15, false, false, kWindowFace), m_nCountry(country), m_nCount(ZE_NoticeStepCount(country))
{
    m_nFlags |= ZE_DLG_ESC_CLOSES;
}

ui::BOOL CZENoticeStepDlg::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    // Kept for Paint, which draws the step title itself instead of using a control.
    m_pFont = ZE_HomeFont(11, true);
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    const ui::RECT none{};
    m_picture.m_clrBack = kWindowFace;
    bool ok = m_picture.Create(u"", child | ui::SS_CENTERIMAGE, none, this, ID_PICTURE) != 0;
    // After one failure the remaining controls are not created, and the test below then skips
    // layout and refresh.
    ok = ok && m_btnClose.Create(u"", child, none, this, ID_CLOSE) != 0;
    ok = ok && m_btnPrevious.Create(u"", child | ui::WS_TABSTOP, none, this, ID_PREVIOUS) != 0;
    ok = ok && m_btnNext.Create(u"", child | ui::WS_TABSTOP, none, this, ID_NEXT) != 0;
    // Normal, hot, disabled, held, pressed.
    m_btnClose.SetImages(2907, 2908, 0, 2909, 2909);
    m_btnClose.SetFaceColors(kWindowFace, kWindowFace, kWindowFace, kWindowFace, false);
    m_btnPrevious.SetImages(3477, 3476, 3478, 3475, 3475);
    m_btnNext.SetImages(3665, 3664, 3666, 3663, 3663);
    for (CZEXRoundImgButton* button : {&m_btnPrevious, &m_btnNext}) {
        button->SetFaceColors(kCategoryFace, kHover, kWindowFace, kWindowFace, false);
        button->SetBackImage(3332);
    }
    if (!ok)
        return result;
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
    Refresh();
    return result;
}

// Follows the category pane without reporting. Before the window exists only the number is kept,
// and OnInitDialog's Refresh shows it.
void CZENoticeStepDlg::SetStep(int step)
{
    m_nStep = std::clamp(step, 0, m_nCount - 1);
    Refresh();
}

void CZENoticeStepDlg::Refresh()
{
    if (!m_hWnd)
        return;
    m_picture.SetImage(ZE_LoadScaledPngResource(ZE_NoticeStepPicture(m_nCountry, m_nStep)), true);
    // With three steps, step 0 shows only Next, step 1 both buttons and step 2 only Previous.
    m_btnPrevious.ShowWindow(m_nStep != 0 ? ui::SW_SHOW : ui::SW_HIDE);
    m_btnNext.ShowWindow(m_nStep != m_nCount - 1 ? ui::SW_SHOW : ui::SW_HIDE);
    // The title is painted, not a control, so it changes only when the pane is redrawn.
    Invalidate();
}

// The user's own move, so unlike SetStep it reports, which lets the main pane select the matching
// category. It stops at either end and does not wrap round.
void CZENoticeStepDlg::Turn(int delta)
{
    const int step = m_nStep + delta;
    if (step < 0 || step >= m_nCount)
        return; // the hidden button's place
    m_nStep = step;
    Report(this, step);
    Refresh();
}

// Must agree with the button row in Layout. At scale 1 the top is 30 + 1 + 10 - 7 = 34, the same
// as t there, and the sides run from 80, the left edge of Previous, to cx - 43, the right edge of
// Next, so the text is centred across the row.
ui::RECT CZENoticeStepDlg::TitleRect(int cx)
{
    const int top = S(30) + S(1) + S(10) - S(7);
    return ui::RECT{S(80), top, S(7) + cx - S(40) - S(10), top + S(44)};
}

void CZENoticeStepDlg::Layout(int cx, int cy)
{
    // At scale 1 the close button covers 3 to 33 from the top and ends 3 short of the right edge.
    // The arrows follow from 34 to 78. The picture is tied to the bottom, so it stays clear of the
    // arrows only while cy is at least 781.
    const int d = S(7), e = S(10), f = S(44), g = S(30);
    Place(m_btnClose, cx + d - e - g, e - d, g, g);
    const int t = S(1) + e + g - d;
    Place(m_btnNext, cx + d - e - S(40) - f, t, f, f);
    Place(m_btnPrevious, S(80), t, f, f);
    Place(m_picture, e, cy - S(703), S(938), S(703));
}

void CZENoticeStepDlg::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (!dc)
        return;
    ui::RECT client;
    GetClientRect(&client);
    dc->FillSolidRect(client, kWindowFace);
    // Without a font the context keeps its own, and old stays null so that nothing is selected
    // back at the end.
    const gdi::HGDIOBJ old = m_pFont ? dc->SelectObject(m_pFont) : nullptr;
    const int oldMode = dc->SetBkMode(gdi::TRANSPARENT);
    const gdi::COLORREF oldColour = dc->SetTextColor(0xFFFFFF);
    ui::RECT title = TitleRect(client.right);
    // DT_VCENTER works only together with DT_SINGLELINE.
    dc->DrawText(Res(ZE_NoticeStepTitleText(m_nCountry, m_nStep)), &title,
                 gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
    // The context's colour, mode and font are put back before EndPaint gives it up.
    dc->SetTextColor(oldColour);
    dc->SetBkMode(oldMode);
    if (old)
        dc->SelectObject(old);
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZENoticeStepDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND:
        if (ZE_IsSwallowedClick(wParam, lParam) || ui::HIWORD(wParam) != 0)
            break;
        switch (ui::LOWORD(wParam)) {
        case ID_PREVIOUS: Turn(-1); return 0;
        case ID_NEXT: Turn(1); return 0;
        case ID_CLOSE:
        case ui::kit::IDCANCEL: PostMessage(ui::WM_CLOSE); return 0;
        default: break;
        }
        break;
    case ui::WM_CLOSE:
        if (ui::Wnd* parent = GetParent())
            parent->PostMessage(ui::WM_CLOSE);
        return 0;
    case ui::WM_SIZE: Layout(ui::LOWORD(lParam), ui::HIWORD(lParam)); break;
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// ---- the panes together ----

CZENoticeMainDlg::CZENoticeMainDlg(ui::Wnd* parent, int country)
    : CZEDialog(ZE_NOTICE_MAIN_TEMPLATE, parent), m_category(this, country), m_step(this, country)
{
}

ui::BOOL CZENoticeMainDlg::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    // Kept in a member because this pane's own Create can succeed although a child failed;
    // CZENoticeDlg therefore asks IsComplete as well.
    m_bComplete = m_category.Create(ZE_NOTICE_CATEGORY_TEMPLATE, this) && m_step.Create(ZE_NOTICE_STEP_TEMPLATE, this);
    if (m_bComplete) {
        m_category.ShowWindow(ui::SW_SHOW);
        m_step.ShowWindow(ui::SW_SHOW);
        ui::RECT client{};
        ui::GetClientRect(m_hWnd, &client);
        Layout(client.right, client.bottom);
    }
    return result;
}

void CZENoticeMainDlg::Layout(int cx, int cy)
{
    // At scale 1 the category pane is 243 wide and the step pane takes the rest, 947 of 1190.
    const int left = S(250) - S(7);
    Place(m_category, 0, 0, left, cy);
    Place(m_step, left, 0, cx - left, cy);
}

// Keeps the panes on the same index. Anything but a value change with a record, or a record of
// another kind, goes to the base dialog.
ui::LRESULT CZENoticeMainDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (wParam != ZE_NOTIFY_VALUE_CHANGED || !lParam)
        return CZEDialog::OnCtrlNotify(wParam, lParam);
    CZENotifyRecord data(lParam);
    const int index = ReportedIndex(data);
    if (index < 0) {
        data.Release(); // not a pane's report: the base dialog's to handle
        return CZEDialog::OnCtrlNotify(wParam, lParam);
    }
    // The sender decides which pane follows. A report from neither changes nothing but is still
    // answered with 1.
    if (data.IsFrom(&m_category))
        m_step.SetStep(index);
    else if (data.IsFrom(&m_step))
        m_category.Select(index, false);
    return 1;
}

ui::LRESULT CZENoticeMainDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CLOSE:
        if (ui::Wnd* parent = GetParent())
            parent->PostMessage(ui::WM_CLOSE);
        return 0;
    case ui::WM_SIZE: Layout(ui::LOWORD(lParam), ui::HIWORD(lParam)); break;
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: FillClient(*this, kAround); return 0;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// ---- the window ----

CZENoticeDlg::CZENoticeDlg(ui::Wnd* parent, int country)
    : CZEDialog(ZE_NOTICE_TEMPLATE, parent), m_main(this, country)
{
    m_nFlags |= ZE_DLG_ESC_CLOSES;
}

ui::BOOL CZENoticeDlg::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    // Sized before the main pane is made, so the WM_SIZE this causes finds no pane to place; the
    // Place call below does it with the final client size.
    ZE_SetScaledWindowSize(this, 1190, 801);
    SetWindowText(Res(kTitleText).c_str());
    // IsComplete is meaningful only after Create has run the pane's OnInitDialog, hence this
    // order.
    if (!m_main.Create(ZE_NOTICE_MAIN_TEMPLATE, this) || !m_main.IsComplete()) {
        // A pane that cannot be made: no notice window.
        EndDialog(-1);
        return result;
    }
    m_main.ShowWindow(ui::SW_SHOW);
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Place(m_main, 0, 0, client.right, client.bottom);
    return result;
}

ui::LRESULT CZENoticeDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // WM_CLOSE has no case here: the request passed up by the panes ends at the base dialog.
    switch (message) {
    case ui::WM_SIZE: Place(m_main, 0, 0, ui::LOWORD(lParam), ui::HIWORD(lParam)); break;
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: FillClient(*this, kWindowFace); return 0;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
