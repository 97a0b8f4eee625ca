// CVXLoader: the "VXCORE.loader" producer service. Chooses the producer for a
// resource from the format table "custom.format.loader" and attaches the
// normalising filters of the filter table "custom.filter.loader" (both global
// data properties; MLT's loader.dict and loader.ini stand in when a table is
// not set), then the image and audio converters. Stateless; any thread.
#pragma once

#include <framework/mlt.h>

class CVXLoader {
public:
    // The service's init callback: (profile, type, id, resource).
    static void* Create(mlt_profile profile, mlt_service_type type, const char* id,
                        const void* resource);

private:
    static mlt_producer CreateProducer(mlt_profile profile, const char* resource);
    static mlt_producer CreateFromList(mlt_profile profile, const char* resource,
                                       const char* services);
    static void AttachNormalisers(mlt_profile profile, mlt_producer producer);
    static void AttachConverters(mlt_profile profile, mlt_producer producer);
    // Attaches filter "id[:argument]" unless one with that id is there;
    // created becomes 1 when it is there afterwards.
    static void AttachFilter(mlt_profile profile, mlt_producer producer, const char* effect,
                             int& created);
};
