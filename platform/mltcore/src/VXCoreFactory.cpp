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

// The modules the program's folder holds (platform/mltcore/CMakeLists.txt),
// each known by a service it registers. MLT skips a module it cannot load
// with no word: without the first two the core starts but opens and exports
// nothing, so it does not start; without another, what it serves fails.
struct NeededModule {
    const char* module;
    mlt_service_type type;
    const char* service;
    const char* without; // what fails without it, or null: the start fails
};

constexpr NeededModule kNeededModules[] = {
    {"avformat", mlt_service_producer_type, "avformat", nullptr},
    {"core", mlt_service_producer_type, "color", nullptr},
    {"xml", mlt_service_consumer_type, "xml", "MLT XML documents do not open"},
    {"sdl2", mlt_service_consumer_type, "sdl2_audio", "the preview does not start"},
    {"rubberband", mlt_service_filter_type, "rbpitch", "the pitch filter (\"VXAF.STPitch\") is missing"},
    {"xine", mlt_service_filter_type, "deinterlace", "interlaced clips are deinterlaced by blending"},
    {"vxcore", mlt_service_producer_type, VXMLCORE_LOADER, "clips open without their loader"},
    {"vxglvfilter", mlt_service_filter_type, "VXGLVFilter", "effects are not drawn and exports do not start"},
    {"vxdrender", mlt_service_producer_type, "VXDRENDER", "pictures and titles do not open"},
};

bool Registered(mlt_repository repository, const NeededModule& needed)
{
    mlt_properties services = nullptr;
    switch (needed.type) {
    case mlt_service_producer_type: services = mlt_repository_producers(repository); break;
    case mlt_service_filter_type: services = mlt_repository_filters(repository); break;
    case mlt_service_consumer_type: services = mlt_repository_consumers(repository); break;
    default: break;
    }
    return services && mlt_properties_get_data(services, needed.service, nullptr) != nullptr;
}

// Names each needed module missing from folder; false when the core cannot
// work without one of them.
bool CheckModules(mlt_repository repository, const char* folder)
{
    bool usable = true;
    for (const NeededModule& needed : kNeededModules) {
        if (Registered(repository, needed))
            continue;
        mlt_log_error(nullptr, "[VXMLCore] the MLT module \"%s\" (libmlt%s.so) is missing from %s or did not load: %s\n",
                      needed.module, needed.module, folder && *folder ? folder : "MLT's folder",
                      needed.without ? needed.without : "the framework core does not start");
        usable = usable && needed.without;
    }
    return usable;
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

    // Only the first start loads the modules (a second answers the running core).
    const bool starting = mlt_factory_repository() == nullptr;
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
    if (repository && starting && !CheckModules(repository, mlt_factory_directory())) {
        mlt_factory_close();
        return nullptr;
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
