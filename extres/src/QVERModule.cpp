/*
 * Asks the dynamic linker which module holds one of this library's own functions and derives the
 * data folder from that path, unless the environment names another.
 */
#include "QVERModule.h"

#include <cstdlib>
#include <filesystem>

#include <dlfcn.h>

namespace qver {

namespace {

const Dl_info* ModuleInfo()
{
    // Looked up once, on first use; a failure is kept as an all-null record, so later calls also
    // get null.
    static const Dl_info info = [] {
        Dl_info found{};
        if (!dladdr(reinterpret_cast<void*>(&ModuleInfo), &found))
            found = Dl_info{};
        return found;
    }();
    return info.dli_fname ? &info : nullptr;
}

} // namespace

std::string ModuleFolder()
{
    const Dl_info* info = ModuleInfo();
    if (!info)
        return {};
    std::error_code ec;
    // Symbolic links are resolved, so the folder is that of the real module file.
    const std::filesystem::path module = std::filesystem::weakly_canonical(info->dli_fname, ec);
    if (ec || !module.has_parent_path())
        return {};
    std::string folder = module.parent_path().string();
    if (folder.back() != '/')
        folder += '/';
    return folder;
}

std::string DataFolder()
{
    const char* overridden = std::getenv("QVER_DATA_PATH");
    std::string folder = overridden && *overridden ? std::string(overridden) : ModuleFolder() + "data";
    if (folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace qver
