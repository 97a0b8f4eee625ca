/*
 * Derives project file names from the text of a path: which extension a save gets, what the
 * caption shows and which names are acceptable. The test for an older package decides whether the
 * offered name keeps its extension.
 */
#include "ZEProjectNames.h"

#include <QFileInfo>

#include "ZEPaths.h"
#include "ZEQtText.h"

bool ZE_IsOldPackageProject(const VXWChar* path)
{
    const QString suffix = QFileInfo(ZE_ToQString(path)).suffix();
    for (const char* old : {"qxbp", "qvlp", "qvdp"})
        if (suffix.compare(QLatin1String(old), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

CVXWString ZE_GetOfferedSaveName(const VXWChar* path)
{
    const QFileInfo info(ZE_ToQString(path));
    // Only the last extension is replaced: "trip.day1.qvlp" is offered as "trip.day1.qvxp".
    if (ZE_IsOldPackageProject(path))
        return ZE_FromQString(info.completeBaseName() + QStringLiteral(".qvxp"));
    return ZE_FromQString(info.fileName());
}

CVXWString ZE_CompleteSaveName(const VXWChar* path)
{
    QString text = ZE_ToQString(path);
    // An extension of any kind is kept, so "a.txt" stays while "a" becomes "a.qvxp"; a path ending
    // in '/' names no file and passes unchanged.
    if (!text.isEmpty() && QFileInfo(text).suffix().isEmpty() && !text.endsWith(u'/'))
        text += QStringLiteral(".qvxp");
    return ZE_FromQString(text);
}

bool ZE_IsRecoveryPath(const VXWChar* path) { return path && ZE_ToQString(path).contains(QStringLiteral("bqvxp")); }

CVXWString ZE_GetCaptionTitle(const VXWChar* path)
{
    CVXWString title;
    ZE_GetFileNameFromPath(title, path ? path : u"", false);
    if (ZE_IsRecoveryPath(path))
        title += u"*";
    return title;
}

bool ZE_IsValidPackageName(const VXWChar* name)
{
    if (!name || !*name)
        return false;
    const QString text = ZE_ToQString(name);
    return text != QStringLiteral(".") && text != QStringLiteral("..") && ZE_IsValidFileName(name);
}
