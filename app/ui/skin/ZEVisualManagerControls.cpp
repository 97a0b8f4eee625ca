// The skin's answers for the kit's controls: edits, combo boxes, spins,
// lists, trees, headers, scroll bars, dates and calendars, sliders, progress
// marquees, links and group buttons. Each falls back to the base in the
// plain display mode.
#include "ZEVisualManager.h"

#include <QPainter>

#include "ui/Input.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/kit/ComboBox.h"
#include "ui/kit/DrawManager.h"
#include "ui/kit/Edit.h"

using ui::kit::MenuImages;
using ui::kit::VisualManager;

namespace {

// The brush lives for the length of the call, so callers pass a plain colour and own nothing. The
// outline lies on the edge of rect itself; a thicker border is made by calling again on a deflated
// rect, as OnDrawControlBorder does.
void Frame(gdi::Dc* dc, const ui::RECT& rect, gdi::COLORREF color)
{
    gdi::Brush brush(color);
    dc->FrameRect(rect, &brush);
}

// Moves all four sides inward and returns a new rect: {0, 0, 20, 10} with dx 4 and dy 0 gives {4,
// 0, 16, 10}. Nothing is clamped, so a rect narrower than twice dx comes back with left beyond
// right.
ui::RECT Deflate(const ui::RECT& r, int dx, int dy) { return ui::RECT{r.left + dx, r.top + dy, r.right - dx, r.bottom - dy}; }

// Ellipses of the skin: filled (fill −1: none) and outlined.
void Ellipse(gdi::Dc* dc, const ui::RECT& rect, gdi::COLORREF fill, gdi::COLORREF outline)
{
    QPainter painter;
    // Without a painter nothing is drawn and the caller isn't told. On success the local painter
    // ends when the function returns, which frees the device for the drawing calls that follow.
    if (!dc->BeginPainter(painter))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    // kDefaultColor stands for "no colour" here, so either the outline or the fill can be left out
    // by passing it.
    painter.setPen(outline == ui::kit::VisualManager::kDefaultColor ? QPen(Qt::NoPen)
                                                                    : QPen(gdi::QColorFromColorRef(outline)));
    painter.setBrush(fill == ui::kit::VisualManager::kDefaultColor ? QBrush(Qt::NoBrush)
                                                                   : QBrush(gdi::QColorFromColorRef(fill)));
    // The half-pixel shift puts the one-pixel outline on pixel centres. A rect 16 wide gives an
    // ellipse 15 wide starting at left + 0.5, and the pen then covers exactly the 16 columns of
    // the rect.
    painter.drawEllipse(QRectF(rect.left + 0.5, rect.top + 0.5, rect.Width() - 1.0, rect.Height() - 1.0));
}

bool IsKitEditOrCombo(ui::HWND hwnd)
{
    // A handle without a window object gives null, and dynamic_cast on null gives null, so a
    // foreign window is answered with false.
    ui::Wnd* wnd = ui::Wnd::FromHandle(hwnd);
    return dynamic_cast<ui::kit::Edit*>(wnd) || dynamic_cast<ui::kit::ComboBox*>(wnd);
}

} // namespace

// Starts from the separator colour and changes it just for the kit's edits and combo boxes.
// Dropped or focused is tested before disabled, so the focus colour wins if both hold. Other
// controls and a null handle keep the separator colour.
ui::BOOL CZEVisualManager::OnDrawControlBorder(gdi::Dc* dc, const ui::RECT& rect, ui::HWND control, bool onGlass)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawControlBorder(dc, rect, control, onGlass);
    gdi::COLORREF color = m_kit.separator;
    if (control && IsKitEditOrCombo(control)) {
        const ui::HWND focus = ui::GetFocus();
        // The message goes to edits as well as combo boxes. The cast after it makes sure that an
        // edit's nonzero answer isn't taken for an open drop-down list.
        const bool dropped = ui::SendMessage(control, ui::kit::CB_GETDROPPEDSTATE, 0, 0) != 0 &&
                             dynamic_cast<ui::kit::ComboBox*>(ui::Wnd::FromHandle(control));
        // Focus may sit in a child window, such as the edit field inside a combo box, so the
        // children count as part of the control.
        if (dropped || (focus && (focus == control || ui::IsChild(control, focus))))
            color = clrFocusBorder;
        else if (!ui::IsWindowEnabled(control))
            color = clrTextDisabled;
    }
    // Two nested one-pixel frames make a border two pixels thick.
    Frame(dc, rect, color);
    Frame(dc, Deflate(rect, 1, 1), color);
    return ui::TRUE;
}

