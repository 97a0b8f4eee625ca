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
// Outside the per-process folders' prefix, so no sweep ever takes it.
constexpr const char* kFontFolder = "qvextres.fonts";
constexpr const char* kLockName = ".lock";

// Whether a per-process folder's owner is gone: its lock can be taken (the
// owner held it for its whole life, and the system lets go when a process
// dies however it ends); a folder of a still older build without a lock goes
// when the process its name gives no longer runs. The lock taken stays held
// in *held until the folder is removed.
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

// Removes the per-process folders of older builds whose process no longer
// runs from the user's runtime folder; answers the bytes freed.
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
    // Instances of older builds that were killed left their folders (tens
    // of megabytes of fonts each) behind.
    // Qt's formatter takes no %ju, so the count is formatted here.
    if (const uintmax_t freed = RemoveStaleFolders(parent))
        qInfo("QVExtRes: removed %s bytes of font folders of instances that no longer run",
              std::to_string(freed).c_str());
    const std::string path = parent + "/" + kFontFolder;
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        qWarning("QVExtRes: cannot make the font folder %s", path.c_str());
        return nullptr;
    }
    // Whoever made it (this process, an earlier one, or someone else), it is
    // used only as a folder of this user's that nobody else may enter.
    if (!IsPrivateFolder(path)) {
        qWarning("QVExtRes: %s is not a private folder of this user; fonts are not installed", path.c_str());
        return nullptr;
    }
    std::shared_ptr<CQVERPrivateFolder> folder(new CQVERPrivateFolder(path + "/"));
    current = folder;
    return folder;
}
