/*
 * Draws pictures and text inside buttons. Each button class here inherits both a button and a
 * content drawer and passes itself to the drawer as owner; its draw override turns the kit's paint
 * state into bits and hands them to the drawer's Draw. The drawer reads colours, fonts, flags and
 * text from the owner at every draw, so a change to them shows at the next repaint. Layout is
 * worked out by the Measure methods, apart from the drawing.
 */
#include "ZEBtnContents.h"

#include <algorithm>
#include <tuple>

#include <QPainter>

#include "ZEScale.h"

// The bits are independent and several can be set at once, such as pushed with hot; each drawer
// decides which one wins.
uint32_t ZE_ContentStateBits(const ui::kit::ButtonPaint& state)
{
    return (state.disabled ? ZE_CONTENT_DISABLED : 0) | (state.pushed ? ZE_CONTENT_PUSHED : 0) |
           (state.held ? ZE_CONTENT_HELD : 0) | (state.hot ? ZE_CONTENT_HOT : 0);
}

// The drawn-image flag is cleared too, so that PNGs loaded afterwards may be enlarged again.
void CZEBtnContents::ReleaseImages()
{
    for (ZEImagePtr& image : m_images)
        image.reset();
    m_imageSize = gdi::SIZE{0, 0};
    m_bDrawnImage = false;
}

// The picture goes into the normal slot, which ChooseImage falls back to for every state. Its size
// is taken unscaled, because it already has its final pixels. A null image leaves the contents
// empty and returns without a repaint.
void CZEBtnContents::SetDrawnImage(QImage image)
{
    ReleaseImages();
    if (image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    m_imageSize = gdi::SIZE{image.width(), image.height()};
    m_images[0] = std::make_unique<gdi::Image>(std::move(image));
    m_bDrawnImage = true;
    if (m_pOwner && m_pOwner->GetSafeHwnd())
        m_pOwner->Invalidate(ui::TRUE);
}

void CZEBtnContents::SetImages(int normal, int hot, int disabled, int held, int pressed)
{
    ReleaseImages();
    // The order has to match the slot numbers that ChooseImage uses: 0 normal, 1 hot, 2 disabled,
    // 3 held, 4 pressed.
    const int ids[5] = {normal, hot, disabled, held, pressed};
    for (int i = 0; i < 5; ++i)
        if (ids[i])
            m_images[i] = ZE_LoadPngResource(ids[i]);
    // Only the normal image sets the size: 20 x 20 becomes 30 x 30 at 150 %. If it is missing the
    // size stays 0 x 0.
    if (m_images[0] && !m_images[0]->isNull())
        m_imageSize = gdi::SIZE{ZE_ScaleInt(m_images[0]->width()), ZE_ScaleInt(m_images[0]->height())};
    if (m_pOwner && m_pOwner->GetSafeHwnd())
        m_pOwner->Invalidate(ui::TRUE);
}

// Tries disabled, pushed, held and hot in that order and falls through to the next when a slot is
// empty: pushed and hot without a pressed image shows the hot one. A disabled state never falls
// through to the others; it shows its own image or the normal one with the veil. The result may be
// null, and the drawer keeps ownership, so the pointer holds only until the images are released or
// replaced.
const QImage* CZEBtnContents::ChooseImage(uint32_t state, bool* veiled) const
{
    auto image = [this](int i) { return m_images[i] && !m_images[i]->isNull() ? m_images[i].get() : nullptr; };
    if (veiled)
        *veiled = false;
    if (state & ZE_CONTENT_DISABLED) {
        if (image(2))
            return image(2);
        if (veiled)
            *veiled = true;
        return image(0);
    }
    if ((state & ZE_CONTENT_PUSHED) && image(4))
        return image(4);
    if ((state & ZE_CONTENT_HELD) && image(3))
        return image(3);
    if ((state & ZE_CONTENT_HOT) && image(1))
        return image(1);
    return image(0);
}

void CZEBtnContents::Draw(gdi::Dc* dc, const ui::RECT& rect, uint32_t state)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    bool veiled = false;
    const QImage* image = ChooseImage(state, &veiled);
    if (!image)
        return;
    // The smaller ratio keeps the proportions and fits both sides: a 40 x 20 image in a 100 x 30
    // rect gets min(2.5, 1.5) = 1.5, so 60 x 30 with 20 free on the left and right.
    double ratio = std::min(double(rect.Width()) / image->width(), double(rect.Height()) / image->height());
    // A drawn image may shrink but not grow: the same 40 x 20 in 100 x 30 stays at its size, at
    // offset 30, 5.
    if (m_bDrawnImage)
        ratio = std::min(ratio, 1.0);
    const int w = int(image->width() * ratio), h = int(image->height() * ratio);
    const int x = rect.left + (rect.Width() - w) / 2, y = rect.top + (rect.Height() - h) / 2;
    dc->DrawImage(ui::RECT{x, y, x + w, y + h}, *image);
    if (!veiled || !m_pOwner)
        return;
    // The veil takes the disabled face colour, else the normal one, and is left out when neither
    // is set. It covers the whole rect, not just the picture, at 153 / 255 = 60 % opacity.
    const gdi::COLORREF veil =
        m_pOwner->m_clrDisabledFace != ZE_NO_COLOR ? m_pOwner->m_clrDisabledFace : m_pOwner->m_clrNormalFace;
    if (veil == ZE_NO_COLOR)
        return;
    QPainter painter;
    if (dc->BeginPainter(painter))
        painter.fillRect(gdi::ToQRect(rect), gdi::QColorFromColorRef(veil, ZE_DISABLED_VEIL_ALPHA));
}