// A read-only or disabled edit takes the dialog brush of its parent and so blends into the dialog;
// the others get the control background. A null handle counts as an ordinary edit and never
// reaches GetParent.
gdi::HBRUSH CZEVisualManager::GetEditCtrlBackgroundBrush(ui::HWND edit)
{
    if (IsPlainDisplay())
        return VisualManager::GetEditCtrlBackgroundBrush(edit);
    const bool quiet = edit && ((ui::GetWindowLong(edit, ui::GWL_STYLE) & ui::kit::ES_READONLY) ||
                                !ui::IsWindowEnabled(edit));
    if (!quiet)
        return brControlBack.get();
    return GetDlgBackBrush(ui::GetParent(edit));
}

// The edit's state isn't asked for in the skinned mode: read-only and disabled edits keep this
// grey and differ by the brush from GetEditCtrlBackgroundBrush.
gdi::COLORREF CZEVisualManager::GetEditCtrlTextColor(ui::HWND edit) const
{
    return IsPlainDisplay() ? VisualManager::GetEditCtrlTextColor(edit) : 0xAAAAAA;
}

void CZEVisualManager::OnDrawEditClearButton(gdi::Dc* dc, const ui::RECT& rect, bool hot, bool pushed)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawEditClearButton(dc, rect, hot, pushed);
    // pushed matters just while the mouse is over the button. A button held down with the mouse
    // moved away looks idle.
    if (hot) {
        OnFillHighlightedArea(dc, rect, pushed ? m_pressedBrush.get() : m_highlightBrush.get());
        Frame(dc, rect, 0x444444);
    } else {
        dc->FillSolidRect(rect, 0x1C1C1C);
    }
}

// The states are tested in the order disabled, dropped, highlighted, idle, and the first that
// holds picks both the fill and the image state. The two must change together, or the arrow may
// not stand out from its background.
void CZEVisualManager::OnDrawComboDropButton(gdi::Dc* dc, const ui::RECT& rect, bool disabled, bool dropped,
                                             bool highlighted)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawComboDropButton(dc, rect, disabled, dropped, highlighted);
    int state;
    if (disabled) {
        dc->FillSolidRect(rect, ui::kit::GetKitColors().barFace);
        state = 2;
    } else if (dropped) {
        dc->FillRect(rect, m_pressedBrush.get());
        state = 3;
    } else if (highlighted) {
        dc->FillSolidRect(rect, clrComboPressed);
        // The one-pixel line at the left edge is painted over the fill, so it has to come second.
        dc->FillSolidRect(ui::RECT{rect.left, rect.top, rect.left + 1, rect.bottom}, clrLine);
        state = 5;
    } else {
        dc->FillSolidRect(rect, m_kit.comboFace);
        state = 1;
    }
    MenuImages::Draw(dc, 0, rect, state);
}

// The disabled case goes to OnDrawComboDropButton, which makes its own plain-display test; both
// kinds of combo box therefore share one disabled look.
void CZEVisualManager::OnDrawToolBarComboDropButton(gdi::Dc* dc, const ui::RECT& rect, bool disabled, bool dropped,
                                                    bool highlighted)
{
    if (IsPlainDisplay() || disabled)
        return OnDrawComboDropButton(dc, rect, disabled, dropped, highlighted);
    // This colour isn't painted. It stands for the background when GetStateByColor picks the
    // arrow's state, so a change of a branch's brush needs a matching change here.
    gdi::COLORREF fill;
    if (dropped) {
        dc->FillRect(rect, m_pressedBrush.get());
        fill = 0x444444;
    } else if (highlighted) {
        dc->FillRect(rect, brHot.get());
        fill = clrHot;
    } else {
        dc->FillSolidRect(rect, ui::kit::GetKitColors().barFace);
        fill = 0x1C1C1C;
    }
    MenuImages::Draw(dc, 0, rect, MenuImages::GetStateByColor(fill));
}

