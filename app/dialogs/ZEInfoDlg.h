// CZEInfoDlg: the information dialog (template 400). A tab bar (template
// 401) chooses one of two pages in the page host (template 402): the
// program's version with the update check's result, and the licence text
// (ZEInfoPages.h). Close (IDOK) and the product's web page at the bottom.
// The frame opens it only online. UI thread; modal on the frame's stack.
#pragma once

#include <memory>
#include <vector>

#include "ZEButton.h"
#include "ZEDialog.h"
#include "ZEInfoPages.h"
#include "ZETabDialog.h"

inline constexpr ui::UINT ZE_INFO_TEMPLATE = 400, ZE_INFO_TABBAR_TEMPLATE = 401, ZE_INFO_PAGES_TEMPLATE = 402;

// The two tab buttons; a click selects its tab and tells the parent
// (ZE_CTRL_NOTIFY code 4 with the button's id). Tabs too wide for the bar
// break into lines, the first shown.
class CZEInfoTabBar : public CZEDialog {
public:
    enum : int { ID_TAB_VERSION = 11025, ID_TAB_LICENSE = 11026 };
    static constexpr int kTabs = 2;

    explicit CZEInfoTabBar(ui::Wnd* parent);

    ui::BOOL OnInitDialog() override;
    // The tab font, once the dialog font reached the tabs.
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void InitTabs();
    // Each tab's width and the total with the gaps between them.
    std::vector<int> MeasureTabs(int& total) const;
    void LayoutTabs(int width);
    void PlaceTabs();
    void SelectTab(int index);

    CZEButton m_tabs[kTabs];
    std::vector<int> m_lineStarts; // where each later line starts, then the tab count
    int m_nCurTab = 0;
    int m_nCurLine = -1; // -1: one line
    bool m_bLayoutValid = false;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};

// The page host: the version and the licence pages in its tab window; the
// version page's update button (code 4, 11033) goes on to the dialog.
class CZEInfoTabDlg : public CZETabDialog {
public:
    explicit CZEInfoTabDlg(ui::Wnd* parent);
    ~CZEInfoTabDlg() override;

    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;

    std::unique_ptr<CZEInfoPageVersionDlg> m_pVersion;
    std::unique_ptr<CZEInfoPageLicenseDlg> m_pLicense;

protected:
    int OnCreate(ui::CREATESTRUCTW* create) override;
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};

class CZEInfoDlg : public CZEDialog {
public:
    enum : int { ID_CLOSE = 11028, ID_WEB = 11027 };

    explicit CZEInfoDlg(ui::Wnd* parent);
    ~CZEInfoDlg() override;

    ui::BOOL OnInitDialog() override;
    // The buttons' font, once every child has the dialog's.
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    // Code 4: a tab chooses its page; close or the update button end with
    // IDOK.
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void Layout(int cx, int cy);

    CZERoundButton m_btnClose, m_btnWeb;
    std::unique_ptr<CZEInfoTabBar> m_pTabBar;
    std::unique_ptr<CZEInfoTabDlg> m_pPages;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};
