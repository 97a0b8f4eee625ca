// CZEOptionDlg: the program's settings window (template 295). A strip of four
// tabs, the page of the chosen tab (general, edit, save, shortcut keys), a
// close button and a reset-all button; no cancel: every page writes its
// changes into the settings store at once, and closing (the button, the
// title bar or Esc) writes the settings file and the registry values. A
// language change saves, ends the dialog and asks the opener for a restart.
// The main frame makes it on its stack and runs it modally; UI thread only.
#pragma once

#include <memory>

#include "ZEButton.h"
#include "ZEDialog.h"

class CZEOptionTabBar;
class CZEOptionTabDlg;

inline constexpr ui::UINT ZE_OPTION_TEMPLATE = 295;

class CZEOptionDlg : public CZEDialog {
public:
    enum : int { ID_CLOSE = 10867, ID_RESET_ALL = 10868 };

    explicit CZEOptionDlg(ui::Wnd* parent);
    ~CZEOptionDlg() override;

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;
    // Esc, the title bar's close and the close button: save, then IDOK.
    void OnCancel() override;
    void OnOK() override {}
    void Close();
    void Layout(int cx, int cy);

    // The drop mode (5, 8) as the Edit page read it when it was made.
    uint8_t GetOpenDropMode() const { return m_nOpenDropMode; }

    std::unique_ptr<CZEOptionTabBar> m_pTabBar;
    std::unique_ptr<CZEOptionTabDlg> m_pTabDlg;
    CZERoundButton m_btnClose;
    CZERoundBDerButton m_btnResetAll;
    int m_nButtonWidth = 0;
    int m_bRestart = 0;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int OnCreate(ui::CREATESTRUCTW* create);
    void Paint();

    uint8_t m_nOpenDropMode = 0;
};
