/*
 * Implements three small parameter controls on one base that handles background painting and
 * redraw switching: a grid of nine arrows, a bar of two or four step buttons, and a pair of number
 * boxes marked X and Y. Each creates its children in WM_CREATE with empty rectangles, fills in
 * pictures and texts in InitContents, and places them on WM_SIZE. User input comes back as
 * WM_COMMAND or WM_HSCROLL and goes to the parent as a value change. The arrows and step buttons
 * pass a number along; the pair passes none.
 */
#include "ZEOffsetCtrls.h"

#include "ZEChildInput.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ui/DialogTemplates.h"

namespace {

constexpr int32_t kIntValue = 4;

// Turns a missing text into an empty string, so callers can use c_str() without a null check.
std::u16string TextOf(int id)
{
    const CVXWString text = ZE_LoadString(id);
    return text.GetString() ? std::u16string(text.GetString()) : std::u16string();
}

// The images of the arrow sets: normal, checked, disabled, first and second
// pointer state of button k (reading order), and its content margins.
struct ArrowSet {
    int normal, checked, pointer;
};
// Each number is the picture of button 0 and button k uses that number + k, so a set needs nine
// consecutive pictures per state.
constexpr ArrowSet kLargeArrows{3907, 3916, 3934}, kSmallArrows{3565, 3574, 3583};
constexpr uint8_t kCornerMasks[9] = {0x01, 0, 0x02, 0, 0, 0, 0x04, 0, 0x08};

// The large set's margins: corners (4, 4), top and bottom (5, 4), left and
// right (4, 5), centre (5, 5).
gdi::SIZE LargeMargin(int k)
{
    // Buttons count in reading order, so k % 3 is the column and k / 3 the row: k = 5 is column 2
    // of row 1 and gets (4, 5).
    const bool middleColumn = k % 3 == 1, middleRow = k / 3 == 1;
    return gdi::SIZE{middleColumn ? 5 : 4, middleRow ? 5 : 4};
}

} // namespace

// ---- Labelled base --------------------------------------------------------

void CZELabelledCtrlWnd::SetRedrawAll(bool redraw)
{
    if (!GetSafeHwnd())
        return;
    SendMessage(ui::WM_SETREDRAW, redraw ? ui::TRUE : ui::FALSE, 0);
    // Walks the direct child windows instead of a list of members, so derived controls need no
    // version of their own.
    for (ui::HWND child = ui::GetWindow(GetSafeHwnd(), ui::GW_CHILD); child;
         child = ui::GetWindow(child, ui::GW_HWNDNEXT))
        ui::SendMessage(child, ui::WM_SETREDRAW, redraw ? ui::TRUE : ui::FALSE, 0);
    if (redraw)
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
}

void CZELabelledCtrlWnd::PaintBackground()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (dc) {
        // The clip is changed for the fill only; the saved state puts it back before the painting
        // ends.
        const int saved = dc->SaveDC();
        ZE_ExcludeChildrenFromClip(GetSafeHwnd(), dc);
        ui::RECT client;
        GetClientRect(&client);
        dc->FillSolidRect(client, m_crBackground);
        dc->RestoreDC(saved);
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

// Derived controls must pass on what they do not handle, since their erasing and painting happen
// here.
ui::LRESULT CZELabelledCtrlWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_ERASEBKGND)
        return 1;
    if (message == ui::WM_PAINT) {
        PaintBackground();
        return 0;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}

// ---- Offset arrows --------------------------------------------------------

CZEOffsetArrowCtrlWnd::CZEOffsetArrowCtrlWnd(gdi::COLORREF background, bool large)
    : CZELabelledCtrlWnd(background), m_bLarge(large ? 1 : 0)
{
    // All nine button objects exist from here on, so the other methods use them without a null
    // check; their windows come only with WM_CREATE.
    for (int k = 0; k < 9; ++k)
        m_buttons[k] = std::make_unique<CZEXRoundImgButton>(kCornerMasks[k], false, false, background);
}

