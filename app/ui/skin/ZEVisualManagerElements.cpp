// The skin's drawing of the kit's docking captions, mini frames, splitters,
// auto-hide buttons, tab windows, outlook bars, caption bars, status bars
// and ribbon elements. Each row falls back to the base in the plain display
// mode and where its own conditions say so.
#include "ZEVisualManager.h"

#include <algorithm>

#include <QLinearGradient>
#include <QPainter>

#include "ZEScale.h"
#include "ui/kit/DrawManager.h"

using ui::kit::MenuImages;
using ui::kit::VisualManager;

namespace {

// The brush is built for the call and freed on return. The frame lies on the edge of rect, so it
// has to be drawn after a fill of the same rect.
void ElementFrame(gdi::Dc* dc, const ui::RECT& rect, gdi::COLORREF color)
{
    gdi::Brush brush(color);
    dc->FrameRect(rect, &brush);
}

// Tells whether the look of the tab window is in the given list. The tab methods use it to name
// the looks that they leave to the base.
bool LookIn(const ui::kit::TabWindowElement& tabs, std::initializer_list<int> looks)
{
    return std::find(looks.begin(), looks.end(), tabs.look) != looks.end();
}

// Every channel above the limit.
bool AllAbove(gdi::COLORREF color, int limit)
{
    // The limit itself doesn't count as above: with a limit of 128, 0x808080 gives false and
    // 0x818181 gives true. One low channel is enough for false, so a pure bright red also counts
    // as dark.
    return int(color & 0xFF) > limit && int((color >> 8) & 0xFF) > limit && int((color >> 16) & 0xFF) > limit;
}

} // namespace

// --- docking captions, mini frames, splitters, auto-hide buttons ---

gdi::COLORREF CZEVisualManager::OnDrawControlBarCaption(gdi::Dc* dc, const ui::RECT& rect, bool active)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawControlBarCaption(dc, rect, active);
    // The fill reaches one row below the given rect, so whatever belongs in that row must be
    // painted after the caption.
    const ui::RECT r{rect.left, rect.top, rect.right, rect.bottom + 1};
    dc->FillRect(r, active ? brLine.get() : ui::kit::GetKitColors().faceBrush.get());
    return active ? 0xFFFFFF : 0xAAAAAA;
}

// Writes the title, fills the rest of the caption with a gripper and returns the gripper's rect.
// An empty rect means that no gripper was drawn because too little room was left.
ui::RECT CZEVisualManager::OnDrawControlBarCaptionText(gdi::Dc* dc, bool active, const std::u16string& title,
                                                       const ui::RECT& rect)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawControlBarCaptionText(dc, active, title, rect);
    ui::RECT box = rect;
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->SetTextColor(active ? 0xFFFFFF : 0xAAAAAA);
    dc->DrawText(title, &box, gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_END_ELLIPSIS | gdi::DT_NOPREFIX);
    // An empty title is measured as one blank so that the extent still has a line's height, which
    // sets the gap below. Its width is then counted as 0.
    const gdi::SIZE extent = dc->GetTextExtent(title.empty() ? u" " : title);
    // A title too long for the caption is drawn with an ellipsis, so its full extent is capped at
    // the width that it can really take.
    const int textWidth = title.empty() ? 0 : std::min(int(extent.cx), rect.Width());
    // The gripper starts half a text height after the title. In a caption from 0 to 200, a title
    // 60 wide and 16 high gives a band from 68 to 200.
    const ui::RECT band{rect.left + textWidth + extent.cy / 2, rect.top, rect.right, rect.bottom};
    // A title 185 wide in the same caption would leave 7 pixels, which is under the minimum of 11.
    if (band.Width() < 11)
        return ui::RECT{};
    // An active caption's gripper is white on 0x444444.
    const gdi::COLORREF text = m_kit.gripperText, back = clrGripperBack;
    // The gripper's colours are members, not arguments, so they are changed for one call and put
    // back after it. A return placed between here and the restoring lines would leave the active
    // colours in use for other grippers.
    if (active) {
        m_kit.gripperText = 0xFFFFFF;
        clrGripperBack = 0x444444;
    }
    OnDrawBarGripper(dc, band, true, SZE_KIT_BAR{});
    m_kit.gripperText = text;
    clrGripperBack = back;
    return band;
}

// Draws the background and then the icon. The background has three strengths: both pushed and hot,
// just one of the two, or neither, which leaves the caption visible behind the button.
void CZEVisualManager::OnDrawCaptionButton(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::DockCaptionButton& button,
                                           bool active, bool disabled, int image)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawCaptionButton(dc, rect, button, active, disabled, image);
    // An open drop-down counts as hot, and a disabled button never does. A disabled button that is
    // pushed still gets the weaker fill.
    const bool h = (button.hot || button.droppedDown) && !disabled;
    if (button.pushed && h) {
        if (active)
            dc->FillSolidRect(rect, clrHot);
        else
            dc->FillRect(rect, brLine.get());
    } else if (button.pushed != h) {
        if (active)
            dc->FillSolidRect(rect, 0xFFFFFF);
        else
            dc->FillRect(rect, m_highlightBrush.get());
    }
    // A negative argument asks for the button's own image. If that is negative too, no icon is
    // drawn.
    const int shown = image >= 0 ? image : button.image;
    if (shown >= 0)
        OnDrawCaptionButtonIcon(dc, rect, shown, active, disabled);
}

// The icon's state depends on the caption's activity, with disabled tested first; hot and pushed
// show in the background alone.
void CZEVisualManager::OnDrawCaptionButtonIcon(gdi::Dc* dc, const ui::RECT& rect, int image, bool active, bool disabled)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawCaptionButtonIcon(dc, rect, image, active, disabled);
    MenuImages::Draw(dc, image, rect, disabled ? 1 : active ? 3 : 2);
}

// Returns the text colour for the fill that it paints. A frame holding a toolbar keeps the
// inactive look even while it is active.
gdi::COLORREF CZEVisualManager::OnFillMiniFrameCaption(gdi::Dc* dc, const ui::RECT& rect,
                                                       const ui::kit::MiniFrameElement& frame, bool active)
{
    if (IsPlainDisplay())
        return VisualManager::OnFillMiniFrameCaption(dc, rect, frame, active);
    if (frame.holdsToolBar || !active) {
        dc->FillRect(rect, ui::kit::GetKitColors().faceBrush.get());
        return 0xAAAAAA;
    }
    dc->FillRect(rect, brLine.get());
    return 0xFFFFFF;
}

// With both flags set the border is one solid colour; otherwise it is the face brush with a dark
// outline, which is drawn second so that the fill doesn't cover it.
void CZEVisualManager::OnDrawMiniFrameBorder(gdi::Dc* dc, const ui::kit::MiniFrameElement& frame, const ui::RECT& rect)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawMiniFrameBorder(dc, frame, rect);
    if (frame.hasWindow && frame.kitFlag) {
        dc->FillRect(rect, brLine.get());
        return;
    }
    dc->FillRect(rect, ui::kit::GetKitColors().faceBrush.get());
    ElementFrame(dc, rect, 0x111111);
}

