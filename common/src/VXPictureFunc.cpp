#include "VXPictureFunc.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImageIOHandler>
#include <QImageReader>
#include <QPainter>
#include <QString>

namespace {

// A fit size from a project file must not make the process allocate
// gigabytes.
constexpr int64_t kMaxCanvasBytes = int64_t(256) << 20;

gdi::Image Decode(QImageReader& reader, ST_SIZE* sourceSize)
{
    // The reader applies the EXIF orientation; the stored size is the decoded
    // one with a quarter turn undone.
    reader.setAutoTransform(true);
    const bool quarterTurn = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    gdi::Image picture;
    if (!reader.read(&picture) || picture.isNull())
        return gdi::Image();
    if (sourceSize)
        *sourceSize =
            quarterTurn ? ST_SIZE{picture.height(), picture.width()} : ST_SIZE{picture.width(), picture.height()};
    if (picture.format() != QImage::Format_ARGB32 && picture.format() != QImage::Format_ARGB32_Premultiplied)
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    return picture;
}

// Where the picture lies on a canvas of the fit size: the whole width with an
// even height, or the whole height with an even width (1 stays 1).
QRectF DrawnRect(const ST_SIZE& fit, int w, int h)
{
    const float W = float(fit.width), H = float(fit.height);
    int drawnW = fit.width, drawnH = fit.height;
    if (H / float(h) > W / float(w)) {
        drawnH = int(double(fit.width) * h / w) & ~1;
    } else {
        drawnW = int(double(fit.height) * w / h);
        if (drawnW != 1)
            drawnW &= ~1;
    }
    return QRectF((W - float(drawnW)) * 0.5f, (H - float(drawnH)) * 0.5f, drawnW, drawnH);
}

} // namespace

gdi::Image LoadPictureFromMemory(
    const unsigned char* bytes, int length, const ST_SIZE* fitSize, const VXCOLORREF* colour, ST_SIZE* sourceSize)
{
    if (!bytes || length <= 0)
        return gdi::Image();
    // Decoding finishes before the call returns, so a view of the caller's
    // bytes is enough.
    QByteArray view = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), length);
    QBuffer device(&view);
    if (!device.open(QIODevice::ReadOnly))
        return gdi::Image();
    QImageReader reader(&device);
    gdi::Image picture = Decode(reader, sourceSize);
    return picture.isNull() ? picture : FitPicture(std::move(picture), fitSize, colour);
}

gdi::Image LoadPictureFromFile(
    const VXWChar* path, const ST_SIZE* fitSize, const VXCOLORREF* colour, ST_SIZE* sourceSize)
{
    if (!path || !*path)
        return gdi::Image();
    QImageReader reader(QString::fromUtf16(path));
    // A PNG or GIF that the animated loaders refused may carry another
    // format's name; the content decides.
    reader.setDecideFormatFromContent(true);
    gdi::Image picture = Decode(reader, sourceSize);
    return picture.isNull() ? picture : FitPicture(std::move(picture), fitSize, colour);
}

gdi::Image FitPicture(gdi::Image picture, const ST_SIZE* fitSize, const VXCOLORREF* colour)
{
    const int w = picture.width(), h = picture.height();
    if (w <= 0 || h <= 0)
        return picture;
    ST_SIZE target{w, h};
    QRectF drawn(0, 0, w, h);
    if (!fitSize || (fitSize->width == w && fitSize->height == h)) {
        if (!colour)
            return picture;
    } else {
        target = *fitSize;
        if (target.width <= 0 || target.height <= 0)
            return picture;
        drawn = DrawnRect(target, w, h);
    }
    if (int64_t(target.width) * target.height * 4 > kMaxCanvasBytes)
        return picture;
    gdi::Image canvas(target.width, target.height, QImage::Format_ARGB32);
    if (canvas.isNull())
        return picture;
    // A colour reference is 0x00BBGGRR; its top byte is not alpha.
    canvas.fill(colour ? QColor(int(*colour & 0xFF), int((*colour >> 8) & 0xFF), int((*colour >> 16) & 0xFF))
                       : QColor(Qt::transparent));
    QPainter painter(&canvas);
    painter.drawImage(drawn, picture);
    painter.end();
    return canvas;
}
