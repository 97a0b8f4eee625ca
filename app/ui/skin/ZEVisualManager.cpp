/*
 * Paints the program's dark look through the kit's visual manager interface: window frames and
 * captions, buttons, check marks, grippers and menus. SetSkinColors fills the colour tables and
 * OnUpdateSystemColors makes the brushes from them, so a colour changed later needs its brush made
 * again. OnNcPaint works out the caption rectangle and hands it to PaintCaption, which draws the
 * background, the icon, the buttons and last the title in the room left over; pPaintingWindow
 * tells these helpers which window is meant. On a plain display many entry points pass the work to
 * the base class.
 */
#include "ZEVisualManager.h"

#include <algorithm>

#include <QPainter>

#include "ZEBitmap.h"
#include "ZEDialog.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ui/NonClient.h"
#include "ui/Window.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/DrawManager.h"

using ui::kit::ColorMakeDarker;
using ui::kit::ColorMakeLighter;
using ui::kit::MenuImages;
using ui::kit::OwnedBrush;
using ui::kit::PixelAlpha;

namespace {

// The caption band of the skin at 100 % (the top frame adds 3: 34 in all).
constexpr int kCaptionHeight = 31;
// In pixels and used unscaled: the caption icon is drawn 16 x 16 at any scale factor.
constexpr int kSmallIcon = 16;

OwnedBrush Brush(gdi::COLORREF color) { return OwnedBrush(gdi::CreateSolidBrush(color)); }

// A handle with no window object, or with one that is not a kit dialog, gives false, since
// dynamic_cast answers null for both.
bool IsSkinnedDialog(ui::HWND hwnd)
{
    const auto* dialog = dynamic_cast<const ui::kit::Dialog*>(ui::Wnd::FromHandle(hwnd));
    return dialog && dialog->IsVisualManagerNCArea();
}

// Null before the font cache exists; the callers then draw with whatever font the context already
// holds.
gdi::HFONT CaptionFont() { return ZE_HasUIFontCache() ? ZE_GetUIFont(9, 0) : nullptr; }

} // namespace

CZEVisualManager::CZEVisualManager()
{
    // Called from a constructor, so this class's own version runs even for a derived object. On a
    // plain display it returns early and the brushes stay empty.
    OnUpdateSystemColors();
    m_menuBorder = true;
    bDrawRibbonBorders = 1;
    pPaintingWindow = nullptr;
    bCustomCaptionColors = 0;
}

CZEVisualManager::~CZEVisualManager()
{
    // The menu image colours are static and outlive this object. These are the four states that
    // SetSkinColors changes, so a state added there belongs in this list too.
    for (int state : {3, 0, 1, 5})
        MenuImages::SetColor(state, MenuImages::kDefault);
}

// Sets colours only and makes no brush; OnUpdateSystemColors calls it first for that reason. The
// order counts inside as well, because some entries copy others: clrAutoHideHot takes
// clrTextHighlight, group[0] takes clrHot and secondHighlight takes highlight.
void CZEVisualManager::SetSkinColors()
{
    clrHot = PixelAlpha(0x444444, 75);
    clrHotLight = PixelAlpha(0x444444, 85);
    clrTextHighlight = 0xFFFFFF;
    clrTextDisabled = 0x444444;
    clrGripperBack = 0x1C1C1C;
    clrRibbonTabsText = 0xAAAAAA;
    clrPanelDark = 0x111111;
    clrPushedText = 0xAAAAAA;
    clrFace2 = 0x1C1C1C;
    clrControlBack = ColorMakeLighter(0x1C1C1C, 0.028);
    clrDialogBack = 0x1C1C1C;
    clrEditPrompt = ColorMakeDarker(0xAAAAAA, 0.35);
    clrFocusBorder = 0x444444;
    clrPanelMid = 0x2D2D2D;
    clrFace3 = 0x1C1C1C;
    clrComboPressed = 0x1C1C1C;
    clrBackground = 0x2D2D2D;
    clrAutoHideHot = clrTextHighlight;
    clrCaptionButtonHot = ColorMakeDarker(0x2D2D2D, 0.1);
    clrCaptionButtonPressed = 0x444444;

    KitRoles& k = m_kit;
    k.highlight = ColorMakeDarker(0x2D2D2D, 0.1);
    k.pressed = 0x444444;
    k.thirdItem = 0x1C1C1C;
    k.menuFace = 0x353535;
    k.separator = 0x111111;
    k.outlineA = k.outlineB = k.captionBarButtonBorder = k.disabledMenuFrame = 0x444444;
    k.gripperText = 0xAAAAAA;
    // The end of the range is exclusive: entries 0 to 3 get the face colour and entry 4 the darker
    // one below.
    std::fill(std::begin(k.toolBar), std::begin(k.toolBar) + 4, gdi::COLORREF(0x1C1C1C));
    k.toolBar[4] = 0x111111;
    std::fill(std::begin(k.tab), std::begin(k.tab) + 3, gdi::COLORREF(0x444444));
    k.tab[3] = k.tab[4] = 0x111111;
    k.secondHighlight[0] = k.secondHighlight[1] = k.highlight;
    k.group[0] = clrHot;
    k.group[1] = 0xFFFFFF;
    k.group[2] = 0x2D2D2D;
    k.group[3] = 0xAAAAAA;
    k.panelFace = 0x2D2D2D;
    k.comboBorder = ColorMakeLighter(0x1C1C1C, 0.5);
    k.comboFace = ColorMakeLighter(0x1C1C1C, 0.15);
    k.comboFaceDisabled = 0x1C1C1C;
    k.lightFace[0] = k.lightFace[1] = k.lightFace[2] = 0x2D2D2D;
    k.menuOutline = 0x444444;

    // Each set-up undoes SetCaptionTextColor.
    clrCaptionText = clrCaptionTextInactive = 0xAAAAAA;
    MenuImages::SetColor(0, 0x717171);
    clrCheckMark = 0x999999;
    MenuImages::SetColor(1, 0x999999);
    // clrLine is read here but not assigned in this method, so it must already hold its value.
    MenuImages::SetColor(5, clrLine);
    MenuImages::SetColor(3, 0xFFFFFF);
}

