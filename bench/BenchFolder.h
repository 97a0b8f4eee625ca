// The benchmarks' temporary files: one private folder per process, made on
// first use under the system's temporary folder and removed at exit (kept,
// and its path printed, with VX_BENCH_KEEP set: to probe the outputs), so
// benchmarks run side by side (or a second checkout's) never read, lock or
// overwrite each other's files. Any thread after the first use.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace vxbench {

inline const std::filesystem::path& PrivateFolder()
{
    static const struct Folder {
        Folder()
        {
            std::string pattern = (std::filesystem::temp_directory_path() / "vxbench.XXXXXX").string();
            if (::mkdtemp(pattern.data()))
                path = pattern;
        }
        ~Folder()
        {
            std::error_code ignored;
            if (!path.empty() && std::getenv("VX_BENCH_KEEP"))
                std::fprintf(stderr, "the benchmark's files are kept in %s\n", path.c_str());
            else if (!path.empty())
                std::filesystem::remove_all(path, ignored);
        }
        std::filesystem::path path;
    } folder;
    return folder.path;
}

// The subfolder name of the private folder, made when missing.
inline std::filesystem::path Folder(const std::string& name)
{
    const std::filesystem::path folder = PrivateFolder() / name;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

} // namespace vxbench
