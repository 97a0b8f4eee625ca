// The GL effects module libmltvxglvfilter.so: every service of the module,
// registered in the module's order (VXGLVFRegister.cpp).
#include <framework/mlt.h>

#include "VXDefs.h"
#include "VXGLVFServices.h"

extern "C" VX_API void mlt_register(mlt_repository repository)
{
    VXGLVF_RegisterServices(repository);
}
