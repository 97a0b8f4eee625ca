/*
 * Converts a picture to 8-bit RGB or RGBA rows and streams them through libpng into a stdio file.
 * UI_SavePngFast owns the rows, the file and the libpng structs, and WriteRows only borrows them,
 * so they are still released after a libpng error.
 */
#include "FastPng.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <QFile>
#include <QImage>
#include <QString>

#include <png.h>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct PngWriter {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Also runs after a failed create: libpng accepts a null png or info here.
    ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

// Only plain data lives in this frame: libpng leaves it by longjmp on error.
bool WriteRows(PngWriter& writer, std::FILE* file, const QImage& rows, bool alpha)
{
    if (!writer.png || !writer.info)
        return false;
    // Returns 0 when first called; an error in a libpng call below comes back here with another
    // value.
    if (setjmp(png_jmpbuf(writer.png)))
        return false;
    png_init_io(writer.png, file);
    png_set_compression_level(writer.png, 1);
    png_set_filter(writer.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(writer.png, writer.info, png_uint_32(rows.width()), png_uint_32(rows.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer.png, writer.info);
    for (int y = 0; y < rows.height(); ++y)
        png_write_row(writer.png, rows.constScanLine(y));
    png_write_end(writer.png, writer.info);
    return true;
}

} // namespace

bool UI_SavePngFast(const QImage& picture, const QString& path)
{
    if (picture.isNull())
        return false;
    // As QImage::save: straight (not premultiplied) alpha, and no alpha
    // channel for a picture whose format has none.
    const bool alpha = picture.hasAlphaChannel();
    const QImage rows = picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(QFile::encodeName(path).constData(), "wb"));
    if (!file)
        return false;
    PngWriter writer;
    const bool written = WriteRows(writer, file.get(), rows, alpha);
    // release keeps the unique_ptr from closing the file twice. Closing comes first in the test,
    // so it happens after a failed write too, and its result catches a failed last flush.
    return std::fclose(file.release()) == 0 && written;
}