// Draws a flat bar for a horizontal splitter. A vertical one gets the face fill and a short shaded
// band near the top of the frame's client area.
void CZEVisualManager::OnDrawSlider(gdi::Dc* dc, const ui::kit::SplitterElement& splitter, const ui::RECT& rect)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawSlider(dc, splitter, rect);
    // The alignment decides if it names left or right; otherwise the proportions do. With a height
    // of 20 a quarter is 5, so a width of 4 counts as vertical and a width of 5 doesn't.
    const bool vertical = (splitter.align & (ui::kit::CBRS_ALIGN_LEFT | ui::kit::CBRS_ALIGN_RIGHT)) ||
                          rect.Width() < rect.Height() / 4;
    if (!vertical) {
        dc->FillSolidRect(rect, 0x111111);
        return;
    }
    dc->FillRect(rect, ui::kit::GetKitColors().faceBrush.get());
    // The band beside the top of the frame's client area, in the four-colour
    // gradient (dark, face | face, dark), clipped to the splitter.
    const int cx = (rect.left + rect.right) / 2;
    // For a splitter from 0 to 8 the centre is 4 and the band runs from 3 to (3 + 8) / 2 + 1 = 6.
    // It is 10 pixels high before clipping.
    ui::RECT band{cx - 1, splitter.frameClientTop, ((cx - 1) + rect.right) / 2 + 1, splitter.frameClientTop + 10};
    // The band's place comes from the frame, not from the splitter, so it may lie partly or wholly
    // outside rect. After clipping the height can be zero or negative, which the next test
    // catches.
    band.top = std::max(band.top, rect.top);
    band.bottom = std::min(band.bottom, rect.bottom);
    if (band.Width() <= 0 || band.Height() <= 0)
        return;
    QPainter painter;
    // If no painter can be had, the face fill already painted remains as the whole look.
    if (!dc->BeginPainter(painter))
        return;
    // Both points have the same y, so the colours change from left to right alone and are equal
    // down the band.
    QLinearGradient gradient(band.left, 0, band.right, 0);
    gradient.setColorAt(0.0, gdi::QColorFromColorRef(0x111111));
    gradient.setColorAt(0.5, gdi::QColorFromColorRef(0x1C1C1C));
    gradient.setColorAt(1.0, gdi::QColorFromColorRef(0x111111));
    painter.fillRect(gdi::ToQRect(band), gradient);
}

void CZEVisualManager::OnDrawAutoHideButtonBorder(gdi::Dc* dc, const ui::RECT& bounds,
                                                  const ui::kit::AutoHideButton& button)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawAutoHideButtonBorder(dc, bounds, button);
    FillAutoHideStrip(dc, AutoHideStrip(bounds, button.align), button);
}

// Returns a strip 6 thick along the edge that align names, shortened by 3 at both ends. Bounds of
// {0, 0, 100, 24} aligned to the top give {3, 0, 97, 6}. Top is tested first, and an align with
// none of the tested bits gets the left edge.
ui::RECT CZEVisualManager::AutoHideStrip(const ui::RECT& b, uint32_t align)
{
    constexpr int kThick = 6, kInset = 3;
    if (align & ui::kit::CBRS_ALIGN_TOP)
        return ui::RECT{b.left + kInset, b.top, b.right - kInset, b.top + kThick};
    if (align & ui::kit::CBRS_ALIGN_RIGHT)
        return ui::RECT{b.right - kThick, b.top + kInset, b.right, b.bottom - kInset};
    if (align & ui::kit::CBRS_ALIGN_BOTTOM)
        return ui::RECT{b.left + kInset, b.bottom - kThick, b.right - kInset, b.bottom};
    return ui::RECT{b.left, b.top + kInset, b.left + kThick, b.bottom - kInset};
}

// There is no test for the plain display here; OnDrawAutoHideButtonBorder makes it before calling,
// and other callers have to do the same.
void CZEVisualManager::FillAutoHideStrip(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::AutoHideButton& button)
{
    dc->FillSolidRect(rect, button.hot ? clrAutoHideHot : clrBackground);
}

gdi::COLORREF CZEVisualManager::GetAutoHideButtonTextColor(const ui::kit::AutoHideButton& button) const
{
    if (IsPlainDisplay())
        return VisualManager::GetAutoHideButtonTextColor(button);
    return button.hot ? 0xFFFFFF : 0xAAAAAA;
}

// Writes the four corners in order around the outline and returns their number, so the array must
// have room for four. For a left-docked button {0, 0, 24, 100} the right side moves in to 23. An
// align without left, right or bottom is treated as top.
int CZEVisualManager::CreateAutoHideButtonRegion(const ui::RECT& r, uint32_t align, ui::POINT points[4]) const
{
    if (IsPlainDisplay())
        return VisualManager::CreateAutoHideButtonRegion(r, align, points);
    // Square corners, one pixel shorter on the side away from the dock.
    if (align & ui::kit::CBRS_ALIGN_LEFT) {
        points[0] = {r.left, r.top}, points[1] = {r.left, r.bottom}, points[2] = {r.right - 1, r.bottom},
        points[3] = {r.right - 1, r.top};
    } else if (align & ui::kit::CBRS_ALIGN_RIGHT) {
        points[0] = {r.right, r.top}, points[1] = {r.right, r.bottom}, points[2] = {r.left + 1, r.bottom},
        points[3] = {r.left + 1, r.top};
    } else if (align & ui::kit::CBRS_ALIGN_BOTTOM) {
        points[0] = {r.left, r.bottom}, points[1] = {r.right, r.bottom}, points[2] = {r.right, r.top + 1},
        points[3] = {r.left, r.top + 1};
    } else {
        points[0] = {r.left, r.top}, points[1] = {r.right, r.top}, points[2] = {r.right, r.bottom - 1},
        points[3] = {r.left, r.bottom - 1};
    }
    return 4;
}

// --- tab windows ---

void CZEVisualManager::OnEraseTabsButton(gdi::Dc* dc, const ui::RECT& rect, bool hot, bool pushed,
                                         const ui::kit::TabWindowElement& tabs)
{
    if (IsPlainDisplay())
        return VisualManager::OnEraseTabsButton(dc, rect, hot, pushed, tabs);
    // Look 5 has its own three fills, idle included, so nothing of it reaches the base. In both
    // branches pushed without hot counts as idle.
    if (tabs.look == 5) {
        if (hot && pushed)
            dc->FillRect(rect, m_highlightBrush.get());
        else if (hot)
            dc->FillSolidRect(rect, m_kit.lightFace[0]);
        else
            dc->FillRect(rect, ui::kit::GetKitColors().faceBrush.get());
        return;
    }
    // The hot states are painted here, while an idle button is left to the base.
    if (hot)
        dc->FillRect(rect, pushed ? m_pressedBrush.get() : m_highlightBrush.get());
    else
        VisualManager::OnEraseTabsButton(dc, rect, hot, pushed, tabs);
}

