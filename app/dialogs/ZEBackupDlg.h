// CZEBackupDlg: the list of automatic project backups (template 482), newest
// first, shown after a run that did not end normally and from the home
// screen's backup button. A click on a row has the main frame open that
// backup (ZE_FRAME_CMD_OPEN_RECOVERY after the auto-backup's chosen path is
// set) and ends the dialog with 1; the row's trash mark deletes the file
// after the user agrees; OK ends it with 2. UI thread; modal on the caller's
// stack.
#pragma once

#include "ZEBackupListCtrl.h"
#include "ZEButton.h"
#include "ZEDialog.h"
#include "ZEStatic.h"

inline constexpr ui::UINT ZE_BACKUP_TEMPLATE = 482;

class CZEBackupDlg : public CZEDialog {
public:
    enum : int { ID_OK = 10053, ID_LIST = 11011, ID_PICTURE = 0, ID_TITLE = 1, ID_NOTE_NAME = 5, ID_NOTE_TIME = 6 };
    // Children 2-4 are the three explanation lines.
    static constexpr int kLines = 3;

    explicit CZEBackupDlg(ui::Wnd* parent);

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    // Fills the list from the backup folder, newest first.
    void LoadBackupList();
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void Layout(int cx, int cy);
    // The backup path of row index (empty out of range).
    CVXWString GetBackupPath(int index) const;

    CZEBackupListCtrl m_list;
    CZEStatic m_picture, m_title, m_lines[kLines], m_noteName, m_noteTime;
    CZERoundButton m_btnOK;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    bool CreateControls();
    void OpenSelected();
    void DeleteSelected();
    int SelectedIndex();
};
