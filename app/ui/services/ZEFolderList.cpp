/*
 * Holds a stdio stream and lists a folder into entries sorted by insertion while the directory is
 * read. A scan clears the list, derives the folder from the pattern, then checks the cancel flag
 * before each entry.
 */
#include "ZEFolderList.h"

#include <dirent.h>
#include <sys/stat.h>

#include "ZEQtText.h"
#include "ZEWorkProc.h"

namespace {

// Seconds between 1601-01-01 and 1970-01-01, the two epochs.
constexpr int64_t kFileTimeEpochSeconds = 11644473600LL;

int64_t ToFileTime(const timespec& t)
{
    // Counts 100-nanosecond steps since 1601: one second after the 1970 epoch gives
    // 116444736010000000.
    return (int64_t(t.tv_sec) + kFileTimeEpochSeconds) * 10000000LL + t.tv_nsec / 100;
}

void Clear(CZEFolderList& list)
{
    list.entries.RemoveAll();
    list.hasFolders = 0;
    list.totalSize = 0;
    list.folder.Empty();
}

} // namespace

bool CZEFile::Open(const VXWChar* path, const char* mode)
{
    // The old stream is closed first, so a failed open leaves the holder empty.
    Close();
    if (!path || !mode)
        return false;
    m_pFile = fopen(ZE_ToUtf8(path).c_str(), mode);
    return m_pFile != nullptr;
}

void CZEFile::Close()
{
    if (m_pFile)
        fclose(m_pFile);
    m_pFile = nullptr;
}

int ZE_ScanFolder(CZEFolderList& list, const VXWChar* pattern, const CZEWorkProc* cancel)
{
    Clear(list);
    if (!pattern)
        return 0;
    QString folder = ZE_ToQString(pattern);
    while (folder.endsWith(u'*') || folder.endsWith(u'.'))
        folder.chop(1);
    list.folder = ZE_FromQString(folder);
    const std::string path = folder.isEmpty() ? std::string(".") : folder.toStdString();
    DIR* dir = opendir(path.c_str());
    if (!dir)
        return 0;
    const std::string prefix = path.back() == '/' ? path : path + '/';
    while (const dirent* entry = readdir(dir)) {
        if (cancel && (cancel->GetFlags() & CZEWorkProc::FLAG_INTERRUPT)) {
            Clear(list);
            // Clear has emptied the folder text too, so it is put back; the break still reaches
            // closedir, and the answer is 0.
            list.folder = ZE_FromQString(folder);
            break;
        }
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat st {};
        // An entry that vanished or cannot be read is left out rather than ending the scan.
        if (stat((prefix + name).c_str(), &st) != 0)
            continue;
        auto* info = new CZEFileInfo;
        info->m_strName = ZE_FromQString(QString::fromStdString(name));
        if (S_ISDIR(st.st_mode)) {
            list.hasFolders = 1;
        } else {
            info->m_nSize = int64_t(st.st_size);
            info->m_nTime = ToFileTime(st.st_mtim);
            list.totalSize += uint64_t(st.st_size);
        }
        int at = 0;
        // Stops at the first entry that is not newer: with 30, 20, 10 listed, a new 20 goes in at
        // index 1, before the old 20. Folders keep time 0 and so land behind files with later
        // times.
        while (at < list.entries.GetCount() && list.entries[at]->m_nTime > info->m_nTime)
            ++at;
        list.entries.Insert(at, info);
    }
    closedir(dir);
    return list.entries.GetCount();
}