void CZEVisualManager::OnUpdateSystemColors()
{
    // Dropping this one brush is enough to send GetDlgBackBrush to the base class; the other
    // brushes keep what they held.
    if (IsPlainDisplay()) {
        m_dialogBackBrush.reset();
        return;
    }
    SetSkinColors();
    // Every brush is made again from its colour; the old one goes first.
    brCaption.reset();
    // brCaption is left empty, which makes PaintCaption ask GetCaptionBrush and makes OnNcPaint
    // fill the frame with the dialog's or the kit's dark brush.
    brLine = Brush(clrLine);
    brHot = Brush(clrHot);
    brHotLight = Brush(clrHotLight);
    brFace2 = Brush(clrFace2);
    brControlBack = Brush(clrControlBack);
    brBackground = Brush(clrBackground);
    brCaptionButtonHot = Brush(clrCaptionButtonHot);
    brCaptionButtonPressed = Brush(clrCaptionButtonPressed);
    // OnFillHighlightedArea tells these two apart by handle, not by colour, so they have to remain
    // separate brushes.
    m_highlightBrush = Brush(m_kit.highlight);
    m_pressedBrush = Brush(m_kit.pressed);
    m_dialogBackBrush = Brush(clrDialogBack);
    m_kit.oneMore = 0x111111;
    m_kit.lightFace[2] = 0x2D2D2D;
    // Must follow SetSkinColors, which has just set state 3 to white. It is the state
    // GetCaptionButtonImageState picks for an enabled button of an active window.
    MenuImages::SetColor(3, 0xB8B1A5);
}

// Changes the colours shared by the whole kit, not just those of this object. The brushes come
// last because they are made from the colours assigned above them.
void CZEVisualManager::ModifyGlobalColors()
{
    if (IsPlainDisplay())
        return;
    ui::kit::KitColors& g = ui::kit::GetKitColors();
    g.buttonFace = 0x353535;
    g.buttonText = 0xAAAAAA;
    g.greyText = 0x444444;
    g.frameBorder = 0x444444;
    g.hotText = 0xFFFFFF;
    g.barFace = 0x1C1C1C;
    g.darkFace = 0x111111;
    g.background = 0x222222;
    g.shadow = 0x111111;
    g.border = 0x111111;
    g.darkShadow = 0x111111;
    g.line = 0x111111;
    g.lightFace = 0x2D2D2D;
    g.text = 0xAAAAAA;
    g.menuText = 0xAAAAAA;
    g.faceBrush = Brush(g.barFace);
    g.darkBrush = Brush(g.darkFace);
    // The same colour as darkBrush but a brush of its own: GetCaptionBrush picks this one when
    // custom caption colours are on.
    g.darkBrush2 = Brush(g.darkFace);
    g.middleBrush = Brush(g.background);
}

// Sets the active and the inactive colour alike and answers the former active one, so a caller can
// restore it. Nothing is repainted here; the change shows at the next caption paint.
gdi::COLORREF CZEVisualManager::SetCaptionTextColor(gdi::COLORREF color, int customColors)
{
    const gdi::COLORREF previous = clrCaptionText;
    clrCaptionText = clrCaptionTextInactive = color;
    bCustomCaptionColors = customColors;
    return previous;
}

// The inactive colour is for skinned dialogs only: an ordinary window keeps the kit's border
// colour when it loses activation. A null window counts as inactive. PaintCaption passes FALSE on
// purpose to get the inactive colour for a dialog's caption line.
gdi::COLORREF CZEVisualManager::GetFrameBorderColor(ui::BOOL active, ui::HWND hwnd) const
{
    if (!hwnd || (IsSkinnedDialog(hwnd) && !active))
        return clrDialogBorderInactive;
    return ui::kit::GetKitColors().frameBorder;
}

