/*
 * Shows two tabbed pages in a modal dialog with two buttons below them. WM_CREATE makes the tab
 * bar and the page host as children; OnInitDialog then sizes the dialog, adds the buttons and runs
 * Layout. A tab click goes from the bar's WM_COMMAND to SelectTab, which moves the highlight, and
 * on as a ZE_CTRL_NOTIFY to CZEInfoDlg::OnCtrlNotify, which has the host switch pages. The update
 * button's notice passes through the host in the same form and ends the dialog. Tab ids, kTabTexts
 * and the order of the AddTab calls have to agree, since one index serves all three.
 */
#include "ZEInfoDlg.h"

#include <algorithm>

#include "ZEConnection.h"
#include "ZEHomeLook.h"
#include "ZEInfoLook.h"
#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIText.h"
#include "ZEWebAddresses.h"
#include "ui/Window.h"

namespace {

constexpr int kTitle = 6541, kCloseText = 6544, kWebText = 6543;
constexpr int kTabTexts[CZEInfoTabBar::kTabs] = {6540, 6943};
constexpr int kBarHeight = 51, kTabHeight = 34;

using zeui::Text;

} // namespace

// --- the tab bar ---

CZEInfoTabBar::CZEInfoTabBar(ui::Wnd* parent) : CZEDialog(ZE_INFO_TABBAR_TEMPLATE, parent)
{
    m_nFlags |= ZE_DLG_ESC_PASSES | ZE_DLG_AFTER_INIT;
    // One less than the size the base constructor left, not a fixed 8.
    m_nFontSize += 8 - 9;
}

ui::BOOL CZEInfoTabBar::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    InitTabs();
    return ui::TRUE;
}

void CZEInfoTabBar::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    if (gdi::HFONT font = ZE_HomeFont(8, true))
        for (CZEButton& tab : m_tabs)
            tab.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 1);
}

void CZEInfoTabBar::InitTabs()
{
    gdi::HFONT font = ZE_HomeFont(8, true);
    for (int i = 0; i < kTabs; ++i) {
        CZEButton& tab = m_tabs[i];
        if (!tab.GetSafeHwnd())
            ZE_CreateHomeButton(tab, ID_TAB_VERSION + i, kTabTexts[i], this);
        tab.SetFaceColors(ZE_INFO_FACE, ZE_INFO_FACE, ZE_INFO_FACE, ZE_INFO_FACE, false);
        tab.SetTextColors(0xAAAAAA, 0xFFFFFF, 0xFFFFFF, 0x444444);
        if (font)
            tab.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
        tab.SetSelect(i == m_nCurTab, true);
    }
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    LayoutTabs(client.right);
}

std::vector<int> CZEInfoTabBar::MeasureTabs(int& total) const
{
    gdi::HFONT font = ZE_HomeFont(8, true);
    std::vector<int> widths;
    total = 0;
    for (int i = 0; i < kTabs; ++i) {
        // Text width plus 10 of padding on each side; at 100 % texts of 60 and 50 give 80 and 70,
        // and with one gap of 10 a total of 160.
        widths.push_back(ZE_GetTextWidth(Text(kTabTexts[i]).c_str(), font) + 2 * ZE_ScaleInt(10));
        total += widths.back();
    }
    total += ZE_ScaleInt(10) * (kTabs - 1);
    return widths;
}

void CZEInfoTabBar::LayoutTabs(int width)
{
    if (m_bLayoutValid)
        return;
    int total = 0;
    const std::vector<int> widths = MeasureTabs(total);
    m_lineStarts.clear();
    const int room = width - ZE_ScaleInt(20);
    if (room < total) {
        int sum = 0;
        for (int i = 0; i < kTabs; ++i) {
            sum += widths[size_t(i)];
            // With those widths, a bar of 170 leaves room for 150, less than 160, so lines are
            // needed. After tab 0 sum is 80 + 20 = 100, with tab 1 it is 170, and 150 < 167 starts
            // a line at tab 1. The test on i keeps a first tab that is too wide from opening an
            // empty line.
            if (i > 0 && room < sum - ZE_ScaleInt(3)) {
                m_lineStarts.push_back(i);
                sum = widths[size_t(i)];
            }
            sum += ZE_ScaleInt(20);
        }
        m_lineStarts.push_back(kTabs);
        m_nCurLine = 0;
    } else {
        m_nCurLine = -1;
    }
    m_bLayoutValid = true;
    PlaceTabs();
}

