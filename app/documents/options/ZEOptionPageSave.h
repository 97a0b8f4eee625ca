// CZEOptionPageSave: the options' third page (template 469): the export
// folder and how export file names are formed (prefix, size, date and time),
// the snapshot folder, picture format, name and whether snapshots join the
// media bin, and the automatic backup with its interval. Every change goes
// into the settings store at once. Owned by the options' tab dialog; UI
// thread only.
#pragma once

#include "VXWString.h"
#include "ZENumCtrl.h"
#include "ZEOptionBaseDlg.h"
#include "ZERoundEditCtrl.h"

class CZEOptionPageSave : public CZEOptionBaseDlg {
public:
    enum : int {
        ID_RESET = 11136, ID_EXPORT_TITLE = 11135, ID_EXPORT_FOLDER_LABEL = 10888, ID_EXPORT_FOLDER = 10889,
        ID_NAME_LABEL = 10913, ID_PREFIX_ON = 10985, ID_PREFIX = 10914, ID_SIZE_ON = 10986, ID_TIME_ON = 10987,
        ID_SNAPSHOT_TITLE = 11355, ID_FORMAT_LABEL = 11356, ID_FORMAT = 11357, ID_SNAPSHOT_FOLDER_LABEL = 11358,
        ID_SNAPSHOT_FOLDER = 11359, ID_SNAPSHOT_NAME_LABEL = 11360, ID_SNAPSHOT_NAME = 11361, ID_SNAPSHOT_ADD = 11362,
        ID_BACKUP_LABEL = 11087, ID_BACKUP_ON = 11088, ID_MINUS = 11146, ID_INTERVAL = 11089, ID_MINUTES = 11145,
        ID_PLUS = 11147
    };
    static constexpr int kMinInterval = 1, kMaxInterval = 60;

    explicit CZEOptionPageSave(ui::Wnd* parent);

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void DoDataExchange(ui::kit::DataExchange* dx) override;
    void Refresh() override;
    void Layout(int cx, int cy) override;

    void OnOptionCheck(int id);
    void OnSnapshotAdd();
    void OnFormatChange();
    void OnBackupCheck();
    // Minus (-1) or plus (+1): the interval within 1 to 60, stored.
    void StepInterval(int step);
    void OnIntervalChanged();
    void OnTextChange(int id);
    void OnFolderButton(ui::Wnd* edit);
    void OnReset();

    CVXWString m_strExportFolder, m_strSnapshotFolder;
    std::u16string m_strPrefix, m_strSnapshotName;
    int m_bPrefixOn = 0, m_bSizeOn = 0, m_bTimeOn = 0;
    uint8_t m_nExportOption = 0;
    int m_bSnapshotAdd = 0;

    CZEImageButton m_btnReset;
    CZEStatic m_lblExportTitle, m_lblExportFolder, m_lblName, m_lblSnapshotTitle, m_lblFormat, m_lblSnapshotFolder,
        m_lblSnapshotName, m_lblBackup, m_lblMinutes;
    CZERoundEditCtrl m_edtExportFolder, m_edtSnapshotFolder;
    CZERoundPathEditCtrl m_edtPrefix, m_edtSnapshotName;
    CZECheckRadioButton m_chkPrefix, m_chkSize, m_chkTime, m_chkSnapshotAdd, m_chkBackup;
    CZEComboBox m_cmbFormat;
    CZEImageButton m_btnMinus, m_btnPlus;
    CZEIntNumCtrl m_numInterval;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int OnCreate(ui::CREATESTRUCTW* create);
    void EnableBackupControls(bool on);
    void ShowInterval(int minutes);
};
