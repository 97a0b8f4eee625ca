// Starting MLT on the program's module folder.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "VXDecoderCache.h"
#include "vxmlcore.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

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

// MLT's avformat producers share one cache of open decoders (4 by default).
// A producer pushed out of it while its frames are in flight gets a new
// decoder, which the release of those frames then frees under the newer ones
// (mlt_cache counts them against the new entry): the preview's read-ahead
// crashed or hung when tracks, thumbnails and meters used more than four
// media at once. Our decoder cache closes idle decoders well below MLT's
// size; MLT's is as large as it allows (mlt_cache.c's maximum), room for the
// decoders with frames in flight.
constexpr int kAvformatDecoders = 200;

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

    mlt_repository repository = nullptr;
    {
#if defined(__SANITIZE_ADDRESS__)
        // MLT keeps part of what it builds while loading its modules (the
        // repository's lists, the modules' own tables, the loader's) past
        // mlt_factory_close: the sanitizer build's leak check leaves out what
        // is allocated here, whatever the depth of its stack.
        __lsan::ScopedDisabler startingMlt;
#endif
        repository = mlt_factory_init(folder.empty() ? nullptr : folder.c_str());
    }
    if (repository) {
        mlt_service_cache_set_size(nullptr, "producer_avformat", kAvformatDecoders);
        CVXDecoderCache::Install();
    }

    // A second start refreshes MLT's defaults: make our loader the default
    // producer again (unless the user chose one).
    if (repository && !getenv("MLT_PRODUCER") && HasProducer(repository, VXMLCORE_LOADER))
        mlt_environment_set("MLT_PRODUCER", VXMLCORE_LOADER);
    return repository;
}
