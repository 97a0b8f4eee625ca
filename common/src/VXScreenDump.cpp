// The debugging dumps of VXImageFunc.h. With no screen to paint on, each dump
// becomes a PNG file in the dump folder.
#include <atomic>
#include <cstdio>

#include <QString>

#include <unistd.h>

#include "VXImageFunc.h"
#include "VXLog.h"
#include "VXProgramFolder.h"

namespace {

std::atomic<uint32_t> g_nDumpCounter{0};

// Rows of width * 4 bytes must be addressable by an int.
bool UsableSize(int width, int height) { return width > 0 && height > 0 && width <= INT32_MAX / 4; }

void WriteDump(const gdi::Image& picture)
{
    if (picture.isNull())
        return;
    // The process id keeps dumps of programs running side by side apart.
    char name[48];
    std::snprintf(name, sizeof name, "screen_%d_%04u.png", int(getpid()), unsigned(g_nDumpCounter++));
    const std::string path = vx::DumpFolder(nullptr) + name;
    if (!picture.save(QString::fromStdString(path), "PNG"))
        VXI_LogOut(EVX_LOG_WARNING, "screen dump: cannot write %s", path.c_str());
}

} // namespace

void VXI_DumpRawData(int width, int height, const unsigned char* pixels)
{
    if (!pixels || !UsableSize(width, height))
        return;
    // The pixels are only read: the wrapper is copied by mirrored().
    const gdi::Image wrapped(pixels, width, height, qsizetype(width) * 4, QImage::Format_RGB32);
    WriteDump(wrapped.mirrored(false, true));
}

void VXI_DumpRawData(int width, int height, const unsigned char* pixels, int x, int y, int drawWidth,
                     int drawHeight)
{
    (void)x;
    (void)y;
    if (!pixels || !UsableSize(width, height))
        return;
    const gdi::Image wrapped(pixels, width, height, qsizetype(width) * 4, QImage::Format_ARGB32_Premultiplied);
    if (drawWidth > 0 && drawHeight > 0)
        WriteDump(wrapped.scaled(drawWidth, drawHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else
        WriteDump(wrapped);
}

void VXI_DumpBitmap(void* bitmap, int x, int y)
{
    (void)x;
    (void)y;
    if (bitmap)
        WriteDump(*static_cast<const gdi::Image*>(bitmap));
}
