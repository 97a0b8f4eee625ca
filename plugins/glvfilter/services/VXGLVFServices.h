// The effects module's services: the registration lists that mlt_register
// runs, in order, and the init callbacks of the services other files serve.
// Registration creates nothing; the callbacks run on MLT's threads.
#pragma once

#include <framework/mlt.h>

// How a list registers one service (vxmlcore_repository_register by default;
// tests pass a recorder).
using VXGLVF_Registrar = void (*)(mlt_repository repository, mlt_service_type type, const char* id,
                                  mlt_register_callback init);

// Every service of the module, in the module's order: the manager filter,
// the conversion service, the resize, resample, text and motion filters, the
// time-warp producer, then the background, shape, filter, transition and
// transition-filter lists.
void VXGLVF_RegisterServices(mlt_repository repository, VXGLVF_Registrar registrar = nullptr);

// The lists (each registers through registrar).
void VXGLVF_RegisterBackgrounds(mlt_repository repository, VXGLVF_Registrar registrar);
void VXGLVF_RegisterShapes(mlt_repository repository, VXGLVF_Registrar registrar);
void VXGLVF_RegisterFilters(mlt_repository repository, VXGLVF_Registrar registrar);
void VXGLVF_RegisterTransitions(mlt_repository repository, VXGLVF_Registrar registrar);
void VXGLVF_RegisterTransfilters(mlt_repository repository, VXGLVF_Registrar registrar);

// "movit.convert": the conversion between CPU pictures and the GL chain.
void* VXGLVF_ConvertFilterInit(mlt_profile profile, mlt_service_type type, const char* id, const void* arg);
// "VXGLVF.Resize", "VXGLVF.Resample", "VXGLVF.Text", "VXGLVF.Motion".
void* VXGLVF_Resize_Init(mlt_profile profile, mlt_service_type type, const char* id, const void* arg);
void* VXGLVF_Scale_Init(mlt_profile profile, mlt_service_type type, const char* id, const void* arg);
void* VXGLVF_Text_Init(mlt_profile profile, mlt_service_type type, const char* id, const void* arg);
void* VXGLVF_Motion_Init(mlt_profile profile, mlt_service_type type, const char* id, const void* arg);
// "VXGLVF.Saturation": the core saturation filter.
void* VXGLVF_Saturation_Init(mlt_profile profile, mlt_service_type type, const char* id, const void* arg);
// "VXGLVF.Shape.Mask.Blur" (served with the shapes).
void* VXGLVF_ShapeMaskBlur_Init(mlt_profile profile, mlt_service_type type, const char* id, const void* arg);

// A new filter of the module: the manager reference "VXGLVFilter" taken;
// null without a manager or filter.
mlt_filter VXGLVF_NewServiceFilter();