// Tab windows in a special state or with one of the listed looks are erased by the base, whose
// answer is returned. The others are filled here, and TRUE reports that the work is done.
ui::BOOL CZEVisualManager::OnEraseTabsFrame(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::TabWindowElement& tabs)
{
    if (IsPlainDisplay() || tabs.specialState || LookIn(tabs, {1, 2, 3, 5}))
        return VisualManager::OnEraseTabsFrame(dc, rect, tabs);
    dc->FillRect(rect, ui::kit::GetKitColors().faceBrush.get());
    return ui::TRUE;
}

// Paints two strips, one inside the top edge and one inside the bottom edge. The strip beside the
// tabs takes the accent colour and the opposite one the background colour. Windows with neither
// dialogControl nor styleFlag go to the base.
void CZEVisualManager::OnDrawTabBorder(gdi::Dc* dc, const ui::kit::TabWindowElement& tabs, const ui::RECT& rect,
                                       const ui::kit::TabElement* activeTab)
{
    if (IsPlainDisplay() || !(tabs.dialogControl || tabs.styleFlag) || tabs.specialState || LookIn(tabs, {1, 2, 3}))
        return VisualManager::OnDrawTabBorder(dc, tabs, rect, activeTab);
    gdi::COLORREF c = 0x111111;
    // The order sets the priority: the active tab's own colour, then the dialog colour, then the
    // colour for active marking, and the dark default if none applies.
    if (activeTab && activeTab->back != kDefaultColor)
        c = activeTab->back;
    else if (tabs.dialogControl)
        c = 0x1C1C1C;
    else if (tabs.activeMarking)
        c = clrLine;
    // With a border size of 3, a rect {0, 0, 100, 10} gives r from 4 to 96, an upper strip over
    // rows 1 to 2 and a lower one over rows 7 to 8. A size of 0 or 1 makes both strips empty,
    // since max keeps their height from going negative.
    const int b = tabs.borderSize;
    const ui::RECT r{rect.left + b + 1, rect.top, rect.right - b - 1, rect.bottom};
    const ui::RECT upper{r.left, r.top + 1, r.right, r.top + 1 + std::max(0, b - 1)};
    const ui::RECT lower{r.left, r.bottom - 1 - std::max(0, b - 1), r.right, r.bottom - 1};
    dc->FillSolidRect(upper, tabs.locationTop ? c : 0x1C1C1C);
    dc->FillSolidRect(lower, tabs.locationTop ? 0x1C1C1C : c);
}

// Builds a tab in layers: edge lines, fill, colour bar, then the contents. r shrinks on the way so
// that later layers stay clear of the lines and the bar. The active argument and windowActive are
// separate: the second says that this tab is the window's current one, even if the caller doesn't
// draw it as active.
void CZEVisualManager::OnDrawTab(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::TabElement& tab, bool active,
                                 const ui::kit::TabWindowElement& tabs, const std::u16string& text)
{
    const bool own = tab.back != kDefaultColor;
    // Look 3 and the looks in the list are the base's work, as is a tab with its own colour in a
    // window without colour bars.
    if (IsPlainDisplay() || tabs.look == 3 || tabs.specialState || LookIn(tabs, {1, 2, 4, 5}) ||
        (own && !tabs.colorBars))
        return VisualManager::OnDrawTab(dc, rect, tab, active, tabs, text);
    const bool windowActive = tab.index == tabs.activeTab;
    ui::RECT r = rect;
    // (1) inactive plain tabs: side and top lines.
    if (!active && !own && !tabs.styleFlag) {
        const gdi::COLORREF line = tabs.dialogControl ? 0x1C1C1C : m_kit.separator;
        dc->FillSolidRect(ui::RECT{r.left, r.top, r.left + 1, r.bottom}, line);
        dc->FillSolidRect(ui::RECT{r.right - 1, r.top, r.right, r.bottom}, line);
        dc->FillSolidRect(ui::RECT{r.left, r.top, r.right, r.top + 1}, line);
        // Keeps the fill and the contents off the left line just drawn.
        r.left += 1;
    }
    // (2) the fill.
    if (active || windowActive) {
        gdi::COLORREF fill = 0x2D2D2D;
        // dialogControl overrides the rest. Otherwise a current but inactive tab gets clrHot in
        // the flagged style, an active tab gets the highlight without that style, and with it
        // clrLine if the window marks its active tab. What remains keeps the initial 0x2D2D2D.
        if (tabs.dialogControl)
            fill = 0x1C1C1C;
        else if (!active)
            fill = tabs.styleFlag ? clrHot : 0x2D2D2D;
        else if (!tabs.styleFlag)
            fill = m_kit.highlight;
        else if (tabs.activeMarking)
            fill = clrLine;
        // The fill goes one row past the tab, downwards for tabs at the top and upwards for tabs
        // at the bottom, so that no line is left between the tab and its page.
        ui::RECT f = r;
        if (tabs.locationTop)
            f.bottom += 1;
        else
            f.top -= 1;
        // A coloured tab's fill is drawn in by one pixel at both sides, the same inset that its
        // bar has below.
        if (own)
            f.left += 1, f.right -= 1;
        dc->FillSolidRect(f, fill);
    }
    // (3) a coloured tab's bar.
    if (own) {
        // The bar is a sixth of the tab's height but at least 3: a height of 30 gives 5, and a
        // height of 12 gives 3 instead of 2. It lies on the outer edge, away from the page.
        const int bar = std::max(3, r.Height() / 6);
        const ui::RECT band = tabs.locationTop ? ui::RECT{r.left + 1, r.top, r.right - 1, r.top + bar}
                                               : ui::RECT{r.left + 1, r.bottom - bar, r.right - 1, r.bottom};
        dc->FillSolidRect(band, tab.back);
        // Takes the bar's height off the rect, so the text is centred in what is left and doesn't
        // run over the bar.
        if (tabs.locationTop)
            r.top += bar;
        else
            r.bottom -= bar;
    }
    // (4) the text colour, (5) the contents.
    gdi::COLORREF color = tab.text;
    // A text colour set on the tab itself wins. In the flagged style an active tab turns white
    // just when the window marks it, while a current but inactive tab is white in any case;
    // without the style either condition is enough.
    if (color == kDefaultColor) {
        if (tabs.styleFlag)
            color = (!active && windowActive) || (active && tabs.activeMarking) ? 0xFFFFFF : 0xAAAAAA;
        else
            color = active || windowActive ? 0xFFFFFF : 0xAAAAAA;
    }
    OnDrawTabContent(dc, r, tab, active, tabs, color, text);
}

