// CZENewProjectDlg: the new-project form (template 430): the project's name
// and folder above the size and rate of the settings dialog. Names with a
// character file names cannot hold are refused as typed and undone as pasted;
// OK checks name and folder, makes a missing folder and asks before an
// existing project file is replaced. After OK the caller reads the size, the
// rate and GetProjectPath.
#pragma once

#include "ZEProjectSetDlg.h"
#include "ZERoundEditCtrl.h"

class CZENewProjectDlg : public CZEProjectSetDlg {
public:
    enum : int { ID_HEADER = 11134, ID_NAME_LABEL = 11199, ID_NAME = 11200, ID_FOLDER_LABEL = 11197, ID_FOLDER = 11198 };
    static constexpr int kNameLimit = 100;

    explicit CZENewProjectDlg(ui::Wnd* parent);

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void LoadProfile() override;
    void Layout(int cx, int cy) override;
    void DoDataExchange(ui::kit::DataExchange* dx) override;
    void OnOK() override;
    void OnFolderButton(int kind);
    void OnNameUpdate();
    void OnNameChange();
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;
    // folder/name.qvxp
    CVXWString GetProjectPath() const;

    CVXWString m_strFolder;
    std::u16string m_strName;

    CZEStatic m_lblHeader, m_lblName, m_lblFolder;
    CZERoundPathEditCtrl m_editName;
    CZERoundEditCtrl m_editFolder;

protected:
    bool CreateControls() override;
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void SelectName();
};
