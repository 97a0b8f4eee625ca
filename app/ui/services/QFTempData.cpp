/*
 * Keeps received or generated bytes in numbered files inside a per-user private folder, or in a
 * growing memory block, and hands out unique names for files copied into a package. A receiver
 * calls Begin for a chunk buffer, fills it and calls AppendChunk as often as needed, then End; the
 * result stays in memory or at the path until Clear(true) or the next Begin drops it. The file
 * helpers build on each other: folder, then number, then exclusive creation, then a complete
 * write. MapPath is independent of these and remembers its answers in its entry list.
 */
#include "QFTempData.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>

#include "ZEQtText.h"

void CQFFile::Close()
{
    if (m_pFile)
        fclose(m_pFile);
    m_pFile = nullptr;
}

bool ZE_GetTempFolder(CVXWString& folder)
{
    // Emptied first so that a failed call leaves no usable path behind. An existing folder is
    // accepted from mkdir, since the checks below decide whether it will do; lstat is used so that
    // a symbolic link in its place is refused instead of followed.
    folder.Empty();
    const std::string base = QStandardPaths::writableLocation(QStandardPaths::TempLocation).toStdString();
    const std::string path = base + "/QorVantel-" + std::to_string(getuid());
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    // Another user's folder, or one others may write to, is not private.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() ||
        (st.st_mode & 0077) != 0)
        return false;
    folder = ZE_FromQString(QString::fromStdString(path + "/"));
    return true;
}

uint32_t ZE_MakeTempFileNumber()
{
    // Worked example: 2024-01-02 03:04:05 UTC folds to 1768403513 after wrapping, and the offset
    // makes it 3599248249. Minutes and seconds can exceed 33, so different times may share a
    // number (0:34 and 1:00 do); ZE_CreateTempFile copes by counting on.
    const time_t now = time(nullptr);
    tm utc {};
    gmtime_r(&now, &utc);
    uint32_t n = uint32_t(utc.tm_year + 1900);
    for (int part : {utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec})
        n = n * 34u + uint32_t(part);
    return n + 1830844736u;
}

FILE* ZE_CreateTempFile(CVXWString& path)
{
    path.Empty();
    CVXWString folder;
    if (!ZE_GetTempFolder(folder))
        return nullptr;
    const std::string dir = ZE_ToUtf8(folder);
    uint32_t number = ZE_MakeTempFileNumber();
    // O_EXCL makes the existence test and the creation one step, so two processes cannot get the
    // same file. A taken name moves on to the next number, up to 1000 tries; other errors, such as
    // a full disk, end the search at once.
    for (int attempt = 0; attempt < 1000; ++attempt, ++number) {
        const std::string name = dir + std::to_string(number) + ".dat";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return nullptr;
        }
        FILE* file = fdopen(fd, "wb");
        if (!file) {
            ::close(fd);
            ::unlink(name.c_str());
            return nullptr;
        }
        path = ZE_FromQString(QString::fromStdString(name));
        return file;
    }
    return nullptr;
}

int ZE_WriteTempFile(const void* data, int length, CVXWString& path)
{
    path.Empty();
    if (!data || length <= 0)
        return 0;
    CVXWString made;
    FILE* file = ZE_CreateTempFile(made);
    if (!file)
        return 0;
    // fwrite may only have filled the stdio buffer, so the result of fclose counts too: a flush
    // that fails there also removes the file.
    const bool ok = fwrite(data, 1, size_t(length), file) == size_t(length);
    if (fclose(file) != 0 || !ok) {
        ::unlink(ZE_ToUtf8(made).c_str());
        return 0;
    }
    path = made;
    return 1;
}

uint8_t* CQFTempData::Begin(int tag, int wanted, int& size)
{
    // The previous result goes first, including its temporary file, so a caller must have taken
    // what it needs before starting again.
    Clear(true);
    size = 0;
    // A request for 100 bytes gets 4096, one for 10000000 gets 4194304. One zeroed byte more is
    // allocated than is reported in size.
    const int chunk = wanted < 4096 ? 4096 : wanted > 0x400000 ? 0x400000 : wanted;
    m_pChunk = static_cast<uint8_t*>(calloc(size_t(chunk) + 1, 1));
    if (!m_pChunk)
        return nullptr;
    m_nChunkSize = chunk;
    if (m_nMode == MODE_FILE) {
        m_pFile = new CQFFile;
        m_pFile->m_pFile = ZE_CreateTempFile(m_strPath);
        if (!m_pFile->m_pFile) {
            delete m_pFile;
            m_pFile = nullptr;
            free(m_pChunk);
            m_pChunk = nullptr;
            m_nChunkSize = 0;
            return nullptr;
        }
    }
    // Set last because Clear resets the tag and a failed Begin should leave the record without
    // one.
    m_nTag = tag;
    size = chunk;
    return m_pChunk;
}

