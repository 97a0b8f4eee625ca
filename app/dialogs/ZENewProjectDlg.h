// CZENewProjectDlg: the new-project form (template 430): the project's name
// and folder above the size and rate of the settings dialog. Names with a
// character file names cannot hold are refused as typed and undone as pasted;
// OK checks name and folder, makes a missing folder and asks before an
// existing project file is replaced. After OK the caller reads the size, the
// rate and GetProjectPath.
#pragma once

#include "ZEProjectNameFields.h"
#include "ZEProjectSetDlg.h"

class CZENewProjectDlg : public CZEProjectSetDlg, public CZEProjectNameFields {
public:
    explicit CZENewProjectDlg(ui::Wnd* parent);

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void LoadProfile() override;
    void Layout(int cx, int cy) override;
    void DoDataExchange(ui::kit::DataExchange* dx) override;
    void OnOK() override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;
    // folder/name.qvxp
    CVXWString GetProjectPath() const override;

protected:
    bool CreateControls() override;
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    // The project-folder setting.
    bool ResetFolder(CVXWString& folder) const override;
};
