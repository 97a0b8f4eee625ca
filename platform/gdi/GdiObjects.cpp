/*
 * Makes the pens, brushes, fonts, bitmaps and regions that contexts draw with, and answers
 * questions about them. Handles are plain pointers to heap objects: the caller owns what a Create
 * function returns and ends it with DeleteObject, while stock objects are shared and refuse
 * deletion. Bad arguments and failed allocations mostly come back as null, false or ERROR.
 */
#include "GdiObjects.h"
#include "PixelStore.h"

#include <limits>
#include <new>

#include <QString>

#include "Color.h"
#include "VXLog.h"

namespace gdi {

namespace {

// Nothing wider or taller is made: 32-bit pixels of 16384 x 16384 are 1 GiB.
constexpr int kMaxSide = 16384;

bool SizeOk(int width, int height)
{
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

} // namespace

Font::Font(const LOGFONTW& logFont) : GdiObject(ObjectKind::Font), m_log(logFont)
{
    m_font.setFamily(logFont.lfFaceName.empty() ? QStringLiteral("NanumGothic")
                                                : QString::fromUtf16(logFont.lfFaceName.data(), qsizetype(logFont.lfFaceName.size())));
    // A negative height is the character height; a positive one the cell
    // height, of which the internal leading is about a fifth.
    int pixels = logFont.lfHeight < 0 ? -logFont.lfHeight : (logFont.lfHeight * 4 + 2) / 5;
    // Height -12 gives 12 pixels and height 20 gives (80 + 2) / 5 = 16. Height 0 works out to 0
    // and falls back to 12, as Qt takes no pixel size below 1.
    m_font.setPixelSize(pixels > 0 ? pixels : 12);
    // Only two weights are used: 500 draws as normal, 600 as bold.
    m_font.setWeight(logFont.lfWeight >= 600 ? QFont::Bold : QFont::Normal);
    m_font.setItalic(logFont.lfItalic != 0);
    m_font.setUnderline(logFont.lfUnderline != 0);
    m_font.setStrikeOut(logFont.lfStrikeOut != 0);
}

Bitmap::Bitmap(int width, int height, bool bottomUp)
    : GdiObject(ObjectKind::Bitmap), m_image(NewPixelStore(width, height)), m_bottomUp(bottomUp)
{
    // A failed allocation leaves the image null without throwing; MakeBitmap checks for that.
    if (!m_image.isNull()) {
        m_image.fill(Qt::transparent);
        SetFixedDpi(m_image);
    }
}

QImage Bitmap::Picture() const
{
    // Both branches give a picture apart from the bitmap's memory, so later drawing does not show
    // in it. Bottom-up rows are flipped vertically to come out upright.
    return m_bottomUp ? m_image.mirrored(false, true) : m_image.copy();
}

BITMAP Bitmap::Info()
{
    BITMAP info;
    info.bmWidth = Width();
    info.bmHeight = Height();
    info.bmWidthBytes = int32_t(m_image.bytesPerLine());
    info.bmBits = Bits();
    return info;
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    // A negative width becomes 0, and the top byte of the colour is dropped: 0xFF123456 is kept as
    // 0x123456.
    return new (std::nothrow) Pen(style, width < 0 ? 0 : width, color & 0xFFFFFF);
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    return new (std::nothrow) Brush(color & 0xFFFFFF);
}

HFONT CreateFontIndirect(const LOGFONTW* logFont)
{
    if (!logFont) {
        VXI_LogOut(EVX_LOG_ERROR, "CreateFontIndirect: null LOGFONT");
        return nullptr;
    }
    return new (std::nothrow) Font(*logFont);
}

namespace {

HBITMAP MakeBitmap(int width, int height, bool bottomUp)
{
    if (!SizeOk(width, height)) {
        VXI_LogOut(EVX_LOG_ERROR, "bitmap: bad size %d x %d", width, height);
        return nullptr;
    }
    auto* bitmap = new (std::nothrow) Bitmap(width, height, bottomUp);
    // The object can exist while its pixels do not, so it is deleted here and callers see a single
    // kind of failure.
    if (bitmap && bitmap->Memory().isNull()) {
        VXI_LogOut(EVX_LOG_ERROR, "bitmap: no memory for %d x %d", width, height);
        delete bitmap;
        return nullptr;
    }
    return bitmap;
}

} // namespace

HBITMAP CreateBitmap32(int width, int height)
{
    return MakeBitmap(width, height, false);
}

HBITMAP CreateDIBSection32(int width, int height, void** bits)
{
    // Cleared first, so that every failure below leaves the caller with a null pointer.
    if (bits)
        *bits = nullptr;
    // The smallest int has no positive counterpart, so negating it below would overflow.
    if (height == std::numeric_limits<int>::min())
        return nullptr;
    // The sign picks the row order: 100 makes 100 rows bottom-up, -100 makes 100 rows top-down.
    // Zero is turned down by the size check.
    HBITMAP bitmap = MakeBitmap(width, height < 0 ? -height : height, height > 0);
    if (bitmap && bits)
        *bits = bitmap->Bits();
    return bitmap;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    // Corners given in the wrong order are swapped rather than making an empty region.
    return new (std::nothrow) Region(QRegion(ToQRect(RECT{left, top, right, bottom}).normalized()));
}

HRGN CreateRectRgnIndirect(const RECT* rect)
{
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode)
{
    // Only RGN_COPY may leave b null, as it never reads it.
    if (!dst || !a || (mode != RGN_COPY && !b))
        return ERROR;
    // Each result is worked out before it is assigned, so dst may be the same region as a or b. An
    // unknown mode leaves dst as it was.
    switch (mode) {
    case RGN_AND: dst->region = a->region.intersected(b->region); break;
    case RGN_OR: dst->region = a->region.united(b->region); break;
    case RGN_XOR: dst->region = a->region.xored(b->region); break;
    case RGN_DIFF: dst->region = a->region.subtracted(b->region); break;
    case RGN_COPY: dst->region = a->region; break;
    default: return ERROR;
    }
    return RegionKind(dst->region);
}

int GetRgnBox(HRGN region, RECT* box)
{
    if (!region || !box)
        return ERROR;
    *box = region->region.isEmpty() ? RECT{} : FromQRect(region->region.boundingRect());
    return RegionKind(region->region);
}

bool PtInRegion(HRGN region, int x, int y)
{
    return region && region->region.contains(QPoint(x, y));
}

bool DeleteObject(HGDIOBJ object)
{
    // Contexts hold bare pointers to their selected objects, so an object must be selected out of
    // them before it is deleted.
    if (!object || object->IsStock())
        return false;
    delete object;
    return true;
}

HGDIOBJ GetStockObject(int index)
{
    // Made once, never freed: stock objects live as long as the process.
    static GdiObject* const stock[] = {
        new Brush(0xFFFFFF), new Brush(0xC0C0C0), new Brush(0x808080), new Brush(0x404040),
        new Brush(0x000000), new Brush(Brush::kNone), new Pen(PS_SOLID, 1, 0xFFFFFF),
        new Pen(PS_SOLID, 1, 0x000000), new Pen(PS_NULL, 0, 0),
    };
    // The marking runs once, during the first call and before any pointer is handed out, so
    // DeleteObject never meets an unmarked stock object.
    static const bool marked = [] {
        for (GdiObject* object : stock)
            object->MarkStock();
        return true;
    }();
    (void)marked;
    // The index is the position in the array, so the order of its entries must not change: 4 is
    // the black brush, 7 the black pen.
    if (index >= 0 && index < int(std::size(stock)))
        return stock[index];
    if (index == DEFAULT_GUI_FONT || index == SYSTEM_FONT) {
        // Both font indexes share one 12-pixel font, made when first asked for.
        static Font* const font = [] {
            LOGFONTW log;
            log.lfHeight = -12;
            auto* f = new Font(log);
            f->MarkStock();
            return f;
        }();
        return font;
    }
    return nullptr;
}

bool GetBitmapInfo(HBITMAP bitmap, BITMAP* info)
{
    if (!bitmap || !info)
        return false;
    *info = bitmap->Info();
    return true;
}

} // namespace gdi
