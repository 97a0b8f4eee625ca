// The normalising resize and resample filters and the motion and text
// filters. For now they keep the sizes and pictures they are given: frames
// pass them unchanged (the loader's normalisation still finds them first).
#include "VXGLVFManager.h"
#include "VXGLVFServices.h"

namespace {

mlt_filter NewMotionFilter()
{
    mlt_filter filter = VXGLVF_NewServiceFilter();
    if (filter) {
        mlt_properties props = MLT_FILTER_PROPERTIES(filter);
        mlt_properties_set_int(props, "RotateAngle", 360);
        mlt_properties_set_double(props, "Maximum.Resize", 2.0);
    }
    return filter;
}

} // namespace

void* VXGLVF_Resize_Init(mlt_profile, mlt_service_type, const char*, const void*)
{
    return VXGLVF_NewServiceFilter();
}

void* VXGLVF_Scale_Init(mlt_profile, mlt_service_type, const char*, const void*)
{
    return VXGLVF_NewServiceFilter();
}

void* VXGLVF_Motion_Init(mlt_profile, mlt_service_type, const char*, const void*)
{
    return NewMotionFilter();
}

void* VXGLVF_Text_Init(mlt_profile, mlt_service_type, const char*, const void*)
{
    mlt_filter filter = NewMotionFilter();
    // The largest texture side; 0 until the GL side is initialised.
    if (filter)
        mlt_properties_set_int(MLT_FILTER_PROPERTIES(filter), "max_tex_size", VXGLVF_GetManager(0)->GetMaxTexSize());
    return filter;
}
