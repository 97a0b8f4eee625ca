// A producer of one colour made by the framework's loader, as an engine
// producer the caller releases (null when the framework has no such colour).
#pragma once

#include "VXMIProfile.h"
#include "VXRProducer.h"

namespace vxtest {

inline CVXRProducer* NewColourProducer(CVXMIProfile* profile, const char* colour)
{
    mlt_producer handle = mlt_factory_producer(profile->GetHandle(), nullptr, colour);
    if (!handle)
        return nullptr;
    auto* producer = new CVXRProducer(handle);
    mlt_producer_close(handle);
    return producer;
}

} // namespace vxtest
