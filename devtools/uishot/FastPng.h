// Writes the tool's pictures as PNG quickly: zlib's fastest level and no row
// filter, where QImage::save tries every filter on every row at the default
// level (about three times the time for files a third smaller). The decoded
// pixels are those QImage::save writes.
#pragma once

class QImage;
class QString;

// False when the file cannot be written or the picture is null.
bool UI_SavePngFast(const QImage& picture, const QString& path);
