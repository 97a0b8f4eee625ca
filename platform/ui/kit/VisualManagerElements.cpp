// The base manager's plain drawing of the kit's docking, tab, outlook,
// caption-bar, status-bar and ribbon elements: light faces, grey frames and
// black text.
#include "VisualManager.h"

#include <QPainter>

namespace ui::kit {

namespace {

// Draws the kit's bars, tabs and ribbon parts from five fixed colours, reading what it needs from
// the small records the caller passes. Fill hooks paint a face and usually answer the text colour
// that is readable on it; border hooks add a grey frame. Composite hooks, such as those for a tab
// or a launch button, call the simpler hooks virtually, so a skin that overrides one of these also
// changes the composites. Many fills cover their whole rectangle, so backgrounds have to be drawn
// before contents.
constexpr gdi::COLORREF kFace = 0xD4D4D4, kLight = 0xE5E5E5, kShadow = 0x808080, kText = 0x000000,
                        kActive = 0xD77800;

// Outlines rect and leaves its inside alone, so it can follow a fill or go over finished contents.
// The brush is needed only during the call.
void ElementFrame(gdi::Dc* dc, const RECT& rect, gdi::COLORREF color)
{
    gdi::Brush brush(color);
    dc->FrameRect(rect, &brush);
}

} // namespace

gdi::COLORREF VisualManager::OnDrawControlBarCaption(gdi::Dc* dc, const RECT& rect, bool active)
{
    // The fill and the answered text colour depend on the same flag. OnDrawControlBarCaptionText
    // makes the same choice on its own, so all three must change together.
    dc->FillSolidRect(rect, active ? kActive : kFace);
    return active ? 0xFFFFFF : kText;
}

RECT VisualManager::OnDrawControlBarCaptionText(gdi::Dc* dc, bool active, const std::u16string& title, const RECT& rect)
{
    // DrawText takes a pointer to a rectangle it may write to, so it gets a copy of the caller's
    // const one.
    RECT box = rect;
    // Transparent mode keeps the caption fill visible behind the letters. The mode and the text
    // colour are not restored, so later text on this dc has to set its own.
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->SetTextColor(active ? 0xFFFFFF : kText);
    dc->DrawText(title, &box, gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_END_ELLIPSIS | gdi::DT_NOPREFIX);
    // The empty rectangle tells the caller that no gripper band was drawn.
    return RECT{};
}

void VisualManager::OnDrawCaptionButton(gdi::Dc* dc, const RECT& rect, const DockCaptionButton& button, bool active,
                                        bool disabled, int image)
{
    // Pushed matters only while the button is hot; otherwise the caption's own fill stays visible.
    if (button.hot && !disabled)
        dc->FillSolidRect(rect, button.pushed ? kShadow : kLight);
    // An image passed in wins over the button's own. With image -1 and button.image 5 the close
    // glyph is drawn; if both are -1, the icon hook draws nothing.
    OnDrawCaptionButtonIcon(dc, rect, image >= 0 ? image : button.image, active, disabled);
}

void VisualManager::OnDrawCaptionButtonIcon(gdi::Dc* dc, const RECT& rect, int image, bool, bool disabled)
{
    if (image >= 0)
        MenuImages::Draw(dc, image, rect, disabled ? 2 : 0);
}

gdi::COLORREF VisualManager::OnFillMiniFrameCaption(gdi::Dc* dc, const RECT& rect, const MiniFrameElement&, bool active)
{
    // Goes through the virtual caption hook, so a skin's docking caption look also applies to mini
    // frames unless it overrides this one too.
    return OnDrawControlBarCaption(dc, rect, active);
}

void VisualManager::OnDrawMiniFrameBorder(gdi::Dc* dc, const MiniFrameElement&, const RECT& rect)
{
    // The fill covers the whole rectangle and not just its edge, so the frame's contents must be
    // painted afterwards.
    dc->FillSolidRect(rect, kFace);
    ElementFrame(dc, rect, kShadow);
}

void VisualManager::OnDrawSlider(gdi::Dc* dc, const SplitterElement&, const RECT& rect) { dc->FillSolidRect(rect, kFace); }

void VisualManager::OnDrawAutoHideButtonBorder(gdi::Dc* dc, const RECT& bounds, const AutoHideButton&)
{
    ElementFrame(dc, bounds, kShadow);
}

gdi::COLORREF VisualManager::GetAutoHideButtonTextColor(const AutoHideButton&) const { return kText; }

int VisualManager::CreateAutoHideButtonRegion(const RECT& rect, uint32_t, POINT points[4]) const
{
    // The corners run clockwise from the top left, and the caller's array must hold four points.
    // The rectangle {10,20,50,40} gives (10,20), (50,20), (50,40), (10,40), whatever the
    // alignment.
    points[0] = POINT{rect.left, rect.top};
    points[1] = POINT{rect.right, rect.top};
    points[2] = POINT{rect.right, rect.bottom};
    points[3] = POINT{rect.left, rect.bottom};
    return 4;
}

void VisualManager::OnEraseTabsButton(gdi::Dc* dc, const RECT& rect, bool hot, bool pushed, const TabWindowElement&)
{
    // A pushed button that is no longer hot goes back to the plain face.
    dc->FillSolidRect(rect, hot && pushed ? kShadow : hot ? kLight : kFace);
}

BOOL VisualManager::OnEraseTabsFrame(gdi::Dc* dc, const RECT& rect, const TabWindowElement&)
{
    dc->FillSolidRect(rect, kFace);
    return TRUE;
}

void VisualManager::OnDrawTabBorder(gdi::Dc* dc, const TabWindowElement&, const RECT& rect, const TabElement*)
{
    ElementFrame(dc, rect, kShadow);
}

void VisualManager::OnDrawTab(gdi::Dc* dc, const RECT& rect, const TabElement& tab, bool active,
                              const TabWindowElement& tabs, const std::u16string& text)
{
    dc->FillSolidRect(rect, active ? 0xFFFFFF : kFace);
    ElementFrame(dc, rect, kShadow);
    // The content comes last because the fill above would wipe it out. kText is only the fallback
    // for a tab without a text colour of its own.
    OnDrawTabContent(dc, rect, tab, active, tabs, kText, text);
}

void VisualManager::OnDrawTabContent(gdi::Dc* dc, const RECT& rect, const TabElement& tab, bool, const TabWindowElement&,
                                     gdi::COLORREF text, const std::u16string& label)
{
    RECT box = rect;
    dc->SetBkMode(gdi::TRANSPARENT);
    // The tab's own colour wins over the caller's. kDefaultColor has its top byte set, so it
    // cannot be confused with real white, 0xFFFFFF.
    dc->SetTextColor(tab.text != kDefaultColor ? tab.text : text);
    dc->DrawText(label, &box, gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_CENTER | gdi::DT_END_ELLIPSIS |
                                  gdi::DT_NOPREFIX);
}

void VisualManager::OnDrawTabButton(gdi::Dc* dc, const RECT& rect, const TabWindowElement&, const TabElement&,
                                    int image, bool hot, bool pressed, bool disabled)
{
    // Without hot nothing is filled, even when pressed is set, and the glyph goes straight onto
    // the tab area.
    if (hot)
        dc->FillSolidRect(rect, pressed ? kShadow : kLight);
    MenuImages::Draw(dc, image, rect, disabled ? 2 : 0);
}

void VisualManager::OnDrawTabDot(gdi::Dc* dc, const TabWindowElement&, int, const RECT& rect, bool highlighted, bool)
{
    dc->FillSolidRect(rect, highlighted ? kActive : kShadow);
}

BOOL VisualManager::IsTabColorBar(const TabWindowElement&, const TabElement&) const { return FALSE; }

int VisualManager::GetTabButtonState(const TabWindowElement&) const { return 0; }

gdi::COLORREF VisualManager::GetTabAreaColor(const TabWindowElement&) const { return kDefaultColor; }

gdi::COLORREF VisualManager::OnFillOutlookPageButton(gdi::Dc* dc, const RECT& rect, bool highlighted, bool pressed)
{
    // Pressed is tested before highlighted, so a button with both flags shows the pressed shade.
    dc->FillSolidRect(rect, pressed ? kShadow : highlighted ? kLight : kFace);
    return kText;
}

void VisualManager::OnDrawOutlookPageButtonBorder(gdi::Dc* dc, const RECT& rect, bool, bool)
{
    ElementFrame(dc, rect, kShadow);
}

gdi::COLORREF VisualManager::OnFillOutlookBarCaption(gdi::Dc* dc, const RECT& rect)
{
    dc->FillSolidRect(rect, kShadow);
    return 0xFFFFFF;
}

void VisualManager::OnDrawCaptionBarBorder(gdi::Dc* dc, const CaptionBarElement& bar, const RECT& rect)
{
    // This fills the entire bar and not merely an outline, so it has to run before the info area
    // and the buttons are drawn.
    dc->FillSolidRect(rect, bar.border != kDefaultColor ? bar.border : kFace);
}

void VisualManager::OnDrawCaptionBarInfoArea(gdi::Dc* dc, const CaptionBarElement&, const RECT& rect)
{
    dc->FillSolidRect(rect, 0xE1FFFF);
    ElementFrame(dc, rect, kShadow);
}

gdi::COLORREF VisualManager::OnFillCaptionBarButton(gdi::Dc* dc, const CaptionBarElement&, const RECT& rect,
                                                    bool pressed, bool highlighted, bool disabled, bool)
{
    // Idle and disabled buttons are left unfilled, so the bar's background shows through. Disabled
    // also wins for the text, which turns grey even while pressed or highlighted.
    if (!disabled && (pressed || highlighted))
        dc->FillSolidRect(rect, pressed ? kShadow : kLight);
    return disabled ? kShadow : kText;
}

void VisualManager::OnDrawCaptionBarButtonBorder(gdi::Dc* dc, const CaptionBarElement&, const RECT& rect, bool,
                                                 bool highlighted, bool, bool)
{
    if (highlighted)
        ElementFrame(dc, rect, kShadow);
}

gdi::COLORREF VisualManager::GetCaptionBarTextColor() const { return kText; }

gdi::COLORREF VisualManager::GetStatusBarPaneTextColor(const StatusBarPane& pane) const
{
    // A pane's own colour comes first, even when the pane is disabled; the grey applies only to
    // disabled panes without one.
    return pane.text != kDefaultColor ? pane.text : pane.disabled ? kShadow : kText;
}

void VisualManager::OnDrawRibbonCategory(gdi::Dc* dc, const RECT& rect, const RECT&)
{
    dc->FillSolidRect(rect, 0xFFFFFF);
    ElementFrame(dc, rect, kShadow);
}

gdi::COLORREF VisualManager::OnDrawRibbonCategoryTab(gdi::Dc* dc, const RECT& rect, const RibbonElement&, bool active)
{
    // Inactive tabs paint nothing and rely on the background already there. The active tab uses
    // the same white as OnDrawRibbonCategory, so the two must change together.
    if (active) {
        dc->FillSolidRect(rect, 0xFFFFFF);
        ElementFrame(dc, rect, kShadow);
    }
    return kText;
}

void VisualManager::OnDrawRibbonMainButton(gdi::Dc* dc, const RECT& rect, const RibbonElement& button)
{
    dc->FillSolidRect(rect, button.hot ? 0xE08A1E : kActive);
}

gdi::COLORREF VisualManager::OnDrawRibbonCategoryCaption(gdi::Dc* dc, const RECT& rect, gdi::COLORREF categoryColor,
                                                         int captionHeight)
{
    // The strip's height comes from captionHeight and not from rect.bottom. With top 4 and
    // captionHeight 24 it runs from 4 to 28, even if rect ends sooner. A category without a colour
    // is not painted.
    if (categoryColor != kDefaultColor)
        dc->FillSolidRect(RECT{rect.left, rect.top, rect.right, rect.top + captionHeight}, categoryColor);
    return kText;
}

void VisualManager::OnDrawRibbonMainButtonLabel(gdi::Dc* dc, const RECT& rect, const std::u16string& text)
{
    RECT box = rect;
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->SetTextColor(0xFFFFFF);
    dc->DrawText(text, &box, gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_CENTER | gdi::DT_NOPREFIX);
}

gdi::COLORREF VisualManager::OnDrawRibbonStatusBarPane(gdi::Dc* dc, const RECT& rect, const RibbonElement& pane)
{
    // Pressed alone fills nothing; it only darkens a pane that is also hot. A checked pane is dark
    // whether or not it is hot.
    if (pane.hot || pane.checked)
        dc->FillSolidRect(rect, pane.pressed || pane.checked ? kShadow : kLight);
    return pane.disabled ? kShadow : kText;
}

// Shared by the launch button, the default pane button and the default element fill, so a change
// here reaches all of them. Any one of the four states causes a fill, but only pressed makes it
// dark. The answer is kDefaultColor in every state, which leaves the text colour to the caller.
gdi::COLORREF VisualManager::OnFillRibbonButton(gdi::Dc* dc, const RECT& rect, const RibbonElement& element)
{
    if (element.hot || element.pressed || element.checked || element.droppedDown)
        dc->FillSolidRect(rect, element.pressed ? kShadow : kLight);
    return kDefaultColor;
}

void VisualManager::OnDrawRibbonButtonBorder(gdi::Dc* dc, const RECT& rect, const RibbonElement& element)
{
    // Pressed or dropped down alone gives a fill from OnFillRibbonButton but no frame.
    if (element.hot || element.checked)
        ElementFrame(dc, rect, kShadow);
}

void VisualManager::OnDrawDefaultRibbonImage(gdi::Dc* dc, const RECT& rect, bool disabled)
{
    dc->FillSolidRect(rect, disabled ? kLight : kFace);
}

gdi::COLORREF VisualManager::GetRibbonEditBackgroundColor(bool disabled) const { return disabled ? kFace : 0xFFFFFF; }

gdi::COLORREF VisualManager::GetRibbonEditTextColor(bool disabled) const { return disabled ? kShadow : kText; }

gdi::COLORREF VisualManager::GetRibbonQATTextColor(bool disabled) const { return disabled ? kShadow : kText; }

void VisualManager::OnDrawRibbonMinimizeButtonImage(gdi::Dc* dc, const RECT& rect, const RibbonElement& button,
                                                    bool minimized)
{
    // A minimized ribbon shows the down chevron (37), an open one the up chevron (36).
    MenuImages::Draw(dc, minimized ? 37 : 36, rect, button.disabled ? 2 : 0);
}

void VisualManager::OnDrawRibbonProgressBar(gdi::Dc* dc, const RECT& rect, const RECT& progress, bool)
{
    dc->FillSolidRect(rect, 0xFFFFFF);
    // The caller works out the filled part, and it is not clipped to rect here. The frame is drawn
    // last so that the bar's colour cannot cover its edge.
    dc->FillSolidRect(progress, 0x00B000);
    ElementFrame(dc, rect, kShadow);
}

void VisualManager::OnDrawRibbonSliderZoomButton(gdi::Dc* dc, const RECT& rect, bool minus, bool, bool,
                                                 gdi::COLORREF line)
{
    const int cx = (rect.left + rect.right) / 2, cy = (rect.top + rect.bottom) / 2;
    const gdi::COLORREF color = line != kDefaultColor ? line : kText;
    // The sign has a fixed size, whatever the size of rect. For {0,0,16,16} the centre is 8,8, so
    // the bar covers columns 5 to 11 in row 8: seven pixels, with three on each side of the
    // centre.
    dc->FillSolidRect(RECT{cx - 3, cy, cx + 4, cy + 1}, color);
    // Plus is the minus bar with an upright of the same length through the same centre pixel.
    if (!minus)
        dc->FillSolidRect(RECT{cx, cy - 3, cx + 1, cy + 4}, color);
}

void VisualManager::GetRibbonSliderColors(bool, int, gdi::COLORREF& line, gdi::COLORREF& fill) const
{
    line = kShadow;
    fill = kFace;
}

gdi::COLORREF VisualManager::OnFillRibbonBackstageLeftPane(gdi::Dc* dc, const RECT& rect)
{
    dc->FillSolidRect(rect, kActive);
    return 0xFFFFFF;
}

gdi::COLORREF VisualManager::OnFillRibbonPanelCaption(gdi::Dc* dc, const RECT& rect)
{
    dc->FillSolidRect(rect, kLight);
    return kText;
}

// Paints nothing, so the area behind the tabs keeps what was drawn there; only the text colour is
// answered.
gdi::COLORREF VisualManager::OnDrawRibbonTabsFrame(gdi::Dc*, const RECT&) { return kText; }

gdi::COLORREF VisualManager::GetRibbonBackstageTextColor() const { return kText; }

gdi::COLORREF VisualManager::GetRibbonBackstageInfoTextColor() const { return kShadow; }

void VisualManager::OnDrawRibbonQATSeparator(gdi::Dc* dc, const RECT& rect)
{
    // The line is one pixel wide and uses the full height. With left 10 and right 13, x is 11, the
    // middle column.
    const int x = (rect.left + rect.right) / 2;
    dc->FillSolidRect(RECT{x, rect.top, x + 1, rect.bottom}, kShadow);
}

// The virtual call makes both separators follow a skin's override of the QAT one.
void VisualManager::OnDrawRibbonSeparator(gdi::Dc* dc, const RECT& rect) { OnDrawRibbonQATSeparator(dc, rect); }

void VisualManager::OnFillRibbonPanelMenuBarInCtrlMode(gdi::Dc* dc, const RECT& rect) { dc->FillSolidRect(rect, kFace); }

void VisualManager::OnDrawRibbonMenuArrow(gdi::Dc* dc, const RECT& rect, const RibbonElement& button)
{
    MenuImages::Draw(dc, 0, rect, button.disabled ? 2 : 0);
}

void VisualManager::OnDrawRibbonLaunchButton(gdi::Dc* dc, const RECT& rect, const RibbonElement& button)
{
    // The order matters: the fill would hide the glyph and the frame if it came later. The text
    // colour it answers is dropped, since this button has only an image.
    OnFillRibbonButton(dc, rect, button);
    MenuImages::Draw(dc, 35, rect, button.disabled ? 2 : 0);
    OnDrawRibbonButtonBorder(dc, rect, button);
}

void VisualManager::OnDrawRibbonCategoryScroll(gdi::Dc* dc, const RECT& rect, bool hot, bool left, bool rtl)
{
    dc->FillSolidRect(rect, hot ? kLight : kFace);
    // Right-to-left layout swaps the arrows. With left and rtl both true the values are equal, so
    // image 14, the right arrow, is drawn; left alone gives 17, the left arrow.
    MenuImages::Draw(dc, left != rtl ? 17 : 14, rect, 0);
    ElementFrame(dc, rect, kShadow);
}

void VisualManager::OnDrawTabResizeBar(gdi::Dc* dc, const TabWindowElement&, const RECT& rect)
{
    dc->FillSolidRect(rect, kFace);
}

int VisualManager::GetTabExtraHeight(const TabWindowElement&) const { return 2; }

void VisualManager::GetTabFrameColors(const TabWindowElement&, TabFrameColors& colors)
{
    // Static because the pointer stored in colors is used after this call returns. The brush stays
    // owned here, is shared by all callers, and repeats the record's default face colour, so keep
    // both equal.
    static gdi::Brush face(0xD4D4D4);
    // Must come before the brush is set, because the fresh record holds a null faceBrush.
    colors = TabFrameColors{};
    colors.faceBrush = &face;
}

gdi::COLORREF VisualManager::OnDrawRibbonPanel(gdi::Dc* dc, const RECT& rect, bool)
{
    // Only the outline is drawn, so the panel keeps the category's background inside it.
    ElementFrame(dc, rect, kShadow);
    return kText;
}

gdi::COLORREF VisualManager::OnDrawRibbonButtonsGroup(gdi::Dc* dc, const RECT& rect)
{
    ElementFrame(dc, rect, kShadow);
    return kText;
}

void VisualManager::OnDrawRibbonDefaultPaneButton(gdi::Dc* dc, const RECT& rect, const RibbonElement& button, gdi::SIZE)
{
    // Only the state fill is drawn, so an idle button leaves its area untouched. The answered text
    // colour is ignored because this hook has no way to return one.
    OnFillRibbonButton(dc, rect, button);
}

gdi::COLORREF VisualManager::OnFillRibbonElementDefault(gdi::Dc* dc, const RECT& rect, const RibbonElement& element)
{
    return OnFillRibbonButton(dc, rect, element);
}

} // namespace ui::kit