// The brush is lent, not given: the caller must not delete it. A thin caption takes the dialog
// background of pPaintingWindow, which is set only while OnNcPaint runs PaintCaption.
gdi::HBRUSH CZEVisualManager::GetCaptionBrush(ui::BOOL /*active*/, ui::BOOL thin)
{
    if (thin)
        return GetDlgBackBrush(pPaintingWindow);
    ui::kit::KitColors& g = ui::kit::GetKitColors();
    return bCustomCaptionColors ? g.darkBrush2.get() : g.darkBrush.get();
}

// The brush belongs to this object and is replaced by the next OnUpdateSystemColors, so a caller
// should ask for it again rather than keep it.
gdi::HBRUSH CZEVisualManager::GetDlgBackBrush(ui::HWND hwnd)
{
    if (IsPlainDisplay() || !m_dialogBackBrush)
        return VisualManager::GetDlgBackBrush(hwnd);
    return m_dialogBackBrush.get();
}

gdi::COLORREF CZEVisualManager::GetDlgHeaderTextColor() const { return clrTextHighlight; }

// Selector 0 is the line colour and 1 the inactive dialog border; any other value gives 0x353535.
gdi::COLORREF CZEVisualManager::GetColor(int selector) const
{
    return selector == 0 ? clrLine : selector == 1 ? clrDialogBorderInactive : gdi::COLORREF(0x353535);
}

gdi::COLORREF CZEVisualManager::GetNcCaptionTextColor(ui::BOOL active) const
{
    if (IsPlainDisplay())
        return VisualManager::GetNcCaptionTextColor(active);
    return active ? clrCaptionText : clrCaptionTextInactive;
}

void CZEVisualManager::OnFillBackground(gdi::Dc* dc, const ui::RECT& rect, ui::HWND hwnd)
{
    if (IsPlainDisplay() || !brBackground) {
        VisualManager::OnFillBackground(dc, rect, hwnd);
        return;
    }
    if (dc)
        dc->FillRect(rect, brBackground.get());
}

void CZEVisualManager::FillFrameBottomStrip(gdi::Dc* dc, const ui::RECT& rect)
{
    if (dc && brLine)
        dc->FillRect(rect, brLine.get());
}

// Without a button the brush simply fills the rectangle, which is how PaintCaptionButton uses it.
// With a button the brush only serves as a token: its handle says highlight or pressed, and the
// button's flags choose the colour. A checked button under the pressed brush, for example, gets
// the highlight colour. Any other brush then draws nothing.
void CZEVisualManager::OnFillHighlightedArea(gdi::Dc* dc, const ui::RECT& rect, gdi::HBRUSH brush,
                                             const SZE_KIT_BAR_BUTTON* button)
{
    if (!dc)
        return;
    if (IsPlainDisplay() || !button) {
        if (brush)
            dc->FillRect(rect, brush);
        return;
    }
    gdi::COLORREF color;
    if (brush && brush == m_highlightBrush.get())
        color = button->inPopupMenuBar ? m_kit.tab[0] : m_kit.highlight;
    else if (brush && brush == m_pressedBrush.get())
        color = button->checked ? m_kit.highlight : m_kit.pressed;
    else
        return;
    dc->FillSolidRect(rect, color);
}

// Places a strip five pixels thick in the middle of rect: upright for a tool bar with
// horizontalFlag set, lying otherwise. A very small rect can give a band with no or negative
// length, which OnDrawBarGripper skips.
ui::RECT CZEVisualManager::GripperBand(const ui::RECT& rect, const SZE_KIT_BAR& bar)
{
    if (rect.Width() < 2 || rect.Height() < 2)
        return ui::RECT{};
    const int cx = (rect.left + rect.right) / 2, cy = (rect.top + rect.bottom) / 2;
    ui::RECT band;
    bool vertical = false;
    if (bar.toolBar && bar.horizontalFlag) {
        band = ui::RECT{cx - 1, rect.top + 2, cx + 4, rect.bottom - 2};
        vertical = true;
    } else if (bar.toolBar) {
        band = ui::RECT{rect.left + 2, cy - 1, rect.right - 2, cy + 4};
    } else {
        band = ui::RECT{rect.left, cy - 2, rect.right, cy + 3};
    }
    // The band's length follows the 4-pixel pattern.
    int& start = vertical ? band.top : band.left;
    int& end = vertical ? band.bottom : band.right;
    // Trims the length to a multiple of 4 plus 1, so that the pattern ends in the same phase as it
    // starts. From 2 to 18 the length is 16, r is 0 and k is 3: the start moves to 3 and the end
    // to 16, which leaves 13.
    const int r = (end - start) % 4;
    if (r != 1) {
        const int k = (r + 3) % 4;
        start += k / 2;
        end += k / 2 - k;
    }
    return band;
}

