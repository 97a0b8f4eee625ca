/*
 * Runs the options window around two child dialogs, the tab bar and the tab dialog that holds the
 * pages. WM_CREATE makes the children, OnInitDialog adds the two bottom buttons and sizes the
 * window, and Layout shares out the client area, while Paint draws the separating lines in the
 * gaps Layout leaves. A tab click arrives through OnCtrlNotify and switches the page. Close and
 * the language-change notice both save the store before they end the dialog.
 */
#include "ZEOptionDlg.h"

#include <algorithm>

#include "ZEAppSettingStore.h"
#include "ZENotifyCodes.h"
#include "ZEOptionBaseDlg.h"
#include "ZEOptionPageEdit.h"
#include "ZEOptionTabs.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Window.h"

namespace {

constexpr gdi::COLORREF kFace = 0x222222, kLine = 0x111111;
constexpr int kTitle = 6667, kCloseText = 6544, kResetAllText = 7086;
constexpr int kStripHeight = 51, kSeparator = 2, kBottomBand = 65;

gdi::HFONT ButtonFont()
{
    // Without loaded resources the base size counts as 0, which gives a font of size 9.
    const CZEUIResources* resources = CZEUIResources::Get();
    return ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 9, ZE_FONT_BOLD);
}

// The settings file and the registry values, as the dialog ends.
void SaveSettings()
{
    // Nothing is written when the registered store is missing or of another class.
    if (auto* store = dynamic_cast<CZEAppSettingStore*>(ZE_GetSettingStore())) {
        store->Save();
        store->WriteRegistry();
    }
}

} // namespace

CZEOptionDlg::CZEOptionDlg(ui::Wnd* parent)
    : CZEDialog(ZE_OPTION_TEMPLATE, parent), m_btnClose(kFace, false, false), m_btnResetAll(kFace, false, false)
{
    m_nFlags |= ZE_DLG_AFTER_INIT | ZE_DLG_ESC_CLOSES;
    m_bFramedCaption = ui::TRUE;
    // The frame's shortcuts stay away while the options are open.
    m_bKeepKeys = true;
}

CZEOptionDlg::~CZEOptionDlg()
{
    // The child windows are destroyed while their C++ objects still exist, since a window's last
    // messages go to its object; only then are the objects freed. The destructor has to stay in
    // this source file, because the header only declares the two classes and unique_ptr needs
    // their full definition to delete them.
    for (CZEDialog* child : {static_cast<CZEDialog*>(m_pTabBar.get()), static_cast<CZEDialog*>(m_pTabDlg.get())})
        if (child && child->GetSafeHwnd())
            child->DestroyWindow();
    m_pTabBar.reset();
    m_pTabDlg.reset();
}

int CZEOptionDlg::OnCreate(ui::CREATESTRUCTW* create)
{
    // The base class handles WM_CREATE first, as the children need a working parent. A result of
    // -1 from here makes the creation of the whole window fail.
    if (CZEDialog::WindowProc(ui::WM_CREATE, 0, reinterpret_cast<ui::LPARAM>(create)) == -1)
        return -1;
    m_pTabBar = std::make_unique<CZEOptionTabBar>(this);
    if (!m_pTabBar->Create(ZE_OPTION_TAB_BAR_TEMPLATE, this))
        return -1;
    m_pTabDlg = std::make_unique<CZEOptionTabDlg>(this, this);
    if (!m_pTabDlg->Create(ZE_OPTION_TAB_DLG_TEMPLATE, this))
        return -1;
    // Copied once, so GetOpenDropMode keeps giving the mode from before the user's changes; the
    // opener can compare it with the stored one.
    if (m_pTabDlg->m_pEdit)
        m_nOpenDropMode = m_pTabDlg->m_pEdit->m_nOpenDropMode;
    return 0;
}

ui::BOOL CZEOptionDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    const CVXWString title = ZE_GetResText(kTitle);
    SetWindowText(title.GetString() ? title.GetString() : u"");
    // A button that cannot be made does not stop the dialog: it merely stays without a window. The
    // reset-all button is made last, which Layout relies on.
    for (auto [button, id, text] : {std::tuple<CZESegBGButton*, int, int>{&m_btnClose, ID_CLOSE, kCloseText},
                                    std::tuple<CZESegBGButton*, int, int>{&m_btnResetAll, ID_RESET_ALL, kResetAllText}}) {
        const CVXWString caption = ZE_GetResText(text);
        if (button->Create(caption.GetString() ? caption.GetString() : u"", ui::WS_CHILD | ui::WS_VISIBLE,
                           ui::RECT{}, this, ui::UINT(id)))
            button->SetBackImage(3332);
    }
    m_btnResetAll.m_clrFrame = 0x555555;
    const int ids[] = {kCloseText, kResetAllText};
    // Both buttons share one width: the wider caption plus 10 on each side, at least 90. At scale
    // 1 a caption of 60 gives 80, raised to 90, and one of 100 gives 120. It must be known before
    // the window is resized, because a WM_SIZE raised by that runs Layout.
    m_nButtonWidth = std::max(ZE_GetMaxTextWidthById(ids, 2, ButtonFont()) + 2 * ZE_ScaleInt(10), ZE_ScaleInt(90));
    ZE_SetScaledWindowSize(this, 618, 690);
    ui::RECT client{};
    GetClientRect(&client);
    Layout(client.right, client.bottom);
    return ui::TRUE;
}

void CZEOptionDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    const gdi::HFONT font = ButtonFont();
    CZEOptionBaseDlg::SetFont(m_btnClose, font);
    CZEOptionBaseDlg::SetFont(m_btnResetAll, font);
}

void CZEOptionDlg::Layout(int cx, int cy)
{
    // WM_SIZE can arrive before OnInitDialog has made the buttons; the last one made serves as the
    // sign that they are there.
    if (cx <= 0 || cy <= 0 || !m_btnResetAll.GetSafeHwnd())
        return;
    const int strip = ZE_ScaleInt(kStripHeight), top = strip + ZE_ScaleInt(kSeparator);
    if (m_pTabBar)
        CZEOptionBaseDlg::Place(*m_pTabBar, 0, 0, cx, strip);
    if (m_pTabDlg)
        CZEOptionBaseDlg::Place(*m_pTabDlg, 0, top, cx, cy - top - ZE_ScaleInt(kBottomBand));
    const int y = cy - ZE_ScaleInt(54), w = m_nButtonWidth, h = ZE_ScaleInt(30);
    CZEOptionBaseDlg::Place(m_btnResetAll, ZE_ScaleInt(24), y, w, h);
    CZEOptionBaseDlg::Place(m_btnClose, cx - ZE_ScaleInt(24) - w, y, w, h);
    // The lines Paint draws depend on the client size, so they are drawn anew after each layout.
    Invalidate();
}

void CZEOptionDlg::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (!dc)
        return;
    ui::RECT client{};
    GetClientRect(&client);
    const int strip = ZE_ScaleInt(kStripHeight);
    dc->FillSolidRect(ui::RECT{0, strip, client.right, strip + ZE_ScaleInt(kSeparator)}, kLine);
    const int line = client.bottom - ZE_ScaleInt(kBottomBand);
    dc->FillSolidRect(ui::RECT{0, line, client.right, line + 1}, kLine);
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEOptionDlg::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    // For a tab command lParam is the button's id. A negative page means the id is no tab, and the
    // page already shown is not activated again.
    if (code == ZE_NOTIFY_TAB_COMMAND) {
        const int page = ZE_OptionTabOfButton(int(lParam));
        if (page >= 0 && m_pTabDlg && m_pTabDlg->m_nActivePage != page)
            m_pTabDlg->SetActivePage(page);
    } else if (code == ZE_NOTIFY_POPUP_CLOSE) {
        // The language changed: saved now, the program starts again.
        SaveSettings();
        EndDialog(ui::kit::IDOK);
        // The opener reads this after the modal run has returned, so it may be set after
        // EndDialog.
        m_bRestart = 1;
    }
    return 1;
}

void CZEOptionDlg::Close()
{
    SaveSettings();
    EndDialog(ui::kit::IDOK);
}

void CZEOptionDlg::OnCancel() { Close(); }

ui::LRESULT CZEOptionDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    // OnCreate has already passed the message to the base class, so its result is returned
    // directly; going on to the call at the end would handle creation twice.
    case ui::WM_CREATE: return OnCreate(reinterpret_cast<ui::CREATESTRUCTW*>(lParam));
    case ui::WM_SIZE:
        if (ui::LOWORD(lParam) > 0 && ui::HIWORD(lParam) > 0)
            Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    case ui::WM_PAINT: Paint(); return 0;
    case ui::WM_CLOSE: Close(); return 0;
    case ui::WM_COMMAND:
        if (ui::HIWORD(wParam) == ui::BN_CLICKED) {
            if (ui::LOWORD(wParam) == ID_CLOSE) {
                Close();
                return 0;
            }
            if (ui::LOWORD(wParam) == ID_RESET_ALL) {
                if (m_pTabDlg)
                    m_pTabDlg->ResetAll();
                return 0;
            }
        }
        break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
