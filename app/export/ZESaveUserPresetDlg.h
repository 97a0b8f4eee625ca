// CZESaveUserPresetDlg: names an item the content library saves among the
// user's own (template 467): a text, image or shape unit from the timeline.
// It proposes a free name, refuses an empty one and, for the name of an
// existing item (compared without case), asks before replacing it; after OK
// the caller reads the trimmed name and the replaced item's index (-1 for a
// new name). Modal on the caller's stack; the items stay the caller's. UI
// thread only.
#pragma once

#include <string>
#include <vector>

#include "VXWString.h"
#include "ZEButton.h"
#include "ZEDialog.h"
#include "ZERoundEditCtrl.h"
#include "ZEStatic.h"

class CZEItemData;

inline constexpr ui::UINT ZE_SAVE_USER_ITEM_TEMPLATE = 467;

class CZESaveUserPresetDlg : public CZEDialog {
public:
    enum : int { ID_FIRST = 11319, ID_SECOND = 11320, ID_NAME_LABEL = 11199, ID_NAME = 10361, ID_SEPARATOR = 11158 };
    // Unit kinds: 12 text, 13 image, anything else the general case.
    static constexpr int kTextUnit = 12, kImageUnit = 13;

    CZESaveUserPresetDlg(const std::vector<CZEItemData*>* items, int unitKind, ui::Wnd* parent);

    // "%s %d" of text 7493 and the first number no item's name equals.
    CVXWString ProposeName() const;
    // The item whose name equals name without case, -1 for none.
    int FindItem(const std::u16string& name) const;

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void OnOK() override;
    void Layout(int cx, int cy);

    std::u16string m_strName; // trimmed, after IDOK
    int m_nReplace = -1;

    CZEStatic m_lblFirst, m_lblSecond, m_lblName, m_separator;
    CZERoundPathEditCtrl m_edtName;
    CZERoundButton m_btnOK, m_btnCancel;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    const std::vector<CZEItemData*>* m_pItems;
    int m_nUnitKind;
};
