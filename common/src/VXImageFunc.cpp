/*
 * Identifies picture formats by leading bytes or file extension and reads pictures and their sizes
 * through Qt. Loading leaves the pixels as stored and notes a non-trivial EXIF orientation as a
 * text on the image. VXI_OrgOrientation later uses that text to turn the picture upright and drops
 * it.
 */
#include "VXImageFunc.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <QColorSpace>
#include <QImageIOHandler>
#include <QImageReader>
#include <QString>
#include <QTransform>

#include "VXUtfConv.h"

namespace {

// The caller must supply at least as many bytes as the signature has. The signature ends at its
// first zero byte, so it cannot contain one.
bool StartsWith(const unsigned char* bytes, const char* signature)
{
    return std::memcmp(bytes, signature, std::strlen(signature)) == 0;
}

char16_t UpperAscii(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c; }

// The second text must already be in upper case. Both must end together: "jpg" matches "JPG", but
// "jp" does not.
bool EqualsNoCase(const VXWChar* text, const char16_t* upper)
{
    for (; *text && *upper; ++text, ++upper)
        if (UpperAscii(*text) != *upper)
            return false;
    return *text == *upper;
}

QString ToQString(const VXWChar* path)
{
    return QString::fromUtf16(path, qsizetype(vx::utf::Length(path)));
}

// The EXIF orientation (1-8) that Qt's reader reports as a transformation.
int OrientationOf(QImageIOHandler::Transformations t)
{
    // Indexed by Qt's transformation bits: mirror 1, flip 2, rotate 90 is 4. Rotate 270 sets all
    // three, index 7, and gives orientation 8.
    static constexpr std::array<int, 8> kOrientation = {
        1, // none
        2, // mirror
        4, // flip
        3, // rotate 180
        6, // rotate 90
        7, // mirror and rotate 90
        5, // flip and rotate 90
        8, // rotate 270
    };
    return kOrientation[size_t(t.toInt()) & 7u];
}

// How each rotate-flip type turns a picture: clockwise degrees, then an
// optional horizontal mirror.
struct RotateFlip {
    int degrees;
    bool mirror;
};
constexpr std::array<RotateFlip, 8> kRotateFlip = {{
    {0, false},
    {90, false},
    {180, false},
    {270, false},
    {0, true},
    {90, true},
    {180, true},
    {270, true},
}};

// The rotate-flip type that turns a picture of a stored orientation upright.
int RotateFlipOf(int orientation)
{
    // Indexed by orientation, with entry 0 as filler. Orientation 6 gives type 1, a clockwise turn
    // of 90 degrees; numbers outside the table give 0, no turn.
    static constexpr std::array<int, 9> kType = {0, 0, 4, 2, 6, 5, 1, 7, 3};
    return orientation >= 0 && orientation < int(kType.size()) ? kType[size_t(orientation)] : 0;
}

// A copy of picture without one text key: QImage can add and change texts
// but not remove them, and every copy or transform carries them along.
gdi::Image WithoutText(const gdi::Image& picture, const QString& key)
{
    gdi::Image copy(picture.size(), picture.format());
    if (copy.isNull())
        return picture;
    // Row lengths may differ between the two images, so each row is copied up to the shorter one.
    const size_t rowBytes = size_t(std::min(copy.bytesPerLine(), picture.bytesPerLine()));
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(copy.scanLine(y), picture.constScanLine(y), rowBytes);
    copy.setColorTable(picture.colorTable());
    copy.setColorSpace(picture.colorSpace());
    copy.setDotsPerMeterX(picture.dotsPerMeterX());
    copy.setDotsPerMeterY(picture.dotsPerMeterY());
    copy.setOffset(picture.offset());
    copy.setDevicePixelRatio(picture.devicePixelRatio());
    for (const QString& other : picture.textKeys())
        if (other != key)
            copy.setText(other, picture.text(other));
    return copy;
}

} // namespace

EVX_IMG_FORMAT VXI_GetImageFormat(const unsigned char* bytes, int length)
{
    // The longest signature below has 6 bytes, so this check keeps the comparisons within the
    // buffer.
    if (!bytes || length <= 6)
        return EVX_IMG_FORMAT_NONE;
    if (StartsWith(bytes, "\xFF\xD8\xFF"))
        return EVX_IMG_FORMAT_JPEG;
    if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a"))
        return EVX_IMG_FORMAT_GIF;
    if (StartsWith(bytes, "\x89PNG"))
        return EVX_IMG_FORMAT_PNG;
    if (StartsWith(bytes, "BM"))
        return EVX_IMG_FORMAT_BMP;
    return EVX_IMG_FORMAT_NONE;
}

