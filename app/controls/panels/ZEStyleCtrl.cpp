/*
 * Shows saved text styles as small swatches, each a letter "A" rendered once by an engine text
 * actor and kept as a bitmap. BuildSwatches lays out ten swatches, ties them to the styles of the
 * shared resources and renders the previews; Draw then only paints the kept bitmap plus a ring and
 * delete cross chosen from m_nState. Mouse calls change m_nState, repaint the swatch through the
 * host window and, on release, tell the host of a selection or a deletion. A swatch holds a plain
 * pointer to a style owned by the resources, so the swatches have to be rebuilt when that list
 * changes.
 */
#include "ZEStyleCtrl.h"

#include <cmath>

#include "VXIFTextActor.h"
#include "VXInterface.h"
#include "VXLogBrush.h"
#include "VXMIDefs.h"
#include "ZEDib.h"
#include "ZEDraw.h"
#include "ZEImageHelpers.h"
#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Window.h"

namespace {

// Lengths at 100 %.
constexpr int kSwatch = 41, kGap = 5, kDeleteCorner = 13, kFrameGrow = 2, kPreview = 39, kRadius = 5,
              kFontSize = 30;

// A length of 1 at the UI scale: the factor rounded.
int One() { return std::max(1, int(std::lround(ZE_GetScaleFactor()))); }

// Modes 2 to 6 pass through as they are; any other value falls back to vertical.
EVX_GRADIENT_TYPE GradientKind(int32_t mode)
{
    return mode >= 2 && mode <= 6 ? EVX_GRADIENT_TYPE(mode) : EVX_GRADIENT_VERTICAL;
}

// Bit 1 of the flags as 0 or 1; bit 0 is the brush's on switch. Flags 3 mean on with option 1,
// flags 1 mean on with option 0.
int OptionFlag(const CZEGCBrushData& brush) { return (brush.m_nFlags >> 1) & 1; }

// The actor's first (text) brush from a style brush; false when it is off.
void SetTextBrush(CVXIFTextActor* actor, const CZEGCBrushData& brush)
{
    if (!(brush.m_nFlags & 1)) {
        actor->SetTextColor(0);
        return;
    }
    switch (brush.m_nBrushType) {
    case ZE_GC_BRUSH_NONE:
        actor->SetTextColor(0);
        break;
    case ZE_GC_BRUSH_GRADIENT:
        actor->SetTextGradient(brush.m_nGradientColor1, brush.m_nGradientColor2,
                               GradientKind(brush.m_nGradientMode), OptionFlag(brush));
        break;
    case ZE_GC_BRUSH_IMAGE:
        // A file path wins over a resource id, and id -1 means no resource. With neither, the
        // actor's text brush is left as it was.
        if (brush.m_strImagePath.GetLength() > 0)
            actor->SetTextImageFile(brush.m_strImagePath.GetString(), brush.m_nImageAlpha, OptionFlag(brush));
        else if (brush.m_nImageResId != -1)
            actor->SetTextImage(brush.m_nImageResId, brush.m_nImageAlpha, OptionFlag(brush));
        break;
    case ZE_GC_BRUSH_PATTERN:
        actor->SetTextPattern(ZE_AbgrToArgb(brush.m_nPatternForeColor), ZE_AbgrToArgb(brush.m_nPatternBackColor),
                              brush.m_nPatternStyle);
        break;
    // Any kind not listed above counts as a solid colour.
    default:
        actor->SetTextColor(ZE_AbgrToArgb(brush.m_nSolidColor));
        break;
    }
}

// The second (background) brush: switched off or of no kind is the dark
// swatch grey.
void SetBackBrush(CVXIFTextActor* actor, const CZEGCBrushData& brush)
{
    // Both cases leave here, so the default branch below sees only brushes that are switched on
    // and have a kind.
    if (!(brush.m_nFlags & 1) || brush.m_nBrushType == ZE_GC_BRUSH_NONE) {
        actor->SetBackColor(0xFF353535);
        return;
    }
    switch (brush.m_nBrushType) {
    case ZE_GC_BRUSH_GRADIENT:
        actor->SetBackGradient(brush.m_nGradientColor1, brush.m_nGradientColor2, GradientKind(brush.m_nGradientMode));
        break;
    case ZE_GC_BRUSH_IMAGE:
        if (brush.m_strImagePath.GetLength() > 0)
            actor->SetBackImageFile(brush.m_strImagePath.GetString(), brush.m_nImageAlpha, OptionFlag(brush));
        else if (brush.m_nImageResId != -1)
            actor->SetBackImage(brush.m_nImageResId, brush.m_nImageAlpha, OptionFlag(brush));
        break;
    case ZE_GC_BRUSH_PATTERN:
        actor->SetBackPattern(ZE_AbgrToArgb(brush.m_nPatternForeColor), ZE_AbgrToArgb(brush.m_nPatternBackColor),
                              brush.m_nPatternStyle);
        break;
    default:
        actor->SetBackColor(ZE_AbgrToArgb(brush.m_nSolidColor));
        break;
    }
}

} // namespace

