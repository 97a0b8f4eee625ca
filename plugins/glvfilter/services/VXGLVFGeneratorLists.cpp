// The background, shape and transition lists and the callbacks of
// "VXGLVF.Shape.Mask.Blur", which the generator services fill: until then the
// lists register nothing and the mask blur passes its frames through.
#include "VXGLVFManager.h"
#include "VXGLVFServices.h"

void VXGLVF_RegisterBackgrounds(mlt_repository, VXGLVF_Registrar) {}

void VXGLVF_RegisterShapes(mlt_repository, VXGLVF_Registrar) {}

void* VXGLVF_ShapeMaskBlur_Init(mlt_profile, mlt_service_type, const char*, const void*)
{
    // A filter without a process callback leaves its frames as they are.
    return VXGLVF_NewServiceFilter();
}