CZEOffsetArrowCtrlWnd::~CZEOffsetArrowCtrlWnd() { DestroyWindow(); }

void CZEOffsetArrowCtrlWnd::InitContents()
{
    const ArrowSet& set = m_bLarge ? kLargeArrows : kSmallArrows;
    for (int k = 0; k < 9; ++k) {
        CZEXRoundImgButton& b = *m_buttons[k];
        // For k = 4 the large set gives 3911 normal, 3920 checked and 3938 for the first pointer
        // state; the second pointer state goes back to the normal picture. There is no disabled
        // picture.
        b.SetImages(set.normal + k, set.checked + k, 0, set.pointer + k, set.normal + k);
        const gdi::SIZE m = m_bLarge ? LargeMargin(k) : gdi::SIZE{3, 3};
        b.m_nHorzInset = ZE_ScaleInt(m.cx);
        b.m_nVertInset = ZE_ScaleInt(m.cy);
        b.m_clrNormalFace = 0x2D2D2D;
        // Only the large set changes the outer colour; small buttons keep the one they have.
        if (m_bLarge)
            b.m_clrOuter = 0x111111;
    }
}

void CZEOffsetArrowCtrlWnd::Layout(int width, int height)
{
    // The middle column and row of the large set are one unit wider than the outer ones, so the
    // unscaled block is 25 + 26 + 25 = 76, against 48 for the small set.
    const int outer = ZE_ScaleInt(m_bLarge ? 25 : 16), middle = ZE_ScaleInt(m_bLarge ? 26 : 16);
    const int block = 2 * outer + middle;
    const int x0 = (width - block) / 2, y0 = (height - block) / 2;
    // The grid is square, so one set of offsets serves both directions. Large and unscaled in 100
    // by 80, x0 is 12 and y0 is 2, xs is 12, 37, 63, and button 5 (column 2, row 1) goes to (63,
    // 27) with size 25 by 26.
    const int xs[3] = {x0, x0 + outer, x0 + outer + middle}, ws[3] = {outer, middle, outer};
    for (int k = 0; k < 9; ++k) {
        const int c = k % 3, r = k / 3;
        if (m_buttons[k]->GetSafeHwnd())
            m_buttons[k]->SetWindowPos(nullptr, xs[c], y0 + (xs[r] - x0), ws[c], ws[r],
                                       ui::SWP_NOZORDER | ui::SWP_NOACTIVATE | ui::SWP_NOREDRAW);
    }
}

ui::LRESULT CZEOffsetArrowCtrlWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        if (CZELabelledCtrlWnd::WindowProc(message, wParam, lParam) == -1)
            return -1;
        const ui::RECT empty{0, 0, 0, 0};
        // The ids run on from the first one in button order, which the command handler relies on
        // to get the button back.
        for (int k = 0; k < 9; ++k)
            if (!m_buttons[k]->Create(u"", ui::WS_VISIBLE, empty, this, ZE_OFFSET_ARROW_FIRST_ID + ui::UINT(k)))
                return -1;
        InitContents();
        return 0;
    }
    case ui::WM_SIZE: {
        CZELabelledCtrlWnd::WindowProc(message, wParam, lParam);
        const int w = ui::LOWORD(uintptr_t(lParam)), h = ui::HIWORD(uintptr_t(lParam));
        if (w && h)
            Layout(w, h);
        return 0;
    }
    case ui::WM_COMMAND: {
        const int id = ui::LOWORD(wParam);
        if (id >= int(ZE_OFFSET_ARROW_FIRST_ID) && id < int(ZE_OFFSET_ARROW_FIRST_ID) + 9 &&
            ui::HIWORD(wParam) == ui::BN_CLICKED && !ZE_IsSwallowedClick(wParam, lParam)) {
            // The parent gets 1 to 9 in reading order, so the centre arrow is 5.
            const int32_t value = id - int(ZE_OFFSET_ARROW_FIRST_ID) + 1;
            ZE_PostNotifyToParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VALUE, kIntValue, &value);
            return 0;
        }
        break;
    }
    default:
        break;
    }
    return CZELabelledCtrlWnd::WindowProc(message, wParam, lParam);
}

