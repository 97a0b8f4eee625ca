/*
 * Builds the home screen as one child window with three panes and keeps their size, mode and
 * lifetime together. WM_CREATE makes the header, the bar and the panel or none of them, WM_SIZE
 * lays them out, and Prepare hands a mode to each before the home is shown. The header turns
 * button clicks into commands posted to the main frame, and presses on its empty part into caption
 * messages for the main window. Its backup button runs a callback that all headers share.
 */
#include "ZEHomeFrm.h"

#include "VXArray.h"
#include "ZEAutoBackup.h"
#include "ZEHomeCtrlBar.h"
#include "ZEHomeLook.h"
#include "ZEHomeMainDlg.h"
#include "ZEProjectFiles.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ui/DialogTemplates.h"
#include "ui/Input.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

constexpr gdi::COLORREF kFrameBackground = 0x111111;

using zeui::S;

// One runner for the whole process, built on first use. It is empty until SetBackupRunner fills
// it, which is why the click handler tests it before the call.
std::function<void(ui::HWND)>& BackupRunner()
{
    static std::function<void(ui::HWND)> runner;
    return runner;
}

// Measures in the bold 11 font that OnInitDialog gives the title and the update button; a font
// changed there has to change here too, or the texts no longer fit their boxes.
int TextWidth(int textId)
{
    const CVXWString text = ZE_GetResText(textId);
    return text.GetString() ? ZE_GetTextWidth(text.GetString(), ZE_HomeFont(11, true)) : 0;
}

void SetRoundFaces(CZEButton& button)
{
    button.SetFaceColors(0x353535, 0x444444, 0x2D2D2D, 0x2D2D2D, false);
}

} // namespace

// ---- header ----

CZEHomeHeader::CZEHomeHeader(ui::Wnd* parent)
    : CZEDialog(ZE_HOME_HEADER_TEMPLATE, parent), m_btnBack(15, false, false, kFrameBackground),
      m_btnBackups(15, false, false, kFrameBackground)
{
}

void CZEHomeHeader::SetBackupRunner(std::function<void(ui::HWND owner)> runner) { BackupRunner() = std::move(runner); }

ui::BOOL CZEHomeHeader::Create(ui::Wnd* parent) { return CZEDialog::Create(ZE_HOME_HEADER_TEMPLATE, parent); }

// Children are created with empty rectangles and get their places from Layout on WM_SIZE. The
// header starts as in mode 1, with the title and no update mark.
ui::BOOL CZEHomeHeader::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    ZE_CreateHomeButton(m_btnLogo, ID_LOGO, 0, this);
    m_btnLogo.SetImages(3485, 3485, 3485, 3485, 0);
    m_btnLogo.SetFaceColors(kFrameBackground, kFrameBackground, kFrameBackground, kFrameBackground, false);
    ZE_CreateHomeButton(m_btnBack, ID_BACK, 0, this);
    m_btnBack.SetImages(3477, 3476, 3475, 3478, 0);
    SetRoundFaces(m_btnBack);
    m_btnBack.SetBackImage(3332);
    // SS_NOTIFY makes the static report clicks as WM_COMMAND; without it the label could not act
    // as a back button.
    ZE_CreateHomeStatic(m_backLabel, {ID_BACK_LABEL, 7231, 0xAAAAAA, kFrameBackground, 9, false, ui::SS_LEFT | ui::SS_NOTIFY}, this);
    ZE_CreateHomeStatic(m_title, {ID_TITLE, 7230, 0xFFFFFF, kFrameBackground, 11, true, ui::SS_LEFT}, this);
    ZE_CreateHomePicture(m_updateMark, ID_UPDATE_MARK, 3503, kFrameBackground, this);
    ZE_CreateHomeButton(m_btnUpdate, ID_UPDATE, 7239, this);
    m_btnUpdate.SetFaceColors(kFrameBackground, kFrameBackground, kFrameBackground, kFrameBackground, false);
    m_btnUpdate.SetTextColors(0xFFFFFF, 0xFFFFFF, 0xFFFFFF);
    if (gdi::HFONT font = ZE_HomeFont(11, true))
        m_btnUpdate.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
    ZE_CreateHomeButton(m_btnBackups, ID_BACKUPS, 0, this);
    m_btnBackups.SetImages(4046, 4045, 4044, 4047, 0);
    SetRoundFaces(m_btnBackups);
    m_btnBackups.SetBackImage(3332);
    for (const int id : {ID_UPDATE_MARK, ID_UPDATE, ID_BACK, ID_BACK_LABEL})
        ZE_ShowChild(this, id, false);
    ZE_ShowChild(this, ID_LOGO, true);
    UpdateBackupButton();
    return result;
}

