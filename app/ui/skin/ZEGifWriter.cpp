/*
 * Reduces a picture to an indexed image, merges its mostly transparent palette entries into one,
 * and encodes the result with giflib. ZE_SaveGif prepares the pixels and the transparent index,
 * and Write emits the file in the order the format needs: version, screen and palette,
 * transparency extension, image descriptor, then rows. The output goes to a sibling file that is
 * renamed onto the target when it is complete.
 */
#include "ZEGifWriter.h"

#include <cstdio>
#include <memory>
#include <vector>

#include <gif_lib.h>

#include <QFile>

#include "VXLog.h"
#include "ZEQtText.h"

namespace {

struct GifCloser {
    // Runs on the early returns of Write, where the result is already a failure, so the close
    // error is dropped.
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

struct MapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

bool Write(const QImage& indexed, int transparent, const std::string& path)
{
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpenFileName(path.c_str(), false, &error));
    if (!gif)
        return false;
    const QList<QRgb> colors = indexed.colorTable();
    // GifMakeMapObject accepts only powers of two, so the size is rounded up: 5 colours give 8,
    // 256 stay 256. Unused slots are filled with black below.
    int mapSize = 2;
    while (mapSize < colors.size())
        mapSize *= 2;
    std::unique_ptr<ColorMapObject, MapFreer> map(GifMakeMapObject(mapSize, nullptr));
    if (!map)
        return false;
    for (int i = 0; i < mapSize; ++i) {
        const QRgb color = i < colors.size() ? colors[i] : 0;
        map->Colors[i] = GifColorType{static_cast<GifByteType>(qRed(color)), static_cast<GifByteType>(qGreen(color)),
                                      static_cast<GifByteType>(qBlue(color))};
    }
    // Transparency needs GIF89a, and the version has to be chosen before the screen descriptor,
    // which writes the file header.
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), indexed.width(), indexed.height(), 8, 0, map.get()) == GIF_ERROR)
        return false;
    if (transparent >= 0) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.TransparentColor = transparent;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_ERROR)
            return false;
    }
    if (EGifPutImageDesc(gif.get(), 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_ERROR)
        return false;
    std::vector<GifPixelType> line(static_cast<size_t>(indexed.width()));
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* row = indexed.constScanLine(y);
        // EGifPutLine takes a writable buffer, so each row is copied out of the const image,
        // without the padding at the end of a scan line.
        line.assign(row, row + indexed.width());
        if (EGifPutLine(gif.get(), line.data(), indexed.width()) == GIF_ERROR)
            return false;
    }
    // Closing writes the trailer, so its result decides success. EGifCloseFile frees the
    // structure, hence the release first, or the deleter would close it twice.
    GifFileType* closing = gif.release();
    return EGifCloseFile(closing, &error) == GIF_OK;
}

} // namespace

bool ZE_SaveGif(const gdi::Image& picture, const VXWChar* path)
{
    if (picture.isNull() || !path || !*path) {
        VXI_LogOut(EVX_LOG_ERROR, "ZE_SaveGif: no picture or no path");
        return false;
    }
    QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::ThresholdAlphaDither);
    if (indexed.isNull() || indexed.colorCount() == 0 || indexed.colorCount() > 256) {
        VXI_LogOut(EVX_LOG_ERROR, "ZE_SaveGif: the picture cannot be reduced to a palette");
        return false;
    }
    // One transparent colour stands for every mostly transparent pixel.
    QList<QRgb> colors = indexed.colorTable();
    int transparent = -1;
    // Picks the first palette entry with alpha below 128. With alphas 255, 0 and 100 that is index
    // 1, and pixels using index 2 are moved to 1 below, since a GIF frame can name just one
    // transparent index. It stays -1 for an opaque palette, and Write then leaves out the
    // extension.
    for (int i = 0; i < colors.size(); ++i)
        if (qAlpha(colors[i]) < 128 && transparent < 0)
            transparent = i;
    if (transparent >= 0) {
        for (int y = 0; y < indexed.height(); ++y) {
            uchar* row = indexed.scanLine(y);
            for (int x = 0; x < indexed.width(); ++x)
                if (qAlpha(colors[row[x]]) < 128)
                    row[x] = static_cast<uchar>(transparent);
        }
    }
    const std::string target = ZE_ToUtf8(path);
    // Written beside the target first, so a failure never leaves half a file.
    const std::string temporary = target + ".part";
    // Write has closed the file by the time it returns, so the rename moves finished data. Either
    // failure removes the temporary file.
    if (!Write(indexed, transparent, temporary) || std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        VXI_LogOut(EVX_LOG_ERROR, "ZE_SaveGif: cannot write %s", target.c_str());
        return false;
    }
    return true;
}
