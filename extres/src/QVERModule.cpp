#include "QVERModule.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include <dlfcn.h>

namespace qver {

namespace {

const Dl_info* ModuleInfo()
{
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

std::u16string ModuleText()
{
    const Dl_info* info = ModuleInfo();
    const auto low = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(info ? info->dli_fbase : nullptr));
    char text[16];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, static_cast<int32_t>(low));
    return ec == std::errc() ? std::u16string(text, end) : std::u16string();
}

} // namespace qver