// Swaps the lowest and third bytes and keeps alpha and green: 0xFF112233 becomes 0xFF332211. The
// swap is its own inverse, so it converts in either direction.
uint32_t ZE_AbgrToArgb(uint32_t colour)
{
    return (colour & 0xFF00FF00u) | ((colour & 0xFFu) << 16) | ((colour >> 16) & 0xFFu);
}

CZEEIFTextActor::CZEEIFTextActor(CVXInterface* engine) : m_pEngine(engine)
{
    if (m_pEngine)
        m_pActor = m_pEngine->CreateTextActor(0);
}

// The actor goes back to the engine that made it, so the engine must outlive this wrapper.
CZEEIFTextActor::~CZEEIFTextActor()
{
    if (m_pEngine && m_pActor)
        m_pEngine->ReleaseTextActor(&m_pActor);
}

// The delete corner is the top right square inside the swatch, and the frame reaches past it on
// all sides. At 100 % a rect of 100,50,141,91 gives the corner 128,50,141,63 and the frame
// 98,48,143,93. Without deletable, m_rcDelete keeps its old value, so test m_bDeletable before
// using it.
void CZEStyleCtrl::SetRect(const gdi::RECT& rect, bool deletable)
{
    m_rect = rect;
    m_bDeletable = deletable;
    const int corner = ZE_ScaleInt(kDeleteCorner), grow = ZE_ScaleInt(kFrameGrow);
    if (deletable)
        m_rcDelete = gdi::RECT{rect.right - corner, rect.top, rect.right, rect.top + corner};
    m_rcFrame = gdi::RECT{rect.left - grow, rect.top - grow, rect.right + grow, rect.bottom + grow};
}

void CZEStyleCtrl::RenderPreview(CVXInterface* engine)
{
    // The old preview is dropped first, so each early return below leaves the swatch without one
    // and Draw paints the plain box.
    m_pPreview.reset();
    if (!m_pStyle)
        return;
    // A local wrapper, so that the actor is released on every way out.
    CZEEIFTextActor wrapper(engine);
    CVXIFTextActor* actor = wrapper.Get();
    if (!actor)
        return;
    const CZEStyleData& style = *m_pStyle;
    const VXWChar* face =
        style.m_font.m_strFace.GetLength() > 0 ? style.m_font.m_strFace.GetString() : ZE_GetDefaultFaceName();
    actor->SetFont(face, unsigned(ZE_ScaleInt(kFontSize)), style.m_font.m_nStyle & 7);
    actor->SetText(u"A", 1);
    actor->SetBox(ST_SIZE{ZE_ScaleInt(kPreview), ZE_ScaleInt(kPreview)});
    SetTextBrush(actor, style.m_fillBrush);
    SetBackBrush(actor, style.m_secondBrush);
    if (style.m_border.m_nFlags & 1)
        actor->SetOutline(ZE_AbgrToArgb(style.m_border.m_nColor), style.m_border.m_fWidth);
    if (style.m_shadow.m_nFlags & 1) {
        // A direction outside 1 to 9 is passed as 0.
        const int direction = style.m_shadow.m_nValueB >= 1 && style.m_shadow.m_nValueB <= 9 ? style.m_shadow.m_nValueB : 0;
        actor->SetShadow(style.m_shadow.m_nColor, style.m_shadow.m_fValueA, direction);
    }
    actor->Render();
    SVX_IMGDATA image;
    if (actor->GetImage(&image) != 1 || !image.pixels || image.width <= 0 || image.height <= 0)
        return;
    SZE_RAW_IMAGE raw;
    raw.format = 0; // BGRA
    raw.width = image.width;
    raw.height = -image.height; // top-down rows
    raw.pixels = image.pixels;
    auto preview = std::make_unique<CZEBitmap>();
    if (!preview->CreateFrom(raw, gdi::SIZE{image.width, image.height}, nullptr))
        return;
    // Draw picks its path by this flag: blending for a bitmap with alpha, a plain stretch
    // otherwise.
    if (ZE_HasAlpha(preview->GetHandle()))
        preview->SetFlags(CZEBitmap::FLAG_ALPHA);
    m_pPreview = std::move(preview);
}