// ---- Offset step bar ------------------------------------------------------

namespace {
struct StepButton {
    int normal, checked, disabled, pointer, tooltip;
};
// Row i belongs to button i, and the first four columns stand in the order in which SetImages
// takes them; the last is a text id.
constexpr StepButton kStepButtons[4] = {
    {2448, 2447, 2446, 2449, 6850},
    {2452, 2451, 2450, 2453, 6851},
    {2456, 2455, 2454, 2457, 6852},
    {2460, 2459, 2458, 2461, 6853},
};
} // namespace

CZEOffsetScaleBarWnd::CZEOffsetScaleBarWnd(bool extraButtons)
    : CZELabelledCtrlWnd(0x222222), m_bExtraButtons(extraButtons ? 1 : 0)
{
    // Without the extra buttons these pointers stay null, which is how the rest of the class knows
    // that they are missing.
    if (extraButtons)
        for (auto& b : m_extra)
            b = std::make_unique<CZEImageButton>();
}

CZEOffsetScaleBarWnd::~CZEOffsetScaleBarWnd() { DestroyWindow(); }

// Gives one index, 0 to 3, to buttons kept in two places. The answer is null for 2 and 3 in a bar
// without extras, so callers must test it.
CZEImageButton* CZEOffsetScaleBarWnd::ButtonOf(int index)
{
    if (index < 2)
        return &m_buttons[index];
    return m_extra[index - 2].get();
}

void CZEOffsetScaleBarWnd::InitContents()
{
    m_label.SetWindowText(TextOf(7075).c_str());
    m_label.m_clrBack = 0x222222;
    for (int i = 0; i < 4; ++i) {
        CZEImageButton* b = ButtonOf(i);
        if (!b)
            continue;
        const StepButton& s = kStepButtons[i];
        b->SetImages(s.normal, s.checked, s.disabled, s.pointer, 0);
        m_nTooltipIds[i] = s.tooltip;
        b->SetTooltipText(TextOf(s.tooltip));
        // All faces take the background colour, so only the picture of the button stands out.
        b->SetFaceColors(m_crBackground, m_crBackground, m_crBackground, m_crBackground, false);
    }
}

void CZEOffsetScaleBarWnd::EnableControl(bool enable)
{
    // The bar's own enabled state stands for all its buttons, so a call that asks for the present
    // state ends here. The label is not switched.
    if (!GetSafeHwnd() || bool(ui::IsWindowEnabled(GetSafeHwnd())) == enable)
        return;
    for (int i = 0; i < 4; ++i)
        if (CZEImageButton* b = ButtonOf(i); b && b->GetSafeHwnd())
            b->EnableWindow(enable ? ui::TRUE : ui::FALSE);
    EnableWindow(enable ? ui::TRUE : ui::FALSE);
}

void CZEOffsetScaleBarWnd::Layout()
{
    const int s = ZE_ScaleInt(20), g = ZE_ScaleInt(16);
    // A label width of -1 means no label: it is hidden and the buttons start at 0. Any other width
    // is used as it is, without scaling.
    const int L = m_nLabelWidth == -1 ? 0 : m_nLabelWidth;
    if (m_label.GetSafeHwnd()) {
        m_label.MoveWindow(0, 0, L, s, ui::TRUE);
        m_label.ShowWindow(m_nLabelWidth == -1 ? ui::SW_HIDE : ui::SW_SHOW);
    }
    for (int i = 0; i < 4; ++i)
        if (CZEImageButton* b = ButtonOf(i); b && b->GetSafeHwnd())
            b->MoveWindow(L + i * (s + g), 0, s, s, ui::TRUE);
}

ui::LRESULT CZEOffsetScaleBarWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        if (CZELabelledCtrlWnd::WindowProc(message, wParam, lParam) == -1)
            return -1;
        const ui::RECT empty{0, 0, 0, 0};
        if (!m_label.Create(u"", ui::WS_VISIBLE | ui::SS_CENTERIMAGE, empty, this, ZE_SCALEBAR_LABEL_ID))
            return -1;
        for (int i = 0; i < 4; ++i)
            if (CZEImageButton* b = ButtonOf(i))
                if (!b->Create(u"", ui::WS_VISIBLE, empty, this, ZE_SCALEBAR_FIRST_ID + ui::UINT(i)))
                    return -1;
        InitContents();
        return 0;
    }
    case ui::WM_SIZE:
        CZELabelledCtrlWnd::WindowProc(message, wParam, lParam);
        if (ui::LOWORD(uintptr_t(lParam)) && ui::HIWORD(uintptr_t(lParam)))
            Layout();
        return 0;
    case ui::WM_COMMAND: {
        // The casts to int let an id below the first give a negative index, which the range test
        // rejects, instead of wrapping to a large number.
        const int index = int(ui::LOWORD(wParam)) - int(ZE_SCALEBAR_FIRST_ID);
        if (index >= 0 && index < 4 && ButtonOf(index) && ui::HIWORD(wParam) == ui::BN_CLICKED &&
            !ZE_IsSwallowedClick(wParam, lParam)) {
            // The value is the index itself, 0 to 3, unlike the arrows, which count from 1.
            const int32_t value = index;
            ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VALUE, kIntValue, &value);
            return 0;
        }
        break;
    }
    default:
        break;
    }
    return CZELabelledCtrlWnd::WindowProc(message, wParam, lParam);
}

// ---- Pair -----------------------------------------------------------------

CZEPairCtrlWnd::CZEPairCtrlWnd(int labelTextId, float first, float second)
    : CZELabelledCtrlWnd(0x222222), m_nLabelTextId(labelTextId), m_fFirst(first), m_fSecond(second)
{
    // The boxes hold the fraction and show it as a percent with one
    // decimal (0.15 is "15.0"); a wheel notch is a thousandth.
    for (CZEPercentNumCtrl* box : {&m_first, &m_second})
        box->m_fWheelDivisor = 1000.0f;
}

CZEPairCtrlWnd::~CZEPairCtrlWnd() { DestroyWindow(); }

int CZEPairCtrlWnd::BoxWidth() const { return m_nSizeKind == 0 ? 32 : m_nSizeKind == 1 ? 40 : 50; }

// The 46 is what Layout places around the boxes: two gaps of 6, two letters of 12 and 10 between
// the halves. Kind 0 gives 2 * 32 + 46 = 110 before scaling, with no room for the label, which the
// owner has to add.
int CZEPairCtrlWnd::CalcWidth() const { return ZE_ScaleInt(2 * BoxWidth() + 46); }

void CZEPairCtrlWnd::InitContents()
{
    m_label.SetWindowText(TextOf(m_nLabelTextId).c_str());
    m_xLabel.SetWindowText(u"X");
    m_yLabel.SetWindowText(u"Y");
    for (CZEStatic* s : {&m_label, &m_xLabel, &m_yLabel})
        s->m_clrBack = 0x222222;
    for (CZEPercentNumCtrl* box : {&m_first, &m_second}) {
        box->m_clrBackground = 0x111111; // the box's skinned face
        box->m_clrText = 0xAAAAAA;
    }
}

void CZEPairCtrlWnd::SetValues(int first, int second)
{
    // Takes thousandths, so 150 becomes 0.15 and shows as 15.0; SetFloatValues takes the fraction
    // itself.
    m_first.SetValue(float(first) / 1000.0f, false);
    m_second.SetValue(float(second) / 1000.0f, false);
    Invalidate(ui::FALSE); // the dialog data refreshed
}

void CZEPairCtrlWnd::SetFloatValues(float first, float second)
{
    m_first.SetValue(first, false);
    m_second.SetValue(second, false);
    Invalidate(ui::FALSE);
}

