/*
 * Loads pictures from numbered PNG resources or files and scales, fits, tints or measures them.
 * Loading goes through a cache of decoded resources, and results pass through one helper that
 * brings them to 32-bit ARGB and wraps them in an owning pointer. The scaled loaders build on the
 * plain one and on the resampler. Failure travels as a null pointer, which the later steps accept
 * and pass on, while the two fitting functions work on sizes alone.
 */
#include "ZEImageHelpers.h"

#include <cmath>
#include <cstdlib>

#include <QPainter>

#include "VXImageFunc.h"
#include "VXLog.h"
#include "ZEPngResources.h"
#include "ZEScale.h"

namespace {

// Common exit for new pictures. A null image gives a null pointer and leaves size untouched, so
// callers that report a size clear it themselves.
ZEImagePtr Answer(QImage image, gdi::SIZE* size)
{
    if (image.isNull())
        return nullptr;
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    if (size)
        *size = gdi::SIZE{image.width(), image.height()};
    return std::make_unique<gdi::Image>(std::move(image));
}

ZEImagePtr ScaledToFactor(ZEImagePtr picture, gdi::SIZE* size)
{
    if (picture && ZE_GetScaleFactor() != 1.0) {
        gdi::SIZE scaled{picture->width(), picture->height()};
        ZE_ScaleSize(scaled);
        picture = ZE_ResampleImage(picture.get(), scaled);
    }
    // Written again even if the loader already filled it, because resampling changes the size or
    // may fail, which reports 0 by 0.
    if (size)
        *size = picture ? gdi::SIZE{picture->width(), picture->height()} : gdi::SIZE{};
    return picture;
}

} // namespace

ZEImagePtr ZE_LoadPngResource(int id, gdi::SIZE* size)
{
    if (size)
        *size = gdi::SIZE{};
    QImage cached;
    if (ZE_FindDecodedPng(id, cached))
        return Answer(std::move(cached), size);
    const CZEPngResourceSource* source = ZE_GetPngResourceSource();
    QByteArray bytes;
    if (!source || !source->FindPng(id, bytes) || bytes.isEmpty()) {
        VXI_LogOut(EVX_LOG_WARNING, "ZE_LoadPngResource: no PNG resource %d", id);
        return nullptr;
    }
    QImage image;
    if (!image.loadFromData(bytes, "PNG")) {
        VXI_LogOut(EVX_LOG_WARNING, "ZE_LoadPngResource: resource %d is not a PNG picture", id);
        return nullptr;
    }
    // Converted before it is stored, so later cache hits skip the conversion in Answer.
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    // Stored before the move below empties image. QImage shares pixels until one holder writes, so
    // tinting the returned picture detaches it and leaves other holders' pixels alone.
    ZE_StoreDecodedPng(id, image);
    return Answer(std::move(image), size);
}

ZEImagePtr ZE_LoadScaledPngResource(int id, gdi::SIZE* size) { return ScaledToFactor(ZE_LoadPngResource(id, size), size); }

ZEImagePtr ZE_LoadImageFileScaled(const VXWChar* path, gdi::SIZE* size)
{
    gdi::Image image;
    if (!path || !VXI_LoadPicture(path, image)) {
        if (size)
            *size = gdi::SIZE{};
        return nullptr;
    }
    return ScaledToFactor(Answer(std::move(image), nullptr), size);
}

ZEImagePtr ZE_LoadPngResourceDpi(int id, gdi::COLORREF color)
{
    if (id == 0)
        return nullptr;
    ZEImagePtr picture = ZE_LoadPngResource(id);
    if (!picture || (color != ZE_NO_COLOR && !ZE_TintImage(picture.get(), color)))
        return nullptr;
    gdi::SIZE scaled{picture->width(), picture->height()};
    ZE_ScaleSize(scaled);
    // Compares sizes and not the factor, so a small picture whose scaled size comes out the same
    // is returned without resampling.
    if (scaled.cx == picture->width() && scaled.cy == picture->height())
        return picture;
    return ZE_ResampleImage(picture.get(), scaled);
}

ZEImagePtr ZE_ResampleImage(const gdi::Image* picture, gdi::SIZE size)
{
    if (!picture || picture->isNull() || size.cx <= 0 || size.cy <= 0)
        return nullptr;
    return Answer(picture->scaled(size.cx, size.cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), nullptr);
}

