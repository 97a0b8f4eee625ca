// CZEAddPresetDlg: names a new user preset (template 155): a name edit with
// its label and an OK button. It proposes a free name, refuses an empty one,
// puts the name into the export settings ("meta.preset.name") and forms the
// preset's file name from the local time. Modal on the preset window's stack.
// UI thread only.
#pragma once

#include <string>

#include "VXWString.h"
#include "ZEButton.h"
#include "ZEDialog.h"
#include "ZERoundEditCtrl.h"
#include "ZEStatic.h"

class CZEEIFObjProperty;
class CZEPresetWnd;

inline constexpr ui::UINT ZE_ADD_PRESET_TEMPLATE = 155;

class CZEAddPresetDlg : public CZEDialog {
public:
    enum : int { ID_NAME = 10361, ID_LABEL = 10362, ID_SEPARATOR = 11158 };

    CZEAddPresetDlg(CZEPresetWnd* presets, CZEEIFObjProperty* settings, ui::Wnd* parent);

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void DoDataExchange(ui::kit::DataExchange* dx) override;
    void OnOK() override;
    void Layout(int cx, int cy);

    CVXWString m_strProposed;
    CVXWString m_strFileName; // the result

    CZEStatic m_lblName, m_separator;
    CZERoundPathEditCtrl m_edtName;
    CZERoundButton m_btnOK;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    CZEPresetWnd* m_pPresets;
    CZEEIFObjProperty* m_pSettings;
    std::u16string m_nameText;
};