// Settles the text colour and leaves the drawing of the label to the base. OnDrawTab passes a
// colour already chosen, so the choice for kDefaultColor serves other callers.
void CZEVisualManager::OnDrawTabContent(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::TabElement& tab, bool active,
                                        const ui::kit::TabWindowElement& tabs, gdi::COLORREF text,
                                        const std::u16string& label)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawTabContent(dc, rect, tab, active, tabs, text, label);
    const bool own = tab.back != kDefaultColor;
    const bool windowActive = tab.index == tabs.activeTab;
    gdi::COLORREF color = text;
    // The first branch fills in a missing colour. The second replaces the given colour for look 5,
    // even one set by the caller. The third greys the current tab of look 2 if it has its own
    // colour.
    if (!tabs.specialState && (!own || tabs.colorBars) && text == kDefaultColor) {
        color = active || (tabs.look == 5 && windowActive) ? 0xFFFFFF : 0xAAAAAA;
    } else if (tabs.look == 5) {
        color = active || windowActive ? 0xFFFFFF : 0xAAAAAA;
    } else if (tabs.look == 2 && own && windowActive) {
        color = 0xAAAAAA;
    }
    // The caller's tab is const and must stay as it is, so the change is made on a copy. Without
    // it the base would still see the tab's own text colour.
    ui::kit::TabElement shown = tab;
    shown.text = kDefaultColor; // the colour chosen here wins
    // Combinations that none of the branches above covers can still hold kDefaultColor here; they
    // end up grey.
    VisualManager::OnDrawTabContent(dc, rect, shown, active, tabs, color == kDefaultColor ? 0xAAAAAA : color, label);
}

// Draws a button inside a tab, with a background that depends on the window's style and an icon on
// top. An idle button in a tab with its own colour goes to the base unless the window uses colour
// bars.
void CZEVisualManager::OnDrawTabButton(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::TabWindowElement& tabs,
                                       const ui::kit::TabElement& tab, int image, bool hot, bool pressed,
                                       bool disabled)
{
    const bool own = tab.back != kDefaultColor;
    const bool activeTab = tab.index == tabs.activeTab;
    if (IsPlainDisplay() || tabs.look == 3 || (own && !tabs.colorBars && !hot && !pressed) ||
        (LookIn(tabs, {2, 4, 5}) && activeTab && !hot))
        return VisualManager::OnDrawTabButton(dc, rect, tabs, tab, image, hot, pressed, disabled);
    // One pixel is left free at both sides, and the icon is placed in the same narrowed rect.
    const ui::RECT r{rect.left + 1, rect.top, rect.right - 1, rect.bottom};
    int state = 3;
    if (tabs.styleFlag) {
        const bool marked = activeTab && tabs.activeMarking;
        // Pressed together with hot gives the strong fill, and either one alone the lighter fill.
        // In the marked tab other colours are used, because clrLine may already be the tab's own
        // fill there.
        if (pressed && hot) {
            if (marked)
                dc->FillSolidRect(r, 0xFFFFFF);
            else
                dc->FillRect(r, brLine.get());
        } else if (pressed || hot) {
            dc->FillRect(r, marked ? brHot.get() : brHotLight.get());
        }
    } else {
        // Without the flagged style, pressed counts just while hot. The idle button has no
        // background, and look 1 changes the icon's state for the current tab.
        if (hot) {
            dc->FillSolidRect(r, pressed ? clrLine : 0x111111);
            ElementFrame(dc, r, 0x444444);
        } else if (tabs.look == 1 && activeTab) {
            state = 0;
        }
    }
    MenuImages::Draw(dc, image, r, state);
}

// Shape 1 is a filled square; any other value gives a filled circle or ellipse that fits the rect.
// Highlighted and pressed look the same.
void CZEVisualManager::OnDrawTabDot(gdi::Dc* dc, const ui::kit::TabWindowElement& tabs, int shape, const ui::RECT& rect,
                                    bool highlighted, bool pressed)
{
    if (IsPlainDisplay() || tabs.specialState)
        return VisualManager::OnDrawTabDot(dc, tabs, shape, rect, highlighted, pressed);
    const gdi::COLORREF color = highlighted || pressed ? clrLine : 0x111111;
    if (shape == 1) {
        dc->FillSolidRect(rect, color);
        return;
    }
    QPainter painter;
    if (!dc->BeginPainter(painter))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    // Pen and brush share the colour, so the outline doesn't show as a ring. The half-pixel inset
    // below keeps the pen inside rect.
    painter.setPen(gdi::QColorFromColorRef(color));
    painter.setBrush(gdi::QColorFromColorRef(color));
    painter.drawEllipse(QRectF(rect.left + 0.5, rect.top + 0.5, rect.Width() - 1.0, rect.Height() - 1.0));
}

// A tab shows its colour as a bar if it has one and the window uses bars; look 5 counts as using
// them whatever colorBars says.
ui::BOOL CZEVisualManager::IsTabColorBar(const ui::kit::TabWindowElement& tabs, const ui::kit::TabElement& tab) const
{
    if (IsPlainDisplay())
        return VisualManager::IsTabColorBar(tabs, tab);
    return tab.back != kDefaultColor && (tabs.look == 5 || tabs.colorBars);
}

int CZEVisualManager::GetTabButtonState(const ui::kit::TabWindowElement& tabs) const
{
    return IsPlainDisplay() ? VisualManager::GetTabButtonState(tabs) : 3;
}

// A window in the special state gets kDefaultColor, which leaves the choice of colour to the
// caller.
gdi::COLORREF CZEVisualManager::GetTabAreaColor(const ui::kit::TabWindowElement& tabs) const
{
    if (IsPlainDisplay())
        return VisualManager::GetTabAreaColor(tabs);
    return tabs.specialState ? kDefaultColor : clrDialogBack;
}

// --- outlook bars, caption bars, status bars ---

gdi::COLORREF CZEVisualManager::OnFillOutlookPageButton(gdi::Dc* dc, const ui::RECT& rect, bool highlighted,
                                                        bool pressed)
{
    if (IsPlainDisplay())
        return VisualManager::OnFillOutlookPageButton(dc, rect, highlighted, pressed);
    // Pressed is tested first and is the one state with white text. The fill and the returned text
    // colour belong together, so callers should use the value from the same call.
    if (pressed) {
        dc->FillRect(rect, brLine.get());
        return 0xFFFFFF;
    }
    if (highlighted)
        dc->FillSolidRect(rect, m_kit.menuFace);
    else
        dc->FillRect(rect, ui::kit::GetKitColors().faceBrush.get());
    return 0xAAAAAA;
}

void CZEVisualManager::OnDrawOutlookPageButtonBorder(gdi::Dc* dc, const ui::RECT& rect, bool highlighted, bool pressed)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawOutlookPageButtonBorder(dc, rect, highlighted, pressed);
    ElementFrame(dc, rect, 0x111111);
}

// The fill is one pixel wider than rect at the right, so anything that belongs in that column must
// be painted afterwards.
gdi::COLORREF CZEVisualManager::OnFillOutlookBarCaption(gdi::Dc* dc, const ui::RECT& rect)
{
    if (IsPlainDisplay())
        return VisualManager::OnFillOutlookBarCaption(dc, rect);
    dc->FillSolidRect(ui::RECT{rect.left, rect.top, rect.right + 1, rect.bottom}, m_kit.menuFace);
    return 0xAAAAAA;
}

// A bar that has a border colour or the dialog style is left to the base. Otherwise the whole rect
// is filled, with the bar's own background if it has one and furtherFlag isn't set, or else with
// the face brush.
void CZEVisualManager::OnDrawCaptionBarBorder(gdi::Dc* dc, const ui::kit::CaptionBarElement& bar, const ui::RECT& rect)
{
    if (IsPlainDisplay() || bar.border != kDefaultColor || bar.dialogStyle)
        return VisualManager::OnDrawCaptionBarBorder(dc, bar, rect);
    if (bar.back != kDefaultColor && !bar.furtherFlag)
        dc->FillSolidRect(rect, bar.back);
    else
        dc->FillRect(rect, ui::kit::GetKitColors().faceBrush.get());
}