CZEImageButton::CZEImageButton(bool framed) : CZEButton(framed), CZEBtnContents(this)
{
    // With no face colours there is nothing to draw behind the picture, and no veil either, until
    // the caller sets a disabled or normal face.
    m_clrNormalFace = m_clrHeldFace = m_clrHotFace = m_clrDisabledFace = ZE_NO_COLOR;
    m_nContentFlags |= ZE_BTN_FRAME;
}

void CZEImageButton::OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state)
{
    // The owner's face, or cleared (the retained surface never piles states up).
    PaintFaceOrClear(dc, rect, state);
    CZEBtnContents::Draw(dc, rect, ZE_ContentStateBits(state));
}

// The text box starts as the whole rect and gives up the icon's side and a margin. All sizes come
// from the normal image, whichever state is drawn, so the text does not move when the state
// changes.
CZEIconTextContents::Layout CZEIconTextContents::Measure(const ui::RECT& rect, int textWidth) const
{
    Layout layout{};
    const uint32_t flags = m_pOwner ? m_pOwner->m_nContentFlags : 0;
    const int margin = m_nImageMargin >= 0 ? m_nImageMargin : kKitImageMargin;
    const int vInset = m_pOwner ? m_pOwner->m_nVertInset : 0;
    // The owner's vertical inset is given back to the text, which is centred vertically and so may
    // use more height than the icon.
    ui::RECT text{rect.left, rect.top - vInset, rect.right, rect.bottom + vInset};
    const QImage* icon = m_images[0] && !m_images[0]->isNull() ? m_images[0].get() : nullptr;
    const int iw = icon ? ZE_ScaleInt(icon->width()) : 0, ih = icon ? ZE_ScaleInt(icon->height()) : 0;
    if (flags & ZE_BTN_ICON_ABOVE) {
        const int x = rect.left + (rect.Width() - iw) / 2;
        layout.icon = ui::RECT{x, rect.top, x + iw, rect.top + ih};
        text.top = rect.top + ih + margin;
    } else {
        const int iy = rect.top + (rect.Height() - ih) / 2;
        if (flags & ZE_BTN_ICON_RIGHT) {
            layout.icon = ui::RECT{rect.right - iw, iy, rect.right, iy + ih};
            text.right = layout.icon.left - (icon ? margin : 0);
        } else if (flags & ZE_BTN_ICON_TEXT_CENTRED) {
            // Icon, margin and text are centred as one group. In a 200 wide rect, an icon of 16, a
            // margin of 4 and a text of 60 make 80, so the icon starts at 60 and the text at 80.
            const int group = iw + (icon ? margin : 0) + textWidth;
            const int x = rect.left + (rect.Width() - group) / 2;
            layout.icon = ui::RECT{x, iy, x + iw, iy + ih};
            text.left = layout.icon.right + (icon ? margin : 0);
        } else {
            layout.icon = ui::RECT{rect.left, iy, rect.left + iw, iy + ih};
            text.left = layout.icon.right + (icon ? margin : 0);
        }
    }
    layout.text = text;
    if (flags & ZE_BTN_BADGE) {
        // The smaller width counts because a text wider than its box is cut there with an
        // ellipsis.
        const int x = text.left + std::min(textWidth, text.Width()) + ZE_ScaleInt(3);
        const int side = ZE_ScaleInt(8);
        layout.badge = ui::RECT{x, text.top, x + side, text.top + side};
    }
    if (flags & ZE_BTN_RIGHT_MARK) {
        const int side = ZE_ScaleInt(8);
        const int y = rect.top + (rect.Height() - side) / 2;
        layout.mark = ui::RECT{rect.right - side, y, rect.right, y + side};
    }
    return layout;
}

