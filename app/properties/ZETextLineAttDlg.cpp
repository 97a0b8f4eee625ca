/*
 * Edits a title's outline or shadow through rows that work on the bound part's own fields.
 * BindPart casts the part to its kind and gives BindFields the addresses of its colour and number,
 * which RowField hands out as the rows' storage. The controls outside the rows, the outline's
 * check box and the shadow's nine buttons, change the part in OnChildCommand and then call Apply.
 * A part must be bound before a change can land, and binding null or a part of another kind clears
 * the pointers.
 */
#include "ZETextLineAttDlg.h"

#include <algorithm>

#include "VXIFObjUnit.h"
#include "ZEDraw.h"
#include "ZEEIFGPUnit.h"
#include "ZEScale.h"
#include "ZEStyleData.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"

namespace {

constexpr gdi::COLORREF kLineBack = 0x222222;
enum { FIELD_COLOUR, FIELD_NUMBER };

// The rows both pages share: colour and opacity redraw, the width or size
// can move the text's frame.
std::vector<SZE_LOOK_ROW> LineRows()
{
    // The order must match ROW_COLOUR, ROW_SIZE and ROW_OPACITY, because both Layouts fetch the
    // rows by those indices. Colour and opacity name the same field, since the alpha is kept in
    // the colour's 32-bit value.
    return {{ZE_LOOK_COLOUR, 6011, FIELD_COLOUR, 'e', false, 0},
            {ZE_LOOK_HUNDREDTHS, 6139, FIELD_NUMBER, 'd', true, 0},
            {ZE_LOOK_ALPHA, 6036, FIELD_COLOUR, 'e', false, 100}};
}

} // namespace

CZETextLineAttDlg::CZETextLineAttDlg(ui::UINT templateId, int type, ui::Wnd* parent)
    : CZETextBaseAttDlg(templateId, type, LineRows(), parent)
{
}

void CZETextLineAttDlg::InitControls()
{
    // Both Layouts start from this width, so the colour swatch lines up with the sliders' labels.
    m_nLabelWidth = LabelColumn({6139, 6036}, 9);
    CZETextBaseAttDlg::InitControls();
}

void CZETextLineAttDlg::EnableControls(int on) { CZETextBaseAttDlg::EnableControls(on); }

void* CZETextLineAttDlg::RowField(int field)
{
    // The pointers differ in type, so both are cast for the conditional to have one type. The
    // result is null while no part is bound.
    return field == FIELD_COLOUR ? static_cast<void*>(m_pColour) : static_cast<void*>(m_pNumber);
}

void CZETextLineAttDlg::BindFields(CZEGCUnitData* part, uint32_t* colour, float* number)
{
    // The three pointers change together, before ShowRows reads through them. They point into the
    // part, so a replaced part must be bound again before a row is used.
    m_pPart = part;
    m_pColour = part ? colour : nullptr;
    m_pNumber = part ? number : nullptr;
    ShowRows();
}

// ---- The outline ---------------------------------------------------------------

CZETextOutlineAttDlg::CZETextOutlineAttDlg(ui::Wnd* parent) : CZETextLineAttDlg(133, 2, parent)
{
    m_nHeight = ZE_ScaleInt(108);
}

ui::BOOL CZETextOutlineAttDlg::OnInitDialog()
{
    m_option.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP | ui::BS_AUTOCHECKBOX, ui::RECT{}, this,
                    ID_OPTION);
    return CZETextLineAttDlg::OnInitDialog();
}

void CZETextOutlineAttDlg::InitControls()
{
    CZETextLineAttDlg::InitControls();
    m_option.m_clrBackground = kLineBack;
    const CVXWString text = ZE_GetResText(7864);
    m_option.SetWindowText(text.GetString() ? text.GetString() : u"");
}

void CZETextOutlineAttDlg::BindPart(CZEGCUnitData* part)
{
    // Another kind of part casts to null and unbinds the rows; the check box then keeps its last
    // state.
    auto* border = dynamic_cast<CZEGCBorderData*>(part);
    BindFields(border, border ? &border->m_nColor : nullptr, border ? &border->m_fWidth : nullptr);
    if (border)
        m_option.SetCheck((border->m_nFlags & 4) ? ui::kit::BST_CHECKED : ui::kit::BST_UNCHECKED);
}

