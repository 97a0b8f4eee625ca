// The pop-up editors that open under a button and close when the user clicks
// elsewhere, each a rounded layered pop-up made with (owner, colour,
// background picture), given its values and then created with its content:
// - CZEEaseGraphPopupWnd: the easing curves (picture 1096 + i, tooltip
//   7123 + i), its selection value the 1-based curve (0 or less none), its
//   kind the set offered (2: the 23 without back, elastic and bounce; 3: the
//   straight line and steps; 0: all but steps, whose place stays empty; any
//   other: all 32). A click stores the curve (1-based) and posts
//   ZE_CTRL_NOTIFY code 5; a click outside posts code 6.
// - CZEColorPresetPopupWnd: the eighteen palette bars (pictures 1071-1088,
//   drawn at the screen's scale from the palette table), its selection value
//   the 0-based palette, reported the same way.
// - CZEStylePopupWnd (a selection that starts at -1): the least its toggle
//   needs; the text panels fill it.
// OnClosing runs before a toggle destroys a shown pop-up. The toggles own the
// pop-ups through the caller's slot; UI thread only.
#pragma once

#include "ZEBasePopupWnd.h"
#include "ZEColorPresetBar.h"

inline constexpr int ZE_EASE_FIRST_IMAGE = 1096, ZE_EASE_FIRST_TOOLTIP = 7123, ZE_EASE_CURVE_COUNT = 32;

// The easing set of a kind: its grid and its window's size at 100 %.
struct SZE_EASE_KIND {
    int kind; // -1: any other
    SZE_POPUP_GRID grid;
    int width, height;
};
const SZE_EASE_KIND& ZE_EaseKind(int kind);

class CZEEaseGraphPopupDlg : public CZEBasePopupDlg {
public:
    CZEEaseGraphPopupDlg(CZERoundRectWnd* popup, int kind, int selectedValue);
    int m_nKind;
};

class CZEEaseGraphPopupWnd : public CZEBasePopupWnd {
public:
    static constexpr int kFirstImage = ZE_EASE_FIRST_IMAGE;

    CZEEaseGraphPopupWnd(ui::Wnd* owner, gdi::COLORREF color, int backgroundId);
    // Sets the selection value (1-based curve) and the kind.
    void SetValues(int selected, int kind);
    virtual void OnClosing() {}
    // The chosen or selected curve, 1-based (0 or less none).
    int GetSelectedItem() const { return m_nValue; }

    SZE_POPUP_GRID GridRecord() const override;
    gdi::SIZE PopupSize() const override;
    std::unique_ptr<CZEBasePopupDlg> MakeDialog(const SZE_POPUP_GRID& grid) override;

    int m_nKind = 0;
};

class CZEColorPresetPopupDlg : public CZEBasePopupDlg {
public:
    CZEColorPresetPopupDlg(CZERoundRectWnd* popup, int selectedIndex);
    // The base's buttons, each bar then drawn at the size it shows (the
    // button less its insets): scaled up from 80 x 16, its edges and caption
    // would blur.
    void SetupButtons() override;
};

class CZEColorPresetPopupWnd : public CZEBasePopupWnd {
public:
    CZEColorPresetPopupWnd(ui::Wnd* owner, gdi::COLORREF color, int backgroundId);
    void SetValue(int value) { m_nValue = value; }
    virtual void OnClosing() {}

    SZE_POPUP_GRID GridRecord() const override;
    gdi::SIZE PopupSize() const override;
    ui::UINT ContentTemplate() const override { return ZE_POPUP_COLOR_TEMPLATE; }
    gdi::SIZE ContentMargins() const override { return gdi::SIZE{16, 10}; }
    std::unique_ptr<CZEBasePopupDlg> MakeDialog(const SZE_POPUP_GRID& grid) override;
};

class CZEStylePopupWnd : public CZERoundRectWnd {
public:
    using CZERoundRectWnd::CZERoundRectWnd;
    virtual void OnClosing() {}
    // 255 x 405 (scaled), its content the text styles (ZEStylePopupDlg.h)
    // for the notify target.
    ui::BOOL Create(ui::Wnd* owner) override;
    int InitLayout() override;
    int m_nSelection = -1;
};