void CZEStyleCtrl::Draw(gdi::Dc* dc)
{
    if (!dc)
        return;
    const int one = One(), radius = ZE_ScaleInt(kRadius);
    if (m_pPreview && !m_pPreview->IsEmpty()) {
        const int box = ZE_ScaleInt(kPreview);
        // The preview sits inside the outline: at 100 % a 39-pixel box inset by 1 leaves one pixel
        // free on each side of the 41-pixel swatch.
        const gdi::POINT at{m_rect.left + one, m_rect.top + one};
        const gdi::SIZE size = m_pPreview->GetSize();
        if (m_pPreview->GetHandle() && (m_pPreview->GetFlags() & CZEBitmap::FLAG_ALPHA))
            ZE_AlphaBlendBitmap(dc, m_pPreview->GetHandle(), at, gdi::SIZE{box, box}, gdi::POINT{0, 0}, size);
        else if (m_pPreview->GetHandle())
            ZE_DrawHBitmapPart(dc, m_pPreview->GetHandle(), gdi::RECT{at.x, at.y, at.x + box, at.y + box},
                               gdi::RECT{0, 0, size.cx, size.cy});
        else
            ZE_DrawImagePart(dc, m_pPreview->GetPicture(), at, gdi::SIZE{box, box}, gdi::POINT{0, 0}, size);
        // The outline comes after the picture so that it covers the picture's square corners.
        ZE_DrawRoundRectGdiplus(dc, m_rect, 0x444444, 0x444444, radius, float(one), 0);
    } else {
        ZE_DrawRoundRectGdiplus(dc, m_rect, 0x2D2D2D, 0x444444, radius, float(one), 255);
    }
    // Drawn last, since the ring's rect surrounds the swatch. The cross appears only together with
    // the ring.
    if (m_nState & (ZE_STYLE_SELECTED | ZE_STYLE_PRESSED | ZE_STYLE_HOVER)) {
        const bool pressed = (m_nState & ZE_STYLE_PRESSED) != 0;
        if (ZEImagePtr ring = ZE_LoadPngResource(pressed ? 3733 : 3732))
            ZE_DrawImageStretched(dc, ring.get(), m_rcFrame);
        if (m_bDeletable)
            if (ZEImagePtr cross = ZE_LoadPngResource(pressed ? 3731 : 3730))
                ZE_DrawImageStretched(dc, cross.get(), m_rcDelete);
    }
}

void CZEStyleCtrl::Redraw()
{
    if (!m_pHost || !m_pHost->GetSafeHwnd())
        return;
    // The frame, not the swatch rect, is invalidated: the ring reaches outside the swatch and
    // would otherwise leave traces when it goes.
    m_pHost->InvalidateRect(&m_rcFrame, ui::FALSE);
    m_pHost->UpdateWindow();
}

int CZEStyleCtrl::OnMouseDown(ui::POINT point)
{
    if (!m_pStyle)
        return 0;
    uint32_t bit = 0;
    // The delete corner lies inside the swatch rect, so it has to be tested first.
    if (m_bDeletable && m_rcDelete.Contains(point))
        bit = ZE_STYLE_DELETE_PRESSED;
    else if (m_rect.Contains(point))
        bit = ZE_STYLE_PRESSED;
    if (!bit || (m_nState & bit))
        return 0;
    m_nState |= bit;
    Redraw();
    return 1;
}

// Settles a release without telling the host and returns the notice code, or 0 for none. A release
// elsewhere clears the selection, which repaints the swatch but still gives 0. Pressing and
// releasing a selected swatch reports the selection again, because clearing the pressed bit counts
// as a change.
ui::WPARAM CZEStyleCtrl::ReleaseAt(ui::POINT point)
{
    bool changed = false, deleted = false;
    if (m_nState & ZE_STYLE_DELETE_PRESSED) {
        m_nState &= ~(ZE_STYLE_DELETE_PRESSED | ZE_STYLE_SELECTED);
        deleted = changed = true;
    } else if (m_pStyle && m_rect.Contains(point)) {
        changed = !(m_nState & ZE_STYLE_SELECTED);
        m_nState |= ZE_STYLE_SELECTED;
    } else {
        changed = (m_nState & ZE_STYLE_SELECTED) != 0;
        m_nState &= ~ZE_STYLE_SELECTED;
    }
    if (m_nState & ZE_STYLE_PRESSED) {
        m_nState &= ~ZE_STYLE_PRESSED;
        changed = true;
    }
    if (!changed)
        return 0;
    Redraw();
    return deleted ? ZE_NOTIFY_ROW_DELETE : (m_nState & ZE_STYLE_SELECTED) ? ZE_NOTIFY_SELECTED : 0;
}