// Of the three states just disabled changes the frame; dropped and highlighted are passed on for
// the base's sake.
void CZEVisualManager::OnDrawComboBorder(gdi::Dc* dc, const ui::RECT& rect, bool disabled, bool dropped,
                                         bool highlighted)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawComboBorder(dc, rect, disabled, dropped, highlighted);
    Frame(dc, rect, disabled ? 0x111111 : m_kit.comboBorder);
}

// Disabled wins over the other two states, and dropped and highlighted share one fill.
void CZEVisualManager::OnFillCombo(gdi::Dc* dc, const ui::RECT& rect, bool disabled, bool dropped, bool highlighted)
{
    if (IsPlainDisplay())
        return VisualManager::OnFillCombo(dc, rect, disabled, dropped, highlighted);
    dc->FillSolidRect(rect, disabled ? m_kit.comboFaceDisabled : (dropped || highlighted) ? 0x111111 : m_kit.comboFace);
}

gdi::COLORREF CZEVisualManager::GetComboboxTextColor(bool disabled) const
{
    if (IsPlainDisplay())
        return VisualManager::GetComboboxTextColor(disabled);
    return disabled ? 0x444444 : 0xAAAAAA;
}

// Paints the item's background and returns the text colour that goes with it, where kDefaultColor
// tells the caller to keep its own. Selected is tested before highlighted. A merely highlighted
// item gets a frame and no fill, so what was behind it stays visible.
gdi::COLORREF CZEVisualManager::OnFillComboBoxItem(gdi::Dc* dc, ui::HWND combo, int index, const ui::RECT& rect,
                                                   bool highlighted, bool selected)
{
    if (IsPlainDisplay())
        return VisualManager::OnFillComboBoxItem(dc, combo, index, rect, highlighted, selected);
    if (selected) {
        dc->FillRect(rect, brLine.get());
        return 0xFFFFFF;
    }
    if (highlighted) {
        Frame(dc, rect, 0xFFFFFF);
        return kDefaultColor;
    }
    dc->FillRect(rect, brControlBack.get());
    return 0xAAAAAA;
}

// Draws the closed combo box's text: it fills the client area through OnFillComboBoxItem, then
// writes the window text or, if that is empty, the selected item's text. FALSE means that nothing
// was drawn because the device or the window was missing.
ui::BOOL CZEVisualManager::DrawComboBoxText(gdi::Dc* dc, ui::HWND combo)
{
    if (IsPlainDisplay())
        return VisualManager::DrawComboBoxText(dc, combo);
    if (!dc || !ui::IsWindow(combo))
        return ui::FALSE;
    // The text colour, background mode and font set below are undone by RestoreDC, so the paths
    // after this point must all reach it.
    const int saved = dc->SaveDC();
    ui::RECT client;
    ui::GetClientRect(combo, &client);
    const int selection = int(ui::SendMessage(combo, ui::kit::CB_GETCURSEL, 0, 0));
    std::u16string text = ui::GetWindowText(combo);
    // The selection is negative when no item is chosen. Then the text stays empty and just the
    // background is drawn.
    if (text.empty() && selection >= 0)
        if (auto* object = dynamic_cast<ui::kit::ComboBox*>(ui::Wnd::FromHandle(combo)))
            text = object->GetLBText(selection);
    const bool focused = ui::GetFocus() == combo;
    // Focus is passed as both highlighted and selected. Since selected is tested first, a focused
    // combo box gets the brLine fill with white text and never the highlight frame.
    gdi::COLORREF color = OnFillComboBoxItem(dc, combo, selection, client, focused, focused);
    // This follows the fill because the fill's answer knows nothing of the disabled state and
    // would otherwise overwrite the colour.
    if (!ui::IsWindowEnabled(combo))
        color = clrTextDisabled;
    // The rect is narrowed after the fill, so the background covers the whole client area while
    // the text keeps 4 pixels from the left and leaves a scroll bar's width at the right for the
    // drop button.
    client.left += 4;
    client.right -= ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL);
    if (color != kDefaultColor)
        dc->SetTextColor(color);
    dc->SetBkMode(gdi::TRANSPARENT);
    // A window that has no font of its own answers null, and the font already in the device is
    // used.
    if (auto* font = reinterpret_cast<gdi::HFONT>(ui::SendMessage(combo, ui::WM_GETFONT, 0, 0)))
        dc->SelectObject(font);
    dc->DrawText(text, &client, gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_NOPREFIX);
    dc->RestoreDC(saved);
    return ui::TRUE;
}

