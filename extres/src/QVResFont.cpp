#include "QVResFont.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include "QVERPrivateFolder.h"
#include "QVERRegFontData.h"

namespace {

// The font files the fonts of this library instance have registered (each
// instance has its own copy of these).
std::mutex g_claimedLock;
std::set<std::string> g_claimed;

// Named by the family's hash and the font's size, so builds whose fonts
// differ mostly keep apart files; the byte check finds the rest.
std::string FileName(uint32_t nameHash, int32_t length)
{
    char name[32];
    std::snprintf(name, sizeof name, "%08x-%x.dat", nameHash, static_cast<unsigned>(length));
    return name;
}

// A file descriptor closed with its holder.
class CFd {
public:
    explicit CFd(int fd) : m_fd(fd) {}
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    ~CFd() { Close(); }
    int Get() const { return m_fd; }
    void Reset(int fd)
    {
        Close();
        m_fd = fd;
    }
    // True when the descriptor closed cleanly.
    bool Close() { return m_fd < 0 || close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

// Whether path is a regular file (not a link) holding exactly the bytes.
bool HoldsBytes(const std::string& path, const unsigned char* bytes, int32_t length)
{
    CFd file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    struct stat info {};
    if (file.Get() < 0 || fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != length)
        return false;
    constexpr size_t kChunk = 256 * 1024;
    const std::unique_ptr<unsigned char[]> chunk(new unsigned char[kChunk]);
    for (size_t done = 0; done < size_t(length);) {
        const ssize_t got = read(file.Get(), chunk.get(), std::min(kChunk, size_t(length) - done));
        if (got <= 0 || std::memcmp(chunk.get(), bytes + done, size_t(got)) != 0)
            return false;
        done += size_t(got);
    }
    return true;
}

bool WriteAll(int fd, const unsigned char* bytes, int32_t length)
{
    for (size_t done = 0; done < size_t(length);) {
        const ssize_t wrote = write(fd, bytes + done, size_t(length) - done);
        if (wrote <= 0)
            return false;
        done += size_t(wrote);
    }
    return true;
}

// Puts the bytes at path whole: written to a file without a name (so a
// process killed meanwhile leaves nothing), named beside path and renamed
// over it. Where the file system has no unnamed files, a temporary name
// holds the bytes while they are written.
bool ReplaceWhole(const std::string& folder, const std::string& path, const unsigned char* bytes, int32_t length)
{
    static std::atomic<unsigned> s_serial{0};
    const std::string temporary = path + "." + std::to_string(getpid()) + "-" + std::to_string(++s_serial);
    bool named = false;
    CFd file(open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (file.Get() < 0) {
        file.Reset(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
        named = file.Get() >= 0;
    }
    bool done = file.Get() >= 0 && WriteAll(file.Get(), bytes, length);
    if (done && !named) {
        const std::string unnamed = "/proc/self/fd/" + std::to_string(file.Get());
        done = linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0;
        named = done;
    }
    // Closing reports a full disk too.
    done = file.Close() && done;
    done = done && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!done && named)
        unlink(temporary.c_str());
    return done;
}

} // namespace

int CQVResFont::Install(const CQVERRegFontData& row, const unsigned char* bytes, int32_t length)
{
    Uninstall();
    if (!bytes || length <= 0)
        return 0;
    m_pFolder = CQVERPrivateFolder::Acquire();
    if (!m_pFolder)
        return 0;

    // A file another font of this instance registered has the same name
    // hash, so QVER_GetFontPath finds that font first anyway: this one is
    // skipped rather than replacing that font's file under it.
    const std::string path = m_pFolder->GetPath() + FileName(row.GetNameHash(), length);
    {
        std::lock_guard guard(g_claimedLock);
        if (!g_claimed.insert(path).second)
            return Fail();
    }
    m_claimedPath = path;
    if (!HoldsBytes(path, bytes, length) && !ReplaceWhole(m_pFolder->GetPath(), path, bytes, length)) {
        qWarning("QVExtRes: cannot write the font file %s", path.c_str());
        return Fail();
    }

    const QString file = QString::fromStdString(path);
    m_nAppFontId = QFontDatabase::addApplicationFont(file);
    if (m_nAppFontId < 0 || QFontDatabase::applicationFontFamilies(m_nAppFontId).isEmpty())
        return Fail();
    m_path = file.toStdU16String();
    m_pRow = &row;
    return 1;
}

int CQVResFont::Fail()
{
    Uninstall();
    return 0;
}

void CQVResFont::Uninstall()
{
    if (m_nAppFontId >= 0)
        QFontDatabase::removeApplicationFont(m_nAppFontId);
    m_nAppFontId = -1;
    if (!m_claimedPath.empty()) {
        std::lock_guard guard(g_claimedLock);
        g_claimed.erase(m_claimedPath);
        m_claimedPath.clear();
    }
    m_path.clear();
    m_pRow = nullptr;
    m_pFolder.reset();
}

const VXWChar* CQVResFont::GetFamilyName() const { return m_pRow ? m_pRow->GetFamilyName().c_str() : nullptr; }

const VXWChar* CQVResFont::GetEnglishName() const { return m_pRow ? m_pRow->GetEnglishName().c_str() : nullptr; }

uint32_t CQVResFont::GetNameHash() const { return m_pRow ? m_pRow->GetNameHash() : 0; }