int CZEStyleCtrl::OnMouseUp(ui::POINT point)
{
    const ui::WPARAM code = ReleaseAt(point);
    if (code && m_pHost && m_pHost->GetSafeHwnd())
        m_pHost->SendMessage(ui::ZE_CTRL_NOTIFY, code, reinterpret_cast<ui::LPARAM>(this));
    // Uses only the local code, as the host has already handled the notice by now.
    return code ? 1 : 0;
}

int CZEStyleCtrl::OnMouseMove(ui::POINT point)
{
    const bool over = m_pStyle && m_rect.Contains(point);
    // Repaints only when the pointer enters or leaves; an empty swatch never counts as hovered.
    if (over == ((m_nState & ZE_STYLE_HOVER) != 0))
        return 0;
    m_nState = over ? (m_nState | ZE_STYLE_HOVER) : (m_nState & ~ZE_STYLE_HOVER);
    Redraw();
    return 1;
}

void CZEUserStyleCtrl::BuildSwatches(const gdi::RECT& origin, std::vector<gdi::RECT>* rects, CVXInterface* engine)
{
    m_swatches.clear();
    const int size = ZE_ScaleInt(kSwatch), gap = ZE_ScaleInt(kGap);
    const int firstTop = origin.top + One();
    // Two rows of five. At 100 % with origin 10,20, swatch 7 is in column 2 of the second row:
    // left 10 + 2 x 46 = 102, top 21 + 46 = 67. All ten exist even without styles, and their rects
    // are appended to what the caller's list already holds.
    for (int i = 0; i < 10; ++i) {
        const int left = origin.left + (i % 5) * (size + gap);
        const int top = i < 5 ? firstTop : firstTop + size + gap;
        auto swatch = std::make_unique<CZEStyleCtrl>(m_pHost);
        swatch->m_nCommandId = -1;
        swatch->SetRect(gdi::RECT{left, top, left + size, top + size}, true);
        if (rects)
            rects->push_back(swatch->m_rect);
        m_swatches.push_back(std::move(swatch));
    }
    CZEUIResources* resources = CZEUIResources::Get();
    if (!resources)
        return;
    auto& styles = resources->GetTextStyles();
    for (size_t i = 0; i < styles.size() && i < m_swatches.size(); ++i) {
        // An empty slot is skipped without moving the later ones up, so a swatch's index stays its
        // position in the style list.
        if (!styles[i])
            continue;
        // The style must be set before RenderPreview, which returns at once without one.
        m_swatches[i]->m_pStyle = styles[i].get();
        m_swatches[i]->m_nIndex = int(i);
        m_swatches[i]->RenderPreview(engine);
    }
}

void CZEUserStyleCtrl::DrawAll(gdi::Dc* dc)
{
    if (!dc)
        return;
    // Order does not matter at 100 %: neighbours are 5 pixels apart and each ring takes 2 of them.
    for (auto& swatch : m_swatches)
        swatch->Draw(dc);
}

int CZEUserStyleCtrl::OnMouseDown(ui::POINT point)
{
    int hit = 0;
    for (auto& swatch : m_swatches)
        hit |= swatch->OnMouseDown(point);
    return hit;
}

int CZEUserStyleCtrl::OnMouseUp(ui::POINT point)
{
    // Every swatch takes the release first; the notices go after the walk,
    // since a host may rebuild the swatches on one.
    std::vector<std::pair<ui::WPARAM, CZEStyleCtrl*>> notices;
    // The walk must reach all swatches: the one under the pointer becomes selected and the others
    // drop their selection, which keeps a single one selected.
    for (auto& swatch : m_swatches)
        if (const ui::WPARAM code = swatch->ReleaseAt(point))
            notices.push_back({code, swatch.get()});
    if (m_pHost && m_pHost->GetSafeHwnd())
        for (const auto& [code, swatch] : notices)
            m_pHost->SendMessage(ui::ZE_CTRL_NOTIFY, code, reinterpret_cast<ui::LPARAM>(swatch));
    return notices.empty() ? 0 : 1;
}

int CZEUserStyleCtrl::OnMouseMove(ui::POINT point)
{
    int hit = 0;
    // No early stop at the first hit: the swatch the pointer has just left must also be called to
    // lose its hover state.
    for (auto& swatch : m_swatches)
        hit |= swatch->OnMouseMove(point);
    return hit;
}
