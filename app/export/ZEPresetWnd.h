// CZEPresetWnd: the export dialog's left column (template 471): the button of
// the dialog's own settings, the nine shipped presets' buttons and the list
// of the user's presets. Choosing one copies its encoder settings into the
// export dialog's export settings; the current settings can be saved as a
// user preset (a file in the presets folder's "custom" subfolder) and a user
// preset deleted. The presets come from the engine ("LoadPresets",
// "GetPresets"). Owned by the export dialog. UI thread only.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "VXWString.h"
#include "ZEBtnContents.h"
#include "ZEDialog.h"
#include "ZEPresetFiles.h"
#include "ZEPresetListCtrl.h"

class CZEClipPlant;
class CZEEIFObjProperty;
class CZEExportDlg;
struct SZE_SELECTED_PRESET;

inline constexpr ui::UINT ZE_PRESET_WND_TEMPLATE = 471;

class CZEPresetWnd : public CZEDialog {
public:
    static constexpr int kCategories = 10;
    enum : int { ID_SHIPPED_LIST = 10346, ID_USER_LIST = 10358, ID_DELETE = 10351 };
    // The category buttons' control ids, top to bottom.
    static const int kButtonIds[kCategories];

    CZEPresetWnd(CZEClipPlant* plant, CZEExportDlg* parent);
    ~CZEPresetWnd() override;

    void ReloadPresets();
    void FillLists();
    void SelectCategory(int category);
    void ApplyPreset(int index, bool fromUserList);
    // The user preset whose shown name equals name cut after its first "-";
    // -1 for none.
    int FindUserPreset(const CVXWString& name) const;
    void DeleteUserPreset(int index);
    void SaveUserPreset();
    // The set of the recorded preset (owned by the caller), null for none.
    CZEEIFObjProperty* GetPresetSet(const SZE_SELECTED_PRESET& selected) const;

    int GetCategory() const { return m_nCategory; }
    CZEPresetListCtrl& GetUserList() { return m_lstUser; }
    const std::vector<SZE_PRESET_ENTRY>& GetShipped() const { return m_shipped; }
    CZERoundIconTextButton& GetButton(int category) { return *m_buttons[size_t(category)]; }

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void Layout(int cx, int cy);

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void SetButtonSelected(int category, bool selected);

    CZEClipPlant* m_pPlant;
    CZEExportDlg* m_pExportDlg;
    std::vector<SZE_PRESET_ENTRY> m_shipped;
    CZEPresetListCtrl m_lstUser;
    std::array<std::unique_ptr<CZERoundIconTextButton>, kCategories> m_buttons;
    int m_nCategory = 0;
};
