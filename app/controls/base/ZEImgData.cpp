/*
 * Paints skin shapes in the size asked for from small pictures recoloured to one colour: rounded
 * boxes from a corner picture, strips from two ends and a middle, and frames from corners and
 * edges. The Paint and Create entry points set up a painter, the back colour is filled in, and
 * Draw then adds the shape; frames leave the back colour out. Shapes remember the size of their
 * corner or end pictures in m_size, found on demand by EnsureSize or while drawing. The cache
 * keeps finished bitmaps by size.
 */
#include "ZEImgData.h"

#include <algorithm>
#include <new>

#include "gdi/GdiObjects.h"
#include "ZEImageHelpers.h"
#include "ZEScale.h"

namespace {

// A COLORREF as the brush and recolouring colour; -1 is transparent.
QColor ColorOf(gdi::COLORREF color) { return color == ZE_NO_COLOR ? QColor(Qt::transparent) : gdi::QColorFromColorRef(color); }

// Returns a null image when loading fails, which callers test with isNull. The result is a
// separate QImage value, so mirroring it does not change the loaded picture.
QImage LoadSegment(int32_t id, gdi::COLORREF color)
{
    ZEImagePtr picture = ZE_LoadPngResourceDpi(id, color);
    return picture ? *picture : QImage();
}

// The segment scaled to fill the box exactly.
void DrawBox(QPainter* graphics, const QImage& segment, int x, int y, int width, int height)
{
    if (width > 0 && height > 0)
        graphics->drawImage(QRectF(x, y, width, height), segment, QRectF(0, 0, segment.width(), segment.height()));
}

void Fill(QPainter* graphics, const QColor& color, int x, int y, int width, int height)
{
    if (width > 0 && height > 0)
        graphics->fillRect(QRectF(x, y, width, height), color);
}

// Both helpers replace the image, so flips add up: mirroring twice on one axis restores it. The
// corner code relies on this to reach all four orientations from one picture.
void MirrorX(QImage& image) { image = image.mirrored(true, false); }
void MirrorY(QImage& image) { image = image.mirrored(false, true); }

// The unscaled size of a segment, scaled; (0, 0) when it does not load.
gdi::SIZE ScaledSegmentSize(int32_t id)
{
    gdi::SIZE size{};
    if (id == 0 || !ZE_LoadPngResource(id, &size))
        return gdi::SIZE{};
    ZE_ScaleSize(size);
    return size;
}

} // namespace

// --- CZEImgData ----------------------------------------------------------------

int CZEImgData::GetSize(gdi::SIZE& size)
{
    size = gdi::SIZE{};
    return 0;
}

int CZEImgData::SetLeftCapMode(int32_t) { return 0; }

int CZEImgData::DrawAtSize(QPainter* graphics, gdi::SIZE size, const SZE_IMG_COLORS& colors)
{
    if (!graphics)
        return 0;
    graphics->save();
    // Source mode overwrites alpha as well, so a transparent back colour really clears the device;
    // normal blending would leave the old pixels. The whole device is cleared, not just size.
    graphics->setCompositionMode(QPainter::CompositionMode_Source);
    graphics->fillRect(QRect(QPoint(0, 0), QSize(graphics->device()->width(), graphics->device()->height())), ColorOf(colors.back));
    graphics->restore();
    return Draw(graphics, colors.draw, gdi::RECT{0, 0, size.cx, size.cy});
}

int CZEImgData::DrawInRect(QPainter* graphics, const gdi::RECT& rect, const SZE_IMG_COLORS& colors)
{
    if (!graphics)
        return 0;
    graphics->fillRect(gdi::ToQRect(rect), ColorOf(colors.back));
    return Draw(graphics, colors.draw, rect);
}

int CZEImgData::DrawLeftCap(QPainter*, gdi::COLORREF, const gdi::RECT&) { return 1; }
int CZEImgData::IsLeftCapMode() const { return 0; }

int CZEImgData::PaintRect(gdi::Dc* dc, const gdi::RECT& rect, gdi::COLORREF color, gdi::COLORREF background)
{
    QPainter graphics;
    if (!dc || !dc->BeginPainter(graphics))
        return 0;
    return DrawInRect(&graphics, rect, SZE_IMG_COLORS{color, background});
}

int CZEImgData::PaintSize(gdi::Dc* dc, gdi::SIZE size, gdi::COLORREF color, gdi::COLORREF background)
{
    QPainter graphics;
    if (!dc || !dc->BeginPainter(graphics))
        return 0;
    return DrawAtSize(&graphics, size, SZE_IMG_COLORS{color, background});
}

