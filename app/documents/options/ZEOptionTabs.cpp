/*
 * Runs the options' tab strip and the dialog that holds the four pages. A click on the strip
 * reaches ChooseTab, which marks the button and sends its id to the parent window; the strip never
 * calls the tab dialog itself, whose page is switched through SetActivePage. Both sides rely on
 * the order of ZE_OPTION_TABS: one index stands for the button, its text and the page from
 * GetPage. The tab dialog creates the pages in OnCreate, refreshes them after a full reset and
 * destroys them in its destructor.
 */
#include "ZEOptionTabs.h"

#include <numeric>

#include "ZEAppSettingStore.h"
#include "ZEMessageBox.h"
#include "ZENotifyCodes.h"
#include "ZEOptionPageEdit.h"
#include "ZEOptionPageGeneral.h"
#include "ZEOptionPageHotkey.h"
#include "ZEOptionPageSave.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Window.h"

namespace {

constexpr int kResetAllQuestion = 6680;

} // namespace

int ZE_OptionTabOfButton(int buttonId)
{
    for (size_t i = 0; i < ZE_OPTION_TABS.size(); ++i)
        if (ZE_OPTION_TABS[i].buttonId == buttonId)
            return int(i);
    return -1;
}

// ---- tab strip ----

CZEOptionTabBar::CZEOptionTabBar(ui::Wnd* parent) : CZEDialog(ZE_OPTION_TAB_BAR_TEMPLATE, parent)
{
    m_nFlags |= ZE_DLG_AFTER_INIT | ZE_DLG_ESC_PASSES;
    const CZEUIResources* resources = CZEUIResources::Get();
    // Without the resources object the base size counts as 0, which leaves a font size of 8.
    m_pTabFont = ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 8, ZE_FONT_BOLD);
}

ui::BOOL CZEOptionTabBar::OnInitDialog()
{
    // Shown once laid out: only the first row may fit.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        CZEOptionBaseDlg::CreateTabButton(m_buttons[i], this, ZE_OPTION_TABS[i].buttonId, ZE_OPTION_TABS[i].textId,
                                          ui::WS_CHILD);
    CZEDialog::OnInitDialog();
    for (CZEButton& button : m_buttons)
        if (button.GetSafeHwnd() && m_pTabFont)
            button.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_pTabFont), ui::FALSE);
    // Marks the starting tab without notifying the parent; only ChooseTab does that.
    m_buttons[size_t(m_nCurrent)].SetSelect(true, false);
    Layout();
    return ui::TRUE;
}