void CZEVisualManager::OnDrawCaptionBarInfoArea(gdi::Dc* dc, const ui::kit::CaptionBarElement& bar,
                                                const ui::RECT& rect)
{
    if (IsPlainDisplay() || bar.back != kDefaultColor)
        return VisualManager::OnDrawCaptionBarInfoArea(dc, bar, rect);
    dc->FillSolidRect(rect, m_kit.menuFace);
    ElementFrame(dc, rect, 0x444444);
}

// Returns the text colour to go with the fill. A disabled button is neither painted nor given a
// colour. The close button stays unfilled while idle, so the caption bar shows behind it.
gdi::COLORREF CZEVisualManager::OnFillCaptionBarButton(gdi::Dc* dc, const ui::kit::CaptionBarElement& bar,
                                                       const ui::RECT& rect, bool pressed, bool highlighted,
                                                       bool disabled, bool closeButton)
{
    if (IsPlainDisplay())
        return VisualManager::OnFillCaptionBarButton(dc, bar, rect, pressed, highlighted, disabled, closeButton);
    if (disabled)
        return kDefaultColor;
    if (pressed || highlighted) {
        const gdi::COLORREF fill = pressed ? m_kit.pressed : m_kit.highlight;
        OnFillHighlightedArea(dc, rect, pressed ? m_pressedBrush.get() : m_highlightBrush.get());
        // The text turns black if all three channels of the fill are above 100, and white
        // otherwise. A fill of 0x656565 (101 each) gives black, while 0x646464 gives white.
        return AllAbove(fill, 100) ? 0x000000 : 0xFFFFFF;
    }
    if (!closeButton)
        dc->FillSolidRect(rect, m_kit.menuFace);
    return 0xAAAAAA;
}

void CZEVisualManager::OnDrawCaptionBarButtonBorder(gdi::Dc* dc, const ui::kit::CaptionBarElement& bar,
                                                    const ui::RECT& rect, bool pressed, bool highlighted,
                                                    bool disabled, bool closeButton)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawCaptionBarButtonBorder(dc, bar, rect, pressed, highlighted, disabled,
                                                           closeButton);
    // The lighter frame marks a close button that is both highlighted and pressed. An idle close
    // button has no frame, just as OnFillCaptionBarButton gives it no fill.
    if (highlighted)
        ElementFrame(dc, rect, pressed && closeButton ? 0x444444 : 0x111111);
    else if (!closeButton)
        ElementFrame(dc, rect, 0x111111);
}

gdi::COLORREF CZEVisualManager::GetCaptionBarTextColor() const
{
    return IsPlainDisplay() ? VisualManager::GetCaptionBarTextColor() : 0xAAAAAA;
}

// A pane with its own text colour is answered by the base. A disabled pane gets a lightened
// clrLine; otherwise the text is black or white by the brightness of clrLine. A channel of exactly
// 128 still counts as dark and gives white.
gdi::COLORREF CZEVisualManager::GetStatusBarPaneTextColor(const ui::kit::StatusBarPane& pane) const
{
    if (IsPlainDisplay() || pane.text != kDefaultColor)
        return VisualManager::GetStatusBarPaneTextColor(pane);
    // White, since clrLine is dark; a disabled pane a lighter clrLine.
    return pane.disabled ? ui::kit::ColorMakeLighter(clrLine, 0.5) : AllAbove(clrLine, 128) ? 0x000000 : 0xFFFFFF;
}

// --- ribbon elements ---

void CZEVisualManager::OnDrawRibbonCategory(gdi::Dc* dc, const ui::RECT& rect, const ui::RECT& tabGap)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawRibbonCategory(dc, rect, tabGap);
    // The fill comes first, as the lines lie on its outermost pixels. OnDrawRibbonCategoryTab
    // fills the active tab with the same brush, so the tab and its category look like one surface.
    dc->FillRect(rect, brFace2.get());
    const gdi::COLORREF line = m_kit.separator;
    dc->FillSolidRect(ui::RECT{rect.left, rect.top, rect.left + 1, rect.bottom}, line);
    dc->FillSolidRect(ui::RECT{rect.right - 1, rect.top, rect.right, rect.bottom}, line);
    dc->FillSolidRect(ui::RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom}, line);
    // The top, open where the category's tab joins it.
    dc->FillSolidRect(ui::RECT{rect.left, rect.top, std::max(rect.left, int(tabGap.left)), rect.top + 1}, line);
    // In a category from 0 to 500 with a gap from 40 to 100, the top line covers 0 to 40 and 100
    // to 500. max and min hold both parts inside the category when the gap reaches past an edge,
    // and that part is then empty.
    dc->FillSolidRect(ui::RECT{std::min(rect.right, int(tabGap.right)), rect.top, rect.right, rect.top + 1}, line);
}

// Draws the separator, then background and outline if the tab is active or focused, and returns
// the text colour. Other tabs are left unfilled and show hot through white text alone.
gdi::COLORREF CZEVisualManager::OnDrawRibbonCategoryTab(gdi::Dc* dc, const ui::RECT& rect,
                                                        const ui::kit::RibbonElement& tab, bool active)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawRibbonCategoryTab(dc, rect, tab, active);
    // The second argument of PixelAlpha grows with the separator's strength and stops at 150: 40
    // gives 70, 100 gives 100, and from 200 on it stays at 150. This runs before the early return,
    // so inactive tabs get their separator too.
    if (tab.separatorPercent > 0)
        dc->FillSolidRect(ui::RECT{rect.right - 1, rect.top, rect.right, rect.bottom},
                          ui::kit::PixelAlpha(0xAAAAAA, std::min(tab.separatorPercent / 2 + 50, 150)));
    if (!active && !tab.focused)
        return tab.hot && !tab.droppedDown ? 0xFFFFFF : 0xAAAAAA;
    // Stops two pixels short at the right, so the separator in the last column isn't painted over.
    const ui::RECT r{rect.left, rect.top, rect.right - 2, rect.bottom};
    gdi::COLORREF outline = m_kit.separator, text = 0xFFFFFF;
    // Focus is tested before the active fill, so a focused tab shows the focus look even when it
    // is active. With a category colour the background is a pale form of it, and one darker form
    // serves for both outline and text.
    if (tab.focused) {
        if (tab.categoryColor != kDefaultColor) {
            dc->FillSolidRect(r, ui::kit::ColorMakePale(tab.categoryColor, 0.9));
            outline = text = ui::kit::ColorMakeDarker(tab.categoryColor, 0.4);
        } else {
            OnFillHighlightedArea(dc, r, m_highlightBrush.get());
            outline = 0x444444;
        }
    } else {
        dc->FillRect(r, brFace2.get());
    }
    // Left, top and right are drawn, but no bottom line, which leaves the tab open towards its
    // category.
    dc->FillSolidRect(ui::RECT{r.left, r.top, r.left + 1, r.bottom}, outline);
    dc->FillSolidRect(ui::RECT{r.left, r.top, r.right, r.top + 1}, outline);
    dc->FillSolidRect(ui::RECT{r.right - 1, r.top, r.right, r.bottom}, outline);
    return text;
}

