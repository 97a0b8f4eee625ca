/*
 * Answers path questions in three ways: by cutting the text, by asking Qt for the standard
 * folders, and by asking the file system. Folder getters pass their path to AnswerFolder, which
 * creates it on request and writes the out text, while the media functions share one extension
 * table. Texts arrive as UTF-16 and become UTF-8 for the POSIX and std::filesystem calls. Failures
 * come back as false, zero or an empty or unchanged text, and no state is kept between calls.
 */
#include "ZEPaths.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "VXLog.h"
#include "ZEQtText.h"

namespace fs = std::filesystem;

namespace {

struct ExtensionRow {
    const char16_t* extension;
    EZE_MEDIA_TYPE type;
};

// Serves both the type lookup and the chooser patterns, so a new row extends both at once. The
// lookup takes the first match, and the patterns follow the order of the rows.
constexpr ExtensionRow kMediaTypes[] = {
    {u"BMP", ZE_MEDIA_IMAGE}, {u"JPG", ZE_MEDIA_IMAGE},  {u"JPEG", ZE_MEDIA_IMAGE}, {u"GIF", ZE_MEDIA_IMAGE},
    {u"PNG", ZE_MEDIA_IMAGE}, {u"FLV", ZE_MEDIA_VIDEO},  {u"MP4", ZE_MEDIA_VIDEO},  {u"WMV", ZE_MEDIA_VIDEO},
    {u"AVI", ZE_MEDIA_VIDEO}, {u"MOV", ZE_MEDIA_VIDEO},  {u"M4V", ZE_MEDIA_VIDEO},  {u"MKV", ZE_MEDIA_VIDEO},
    {u"MTS", ZE_MEDIA_VIDEO}, {u"ASF", ZE_MEDIA_VIDEO},  {u"MPG", ZE_MEDIA_VIDEO},  {u"MPEG", ZE_MEDIA_VIDEO},
    {u"M1V", ZE_MEDIA_VIDEO}, {u"M2V", ZE_MEDIA_VIDEO},  {u"M2TS", ZE_MEDIA_VIDEO}, {u"M2T", ZE_MEDIA_VIDEO},
    {u"TP", ZE_MEDIA_VIDEO},  {u"TS", ZE_MEDIA_VIDEO},   {u"3GP", ZE_MEDIA_VIDEO},  {u"3GP2", ZE_MEDIA_VIDEO},
    {u"3G2", ZE_MEDIA_VIDEO}, {u"MXF", ZE_MEDIA_VIDEO},  {u"MP3", ZE_MEDIA_AUDIO},  {u"FLAC", ZE_MEDIA_AUDIO},
    {u"WMA", ZE_MEDIA_AUDIO}, {u"OGG", ZE_MEDIA_AUDIO},  {u"WAV", ZE_MEDIA_AUDIO},  {u"M4A", ZE_MEDIA_AUDIO},
    {u"MP2", ZE_MEDIA_AUDIO},
    // More containers FFmpeg opens: web and screen recordings, Ogg, DVD and
    // DV video, and sound on its own.
    {u"WEBM", ZE_MEDIA_VIDEO}, {u"OGV", ZE_MEDIA_VIDEO}, {u"VOB", ZE_MEDIA_VIDEO}, {u"DV", ZE_MEDIA_VIDEO},
    {u"F4V", ZE_MEDIA_VIDEO},  {u"OPUS", ZE_MEDIA_AUDIO}, {u"OGA", ZE_MEDIA_AUDIO}, {u"AAC", ZE_MEDIA_AUDIO},
    {u"AC3", ZE_MEDIA_AUDIO},  {u"AIF", ZE_MEDIA_AUDIO}, {u"AIFF", ZE_MEDIA_AUDIO}, {u"MKA", ZE_MEDIA_AUDIO},
};

constexpr const char16_t* kProjectExtensions[] = {u"qvxp", u"qxbp", u"qvlp", u"qvdp"};

QString ExtensionOf(const VXWChar* path)
{
    const QString text = ZE_ToQString(path);
    const qsizetype slash = text.lastIndexOf(u'/');
    const qsizetype dot = text.lastIndexOf(u'.');
    // The dot must lie after the last slash, or a dotted folder would count: "/a.b/clip" has no
    // extension, "/a.b/clip.mp4" has "mp4". With neither character both positions are -1 and the
    // result is empty.
    return dot > slash ? text.mid(dot + 1) : QString();
}

// path (created level by level when create is set) as the out text.
bool AnswerFolder(const QString& path, bool create, CVXWString& folder)
{
    folder.Empty();
    if (path.isEmpty())
        return false;
    // mkpath also succeeds when the folder already exists, so repeated calls are harmless.
    if (create && !QDir().mkpath(path)) {
        VXI_LogOut(EVX_LOG_ERROR, "cannot create the folder %s", path.toUtf8().constData());
        return false;
    }
    folder = ZE_FromQString(QDir::cleanPath(path));
    return true;
}

QString Documents() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }
QString AppData() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