// Works in two steps: bit 0 of m_nLaidOut tells whether the widths and row breaks are up to date,
// and they are computed only when it is clear. Placing and hiding the buttons happens on every
// call.
void CZEOptionTabBar::Layout(int width)
{
    if (width < 0) {
        ui::RECT client{};
        GetClientRect(&client);
        width = client.right;
    }
    const int count = int(m_buttons.size());
    if (!(m_nLaidOut & 1)) {
        for (int i = 0; i < count; ++i) {
            const CVXWString text = ZE_GetResText(ZE_OPTION_TABS[size_t(i)].textId);
            m_widths[size_t(i)] = ZE_GetTextWidth(text.GetString(), m_pTabFont) + 2 * ZE_ScaleInt(10);
        }
        const int total = std::accumulate(m_widths.begin(), m_widths.end(), 0) + 3 * ZE_ScaleInt(10);
        const int available = width - ZE_ScaleInt(20);
        m_rowBreaks.clear();
        // Example at 100% scale: widths 100, 120, 80 and 90 total 390 + 30 = 420, but a 400-wide
        // strip offers 380. The running sum reaches 340 at the third tab and 450 at the fourth, so
        // a row breaks before index 3. m_rowBreaks becomes {3, 4} and row 0 shows the first three
        // tabs.
        if (total > available) {
            int sum = 0;
            for (int i = 0; i < count; ++i) {
                sum += m_widths[size_t(i)];
                // A first tab wider than the strip still makes a row of its own.
                if (i > 0 && available < sum - 3) {
                    m_rowBreaks.push_back(i);
                    sum = m_widths[size_t(i)];
                }
                sum += ZE_ScaleInt(20);
            }
            m_rowBreaks.push_back(count);
            m_nShownRow = 0;
        } else {
            m_nShownRow = -1;
        }
        m_nLaidOut |= 1;
    }
    int first = 0, end = count;
    // m_rowBreaks holds each row's end, one past its last tab, so a row starts where the previous
    // one ends. With m_nShownRow at -1 the full range stays and all tabs show.
    if (m_nShownRow >= 0 && m_nShownRow < int(m_rowBreaks.size())) {
        first = m_nShownRow == 0 ? 0 : m_rowBreaks[size_t(m_nShownRow - 1)];
        end = m_rowBreaks[size_t(m_nShownRow)];
    }
    int x = ZE_ScaleInt(10);
    // Puts the lower edge of the 34-high tabs at 51: the top is 17 at 100% scale.
    const int y = ZE_ScaleInt(51) - ZE_ScaleInt(34);
    for (int i = 0; i < count; ++i) {
        CZEButton& button = m_buttons[size_t(i)];
        if (!button.GetSafeHwnd())
            continue;
        if (i < first || i >= end) {
            button.ShowWindow(ui::SW_HIDE);
            continue;
        }
        CZEOptionBaseDlg::Place(button, x, y, m_widths[size_t(i)], ZE_ScaleInt(34));
        button.ShowWindow(ui::SW_SHOW);
        x += m_widths[size_t(i)] + ZE_ScaleInt(5);
    }
}

void CZEOptionTabBar::ChooseTab(int index)
{
    if (index < 0 || index >= int(m_buttons.size()))
        return;
    // Choosing the current tab again skips the deselection, but the parent is still notified
    // below.
    if (index != m_nCurrent) {
        m_buttons[size_t(m_nCurrent)].SetSelect(false, true);
        m_nCurrent = index;
    }
    m_buttons[size_t(index)].SetSelect(true, true);
    // SendMessage returns only after the parent has handled the notice, so m_nCurrent and the
    // button's mark are set before it.
    if (const ui::HWND parent = ui::GetParent(m_hWnd))
        ui::SendMessage(parent, ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_TAB_COMMAND, ui::LPARAM(ZE_OPTION_TABS[size_t(index)].buttonId));
}

ui::LRESULT CZEOptionTabBar::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_SIZE:
        // Sizes that come before the first layout are ignored, since OnInitDialog does that layout
        // itself. Later ones clear bit 0, so the tabs are measured and split into rows again for
        // the new width.
        if (ui::LOWORD(lParam) > 0 && ui::HIWORD(lParam) > 0 && (m_nLaidOut & 1)) {
            m_nLaidOut &= uint8_t(~1);
            Layout(ui::LOWORD(lParam));
        }
        break;
    case ui::WM_COMMAND:
        if (ui::HIWORD(wParam) == ui::BN_CLICKED)
            if (const int tab = ZE_OptionTabOfButton(ui::LOWORD(wParam)); tab >= 0) {
                ChooseTab(tab);
                return 0;
            }
        break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// ---- tab dialog ----

CZEOptionTabDlg::CZEOptionTabDlg(ui::Wnd* parent, ui::Wnd* optionDlg)
    : CZETabDialog(ZE_OPTION_TAB_DLG_TEMPLATE, parent), m_pOptionDlg(optionDlg)
{
    m_nFlags |= ZE_DLG_ESC_PASSES;
}

CZEOptionTabDlg::~CZEOptionTabDlg()
{
    // Each page's window before its object, in tab order.
    auto destroy = [](auto& page) {
        // The window goes while the page object is still complete, so the page's own WindowProc
        // can handle the closing messages. A page that was never created, after a failed OnCreate,
        // is skipped.
        if (page && page->GetSafeHwnd())
            page->DestroyWindow();
        page.reset();
    };
    destroy(m_pGeneral);
    destroy(m_pEdit);
    destroy(m_pSave);
    destroy(m_pHotkey);
}

