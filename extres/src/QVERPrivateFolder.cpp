#include "QVERPrivateFolder.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <QtGlobal>

namespace {

// The per-user folder is only used when it is what it claims to be: a real
// folder of this user that nobody else may enter.
bool IsPrivateFolder(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// XDG_RUNTIME_DIR, or the 0700 fallback Qt makes when it is not set.
std::string UserRuntimeFolder()
{
    const std::string folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString();
    return !folder.empty() && IsPrivateFolder(folder) ? folder : std::string();
}

constexpr std::string_view kPrefix = "qvextres-";
constexpr const char* kLockName = ".lock";

// Whether the folder's owner is gone: its lock can be taken (the owner holds
// it for its whole life, and the system lets go when a process dies however
// it ends); a folder of an older build without a lock goes when the process
// its name gives no longer runs. The lock taken stays held in *held until
// the folder is removed, so a process that just made the folder cannot take
// it meanwhile.
bool OwnerIsGone(const std::filesystem::path& folder, int* held)
{
    *held = -1;
    const std::string lock = (folder / kLockName).string();
    const int fd = open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            *held = fd;
            return true;
        }
        close(fd);
        return false;
    }
    if (errno != ENOENT)
        return false;
    const std::string name = folder.filename().string();
    const char* digits = name.c_str() + kPrefix.size();
    char* end = nullptr;
    const long pid = std::strtol(digits, &end, 10);
    if (end == digits || *end != '-' || pid <= 0)
        return false;
    return kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// Removes the folders of processes that no longer run from the user's
// runtime folder; answers the bytes freed.
uintmax_t RemoveStaleFolders(const std::string& parent)
{
    namespace fs = std::filesystem;
    uintmax_t freed = 0;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(parent, ec)) {
        const std::string name = entry.path().filename().string();
        int held = -1;
        if (name.compare(0, kPrefix.size(), kPrefix) != 0 || !IsPrivateFolder(entry.path().string()) ||
            !OwnerIsGone(entry.path(), &held))
            continue;
        uintmax_t bytes = 0;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(entry.path(), ec))
            if (file.is_regular_file(ec))
                bytes += file.file_size(ec);
        std::error_code removeError;
        fs::remove_all(entry.path(), removeError);
        if (held >= 0)
            close(held);
        if (removeError) {
            qWarning("QVExtRes: cannot remove the stale folder %s: %s", entry.path().c_str(),
                     removeError.message().c_str());
            continue;
        }
        freed += bytes;
    }
    return freed;
}

} // namespace

std::shared_ptr<CQVERPrivateFolder> CQVERPrivateFolder::Acquire()
{
    static std::mutex lock;
    static std::weak_ptr<CQVERPrivateFolder> current;
    std::lock_guard guard(lock);
    if (auto folder = current.lock())
        return folder;

    const std::string parent = UserRuntimeFolder();
    if (parent.empty()) {
        qWarning("QVExtRes: no private runtime folder for font files");
        return nullptr;
    }
    // Instances that were killed left their folders (tens of megabytes of
    // fonts each) behind.
    // Qt's formatter takes no %ju, so the count is formatted here.
    if (const uintmax_t freed = RemoveStaleFolders(parent))
        qInfo("QVExtRes: removed %s bytes of font folders of instances that no longer run",
              std::to_string(freed).c_str());
    // mkdtemp makes the folder with mode 0700 under a name nobody can guess.
    // Its lock, held until the folder goes, tells other instances that it
    // is in use; a sweeper that took the lock first made it useless, so
    // another folder is made.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::string pattern = parent + "/" + std::string(kPrefix) + std::to_string(getpid()) + "-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            qWarning("QVExtRes: cannot make a font folder in %s", parent.c_str());
            return nullptr;
        }
        const std::string lock = pattern + "/" + kLockName;
        const int fd = open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        struct stat info {};
        if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 && lstat(pattern.c_str(), &info) == 0) {
            std::shared_ptr<CQVERPrivateFolder> folder(new CQVERPrivateFolder(pattern + "/", fd));
            current = folder;
            return folder;
        }
        if (fd >= 0)
            close(fd);
        std::error_code ec;
        std::filesystem::remove_all(pattern, ec);
    }
    qWarning("QVExtRes: cannot lock a font folder in %s", parent.c_str());
    return nullptr;
}

CQVERPrivateFolder::~CQVERPrivateFolder()
{
    // The folder is this process's own, so whatever is left in it is too.
    std::error_code ec;
    std::filesystem::remove_all(std::string_view(m_path).substr(0, m_path.size() - 1), ec);
    if (ec)
        qWarning("QVExtRes: cannot remove %s: %s", m_path.c_str(), ec.message().c_str());
    // The lock goes last, so no sweeper removes the folder under our feet.
    if (m_lockFd >= 0)
        close(m_lockFd);
}
