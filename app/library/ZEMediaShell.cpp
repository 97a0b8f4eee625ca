/*
 * Both entry points refuse a null or empty path and end in one helper, which prefers the installed
 * opener and otherwise passes QDesktopServices a file URL.
 */
#include "ZEMediaShell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "ZEQtText.h"

namespace {

ZEDesktopOpener& Opener()
{
    static ZEDesktopOpener opener;
    return opener;
}

bool OpenLocal(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (Opener())
        return Opener()(ZE_FromQString(path));
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace

bool ZE_OpenMediaFile(const VXWChar* path) { return path && *path && OpenLocal(ZE_ToQString(path)); }

bool ZE_ShowMediaInFolder(const VXWChar* path)
{
    if (!path || !*path)
        return false;
    // absolutePath drops the last component, so /a/b.mp4 opens /a.
    return OpenLocal(QFileInfo(ZE_ToQString(path)).absolutePath());
}

void ZE_SetDesktopOpener(ZEDesktopOpener opener) { Opener() = std::move(opener); }
