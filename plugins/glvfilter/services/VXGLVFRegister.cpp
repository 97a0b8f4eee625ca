/*
 * Enters the module's services in an MLT repository by type, id and init callback. Each entry goes
 * through one registrar function pointer, which is also handed to the five list functions, so a
 * single substitute sees them all.
 */
#include "VXGLVFManager.h"
#include "VXGLVFServices.h"
#include "VXGLVFTimeWarp.h"
#include "vxmlcore.h"

namespace {

// The wrapped init takes its argument as char*, while MLT's callback type passes const void*. The
// adapter supplies the matching signature, so no function pointer has to be cast.
void* ManagerInit(mlt_profile profile, mlt_service_type type, const char* id, const void* arg)
{
    return VXGLVF_ManagerFilterInit(profile, type, id, static_cast<char*>(const_cast<void*>(arg)));
}

void* TimeWarpInit(mlt_profile profile, mlt_service_type type, const char* id, const void* arg)
{
    return VXGLVF_TimeWarpProducerInit(profile, type, id, static_cast<char*>(const_cast<void*>(arg)));
}

} // namespace

void VXGLVF_RegisterServices(mlt_repository repository, VXGLVF_Registrar registrar)
{
    // Settled before the first entry, because the list functions below receive this same pointer.
    if (!registrar)
        registrar = vxmlcore_repository_register;
    registrar(repository, mlt_service_filter_type, "VXGLVFilter", ManagerInit);
    registrar(repository, mlt_service_filter_type, "movit.convert", VXGLVF_ConvertFilterInit);
    registrar(repository, mlt_service_filter_type, "VXGLVF.Resize", VXGLVF_Resize_Init);
    registrar(repository, mlt_service_filter_type, "VXGLVF.Resample", VXGLVF_Scale_Init);
    registrar(repository, mlt_service_filter_type, "VXGLVF.Text", VXGLVF_Text_Init);
    registrar(repository, mlt_service_filter_type, "VXGLVF.Motion", VXGLVF_Motion_Init);
    registrar(repository, mlt_service_producer_type, "VXSERVICE.TimeWarp", TimeWarpInit);
    VXGLVF_RegisterBackgrounds(repository, registrar);
    VXGLVF_RegisterShapes(repository, registrar);
    VXGLVF_RegisterFilters(repository, registrar);
    VXGLVF_RegisterTransitions(repository, registrar);
    VXGLVF_RegisterTransfilters(repository, registrar);
}
