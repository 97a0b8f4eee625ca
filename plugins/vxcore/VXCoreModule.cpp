// The core module libmltvxcore.so: our loader, avformat producer and volume filter.
#include <cstdlib>

#include "VXAvformatProducer.h"
#include "VXEncodePauseFilter.h"
#include "VXLoader.h"
#include "VXPitchFilter.h"
#include "VXVolumeFilter.h"
#include "vxmlcore.h"

extern "C" VX_API void mlt_register(mlt_repository repository)
{
    vxmlcore_repository_register(repository, mlt_service_producer_type, VXMLCORE_LOADER,
                                 CVXLoader::Create);
    vxmlcore_repository_register(repository, mlt_service_producer_type, "VXCORE.avformat",
                                 CVXAvformatProducer::Create);
    vxmlcore_repository_register(repository, mlt_service_filter_type, "VXAF.Volume",
                                 CVXVolumeFilter::Create);
    vxmlcore_repository_register(repository, mlt_service_filter_type, "VXAF.STPitch", CVXPitchFilter::Create);
    vxmlcore_repository_register(repository, mlt_service_filter_type, "VXCORE.EncodePause",
                                 CVXEncodePauseFilter::Create);
    // Any start on a folder holding this module loads resources through our
    // loader, unless the user chose another.
    if (!getenv("MLT_PRODUCER"))
        mlt_environment_set("MLT_PRODUCER", VXMLCORE_LOADER);
}
