// CZEComboBox: the program's skinned drop-down list over the kit combo: a
// rounded face with the selected text and a drop-down chevron, hot and open
// states, a drawn list whose items start 10 pixels in (after a marker image
// for item records of kind 1), and a list made
// taller by a fixed amount. The wheel over a closed combo changes nothing;
// Esc with the list open closes it before a dialog sees it (the kit's). The
// object belongs to its creator; UI thread only.
#pragma once

#include "ZECtrlBG.h"
#include "ZEImageHelpers.h"
#include "ui/kit/ComboBox.h"

// Face state bits.
inline constexpr uint32_t ZE_COMBO_DISABLED = 0x1, ZE_COMBO_OPEN = 0x2, ZE_COMBO_HOT = 0x8;

class CZEComboBox : public ui::kit::ComboBox, public CZECtrlBG {
public:
    CZEComboBox(int extraListHeight, gdi::COLORREF outer);

    // The state bits and the colours they give.
    static uint32_t FaceState(const ui::kit::ComboFace& face);
    static gdi::COLORREF FaceColor(uint32_t state);
    static gdi::COLORREF TextColor(uint32_t state);

    void OnDrawFace(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ComboFace& face) override;
    void DrawItem(ui::kit::DRAWITEMSTRUCT* item) override;
    // One list item's content after its background: the text 10 pixels in,
    // in textColor; an item whose data is a CZEItemData of kind 1 gets the
    // marker image 2904 there first, and its text moves past it. With a null
    // dc only the rectangle advances. Derived combos draw their items' own
    // contents.
    virtual void DrawItemContent(gdi::Dc* dc, int index, ui::RECT& rect, gdi::COLORREF textColor,
                                 uintptr_t itemData);
    // The item text in font (null: the combo's), as on the face.
    void DrawItemText(gdi::Dc* dc, int index, const ui::RECT& rect, gdi::COLORREF textColor, gdi::HFONT font);
    int AdjustDroppedHeight(int height) const override { return height + m_nExtraListHeight; }

    int m_nTextMargin = 10;
    int m_nExtraListHeight;
    uint32_t m_nTextFormat = 0;
    CZECtrlDrapOper m_arrow;

protected:
    // Image 2904 at the scale of the first item that needs it.
    const gdi::Image* KindMarker();

    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    ZEImagePtr m_pKindMarker;
    bool m_bKindMarkerLoaded = false;
};