bool CQFTempData::AppendChunk(int length)
{
    if (!m_pChunk || length < 0 || length > m_nChunkSize)
        return false;
    if (m_nMode == MODE_FILE)
        return m_pFile && m_pFile->m_pFile && fwrite(m_pChunk, 1, size_t(length), m_pFile->m_pFile) == size_t(length);
    // The length is kept in 32 bits and a terminator follows the data, so the sum has to stay
    // below UINT32_MAX; it is computed in 64 bits to avoid wrapping.
    if (uint64_t(m_nDataLength) + uint64_t(length) >= UINT32_MAX)
        return false;
    // The result goes to a separate pointer because a failed realloc leaves the old block
    // allocated, and the data received so far stays usable.
    auto* grown = static_cast<uint8_t*>(realloc(m_pData, size_t(m_nDataLength) + size_t(length) + 1));
    if (!grown)
        return false;
    m_pData = grown;
    memcpy(m_pData + m_nDataLength, m_pChunk, size_t(length));
    m_nDataLength += uint32_t(length);
    m_pData[m_nDataLength] = 0;
    return true;
}

void CQFTempData::End()
{
    // The data, the path and the tag survive. In file mode a later AppendChunk fails, as both the
    // chunk and the open stream are gone.
    free(m_pChunk);
    m_pChunk = nullptr;
    m_nChunkSize = 0;
    if (m_pFile)
        m_pFile->Close();
}

int64_t CQFTempData::GetSize() const
{
    if (m_nMode != MODE_FILE)
        return m_nDataLength;
    if (m_strPath.IsEmpty())
        return 0;
    // This asks the file system, so bytes still in the stdio buffer are not counted until End has
    // closed the file.
    struct stat st {};
    return ::stat(ZE_ToUtf8(m_strPath).c_str(), &st) == 0 ? int64_t(st.st_size) : 0;
}

void CQFTempData::Clear(bool remove)
{
    free(m_pChunk);
    m_pChunk = nullptr;
    m_nChunkSize = 0;
    delete m_pFile;
    m_pFile = nullptr;
    // Without remove, the temporary file stays on disk and its path in the record.
    if (!remove)
        return;
    free(m_pData);
    m_pData = nullptr;
    m_nDataLength = 0;
    if (!m_strPath.IsEmpty())
        ::unlink(ZE_ToUtf8(m_strPath).c_str());
    m_strPath.Empty();
    m_nTag = 0;
}

int32_t ZE_HashPath(const VXWChar* text, uint32_t start)
{
    uint32_t h = start;
    for (const VXWChar* p = text; p && *p; ++p)
        h = h * 33u + *p;
    return int32_t(h);
}

namespace {

bool SameText(const CVXWString& a, const CVXWString& b) { return ZE_ToQString(a) == ZE_ToQString(b); }

} // namespace

int CQFFilePathMapArray::MapPath(const VXWChar* source, const VXWChar* subfolder, CVXWString& name)
{
    name.Empty();
    if (!source)
        return 0;
    const CVXWString sourcePath(source);
    const int32_t sourceHash = ZE_HashPath(source);
    for (const CQFFilePathMap* entry : m_entries) {
        // The hash only filters cheaply; the text comparison decides, so two paths with equal
        // hashes are not confused.
        if (entry->m_nSourceHash == sourceHash && SameText(entry->m_strSource, sourcePath)) {
            const QString dest = ZE_ToQString(entry->m_strDest);
            name = ZE_FromQString(dest.mid(dest.lastIndexOf(u'/') + 1));
            return 1;
        }
    }
    const QString path = ZE_ToQString(source);
    const QString file = path.mid(path.lastIndexOf(u'/') + 1);
    // A dot in first place is part of the name, so ".cover" has no extension, while "a.b.mp4"
    // splits into "a.b" and ".mp4".
    const qsizetype dot = file.lastIndexOf(u'.');
    const QString stem = dot > 0 ? file.left(dot) : file;
    const QString extension = dot > 0 ? file.mid(dot) : QString();
    QString folder = ZE_ToQString(m_strBase);
    if (!folder.endsWith(u'/'))
        folder += u'/';
    if (subfolder && *subfolder)
        folder += ZE_ToQString(subfolder) + u'/';

    // A destination is taken when any entry already writes it or still has
    // to be read from it.
    auto taken = [this](const CVXWString& dest, int32_t hash) {
        for (const CQFFilePathMap* entry : m_entries) {
            if ((entry->m_nDestHash == hash && SameText(entry->m_strDest, dest)) ||
                (entry->m_nSourceHash == hash && SameText(entry->m_strSource, dest)))
                return true;
        }
        return false;
    };
    QString candidate = stem + extension;
    CVXWString dest = ZE_FromQString(folder + candidate);
    int32_t destHash = ZE_HashPath(dest.GetString());
    // With fewer than 100 entries, a third different source called clip.mp4 finds clip.mp4 and
    // clip_01.mp4 taken and becomes clip_02.mp4. The width follows the number of entries, not the
    // suffix.
    for (int number = 1; taken(dest, destHash); ++number) {
        const int count = m_entries.GetCount();
        const int width = count < 100 ? 2 : count < 1000 ? 3 : 4;
        candidate = stem + u'_' + QString::number(number).rightJustified(width, u'0') + extension;
        dest = ZE_FromQString(folder + candidate);
        destHash = ZE_HashPath(dest.GetString());
    }
    auto* entry = new CQFFilePathMap;
    entry->m_nSourceHash = sourceHash;
    entry->m_nDestHash = destHash;
    entry->m_strSource = sourcePath;
    entry->m_strDest = dest;
    m_entries.Add(entry);
    name = ZE_FromQString(candidate);
    return 1;
}