void CZEVisualManager::OnDrawRibbonMainButton(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::RibbonElement& button)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawRibbonMainButton(dc, rect, button);
    // Leaves two rows free above the button and two columns at its right; the focus frame lies one
    // pixel further in on all sides.
    const ui::RECT r{rect.left, rect.top + 2, rect.right - 2, rect.bottom};
    dc->FillRect(r, button.hot || button.focused || button.droppedDown ? brHotLight.get() : brLine.get());
    if (button.focused)
        ElementFrame(dc, ui::RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, clrHot);
}

// Paints the caption of a coloured category and returns a darker form of its colour for the text.
// A category without a colour gets no painting, just the grey text.
gdi::COLORREF CZEVisualManager::OnDrawRibbonCategoryCaption(gdi::Dc* dc, const ui::RECT& rect,
                                                            gdi::COLORREF categoryColor, int captionHeight)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawRibbonCategoryCaption(dc, rect, categoryColor, captionHeight);
    if (categoryColor == kDefaultColor)
        return 0xAAAAAA;
    dc->FillSolidRect(ui::RECT{rect.left, rect.top, rect.right, rect.top + captionHeight},
                      ui::kit::SmartMixColors(categoryColor, 0x1C1C1C, 1, 3, 1));
    // The narrow strip lies over the top of the mixed fill, so it must come after it. Its height
    // of 4 is scaled with the display; captionHeight is used as it is given.
    dc->FillSolidRect(ui::RECT{rect.left, rect.top, rect.right, rect.top + ZE_ScaleInt(4)},
                      ui::kit::ColorMakeDarker(categoryColor, 0.1));
    return ui::kit::ColorMakeDarker(categoryColor, 0.4);
}

void CZEVisualManager::OnDrawRibbonMainButtonLabel(gdi::Dc* dc, const ui::RECT& rect, const std::u16string& text)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawRibbonMainButtonLabel(dc, rect, text);
    // The conversion goes through QString, so letters outside ASCII are raised as well. The result
    // may be longer than the input, since one letter can become two, so its length mustn't be
    // taken from text.
    const std::u16string upper = QString::fromStdU16String(text).toUpper().toStdU16String();
    ui::RECT box = rect;
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->SetTextColor(0xFDFDFD);
    dc->DrawText(upper, &box, gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_CENTER | gdi::DT_NOPREFIX);
}

gdi::COLORREF CZEVisualManager::OnDrawRibbonStatusBarPane(gdi::Dc* dc, const ui::RECT& rect,
                                                          const ui::kit::RibbonElement& pane)
{
    if (IsPlainDisplay() || pane.disabled)
        return VisualManager::OnDrawRibbonStatusBarPane(dc, rect, pane);
    // Hot without pressed is tested first, so it also wins for a checked pane. Pressed without hot
    // paints nothing unless the pane is checked.
    if (pane.hot && !pane.pressed)
        dc->FillRect(rect, brHotLight.get());
    else if ((pane.hot && pane.pressed) || pane.checked)
        dc->FillSolidRect(rect, 0xFFFFFF);
    return 0xFFFFFF;
}

// Fills a ribbon element by its kind and state and returns the text colour, or kDefaultColor to
// keep the caller's. The special kinds return early, so the pressed, hot and checked rules at the
// end apply to the rest.
gdi::COLORREF CZEVisualManager::OnFillRibbonButton(gdi::Dc* dc, const ui::RECT& rect,
                                                   const ui::kit::RibbonElement& e)
{
    if (IsPlainDisplay())
        return VisualManager::OnFillRibbonButton(dc, rect, e);
    using Kind = ui::kit::RibbonElement::Kind;
    // Such a button is painted by OnDrawRibbonDefaultPaneButton itself, which passes on here just
    // the buttons with an image or a menu.
    if (e.kind == Kind::kDefaultPane && !e.hasImage && !e.hasMenu)
        return kDefaultColor;
    // The fill covers the edit part and the frame the whole element. Hot and focus aren't looked
    // at here; OnDrawRibbonButtonBorder shows them.
    if (e.kind == Kind::kEdit) {
        dc->FillSolidRect(e.editPart, e.disabled ? m_kit.comboFaceDisabled : m_kit.comboFace);
        ElementFrame(dc, rect, 0x111111);
        return 0xAAAAAA;
    }
    if (e.kind == Kind::kQuickAccess && !e.hasImage) {
        // Disabled cancels hot and dropped but not focused, so a focused element keeps its fill
        // while it is disabled.
        if (((e.hot || e.droppedDown) && !e.disabled) || e.focused)
            dc->FillSolidRect(rect, 0xFFFFFF);
        else if (e.checked)
            dc->FillSolidRect(rect, clrHotLight);
        return e.disabled ? 0xC0C0C0 : 0xFFFFFF;
    }
    // Comes before the hot test, since a pressed button is usually hot as well and would otherwise
    // get the weaker fill.
    if (e.pressed || e.droppedDown) {
        OnFillHighlightedArea(dc, rect, m_pressedBrush.get());
        if (e.hasMenu)
            ElementFrame(dc, rect, m_kit.highlight);
        return clrPushedText;
    }
    if (e.hot)
        OnFillHighlightedArea(dc, rect, m_highlightBrush.get());
    else if (e.checked)
        dc->FillSolidRect(rect, m_kit.thirdItem);
    // The highlight frame ties a button to its menu. It is drawn after either fill, and an idle
    // button that isn't checked has none.
    if (e.hasMenu && (e.hot || e.checked))
        ElementFrame(dc, rect, m_kit.highlight);
    return kDefaultColor;
}

// An edit gets a frame for its state; other elements get one just when checked, and then only if
// borders are switched on or the element is hot.
void CZEVisualManager::OnDrawRibbonButtonBorder(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::RibbonElement& e)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawRibbonButtonBorder(dc, rect, e);
    if (e.kind == ui::kit::RibbonElement::kEdit) {
        const gdi::COLORREF color = e.disabled                              ? clrTextDisabled
                                    : e.hot || e.droppedDown || e.focused ? clrFocusBorder
                                                                            : m_kit.comboBorder;
        // The frame starts at the edit part's left edge but uses the element's top, right and
        // bottom, so a label or image to the left stays outside it.
        ElementFrame(dc, ui::RECT{e.editPart.left, rect.top, rect.right, rect.bottom}, color);
        return;
    }
    if (e.checked && (bDrawRibbonBorders || e.hot))
        ElementFrame(dc, rect, e.disabled ? 0x111111 : 0x444444);
}

