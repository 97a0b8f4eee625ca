// What the category columns of the effect and object pages share:
// - CZECategoryColumnDlg (template 123): one button per category (the first
//   three taller: favourites, flagged, all), the selected one framed, the
//   attribute database's new marks cleared for good on first opening, the
//   favourites list, and the choice sent to the parent as ZE_CTRL_NOTIFY 26
//   with a payload of the column's kind (the category as an int).
// - CZECategoryColumnWnd: the scrolling window holding the dialog; it lays
//   it out at the client's width less a bar's room and sends each category
//   the dialog reports on to the page.
// What a column lists, its buttons and where its new marks live are the
// derived columns'. The dialog owns its buttons, the window the dialog; UI
// thread.
#pragma once

#include <memory>
#include <vector>

#include "ZEBtnContents.h"
#include "ZEDialog.h"
#include "ZEScrollWnd.h"

class CZEItemData;

inline constexpr ui::UINT ZE_CATEGORY_COLUMN_TEMPLATE = 123;
inline constexpr int ZE_CATEGORY_FIRST_ID = 10925;

class CZECategoryColumnDlg : public CZEDialog {
public:
    // notifyKind: the payload kind of the category choice this column sends.
    CZECategoryColumnDlg(ui::Wnd* parent, int notifyKind);
    ~CZECategoryColumnDlg() override;

    ui::BOOL Create(ui::Wnd* parent);
    // Selects "all" (the third button).
    ui::BOOL OnInitDialog() override;

    // 0 when id is already the selected one; else selects it, clears its
    // new mark for good and sends the category; 1.
    int SelectCategory(int id);
    void SetCurrentButtonSelected(bool selected);
    // Off when listed (the rest move up), else on at the front.
    void ToggleFavourite(CZEItemData* item);
    int GetContentHeight() const;

    int GetSelectedCategory() const { return m_nSelectedId - ZE_CATEGORY_FIRST_ID; }
    const std::vector<CZEItemData*>& GetFavourites() const { return m_favourites; }
    const std::vector<CZEItemData*>& GetFlagged() const { return m_flagged; }
    int GetButtonCount() const { return int(m_buttons.size()); }
    CZERoundIconTextButton* GetButton(int position) const { return m_buttons[size_t(position)].get(); }
    // The button of a category number; null when the column has none.
    CZERoundIconTextButton* ButtonOfCategory(int category) const;

    gdi::COLORREF m_clrBack = 0x222222;

protected:
    // Normal, selected, disabled, hot, pushed pictures of a button; none
    // when all are 0.
    struct SIcons {
        int ids[5];
    };
    // The pictures of the button of category index: the first three's.
    virtual SIcons IconsOf(int index) const;
    // The attribute database table and row whose new mark category index
    // shows; false for a category without one.
    virtual bool NewMarkOf(int index, int& database, int& row) const = 0;
    // Fills the lists and adds the buttons; -1 fails the creation.
    virtual int OnCreate() = 0;

    // The button of category index with its text, pictures and new mark.
    bool AddCategoryButton(int textId, int index);
    // Waits (bounded) for the asset databases' loader; false without them.
    static bool WaitForAssetLoader();

    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

    std::vector<CZEItemData*> m_favourites;
    std::vector<CZEItemData*> m_flagged;

private:
    void LayoutButtons(int cx);

    int m_nNotifyKind;
    int m_nSelectedId = ZE_CATEGORY_FIRST_ID;
    std::vector<std::unique_ptr<CZERoundIconTextButton>> m_buttons;
};

class CZECategoryColumnWnd : public CZEScrollWnd {
public:
    ~CZECategoryColumnWnd() override;

    // Laid out from its own WM_SIZE with the full client size, so the
    // scrolling window's narrowed layout hook is left alone.
    void RecalcLayout(int width, int height);

protected:
    // The column's dialog, made when the window is.
    virtual std::unique_ptr<CZECategoryColumnDlg> MakeDialog() = 0;

    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

    std::unique_ptr<CZECategoryColumnDlg> m_pDlg;

private:
    ui::SIZE m_lastSize{0, 0};
    int m_nContentCy = 0;
};