EVX_IMG_FORMAT VXI_GetImgFormatByExt(const VXWChar* extension)
{
    struct Row {
        const char16_t* name;
        EVX_IMG_FORMAT format;
    };
    static constexpr Row kRows[] = {
        {u"BMP", EVX_IMG_FORMAT_BMP}, {u"JPG", EVX_IMG_FORMAT_JPEG}, {u"JPEG", EVX_IMG_FORMAT_JPEG},
        {u"GIF", EVX_IMG_FORMAT_GIF}, {u"PNG", EVX_IMG_FORMAT_PNG},
    };
    if (extension)
        for (const Row& row : kRows)
            if (EqualsNoCase(extension, row.name))
                return row.format;
    return EVX_IMG_FORMAT_NONE;
}

// A separator forgets earlier dots, so "dir.png/file" has no extension while "dir.x/pic.png" gives
// "png".
EVX_IMG_FORMAT VXI_GetImgFormatByName(const VXWChar* fileName)
{
    if (!fileName)
        return EVX_IMG_FORMAT_NONE;
    const VXWChar* dot = nullptr;
    for (const VXWChar* p = fileName; *p; ++p) {
        if (*p == u'/' || *p == u'\\')
            dot = nullptr;
        else if (*p == u'.')
            dot = p;
    }
    return dot ? VXI_GetImgFormatByExt(dot + 1) : EVX_IMG_FORMAT_NONE;
}

// Automatic turning is switched off so that pixels and noted orientation agree; turning here as
// well would make VXI_OrgOrientation turn the picture twice.
int VXI_LoadPicture(const VXWChar* path, gdi::Image& out)
{
    out = gdi::Image();
    if (!path)
        return 0;
    QImageReader reader(ToQString(path));
    reader.setAutoTransform(false);
    const int orientation = OrientationOf(reader.transformation());
    if (!reader.read(&out))
        return 0;
    // Orientation 1 needs no turn and gets no text, which VXI_OrgOrientation takes as nothing to
    // do.
    if (orientation != 1)
        out.setText(kVXImageOrientationKey, QString::number(orientation));
    return 1;
}

int VXI_GetBitmapSize(const VXWChar* path, ST_SIZE& size, int useOrientation)
{
    size = ST_SIZE{};
    if (!path)
        return 0;
    QImageReader reader(ToQString(path));
    reader.setAutoTransform(false);
    QSize stored = reader.size();
    // Some formats cannot tell their size without decoding.
    if (!stored.isValid()) {
        QImage picture;
        if (!reader.read(&picture))
            return 0;
        stored = picture.size();
    }
    if (stored.isEmpty())
        return 0;
    size = {stored.width(), stored.height()};
    // The 90-degree bit is also set in the 270-degree and the mirrored or flipped quarter turns,
    // so this one test covers orientations 5 to 8. A stored 4000 x 3000 is then reported as 3000 x
    // 4000.
    if (useOrientation && reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        size = {stored.height(), stored.width()};
    return 1;
}

// Returns the rotate-flip type applied, or 0 if there was no turn. A noted orientation of 6 gives
// type 1: the picture is rotated by 90 degrees and 1 is returned.
int VXI_OrgOrientation(void* image)
{
    auto* picture = static_cast<gdi::Image*>(image);
    if (!picture || picture->isNull())
        return 0;
    const QString key = QString::fromLatin1(kVXImageOrientationKey);
    if (!picture->textKeys().contains(key))
        return 0;
    const int type = RotateFlipOf(picture->text(key).toInt());
    // The text is dropped before turning because transforms carry texts along, and a second call
    // would turn the picture again.
    gdi::Image upright = WithoutText(*picture, key);
    const RotateFlip& turn = kRotateFlip[size_t(type)];
    // Rotation must come before the mirror, as the table assumes; for quarter turns the reverse
    // order gives a different picture.
    if (turn.degrees)
        upright = upright.transformed(QTransform().rotate(turn.degrees));
    if (turn.mirror)
        upright = upright.mirrored(true, false);
    *picture = upright;
    return type;
}
