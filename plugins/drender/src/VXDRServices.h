// The init operations of the module's services, in the order the module
// registers them: (profile, service kind, identifier, argument) -> a new
// framework producer or filter, or null. Any thread that creates services.
#pragma once

#include <framework/mlt.h>

extern "C" {
void* VXDR_TextProducerInit(mlt_profile profile, mlt_service_type type, const char* id, const void* arg);
void* VXDR_GraphicProducerInit(mlt_profile profile, mlt_service_type type, const char* id, const void* arg);
void* VXDR_ImageProducerInit(mlt_profile profile, mlt_service_type type, const char* id, const void* arg);
void* VXDR_ProxyImageProducerInit(mlt_profile profile, mlt_service_type type, const char* id, const void* arg);
void* VXDR_MotionImageProducerInit(mlt_profile profile, mlt_service_type type, const char* id, const void* arg);
void* VXDR_ProxyMotionImageProducerInit(mlt_profile profile, mlt_service_type type, const char* id,
                                        const void* arg);
void* VXDR_MemProducerInit(mlt_profile profile, mlt_service_type type, const char* id, const void* arg);
void* VXDR_ProxyMemProducerInit(mlt_profile profile, mlt_service_type type, const char* id, const void* arg);
void* VXDR_ColorProducerInit(mlt_profile profile, mlt_service_type type, const char* id, const void* arg);
void* VXDR_ShapeProducerInit(mlt_profile profile, mlt_service_type type, const char* id, const void* arg);
void* VXDR_BackgroundFilterInit(mlt_profile profile, mlt_service_type type, const char* id, const void* arg);
}

// One row of the module's service table.
struct SVX_DR_SERVICE {
    mlt_service_type type;
    const char* id;
    mlt_register_callback init;
};
// The thirteen services in registration order (the filter last).
const SVX_DR_SERVICE* VXDR_ServiceTable(int& count);

// Shared body of the three memory producers: blank frames for seconds.
mlt_producer VXDR_NewMemProducer(mlt_profile profile, double seconds);