void CZEInfoTabBar::PlaceTabs()
{
    int total = 0;
    const std::vector<int> widths = MeasureTabs(total);
    int first = 0, end = kTabs;
    if (m_nCurLine >= 0 && size_t(m_nCurLine) < m_lineStarts.size()) {
        first = m_nCurLine == 0 ? 0 : m_lineStarts[size_t(m_nCurLine) - 1];
        end = m_lineStarts[size_t(m_nCurLine)];
    }
    int x = ZE_ScaleInt(10);
    // The 34-high tabs stand on the bottom of the 51-high bar, 17 down at 100 %.
    const int y = ZE_ScaleInt(kBarHeight - kTabHeight);
    for (int i = 0; i < kTabs; ++i) {
        CZEButton& tab = m_tabs[i];
        if (!tab.GetSafeHwnd())
            continue;
        if (i < first || i >= end) {
            tab.ShowWindow(ui::SW_HIDE);
            continue;
        }
        tab.SetWindowPos(nullptr, x, y, widths[size_t(i)], ZE_ScaleInt(kTabHeight),
                         ui::SWP_NOZORDER | ui::SWP_NOACTIVATE | ui::SWP_SHOWWINDOW);
        x += widths[size_t(i)] + ZE_ScaleInt(10);
    }
}

void CZEInfoTabBar::SelectTab(int index)
{
    if (index < 0 || index >= kTabs)
        return;
    // Clearing the old tab first matters when index is the current tab: the other order would
    // leave it unselected.
    m_tabs[m_nCurTab].SetSelect(false, true);
    m_tabs[index].SetSelect(true, true);
    m_nCurTab = index;
}

ui::LRESULT CZEInfoTabBar::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND: {
        const int id = ui::LOWORD(wParam);
        if (id == ID_TAB_VERSION || id == ID_TAB_LICENSE) {
            SelectTab(id - ID_TAB_VERSION);
            if (ui::Wnd* parent = GetParent())
                parent->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_TAB_COMMAND, id);
            return 0;
        }
        break;
    }
    case ui::WM_SIZE:
        // Sizes that arrive before InitTabs has made the first layout are ignored; that layout
        // reads the client width itself.
        if (ui::LOWORD(lParam) > 0 && ui::HIWORD(lParam) > 0 && m_bLayoutValid) {
            m_bLayoutValid = false;
            LayoutTabs(ui::LOWORD(lParam));
        }
        break;
    default: break;
    }
    ui::LRESULT answer = 0;
    if (ZE_InfoFaceMessage(*this, message, {}, answer))
        return answer;
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// --- the page host ---

CZEInfoTabDlg::CZEInfoTabDlg(ui::Wnd* parent) : CZETabDialog(ZE_INFO_PAGES_TEMPLATE, parent)
{
    m_nFlags |= ZE_DLG_ESC_PASSES;
}

CZEInfoTabDlg::~CZEInfoTabDlg()
{
    // The page windows go while both page objects still exist; the unique_ptrs free the objects
    // after this body.
    for (CZEDialog* page : {static_cast<CZEDialog*>(m_pVersion.get()), static_cast<CZEDialog*>(m_pLicense.get())})
        if (page && page->GetSafeHwnd())
            page->DestroyWindow();
}

int CZEInfoTabDlg::OnCreate(ui::CREATESTRUCTW* create)
{
    if (CZETabDialog::OnCreate(create) == -1)
        return -1;
    m_pVersion = std::make_unique<CZEInfoPageVersionDlg>(&m_wndTab, this);
    m_pLicense = std::make_unique<CZEInfoPageLicenseDlg>(&m_wndTab);
    // Answering -1 to WM_CREATE makes the creation of the host window fail, and with it the
    // dialog's, whose own WM_CREATE checks this result.
    if (!m_pVersion->Create(ZE_INFO_VERSION_TEMPLATE, &m_wndTab) ||
        !m_pLicense->Create(ZE_INFO_LICENSE_TEMPLATE, &m_wndTab))
        return -1;
    m_wndTab.AddTab(m_pVersion.get(), Text(kTabTexts[0]));
    m_wndTab.AddTab(m_pLicense.get(), Text(kTabTexts[1]));
    // The tab window makes the first page active without showing it.
    m_pVersion->ShowDialog(1);
    m_pLicense->ShowDialog(0);
    m_nActiveTab = 0;
    return 0;
}

ui::LRESULT CZEInfoTabDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    // The notice is posted rather than sent because the dialog ends on it: the call that brought
    // it here can return first.
    if (wParam == ZE_NOTIFY_TAB_COMMAND && lParam == CZEInfoPageVersionDlg::ID_UPDATE)
        if (ui::Wnd* parent = GetParent())
            parent->PostMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_TAB_COMMAND, CZEInfoPageVersionDlg::ID_UPDATE);
    return 1;
}

ui::LRESULT CZEInfoTabDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_CREATE)
        return OnCreate(reinterpret_cast<ui::CREATESTRUCTW*>(lParam));
    return CZETabDialog::WindowProc(message, wParam, lParam);
}

// --- the dialog ---

