#include "AtomicFile.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vx {

namespace {

constexpr std::string_view kTempMark = ".vxtmp-";

std::mutex g_hookLock;
std::function<void(const std::string&, const std::string&)> g_hook;

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// The writer's process id a temporary name carries; 0 for another name.
pid_t WriterOf(std::string_view name)
{
    if (!IsAtomicTempName(name))
        return 0;
    const size_t at = name.rfind(kTempMark) + kTempMark.size();
    pid_t pid = 0;
    for (size_t i = at; i < name.size() && name[i] != '-'; ++i)
        pid = pid * 10 + (name[i] - '0');
    return pid;
}

// The program a process runs, empty when it is gone or not readable (another
// user's). A program replaced on disk since it started (an update) is still
// the same program.
std::string ProgramOf(pid_t pid)
{
    std::error_code ec;
    std::string target = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec).string();
    constexpr std::string_view kDeleted = " (deleted)";
    if (!ec && target.size() > kDeleted.size() && target.ends_with(kDeleted))
        target.resize(target.size() - kDeleted.size());
    return ec ? std::string() : target;
}

// When a process started, in seconds since the epoch; 0 when it cannot be
// read. From /proc: the boot time and the start in clock ticks after it.
double StartOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t command = line.rfind(')'); // the program's name may hold spaces
    if (command == std::string::npos)
        return 0;
    std::istringstream fields(line.substr(command + 1));
    std::string field;
    // After the name: state (field 3) ... start time (field 22).
    for (int i = 3; i <= 22 && fields >> field; ++i)
        if (i == 22) {
            std::ifstream all("/proc/stat");
            for (std::string key; all >> key;)
                if (key == "btime") {
                    double boot = 0;
                    all >> boot;
                    return boot + std::stod(field) / double(::sysconf(_SC_CLK_TCK));
                }
        }
    return 0;
}

// A file written before its writer's number went to the process that holds
// it now was left by an earlier process of that number: a pid namespace (a
// sandbox, a container) gives every run the same low numbers. Two seconds
// allow for the boot time's rounding.
bool OlderThan(const std::filesystem::path& file, pid_t pid)
{
    struct stat info {};
    const double started = StartOf(pid);
    return started > 0 && ::lstat(file.c_str(), &info) == 0 &&
           double(info.st_mtim.tv_sec) + info.st_mtim.tv_nsec / 1e9 < started - 2;
}

} // namespace

bool IsAtomicTempName(std::string_view name)
{
    // ".<name>.vxtmp-<digits>-XXXXXX"
    const size_t at = name.rfind(kTempMark);
    if (name.size() < 2 || name[0] != '.' || at == std::string_view::npos || at < 2)
        return false;
    std::string_view rest = name.substr(at + kTempMark.size());
    const size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || rest.size() - dash - 1 != 6)
        return false;
    for (size_t i = 0; i < dash; ++i)
        if (rest[i] < '0' || rest[i] > '9')
            return false;
    return true;
}

std::string NewTempPath(const std::string& path)
{
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    const std::filesystem::path target(path);
    std::string name = "." + target.filename().string() + std::string(kTempMark) + std::to_string(::getpid()) + "-";
    for (int i = 0; i < 6; ++i)
        name += kLetters[random() % kLetters.size()];
    return (target.has_parent_path() ? target.parent_path() / name : std::filesystem::path(name)).string();
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes)
{
    namespace fs = std::filesystem;
    if (path.empty())
        return false;
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    if (!fs::exists(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec)
            return false;
        ::chmod(folder.c_str(), 0700);
    }
    std::string temp = (folder / ("." + target.filename().string() + std::string(kTempMark) +
                                  std::to_string(::getpid()) + "-XXXXXX"))
                           .string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    // mkstemp makes the file 0600, which new settings and projects keep; a
    // file that is replaced keeps its own bits (a shared 0644 project stays
    // readable to the others).
    struct stat old {};
    bool ok = ::stat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode) || ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        std::function<void(const std::string&, const std::string&)> hook;
        {
            std::lock_guard lock(g_hookLock);
            hook = g_hook;
        }
        if (hook)
            hook(temp, path);
        ok = ::rename(temp.c_str(), path.c_str()) == 0;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder's flush.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

int RemoveStaleTempFiles(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string self = ProgramOf(::getpid());
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const pid_t writer = WriterOf(name);
        if (writer <= 0)
            continue;
        // A writer that still runs this program owns its file; a process of
        // that number known to run something else, or started after the file
        // was written, came after it. One whose program cannot be told
        // (another user's in a shared folder) keeps it.
        bool owned = writer == ::getpid();
        if (!owned && (::kill(writer, 0) == 0 || errno == EPERM)) {
            const std::string program = ProgramOf(writer);
            owned = self.empty() || program.empty() || program == self;
        }
        if (owned && OlderThan(it->path(), writer))
            owned = false;
        if (owned)
            continue;
        std::error_code gone;
        if (fs::remove(it->path(), gone))
            ++removed;
    }
    return removed;
}

void SetAtomicWriteHookForTests(std::function<void(const std::string& temp, const std::string& path)> hook)
{
    std::lock_guard lock(g_hookLock);
    g_hook = std::move(hook);
}

} // namespace vx
