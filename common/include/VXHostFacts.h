// The few facts about the running host that the lower layers (graphic
// objects, framework producers, the plug-ins) ask of the engine: preview and
// output sizes, fitting, export state and export values. The engine
// registers its answers when it loads and withdraws them before it unloads;
// without an engine (melt, tests) there are none and callers keep their
// defaults. Readers on any thread take the registered facts as they are.
#pragma once

#include "VXDefs.h"

struct ST_SIZE;

class CVXHostFacts {
public:
    virtual ~CVXHostFacts() = default;
    // As the engine interface's calls of the same names.
    virtual int GetExportState(int* grab) = 0;
    virtual void GetPreviewSize(int* size, int* isExport) = 0;
    virtual void GetOutputSize(int* size, int* isExport) = 0;
    virtual void FitSize(ST_SIZE* in, ST_SIZE* out) = 0;
    virtual int GetExportValue(int kind, int key, void* out) = 0;
};

// Null withdraws them.
VX_API void VXHost_SetFacts(CVXHostFacts* facts);
VX_API CVXHostFacts* VXHost_Facts();
