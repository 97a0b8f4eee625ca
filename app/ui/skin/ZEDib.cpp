/*
 * Creates 32-bit bitmaps of four bytes per pixel, alpha last, and copies, clears, tests or blends
 * into them. ZE_InitDIB stores a bitmap and its pixel pointer in one record, the copy, clear and
 * text functions work on that record, and ZE_FreeDIB ends its life. Raw pictures take another
 * path: RawIsValid checks them, QImage wraps their memory and QPainter scales them into a new
 * bitmap.
 */
#include "ZEDib.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <QPainter>

#include "VXLog.h"
#include "ui/Window.h"
#include "ZEImageHelpers.h"

namespace {

using DcPtr = std::unique_ptr<gdi::Dc, decltype(&gdi::Dc::DeleteDC)>;

// A memory context with bitmap selected.
DcPtr ContextOn(gdi::HBITMAP bitmap)
{
    DcPtr dc(gdi::Dc::CreateCompatibleDC(nullptr), &gdi::Dc::DeleteDC);
    if (dc && bitmap)
        dc->SelectObject(bitmap);
    return dc;
}

// The rows of bitmap in picture order (row 0 on top).
uint8_t* PictureRow(gdi::HBITMAP bitmap, int y)
{
    // Bottom-up memory stores the lowest row first: in a bitmap 10 rows high, picture row 0 is
    // memory row 9. y must already lie within the bitmap.
    const int row = bitmap->BottomUp() ? bitmap->Height() - 1 - y : y;
    return bitmap->Bits() + static_cast<size_t>(row) * bitmap->Width() * 4;
}

bool RawIsValid(const SZE_RAW_IMAGE& raw)
{
    // The limits keep later int arithmetic from overflowing: 32768 × 4 bytes is a stride of
    // 131072, and a height no lower than -32768 can be negated.
    return raw.pixels && raw.width > 0 && raw.height != 0 && raw.width <= 32768 && raw.height >= -32768 && raw.height <= 32768;
}

} // namespace

gdi::HBITMAP ZE_CreateDIBSection32(gdi::SIZE size, void** bits)
{
    if (bits)
        *bits = nullptr;
    if (size.cx <= 0 || size.cy <= 0) {
        VXI_LogOut(EVX_LOG_WARNING, "ZE_CreateDIBSection32: empty size %d x %d", size.cx, size.cy);
        return nullptr;
    }
    void* memory = nullptr;
    gdi::HBITMAP bitmap = gdi::CreateDIBSection32(size.cx, size.cy, &memory);
    if (bits)
        *bits = bitmap ? memory : nullptr;
    return bitmap;
}

int ZE_InitDIB(SZE_DIB& dib, gdi::SIZE size)
{
    void* bits = nullptr;
    // Overwrites the record without freeing it, so a DIB it still holds must go through ZE_FreeDIB
    // first.
    dib.bitmap = ZE_CreateDIBSection32(size, &bits);
    dib.pixels = static_cast<uint8_t*>(bits);
    return dib.pixels ? 1 : 0;
}

void ZE_FreeDIB(SZE_DIB& dib)
{
    if (dib.bitmap)
        gdi::DeleteObject(dib.bitmap);
    // With the handle reset, a second call deletes nothing and no pointer to the deleted pixels
    // remains.
    dib = SZE_DIB{};
}

void ZE_ClearDIBPixels(SZE_DIB& dib, const gdi::RECT* rect)
{
    if (!dib.bitmap || !dib.pixels)
        return;
    const int width = dib.bitmap->Width(), height = dib.bitmap->Height();
    const size_t stride = static_cast<size_t>(width) * 4;
    if (!rect) {
        std::memset(dib.pixels, 0, stride * height);
        return;
    }
    // Clamped: a rectangle reaching outside the DIB must not write past it.
    const int left = std::max(rect->left, 0), right = std::min(rect->right, width);
    const int top = std::max(rect->top, 0), bottom = std::min(rect->bottom, height);
    if (left >= right || top >= bottom)
        return;
    // Each row is cleared on its own to spare the columns beside the rectangle: left 2 and right 5
    // zero 12 bytes from offset 8.
    for (int y = top; y < bottom; ++y)
        std::memset(dib.pixels + y * stride + static_cast<size_t>(left) * 4, 0, static_cast<size_t>(right - left) * 4);
}

