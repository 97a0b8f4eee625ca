// The framework core started as the engine starts it: on the program's module
// folder, whose "VXCORE.loader" gives every clip the loader tables'
// normalising filters ("VXGLVF.Resample", "VXGLVF.Resize"). Without it clips
// get MLT's CPU normalisers and a benchmark measures another path than the
// program's (exports came out upside down on it).
#pragma once

#include <cstring>

#include <framework/mlt.h>

#include "VXLog.h"
#include "VXMIFactory.h"
#include "vxmlcore.h"

namespace vxbench {

// Null when the core runs with the program's loader, else why not. The
// engine's reports go to standard error, so that a case that fails says why.
inline const char* StartCore()
{
    static const bool logging = [] { return CVXLog::Open(nullptr, EVX_LOG_WARNING) != nullptr; }();
    (void)logging;
    // Kept: closing the core ends the process's framework. A case before
    // may have closed it (an engine unloaded): it starts again.
    if (!mlt_factory_repository())
        (void)new CVXMIFactory;
    if (!mlt_factory_repository())
        return "MLT did not start";
    const char* loader = mlt_environment("MLT_PRODUCER");
    if (!loader || std::strcmp(loader, VXMLCORE_LOADER) != 0)
        return "the module folder has no \"VXCORE.loader\" (build the mltvxcore target)";
    return nullptr;
}

} // namespace vxbench
