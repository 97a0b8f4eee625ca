/*
 * Draws lines of text with background, shadow and outline into a bitmap of its own. The setters
 * turn colours, pictures and widths into pens and brushes, and make one again only when it differs
 * from what is held. Render lays the text out, sizes the canvas from the text and the box, and
 * paints from back to front; GetImage then gives out the pixels of the last canvas. Widths and
 * margins derive from the font height, so SetFont renews the pens, and SetText renews a gradient
 * that spans the text.
 */
#include "VXTextActor.h"

#include <cmath>
#include <new>

#include "VXExtLogObject.h"
#include "VXLog.h"
#include "VXLogBrush.h"
#include "VXLogFont.h"
#include "VXLogImgBrush.h"
#include "VXLogObjFlag.h"
#include "VXLogPen.h"
#include "VXMIDefs.h"

namespace {

// The shadow sits one d away per keypad direction (5: under the text).
constexpr ST_POINT kShadowDirections[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0},
                                          {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

// Image and gradient brushes of the text carry tile mode (bit 2) on request.
CVXLogObjFlag ObjectFlag(int flag)
{
    return CVXLogObjFlag(flag ? 1 : 0);
}

// Gives 0 for a missing or non-solid pen, the value SetOutline and SetShadow take as no colour.
uint32_t PenColour(const CVXPen* pen)
{
    const CVXLogObject* held = pen ? pen->GetLogObject() : nullptr;
    if (!held || held->GetObjType() != EVX_LOG_OBJ_PEN ||
        static_cast<const CVXLogPen*>(held)->GetType() != EVX_PEN_SOLID)
        return 0;
    return static_cast<const CVXLogSolidPen*>(held)->GetColor();
}

} // namespace

// Stops at the first missing base object: without a device context or font there is no path, and
// Render returns at once. The path and the background brush may be null even after a full run, so
// their users test them. The shadow's pen and brush are made later, by SetShadow.
CVXTextActor::CVXTextActor()
{
    m_pDC.reset(VXI_CreateDC());
    if (!m_pDC) {
        VXI_LogOut(EVX_LOG_ERROR, "text actor: no device context; it draws nothing");
        return;
    }
    m_pFont.reset(VXI_CreateFont());
    if (!m_pFont)
        return;
    m_pBitmap.reset(new (std::nothrow) CVXBitmap());
    m_pOutlinePen.reset(VXI_CreatePen());
    m_pTextBrush.reset(VXI_CreateBrush());
    m_pBackBrush.reset(VXI_CreateBrush());
    m_pPath.reset(new (std::nothrow) CVXStrPath(m_pFont.get()));
    if (!m_pBitmap || !m_pOutlinePen || !m_pTextBrush) {
        VXI_LogOut(EVX_LOG_ERROR, "text actor: drawing objects could not be made; it draws nothing");
        ReleaseParts();
    }
}

CVXTextActor::~CVXTextActor()
{
    ReleaseParts();
}

void CVXTextActor::ReleaseParts()
{
    // The outline refers to the font, so it goes first.
    m_pDC.reset();
    m_pPath.reset();
    m_pFont.reset();
    m_pOutlinePen.reset();
    m_pTextBrush.reset();
    m_pBackBrush.reset();
    m_pShadowPen.reset();
    m_pShadowBrush.reset();
    m_pBitmap.reset();
}

// Without a box the canvas is the text's own size. A box taller than the text becomes the canvas
// with the text centred: 200x40 in 300x100 lies at (50, 30), and text wider than the box gets a
// negative x. Otherwise the canvas is a square of the text's height: 30x50 in a 40x50 box gives
// 50x50 with the text at (10, 0).
CVXTextActor::Placement CVXTextActor::PlaceText(const ST_SIZE& text, const ST_SIZE& box)
{
    if (box.width == 0 || box.height == 0)
        return {text, {0, 0}};
    if (box.height > text.height)
        return {box, {(box.width - text.width) / 2, (box.height - text.height) / 2}};
    return {{text.height, text.height}, {(text.height - text.width) / 2, 0}};
}

// Types 1 to 9 index the table from 0: type 3 with d = 4 takes {1, -1} and gives (4, -4). Other
// types give no shift.
ST_POINT CVXTextActor::ShadowOffset(int type, int d)
{
    if (type < 1 || type > 9)
        return {0, 0};
    const ST_POINT& direction = kShadowDirections[type - 1];
    return {direction.x * d, direction.y * d};
}

// Half the font height times the factor, in whole units: height 40 and factor 0.1 give 2, while
// height 10 and factor 0.05 give 0.25, which rounds to 0.
float CVXTextActor::PenWidth(float factor) const
{
    return roundf(FontHeight() * 0.5f * factor);
}

ST_SIZE CVXTextActor::TextSize() const
{
    ST_SIZE size;
    if (m_pPath)
        m_pPath->GetBoxSize(size);
    return size;
}

// Adds the shadow's distance and half the outline's unrounded width. At font height 50 with
// outline factor 0.2 that is 50 / 25 = 2 plus 2.5, so 4.5. The division is in integers, so a font
// below 25 has no shadow share.
float CVXTextActor::GetLineMargin() const
{
    float margin = 0.0f;
    if (IsDrawing(m_pShadowPen.get()) && m_nShadowType != 0)
        margin = float(int(FontHeight()) / 25);
    if (IsDrawing(m_pOutlinePen.get()))
        margin += FontHeight() * 0.5f * m_fOutlineFactor * 0.5f;
    return margin;
}

void CVXTextActor::UpdateLineMargin()
{
    if (m_pPath)
        m_pPath->SetLineMagin(GetLineMargin());
}

void CVXTextActor::TakeBrush(CVXBrush* brush, CVXLogBrush& object)
{
    if (brush && !brush->IsEqual(object))
        brush->Create(&object);
}

// The size is compared along with the object, so the same picture or gradient can be made anew for
// a text of another size.
void CVXTextActor::TakeSizedBrush(CVXBrush* brush, CVXLogBrush& object, const ST_SIZE& size)
{
    CVXExtSizeLogObject sized(&object, size);
    if (brush && !brush->IsEqual(sized))
        brush->Create(&sized);
}

void CVXTextActor::TakeGradient(CVXBrush* brush, uint32_t colour1, uint32_t colour2, EVX_GRADIENT_TYPE type,
                                uint8_t flag, const ST_SIZE& size)
{
    if (!brush)
        return;
    // Only two zero colours mean no brush; a single zero is still one end of a gradient.
    if (colour1 == 0 && colour2 == 0) {
        if (!brush->IsNullBrush())
            brush->CreateNullBrush();
        return;
    }
    const CVXLogObjFlag flags = ObjectFlag(flag);
    CVXLogGradientBrush gradient(colour1, colour2, type, &flags);
    TakeSizedBrush(brush, gradient, size);
}

void CVXTextActor::TakeSolid(CVXBrush* brush, uint32_t colour)
{
    if (!brush)
        return;
    // Colour 0 stands for no fill; a brush that is already null is left alone.
    if (colour == 0) {
        if (!brush->IsNullBrush())
            brush->CreateNullBrush();
        return;
    }
    CVXLogSolidBrush solid(colour);
    TakeBrush(brush, solid);
}

void CVXTextActor::SetTextGradient(uint32_t colour1, uint32_t colour2, EVX_GRADIENT_TYPE type, int flag)
{
    TakeGradient(m_pTextBrush.get(), colour1, colour2, type, flag ? 1 : 0, TextSize());
}

void CVXTextActor::SetTextColor(uint32_t colour)
{
    TakeSolid(m_pTextBrush.get(), colour);
}

void CVXTextActor::SetTextImage(int picture, uint8_t mode, int flag)
{
    const CVXLogObjFlag flags = ObjectFlag(flag);
    CVXLogImgBrush image(picture, mode, &flags);
    TakeSizedBrush(m_pTextBrush.get(), image, TextSize());
}

void CVXTextActor::SetTextImageFile(const VXWChar* path, uint8_t mode, int flag)
{
    const CVXLogObjFlag flags = ObjectFlag(flag);
    CVXLogImgBrush image(path, mode, &flags);
    TakeSizedBrush(m_pTextBrush.get(), image, TextSize());
}

void CVXTextActor::SetTextPattern(uint32_t colour1, uint32_t colour2, int pattern)
{
    CVXLogPatternBrush hatch(colour1, colour2, pattern);
    TakeBrush(m_pTextBrush.get(), hatch);
}

void CVXTextActor::SetBackGradient(uint32_t colour1, uint32_t colour2, EVX_GRADIENT_TYPE type)
{
    // The margin goes to the path before TextSize asks it for the box, as in Render.
    UpdateLineMargin();
    TakeGradient(m_pBackBrush.get(), colour1, colour2, type, 0, TextSize());
}

void CVXTextActor::SetBackColor(uint32_t colour)
{
    TakeSolid(m_pBackBrush.get(), colour);
}

void CVXTextActor::SetBackImage(int picture, uint8_t mode, int flag)
{
    UpdateLineMargin();
    const CVXLogObjFlag flags = ObjectFlag(flag);
    CVXLogImgBrush image(picture, mode, &flags);
    // Sized to the canvas that Render would make for the present text and box, through the same
    // PlaceText, whereas the background gradient takes the text's size.
    TakeSizedBrush(m_pBackBrush.get(), image, PlaceText(TextSize(), m_box).canvas);
}

void CVXTextActor::SetBackImageFile(const VXWChar* path, uint8_t mode, int flag)
{
    UpdateLineMargin();
    const CVXLogObjFlag flags = ObjectFlag(flag);
    CVXLogImgBrush image(path, mode, &flags);
    TakeSizedBrush(m_pBackBrush.get(), image, PlaceText(TextSize(), m_box).canvas);
}

void CVXTextActor::SetBackPattern(uint32_t colour1, uint32_t colour2, int pattern)
{
    CVXLogPatternBrush hatch(colour1, colour2, pattern);
    TakeBrush(m_pBackBrush.get(), hatch);
}

void CVXTextActor::SetOutline(uint32_t colour, float factor)
{
    if (!m_pOutlinePen)
        return;
    const float width = PenWidth(factor);
    m_fOutlineFactor = factor;
    // A width that rounds to 0 removes the outline just as colour 0 does.
    if (colour != 0 && width != 0.0f) {
        CVXLogSolidPen pen(colour, width);
        if (!m_pOutlinePen->IsEqual(pen))
            m_pOutlinePen->Create(&pen);
    } else if (!m_pOutlinePen->IsNullPen()) {
        m_pOutlinePen->CreateNullPen();
    }
}

void CVXTextActor::SetShadow(uint32_t colour, float factor, int type)
{
    // Pen and brush exist together or not at all: if either cannot be made, both are dropped and
    // the next call tries again.
    if (!m_pShadowPen || !m_pShadowBrush) {
        m_pShadowPen.reset(VXI_CreatePen());
        m_pShadowBrush.reset(VXI_CreateBrush());
        if (!m_pShadowPen || !m_pShadowBrush) {
            m_pShadowPen.reset();
            m_pShadowBrush.reset();
            return;
        }
    }
    if (colour != 0 && factor != 0.0f) {
        CVXLogSolidPen pen(colour, PenWidth(factor));
        if (!m_pShadowPen->IsEqual(pen)) {
            m_pShadowPen->Create(&pen);
            // The brush follows the pen's colour, so the inside of the shadow's letters matches
            // their edge.
            TakeSolid(m_pShadowBrush.get(), colour);
        }
    } else if (!m_pShadowPen->IsNullPen()) {
        m_pShadowPen->CreateNullPen();
        TakeSolid(m_pShadowBrush.get(), colour);
    }
    m_fShadowFactor = factor;
    m_nShadowType = type;
}

void CVXTextActor::SetFont(const VXWChar* face, unsigned size, int style)
{
    if (!m_pFont)
        return;
    CVXLogFont font(face, uint8_t(style & 0xFF), int32_t(size));
    // On failure the text flag, pens and factors stay as they were.
    if (!m_pFont->CreateFont(&font, 1.0f))
        return;
    m_nFlags |= kTextChanged;
    // Pen widths follow the font height.
    if (IsDrawing(m_pOutlinePen.get()))
        SetOutline(PenColour(m_pOutlinePen.get()), m_fOutlineFactor);
    if (IsDrawing(m_pShadowPen.get()))
        SetShadow(PenColour(m_pShadowPen.get()), m_fShadowFactor, m_nShadowType);
}

void CVXTextActor::SetText(const VXWChar* text, int length)
{
    if (!m_pPath)
        return;
    // Raised before the attempt and lowered only on success, so after a failed SetString the next
    // Render calls UpdateData.
    m_nFlags |= kTextChanged;
    if (!m_pPath->SetString(text, length))
        return;
    m_nFlags &= uint8_t(~kTextChanged);
    // A gradient spans the text, so it follows the new size.
    const CVXLogObject* held = m_pTextBrush ? m_pTextBrush->GetLogObject() : nullptr;
    if (m_pTextBrush && m_pTextBrush->GetBrushType() == EVX_BRUSH_GRADIENT && held) {
        const auto* gradient = static_cast<const CVXLogGradientBrush*>(held);
        // Colours, type and tile mode are read out before the call, which may make anew the brush
        // that holds them.
        SetTextGradient(gradient->GetColor1(), gradient->GetColor2(), gradient->GetGradientType(),
                        gradient->GetObjFlag()->IsTileMode());
    }
}

int CVXTextActor::GetImage(SVX_IMGDATA* out)
{
    if (!out)
        return 0;
    // No copy is made here: out points at the bitmap's pixels, and the next Render calls Create on
    // that same bitmap.
    ST_SIZE size;
    uint8_t* pixels = m_pBitmap ? m_pBitmap->GetBitDataPtr(size) : nullptr;
    if (!pixels) {
        out->pixels = nullptr;
        out->width = 0;
        out->height = 0;
        return 0;
    }
    *out = {1, pixels, size.width, size.height};
    return 1;
}

void CVXTextActor::DrawLines(CVXStrLinePath** lines, int count, const ST_POINT& offset, int dx, int dy)
{
    // Half the outline's width moves the lines down, leaving room for the stroke above the first
    // line. The shadow uses the same value, so its distance from the text stays exactly dx, dy.
    const int o = IsDrawing(m_pOutlinePen.get()) ? int(m_pOutlinePen->GetWidth() * 0.5f) : 0;
    const float left = m_pPath->GetLeftMargin();
    const float lineHeight = m_pPath->GetLineHeight();
    for (int i = 0; i < count; ++i) {
        if (!lines[i] || !lines[i]->path)
            continue;
        const ST_FPOINT at{left + float(offset.x + dx), float(dy + o + offset.y) + float(i) * lineHeight};
        m_pDC->DrawPath(at, lines[i]->path, 0);
    }
}

void CVXTextActor::Render()
{
    if (!m_pDC || !m_pPath || !m_pBitmap)
        return;
    if (m_nFlags & kTextChanged) {
        m_nFlags &= uint8_t(~kTextChanged);
        m_pPath->UpdateData();
    }
    // Must come before the size is read, as pens may have changed since the last layout.
    UpdateLineMargin();
    const ST_SIZE text = TextSize();
    int count = 0;
    CVXStrLinePath** lines = m_pPath->GetStrLinePath(count);
    // Without lines the canvas is still made and the background painted.
    if (!lines)
        count = 0;

    const Placement place = PlaceText(text, m_box);
    // Made before anything is selected into the device context, so this early return has nothing
    // to put back.
    if (!m_pBitmap->Create(place.canvas, 1)) {
        VXI_LogOut(EVX_LOG_WARNING, "text actor: no canvas of %dx%d", place.canvas.width, place.canvas.height);
        return;
    }
    CVXBitmap* previousBitmap = m_pDC->SetBitmap(m_pBitmap.get());

    // Background, shadow, then text: each covers the one before, so the order decides what is
    // seen.
    if (IsDrawing(m_pBackBrush.get())) {
        CVXBrush* previous = m_pDC->SetBrush(m_pBackBrush.get());
        m_pDC->FillRect(ST_RECT{0, 0, place.canvas.width, place.canvas.height});
        m_pDC->SetBrush(previous);
    }
    // The same distance that GetLineMargin reserves: font height 60 gives 2, and below 25 the
    // shadow lies straight under the text.
    const int d = int(FontHeight()) / 25;
    if (count > 0 && IsDrawing(m_pShadowPen.get())) {
        const ST_POINT shift = ShadowOffset(m_nShadowType, d);
        CVXBrush* previousBrush = m_pDC->SetBrush(m_pShadowBrush.get());
        CVXPen* previousPen = m_pDC->SetPen(m_pShadowPen.get());
        DrawLines(lines, count, place.offset, shift.x, shift.y);
        m_pDC->SetPen(previousPen);
        m_pDC->SetBrush(previousBrush);
    }
    // Either one is enough: an outline pen with a null brush draws hollow letters, and a brush
    // with a null pen plain ones.
    if (count > 0 && (IsDrawing(m_pOutlinePen.get()) || IsDrawing(m_pTextBrush.get()))) {
        CVXBrush* previousBrush = m_pDC->SetBrush(m_pTextBrush.get());
        CVXPen* previousPen = m_pDC->SetPen(m_pOutlinePen.get());
        DrawLines(lines, count, place.offset, 0, 0);
        m_pDC->SetPen(previousPen);
        m_pDC->SetBrush(previousBrush);
    }
    // Like the pens and brushes above, the bitmap is deselected, so the device context does not
    // keep it between renders.
    m_pDC->SetBitmap(previousBitmap);
}
