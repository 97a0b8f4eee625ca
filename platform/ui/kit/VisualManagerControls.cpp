// The base manager's answers for the kit's controls: plain light colours,
// no owner-drawn scroll bars, and FALSE where a control keeps its own look.
#include "VisualManager.h"

#include <algorithm>

#include <QPainter>

#include "ui/ClassRegistry.h"
#include "ui/Window.h"

namespace ui::kit {

namespace {

// Paints and colours the kit's standard controls with a small fixed palette, so that a program
// without a skin still has a usable look. Drawing hooks fill the rectangle first, then add the
// frame or a menu image on top, because the fill covers what lies below. Colour hooks answer from
// the same palette, or kDefaultColor where the control is to keep its own colour. Nothing here
// depends on earlier calls; the only state kept between calls is a pair of shared brushes.
constexpr gdi::COLORREF kPlainFace = 0xD4D4D4, kPlainWindow = 0xFFFFFF, kPlainShadow = 0x808080,
                        kPlainText = 0x000000, kPlainHighlight = 0xD77800, kPlainGrey = 0x808080;

// The brush lives only for this call, so the frame must be drawn before returning. The inside of
// rect stays as it was, which lets callers frame an area they have just filled.
void Frame(gdi::Dc* dc, const RECT& rect, gdi::COLORREF color)
{
    gdi::Brush brush(color);
    dc->FrameRect(rect, &brush);
}

// The hooks hand out the address of these brushes, so they are static and outlive each call.
// Callers share them and must not delete them. Just two colours are served: a value other than
// kPlainWindow gets the face brush, so a new colour needs its own brush here.
gdi::Brush& PlainBrush(gdi::COLORREF color)
{
    static gdi::Brush window(kPlainWindow), face(kPlainFace);
    return color == kPlainWindow ? window : face;
}

} // namespace

BOOL VisualManager::OnDrawControlBorder(gdi::Dc*, const RECT&, HWND, bool) { return FALSE; }

gdi::HBRUSH VisualManager::GetEditCtrlBackgroundBrush(HWND) { return nullptr; }

gdi::COLORREF VisualManager::GetEditCtrlTextColor(HWND) const { return kDefaultColor; }

void VisualManager::OnDrawEditClearButton(gdi::Dc* dc, const RECT& rect, bool hot, bool pushed)
{
    // A push shows only while the pointer is still over the button; pushed without hot falls
    // through to the plain face.
    dc->FillSolidRect(rect, pushed && hot ? kPlainShadow : hot ? 0xE5E5E5 : kPlainFace);
}

void VisualManager::OnDrawComboDropButton(gdi::Dc* dc, const RECT& rect, bool disabled, bool dropped, bool highlighted)
{
    // The dropped state wins over the highlight. Being disabled does not change the fill, only the
    // arrow's image state below.
    dc->FillSolidRect(rect, dropped ? 0xA0A0A0 : highlighted ? 0xE5E5E5 : kPlainFace);
    MenuImages::Draw(dc, 0, rect, disabled ? 2 : 0);
}

void VisualManager::OnDrawComboBorder(gdi::Dc* dc, const RECT& rect, bool, bool, bool)
{
    Frame(dc, rect, kPlainShadow);
}

void VisualManager::OnFillCombo(gdi::Dc* dc, const RECT& rect, bool disabled, bool, bool)
{
    dc->FillSolidRect(rect, disabled ? kPlainFace : kPlainWindow);
}

gdi::COLORREF VisualManager::GetComboboxTextColor(bool disabled) const { return disabled ? kPlainGrey : kPlainText; }

gdi::COLORREF VisualManager::OnFillComboBoxItem(gdi::Dc* dc, HWND, int, const RECT& rect, bool highlighted,
                                                bool selected)
{
    // Fill and text colour test the same condition and must stay in step, or white text could land
    // on the white window colour.
    dc->FillSolidRect(rect, selected || highlighted ? kPlainHighlight : kPlainWindow);
    return selected || highlighted ? 0xFFFFFF : kPlainText;
}

BOOL VisualManager::DrawComboBoxText(gdi::Dc*, HWND) { return FALSE; }

void VisualManager::OnFillSpinButton(gdi::Dc* dc, const RECT& rect, bool) { dc->FillSolidRect(rect, kPlainFace); }

void VisualManager::OnDrawSpinButtons(gdi::Dc* dc, const RECT& rect, int state, bool horizontal)
{
    dc->FillSolidRect(rect, kPlainFace);
    Frame(dc, rect, kPlainShadow);
    // The halves share the midpoint, so they neither overlap nor leave a gap. With left 0 and
    // right 17, cx is 8: the first half is 8 wide and the second 9.
    const int cx = (rect.left + rect.right) / 2, cy = (rect.top + rect.bottom) / 2;
    const RECT first = horizontal ? RECT{rect.left, rect.top, cx, rect.bottom} : RECT{rect.left, rect.top, rect.right, cy};
    const RECT second = horizontal ? RECT{cx, rect.top, rect.right, rect.bottom} : RECT{rect.left, cy, rect.right, rect.bottom};
    // Only the disabled bit is read; the hot and pressed bits leave this plain drawing unchanged.
    const int imageState = (state & 0x10) ? 2 : 0;
    MenuImages::Draw(dc, horizontal ? 9 : 7, first, imageState);
    MenuImages::Draw(dc, horizontal ? 1 : 0, second, imageState);
}

gdi::COLORREF VisualManager::OnFillListBox(gdi::Dc* dc, const RECT& rect)
{
    dc->FillSolidRect(rect, kPlainWindow);
    return kPlainText;
}

gdi::COLORREF VisualManager::OnFillListBoxItem(gdi::Dc* dc, const RECT& rect, bool, bool highlighted, bool selected)
{
    // A row that is neither selected nor highlighted is not painted, so the background from
    // OnFillListBox shows through. A highlighted but unselected row is filled yet answers
    // kDefaultColor, leaving its text colour unchanged.
    if (selected || highlighted)
        dc->FillSolidRect(rect, kPlainHighlight);
    return selected ? 0xFFFFFF : kDefaultColor;
}

gdi::COLORREF VisualManager::OnDrawEditListCaption(gdi::Dc* dc, const RECT& rect)
{
    dc->FillSolidRect(rect, kPlainFace);
    return kPlainText;
}

// The same static brush also serves GetEditBackgroundBrush, so a change to it would show in both
// places.
gdi::HBRUSH VisualManager::GetListControlFillBrush() { return &PlainBrush(kPlainWindow); }

gdi::COLORREF VisualManager::GetListControlMarkedColor() const { return 0xF0F0F0; }

gdi::COLORREF VisualManager::GetListControlTextColor() const { return kPlainText; }

gdi::COLORREF VisualManager::GetTreeControlFillColor(bool selected, bool) const
{
    return selected ? kPlainHighlight : kPlainWindow;
}

gdi::COLORREF VisualManager::GetTreeControlTextColor(bool selected, bool) const
{
    return selected ? 0xFFFFFF : kPlainText;
}

gdi::COLORREF VisualManager::GetIntelliSenseFillColor(bool selected) const
{
    return selected ? kPlainHighlight : kPlainWindow;
}

gdi::COLORREF VisualManager::GetIntelliSenseTextColor(bool selected) const { return selected ? 0xFFFFFF : kPlainText; }

void VisualManager::OnDrawHeaderCtrlBorder(gdi::Dc* dc, const RECT& rect, bool pressed, bool highlighted, bool)
{
    dc->FillSolidRect(rect, pressed ? 0xA0A0A0 : highlighted ? 0xE5E5E5 : kPlainFace);
    Frame(dc, rect, kPlainShadow);
}

gdi::COLORREF VisualManager::GetHeaderTextColor(bool) const { return kDefaultColor; }

gdi::HBRUSH VisualManager::GetEditBackgroundBrush() { return &PlainBrush(kPlainWindow); }

gdi::COLORREF VisualManager::GetEditTextColor() const { return kPlainText; }

gdi::COLORREF VisualManager::GetEditCtrlColor(int which) const { return which == 3 ? 0x808080 : kDefaultColor; }

// This answer goes with the three empty drawing hooks below. A skin that answers TRUE has to
// override them too, or it promises bars that nothing paints.
BOOL VisualManager::IsOwnerDrawScrollBar() const { return FALSE; }

// The base never draws scroll bars itself.
void VisualManager::DrawScrollBarBackground(gdi::Dc*, const RECT&) {}

void VisualManager::DrawScrollBarThumb(gdi::Dc*, const RECT&, bool, bool, bool, bool) {}

void VisualManager::DrawScrollBarButton(gdi::Dc*, HWND, const RECT&, bool, bool, bool, bool, bool) {}

void VisualManager::OnDrawDateTimeDropButton(gdi::Dc* dc, const RECT& rect, bool disabled, bool pressed,
                                             bool highlighted)
{
    // The call is virtual, so a skin that overrides the combo button restyles this one as well.
    // Pressed takes the place of dropped.
    OnDrawComboDropButton(dc, rect, disabled, pressed, highlighted);
}

// The whole record is overwritten, so values the caller put in beforehand are lost and all nine
// entries become kDefaultColor.
void VisualManager::GetCalendarColors(bool, bool, CalendarColors& colors) const { colors = CalendarColors{}; }

void VisualManager::OnDrawSliderChannel(gdi::Dc* dc, const RECT& rect, bool, const RECT*, gdi::COLORREF, bool)
{
    dc->FillSolidRect(rect, kPlainWindow);
    Frame(dc, rect, kPlainShadow);
}

// Both branches shrink rect, then build the shape around its centre, sizing the long side from the
// shrunken short side. Vertical {0,0,20,10} shrinks to {2,1,18,9}, so h is 8 and the centre 10,5,
// giving {2,3,18,8}. Horizontal {0,0,10,20} gives {3,3,8,17}.
RECT VisualManager::SliderThumbShape(const RECT& rect, bool vertical)
{
    RECT r = rect;
    if (vertical) {
        r = RECT{r.left + 2, r.top + 1, r.right - 2, r.bottom - 1};
        const int h = r.Height(), cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        // Saved because the new bottom is the midpoint of the new top and this old edge, plus 2;
        // the field itself is about to be reassigned.
        const int oldBottom = r.bottom;
        r.left = cx - h;
        r.right = r.left + 2 * h;
        r.top = cy - 2;
        r.bottom = (r.top + oldBottom) / 2 + 2;
    } else {
        r = RECT{r.left + 1, r.top + 2, r.right - 1, r.bottom - 2};
        const int w = r.Width(), cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        const int oldRight = r.right;
        r.top = cy - w + 1;
        r.bottom = r.top + 2 * (w - 1);
        r.left = cx - 2;
        r.right = (r.left + oldRight) / 2 + 2;
    }
    return r;
}

void VisualManager::OnDrawSliderThumb(gdi::Dc* dc, const RECT& rect, bool hot, bool pressed, bool, bool)
{
    dc->FillSolidRect(rect, hot || pressed ? 0xE5E5E5 : kPlainFace);
    Frame(dc, rect, kPlainShadow);
}

void VisualManager::OnDrawProgressMarqueeDot(gdi::Dc* dc, const RECT& rect)
{
    dc->FillSolidRect(rect, kPlainHighlight);
}

gdi::COLORREF VisualManager::GetURLLinkColor(bool hot, bool enabled, bool) const
{
    // Disabled is tested first, so a disabled link stays grey even under the pointer.
    return !enabled ? kPlainGrey : hot ? 0xFF0000 : 0xCC6600;
}

void VisualManager::OnDrawGroupExpandCollapse(gdi::Dc* dc, const RECT& rect, bool expanded, bool, bool, bool enabled)
{
    dc->FillSolidRect(rect, kPlainFace);
    Frame(dc, rect, kPlainShadow);
    // An expanded group shows the large up arrow (24), a collapsed one the large down arrow (13).
    MenuImages::Draw(dc, expanded ? 24 : 13, rect, enabled ? 0 : 2);
}

} // namespace ui::kit