CZEInfoDlg::CZEInfoDlg(ui::Wnd* parent)
    : CZEDialog(ZE_INFO_TEMPLATE, parent), m_btnClose(ZE_INFO_FACE, false, false),
      m_btnWeb(ZE_INFO_FACE, false, false)
{
    m_nFlags |= ZE_DLG_ESC_PASSES | ZE_DLG_AFTER_INIT;
}

CZEInfoDlg::~CZEInfoDlg()
{
    m_pPages.reset();
    m_pTabBar.reset();
}

ui::BOOL CZEInfoDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    // The size comes before the centring, which reads the window's rectangle. The buttons are
    // created only after the resize, so Layout is called directly at the end to place them.
    ZE_SetScaledWindowSize(this, 500, 408);
    SetWindowText(Text(kTitle).c_str());
    ZE_CreateInfoButton(m_btnClose, ID_CLOSE, kCloseText, this);
    ZE_CreateInfoButton(m_btnWeb, ID_WEB, kWebText, this);
    ZE_CentreOverParent(*this);
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
    return ui::TRUE;
}

void CZEInfoDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    if (gdi::HFONT bold = ZE_HomeFont(9, true)) {
        m_btnClose.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(bold), 1);
        m_btnWeb.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(bold), 1);
    }
}

void CZEInfoDlg::Layout(int cx, int cy)
{
    auto s = [](int v) { return ZE_ScaleInt(v); };
    static constexpr int kTexts[] = {kCloseText, kWebText};
    const int widest = ZE_GetMaxTextWidthById(kTexts, int(std::size(kTexts)), ZE_HomeFont(9, true));
    // Both buttons share the wider text's width, at least 90: a text of 60 gives 80 and so 90, one
    // of 100 gives 120.
    const int button = std::max(widest + 2 * s(10), s(90));
    if (m_pTabBar && m_pTabBar->GetSafeHwnd())
        m_pTabBar->SetWindowPos(nullptr, 0, 0, cx, s(kBarHeight), ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    // The pages start below the bar and its 2-high line (51 + 2 = 53) and stop 65 above the
    // bottom, where the second line is drawn; max keeps a small dialog from a negative height.
    if (m_pPages && m_pPages->GetSafeHwnd())
        m_pPages->SetWindowPos(nullptr, 0, s(53), cx, std::max(0, cy - s(kBarHeight) - s(2) - s(65)),
                               ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    // At 100 %, with cx 500 and a button width of 90, Close spans 386 to 476 and the web button
    // 286 to 376.
    ZE_PlaceChild(this, ID_CLOSE, cx - button - s(24), cy - s(24) - s(30), button, s(30));
    ZE_PlaceChild(this, ID_WEB, cx - 2 * button - s(24) - s(10), cy - s(54), button, s(30));
    Invalidate();
}

ui::LRESULT CZEInfoDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (wParam != ZE_NOTIFY_TAB_COMMAND)
        return 1;
    switch (int(lParam)) {
    case CZEInfoTabBar::ID_TAB_VERSION:
    case CZEInfoTabBar::ID_TAB_LICENSE:
        if (m_pPages)
            m_pPages->SelectTab(int(lParam) - CZEInfoTabBar::ID_TAB_VERSION);
        break;
    case ID_CLOSE:
    case CZEInfoPageVersionDlg::ID_UPDATE: EndDialog(ui::kit::IDOK); break;
    default: break;
    }
    return 1;
}

ui::LRESULT CZEInfoDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        // The base handles the message before the children are made; the case then returns 0
        // itself, so the base does not get WM_CREATE twice.
        if (CZEDialog::WindowProc(message, wParam, lParam) == -1)
            return -1;
        m_pTabBar = std::make_unique<CZEInfoTabBar>(this);
        m_pPages = std::make_unique<CZEInfoTabDlg>(this);
        if (!m_pTabBar->Create(ZE_INFO_TABBAR_TEMPLATE, this) || !m_pPages->Create(ZE_INFO_PAGES_TEMPLATE, this))
            return -1;
        m_pTabBar->ShowWindow(ui::SW_SHOW);
        m_pPages->ShowWindow(ui::SW_SHOW);
        return 0;
    }
    case ui::WM_COMMAND:
        if (ui::LOWORD(wParam) == ID_CLOSE) {
            EndDialog(ui::kit::IDOK);
            return 0;
        }
        if (ui::LOWORD(wParam) == ID_WEB) {
            ZE_OpenUrlIfOnline(ZE_GetWebAddress(EZE_WEB_PAGE::Product, ZE_GetLanguageSetting()).GetString(), m_hWnd);
            return 0;
        }
        break;
    case ui::WM_SIZE:
        if (ui::LOWORD(lParam) > 0 && ui::HIWORD(lParam) > 0)
            Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    default: break;
    }
    ui::LRESULT answer = 0;
    if (ZE_InfoFaceMessage(*this, message, {{kBarHeight, 2}, {-65, 1}}, answer))
        return answer;
    return CZEDialog::WindowProc(message, wParam, lParam);
}
