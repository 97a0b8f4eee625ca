// CZESearchBar: what the content bar and the media bar share: a dark dialog
// bar with a view-type button and a search field made of two edits (A and
// B, one per searchable page; the subclass says which one applies), a clear
// button, a search-button decoration and an underline. Each edit keeps a
// committed search text apart from what it shows: an empty field shows the
// hint text, and the parent is told (ZE_CTRL_NOTIFY 26, payload kind 13,
// posted) only when the committed text changes: focus leaving the field,
// Enter, the clear button. Esc restores the text from before the focus.
// The bar owns its controls; UI thread only.
#pragma once

#include <string>

#include "ZEBtnContents.h"
#include "ZEDialog.h"
#include "ZEEdit.h"
#include "ZEStatic.h"

// Control ids the bars share.
inline constexpr ui::UINT ZE_BAR_TITLE = 10994, ZE_BAR_VIEW_TYPE = 10372, ZE_BAR_CLEAR = 11160,
                          ZE_BAR_SEARCH = 11129, ZE_BAR_UNDERLINE = 11130, ZE_BAR_EDIT_A = 10010,
                          ZE_BAR_EDIT_B = 11223;
// The hint text of an empty search field, and the field's longest text.
inline constexpr int ZE_SEARCH_HINT_TEXT = 7072, ZE_SEARCH_TEXT_LIMIT = 30;
// ZE_CTRL_NOTIFY code 26 payload kind: the committed search text (or a
// filter) changed.
inline constexpr int ZE_NOTIFY_KIND_SEARCH_CHANGED = 13;

class CZESearchBar : public CZEDialog {
public:
    CZESearchBar(ui::UINT templateId, ui::Wnd* parent);
    ~CZESearchBar() override;

    ui::BOOL Create(ui::Wnd* parent);
    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;

    // The view-type button: the notifier's next mode (0 → 1 → 2 → 0).
    void OnViewTypeButton();
    // Empties the shown page's committed text and tells the parent; nothing
    // when it is already empty.
    void OnClear();
    // The clear button shows while the shown page's committed text is not
    // empty; then the layout runs.
    void UpdateClearButton();
    virtual void RecalcLayout(int width, int height) = 0;

    // 0 edit A, 1 edit B, -1 no search on the shown page.
    virtual int ActiveSearch() const = 0;
    // The committed search text of edit A (0) or B (1).
    const std::u16string& GetSearchText(int which) const { return which == 0 ? m_strSearchA : m_strSearchB; }
    static std::u16string HintText();

    std::u16string m_strSearchA, m_strSearchB, m_strSaved;
    gdi::COLORREF m_clrBack = 0x222222;
    int m_nEditWidth = 0;

    CZEStatic m_title;
    CZEImageButton m_btnViewType, m_btnClear, m_btnSearch;
    CZEStatic m_underline;
    CZEEdit m_editA, m_editB;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    // Creates the shared controls (before the dialog step) and gives them
    // their looks (after it).
    void CreateSharedControls();
    void InitSharedControls();
    // Title bold at base + 9; edits regular at base + 8, text 3 px lower,
    // left edge at 3, limit 30 characters.
    void ApplyFonts();
    // Places the search field with its right edge at right and the view-type
    // button.
    void LayoutSearch(int width, int height, int right);
    // Posts the change notification (kind 13) to the parent.
    void NotifyChanged();
    CZEEdit* EditOf(int which) { return which == 0 ? &m_editA : &m_editB; }
    std::u16string& TextOf(int which) { return which == 0 ? m_strSearchA : m_strSearchB; }
    // Shows the search field of ActiveSearch() (or none).
    void ShowSearchControls();
    bool IsLaidOut() const;

private:
    int WhichEdit(ui::HWND hwnd) const;
    void OnSearchSetFocus(int which);
    void OnSearchKillFocus(int which);
    void Paint();
    void OnCommand(ui::UINT id, ui::UINT code);
};
