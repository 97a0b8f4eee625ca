// CZESaveCollectDlg: the folder and the name of a project saved together with
// copies of its media (template 449). It only collects and checks them: OK
// refuses an empty folder or a name file names cannot hold (6923), makes a
// missing base folder and asks before folder/name/name.qvxp is replaced.
// After DoModal answers 1 the caller reads m_strFolder and m_strName and
// saves the package. UI thread; modal on the caller's stack.
#pragma once

#include <string>

#include "VXWString.h"
#include "ZEButton.h"
#include "ZEDialog.h"
#include "ZERoundEditCtrl.h"
#include "ZEStatic.h"

inline constexpr ui::UINT ZE_SAVE_COLLECT_TEMPLATE = 449;

class CZESaveCollectDlg : public CZEDialog {
public:
    enum : int { ID_HEADER = 11134, ID_NAME_LABEL = 11199, ID_NAME = 11200, ID_FOLDER_LABEL = 11197, ID_FOLDER = 11198,
                 ID_SEPARATOR = 11158 };
    static constexpr int kNameLimit = 100;

    CZESaveCollectDlg();

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void InitControls();
    virtual void Layout(int cx, int cy);
    void DoDataExchange(ui::kit::DataExchange* dx) override;
    void OnOK() override;
    // 1: the user-data folder; 2: a folder the user browses to.
    void OnFolderButton(int kind);
    // folder/name/name.qvxp
    CVXWString GetProjectPath() const;

    CVXWString m_strFolder;
    std::u16string m_strName;

    CZEStatic m_lblHeader, m_lblName, m_lblFolder, m_separator;
    CZERoundPathEditCtrl m_editName;
    CZERoundEditCtrl m_editFolder;
    CZERoundButton m_btnOK, m_btnCancel;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    bool CreateControls();
    void SelectName();
};
