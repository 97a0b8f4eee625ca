// CZEOptionPageGeneral: the options' first page (template 306): interface
// language (a change saves and restarts the program after a question), the
// project folder and the name given to new projects, two layout options and
// what happens when an export has finished. Every change goes into the
// settings store at once. Owned by the options' tab dialog; UI thread only.
#pragma once

#include "VXWString.h"
#include "ZEOptionBaseDlg.h"
#include "ZERoundEditCtrl.h"

class CZEOptionPageGeneral : public CZEOptionBaseDlg {
public:
    enum : int {
        ID_RESET = 11136, ID_LANGUAGE_LABEL = 10876, ID_LANGUAGE = 10877, ID_TITLE = 11134,
        ID_FOLDER_LABEL = 10873, ID_FOLDER = 10874, ID_NAME_LABEL = 10911, ID_NAME = 10912,
        ID_LAYOUT_LABEL = 11009, ID_INIT_LAYOUT = 11010, ID_TRACK_EXTEND = 11287, ID_EXIT_LABEL = 11090,
        ID_EXIT = 11091
    };
    // notify: the options dialog, told of a language change.
    CZEOptionPageGeneral(ui::Wnd* parent, ui::Wnd* notify);

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void DoDataExchange(ui::kit::DataExchange* dx) override;
    void Refresh() override;
    void Layout(int cx, int cy) override;

    void OnLanguageChange();
    void OnExitChange();
    void OnCheck(int id);
    void OnNameChange();
    void OnFolderButton();
    void OnReset();

    ui::Wnd* m_pNotify;
    int m_nLanguage = -1;
    int m_nExitAction = -1;
    CVXWString m_strFolder;
    std::u16string m_strName;

    CZEImageButton m_btnReset;
    CZEStatic m_lblLanguage, m_lblTitle, m_lblFolder, m_lblName, m_lblLayout, m_lblExit;
    CZEComboBox m_cmbLanguage, m_cmbExit;
    CZERoundEditCtrl m_edtFolder;
    CZERoundPathEditCtrl m_edtName;
    CZECheckRadioButton m_chkInitLayout, m_chkTrackExtend;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int OnCreate(ui::CREATESTRUCTW* create);
};

// The label column of the General and Save pages: the widest of their label
// texts in the bold font plus 2 × 10, so both pages align.
int ZE_OptionLabelColumn(gdi::HFONT bold);
