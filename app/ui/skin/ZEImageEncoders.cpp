/*
 * Maps picture types and MIME types to encoders, saves pictures through them and works out names
 * for output files. A caller looks up an encoder record by MIME type and hands it to the save
 * function, which sends GIF to giflib and the other formats to Qt's image writer. Naming reads the
 * settings store for a prefix when the wanted name is empty or taken. A last helper copies a
 * bitmap handle's pixels into a picture the caller owns.
 */
#include "ZEImageEncoders.h"

#include <utility>

#include <QImageWriter>
#include <QSaveFile>

#include "VXLog.h"
#include "ZEFileUtil.h"
#include "ZEGifWriter.h"
#include "ZEProjectFiles.h"
#include "ZEQtText.h"
#include "ZESettingStore.h"

namespace {

struct PictureType {
    int type;
    const char* mime;
    const VXWChar* extension;
};

// Index 0 is the fallback for every unknown type.
constexpr PictureType kPictureTypes[] = {
    {ZE_PICTURE_BMP, "image/bmp", u"bmp"},
    {ZE_PICTURE_JPEG, "image/jpeg", u"jpg"},
    {ZE_PICTURE_GIF, "image/gif", u"gif"},
    {ZE_PICTURE_PNG, "image/png", u"png"},
};

const PictureType& TypeRow(int type)
{
    for (const auto& row : kPictureTypes)
        if (row.type == type)
            return row;
    return kPictureTypes[0];
}

// The encoders in GDI+'s order; those whose writer is missing are left out.
constexpr SZE_ENCODER kEncoders[] = {
    {"image/bmp", "bmp"}, {"image/jpeg", "jpeg"}, {"image/gif", "gif"}, {"image/tiff", "tiff"}, {"image/png", "png"},
};

bool IsInstalled(const SZE_ENCODER& encoder)
{
    // Answered before asking Qt, whose writer list does not include GIF.
    if (qstrcmp(encoder.format, "gif") == 0)
        return true; // giflib
    return QImageWriter::supportedImageFormats().contains(encoder.format);
}

} // namespace

const char* ZE_PictureTypeMime(int type) { return TypeRow(type).mime; }
const VXWChar* ZE_PictureTypeExtension(int type) { return TypeRow(type).extension; }

int ZE_GetEncoderClsid(const VXWChar* mimeType, SZE_ENCODER* encoder)
{
    if (!mimeType)
        return -1;
    const QByteArray wanted = ZE_ToQString(mimeType).toUtf8();
    int index = 0;
    for (const auto& row : kEncoders) {
        if (!IsInstalled(row))
            continue;
        if (wanted == row.mimeType) {
            if (encoder)
                *encoder = row;
            return index;
        }
        // Only installed encoders advance the index, so it is a position among those and not in
        // kEncoders: PNG is 4 with every writer present, but 3 when the TIFF writer is missing.
        ++index;
    }
    return -1;
}

bool ZE_SavePictureWithEncoder(const gdi::Image& picture, const SZE_ENCODER& encoder, const VXWChar* path)
{
    if (picture.isNull() || !path || !encoder.format) {
        VXI_LogOut(EVX_LOG_ERROR, "ZE_SavePictureWithEncoder: no picture, path or encoder");
        return false;
    }
    if (qstrcmp(encoder.format, "gif") == 0)
        return ZE_SaveGif(picture, path);
    const QString file = ZE_ToQString(path);
    // QSaveFile writes to a temporary file and replaces the target in commit. Leaving the function
    // without a commit discards the data and keeps a file already at path.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        VXI_LogOut(EVX_LOG_ERROR, "ZE_SavePictureWithEncoder: cannot write %s", qUtf8Printable(file));
        return false;
    }
    QImageWriter writer(&out, encoder.format);
    // JPEG and BMP have no alpha: flatten onto black as GDI+ does.
    const bool opaque = qstrcmp(encoder.format, "png") != 0 && qstrcmp(encoder.format, "tiff") != 0;
    // The order matters: commit runs only after a successful write, so a half-encoded picture is
    // not put in place.
    if (!writer.write(opaque ? picture.convertToFormat(QImage::Format_RGB32) : picture) || !out.commit()) {
        VXI_LogOut(EVX_LOG_ERROR, "ZE_SavePictureWithEncoder: %s failed for %s (%s)", encoder.format,
                   qUtf8Printable(file), qUtf8Printable(writer.errorString()));
        return false;
    }
    return true;
}

CVXWString ZE_MakeOutputFilePath(CVXWString& folderText, const VXWChar* name, const VXWChar* extension, bool overwrite)
{
    CVXWString result(name ? name : u"");
    if (folderText.IsEmpty() || !extension || !*extension)
        return result;
    CVXWString path(folderText);
    path += u"/";
    path += result;
    path += u".";
    path += extension;
    // For folder /out, name cat and extension png the candidate is /out/cat.png. If it is free, or
    // overwrite is set, folderText becomes that path and cat is returned; otherwise a new name is
    // made here.
    if (result.IsEmpty() || (!overwrite && ZE_FileExists(path.GetString()))) {
        CVXWString prefix;
        if (auto* store = ZE_GetSettingStore())
            store->GetValue(5, 2, prefix);
        if (prefix.IsEmpty())
            prefix = u"QorVantel_";
        const bool withTime = result.IsEmpty();
        // A copy, because result is passed to the call below as well and must not be the storage
        // that the base name points into.
        const CVXWString base = withTime ? prefix : result;
        ZE_MakeTimestampFileName(result, &folderText, extension, base.GetString(), withTime);
        return result;
    }
    folderText = path;
    return result;
}

ZEImagePtr ZE_NewBitmapFromHBITMAP(gdi::HBITMAP bitmap)
{
    if (!bitmap)
        return nullptr;
    // A separate picture object, so the caller's result does not depend on how long the handle
    // lives.
    gdi::Image picture = bitmap->Picture();
    if (picture.isNull()) {
        VXI_LogOut(EVX_LOG_ERROR, "ZE_NewBitmapFromHBITMAP: the bitmap holds no pixels");
        return nullptr;
    }
    return std::make_unique<gdi::Image>(std::move(picture));
}
