// The small notices placed near the mouse pointer:
// - CZEPopupDlg, the content dialog of a notice (template 113) with a size
//   and a picture; subclasses fill it in InitPopupContents;
// - CZEPopupWnd, the notice window: a topmost tool pop-up holding one
//   content dialog, placed 10 right and 20 below the point and flipped to
//   the pointer's left or above it at the work area's edges.
// The notice owns its content dialog, the dialog its picture. UI thread only.
#pragma once

#include <memory>
#include <string>

#include "ZEDialog.h"
#include "ZEImageHelpers.h"
#include "ZEWnd.h"

class CZEPopupWnd;

// What a notice is made with: the content's picture, its origin and its
// text (the unit's name).
struct SZE_POPUP_PARAMS {
    int nPictureId = 0;
    ui::POINT ptContent{0, 0};
    std::u16string strText;
};

inline constexpr ui::UINT ZE_POPUP_DLG_TEMPLATE = 113;

class CZEPopupDlg : public CZEDialog {
public:
    CZEPopupDlg();
    ~CZEPopupDlg() override;

    // Creates the dialog from template 113 in parent, copies the parameters,
    // takes the size (scaled) when given, then InitPopupContents; 0 when the
    // template cannot be made (InitPopupContents is not called).
    virtual ui::BOOL CreatePopupDlg(const SZE_POPUP_PARAMS& params, CZEPopupWnd* parent, const gdi::SIZE* size);
    virtual void InitPopupContents() = 0;
    gdi::SIZE GetDlgSize() const { return m_size; }

    SZE_POPUP_PARAMS m_params;
    gdi::SIZE m_size{0, 0};
    ZEImagePtr m_pPicture;
    ui::RECT m_rcPicture{0, 0, 0, 0};
    CZEPopupWnd* m_pParentPopup = nullptr;
    // The content's margins at 100 % (horizontal, vertical), read by layouts.
    int m_nMarginX = 10;
    int m_nMarginY = 10;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    // The background from the parent notice (else the notice grey), then the
    // picture stretched into its rectangle.
    void DrawPopup(gdi::Dc* dc);
};

class CZEPopupWnd : public CZEWnd {
public:
    // itemPopup: the content is an item-information dialog, else a
    // play-information one; the three colours are the notice's colour
    // settings in the order given.
    CZEPopupWnd(bool itemPopup, gdi::COLORREF first, gdi::COLORREF second, gdi::COLORREF third);
    ~CZEPopupWnd() override;

    // Makes the content dialog of the kind and shows the notice near point:
    // an item notice describes itemRecord (a CZEItemData; its name, else the
    // parameters' text); FALSE without an item or when the window or its
    // content cannot be made.
    virtual ui::BOOL Create(ui::Wnd* owner, const SZE_POPUP_PARAMS& params, void* menu, ui::POINT point,
                            void* itemRecord);
    // Fills the content's background; false when the notice has no fill.
    virtual bool OnFillBackground(gdi::Dc* dc, const ui::RECT& rect);
    // The text colour the content takes; ZE_NO_COLOR for the visual manager's.
    gdi::COLORREF GetTextColor() const;

    std::unique_ptr<CZEPopupDlg> m_pDlg;
    int m_bItemPopup;
    int m_nKitSetting = 999;
    gdi::COLORREF m_crSettings[3];
    ui::Wnd* m_pOwner = nullptr;
    void* m_pMenu = nullptr;
};

// The notice's place for point p and its size within the work area that
// holds p: 10 right and 20 below (scaled), flipped left or up at the edges.
ui::POINT ZE_PlacePopupNotice(ui::POINT p, gdi::SIZE& size);
