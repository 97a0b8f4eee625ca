// The home screen's main panel (template 429): at the top the web banner or,
// without one, the offline slides; below the title either the recent
// projects (name, date, size; a click opens one through the main frame) or
// an empty state with a picture, two lines and a new-project button.
// CZEHomeProjectListCtrl is the recent list: 68-px rows, the hovered one
// highlighted with its full path in a tooltip. UI thread only.
#pragma once

#include <memory>
#include <string>

#include "ZEBackupListCtrl.h"
#include "ZEButton.h"
#include "ZEDialog.h"
#include "ZEHomeOfflineCtrl.h"
#include "ZEStatic.h"
#include "ZEToolTipCtrl.h"
#include "ZEWBrowser.h"

// A recent project's row: name, modification date and size columns.
class CZEHomeProjectListItem : public CZEPathListItem {
public:
    using CZEPathListItem::CZEPathListItem;

    void Draw(gdi::Dc* dc, ui::RECT& running) override;
    // The columns of a row rectangle (the vertical bar's room kept while the
    // list shows none).
    struct Columns {
        ui::RECT name, date, size;
    };
    Columns ColumnsOf(const ui::RECT& item) const;
    // The date column's text: the modification time, empty when the file's
    // status cannot be read.
    static std::u16string DateText(const VXWChar* path);
};

class CZEHomeProjectListCtrl : public CZEPathListCtrl {
public:
    static constexpr int kId = 11196;
    static constexpr int kRowHeight = 68; // at 100 %

    ~CZEHomeProjectListCtrl() override;

    // Appends a row for path (the record is the list's).
    void AddProject(const VXWChar* path);
    void DrawBackground(gdi::Dc* dc, const ui::POINT* offset) override;
    CZEToolTipCtrl* GetToolTip() const { return m_pToolTip.get(); }
    // The row whose path the tooltip shows (-1 none).
    int m_nTipIndex = -1;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void UpdateTip();
    // The path tip goes (a click opens the project and the home goes with
    // the list: no leave reaches it, and a shown tip would stay over the
    // editor).
    void HideTip();

    std::unique_ptr<CZEToolTipCtrl> m_pToolTip;
};

// The banner's pane is a member, not a base: its Create, Show and
// PreTranslateMessage would meet the dialog's own.
class CZEHomeMainDlg : public CZEDialog {
public:
    enum : int {
        ID_TITLE = 11189,
        ID_SEPARATOR = 11190,
        ID_NAME_HEADER = 11192,
        ID_DATE_HEADER = 11193,
        ID_SIZE_HEADER = 11194,
        ID_EMPTY_PICTURE = 11204,
        ID_EMPTY_LINE_1 = 11205,
        ID_EMPTY_LINE_2 = 11206,
        ID_EMPTY_NEW = 11207,
    };

    explicit CZEHomeMainDlg(ui::Wnd* parent = nullptr);
    ~CZEHomeMainDlg() override;

    ui::BOOL Create(ui::Wnd* parent);
    // Reads the recent list (settings (5, 4), most recent first) into the
    // list; missing files stay.
    void RefreshRecentProjects();
    // Keeps mode, shows the empty state or the list, then checks the banner.
    void SwitchState(int mode);
    // The banner when online and a web view navigates, else the slides
    // (whose timer restarts on their page when they stay current).
    void CheckBanner();
    // Leaving the home screen: the slides' timer stops.
    void StopSlides();

    CZEHomeProjectListCtrl& GetList() { return m_list; }
    CZEHomeOfflineCtrl& GetSlides() { return m_slides; }
    CZERoundButton& GetNewButton() { return m_btnNew; }
    const CVXWString& GetSelectedProject() const { return m_strSelected; }
    bool HasRecent() const { return m_bHasRecent; }
    int GetBannerState() const { return m_nBannerState; }
    // Whether the banner's page view exists (a web engine made it).
    bool HasBrowser() const { return m_banner.GetHost() != nullptr; }
    CZEWBrowserEx& GetBanner() { return m_banner; }
    int GetMode() const { return m_nMode; }

    ui::BOOL OnInitDialog() override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnWorkState(ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int OnCreate();
    void Layout(int width, int height);
    void Paint();
    void ShowSlides();

    CZEHomeProjectListCtrl m_list;
    CZEHomeOfflineCtrl m_slides;
    CZEWBrowserEx m_banner;
    CZEStatic m_statics[8];
    CZERoundButton m_btnNew;
    CVXWString m_strSelected;
    bool m_bHasRecent = false;
    bool m_bPictureFits = true; // the empty state's picture fits inside the frame
    int m_nMode = 1;
    int m_nBannerState = 0;
};