void CZEPairCtrlWnd::EnableControl(bool enable)
{
    if (!GetSafeHwnd() || bool(ui::IsWindowEnabled(GetSafeHwnd())) == enable)
        return;
    // The leading label is not in this list and keeps its state, while the letters and boxes
    // follow the row.
    for (ui::Wnd* w : {static_cast<ui::Wnd*>(&m_xLabel), static_cast<ui::Wnd*>(&m_yLabel),
                       static_cast<ui::Wnd*>(&m_first), static_cast<ui::Wnd*>(&m_second)})
        if (w->GetSafeHwnd())
            w->EnableWindow(enable ? ui::TRUE : ui::FALSE);
    EnableWindow(enable ? ui::TRUE : ui::FALSE);
}

void CZEPairCtrlWnd::Layout(int W)
{
    const int f = ZE_ScaleInt(BoxWidth()), h = ZE_ScaleInt(18), a = ZE_ScaleInt(6), c = ZE_ScaleInt(12),
              b = ZE_ScaleInt(10);
    // The first box stands for all five children, because WM_CREATE fails unless every one of them
    // was made.
    if (!m_first.GetSafeHwnd())
        return;
    // Placed from the right edge inwards. Unscaled with W = 300 and boxes of 32, the second box is
    // at 268, Y at 250, the first box at 208 and X at 190; the label gets the 190 pixels left
    // over, and never less than 0.
    m_second.MoveWindow(W - f, 0, f, h, ui::TRUE);
    m_yLabel.MoveWindow(W - f - a - c, 0, c, h, ui::TRUE);
    m_first.MoveWindow(W - 2 * f - a - c - b, 0, f, h, ui::TRUE);
    m_xLabel.MoveWindow(W - 2 * f - 2 * a - 2 * c - b, 0, c, h, ui::TRUE);
    m_label.MoveWindow(0, 0, std::max(0, W - (2 * f + 2 * a + 2 * c + b)), h, ui::TRUE);
}

ui::LRESULT CZEPairCtrlWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        if (CZELabelledCtrlWnd::WindowProc(message, wParam, lParam) == -1)
            return -1;
        const ui::RECT empty{0, 0, 0, 0};
        const uint32_t vcentre = ui::WS_VISIBLE | ui::SS_CENTERIMAGE;
        if (!m_label.Create(u"", vcentre, empty, this, ZE_PAIR_LABEL_ID) ||
            !m_xLabel.Create(u"", vcentre, empty, this, ZE_PAIR_X_ID) ||
            !m_yLabel.Create(u"", vcentre, empty, this, ZE_PAIR_Y_ID) ||
            !m_first.Create(u"", vcentre | ui::SS_CENTER, empty, this, ZE_PAIR_FIRST_BOX_ID) ||
            !m_second.Create(u"", vcentre | ui::SS_CENTER, empty, this, ZE_PAIR_SECOND_BOX_ID))
            return -1;
        // The values go in only now that the box windows exist.
        m_first.SetValue(m_fFirst, false);
        m_second.SetValue(m_fSecond, false);
        InitContents();
        return 0;
    }
    case ui::WM_SIZE:
        CZELabelledCtrlWnd::WindowProc(message, wParam, lParam);
        if (ui::LOWORD(uintptr_t(lParam)) && ui::HIWORD(uintptr_t(lParam)))
            Layout(ui::LOWORD(uintptr_t(lParam)));
        return 0;
    case ui::WM_HSCROLL: {
        // The boxes report their changes as WM_HSCROLL with their handle in lParam. The
        // notification has no value, so the parent reads the boxes to learn which number changed.
        const auto source = reinterpret_cast<ui::HWND>(lParam);
        if (source && (source == m_first.GetSafeHwnd() || source == m_second.GetSafeHwnd()))
            ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VALUE, 0, nullptr);
        break; // then the default handling
    }
    default:
        break;
    }
    return CZELabelledCtrlWnd::WindowProc(message, wParam, lParam);
}