bool CZETextOutlineAttDlg::OnChildCommand(int id)
{
    if (id != ID_OPTION)
        return false;
    if (m_pPart && m_pUnit) {
        // Only bit 2: the on flag stays.
        const bool on = m_option.GetCheck() == ui::kit::BST_CHECKED;
        // From flags 5, unchecking gives 1; from 1, checking gives 5.
        m_pPart->m_nFlags = on ? (m_pPart->m_nFlags | 4) : (m_pPart->m_nFlags & ~4);
        Apply(false);
    }
    // The command counts as handled even when nothing is bound to change.
    return true;
}

void CZETextOutlineAttDlg::Layout(int W, int)
{
    const auto S = [](int v) { return ZE_ScaleInt(v); };
    const int L = m_nLabelWidth;
    MoveChild(*ColourRow(ROW_COLOUR), 0, 0, L + S(59), S(30));
    const int ids[1] = {7864};
    const int text = ZE_GetMaxTextWidthById(ids, 1, LabelFont(10));
    // The control is as wide as its 20 box, a 6 gap and the measured text, so the label isn't cut.
    // At scale 1 it sits 5 down, centred on the 30 high colour row.
    MoveChild(m_option, L + S(59) + S(10), (S(30) - S(20)) / 2, S(20) + S(6) + text, S(20));
    MoveChild(*SliderRow(ROW_SIZE), 0, S(46), W, S(18));
    MoveChild(*SliderRow(ROW_OPACITY), 0, S(80), W, S(18));
}

void CZETextOutlineAttDlg::EnableControls(int on)
{
    CZETextLineAttDlg::EnableControls(on);
    if (m_option.GetSafeHwnd())
        m_option.EnableWindow(on ? ui::TRUE : ui::FALSE);
}

// ---- The shadow ----------------------------------------------------------------

CZETextShadowAttDlg::CZETextShadowAttDlg(ui::Wnd* parent) : CZETextLineAttDlg(134, 3, parent)
{
    m_nHeight = ZE_ScaleInt(111);
}

ui::BOOL CZETextShadowAttDlg::OnInitDialog()
{
    // The ids run on from ID_FIRST_PLACE in button order, and OnChildCommand counts back from
    // them.
    for (int i = 0; i < 9; ++i)
        m_places[size_t(i)].Create(u"", ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{}, this, ui::UINT(ID_FIRST_PLACE + i));
    return CZETextLineAttDlg::OnInitDialog();
}

void CZETextShadowAttDlg::InitControls()
{
    CZETextLineAttDlg::InitControls();
    for (int i = 0; i < 9; ++i) {
        CZEImageButton& button = m_places[size_t(i)];
        button.SetImages(764 + i, 0, 0, 0, 0);
        button.SetFaceColors(kLineBack, kLineBack, kLineBack, kLineBack, false);
    }
}

void CZETextShadowAttDlg::BindPart(CZEGCUnitData* part)
{
    auto* shadow = dynamic_cast<CZEGCShadowData*>(part);
    BindFields(shadow, shadow ? &shadow->m_nColor : nullptr, shadow ? &shadow->m_fValueA : nullptr);
    // 0 means no placement and 1 to 9 are the buttons row by row; a stored 12 would show as 9.
    const int placement = shadow ? std::clamp(int(shadow->m_nValueB), 0, 9) : 0;
    // Bound again to the placement it shows (each refresh binds): nothing to draw.
    if (placement == m_nPlacement && m_bPlacementShown)
        return;
    m_nPlacement = placement;
    // A bind made before the window exists doesn't count as shown, so the next one still sets the
    // buttons.
    m_bPlacementShown = GetSafeHwnd() != nullptr;
    ShowPlacement();
}

void CZETextShadowAttDlg::ShowPlacement()
{
    for (int i = 0; i < 9; ++i) {
        CZEImageButton& button = m_places[size_t(i)];
        if (!button.GetSafeHwnd())
            continue;
        button.SetSelect(i + 1 == m_nPlacement, true);
    }
    // The chosen placement's ring is the page's (PaintExtra).
    if (GetSafeHwnd())
        Invalidate();
}

