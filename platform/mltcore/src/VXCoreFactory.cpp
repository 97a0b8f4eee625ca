// Starting MLT on the program's module folder.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "vxmlcore.h"

namespace {

bool CopyOut(const std::string& text, char* buffer, size_t size)
{
    if (!buffer || text.empty() || text.size() >= size)
        return false;
    memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

bool HasProducer(mlt_repository repository, const char* id)
{
    return mlt_properties_get_data(mlt_repository_producers(repository), id, nullptr) != nullptr;
}

} // namespace

extern "C" int vxmlcore_module_directory(char* buffer, size_t size)
{
    const char* repository = getenv("MLT_REPOSITORY");
    if (repository && *repository)
        return CopyOut(repository, buffer, size) ? 0 : 1;
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return 1;
    return CopyOut((program.parent_path() / VXMLCORE_MODULE_FOLDER).string(), buffer, size) ? 0 : 1;
}

extern "C" mlt_repository vxmlcore_factory_init(const char* directory)
{
    std::string folder;
    if (directory && *directory) {
        folder = directory;
    } else {
        char found[4096];
        std::error_code error;
        if (vxmlcore_module_directory(found, sizeof found) == 0 &&
            std::filesystem::is_directory(found, error))
            folder = found;
        else
            mlt_log_warning(nullptr, "[VXMLCore] no module folder found; MLT's own is used\n");
    }

    mlt_repository repository = mlt_factory_init(folder.empty() ? nullptr : folder.c_str());

    // A second start refreshes MLT's defaults: make our loader the default
    // producer again (unless the user chose one).
    if (repository && !getenv("MLT_PRODUCER") && HasProducer(repository, VXMLCORE_LOADER))
        mlt_environment_set("MLT_PRODUCER", VXMLCORE_LOADER);
    return repository;
}