bool ZE_HasAlpha(gdi::HBITMAP bitmap)
{
    if (!bitmap || !bitmap->Bits() || bitmap->Width() <= 0 || bitmap->Height() <= 0)
        return false;
    const uint8_t* pixels = bitmap->Bits();
    const size_t count = static_cast<size_t>(bitmap->Width()) * bitmap->Height();
    for (size_t i = 0; i < count; ++i)
        if (pixels[i * 4 + 3] != 255)
            return true;
    return false;
}

int ZE_CopyDCCentered(SZE_DIB& dib, gdi::Dc* source, gdi::SIZE sourceSize)
{
    if (!dib.bitmap || !source)
        return 0;
    DcPtr dc = ContextOn(dib.bitmap);
    if (!dc)
        return 0;
    const int width = dib.bitmap->Width(), height = dib.bitmap->Height();
    // Half the size difference goes on each side: a source 80 wide in a DIB 100 wide starts at
    // column 10. The columns before it keep their old content.
    dc->BitBlt((width - sourceSize.cx) / 2, (height - sourceSize.cy) / 2, width, height, source, 0, 0, gdi::SRCCOPY);
    return 1;
}

int ZE_SnapshotWindowInto(SZE_DIB& dib, ui::HWND window)
{
    gdi::RECT client;
    if (!dib.bitmap || !ui::GetClientRect(window, &client))
        return 0;
    gdi::Dc* dc = ui::GetDC(window);
    if (!dc)
        return 0;
    const int answer = ZE_CopyDCCentered(dib, dc, gdi::SIZE{client.Width(), client.Height()});
    ui::ReleaseDC(window, dc);
    return answer;
}

gdi::HBITMAP ZE_RawImageToHBitmap(const SZE_RAW_IMAGE& raw, gdi::SIZE size, const gdi::COLORREF* background)
{
    if (!RawIsValid(raw) || (raw.format != 0 && raw.format != 1))
        return nullptr;
    gdi::HBITMAP bitmap = gdi::CreateBitmap32(size.cx, size.cy);
    if (!bitmap)
        return nullptr;
    // Formats 0 and 1 are read as top-down rows whatever the height's sign.
    const int rows = raw.height < 0 ? -raw.height : raw.height;
    // QImage only wraps raw.pixels, so the caller's memory must stay valid until drawImage
    // returns; the bitmap receives its own scaled copy.
    const QImage picture(raw.pixels, raw.width, rows, raw.width * 4,
                         raw.format == 0 ? QImage::Format_ARGB32 : QImage::Format_RGBA8888);
    QPainter painter(&bitmap->Memory());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(QRect(0, 0, size.cx, size.cy), background ? gdi::QColorFromColorRef(*background) : QColor(Qt::black));
    painter.drawImage(QRect(0, 0, size.cx, size.cy), picture);
    return bitmap;
}

