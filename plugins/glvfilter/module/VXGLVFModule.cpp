// The GL effects module libmltvxglvfilter.so: the manager filter
// "VXGLVFilter", which every service of the module shares. The effect services
// register here beside it.
#include <framework/mlt.h>

#include "VXDefs.h"
#include "VXGLVFManager.h"

extern "C" VX_API void mlt_register(mlt_repository repository)
{
    MLT_REGISTER(mlt_service_filter_type, "VXGLVFilter", VXGLVF_ManagerFilterInit);
}
