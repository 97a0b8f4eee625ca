/*
 * Finds unused file names and keeps house in the backup and "dat" folders that ZEPaths supplies.
 * Each function works on the directory as it is at the time of the call and keeps no state of its
 * own.
 */
#include "ZEProjectFiles.h"

#include <ctime>

#include <QDir>
#include <QFileInfo>

#include "ZEPaths.h"
#include "ZEQtText.h"
#include "ZESystemInfo.h"

void ZE_MakeTimestampFileName(CVXWString& name, CVXWString* folder, const VXWChar* extension, const VXWChar* base,
                              bool withTime)
{
    const QString folderText = folder ? ZE_ToQString(*folder) : QString();
    // With a null or empty folder the prefix stays empty, so the existence test runs against the
    // current directory.
    const QString prefix = folderText.isEmpty() || folderText.endsWith(u'/') ? folderText : folderText + u'/';
    const QString suffix = u'.' + ZE_ToQString(extension);
    QString stem = ZE_ToQString(base);
    if (withTime) {
        const time_t now = time(nullptr);
        tm local{};
        localtime_r(&now, &local);
        stem += QString::asprintf("_%04d-%02d-%02d_%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                  local.tm_hour, local.tm_min, local.tm_sec);
    }
    // With "clip.mp4" and "clip (1).mp4" present, the third pass settles on "clip (2)". The name
    // is only tested, not reserved, so the caller should create the file soon. The time is taken
    // once before the loop, and the number follows it.
    for (int attempt = 0;; ++attempt) {
        const QString candidate = attempt == 0 ? stem : stem + QStringLiteral(" (%1)").arg(attempt);
        const QString path = prefix + candidate + suffix;
        if (!QFileInfo::exists(path)) {
            name = ZE_FromQString(candidate);
            if (folder)
                *folder = ZE_FromQString(path);
            return;
        }
    }
}

bool ZE_ListBackupFiles(const VXWChar* skip, CVXArray<CVXWString>& paths)
{
    CVXWString folder;
    if (!ZE_GetBackupFolder(folder))
        return paths.GetCount() > 0;
    const QString skipName = ZE_ToQString(skip);
    const QDir dir(ZE_ToQString(folder));
    const QFileInfoList entries = dir.entryInfoList({QStringLiteral("*.bqvxp")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName() == QLatin1String("Thumbs.db") ||
            (!skipName.isEmpty() && entry.fileName().compare(skipName, Qt::CaseInsensitive) == 0))
            continue;
        paths.Add(ZE_FromQString(entry.absoluteFilePath()));
    }
    return paths.GetCount() > 0;
}

void ZE_PurgeOldDatProjects()
{
    CVXWString folder;
    if (!ZE_GetDatFolder(folder))
        return;
    // 604800 seconds are 7 * 24 * 3600. File times go through the local-time conversion below so
    // that both sides of the comparison use the same scale.
    const int64_t limit = ZE_GetLocalTimeStamp() - 604800;
    const QDir dir(ZE_ToQString(folder));
    for (const QFileInfo& entry : dir.entryInfoList({QStringLiteral("*.qvxp")}, QDir::Files | QDir::Hidden)) {
        const int64_t modified = ZE_ToLocalTimeStamp(entry.lastModified().toSecsSinceEpoch());
        if (modified <= limit)
            QFile::remove(entry.absoluteFilePath());
    }
}