gdi::HBITMAP CZEImgData::CreateHBitmap(gdi::SIZE size, gdi::COLORREF color, gdi::COLORREF background)
{
    if (size.cx <= 0 || size.cy <= 0)
        return nullptr;
    QImage picture(size.cx, size.cy, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return nullptr;
    // The shape is drawn into a private image first, so a failed draw costs no bitmap. The block
    // ends the painter before the picture is copied.
    int drawn = 0;
    {
        QPainter graphics(&picture);
        graphics.setRenderHint(QPainter::SmoothPixmapTransform);
        drawn = DrawAtSize(&graphics, size, SZE_IMG_COLORS{color, background});
    }
    if (!drawn)
        return nullptr;
    gdi::HBITMAP bitmap = gdi::CreateBitmap32(size.cx, size.cy);
    if (bitmap) {
        QPainter copy(&bitmap->Memory());
        // Copies alpha as it stands instead of blending over the bitmap's contents. The bitmap
        // passes to the caller, who has to delete it as CZEHBitmapData::Release does.
        copy.setCompositionMode(QPainter::CompositionMode_Source);
        copy.drawImage(0, 0, picture);
    }
    return bitmap;
}

// --- CZESegImgData, one segment -----------------------------------------------

int CZESegImgData::GetSize(gdi::SIZE& size)
{
    EnsureSize();
    size = m_size;
    return 1;
}

void CZE1SegImgData::EnsureSize()
{
    // A width of 0 means not measured yet; after a failed load it stays 0, so the next call tries
    // again and GetSize still answers 1 with an empty size.
    if (m_size.cx == 0)
        m_size = ScaledSegmentSize(m_nCornerId);
}

int CZE1SegImgData::SetLeftCapMode(int32_t mode)
{
    m_nLeftCapMode = mode;
    return 1;
}

int CZE1SegImgData::Draw(QPainter* graphics, gdi::COLORREF color, const gdi::RECT& rect)
{
    if (!graphics || m_nCornerId == 0)
        return 0;
    QImage segment = LoadSegment(m_nCornerId, color);
    if (segment.isNull())
        return 0;
    m_size = gdi::SIZE{segment.width(), segment.height()};
    DrawCorners(graphics, segment, ColorOf(color), rect);
    return 1;
}

// The segment comes in as the top-left corner and is flipped in place, so the order is fixed:
// top-left, top-right, bottom-right, bottom-left. For a 5 by 5 corner in a 100 by 30 box, the
// fills are two 90 by 5 bands and a 100 by 20 middle.
void CZE1SegImgData::DrawCorners(QPainter* graphics, QImage& segment, const QColor& color, const gdi::RECT& r)
{
    const int cw = segment.width(), ch = segment.height(), w = r.Width(), h = r.Height();
    DrawBox(graphics, segment, r.left, r.top, cw, ch);
    MirrorX(segment);
    DrawBox(graphics, segment, r.right - cw, r.top, cw, ch);
    Fill(graphics, color, r.left + cw, r.top, w - 2 * cw, ch);
    MirrorY(segment);
    DrawBox(graphics, segment, r.right - cw, r.bottom - ch, cw, ch);
    MirrorX(segment);
    DrawBox(graphics, segment, r.left, r.bottom - ch, cw, ch);
    Fill(graphics, color, r.left + cw, r.bottom - ch, w - 2 * cw, ch);
    Fill(graphics, color, r.left, r.top + ch, w, h - 2 * ch);
}

int CZE1SegImgData::DrawLeftCap(QPainter* graphics, gdi::COLORREF color, const gdi::RECT& r)
{
    // Works only after SetLeftCapMode was given a nonzero mode. The cap is one corner wide: the
    // picture, its vertical mirror at the bottom and a filled strip between.
    if (!graphics || m_nLeftCapMode == 0 || m_nCornerId == 0)
        return 0;
    QImage segment = LoadSegment(m_nCornerId, color);
    if (segment.isNull())
        return 0;
    const int cw = segment.width(), ch = segment.height();
    DrawBox(graphics, segment, r.left, r.top, cw, ch);
    MirrorY(segment);
    DrawBox(graphics, segment, r.left, r.bottom - ch, cw, ch);
    Fill(graphics, ColorOf(color), r.left, r.top + ch, cw, r.Height() - 2 * ch);
    return 1;
}

// Same flip order as the base, but a corner whose bit is clear is left square: start or end then
// stays at the rectangle's edge and the band fill covers it. With mask 3 the top band runs between
// two corners and the bottom band spans the full width.
void CZE1SegImgXWayData::DrawCorners(QPainter* graphics, QImage& segment, const QColor& color, const gdi::RECT& r)
{
    const int cw = segment.width(), ch = segment.height();
    int start = r.left, end = r.right;
    if (m_nRoundCorners & 0x01) {
        DrawBox(graphics, segment, r.left, r.top, cw, ch);
        start = r.left + cw;
    }
    // Flipped even when the top-right corner is not drawn, because the bottom corners build on
    // this orientation.
    MirrorX(segment);
    if (m_nRoundCorners & 0x02) {
        DrawBox(graphics, segment, r.right - cw, r.top, cw, ch);
        end = r.right - cw;
    }
    Fill(graphics, color, start, r.top, end - start, ch);

    start = r.left;
    end = r.right;
    MirrorY(segment);
    if (m_nRoundCorners & 0x08) {
        DrawBox(graphics, segment, r.right - cw, r.bottom - ch, cw, ch);
        end = r.right - cw;
    }
    if (m_nRoundCorners & 0x04) {
        MirrorX(segment);
        DrawBox(graphics, segment, r.left, r.bottom - ch, cw, ch);
        start = r.left + cw;
    }
    Fill(graphics, color, start, r.bottom - ch, end - start, ch);
    Fill(graphics, color, r.left, r.top + ch, r.Width(), r.Height() - 2 * ch);
}

// --- Three parts ---------------------------------------------------------------

void CZE3SegImgData::EnsureSize()
{
    if (m_size.cx != 0 || m_size.cy != 0)
        return;
    const gdi::SIZE first = ScaledSegmentSize(m_nFirstId), last = ScaledSegmentSize(m_nLastId);
    m_size = gdi::SIZE{std::max(first.cx, last.cx), std::max(first.cy, last.cy)};
}

int CZE3SegImgData::DrawParts(QPainter* graphics, gdi::COLORREF color, const gdi::RECT& r, bool horizontal)
{
    if (!graphics)
        return 1;
    const QImage first = m_nFirstId ? LoadSegment(m_nFirstId, color) : QImage();
    const QImage middle = m_nMiddleId ? LoadSegment(m_nMiddleId, color) : QImage();
    const QImage last = m_nLastId ? LoadSegment(m_nLastId, color) : QImage();
    // Along: the axis the parts follow; across: the other one.
    const int length = horizontal ? r.Width() : r.Height();
    const int across = horizontal ? r.Height() : r.Width();
    const auto along = [&](const QImage& image) { return horizontal ? image.width() : image.height(); };
    // Draws image at offset along the axis, with extent along it, full across.
    const auto place = [&](const QImage& image, int offset, int extent) {
        if (horizontal)
            DrawBox(graphics, image, r.left + offset, r.top, extent, across);
        else
            DrawBox(graphics, image, r.left, r.top + offset, across, extent);
    };
    // For a width of 100 with ends of 10 and 12, the middle starts at 10 and gets 78 pixels, and
    // the last part starts at 88. A part that is missing takes no space.
    int position = 0, remaining = length;
    if (!first.isNull()) {
        place(first, 0, along(first));
        m_size = gdi::SIZE{first.width(), first.height()};
        position = along(first);
        remaining -= along(first);
    }
    if (!last.isNull()) {
        place(last, length - along(last), along(last));
        m_size = gdi::SIZE{std::max(m_size.cx, last.width()), std::max(m_size.cy, last.height())};
        remaining -= along(last);
    }
    if (remaining <= 0)
        return 1;
    if (middle.isNull()) {
        if (horizontal)
            Fill(graphics, ColorOf(color), r.left + position, r.top, remaining, across);
        else
            Fill(graphics, ColorOf(color), r.left, r.top + position, across, remaining);
    } else if (along(middle) == remaining) {
        place(middle, position, remaining);
    } else {
        const gdi::SIZE target = horizontal ? gdi::SIZE{remaining, across} : gdi::SIZE{across, remaining};
        // If resampling fails, the original middle is used and DrawBox stretches it to the same
        // box.
        ZEImagePtr resampled = ZE_ResampleImage(&middle, target);
        place(resampled ? *resampled : middle, position, remaining);
    }
    return 1;
}

// --- Frames --------------------------------------------------------------------

void CZEFrameImgData::EnsureSize()
{
    if (m_size.cx == 0 && m_size.cy == 0)
        m_size = ScaledSegmentSize(LeftCornerId());
}

int CZEFrameImgData::DrawAtSize(QPainter* graphics, gdi::SIZE size, const SZE_IMG_COLORS& colors)
{
    return DrawInRect(graphics, gdi::RECT{0, 0, size.cx, size.cy}, colors);
}

// The back colour is not used, so a frame drawn over a painted background leaves the inside as it
// was.
int CZEFrameImgData::DrawInRect(QPainter* graphics, const gdi::RECT& rect, const SZE_IMG_COLORS& colors)
{
    return graphics ? Draw(graphics, colors.draw, rect) : 0;
}

int CZEFrameImgData::DrawFrame(QPainter* graphics, gdi::COLORREF color, const gdi::RECT& r, int32_t leftCornerId,
                               int32_t rightCornerId, int32_t sideId, int32_t topId)
{
    if (!graphics)
        return 0;
    QImage corner = LoadSegment(leftCornerId, color);
    QImage right = rightCornerId ? LoadSegment(rightCornerId, color) : QImage();
    const QImage side = LoadSegment(sideId, color), top = LoadSegment(topId, color);
    // All pictures are loaded and both edges resampled before the first draw, so a result of 0
    // means nothing was painted.
    if (corner.isNull() || side.isNull() || top.isNull() || (rightCornerId && right.isNull()))
        return 0;
    const int cw = corner.width(), ch = corner.height();
    m_size = gdi::SIZE{cw, ch};
    const int iw = r.Width() - 2 * cw, ih = r.Height() - 2 * ch;
    ZEImagePtr sideEdge = ZE_ResampleImage(&side, gdi::SIZE{cw, ih});
    ZEImagePtr topEdge = ZE_ResampleImage(&top, gdi::SIZE{iw, ch});
    if (!sideEdge || !topEdge)
        return 0;
    // Both right corners come from a cw × ch source, the left corner's size.
    const auto drawCorner = [&](const QImage& image, int x, int y) {
        graphics->drawImage(QRectF(x, y, cw, ch), image, QRectF(0, 0, cw, ch));
    };
    drawCorner(corner, r.left, r.top);
    graphics->drawImage(QPoint(r.left + cw, r.top), *topEdge);
    if (rightCornerId) {
        MirrorX(right);
        drawCorner(right, r.left + cw + iw, r.top);
    } else {
        MirrorX(corner);
        drawCorner(corner, r.left + cw + iw, r.top);
    }
    graphics->drawImage(QPoint(r.left, r.top + ch), *sideEdge);
    MirrorX(*sideEdge);
    graphics->drawImage(QPoint(r.right - cw, r.top + ch), *sideEdge);
    // With a right corner picture, corner has not been flipped yet and one vertical flip makes it
    // bottom-left. Without one, corner is already flipped to the right side, so it serves
    // bottom-right first and is then flipped back.
    if (rightCornerId) {
        MirrorY(right);
        drawCorner(right, r.right - cw, r.bottom - ch);
        MirrorY(corner);
    } else {
        MirrorY(corner);
        drawCorner(corner, r.right - cw, r.bottom - ch);
        MirrorX(corner);
    }
    drawCorner(corner, r.left, r.bottom - ch);
    MirrorY(*topEdge);
    graphics->drawImage(QPoint(r.left + cw, r.bottom - ch), *topEdge);
    return 1;
}

// --- Face bitmaps --------------------------------------------------------------

void CZEHBitmapData::Release()
{
    if (m_hNormal)
        gdi::DeleteObject(m_hNormal);
    if (m_hHot)
        gdi::DeleteObject(m_hHot);
    // Clearing the handles lets a second call pass without deleting a bitmap twice.
    m_hNormal = m_hHot = nullptr;
}

// Entries are matched by size alone, so changing a colour or the image does not rebuild a size
// already in the list. A failed build is not stored and is tried again on the next call.
CZEXBitmapData* CZESegImgDataCache::GetFaces(gdi::SIZE size)
{
    for (CZEXBitmapData* entry : m_entries)
        if (entry->IsSize(size))
            return entry;
    if (!m_pImage)
        return nullptr;
    auto entry = std::unique_ptr<CZEHBitmapData>(new (std::nothrow) CZEHBitmapData);
    if (!entry)
        return nullptr;
    entry->m_size = size;
    entry->m_hNormal = m_pImage->CreateHBitmap(size, m_nNormalColor, m_nBackColor);
    if (!entry->m_hNormal)
        return nullptr;
    // The hot face is optional: a failure here does not drop the entry, while a missing normal
    // face does.
    if (m_nHotColor != ZE_NO_COLOR)
        entry->m_hHot = m_pImage->CreateHBitmap(size, m_nHotColor, m_nBackColor);
    if (m_entries.Add(entry.get()) < 0)
        return nullptr;
    // The list holds the raw pointer from here on; until Add succeeds, the local owner deletes the
    // entry on return.
    return entry.release();
}
