/*
 * Runs a column of buttons on a flat background: two project buttons at the top and the help
 * entries stacked up from the bottom. OnInitDialog creates and styles them, but they get their
 * places only when WM_SIZE reaches Layout. A click arrives as WM_COMMAND and RunButton turns its
 * id into a command posted to the main frame or a web page to open. The kHelp table drives the
 * creation, the stacking and the page lookup of the help entries.
 */
#include "ZEHomeCtrlBar.h"

#include "ZEConnection.h"
#include "ZEHomeLook.h"
#include "ZEMemDC.h"
#include "ZEMenuCommands.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEUIShared.h"
#include "ZEWebAddresses.h"
#include "ZEWnd.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

constexpr gdi::COLORREF kBackground = 0x222222;

using zeui::S;

// The help entries from the top: id, text, images (normal, hot, disabled,
// held), the page opened (none: the notices command).
struct HelpRow {
    int id;
    int text;
    int images[4];
    bool web;
    EZE_WEB_PAGE page;
};
// Row i belongs to m_help[i], so the order here is the order on screen. A new row also needs
// another element in m_help and its colours in the constructor, or the loops would index past the
// array.
constexpr HelpRow kHelp[] = {
    {CZEHomeCtrlBar::ID_NOTICE, 6535, {3898, 3897, 3896, 3899}, false, EZE_WEB_PAGE::Support},
    {CZEHomeCtrlBar::ID_TUTORIAL, 7224, {3506, 3505, 3504, 3507}, true, EZE_WEB_PAGE::TutorialVideo},
    {CZEHomeCtrlBar::ID_GUIDE, 7225, {3489, 3488, 3487, 3490}, true, EZE_WEB_PAGE::UserGuide},
    {CZEHomeCtrlBar::ID_CENTRE, 7226, {3481, 3480, 3479, 3482}, true, EZE_WEB_PAGE::HelpCentre},
    {CZEHomeCtrlBar::ID_SUPPORT, 7639, {4031, 4032, 4033, 4034}, true, EZE_WEB_PAGE::Support},
};

} // namespace

CZEHomeCtrlBar::CZEHomeCtrlBar(ui::Wnd* parent)
    : CZEDialog(ZE_HOME_BAR_TEMPLATE, parent), m_btnNew(kBackground, false, 0x353535),
      m_btnOpen(kBackground, false, false, 0x353535),
      m_help{{kBackground, false, 0x353535}, {kBackground, false, 0x353535}, {kBackground, false, 0x353535},
             {kBackground, false, 0x353535}, {kBackground, false, 0x353535}}
{
}

ui::BOOL CZEHomeCtrlBar::Create(ui::Wnd* parent) { return CZEDialog::Create(ZE_HOME_BAR_TEMPLATE, parent); }

ui::BOOL CZEHomeCtrlBar::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    const gdi::HFONT font = ZE_HomeFont(9, false), tileFont = ZE_HomeFont(11, true);
    // A null font is skipped and the button keeps the one it has.
    const auto withFont = [](CZEButton& button, gdi::HFONT f) {
        if (f)
            button.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(f), 0);
    };
    ZE_CreateHomeButton(m_btnNew, ID_NEW, 6108, this);
    m_btnNew.SetImages(3501, 3500, 3499, 3502, 0);
    m_btnNew.SetFaceColors(0x353535, 0x353535, 0x2D2D2D, 0x2D2D2D, false);
    // Added with |= so that content flags already set on the button survive.
    m_btnNew.m_nContentFlags |= ZE_BTN_ICON_ABOVE;
    m_btnNew.m_nVertInset = S(25);
    m_btnNew.m_nImageMargin = S(20);
    m_btnNew.SetTextColors(0xFFFFFF, 0xFFFFFF, 0xFFFFFF);
    withFont(m_btnNew, tileFont);
    ZE_CreateHomeButton(m_btnOpen, ID_OPEN, 6081, this);
    m_btnOpen.SetBackImage(3332);
    m_btnOpen.SetTextColors(0xDDDDDD, 0xFFFFFF, 0xFFFFFF);
    withFont(m_btnOpen, ZE_HomeFont(9, true));
    for (int i = 0; i < int(std::size(kHelp)); ++i) {
        CZERoundIconTextButton& button = m_help[i];
        const HelpRow& row = kHelp[i];
        ZE_CreateHomeButton(button, row.id, row.text, this);
        button.SetImages(row.images[0], row.images[1], row.images[2], row.images[3], 0);
        button.SetFaceColors(0x222222, 0x2D2D2D, 0x2D2D2D, 0x222222, false);
        button.m_nHorzInset = S(12);
        button.m_nImageMargin = S(6);
        withFont(button, font);
    }
    return result;
}

void CZEHomeCtrlBar::RunButton(int id)
{
    switch (id) {
    // The current home mode travels with the command as its parameter.
    case ID_NEW: ZE_PostToMainFrame(ZE_FRAME_CMD_NEW_PROJECT, m_nHomeMode); return;
    case ID_OPEN: ZE_PostToMainFrame(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_OPEN_PROJECT); return;
    case ID_NOTICE: ZE_PostToMainFrame(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_NOTICE); return;
    default: break;
    }
    // Reached by ids the switch does not handle; one that matches no web row does nothing. The
    // address is looked up at the click, so it follows the language setting of that moment.
    for (const HelpRow& row : kHelp)
        if (row.id == id && row.web)
            ZE_OpenUrlIfOnline(ZE_GetWebAddress(row.page, ZE_GetLanguageSetting()).GetString(), GetSafeHwnd());
}

void CZEHomeCtrlBar::Layout(int width, int height)
{
    const int F = ui::Screen::GetSystemMetrics(ui::SM_CXFIXEDFRAME);
    // The left edge is drawn in by the frame width, which is not scaled, while the right margin
    // stays at 40. With a frame of 3 at 100 % and a width of 300, x is 35 and w is 225; the first
    // button then covers 40 to 207 and the second 217 to 259.
    const int x = S(40) - S(2) - F, w = width - x - S(40), row = S(42);
    if (m_btnNew.GetSafeHwnd())
        m_btnNew.MoveWindow(x, S(40), w, S(167));
    if (m_btnOpen.GetSafeHwnd())
        m_btnOpen.MoveWindow(x, S(40) + S(167) + S(10), w, row);
    // Stacked from the bottom up, so the last table row is the lowest: at a height of 600 and 100
    // % the five rows start at 518, 476, 434, 392 and 350. y moves on even past a button without a
    // window, which keeps the others in place.
    int y = height - S(40) - row;
    for (int i = int(std::size(kHelp)) - 1; i >= 0; --i, y -= row)
        if (m_help[i].GetSafeHwnd())
            m_help[i].MoveWindow(x, y, w, row);
}

void CZEHomeCtrlBar::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (!dc)
        return;
    ui::RECT client;
    GetClientRect(&client);
    // The same colour is passed to the buttons as their background, so their surroundings blend
    // into the bar.
    dc->FillSolidRect(client, kBackground);
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEHomeCtrlBar::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND:
        // A nonzero high word is a notification other than a plain click. Those and swallowed
        // clicks are dropped here without reaching the base class.
        if (ZE_IsSwallowedClick(wParam, lParam) || ui::HIWORD(wParam) != 0)
            return 0;
        RunButton(ui::LOWORD(wParam));
        return 0;
    case ui::WM_SIZE:
        // A width of 0 would make the button width in Layout negative, so the old places are kept
        // until a real size arrives.
        if (ui::LOWORD(lParam) > 0)
            Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