void CZEVisualManager::OnFillSpinButton(gdi::Dc* dc, const ui::RECT& rect, bool disabled)
{
    if (IsPlainDisplay())
        return VisualManager::OnFillSpinButton(dc, rect, disabled);
    dc->FillSolidRect(rect, disabled ? 0x1C1C1C : 0x353535);
    if (!disabled)
        Frame(dc, rect, 0x111111);
}

// Bits of state: the low two hold the pressed half (1 first, 2 second, 0 none), 0x04 and 0x08 mark
// the first and second half as hot, 0x10 disables both. With 0x05 the first half is hot and
// pressed, and the second is idle.
void CZEVisualManager::OnDrawSpinButtons(gdi::Dc* dc, const ui::RECT& rect, int state, bool horizontal)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawSpinButtons(dc, rect, state, horizontal);
    // Integer division gives an odd pixel to the second half: a spin from 0 to 21 splits at 10,
    // into 10 and 11 pixels. The halves share the edge, so there is no gap.
    const int cx = (rect.left + rect.right) / 2, cy = (rect.top + rect.bottom) / 2;
    const ui::RECT halves[2] = {
        horizontal ? ui::RECT{rect.left, rect.top, cx, rect.bottom} : ui::RECT{rect.left, rect.top, rect.right, cy},
        horizontal ? ui::RECT{cx, rect.top, rect.right, rect.bottom} : ui::RECT{rect.left, cy, rect.right, rect.bottom}};
    // Vertical: up over down; horizontal: the left arrow, then the right.
    const int images[2] = {horizontal ? 9 : 7, horizontal ? 1 : 0};
    const bool disabled = state & 0x10;
    // Turns 1 and 2 into the index of a half. With no half pressed it becomes -1, which matches
    // neither turn of the loop.
    const int pressedHalf = (state & 0x3) - 1;
    for (int i = 0; i < 2; ++i) {
        const bool hot = state & (i == 0 ? 0x04 : 0x08);
        const bool pressed = pressedHalf == i;
        int imageState;
        if (pressed || hot) {
            OnFillHighlightedArea(dc, halves[i], pressed ? m_pressedBrush.get() : m_highlightBrush.get());
            imageState = MenuImages::GetStateByColor(pressed ? 0x444444 : m_kit.highlight);
        } else {
            OnFillSpinButton(dc, halves[i], disabled);
            imageState = MenuImages::GetStateByColor(clrControlBack);
        }
        // Disabled replaces the image state worked out from the fill colour.
        MenuImages::Draw(dc, images[i], halves[i], disabled ? 2 : imageState);
        if (hot)
            Frame(dc, halves[i], 0x444444);
    }
}

gdi::COLORREF CZEVisualManager::OnFillListBox(gdi::Dc* dc, const ui::RECT& rect)
{
    if (IsPlainDisplay())
        return VisualManager::OnFillListBox(dc, rect);
    dc->FillRect(rect, brControlBack.get());
    return 0xAAAAAA;
}

// A disabled list is handled first, so its marked items get the muted fill with a frame in place
// of the selection colours. An item that is neither highlighted nor selected isn't painted, and
// the list's own background stays.
gdi::COLORREF CZEVisualManager::OnFillListBoxItem(gdi::Dc* dc, const ui::RECT& rect, bool listEnabled,
                                                  bool highlighted, bool selected)
{
    if (IsPlainDisplay())
        return VisualManager::OnFillListBoxItem(dc, rect, listEnabled, highlighted, selected);
    if (!listEnabled && (highlighted || selected)) {
        dc->FillSolidRect(rect, 0x1C1C1C);
        Frame(dc, rect, m_kit.highlight);
        return kDefaultColor;
    }
    if (selected) {
        dc->FillRect(rect, brLine.get());
        return 0xFFFFFF;
    }
    if (highlighted)
        dc->FillRect(rect, m_highlightBrush.get());
    return kDefaultColor;
}

gdi::COLORREF CZEVisualManager::OnDrawEditListCaption(gdi::Dc* dc, const ui::RECT& rect)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawEditListCaption(dc, rect);
    dc->FillRect(rect, brControlBack.get());
    Frame(dc, rect, 0x111111);
    return 0xAAAAAA;
}

