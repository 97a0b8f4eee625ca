// CZEViewTypePopupWnd: the rounded pop-up under the media bar's filter
// button: six entries for the media bin (all, video, audio, pictures,
// multi-track images, backgrounds) or three for the favourites, each an
// icon-and-text button of CZEViewTypePopupDlg. A click stores the entry's
// view type in m_nValue and posts ZE_CTRL_NOTIFY code 5 (lParam the pop-up)
// to the owner; a click outside posts code 6. Owned by the bar, which owns
// the entries' dialog through the pop-up; UI thread only.
#pragma once

#include <memory>
#include <vector>

#include "ZEBtnContents.h"
#include "ZEDialog.h"
#include "ZEXLayWnd.h"

// List kinds.
inline constexpr int ZE_VIEW_POPUP_FAVOURITES = 0, ZE_VIEW_POPUP_MEDIA = 1;
inline constexpr ui::UINT ZE_VIEW_POPUP_TEMPLATE = 384, ZE_VIEW_POPUP_FIRST_ID = 10925;

class CZEViewTypePopupWnd;

class CZEViewTypePopupDlg : public CZEDialog {
public:
    CZEViewTypePopupDlg(CZEViewTypePopupWnd* popup, int selectedEntry, int width);
    ~CZEViewTypePopupDlg() override;

    ui::BOOL OnInitDialog() override;
    CZEIconTextButton* GetButton(int index) const;
    int GetButtonCount() const { return int(m_buttons.size()); }

    int m_nSelected;
    int m_nWidth;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    CZEViewTypePopupWnd* m_pPopup;
    std::vector<std::unique_ptr<CZEIconTextButton>> m_buttons;
};

// The media bin's six entries and the favourites' three are one dialog class
// whose table the pop-up's kind chooses.
using CZEMediaViewTypePopupDlg = CZEViewTypePopupDlg;
using CZEFavorityViewTypePopupDlg = CZEViewTypePopupDlg;

class CZEViewTypePopupWnd : public CZERoundRectWnd {
public:
    CZEViewTypePopupWnd(ui::Wnd* owner, int value, int kind);
    ~CZEViewTypePopupWnd() override;

    // The pop-up window (hidden) with its entries, sized to them.
    ui::BOOL Create(ui::Wnd* owner) override;
    int InitLayout() override;
    // Measures the pop-up and makes the entries' dialog; false when the
    // dialog cannot be made.
    bool CreateContent();
    int GetKind() const { return m_nKind; }
    // The number of entries, and the view type of entry index.
    int GetEntryCount() const;
    int EntryViewType(int index) const;
    // The entry a view type selects (favourites: 2 → 2, 5 → 1, else 0).
    int EntryOfViewType(int viewType) const;
    // Chooses entry index as a click does: stores its view type and posts
    // code 5 to the owner.
    void ChooseEntry(int index);
    CZEViewTypePopupDlg* GetDialog() const;

    bool m_bShown = false;
    int m_nKind;
    int m_nWidth = 0, m_nHeight = 0;

private:
    ui::Wnd* m_pOwner;
};
