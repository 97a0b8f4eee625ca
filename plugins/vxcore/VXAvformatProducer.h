// CVXAvformatProducer: the "VXCORE.avformat" producer service, MLT's avformat
// producer with the decoder chosen by a "\?hwaccel=<decoder>" suffix of the
// resource, falling back to software decoding when that decoder cannot be
// had here, and carrying the media's facts from its creation (see
// CVXAvformatFacts). Stateless; any thread.
#pragma once

#include <string>

#include <framework/mlt.h>

class CVXAvformatProducer {
public:
    // The service's init callback: (profile, type, id, resource).
    static void* Create(mlt_profile profile, mlt_service_type type, const char* id,
                        const void* resource);

    // The resource split into the file and its query, without the decoder
    // choice ("hwaccel", "hwaccel_device").
    struct Request {
        std::string file;
        std::string query;
        std::string decoder;
        std::string device;
    };
    static Request Parse(const std::string& resource);

private:
    static bool Available(const Request& request);
    static std::string Resource(const Request& request, bool hardware);
};