void CZEVisualManager::OnDrawDefaultRibbonImage(gdi::Dc* dc, const ui::RECT& rect, bool disabled)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawDefaultRibbonImage(dc, rect, disabled);
    QPainter painter;
    if (!dc->BeginPainter(painter))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    // Dividing by 2.0 keeps the half pixel: a rect from 0 to 17 has its centre at 8.5, where
    // integers would shift the circle.
    const QPointF centre((rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0);
    const double radius = ZE_ScaleInt(6);
    painter.setPen(gdi::QColorFromColorRef(disabled ? ui::kit::GetKitColors().greyText : 0x9DAC7E));
    painter.setBrush(gdi::QColorFromColorRef(disabled ? 0x444444 : 0xDBE0CF));
    painter.drawEllipse(centre, radius, radius);
    // The second circle is one pixel smaller and has no brush, so it adds a light ring inside the
    // outline without covering the fill.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(gdi::QColorFromColorRef(disabled ? 0xC0C0C0 : 0xF6F8F4));
    painter.drawEllipse(centre, radius - 1, radius - 1);
}

// The same pair of colours fills the edit part in OnFillRibbonButton. They have to stay equal, or
// the edit would stand out from the area around it.
gdi::COLORREF CZEVisualManager::GetRibbonEditBackgroundColor(bool disabled) const
{
    if (IsPlainDisplay())
        return VisualManager::GetRibbonEditBackgroundColor(disabled);
    return disabled ? m_kit.comboFaceDisabled : m_kit.comboFace;
}

gdi::COLORREF CZEVisualManager::GetRibbonEditTextColor(bool disabled) const
{
    return IsPlainDisplay() ? VisualManager::GetRibbonEditTextColor(disabled) : disabled ? 0x444444 : 0xAAAAAA;
}

gdi::COLORREF CZEVisualManager::GetRibbonQATTextColor(bool disabled) const
{
    return IsPlainDisplay() ? VisualManager::GetRibbonQATTextColor(disabled) : disabled ? 0x444444 : 0xAAAAAA;
}

void CZEVisualManager::OnDrawRibbonMinimizeButtonImage(gdi::Dc* dc, const ui::RECT& rect,
                                                       const ui::kit::RibbonElement& button, bool minimized)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawRibbonMinimizeButtonImage(dc, rect, button, minimized);
    // Pressed counts just while hot, so a button held with the mouse moved away shows its idle
    // state. Disabled is tested first.
    const int state = button.disabled ? 2 : button.hot && button.pressed ? 3 : button.hot ? 5 : 0;
    MenuImages::Draw(dc, minimized ? 37 : 36, rect, state);
}

// Layers the track, the completed part and the frame. The frame comes last because the track fill
// covers the edge of rect.
void CZEVisualManager::OnDrawRibbonProgressBar(gdi::Dc* dc, const ui::RECT& rect, const ui::RECT& progress,
                                               bool onStatusBar)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawRibbonProgressBar(dc, rect, progress, onStatusBar);
    dc->FillRect(rect, brHot.get());
    // The completed part is drawn in by one pixel on all sides to stay clear of the frame. A
    // progress 2 pixels wide thus leaves a width of 0, and the fill is skipped.
    const ui::RECT done{progress.left + 1, progress.top + 1, progress.right - 1, progress.bottom - 1};
    if (done.Width() > 0 && done.Height() > 0)
        dc->FillRect(done, brLine.get());
    ElementFrame(dc, rect, onStatusBar ? 0xFFFFFF : ui::kit::GetKitColors().frameBorder);
}

// Draws the minus as a horizontal line and adds a vertical one for the plus. The caller's line
// colour is used until the button is hot or pressed.
void CZEVisualManager::OnDrawRibbonSliderZoomButton(gdi::Dc* dc, const ui::RECT& rect, bool minus, bool hot,
                                                    bool pressed, gdi::COLORREF line)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawRibbonSliderZoomButton(dc, rect, minus, hot, pressed, line);
    const gdi::COLORREF color = hot || pressed ? 0x111111 : line;
    const int length = ZE_ScaleInt(7), cx = (rect.left + rect.right) / 2, cy = (rect.top + rect.bottom) / 2;
    // The length is added to the rounded start, so no pixel is lost: with 7 around a centre of 20
    // the line covers 17 to 23, three pixels on both sides of the middle.
    dc->FillSolidRect(ui::RECT{cx - length / 2, cy, cx - length / 2 + length, cy + 1}, color);
    if (!minus)
        dc->FillSolidRect(ui::RECT{cx, cy - length / 2, cx + 1, cy - length / 2 + length}, color);
}

// The colours for the idle state are set here; any state flag sends the whole question to the
// base, which then sets both values.
void CZEVisualManager::GetRibbonSliderColors(bool onStatusBar, int stateFlags, gdi::COLORREF& line,
                                             gdi::COLORREF& fill) const
{
    if (IsPlainDisplay() || stateFlags != 0)
        return VisualManager::GetRibbonSliderColors(onStatusBar, stateFlags, line, fill);
    fill = 0x1C1C1C;
    line = onStatusBar ? 0xFFFFFF : 0xAAAAAA;
}

gdi::COLORREF CZEVisualManager::OnFillRibbonBackstageLeftPane(gdi::Dc* dc, const ui::RECT& rect)
{
    if (IsPlainDisplay())
        return VisualManager::OnFillRibbonBackstageLeftPane(dc, rect);
    dc->FillRect(rect, brLine.get());
    return 0xFFFFFF;
}

// Nothing is painted in the skinned mode, so the panel's background stays and just the text colour
// is given.
gdi::COLORREF CZEVisualManager::OnFillRibbonPanelCaption(gdi::Dc* dc, const ui::RECT& rect)
{
    return IsPlainDisplay() ? VisualManager::OnFillRibbonPanelCaption(dc, rect) : 0xAAAAAA;
}

// As with the panel caption, the frame itself is left out and the call serves to supply the text
// colour.
gdi::COLORREF CZEVisualManager::OnDrawRibbonTabsFrame(gdi::Dc* dc, const ui::RECT& rect)
{
    return IsPlainDisplay() ? VisualManager::OnDrawRibbonTabsFrame(dc, rect) : clrRibbonTabsText;
}

gdi::COLORREF CZEVisualManager::GetRibbonBackstageTextColor() const
{
    return IsPlainDisplay() ? VisualManager::GetRibbonBackstageTextColor() : 0xAAAAAA;
}

gdi::COLORREF CZEVisualManager::GetRibbonBackstageInfoTextColor() const
{
    return IsPlainDisplay() ? VisualManager::GetRibbonBackstageInfoTextColor() : clrLine;
}

void CZEVisualManager::OnDrawRibbonQATSeparator(gdi::Dc* dc, const ui::RECT& rect)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawRibbonQATSeparator(dc, rect);
    const int x = (rect.left + rect.right) / 2;
    // The line ends one row above the bottom of rect, while OnDrawRibbonSeparator uses the full
    // height.
    dc->FillSolidRect(ui::RECT{x, rect.top, x + 1, rect.bottom - 1}, m_kit.separator);
}

void CZEVisualManager::OnDrawRibbonSeparator(gdi::Dc* dc, const ui::RECT& rect)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawRibbonSeparator(dc, rect);
    const int x = (rect.left + rect.right) / 2;
    dc->FillSolidRect(ui::RECT{x, rect.top, x + 1, rect.bottom}, m_kit.separator);
}