ZEImagePtr ZE_ResizeImage(const gdi::Image* picture, gdi::SIZE size, const gdi::COLORREF* background, bool centre,
                          bool keepAspect)
{
    if (!picture || picture->isNull() || size.cx <= 0 || size.cy <= 0)
        return nullptr;
    const int pw = picture->width(), ph = picture->height();
    gdi::SIZE content{pw, ph};
    if (centre && keepAspect) {
        // The smaller ratio limits the fit. A 400x300 picture in a 100x100 box compares 0.33 with
        // 0.25, so the width becomes 100 and the height 75, made even as 74. A 300x400 picture
        // takes the other branch and becomes 74x100.
        if (static_cast<float>(size.cy) / ph > static_cast<float>(size.cx) / pw) {
            content.cx = size.cx;
            content.cy = static_cast<int>(static_cast<float>(size.cx) * ph / pw) & ~1;
        } else {
            content.cy = size.cy;
            content.cx = static_cast<int>(static_cast<float>(pw) * size.cy / ph);
            // Clearing the low bit of 1 would give 0, a width ZE_ResampleImage refuses.
            if (content.cx != 1)
                content.cx &= ~1;
        }
    }
    ZEImagePtr resampled = ZE_ResampleImage(picture, content);
    if (!resampled)
        return nullptr;
    if (content.cx == size.cx && content.cy == size.cy)
        return resampled;
    gdi::Image canvas(size.cx, size.cy, QImage::Format_ARGB32);
    if (canvas.isNull())
        return nullptr;
    canvas.fill(background ? gdi::QColorFromColorRef(*background) : QColor(Qt::transparent));
    QPainter painter(&canvas);
    // The 100x74 content above lands at (0, 13). With centre but not keepAspect the unscaled
    // picture is centred too; if it is larger than the canvas the offset is negative and the
    // canvas shows its middle.
    const QPointF at = centre ? QPointF((size.cx - content.cx) * 0.5, (size.cy - content.cy) * 0.5) : QPointF(0, 0);
    painter.drawImage(at, *resampled);
    // The painter must let go of canvas before the image is moved away.
    painter.end();
    return Answer(std::move(canvas), nullptr);
}

int ZE_TintImage(gdi::Image* picture, gdi::COLORREF color)
{
    if (!picture || picture->isNull())
        return 0;
    // The loop below reads scan lines as QRgb values, which holds for this 32-bit layout.
    if (picture->format() != QImage::Format_ARGB32)
        *picture = picture->convertToFormat(QImage::Format_ARGB32);
    // Built with alpha 0 so that it can be combined with each pixel's own alpha: pure red turns
    // 0x80123456 into 0x80FF0000.
    const QRgb rgb = gdi::ArgbFromColorRef(color, 0);
    for (int y = 0; y < picture->height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture->scanLine(y));
        for (int x = 0; x < picture->width(); ++x) {
            const QRgb alpha = line[x] & 0xFF000000u;
            if (alpha)
                line[x] = alpha | rgb;
        }
    }
    return 1;
}

int ZE_ApplyExifOrientation(gdi::Image* picture) { return VXI_OrgOrientation(picture); }

void ZE_FitAspectSize(gdi::SIZE source, gdi::SIZE box, gdi::POINT* offset, gdi::SIZE* size)
{
    const int sw = std::abs(source.cx), sh = std::abs(source.cy), bw = std::abs(box.cx), bh = std::abs(box.cy);
    gdi::SIZE fitted{};
    gdi::POINT at{};
    if (sw > 0 && sh > 0) {
        const double wr = static_cast<double>(bw) / sw, hr = static_cast<double>(bh) / sh;
        const double scale = std::min(wr, hr);
        fitted.cx = static_cast<int>(sw * scale);
        // Source 400x300 in box 200x200 has ratios 0.5 and 0.67, so the size is 200 by 150 + 1 =
        // 151 and the offset (0, 24). When the width ratio is the smaller, the scaled height lies
        // below the box height, so the extra row still fits.
        fitted.cy = static_cast<int>(sh * scale) + (wr < hr ? 1 : 0);
        at.x = fitted.cx == bw ? 0 : (bw - fitted.cx) / 2;
        at.y = fitted.cy == bh ? 0 : (bh - fitted.cy) / 2;
    }
    if (offset)
        *offset = at;
    if (size)
        *size = fitted;
}

void ZE_FitAspectRect(gdi::SIZE source, gdi::SIZE box, QRect& rect)
{
    const int sw = std::abs(source.cx), sh = std::abs(source.cy), bw = std::abs(box.cx), bh = std::abs(box.cy);
    // Reset first, so a source without area leaves the caller an empty rectangle and no stale one.
    rect = QRect();
    if (sw <= 0 || sh <= 0)
        return;
    // The same 400x300 source in a 200x200 box gives 200x150 at (0, 25) here, one row less than
    // ZE_FitAspectSize, so the two results are not interchangeable.
    const double scale = std::min(static_cast<double>(bw) / sw, static_cast<double>(bh) / sh);
    const int width = static_cast<int>(sw * scale), height = static_cast<int>(sh * scale);
    rect = QRect((bw - width) / 2, height == bh ? 0 : (bh - height) / 2, width, height);
}
