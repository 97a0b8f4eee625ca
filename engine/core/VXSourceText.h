// CVXSourceText: the texts with which the engine opens a clip's media on a
// producer (a clip's time-warp resource, the frame-image and audio-level
// readers' own producers): the service to use and numbers in the C locale.
// Stateless; any thread.
#pragma once

#include <string>

class CVXSourceText {
public:
    // "avformat" for a missing service, "avformat-novalidate" and our own
    // "VXCORE.avformat"; any other service as it is.
    static const char* Service(const char* service);
    // value as "%f" would write it in the C locale.
    static std::string Fixed(double value);
    // "%f:%s" of a time-warp speed and the media the warp plays.
    static std::string WarpResource(double speed, const char* resource);
};