bool ProductFolder(const char* below, CVXWString& folder)
{
    const QString base = AppData();
    // An empty base must not reach the concatenation below, or the path would become
    // "/Qor/QorVantel" at the file system's root.
    if (base.isEmpty())
        return AnswerFolder(QString(), false, folder);
    QString path = base + QStringLiteral("/Qor/QorVantel");
    if (below)
        path += u'/' + QString::fromUtf8(below);
    return AnswerFolder(path, true, folder);
}

// Removes what lies at path: a symbolic link itself, a folder with its
// contents. False at the first entry that cannot be removed.
bool RemoveTree(const fs::path& path)
{
    std::error_code error;
    // symlink_status describes a link itself, so a link to a folder is not taken for a directory
    // and its target's contents stay untouched.
    const fs::file_status status = fs::symlink_status(path, error);
    if (error)
        return false;
    if (fs::is_directory(status)) {
        fs::directory_iterator it(path, error), end;
        if (error)
            return false;
        // Works depth first, because a directory can be removed only once it is empty. Entries
        // deleted before a failure stay deleted.
        for (; it != end; it.increment(error)) {
            if (error || !RemoveTree(it->path()))
                return false;
        }
        // A failed increment turns the iterator into the end iterator, so the loop stops as if it
        // were finished; this test tells the two apart.
        if (error)
            return false;
    }
    if (!fs::remove(path, error) || error) {
        VXI_LogOut(EVX_LOG_WARNING, "ZE_DeleteFolderTree: cannot remove %s", path.c_str());
        return false;
    }
    return true;
}

bool IsRemovableDevice(dev_t device)
{
    // A partition has no "removable" entry of its own, but its parent directory, the whole disk,
    // does. For device 8:1 the first try is /sys/dev/block/8:1/removable and the second
    // /sys/dev/block/8:1/../removable. The first file that opens decides; a file system without a
    // block device opens neither and counts as fixed.
    for (const char* parent : {"", "/.."}) {
        const QString path = QStringLiteral("/sys/dev/block/%1:%2%3/removable")
                                 .arg(major(device))
                                 .arg(minor(device))
                                 .arg(QString::fromLatin1(parent));
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            return file.read(1) == "1";
    }
    return false;
}

} // namespace

EZE_MEDIA_TYPE ZE_GetMediaTypeOfExt(const VXWChar* extension)
{
    if (!extension)
        return ZE_MEDIA_OTHER;
    QString text = ZE_ToQString(extension);
    if (text.startsWith(u'.'))
        text.remove(0, 1);
    for (const ExtensionRow& row : kMediaTypes)
        if (text.compare(QString::fromUtf16(row.extension), Qt::CaseInsensitive) == 0)
            return row.type;
    return ZE_MEDIA_OTHER;
}

std::u16string ZE_GetMediaFilePatterns()
{
    QStringList patterns;
    for (const ExtensionRow& row : kMediaTypes)
        patterns << QStringLiteral("*.") + QString::fromUtf16(row.extension).toLower();
    return patterns.join(u';').toStdU16String();
}

EZE_MEDIA_TYPE ZE_GetMediaTypeOfPath(const VXWChar* path)
{
    const QString extension = ExtensionOf(path);
    // The temporary CVXWString lives until the full expression ends, so the pointer from GetString
    // stays valid during the call.
    return extension.isEmpty() ? ZE_MEDIA_OTHER : ZE_GetMediaTypeOfExt(ZE_FromQString(extension).GetString());
}