gdi::HBRUSH CZEVisualManager::GetListControlFillBrush()
{
    return IsPlainDisplay() ? VisualManager::GetListControlFillBrush() : brControlBack.get();
}

gdi::COLORREF CZEVisualManager::GetListControlMarkedColor() const
{
    return IsPlainDisplay() ? VisualManager::GetListControlMarkedColor() : 0x2D2D2D;
}

gdi::COLORREF CZEVisualManager::GetListControlTextColor() const
{
    return IsPlainDisplay() ? VisualManager::GetListControlTextColor() : 0xAAAAAA;
}

// focused counts just for a selected item, which keeps a darker fill when the tree loses focus.
// GetTreeControlTextColor follows the same rule, so white text goes with the clrLine fill.
gdi::COLORREF CZEVisualManager::GetTreeControlFillColor(bool selected, bool focused) const
{
    if (IsPlainDisplay())
        return VisualManager::GetTreeControlFillColor(selected, focused);
    return !selected ? clrControlBack : focused ? clrLine : 0x111111;
}

gdi::COLORREF CZEVisualManager::GetTreeControlTextColor(bool selected, bool focused) const
{
    if (IsPlainDisplay())
        return VisualManager::GetTreeControlTextColor(selected, focused);
    return selected && focused ? 0xFFFFFF : 0xAAAAAA;
}

gdi::COLORREF CZEVisualManager::GetIntelliSenseFillColor(bool selected) const
{
    if (IsPlainDisplay())
        return VisualManager::GetIntelliSenseFillColor(selected);
    return selected ? clrHot : clrControlBack;
}

gdi::COLORREF CZEVisualManager::GetIntelliSenseTextColor(bool selected) const
{
    if (IsPlainDisplay())
        return VisualManager::GetIntelliSenseTextColor(selected);
    if (!selected)
        return 0xAAAAAA;
    // One channel below 129 is enough to call clrHot dark: 0xFF80FF has a green of 128 and so gets
    // the light text. GetCalendarColors uses the same test for its text on clrHot.
    const bool dark = (clrHot & 0xFF) < 129 || ((clrHot >> 8) & 0xFF) < 129 || ((clrHot >> 16) & 0xFF) < 129;
    return dark ? 0xF1F1F1 : 0x1E1E1E;
}

// Headers that don't ask for the visual manager's look stay with the base, and GetHeaderTextColor
// makes the same choice so that text and background match. Pressed wins over highlighted.
void CZEVisualManager::OnDrawHeaderCtrlBorder(gdi::Dc* dc, const ui::RECT& rect, bool pressed, bool highlighted,
                                              bool visualManagerHeader)
{
    if (IsPlainDisplay() || !visualManagerHeader)
        return VisualManager::OnDrawHeaderCtrlBorder(dc, rect, pressed, highlighted, visualManagerHeader);
    dc->FillRect(rect, pressed       ? m_pressedBrush.get()
                       : highlighted ? m_highlightBrush.get()
                                     : m_dialogBackBrush.get());
    Frame(dc, rect, 0x111111);
}

gdi::COLORREF CZEVisualManager::GetHeaderTextColor(bool visualManagerHeader) const
{
    if (IsPlainDisplay() || !visualManagerHeader)
        return VisualManager::GetHeaderTextColor(visualManagerHeader);
    return 0xAAAAAA;
}

gdi::HBRUSH CZEVisualManager::GetEditBackgroundBrush()
{
    return IsPlainDisplay() ? VisualManager::GetEditBackgroundBrush() : ui::kit::GetKitColors().faceBrush.get();
}

gdi::COLORREF CZEVisualManager::GetEditTextColor() const
{
    return IsPlainDisplay() ? VisualManager::GetEditTextColor() : 0xC8C8C8;
}

// which is an index into the table; anything outside 0 to 3 gives kDefaultColor.
gdi::COLORREF CZEVisualManager::GetEditCtrlColor(int which) const
{
    if (IsPlainDisplay())
        return VisualManager::GetEditCtrlColor(which);
    static constexpr gdi::COLORREF kColors[4] = {0x1C1C1C, 0x1C1C1C, 0xFFFFFF, 0x111111};
    return which >= 0 && which < 4 ? kColors[which] : kDefaultColor;
}

