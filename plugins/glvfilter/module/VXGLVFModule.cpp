// The GL effects module libmltvxglvfilter.so: the manager filter
// "VXGLVFilter", which every service of the module shares, and the time-warp
// producer "VXSERVICE.TimeWarp". The effect services register here beside them.
#include <framework/mlt.h>

#include "VXDefs.h"
#include "VXGLVFManager.h"
#include "VXGLVFTimeWarp.h"

extern "C" VX_API void mlt_register(mlt_repository repository)
{
    MLT_REGISTER(mlt_service_filter_type, "VXGLVFilter", VXGLVF_ManagerFilterInit);
    MLT_REGISTER(mlt_service_producer_type, "VXSERVICE.TimeWarp", VXGLVF_TimeWarpProducerInit);
}
