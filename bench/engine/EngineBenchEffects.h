// The three GL effects of the benchmarks' effects cases (a colour, a blur, a
// vignette), attached as the engine's filter wrapper makes them.
#pragma once

#include <cstring>
#include <memory>
#include <vector>

#include <framework/mlt.h>

#include "VXMIFilter.h"
#include "VXMIProfile.h"
#include "VXRProducer.h"

namespace vxbench {

// The saturation at 150 (level 1.5), the blur at its default 50, the circle
// vignette.
inline constexpr const char* kEffects[] = {"VXGLVF.Saturation", "VXGLVF.Blur", "VXGLVF.Vignette.Circle"};

// Attaches each service of ids to producer, the filters kept in filters;
// false when one is missing.
template <class Ids>
bool AttachEffects(CVXMIProfile* profile, CVXRProducer* producer, const Ids& ids,
                   std::vector<std::unique_ptr<CVXMIFilter>>& filters)
{
    for (const char* id : ids) {
        filters.push_back(std::make_unique<CVXMIFilter>(profile, id));
        if (!filters.back()->GetFilterHandle())
            return false;
        if (std::strcmp(id, "VXGLVF.Saturation") == 0)
            filters.back()->Set("ivalue", 150);
        mlt_producer_attach(producer->GetProducerHandle(), filters.back()->GetFilterHandle());
    }
    return true;
}

} // namespace vxbench