gdi::HBITMAP ZE_CreateHBitmapFromRaw(const SZE_RAW_IMAGE& raw, gdi::SIZE size, const gdi::COLORREF* background)
{
    if (raw.format == 0 || raw.format == 1)
        return ZE_RawImageToHBitmap(raw, size, background);
    if (raw.format != 2 || !RawIsValid(raw))
        return nullptr;
    gdi::HBITMAP bitmap = gdi::CreateBitmap32(size.cx, size.cy);
    if (!bitmap)
        return nullptr;
    const int rows = raw.height < 0 ? -raw.height : raw.height;
    // Rounds a row up to a multiple of 4 bytes: width 5 needs 15 bytes, and (15 + 3) & ~3 gives
    // 16.
    const int stride = (raw.width * 3 + 3) & ~3;
    QImage picture(raw.pixels, raw.width, rows, stride, QImage::Format_BGR888);
    // A positive height means the lowest row comes first in memory, while QImage reads top-down,
    // so the rows are flipped before drawing.
    if (raw.height > 0)
        picture = picture.mirrored(false, true);
    QRect box;
    ZE_FitAspectRect(gdi::SIZE{raw.width, rows}, size, box);
    QPainter painter(&bitmap->Memory());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (background)
        painter.fillRect(QRect(0, 0, size.cx, size.cy), gdi::QColorFromColorRef(*background));
    painter.drawImage(box, picture);
    return bitmap;
}

void ZE_DrawTextToBitmap(SZE_DIB& dib, const VXWChar* text, const gdi::RECT& rect, gdi::HFONT font, gdi::COLORREF color)
{
    if (!dib.bitmap || !dib.bitmap->Bits() || !text || !*text || !font)
        return;
    const std::u16string_view units(text);
    gdi::RECT measured{0, 0, 0, 0};
    {
        DcPtr dc = ContextOn(nullptr);
        if (!dc)
            return;
        dc->SelectObject(font);
        // DT_CALCRECT only measures, and DT_NOPREFIX counts & as an ordinary character, which is
        // how the painter below draws it.
        dc->DrawText(units, &measured, gdi::DT_CALCRECT | gdi::DT_NOPREFIX);
    }
    const int tw = measured.Width(), th = measured.Height();
    if (tw <= 0 || th <= 0)
        return;
    // White text on opaque black: the blue byte is the glyph coverage.
    QImage coverage(tw, th, QImage::Format_ARGB32);
    coverage.fill(Qt::black);
    {
        QPainter painter(&coverage);
        painter.setFont(font->QtFont());
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 0, tw, th), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf16(units.data(), qsizetype(units.size())));
    }
    // Text larger than rect overhangs it, as only the DIB's edges clip: text 50 wide in a rect
    // from 0 to 30 gives x0 = -10, and the column loop begins at x = 10.
    const int x0 = rect.left + (rect.Width() - tw) / 2, y0 = rect.top + (rect.Height() - th) / 2;
    const int textChannels[3] = {gdi::GetBValue(color), gdi::GetGValue(color), gdi::GetRValue(color)};
    const int width = dib.bitmap->Width(), height = dib.bitmap->Height();
    for (int y = std::max(0, -y0); y < th && y0 + y < height; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        uint8_t* target = PictureRow(dib.bitmap, y0 + y);
        for (int x = std::max(0, -x0); x < tw && x0 + x < width; ++x) {
            const int u = qBlue(source[x]);
            if (u == 0)
                continue;
            uint8_t* pixel = target + static_cast<size_t>(x0 + x) * 4;
            const int v = pixel[3];
            // Joins the old alpha v and the coverage u: 128 and 128 give (127 × 128 + 128 × 256)
            // >> 8 = 191. Over v = 0 a faint u = 1 gives 0, which must be skipped because w is the
            // divisor below.
            const int w = (((255 - v) * u + v * 256) >> 8) & 0xFF;
            if (w == 0)
                continue;
            pixel[3] = static_cast<uint8_t>(w);
            for (int c = 0; c < 3; ++c) {
                // Colours are stored unmultiplied, so each part is weighted by its alpha and the
                // sum divided by w. With v = 0, u = 128 and a text channel of 255, w is 127 and
                // the division gives 257, hence the clamp.
                const int value = (pixel[c] * v + (textChannels[c] - pixel[c] * v / 255) * u) / w;
                pixel[c] = static_cast<uint8_t>(std::clamp(value, 0, 255));
            }
        }
    }
}
