#include "VXProgramFolder.h"

#include <climits>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace vx {

namespace {

std::string ReadProgramFolder()
{
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    // A full buffer may mean a cut path: no folder rather than a wrong one.
    if (n <= 0 || size_t(n) >= buffer.size() - 1)
        return {};
    std::string path(buffer.data(), size_t(n));
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    path.resize(slash + 1);
    return path;
}

void MakeFolder(const std::string& path)
{
    // EEXIST is the usual answer and fine; any other failure shows at the write.
    (void)mkdir(path.c_str(), 0755);
}

} // namespace

const std::string& ProgramFolder()
{
    // The executable does not move while the process runs.
    static const std::string folder = ReadProgramFolder();
    return folder;
}

std::string DumpFolder(const char* sub)
{
    std::string path = ProgramFolder() + "dump";
    MakeFolder(path);
    if (sub) {
        path += '/';
        path += sub;
        MakeFolder(path);
    }
    path += '/';
    return path;
}

} // namespace vx
