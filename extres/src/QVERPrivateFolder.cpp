#include "QVERPrivateFolder.h"

#include <filesystem>
#include <mutex>
#include <string_view>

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
    // mkdtemp makes the folder with mode 0700 under a name nobody can guess.
    std::string pattern = parent + "/qvextres-" + std::to_string(getpid()) + "-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        qWarning("QVExtRes: cannot make a font folder in %s", parent.c_str());
        return nullptr;
    }
    std::shared_ptr<CQVERPrivateFolder> folder(new CQVERPrivateFolder(pattern + "/"));
    current = folder;
    return folder;
}

CQVERPrivateFolder::~CQVERPrivateFolder()
{
    // The folder is this process's own, so whatever is left in it is too.
    std::error_code ec;
    std::filesystem::remove_all(std::string_view(m_path).substr(0, m_path.size() - 1), ec);
    if (ec)
        qWarning("QVExtRes: cannot remove %s: %s", m_path.c_str(), ec.message().c_str());
}