void CZEHomeHeader::SetMode(int mode)
{
    ZE_ShowChild(this, ID_LOGO, mode == 1);
    ZE_ShowChild(this, ID_BACK, mode != 1);
    ZE_ShowChild(this, ID_BACK_LABEL, mode != 1);
    UpdateBackupButton();
}

void CZEHomeHeader::UpdateBackupButton()
{
    CZEAutoBackup* backup = ZE_GetAutoBackup();
    CVXArray<CVXWString> paths;
    const bool any = ZE_ListBackupFiles(backup ? backup->GetBackupName().GetString() : nullptr, paths);
    ZE_ShowChild(this, ID_BACKUPS, any);
}

void CZEHomeHeader::ShowUpdateMark(bool newer)
{
    ZE_ShowChild(this, ID_TITLE, !newer);
    ZE_ShowChild(this, ID_UPDATE_MARK, newer);
    ZE_ShowChild(this, ID_UPDATE, newer);
}

int CZEHomeHeader::HitTest(ui::POINT screen) const
{
    if (!GetSafeHwnd())
        return 0;
    ui::RECT window;
    GetWindowRect(&window);
    if (!window.Contains(screen))
        return 0;
    // Texts and buttons keep their clicks; the rest is a caption.
    for (const int id : {ID_TITLE, ID_BACK_LABEL, ID_UPDATE_MARK, ID_LOGO, ID_BACK, ID_UPDATE, ID_BACKUPS}) {
        const ui::HWND child = ui::GetDlgItem(GetSafeHwnd(), id);
        // A hidden child is passed over, so the place of a hidden backup button drags the window
        // like the empty part.
        if (!child || !ui::IsWindowVisible(child))
            continue;
        ui::RECT box;
        ui::GetWindowRect(child, &box);
        if (box.Contains(screen))
            return 0;
    }
    return ui::HTCAPTION;
}

// Sees presses on the header's children too. msg->pt is in screen coordinates, as HitTest and the
// WM_NC messages need; the frame gets its message first and the original still goes on to the base
// class.
ui::BOOL CZEHomeHeader::PreTranslateMessage(ui::MSG* msg)
{
    const ui::UINT m = msg->message;
    const bool left = m == ui::WM_LBUTTONDOWN || m == ui::WM_LBUTTONUP || m == ui::WM_LBUTTONDBLCLK;
    if (left && HitTest(msg->pt) == ui::HTCAPTION)
        if (const ui::HWND frame = ZE_GetMainWindow()) {
            const ui::UINT nc = m == ui::WM_LBUTTONDOWN ? ui::WM_NCLBUTTONDOWN
                               : m == ui::WM_LBUTTONUP  ? ui::WM_NCLBUTTONUP
                                                        : ui::WM_NCLBUTTONDBLCLK;
            ui::SendMessage(frame, nc, ui::WPARAM(ui::HTCAPTION), ui::MAKELPARAM(msg->pt.x, msg->pt.y));
        }
    return CZEDialog::PreTranslateMessage(msg);
}

// With S leaving values unscaled, F = 3 and a header of 1280 x 76: x0 = 35, y0 = (76 - 44) / 2 =
// 16 and column = 245. The label starts at 35 + 44 + 10 = 89 and is 245 - 89 = 156 wide; the
// backup button starts at 1137. Title and update mark share column, as one replaces the other.
void CZEHomeHeader::Layout(int width, int height)
{
    const int F = ZE_HomeFixedFrame(), B = S(44);
    const int x0 = S(40) - S(2) - F, y0 = (height - B) / 2, column = S(250) - S(2) - F;
    ZE_PlaceChild(this, ID_LOGO, x0, 0, S(50), height);
    ZE_PlaceChild(this, ID_BACK, x0, y0, B, B);
    ZE_PlaceChild(this, ID_BACK_LABEL, x0 + B + S(10), y0, std::max(0, column - (x0 + B + S(10))), B);
    ZE_PlaceChild(this, ID_TITLE, column, y0, TextWidth(7230) + S(4), B);
    const int mark = S(30), markY = (height - mark) / 2;
    ZE_PlaceChild(this, ID_UPDATE_MARK, column, markY, mark, mark);
    ZE_PlaceChild(this, ID_UPDATE, column + mark + 14, markY, TextWidth(7239) + S(4), mark);
    ZE_PlaceChild(this, ID_BACKUPS, width + S(2) + F - S(40) - B - 2 * S(10) - B, y0, B, B);
}

