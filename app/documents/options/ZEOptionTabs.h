// The options dialog's two inner windows: CZEOptionTabBar, the strip of four
// tab buttons at the top (only the first row shows when they do not fit),
// which reports a chosen tab to the options dialog (ZE_CTRL_NOTIFY code 4
// with the button's id), and CZEOptionTabDlg, the tab dialog that owns and
// hosts the four pages and resets every value. Both belong to the options
// dialog; UI thread only.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ZEButton.h"
#include "ZEDialog.h"
#include "ZETabDialog.h"

class CZEOptionBaseDlg;
class CZEOptionPageGeneral;
class CZEOptionPageEdit;
class CZEOptionPageSave;
class CZEOptionPageHotkey;

inline constexpr ui::UINT ZE_OPTION_TAB_BAR_TEMPLATE = 296, ZE_OPTION_TAB_DLG_TEMPLATE = 297;

// One tab: its button, its text and its page template, in strip order. The
// Save page's tab has a text of its own: the save command's reads "Save Project".
struct SZE_OPTION_TAB {
    int buttonId;
    int textId;
    ui::UINT pageTemplate;
};
inline constexpr std::array<SZE_OPTION_TAB, 4> ZE_OPTION_TABS = {{
    {10869, 6675, 306},
    {11008, 6848, 313},
    {11325, 9620, 469},
    {10871, 6676, 302},
}};
// The tab index of a tab button id, -1 for another id.
int ZE_OptionTabOfButton(int buttonId);

class CZEOptionTabBar : public CZEDialog {
public:
    explicit CZEOptionTabBar(ui::Wnd* parent);

    ui::BOOL OnInitDialog() override;
    // Measures the tabs (once per width) and shows the shown row's buttons;
    // width -1: the client width.
    void Layout(int width = -1);
    // A tab button's click: the tab becomes current and the options dialog
    // hears of it.
    void ChooseTab(int index);

    std::array<CZEButton, 4> m_buttons;
    int m_nCurrent = 0;
    std::vector<int> m_rowBreaks;
    int m_nShownRow = -1;
    uint8_t m_nLaidOut = 0;
    gdi::HFONT m_pTabFont = nullptr;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    std::array<int, 4> m_widths{};
};

class CZEOptionTabDlg : public CZETabDialog {
public:
    // optionDlg: the window that hears of a language change.
    CZEOptionTabDlg(ui::Wnd* parent, ui::Wnd* optionDlg);
    ~CZEOptionTabDlg() override;

    void SetActivePage(int index);
    // Asks 6680; on Yes every value but the language goes back to its
    // default and every page shows it.
    void ResetAll();
    CZEOptionBaseDlg* GetPage(int index) const;

    int m_nActivePage = -1;
    std::unique_ptr<CZEOptionPageGeneral> m_pGeneral;
    std::unique_ptr<CZEOptionPageEdit> m_pEdit;
    std::unique_ptr<CZEOptionPageSave> m_pSave;
    std::unique_ptr<CZEOptionPageHotkey> m_pHotkey;

protected:
    int OnCreate(ui::CREATESTRUCTW* create) override;
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    ui::Wnd* m_pOptionDlg;
};