// The order of the cases has to match ZE_OPTION_TABS, because OnCreate pairs each page with the
// text at the same index.
CZEOptionBaseDlg* CZEOptionTabDlg::GetPage(int index) const
{
    switch (index) {
    case 0: return m_pGeneral.get();
    case 1: return m_pEdit.get();
    case 2: return m_pSave.get();
    case 3: return m_pHotkey.get();
    default: return nullptr;
    }
}

int CZEOptionTabDlg::OnCreate(ui::CREATESTRUCTW* create)
{
    if (CZETabDialog::OnCreate(create) == -1)
        return -1;
    // The pages are children of m_wndTab, so the base OnCreate has to run before them. If one
    // fails, -1 stops the creation and the destructor cleans up those already made.
    m_pGeneral = std::make_unique<CZEOptionPageGeneral>(&m_wndTab, m_pOptionDlg);
    if (!m_pGeneral->Create(ZE_OPTION_GENERAL_TEMPLATE, &m_wndTab))
        return -1;
    m_pEdit = std::make_unique<CZEOptionPageEdit>(&m_wndTab);
    if (!m_pEdit->Create(ZE_OPTION_EDIT_TEMPLATE, &m_wndTab))
        return -1;
    m_pSave = std::make_unique<CZEOptionPageSave>(&m_wndTab);
    if (!m_pSave->Create(ZE_OPTION_SAVE_TEMPLATE, &m_wndTab))
        return -1;
    m_pHotkey = std::make_unique<CZEOptionPageHotkey>(&m_wndTab);
    if (!m_pHotkey->Create(ZE_OPTION_HOTKEY_TEMPLATE, &m_wndTab))
        return -1;
    for (int i = 0; i < 4; ++i) {
        const CVXWString text = ZE_GetResText(ZE_OPTION_TABS[size_t(i)].textId);
        // A missing text becomes an empty caption, so AddTab never gets a null pointer.
        m_wndTab.AddTab(GetPage(i), text.GetString() ? text.GetString() : u"");
        // The host shows its active page; the others wait hidden.
        GetPage(i)->ShowWindow(i == 0 ? ui::SW_SHOW : ui::SW_HIDE);
    }
    m_nActivePage = 0;
    m_nActiveTab = 0;
    return 0;
}

void CZEOptionTabDlg::SetActivePage(int index)
{
    // Choosing the page already shown does nothing, and an index outside 0 to 3 is ignored, as
    // GetPage has no page for it.
    if (index == m_nActivePage || index < 0 || index > 3)
        return;
    m_nActivePage = index;
    m_nActiveTab = index;
    m_wndTab.SetActiveTab(index, false);
}

void CZEOptionTabDlg::ResetAll()
{
    if (!ZE_AskYesNoById(kResetAllQuestion, m_hWnd))
        return;
    // The store is reached through the General page. Without one nothing is reset, but the pages
    // are still refreshed below.
    if (CZEAppSettingStore* store = m_pGeneral ? m_pGeneral->m_pStore : nullptr) {
        // The interface language keeps its value: the resets reread the
        // registry, which may not give it back (no registry key).
        uint8_t language = 0;
        store->GetValue(4, 0, language);
        store->ResetFolders(0);
        store->ResetAll();
        // Zero means that no language was read, so nothing is written back and the value left by
        // the reset stands.
        if (language)
            store->SetValue(4, 0, language);
    }
    // Runs after the language is restored, so the pages show the final values.
    for (int i = 0; i < 4; ++i)
        if (CZEOptionBaseDlg* page = GetPage(i))
            page->Refresh();
}

ui::LRESULT CZEOptionTabDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // Creation returns here because OnCreate calls the base version itself; passing the message on
    // would run it twice.
    if (message == ui::WM_CREATE)
        return OnCreate(reinterpret_cast<ui::CREATESTRUCTW*>(lParam));
    return CZETabDialog::WindowProc(message, wParam, lParam);
}