bool CZETextShadowAttDlg::OnChildCommand(int id)
{
    // Id 10157 is button 4, counted from 0, and gives placement 5, the middle of the grid.
    if (id < ID_FIRST_PLACE || id >= ID_FIRST_PLACE + 9)
        return false;
    auto* shadow = dynamic_cast<CZEGCShadowData*>(m_pPart);
    if (!shadow || !m_pUnit)
        return true;
    // The same placement clicked again is written again.
    m_nPlacement = id - ID_FIRST_PLACE + 1;
    // Uses m_nPlacement, which already holds the new choice, so a later bind to the same value
    // returns early.
    ShowPlacement();
    shadow->m_nValueB = m_nPlacement;
    Apply(false);
    return true;
}

void CZETextShadowAttDlg::Layout(int W, int)
{
    const auto S = [](int v) { return ZE_ScaleInt(v); };
    const int L = m_nLabelWidth;
    // Button 5 is in column 2, row 1: at scale 1 its left is W - 32 and its top 45. The 30 step
    // leaves a gap of 4 between buttons for the chosen one's ring.
    for (int i = 0; i < 9; ++i)
        MoveChild(m_places[size_t(i)], W - S(92) + (i % 3) * S(30), S(15) + (i / 3) * S(30), S(26), S(26));
    MoveChild(*ColourRow(ROW_COLOUR), 0, S(15), L + S(59), S(30));
    MoveChild(*SliderRow(ROW_SIZE), 0, S(55), W - S(112), S(20));
    MoveChild(*SliderRow(ROW_OPACITY), 0, S(85), W - S(112), S(20));
}

void CZETextShadowAttDlg::EnableControls(int on)
{
    CZETextLineAttDlg::EnableControls(on);
    for (CZEImageButton& button : m_places)
        if (button.GetSafeHwnd())
            button.EnableWindow(on ? ui::TRUE : ui::FALSE);
}

void CZETextShadowAttDlg::PaintExtra(gdi::Dc* dc)
{
    // The rounded frame around the placement grid.
    ui::RECT client;
    GetClientRect(&client);
    const int size = ZE_ScaleInt(96);
    // At scale 1 the grid is 86 wide, so this 96 frame leaves 5 on each side. It starts at W - 97,
    // 15 right of the sliders' end; moving the grid in Layout means moving this too.
    const gdi::RECT frame{client.right - ZE_ScaleInt(1) - size, ZE_ScaleInt(10), client.right - ZE_ScaleInt(1),
                          ZE_ScaleInt(10) + size};
    ZE_DrawRoundRectGdiplus(dc, frame, kLineBack, 0x444444, ZE_ScaleInt(5), 1.0f, 255);
    // The chosen placement: a ring in the gap around its button.
    if (m_nPlacement >= 1 && m_nPlacement <= 9 && m_places[size_t(m_nPlacement - 1)].GetSafeHwnd()) {
        ui::RECT r;
        m_places[size_t(m_nPlacement - 1)].GetWindowRect(&r);
        // The button's rectangle is in screen coordinates, while the ring is drawn in the page's
        // client coordinates.
        ui::POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
        for (ui::POINT& corner : corners)
            ScreenToClient(&corner);
        const int gap = ZE_ScaleInt(2), line = std::max(1, ZE_ScaleInt(1));
        const ui::RECT ring{corners[0].x - gap, corners[0].y - gap, corners[1].x + gap, corners[1].y + gap};
        constexpr gdi::COLORREF kChosen = 0x5636F2;
        // Four filled strips make the ring, so the button inside isn't painted over. The line is
        // at least 1 thick, which keeps it visible at small scales.
        dc->FillSolidRect(ui::RECT{ring.left, ring.top, ring.right, ring.top + line}, kChosen);
        dc->FillSolidRect(ui::RECT{ring.left, ring.bottom - line, ring.right, ring.bottom}, kChosen);
        dc->FillSolidRect(ui::RECT{ring.left, ring.top, ring.left + line, ring.bottom}, kChosen);
        dc->FillSolidRect(ui::RECT{ring.right - line, ring.top, ring.right, ring.bottom}, kChosen);
    }
}
