// The home screen: CZEHomeFrm, a child of the main frame (id 1) holding the
// header across the top, the control bar down the left and the main panel;
// CZEHomeHeader shows the logo (mode 1, no project open) or a back button to
// the editor (mode 0), the title or the update mark, and the backup button
// while backup projects exist. The header's empty part drags the main window
// like a caption. Owned by the main frame; UI thread only.
#pragma once

#include <functional>
#include <memory>

#include "ZEBtnContents.h"
#include "ZEButton.h"
#include "ZEDialog.h"
#include "ZELineStatic.h"
#include "ZEStatic.h"
#include "ZEWnd.h"

class CZEHomeCtrlBar;
class CZEHomeMainDlg;

class CZEHomeHeader : public CZEDialog {
public:
    enum : int {
        ID_TITLE = 11208,
        ID_BACK_LABEL = 11209,
        ID_LOGO = 11210,
        ID_BACK = 11211,
        ID_UPDATE = 11213,
        ID_UPDATE_MARK = 11214,
        ID_BACKUPS = 11372,
    };

    explicit CZEHomeHeader(ui::Wnd* parent = nullptr);

    ui::BOOL Create(ui::Wnd* parent);
    // Mode 1 shows the logo, mode 0 the back button and its label; then the
    // backup button follows the backup folder.
    void SetMode(int mode);
    // Shows the backup button while the backup folder holds backups other
    // than the running auto-backup's own.
    void UpdateBackupButton();
    // A newer version announced: the mark and the update button replace the
    // title; otherwise the title.
    void ShowUpdateMark(bool newer);
    // 2 (a caption) over the header's empty part, 0 over its texts and
    // buttons and outside it; screen coordinates.
    int HitTest(ui::POINT screen) const;
    // What the backup button runs (the backup dialog, owner given); the frame
    // sets it.
    static void SetBackupRunner(std::function<void(ui::HWND owner)> runner);

    ui::BOOL OnInitDialog() override;
    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Layout(int width, int height);
    void Paint();

    CZEImageButton m_btnLogo;
    CZEXRoundImgButton m_btnBack;
    CZEXRoundImgButton m_btnBackups;
    CZEButton m_btnUpdate;
    CZEStatic m_title;
    CZELineStatic m_backLabel; // a click on it goes back as the arrow does
    CZEStatic m_updateMark;
};

class CZEHomeFrm : public CZEWnd {
public:
    static constexpr ui::UINT kId = 1;

    CZEHomeFrm();
    ~CZEHomeFrm() override;

    // The child window of parent with id 1, visible when asked.
    ui::BOOL Create(ui::Wnd* parent, bool visible);
    // Readies the home for showing in mode: header mode, bar mode, recent
    // projects refreshed, panel state (and banner) switched.
    void Prepare(int mode);

    CZEHomeHeader* GetHeader() const { return m_pHeader.get(); }
    CZEHomeCtrlBar* GetCtrlBar() const { return m_pCtrlBar.get(); }
    CZEHomeMainDlg* GetMainDlg() const { return m_pMainDlg.get(); }
    int GetMode() const { return m_nMode; }

    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int OnCreate();
    void Layout(int width, int height);
    void DestroyChildren();

    std::unique_ptr<CZEHomeHeader> m_pHeader;
    std::unique_ptr<CZEHomeCtrlBar> m_pCtrlBar;
    std::unique_ptr<CZEHomeMainDlg> m_pMainDlg;
    int m_nMode = 1;
};