ui::BOOL CZEVisualManager::IsOwnerDrawScrollBar() const { return IsPlainDisplay() ? ui::FALSE : ui::TRUE; }

void CZEVisualManager::DrawScrollBarBackground(gdi::Dc* dc, const ui::RECT& rect)
{
    if (IsPlainDisplay())
        return VisualManager::DrawScrollBarBackground(dc, rect);
    // A COLORREF keeps red in its lowest byte, so this is red 0x1C, green 0x20, blue 0x23: a dark
    // grey leaning to blue.
    dc->FillSolidRect(rect, 0x23201C);
}

void CZEVisualManager::DrawScrollBarThumb(gdi::Dc* dc, const ui::RECT& rect, bool horizontal, bool hot, bool pressed,
                                          bool disabled)
{
    if (IsPlainDisplay())
        return VisualManager::DrawScrollBarThumb(dc, rect, horizontal, hot, pressed, disabled);
    dc->FillSolidRect(rect, 0x38322E);
    // A disabled thumb stops at the plain outer fill and shows no inner bar.
    if (disabled)
        return;
    // The inner bar: 4 pixels in across the bar's thickness.
    const ui::RECT inner = horizontal ? Deflate(rect, 0, 4) : Deflate(rect, 4, 0);
    // A vertical thumb 17 pixels wide gets an inner bar 9 wide over its full length. Hot and
    // pressed look alike.
    dc->FillSolidRect(inner, hot || pressed ? 0x504843 : 0x49423D);
}

void CZEVisualManager::DrawScrollBarButton(gdi::Dc* dc, ui::HWND bar, const ui::RECT& rect, bool horizontal, bool hot,
                                           bool pressed, bool first, bool disabled)
{
    if (IsPlainDisplay())
        return VisualManager::DrawScrollBarButton(dc, bar, rect, horizontal, hot, pressed, first, disabled);
    dc->FillSolidRect(rect, 0x1C1C1C);
    int image;
    if (horizontal) {
        // Right-to-left windows swap the horizontal arrows only.
        const bool rtl = bar && (ui::GetWindowLong(bar, ui::GWL_EXSTYLE) & 0x00400000);
        // For first the image is 21 in a left-to-right window and 20 in a right-to-left one; the
        // second button gets the other. A null bar counts as left to right.
        image = (first != rtl) ? 21 : 20;
    } else {
        image = first ? 24 : 13;
    }
    // Disabled wins over pressed, and pressed over hot.
    MenuImages::Draw(dc, image, rect, disabled ? 4 : pressed ? 3 : hot ? 5 : 1);
}

void CZEVisualManager::OnDrawDateTimeDropButton(gdi::Dc* dc, const ui::RECT& rect, bool disabled, bool pressed,
                                                bool highlighted)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawDateTimeDropButton(dc, rect, disabled, pressed, highlighted);
    if (disabled) {
        dc->FillRect(rect, brControlBack.get());
        MenuImages::Draw(dc, 0, rect, 2);
        return;
    }
    // One colour serves as the fill and as the key for the arrow's state, so the arrow follows the
    // background by itself.
    const gdi::COLORREF fill = pressed ? m_kit.pressed : highlighted ? clrHot : clrControlBack;
    dc->FillSolidRect(rect, fill);
    MenuImages::Draw(dc, 0, rect, MenuImages::GetStateByColor(fill));
}

// Fills the colours in layers: the basic ones, the extended ones, then the disabled ones over
// both. The order matters, as the disabled step replaces values set before it.
void CZEVisualManager::GetCalendarColors(bool extended, bool disabled, CalendarColors& colors) const
{
    if (IsPlainDisplay())
        return VisualManager::GetCalendarColors(extended, disabled, colors);
    // Resetting first gives the entries not set below, such as c[7], their default instead of
    // whatever the caller left there.
    colors = CalendarColors{};
    colors.c[0] = 0x1C1C1C;
    colors.c[1] = 0xAAAAAA;
    colors.c[2] = clrHot;
    const bool dark = (clrHot & 0xFF) < 129 || ((clrHot >> 8) & 0xFF) < 129 || ((clrHot >> 16) & 0xFF) < 129;
    colors.c[3] = dark ? 0xFFFFFF : 0x000000;
    colors.c[4] = 0xFFFFFF;
    if (extended) {
        colors.c[5] = clrControlBack;
        colors.c[6] = 0xAAAAAA;
        colors.c[8] = 0x111111;
    }
    if (disabled) {
        colors.c[1] = colors.c[3] = colors.c[6] = 0x444444;
        colors.c[8] = 0x111111;
    }
}