void CZEHomeHeader::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (!dc)
        return;
    ui::RECT client;
    GetClientRect(&client);
    dc->FillSolidRect(client, kFrameBackground);
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEHomeHeader::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND:
        // Notification code 0 is a click for buttons and statics alike (BN_CLICKED, STN_CLICKED);
        // other codes are dropped.
        if (ZE_IsSwallowedClick(wParam, lParam) || ui::HIWORD(wParam) != 0)
            return 0;
        switch (ui::LOWORD(wParam)) {
        case ID_BACK:
        case ID_BACK_LABEL: ZE_PostToMainFrame(ZE_FRAME_CMD_SHOW_HOME, 0); return 0;
        case ID_UPDATE: ZE_PostToMainFrame(ZE_FRAME_CMD_UPDATE_INFO, 0); return 0;
        case ID_BACKUPS:
            if (BackupRunner())
                BackupRunner()(GetSafeHwnd());
            // The backups may have changed while the runner was at work.
            UpdateBackupButton();
            return 0;
        default: return 0;
        }
    case ui::WM_SIZE:
        if (ui::LOWORD(lParam) > 0)
            Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// ---- frame ----

CZEHomeFrm::CZEHomeFrm() = default;

// The window is destroyed here, while WM_DESTROY still reaches this class's WindowProc; in the
// base destructor the override would be gone.
CZEHomeFrm::~CZEHomeFrm()
{
    if (GetSafeHwnd())
        DestroyWindow();
    DestroyChildren();
}

ui::BOOL CZEHomeFrm::Create(ui::Wnd* parent, bool visible)
{
    const uint32_t style = ui::WS_CHILD | ui::WS_CLIPCHILDREN | (visible ? ui::WS_VISIBLE : 0);
    return ZE_CreateZEWnd(this, style, nullptr, parent, kId);
}

// All three panes or none: a failure destroys those already made, and -1 from WM_CREATE makes the
// window creation fail.
int CZEHomeFrm::OnCreate()
{
    m_pHeader = std::make_unique<CZEHomeHeader>(this);
    m_pCtrlBar = std::make_unique<CZEHomeCtrlBar>(this);
    m_pMainDlg = std::make_unique<CZEHomeMainDlg>(this);
    if (!m_pHeader->Create(this) || !m_pCtrlBar->Create(this) || !m_pMainDlg->Create(this)) {
        DestroyChildren();
        return -1;
    }
    m_pHeader->ShowWindow(ui::SW_SHOW);
    m_pCtrlBar->ShowWindow(ui::SW_SHOW);
    m_pMainDlg->ShowWindow(ui::SW_SHOW);
    return 0;
}

// Windows are destroyed before their objects are freed, so no window is left calling into a
// deleted object. A second call finds null pointers and does nothing.
void CZEHomeFrm::DestroyChildren()
{
    for (ui::Wnd* child : {static_cast<ui::Wnd*>(m_pHeader.get()), static_cast<ui::Wnd*>(m_pCtrlBar.get()),
                           static_cast<ui::Wnd*>(m_pMainDlg.get())})
        if (child && child->GetSafeHwnd())
            child->DestroyWindow();
    m_pHeader.reset();
    m_pCtrlBar.reset();
    m_pMainDlg.reset();
}

void CZEHomeFrm::Prepare(int mode)
{
    m_nMode = mode;
    if (m_pHeader)
        m_pHeader->SetMode(mode);
    if (m_pCtrlBar)
        m_pCtrlBar->m_nHomeMode = mode;
    if (m_pMainDlg) {
        // The list is read before SwitchState, which picks the empty or the list state from what
        // the refresh found.
        m_pMainDlg->RefreshRecentProjects();
        m_pMainDlg->SwitchState(mode);
    }
}

// column is the formula the header uses for its title, so title and panel share a left edge.
// Unscaled with F = 3, a 1280 x 800 frame gives a 1280 x 76 header, a 245 x 724 bar and a 1035 x
// 724 panel at (245, 76).
void CZEHomeFrm::Layout(int width, int height)
{
    if (!m_pHeader || !m_pCtrlBar || !m_pMainDlg)
        return;
    const int header = S(76), column = S(250) - S(2) - ZE_HomeFixedFrame();
    m_pHeader->MoveWindow(0, 0, width, header);
    m_pCtrlBar->MoveWindow(0, header, column, std::max(0, height - header));
    m_pMainDlg->MoveWindow(column, header, std::max(0, width - column), std::max(0, height - header));
}

ui::LRESULT CZEHomeFrm::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        const ui::LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        return OnCreate();
    }
    case ui::WM_SIZE:
        if (ui::LOWORD(lParam) > 0 && ui::HIWORD(lParam) > 0)
            Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        return CZEWnd::WindowProc(message, wParam, lParam);
    case ui::WM_ERASEBKGND: return 1;
    // The panes cover the client, so nothing is drawn; BeginPaint and EndPaint are still needed to
    // validate the area, or WM_PAINT would keep coming.
    case ui::WM_PAINT: {
        ui::PAINTSTRUCT ps;
        ui::BeginPaint(GetSafeHwnd(), &ps);
        ui::EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
    case ui::WM_DESTROY:
        DestroyChildren();
        break;
    default: break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}
