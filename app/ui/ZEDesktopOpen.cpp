/*
 * Opens a local path through the replaceable opener if one is set, and through QDesktopServices
 * otherwise.
 */
#include "ZEDesktopOpen.h"

#include <QDesktopServices>
#include <QUrl>

#include "ZEQtText.h"

namespace {

ZEDesktopOpener& Opener()
{
    // Constructed on first use, so it does not depend on initialisation order between files.
    static ZEDesktopOpener opener;
    return opener;
}

} // namespace

bool ZE_OpenWithDesktop(const CVXWString& localPath)
{
    if (localPath.IsEmpty())
        return false;
    if (Opener())
        return Opener()(localPath);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ZE_ToQString(localPath)));
}

void ZE_SetDesktopOpener(ZEDesktopOpener opener) { Opener() = std::move(opener); }
