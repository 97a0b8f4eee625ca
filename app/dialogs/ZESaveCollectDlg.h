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
#include "ZEProjectNameFields.h"
#include "ZEStatic.h"

inline constexpr ui::UINT ZE_SAVE_COLLECT_TEMPLATE = 449;

class CZESaveCollectDlg : public CZEDialog, public CZEProjectNameFields {
public:
    enum : int { ID_SEPARATOR = 11158 };

    CZESaveCollectDlg();

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void InitControls();
    void Layout(int cx, int cy) override;
    void DoDataExchange(ui::kit::DataExchange* dx) override;
    void OnOK() override;
    // folder/name/name.qvxp
    CVXWString GetProjectPath() const override;

    CZEStatic m_separator;
    CZERoundButton m_btnOK, m_btnCancel;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;
    // The user-data folder, not the project-folder setting.
    bool ResetFolder(CVXWString& folder) const override;

private:
    bool CreateControls();
};