void CZEIconTextContents::Draw(gdi::Dc* dc, const ui::RECT& rect, uint32_t state)
{
    if (!m_pOwner || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    const std::u16string text = m_pOwner->GetWindowText();
    // The font is selected before the text is measured, so that Measure works with the width that
    // is really drawn. Pushed uses the select font if there is one.
    gdi::HFONT font =
        (state & ZE_CONTENT_PUSHED) && m_pOwner->GetSelectFont() ? m_pOwner->GetSelectFont() : m_pOwner->GetFont();
    const gdi::HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
    const int textWidth = text.empty() ? 0 : dc->GetTextExtent(text).cx;
    const Layout layout = Measure(rect, textWidth);
    bool veiled = false;
    // The state's image is stretched into the normal image's place; without a normal image that
    // place has no width and no icon is drawn.
    if (const QImage* icon = ChooseImage(state, &veiled); icon && layout.icon.Width() > 0)
        dc->DrawImage(layout.icon, *icon);
    gdi::COLORREF color = m_pOwner->m_clrText;
    // The first match wins: held, then pushed or hot, then disabled.
    if (state & ZE_CONTENT_HELD)
        color = m_pOwner->m_clrHeldText;
    else if (state & (ZE_CONTENT_PUSHED | ZE_CONTENT_HOT))
        color = m_pOwner->m_clrActiveText;
    else if (state & ZE_CONTENT_DISABLED)
        color = m_pOwner->m_clrDisabledText;
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->SetTextColor(color);
    ui::RECT box = layout.text;
    const uint32_t centred = (m_pOwner->m_nContentFlags & ZE_BTN_ICON_ABOVE) ? gdi::DT_CENTER : gdi::DT_LEFT;
    dc->DrawText(text, &box, centred | gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_END_ELLIPSIS | gdi::DT_NOPREFIX);
    if (old)
        dc->SelectObject(old);
    // Both pictures are loaded anew at each draw and freed at the end of their turn; one that
    // fails to load is skipped.
    for (const auto& [flag, id, where] : {std::tuple{ZE_BTN_BADGE, kBadge, layout.badge},
                                          std::tuple{ZE_BTN_RIGHT_MARK, kRightMark, layout.mark}}) {
        if (!(m_pOwner->m_nContentFlags & flag))
            continue;
        if (ZEImagePtr picture = ZE_LoadScaledPngResource(id); picture && !picture->isNull())
            dc->DrawImage(where, *picture);
    }
    if (!(state & ZE_CONTENT_PUSHED))
        return;
    // While pushed: the frame (icon above text only) and the underline bar,
    // both around the whole client area.
    ui::RECT client;
    m_pOwner->GetClientRect(&client);
    const uint32_t flags = m_pOwner->m_nContentFlags;
    if ((flags & ZE_BTN_FRAME) && (flags & ZE_BTN_ICON_ABOVE)) {
        // A COLORREF holds its bytes as blue, green, red, so 0x5636F2 is red F2, green 36, blue
        // 56.
        const gdi::COLORREF color = (state & ZE_CONTENT_DISABLED) ? 0x2D2D2D : 0x5636F2;
        const int width = ZE_ScaleInt(2);
        // FrameRect draws a border one pixel wide, so the thickness is built from nested frames,
        // each one pixel further in.
        for (int i = 0; i < width; ++i) {
            gdi::Brush frame(color);
            dc->FrameRect(ui::RECT{client.left + i, client.top + i, client.right - i, client.bottom - i}, &frame);
        }
    }
    if (flags & ZE_BTN_PRESSED_BAR) {
        QPainter painter;
        if (dc->BeginPainter(painter)) {
            painter.setRenderHint(QPainter::Antialiasing);
            // The rectangle is drawn half a pen inside the bar, so that the outline stays within
            // it. At 100 % the bar is 4 high: the shape runs from bottom - 3.5 to bottom - 0.5 and
            // the pen fills the rest.
            const int height = 2 * ZE_ScaleInt(2), corner = ZE_ScaleInt(2), pen = ZE_ScaleInt(1);
            painter.setPen(QPen(Qt::white, pen));
            painter.setBrush(Qt::white);
            painter.drawRoundedRect(QRectF(client.left + pen / 2.0, client.bottom - height + pen / 2.0,
                                           client.Width() - pen, height - pen),
                                    corner, corner);
        }
    }
}

// The gap is scaled once, here; Measure adds it as it stands, so a caller who sets m_nLineGap
// gives screen pixels.
CZEMultiTextContents::CZEMultiTextContents(CZEButton* owner) : CZEBtnContents(owner), m_nLineGap(ZE_ScaleInt(10)) {}

// The owner must not be null here; Draw checks that before it asks for the colour.
gdi::COLORREF CZEMultiTextContents::TextColor(uint32_t state) const
{
    if (state & ZE_CONTENT_HELD)
        return m_pOwner->m_clrHeldText;
    if (state & (ZE_CONTENT_PUSHED | ZE_CONTENT_HOT))
        return m_pOwner->m_clrActiveText;
    return m_pOwner->m_clrText;
}

namespace {

// Measure and Draw share this format, so that the lines counted are broken just as the lines
// drawn.
uint32_t TitleFormat(bool wrap)
{
    return gdi::DT_LEFT | gdi::DT_TOP | gdi::DT_NOPREFIX |
           (wrap ? gdi::DT_WORDBREAK : gdi::DT_SINGLELINE | gdi::DT_END_ELLIPSIS);
}

} // namespace

// With a rect from 10 to 100, a title 20 high and a gap of 10, the title takes 10 to 30 and the
// description 40 to 100. A tall title can push the description's top past its bottom; Draw tests
// for that.
CZEMultiTextContents::TextBoxes CZEMultiTextContents::Measure(gdi::Dc* dc, const ui::RECT& rect) const
{
    const gdi::HFONT titleFont = m_pOwner->GetFont();
    const gdi::HGDIOBJ old = titleFont ? dc->SelectObject(titleFont) : nullptr;
    const std::u16string title = m_pOwner->GetWindowText();
    TextBoxes boxes{rect, rect};
    if (m_bWrapTitle && !title.empty()) {
        ui::RECT lines{rect.left, rect.top, rect.right, rect.top};
        // DT_CALCRECT draws nothing and only grows the box to the height the wrapped lines need.
        dc->DrawText(title, &lines, TitleFormat(true) | gdi::DT_CALCRECT);
        boxes.title.bottom = rect.top + lines.Height();
    } else {
        // A space stands in for an empty title, so that it still takes up one line and the
        // description keeps its place.
        boxes.title.bottom = rect.top + dc->GetTextExtent(title.empty() ? u" " : title).cy;
    }
    if (old)
        dc->SelectObject(old);
    boxes.description.top = boxes.title.bottom + m_nLineGap;
    return boxes;
}

void CZEMultiTextContents::Draw(gdi::Dc* dc, const ui::RECT& rect, uint32_t state)
{
    if (!m_pOwner || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    const int oldMode = dc->SetBkMode(gdi::TRANSPARENT);
    const gdi::COLORREF oldColor = dc->SetTextColor(TextColor(state));
    const TextBoxes boxes = Measure(dc, rect);
    // Measure has put the dc's font back, so the title font is selected again for drawing.
    const gdi::HFONT titleFont = m_pOwner->GetFont();
    const gdi::HGDIOBJ old = titleFont ? dc->SelectObject(titleFont) : nullptr;
    ui::RECT titleBox = boxes.title;
    dc->DrawText(m_pOwner->GetWindowText(), &titleBox, TitleFormat(m_bWrapTitle));
    // Without a second font the description is drawn in the title's font.
    if (m_pOwner->m_hSecondFont)
        dc->SelectObject(m_pOwner->m_hSecondFont);
    ui::RECT description = boxes.description;
    if (description.Height() > 0)
        dc->DrawText(m_pOwner->GetDescription(), &description, gdi::DT_LEFT | gdi::DT_WORDBREAK | gdi::DT_NOPREFIX);
    if (old)
        dc->SelectObject(old);
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
}

CZEIconTextButton::CZEIconTextButton(bool framed) : CZEButton(framed), CZEIconTextContents(this)
{
    m_clrNormalFace = m_clrHeldFace = m_clrHotFace = m_clrDisabledFace = ZE_NO_COLOR;
    m_nHorzInset = ZE_ScaleInt(7);
}

void CZEIconTextButton::OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state)
{
    PaintFaceOrClear(dc, rect, state);
    // The insets narrow only the icon and text; the pushed frame and bar in Draw go by the client
    // area and still reach the button's edges.
    const ui::RECT inner{rect.left + m_nHorzInset, rect.top + m_nVertInset, rect.right - m_nHorzInset,
                         rect.bottom - m_nVertInset};
    CZEIconTextContents::Draw(dc, inner, ZE_ContentStateBits(state));
}

CZERoundIconTextButton::CZERoundIconTextButton(gdi::COLORREF outer, bool framed, gdi::COLORREF pushedFace)
    : CZESegBGButton(outer, framed, pushedFace), CZEIconTextContents(this)
{
    SetBackImage(3332);
    m_nHorzInset = ZE_ScaleInt(7);
}

// An unchanged mark costs no repaint. Only the badge bit changes: flags 0x48 become 0x08 when it
// is turned off. It may be called before the window exists, as the flag is read at each draw.
void CZERoundIconTextButton::SetNewMark(bool on)
{
    if (on == HasNewMark())
        return;
    m_nContentFlags = on ? (m_nContentFlags | ZE_BTN_BADGE) : (m_nContentFlags & ~ZE_BTN_BADGE);
    if (m_hWnd)
        Invalidate();
}

// The rect is used as the base hands it over; unlike CZEIconTextButton::OnDraw, no inset is taken
// off here.
void CZERoundIconTextButton::OnDrawContents(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state)
{
    CZEIconTextContents::Draw(dc, rect, ZE_ContentStateBits(state));
}

CZERoundBDerIconTextButton::CZERoundBDerIconTextButton()
    : CZERoundBDerButton(0x222222, false, true), CZEIconTextContents(this)
{
    m_nHorzInset = ZE_ScaleInt(7);
}

void CZERoundBDerIconTextButton::OnDrawContents(gdi::Dc* dc, const ui::RECT& rect,
                                                const ui::kit::ButtonPaint& state)
{
    CZEIconTextContents::Draw(dc, rect, ZE_ContentStateBits(state));
}

CZEXRoundImgButton::CZEXRoundImgButton(int cornerMask, bool framed, bool frameWanted, gdi::COLORREF outer)
    : CZEXRoundButton(cornerMask, framed, frameWanted, outer), CZEBtnContents(this)
{
    // This colour also becomes the veil over a disabled button's normal image as long as no
    // disabled face is set.
    m_clrNormalFace = 0x2D2D2D;
}

void CZEXRoundImgButton::OnDrawContents(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state)
{
    CZEBtnContents::Draw(dc, rect, ZE_ContentStateBits(state));
}

CZEXRDropImgButton::CZEXRDropImgButton(gdi::COLORREF outer) : CZEXRoundImgButton(15, true, true, outer)
{
    // Runs after the base constructor and so replaces the normal face set there.
    m_clrNormalFace = 0x353535;
    m_clrHeldFace = 0x444444;
    m_nStyle |= ZE_BTN_STYLE_DROPDOWN;
    m_pExtraPainter = std::make_unique<CZECtrlDrapOper>();
}

CZERoundMultiTextButton::CZERoundMultiTextButton()
    : CZESegBGButton(0x353535, true, 0x444444), CZEMultiTextContents(this)
{
    SetBackImage(3333);
    m_nHorzInset = ZE_ScaleInt(20);
}

// The multi-text drawer shows only the title and the description; images set through the inherited
// SetImages do not appear.
void CZERoundMultiTextButton::OnDrawContents(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state)
{
    CZEMultiTextContents::Draw(dc, rect, ZE_ContentStateBits(state));
}