bool ZE_IsProjectFile(const VXWChar* path)
{
    const QString extension = ExtensionOf(path);
    for (const char16_t* project : kProjectExtensions)
        if (extension.compare(QString::fromUtf16(project), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool ZE_GetUserDataFolder(CVXWString& folder)
{
    const QString documents = Documents();
    // An unknown Documents folder is passed on as an empty path, which AnswerFolder refuses,
    // instead of becoming "/QorVantel".
    return AnswerFolder(documents.isEmpty() ? QString() : documents + QStringLiteral("/QorVantel"), true, folder);
}

bool ZE_GetVideosFolder(CVXWString& folder)
{
    QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    if (videos.isEmpty())
        videos = Documents();
    // The system's own folder is only reported, so success does not mean that it exists.
    return AnswerFolder(videos, false, folder);
}

bool ZE_GetAppDataFolder(CVXWString& folder) { return AnswerFolder(AppData(), false, folder); }
bool ZE_GetProductAppDataFolder(CVXWString& folder) { return ProductFolder(nullptr, folder); }
bool ZE_GetProductCommonDataFolder(CVXWString& folder) { return ProductFolder(nullptr, folder); }
bool ZE_GetBackupFolder(CVXWString& folder) { return ProductFolder("backup", folder); }
bool ZE_GetDatFolder(CVXWString& folder) { return ProductFolder("dat", folder); }

void ZE_GetFolderOfPath(CVXWString& folder, const VXWChar* path, bool keepSeparator)
{
    const QString text = ZE_ToQString(path);
    const qsizetype slash = text.lastIndexOf(u'/');
    if (slash < 0) {
        folder.Empty();
        return;
    }
    // Cutting before the slash would leave nothing for a file in the root, so "/a.txt" gives "/"
    // with either setting, while "/v/a.txt" gives "/v" or "/v/".
    const bool root = slash == 0;
    folder = ZE_FromQString(text.left(keepSeparator || root ? slash + 1 : slash));
}

void ZE_GetFileNameFromPath(CVXWString& name, const VXWChar* path, bool withExtension)
{
    QString text = ZE_ToQString(path);
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole text.
    text = text.mid(text.lastIndexOf(u'/') + 1);
    if (!withExtension) {
        const qsizetype dot = text.lastIndexOf(u'.');
        // Only the last extension goes, so "a.tar.gz" becomes "a.tar". A dot in first place
        // belongs to the name, so ".profile" stays whole.
        if (dot > 0)
            text.truncate(dot);
    }
    name = ZE_FromQString(text);
}

bool ZE_DeleteFileIfExists(const VXWChar* path)
{
    if (!path)
        return false;
    const std::string file = ZE_ToUtf8(path);
    struct stat info;
    // lstat looks at a link itself, so a link to a folder is unlinked while a real folder is
    // refused.
    return lstat(file.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) && unlink(file.c_str()) == 0;
}

bool ZE_DeleteFolderTree(const VXWChar* folder)
{
    if (!folder || !*folder)
        return false;
    return RemoveTree(fs::path(ZE_ToUtf8(folder)));
}

bool ZE_CreateFolderPath(const VXWChar* path)
{
    if (!path || !*path)
        return false;
    QString text = ZE_ToQString(path);
    // Counts UTF-16 units of the path as given, before mkpath makes any level.
    if (text.size() > 259) {
        VXI_LogOut(EVX_LOG_WARNING, "ZE_CreateFolderPath: %lld characters are too many", static_cast<long long>(text.size()));
        return false;
    }
    text.replace(u'\\', u'/');
    return QDir().mkpath(text);
}

bool ZE_IsValidFileName(const VXWChar* name)
{
    if (!name)
        return false;
    // Units from 128 up are replaced by 'a', which is not in the list, because strchr narrows its
    // argument to char: U+0122 would otherwise turn into 0x22, the quotation mark, and be refused.
    // The loop ends before the terminator, which strchr would also find. An empty name passes.
    for (const VXWChar* p = name; *p; ++p)
        if (*p < 32 || std::strchr("\"*/:<>?\\|", static_cast<int>(*p < 128 ? *p : 'a')))
            return false;
    return true;
}

int64_t ZE_GetFileSize(const VXWChar* path)
{
    struct stat info;
    // stat follows links, so the size is the target's. An empty file also gives 0, so the result
    // does not prove that the file is missing.
    if (!path || stat(ZE_ToUtf8(path).c_str(), &info) != 0)
        return 0;
    return static_cast<int64_t>(info.st_size);
}

void ZE_FormatFileSize(int64_t size, CVXWString& text)
{
    struct Unit {
        int64_t bytes;
        const char* name;
    };
    static constexpr Unit kUnits[] = {
        {int64_t(1) << 40, "TB"}, {int64_t(1) << 30, "GB"}, {int64_t(1) << 20, "MB"}, {int64_t(1) << 10, "KB"}, {1, "Byte"}};
    if (size < 0)
        size = 0;
    // The units run from largest to smallest, so the first that fits is the right one, and the
    // last row takes everything left, zero included. 1536 bytes give whole 1 and tenth 512 * 10 /
    // 1024 = 5, so "1.5 KB"; 500 gives "500.0 Byte". The remainder stays below 2^40, so the
    // multiplication by 10 cannot overflow.
    for (const Unit& unit : kUnits) {
        if (size >= unit.bytes || unit.bytes == 1) {
            const int64_t whole = size / unit.bytes;
            const int64_t tenth = unit.bytes == 1 ? 0 : (size % unit.bytes) * 10 / unit.bytes;
            text = ZE_FromQString(QStringLiteral("%1.%2 %3").arg(whole).arg(tenth).arg(QString::fromLatin1(unit.name)));
            return;
        }
    }
}

void ZE_GetFileSizeText(const VXWChar* path, CVXWString& text)
{
    struct stat info;
    if (path && stat(ZE_ToUtf8(path).c_str(), &info) == 0)
        ZE_FormatFileSize(static_cast<int64_t>(info.st_size), text);
}

int64_t ZE_GetFreeDiskMB(const VXWChar* path, bool* removable)
{
    // Set before the early returns, so the caller has a defined answer even when the query fails.
    if (removable)
        *removable = false;
    if (!path)
        return 0;
    const std::string file = ZE_ToUtf8(path);
    struct statvfs volume;
    if (statvfs(file.c_str(), &volume) != 0)
        return 0;
    struct stat info;
    if (removable && stat(file.c_str(), &info) == 0)
        *removable = IsRemovableDevice(info.st_dev);
    // f_bavail counts the blocks open to unprivileged users, in units of f_frsize. Multiplying
    // before the shift keeps blocks smaller than 1 MiB from being lost: 262144 blocks of 4096
    // bytes give 1024.
    return static_cast<int64_t>((static_cast<unsigned long long>(volume.f_bavail) * volume.f_frsize) >> 20);
}