void CZEVisualManager::OnDrawBarGripper(gdi::Dc* dc, const ui::RECT& rect, bool /*horizontal*/, const SZE_KIT_BAR& bar)
{
    if (!dc)
        return;
    const gdi::COLORREF oldText = dc->SetTextColor(m_kit.gripperText);
    const gdi::COLORREF oldBack = dc->SetBkColor(clrGripperBack);
    const ui::RECT band = GripperBand(rect, bar);
    if (band.Width() > 0 && band.Height() > 0) {
        // Rows 0x70, 0xF0, 0xD0, 0xF0, high bits first: a clear bit takes
        // the text colour, a set one the background, from the brush origin.
        static constexpr uint8_t kRows[4] = {0x70, 0xF0, 0xD0, 0xF0};
        // Ties the pattern to the band's corner: at x = band.left the column index is 0. Only the
        // high four bits of a row are read, so each 4 x 4 cell has two dots in the text colour, at
        // column 0 of row 0 and column 2 of row 2.
        const int ox = band.left % 4, oy = band.top % 4;
        for (int y = band.top; y < band.bottom; ++y)
            for (int x = band.left; x < band.right; ++x) {
                // The second remainder keeps the index in 0 to 3 for negative coordinates too,
                // where % alone gives a negative result.
                const int px = ((x - ox) % 4 + 4) % 4, py = ((y - oy) % 4 + 4) % 4;
                const bool set = (kRows[py] >> (7 - px)) & 1;
                dc->SetPixel(x, y, set ? clrGripperBack : m_kit.gripperText);
            }
    }
    dc->SetBkColor(oldBack);
    dc->SetTextColor(oldText);
}

// The pressed or hot state does not matter here; PaintCaptionButton shows it by the background.
// This class assigns no colour to image state 4.
int CZEVisualManager::GetCaptionButtonImageState(int /*state*/, ui::BOOL active, ui::BOOL enabled) const
{
    return active && enabled ? 3 : 4;
}

