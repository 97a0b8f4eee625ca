// The media page's category column:
// - CZEMediaCategoryDlg (template 121): the category buttons (0 media,
//   1 favourites, 2 backgrounds, 3 samples), categories 2 and 3 each with a
//   sub-category row that opens below its button, and the AI voice button.
//   A change is sent to the parent as ZE_CTRL_NOTIFY 26 with a payload of
//   kind 14 (the category as an int), a height change as code 3.
// - CZEMediaCategoryWnd: the scrolling window that holds the dialog and
//   forwards its category changes to the media library pane.
// The window owns the dialog, the dialog its buttons and rows; UI thread.
#pragma once

#include <memory>

#include "ZEBtnContents.h"
#include "ZEDialog.h"
#include "ZENotifyCodes.h"
#include "ZEScrollWnd.h"

class CZESubCategoryWnd;

// A category button whose row opens below it: a chevron at the right end
// (880 on the open form, 873 on the closed one).
class CZERoundIconTextDropButton : public CZERoundIconTextButton {
public:
    CZERoundIconTextDropButton(gdi::COLORREF outer, bool rounded, gdi::COLORREF border, int chevronImage);
};

inline constexpr ui::UINT ZE_MEDIA_CATEGORY_TEMPLATE = 121;
inline constexpr ui::UINT ZE_MCAT_MEDIA = 10354, ZE_MCAT_FAVOURITES = 10355, ZE_MCAT_BACKGROUND_OPEN = 10542,
                          ZE_MCAT_BACKGROUND_CLOSED = 10543, ZE_MCAT_SAMPLE_OPEN = 10356,
                          ZE_MCAT_SAMPLE_CLOSED = 10357, ZE_MCAT_AI_VOICE = 11440;
// ZE_CTRL_NOTIFY code 26 payload kinds: category changed, sub-category
// chosen in a row.
inline constexpr int ZE_NOTIFY_KIND_MEDIA_CATEGORY = 14, ZE_NOTIFY_KIND_SUB_CATEGORY = 25;

class CZEMediaCategoryDlg : public CZEDialog {
public:
    explicit CZEMediaCategoryDlg(ui::Wnd* parent);
    ~CZEMediaCategoryDlg() override;

    ui::BOOL Create(ui::Wnd* parent);
    ui::BOOL OnInitDialog() override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;

    // Makes category current and reports it; 0 when it already was and
    // force is off, else 1.
    int SelectCategory(int category, bool force);
    // Selects (or clears) the current category's button; categories 2 and 3
    // show (or hide) their row with it.
    void SetCategorySelected(bool select, bool repaint);
    // Sends code 3 to the parent, then lays out again.
    void NotifyLayoutChanged();
    void RecalcLayout(int width);
    // The height the buttons and shown rows take.
    int GetContentHeight() const;
    int GetCategory() const { return m_nCategory; }
    // The selected sub-category of category 2 or 3 (0 all); 0 otherwise.
    int GetSubCategory(int category) const;
    // The row of category 2 or 3; null otherwise.
    CZESubCategoryWnd* GetRow(int category) const;
    bool IsRowShown(int category) const { return category == 2 ? m_bRowShown2 : category == 3 && m_bRowShown3; }
    // The button of a control id (null for another id).
    CZERoundIconTextButton* GetButton(ui::UINT id) const;

    int m_nCategory = 0;
    bool m_bRowOpen2 = true, m_bRowOpen3 = true;
    bool m_bRowShown2 = false, m_bRowShown3 = false;
    gdi::COLORREF m_clrBack = 0x222222;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    struct Impl;
    void OnButton(ui::UINT id);
    void ToggleRow(int category, bool openForm);
    void OnAIVoice();
    void SendCategory();
    void Paint();
    CZERoundIconTextButton* CurrentButton() const;

    std::unique_ptr<Impl> m;
};

class CZEMediaCategoryWnd : public CZEScrollWnd {
public:
    CZEMediaCategoryWnd();
    ~CZEMediaCategoryWnd() override;

    CZEMediaCategoryDlg* GetDialog() const { return m_pDlg.get(); }
    void RecalcLayout(int width, int height);
    void LayoutContent(int width, int height) override { RecalcLayout(width, height); }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    std::unique_ptr<CZEMediaCategoryDlg> m_pDlg;
    ui::SIZE m_lastSize{0, 0};
    ui::SIZE m_reported{0, 0};
};