void CZEVisualManager::OnFillRibbonPanelMenuBarInCtrlMode(gdi::Dc* dc, const ui::RECT& rect)
{
    if (IsPlainDisplay())
        return VisualManager::OnFillRibbonPanelMenuBarInCtrlMode(dc, rect);
    dc->FillRect(rect, brControlBack.get());
}

void CZEVisualManager::OnDrawRibbonMenuArrow(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::RibbonElement& button)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawRibbonMenuArrow(dc, rect, button);
    // Focused is tested before pressed and dropped, so a focused button keeps its arrow state
    // while its menu is open. Hot alone doesn't change the arrow.
    const int state = button.disabled                            ? 4
                      : button.focused                           ? 3
                      : (button.pressed || button.droppedDown) ? MenuImages::GetStateByColor(0x444444)
                                                                 : 0;
    MenuImages::Draw(dc, 0, rect, state);
}

// Reuses the ordinary ribbon button for background and border with the launch image between them.
// The order matters, as the fill would cover an image drawn before it. The text colour that the
// fill returns isn't needed, because there is no label.
void CZEVisualManager::OnDrawRibbonLaunchButton(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::RibbonElement& button)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawRibbonLaunchButton(dc, rect, button);
    OnFillRibbonButton(dc, rect, button);
    // An open drop-down counts like hot and pressed together, and the image state is then picked
    // for a 0x444444 background. Pressed without hot falls through to the idle state.
    const int state = button.disabled                                           ? 4
                      : (button.hot && button.pressed) || button.droppedDown ? MenuImages::GetStateByColor(0x444444)
                      : button.hot                                              ? 5
                                                                                : 0;
    MenuImages::Draw(dc, 35, rect, state);
    OnDrawRibbonButtonBorder(dc, rect, button);
}

void CZEVisualManager::OnDrawRibbonCategoryScroll(gdi::Dc* dc, const ui::RECT& rect, bool hot, bool left, bool rtl)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawRibbonCategoryScroll(dc, rect, hot, left, rtl);
    if (hot)
        OnFillHighlightedArea(dc, rect, m_highlightBrush.get());
    else
        dc->FillRect(rect, ui::kit::GetKitColors().faceBrush.get());
    // Right to left swaps the two arrows: image 17 goes with left in a left-to-right ribbon and
    // with the other button in a right-to-left one.
    MenuImages::Draw(dc, left != rtl ? 17 : 14, rect, 0);
    ElementFrame(dc, rect, hot ? clrHotLight : 0x444444);
}

void CZEVisualManager::OnDrawTabResizeBar(gdi::Dc* dc, const ui::kit::TabWindowElement& tabs, const ui::RECT& rect)
{
    if (IsPlainDisplay() || tabs.look == 1)
        return VisualManager::OnDrawTabResizeBar(dc, tabs, rect);
    dc->FillRect(rect, ui::kit::GetKitColors().faceBrush.get());
}

// The extra height is dropped for the flagged style outside the special state and looks 1 to 3.
// Everything else, the plain display included, keeps the base's value.
int CZEVisualManager::GetTabExtraHeight(const ui::kit::TabWindowElement& tabs) const
{
    if (!IsPlainDisplay() && tabs.styleFlag && !tabs.specialState && !LookIn(tabs, {1, 2, 3}))
        return 0;
    return VisualManager::GetTabExtraHeight(tabs);
}

void CZEVisualManager::GetTabFrameColors(const ui::kit::TabWindowElement& tabs, TabFrameColors& colors)
{
    // The base runs first and fills the whole set, so the changes below are made on valid colours
    // and the early return leaves a complete result.
    VisualManager::GetTabFrameColors(tabs, colors);
    if (IsPlainDisplay() || tabs.specialState || tabs.look == 1)
        return;
    // The fourth colour takes the second's value, the second turns dark.
    colors.face = colors.black;
    // The brush remains the skin's own and is just lent, so whoever receives the colours mustn't
    // delete it.
    colors.faceBrush = brBackground.get();
    colors.black = 0x111111;
}

// The main panel is painted like the left pane of the backstage view and takes its text colour.
// Other panels get a separator line at the right edge and no fill.
gdi::COLORREF CZEVisualManager::OnDrawRibbonPanel(gdi::Dc* dc, const ui::RECT& rect, bool mainPanel)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawRibbonPanel(dc, rect, mainPanel);
    if (mainPanel)
        return OnFillRibbonBackstageLeftPane(dc, rect);
    dc->FillSolidRect(ui::RECT{rect.right - 1, rect.top, rect.right, rect.bottom}, m_kit.separator);
    return 0xAAAAAA;
}

// Nothing is painted for the group in the skinned mode, and kDefaultColor leaves the text colour
// to the caller.
gdi::COLORREF CZEVisualManager::OnDrawRibbonButtonsGroup(gdi::Dc* dc, const ui::RECT& rect)
{
    return IsPlainDisplay() ? VisualManager::OnDrawRibbonButtonsGroup(dc, rect) : kDefaultColor;
}

void CZEVisualManager::OnDrawRibbonDefaultPaneButton(gdi::Dc* dc, const ui::RECT& rect,
                                                     const ui::kit::RibbonElement& button, gdi::SIZE imageSize)
{
    if (IsPlainDisplay())
        return VisualManager::OnDrawRibbonDefaultPaneButton(dc, rect, button, imageSize);
    // These buttons follow the general ribbon rules. The rest have to be painted below, since
    // OnFillRibbonButton returns for them without drawing.
    if (button.hasImage || button.hasMenu) {
        OnFillRibbonButton(dc, rect, button);
        return;
    }
    // An open drop-down gets the solid fill, while hot or focused gets a blended form of the same
    // colour. An idle button has no background, just the image frame.
    if (button.droppedDown)
        dc->FillSolidRect(rect, 0x111111);
    else if (button.hot || button.focused)
        dc->FillSolidRect(rect, ui::kit::PixelAlpha(0x111111, 103));
    // The image frame: 10 below the top, centred, the image grown by 5.
    const int w = imageSize.cx + 10, h = imageSize.cy + 10;
    const int x = rect.left + (rect.Width() - w) / 2, y = rect.top + 10;
    const ui::RECT frame{x, y, x + w, y + h};
    dc->FillRect(frame, ui::kit::GetKitColors().faceBrush.get());
    ElementFrame(dc, frame, button.hot || button.droppedDown ? 0xFFFFFF : 0x444444);
}

// The fallback for elements without rules of their own. It uses the same order as
// OnDrawRibbonStatusBarPane: hot alone first, then pressed while hot or checked, and otherwise no
// fill.
gdi::COLORREF CZEVisualManager::OnFillRibbonElementDefault(gdi::Dc* dc, const ui::RECT& rect,
                                                           const ui::kit::RibbonElement& element)
{
    if (IsPlainDisplay())
        return VisualManager::OnFillRibbonElementDefault(dc, rect, element);
    if (element.hot && !element.pressed)
        dc->FillRect(rect, brHotLight.get());
    else if ((element.hot && element.pressed) || element.checked)
        dc->FillSolidRect(rect, 0xFFFFFF);
    return 0xFFFFFF;
}