// Lays down the background for state 1 (pressed) or 2 (hot), then draws the first content that
// applies: the button's own picture, the kit's image for the command, or a question mark for
// context help. Any other command gets the background only.
void CZEVisualManager::PaintCaptionButton(gdi::Dc* dc, const ui::RECT& rect, ui::WPARAM command, int state,
                                          ui::BOOL active, ui::BOOL enabled, const ui::kit::CaptionButton& button)
{
    if (state == 1)
        OnFillHighlightedArea(dc, rect, brCaptionButtonPressed.get());
    else if (state == 2)
        OnFillHighlightedArea(dc, rect, brCaptionButtonHot.get());
    // The program's own pictures for the button, when it gave some.
    const int picture = button.images[state == 1 ? 2 : state == 2 ? 1 : 0];
    // images is ordered rest, hot, pressed, while state numbers pressed 1 and hot 2, hence the
    // swapped index. A zero entry goes on to the kit's image, but a picture that fails to load
    // does not: the button then shows its background only.
    if (picture) {
        CZEResBitmap bitmap;
        bitmap.SetFlags(CZEBitmap::FLAG_SCALED);
        if (bitmap.LoadPngResource(picture)) {
            const gdi::SIZE size = bitmap.GetSize();
            bitmap.Draw(dc, gdi::POINT{rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2});
        }
        return;
    }
    const int image = ui::kit::CaptionCommandImage(command);
    if (image >= 0) {
        MenuImages::Draw(dc, image, rect, GetCaptionButtonImageState(state, active, enabled));
        return;
    }
    if (command == ui::kit::SC_CONTEXTHELP) {
        ui::RECT box = rect;
        dc->SetBkMode(gdi::TRANSPARENT);
        dc->SetTextColor(active ? 0xFFFFFF : 0xC0C0C0);
        const gdi::HFONT font = CaptionFont();
        const gdi::HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
        dc->DrawText(u"?", &box, gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
        // old is null when no font was selected, and then there is nothing to put back.
        if (old)
            dc->SelectObject(old);
    }
}

// Expects the caption font to be selected already. rect is changed: on return it covers the strip
// the title was drawn in, not the room that was offered.
void CZEVisualManager::PaintCaptionText(gdi::Dc* dc, ui::RECT& rect, const std::u16string& title, ui::BOOL active,
                                        ui::BOOL /*rtl*/)
{
    if (title.empty() || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    const gdi::COLORREF oldColor = dc->SetTextColor(GetNcCaptionTextColor(active));
    const int oldMode = dc->SetBkMode(gdi::TRANSPARENT);
    rect.left += 2;
    // Measured as it is drawn, so a title that fits is never cut.
    ui::RECT measure{0, 0, 0, 0};
    dc->DrawText(title, &measure, gdi::DT_SINGLELINE | gdi::DT_NOPREFIX | gdi::DT_CALCRECT);
    const int width = measure.Width();
    // With a left edge of 102 and a right edge of 300, a title 150 wide pulls the right edge in to
    // 252. One 250 wide leaves it at 300, and the draw below ends in an ellipsis.
    rect.right = std::min(rect.right, rect.left + width);
    if (rect.Width() > 0)
        dc->DrawText(title, &rect,
                     gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS);
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldColor);
}

// Needs pPaintingWindow set, as the background and the border colours depend on it. For a
// maximized window it expects the caption already shifted outwards by OnNcPaint and undoes that
// shift piece by piece for the fill, the icon and the buttons.
void CZEVisualManager::PaintCaption(gdi::Dc* dc, ui::RECT caption, uint32_t style, uint32_t exStyle,
                                    const std::u16string& title, const QImage* icon, ui::BOOL active,
                                    const std::vector<ui::kit::CaptionButton>& buttons, gdi::SIZE border)
{
    const int captionHeight = ui::GetCaptionHeight();
    const bool maximized = style & ui::WS_MAXIMIZE;
    ui::RECT fill = caption;
    if (maximized) {
        // Brings the shifted caption back to the window's corner: {-3, -3, W + 3, 31} with a
        // border of 3 gives {0, 0, W + 6, 31}. The surplus width falls outside the window.
        fill = ui::RECT{0, 0, caption.Width(), caption.Height() - border.cy};
    }
    ui::RECT text = caption;
    text.right -= border.cx;
    text.left = caption.left + ZE_ScaleInt(9);
    // OnNcPaint passes just the top border when the window has no caption. A height of 3 less a
    // border of 3 is 0, below any real caption height, so only the background and outline are
    // drawn.
    const bool noCaption = caption.Height() - border.cy < captionHeight;
    const bool dialog = IsSkinnedDialog(pPaintingWindow);
    if (brCaption)
        dc->FillRect(fill, brCaption.get());
    else if (gdi::HBRUSH brush = GetCaptionBrush(active, noCaption && dialog))
        dc->FillRect(fill, brush);
    if (dialog)
        dc->FillSolidRect(ui::RECT{fill.left, fill.bottom - 1, fill.right, fill.bottom},
                          GetFrameBorderColor(ui::FALSE, pPaintingWindow));
    // Moves the outline's lower edge one row down, so that it does not cover the dialog's line.
    // For a fill ending at 34 that line is on row 33 and the outline's edge on row 34.
    fill.bottom += 1;
    {
        OwnedBrush outline = Brush(GetFrameBorderColor(active, pPaintingWindow));
        dc->FrameRect(fill, outline.get());
    }
    if (noCaption)
        return;
    // With a bottom of 34 and a caption height of 31 the text band starts at row 2. The icon then
    // sits at (31 - 16) / 2 + 2 = 9.
    text.top = text.bottom - captionHeight - 1;
    int textStart = text.left;
    if (icon && !icon->isNull() && !(exStyle & ui::WS_EX_TOOLWINDOW)) {
        const int x = text.left + 2 + (maximized ? border.cx : 0);
        const int y = std::max(0, (captionHeight - kSmallIcon) / 2) + text.top;
        dc->DrawImage(ui::RECT{x, y, x + kSmallIcon, y + kSmallIcon}, *icon);
        // The title starts 4 pixels after the icon, or a border's width after it when maximized.
        // Without an icon it starts at text.left.
        textStart = x + kSmallIcon + (maximized ? border.cx : 4);
    }
    int limit = text.right;
    const bool zoomed = style & ui::WS_MAXIMIZE, iconic = style & ui::WS_MINIMIZE;
    for (const ui::kit::CaptionButton& button : buttons) {
        ui::RECT rect = button.rect;
        if (maximized) {
            rect.left -= border.cx;
            rect.right -= border.cx;
            rect.top -= border.cy;
            rect.bottom -= border.cy;
        }
        // A pushed button looks pressed only while the pointer is over it; dragged off, it goes
        // back to the rest state.
        const int state = button.pushed && button.hot ? 1 : button.hot ? 2 : 0;
        PaintCaptionButton(dc, rect, ui::kit::CaptionHitCommand(button.hit, zoomed, iconic), state, active,
                           button.enabled, button);
        // Ends up as the left edge of the leftmost button, whatever the order of the list, and
        // bounds the title below.
        limit = std::min(limit, int(rect.left));
    }
    // No title is drawn when the buttons leave no room for it.
    if (!title.empty() && textStart < limit) {
        const gdi::HFONT font = CaptionFont();
        const gdi::HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
        ui::RECT titleRect{textStart, text.top, limit - 1, text.bottom};
        PaintCaptionText(dc, titleRect, title, active, (exStyle & 0x00400000) != 0);
        if (old)
            dc->SelectObject(old);
    }
}

// Paints everything outside the client area and answers TRUE when it did. The clipping sets the
// order: the client area is shut out first, the caption is drawn, then the caption is shut out
// while the rest of the frame is filled.
ui::BOOL CZEVisualManager::OnNcPaint(ui::HWND hwnd, const std::vector<ui::kit::CaptionButton>& buttons,
                                     const ui::RECT* update)
{
    if (IsPlainDisplay())
        return VisualManager::OnNcPaint(hwnd, buttons, update);
    if (!ui::IsWindow(hwnd))
        return ui::FALSE;
    // Every path from the null check on has to reach ReleaseDC at the end, so an early return
    // added in between would leak the context.
    gdi::Dc* dc = ui::GetWindowDC(hwnd);
    if (!dc)
        return VisualManager::OnNcPaint(hwnd, buttons, update);
    // A null or empty update rectangle means no restriction: the whole frame is painted.
    if (update && update->Width() > 0 && update->Height() > 0)
        dc->IntersectClipRect(*update);
    ui::RECT window;
    ui::GetWindowRect(hwnd, &window);
    // The window context has its origin at the window's corner, so the screen coordinates fetched
    // here are turned into offsets from window.left and window.top.
    const ui::RECT whole{0, 0, window.Width(), window.Height()};
    ui::POINT origin{0, 0};
    ui::ClientToScreen(hwnd, &origin);
    ui::RECT inner;
    ui::GetClientRect(hwnd, &inner);
    const uint32_t styleBits = uint32_t(ui::GetWindowLong(hwnd, ui::GWL_STYLE));
    const bool iconic = styleBits & ui::WS_MINIMIZE;
    // A minimized window is all caption: it has no client area to spare.
    const ui::RECT client = iconic ? ui::RECT{0, 0, 0, 0}
                                   : ui::RECT{origin.x - window.left, origin.y - window.top,
                                              origin.x - window.left + inner.Width(),
                                              origin.y - window.top + inner.Height()};
    if (!iconic)
        dc->ExcludeClipRect(client);
    const ui::BOOL active = IsWindowActive(hwnd) ? ui::TRUE : ui::FALSE;
    const uint32_t style = uint32_t(ui::GetWindowLong(hwnd, ui::GWL_STYLE));
    const uint32_t exStyle = uint32_t(ui::GetWindowLong(hwnd, ui::GWL_EXSTYLE));
    const bool dialog = IsSkinnedDialog(hwnd);
    // Skinned dialogs take the width that belongs to their style; other windows get a fixed 3
    // pixels.
    int frame = ui::FrameWidthOfStyle(style);
    if (!dialog)
        frame = 3;
    const gdi::SIZE border{frame, frame};
    const gdi::COLORREF outline = GetFrameBorderColor(active, hwnd);

    ui::RECT caption = whole;
    if (style & ui::WS_MINIMIZE)
        caption.bottom = whole.bottom - 1;
    else
        caption.bottom = whole.top + border.cy + ui::GetCaptionHeight();
    // A client area that starts within the top border leaves no place for a caption, so only the
    // border strip is kept. PaintCaption recognises this by the height.
    if (!iconic && client.top <= border.cy)
        caption.bottom = whole.top + border.cy;
    // Shifts the caption by the border on each side: with a width of W, a border of 3 and a
    // caption height of 31, {0, 0, W, 34} becomes {-3, -3, W + 3, 31}.
    if (style & ui::WS_MAXIMIZE) {
        caption.left -= border.cx;
        caption.right += border.cx;
        caption.top -= border.cy;
        caption.bottom -= border.cy;
    }
    // Has to come before PaintCaption, which paints over the upper part. The call asks for no thin
    // caption, so GetCaptionBrush does not need pPaintingWindow, which is set further down.
    if (style & ui::WS_MAXIMIZE) {
        // The band between the raised caption and the client area belongs
        // to the caption.
        if (gdi::HBRUSH brush = GetCaptionBrush(active, ui::FALSE))
            dc->FillRect(ui::RECT{whole.left, whole.top, whole.right, client.top}, brush);
    }
    const auto* kitDialog = dynamic_cast<const ui::kit::Dialog*>(ui::Wnd::FromHandle(hwnd));
    // Only a kit dialog can supply an icon; other windows are painted without one.
    const QImage* icon = kitDialog && !kitDialog->m_captionIcon.isNull() ? &kitDialog->m_captionIcon : nullptr;
    // A caption showing the logo (which carries the name) leaves its text
    // out: the two would overlap.
    const auto* logoDialog = dynamic_cast<const CZEDialog*>(kitDialog);
    const std::u16string title = logoDialog && logoDialog->m_bCaptionLogo ? std::u16string() : ui::GetWindowText(hwnd);
    // Set for the length of this call only. GetCaptionBrush and PaintCaption read it, and clearing
    // it afterwards keeps no handle of a window that may be destroyed.
    pPaintingWindow = hwnd;
    PaintCaption(dc, caption, style, exStyle, title, icon, active, buttons, border);
    pPaintingWindow = nullptr;

    // A maximized window gets no side or bottom frame.
    if (!(style & ui::WS_MAXIMIZE)) {
        // Keeps the fill below from running over the caption just painted.
        dc->ExcludeClipRect(caption);
        const ui::RECT below{whole.left + 1, caption.bottom, whole.right - 1, whole.bottom - 1};
        gdi::HBRUSH brush = brCaption ? brCaption.get()
                            : dialog  ? GetDlgBackBrush(hwnd)
                                      : ui::kit::GetKitColors().darkBrush.get();
        if (brush)
            dc->FillRect(below, brush);
        OwnedBrush outlineBrush = Brush(outline);
        // The frame's top edge lies on the caption's last row, so the exclusion of the caption
        // must be lifted first. This removes the whole clip region, which is why the client area
        // is shut out once more.
        dc->SelectClipRgn(nullptr);
        if (!iconic)
            dc->ExcludeClipRect(client);
        dc->FrameRect(ui::RECT{whole.left, caption.bottom - 1, whole.right, whole.bottom}, outlineBrush.get());
    }
    ui::ReleaseDC(hwnd, dc);
    return ui::TRUE;
}

// Draws only the face and the frame; the colour for the caption goes back through textColor. The
// frame is white for an enabled default button and 0x111111 otherwise.
ui::BOOL CZEVisualManager::OnDrawPushButton(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state,
                                            bool defaultButton, gdi::COLORREF& textColor)
{
    if (IsPlainDisplay() || !m_dialogBackBrush)
        return VisualManager::OnDrawPushButton(dc, rect, state, defaultButton, textColor);
    textColor = 0xAAAAAA;
    const bool enabled = !state.disabled;
    const gdi::COLORREF pen = enabled && defaultButton ? clrTextHighlight : 0x111111;
    gdi::HBRUSH brush = brControlBack.get();
    // A disabled button keeps the plain face. Pushed under the pointer, an unchecked button takes
    // the pressed brush and a checked one the plain face. The long condition comes down to two
    // cases for the highlight: hot but not pushed, or not hot but focused or checked.
    if (enabled) {
        const bool checked = state.check != 0;
        if (state.pushed && state.hot && !checked) {
            brush = m_pressedBrush.get();
            textColor = clrPushedText;
        } else if (state.pushed && state.hot && checked) {
            brush = brControlBack.get();
        } else if ((state.pushed && !state.hot && (state.focus || checked)) || (!state.pushed && state.hot) ||
                   (!state.pushed && !state.hot && (state.focus || checked))) {
            brush = m_highlightBrush.get();
        }
    }
    dc->FillRect(rect, brush);
    OwnedBrush frame = Brush(pen);
    dc->FrameRect(rect, frame.get());
    return ui::TRUE;
}

// check is 1 for a tick and 2 for the undetermined pattern; other values leave the box empty. A
// rectangle too small for a box still answers TRUE, with nothing drawn.
ui::BOOL CZEVisualManager::DrawCheckBox(gdi::Dc* dc, const ui::RECT& rect, bool highlighted, int check, bool enabled,
                                        bool pressed)
{
    if (IsPlainDisplay())
        return VisualManager::DrawCheckBox(dc, rect, highlighted, check, enabled, pressed);
    ui::RECT box{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
    if (box.Width() <= 0 || box.Height() <= 0)
        return ui::TRUE;
    if (pressed)
        dc->FillRect(box, m_pressedBrush.get());
    else if (highlighted)
        dc->FillRect(box, m_highlightBrush.get());
    gdi::COLORREF border = highlighted || pressed ? 0x444444 : 0x111111;
    if (!enabled)
        border = ui::kit::ColorMakeLighter(0x111111, 0.7);
    OwnedBrush frame = Brush(border);
    dc->FrameRect(box, frame.get());
    if (check == 1) {
        // The kit's menu image of the check mark.
        const int state = highlighted ? 5 : 1;
        QPainter painter;
        if (dc->BeginPainter(painter)) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(gdi::QColorFromColorRef(MenuImages::DrawColor(state)), 1.6));
            // The tick fills the middle half of the box. A 14 x 14 rect at the origin has its box
            // from 1 to 13 and r from 4 to 10, so the line runs from (4, 7) through (6.4, 10) to
            // (10, 4).
            const QRectF r(box.left + box.Width() / 4.0, box.top + box.Height() / 4.0, box.Width() / 2.0,
                           box.Height() / 2.0);
            QPolygonF mark;
            mark << QPointF(r.left(), r.center().y()) << QPointF(r.left() + r.width() * 0.4, r.bottom())
                 << QPointF(r.right(), r.top());
            painter.drawPolyline(mark);
        }
    } else if (check == 2) {
        // An 8 x 8 checkerboard in 0x1C1C1C.
        const ui::RECT inner{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
        // Counted from inner's own corner, so the pattern does not shift with the position of the
        // box. A rect of 12 pixels leaves a box of 10 and an inner square of 8.
        for (int y = inner.top; y < inner.bottom; ++y)
            for (int x = inner.left; x < inner.right; ++x)
                if (((x - inner.left) + (y - inner.top)) % 2 == 0)
                    dc->SetPixel(x, y, 0x1C1C1C);
    }
    return ui::TRUE;
}

ui::BOOL CZEVisualManager::DrawRadioButton(gdi::Dc* dc, const ui::RECT& rect, bool highlighted, bool checked,
                                           bool enabled, bool pressed)
{
    if (IsPlainDisplay())
        return VisualManager::DrawRadioButton(dc, rect, highlighted, checked, enabled, pressed);
    QPainter painter;
    // Unlike the check box, which only loses its tick without a painter, the radio button is drawn
    // wholly with it, so FALSE reports that nothing was painted.
    if (!dc->BeginPainter(painter))
        return ui::FALSE;
    painter.setRenderHint(QPainter::Antialiasing);
    // The half pixel puts the middle of a one-pixel pen on pixel centres: for a rect of 14 the
    // circle runs from 1.5 to 12.5 and its line covers 1 to 13.
    const QRectF box(rect.left + 1.5, rect.top + 1.5, rect.Width() - 3.0, rect.Height() - 3.0);
    gdi::COLORREF border = highlighted || pressed ? 0x444444 : 0x111111;
    if (!enabled)
        border = ui::kit::ColorMakeLighter(0x111111, 0.7);
    painter.setPen(gdi::QColorFromColorRef(border));
    if (pressed)
        painter.setBrush(gdi::QColorFromColorRef(m_kit.pressed));
    else if (highlighted)
        painter.setBrush(gdi::QColorFromColorRef(m_kit.highlight));
    else
        painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(box);
    if (checked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(gdi::QColorFromColorRef(highlighted && enabled ? clrTextHighlight : 0x111111));
        // The dot takes the middle third: a circle 11 wide is inset by about 3.67 on each side.
        const double d = box.width() / 3.0;
        painter.drawEllipse(box.adjusted(d, d, -d, -d));
    }
    return ui::TRUE;
}

// Can be called again, for instance after a change of scale: an installed skin is refreshed in
// place, so pointers to it stay valid. Otherwise a new one is made and handed over to the kit,
// which then owns it.
void ZE_InstallVisualManager()
{
    ui::SetCaptionHeight(ZE_ScaleInt(kCaptionHeight));
    if (auto* skin = dynamic_cast<CZEVisualManager*>(ui::kit::VisualManager::Get())) {
        skin->OnUpdateSystemColors();
        skin->ModifyGlobalColors();
        return;
    }
    ui::kit::VisualManager::SetInstance(std::make_unique<CZEVisualManager>());
}

void CZEVisualManager::OnFillPopupMenuBackground(gdi::Dc* dc, const ui::RECT& rect)
{
    if (IsPlainDisplay())
        return ui::kit::VisualManager::OnFillPopupMenuBackground(dc, rect);
    dc->FillSolidRect(rect, m_kit.menuFace);
}

void CZEVisualManager::OnDrawMenuBorder(gdi::Dc* dc, const ui::RECT& rect)
{
    if (IsPlainDisplay())
        return ui::kit::VisualManager::OnDrawMenuBorder(dc, rect);
    gdi::Brush frame(m_kit.outlineA);
    dc->FrameRect(rect, &frame);
}

// A disabled item is only outlined, one pixel in from the sides; an enabled one is filled, two
// pixels in. Both use the full height.
void CZEVisualManager::OnHighlightMenuItem(gdi::Dc* dc, const ui::RECT& rect, bool disabled)
{
    if (IsPlainDisplay())
        return ui::kit::VisualManager::OnHighlightMenuItem(dc, rect, disabled);
    if (disabled) {
        gdi::Brush frame(m_kit.disabledMenuFrame);
        dc->FrameRect(ui::RECT{rect.left + 1, rect.top, rect.right - 1, rect.bottom}, &frame);
        return;
    }
    dc->FillSolidRect(ui::RECT{rect.left + 2, rect.top, rect.right - 2, rect.bottom}, 0x444444);
}

void CZEVisualManager::OnDrawMenuSeparator(gdi::Dc* dc, const ui::RECT& rect)
{
    if (IsPlainDisplay())
        return ui::kit::VisualManager::OnDrawMenuSeparator(dc, rect);
    // One row in the middle, rounded down: a rect from 10 to 17 gets its line on row 13.
    const int y = (rect.top + rect.bottom) / 2;
    dc->FillSolidRect(ui::RECT{rect.left, y, rect.right, y + 1}, m_kit.separator);
}

gdi::COLORREF CZEVisualManager::GetMenuItemTextColor(bool highlighted, bool disabled) const
{
    if (IsPlainDisplay())
        return ui::kit::VisualManager::GetMenuItemTextColor(highlighted, disabled);
    // Disabled is tested first, so a disabled item stays grey even while highlighted.
    return disabled ? 0x555555 : highlighted ? 0xFFFFFF : 0xAAAAAA;
}