// With a selection the channel is a filled, framed bar with the selected part inside; without one
// it is a one-pixel line through the middle.
void CZEVisualManager::OnDrawSliderChannel(gdi::Dc* dc, const ui::RECT& rect, bool vertical, const ui::RECT* selection,
                                           gdi::COLORREF selectionColor, bool disabled)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawSliderChannel(dc, rect, vertical, selection, selectionColor, disabled);
    if (selection) {
        dc->FillSolidRect(rect, 0x353535);
        // The selected part is narrowed by one pixel on both sides across the channel to make room
        // for the frame, which is drawn last.
        const ui::RECT sel = vertical ? Deflate(*selection, 1, 0) : Deflate(*selection, 0, 1);
        // Disabled wins over the caller's colour, and 0x444444 is used when the caller gives none.
        dc->FillSolidRect(sel, disabled ? 0x111111 : selectionColor == kDefaultColor ? 0x444444 : selectionColor);
        Frame(dc, rect, 0x111111);
        return;
    }
    if (vertical) {
        const int x = (rect.left + rect.right) / 2;
        dc->FillSolidRect(ui::RECT{x, rect.top, x + 1, rect.bottom}, 0x111111);
    } else {
        const int y = (rect.top + rect.bottom) / 2;
        dc->FillSolidRect(ui::RECT{rect.left, y, rect.right, y + 1}, 0x111111);
    }
}

void CZEVisualManager::OnDrawSliderThumb(gdi::Dc* dc, const ui::RECT& rect, bool hot, bool pressed, bool disabled,
                                         bool vertical)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawSliderThumb(dc, rect, hot, pressed, disabled, vertical);
    gdi::COLORREF fill = 0x1C1C1C, frame = 0x111111;
    if (disabled)
        fill = 0x111111;
    else if (hot || pressed)
        fill = clrHot, frame = 0x444444;
    // Fill and frame both use the shape derived from rect, so they cover the same area, which may
    // differ from the rect passed in.
    const ui::RECT shape = SliderThumbShape(rect, vertical);
    dc->FillSolidRect(shape, fill);
    Frame(dc, shape, frame);
}

void CZEVisualManager::OnDrawProgressMarqueeDot(gdi::Dc* dc, const ui::RECT& rect)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawProgressMarqueeDot(dc, rect);
    dc->FillRect(rect, brLine.get());
}

// Links that don't ask for the visual manager's look go to the base. A disabled link ignores hot.
gdi::COLORREF CZEVisualManager::GetURLLinkColor(bool hot, bool enabled, bool visualManagerLink) const
{
    if (IsPlainDisplay() || !visualManagerLink)
        return VisualManager::GetURLLinkColor(hot, enabled, visualManagerLink);
    if (!enabled)
        return clrTextDisabled;
    return hot ? 0xFFFFFF : clrLine;
}

// A disabled button keeps kDefaultColor as its fill, so Ellipse draws just the outline. Pressed is
// tested before hot and keeps the dark frame.
void CZEVisualManager::OnDrawGroupExpandCollapse(gdi::Dc* dc, const ui::RECT& rect, bool expanded, bool hot,
                                                 bool pressed, bool enabled)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawGroupExpandCollapse(dc, rect, expanded, hot, pressed, enabled);
    gdi::COLORREF fill = kDefaultColor, frame = 0x111111;
    if (enabled) {
        fill = 0x1C1C1C;
        if (pressed)
            fill = 0x444444;
        else if (hot)
            fill = m_kit.highlight, frame = 0x444444;
    }
    Ellipse(dc, rect, fill, frame);
    // An unfilled button has no colour to choose the arrow's state by, so 0x1C1C1C takes its
    // place. The images are the pair that DrawScrollBarButton uses for vertical bars.
    MenuImages::Draw(dc, expanded ? 24 : 13, rect,
                     MenuImages::GetStateByColor(fill == kDefaultColor ? 0x1C1C1C : fill));
}
