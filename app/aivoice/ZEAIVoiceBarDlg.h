// CZEAIVoiceBarDlg: the filter bar over the voice list (template 526): the
// title block, the age, sex and character-tag combos and a search field of
// at most 30 characters. Every change of a filter posts code 26 kind 13 to
// the parent, which refills the list from the values read here. Owned by
// the contents page; UI thread only.
#pragma once

#include <string>

#include "ZEBtnContents.h"
#include "ZEComboBox.h"
#include "ZEDialog.h"
#include "ZEEdit.h"
#include "ZEStatic.h"

inline constexpr ui::UINT ZE_AIVOICE_BAR_TEMPLATE = 526;
inline constexpr int ZE_AIVOICE_SEARCH_LIMIT = 30;

class CZEAIVoiceBarDlg : public CZEDialog {
public:
    enum : int { ID_SEX = 11486, ID_AGE = 11487, ID_TAG = 11488, ID_CLEAR = 11160, ID_ICON = 11129,
                 ID_UNDERLINE = 11130, ID_SEARCH = 10010 };
    explicit CZEAIVoiceBarDlg(ui::Wnd* parent);
    ~CZEAIVoiceBarDlg() override;

    const std::u16string& GetSearchText() const { return m_strSearch; }
    int GetSexFilter() const { return m_nSex; }
    int GetAgeFilter() const { return m_nAge; }
    int GetTagFilter() const { return m_nTag; }

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;
    virtual void InitControls();
    virtual void Layout(int width, int height);
    void RefreshClearButton();

    CZEComboBox m_cmbSex, m_cmbAge, m_cmbTag;
    CZEImageButton m_btnClear, m_btnIcon;
    CZEStatic m_underline;
    CZEEdit m_edtSearch;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void PostChanged();
    void Paint();
    // The edit's text, or the search when it shows the placeholder.
    void ReadEdit();

    std::u16string m_strSearch, m_strSaved;
    int m_nSex = 0, m_nAge = 0, m_nTag = 0;
    int m_nEditWidth = 110;
    bool m_bEditFocused = false;
};
