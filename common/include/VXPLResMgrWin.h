// CVXPLResMgrWin: the resource manager VXI_CreateResMgr makes, decoding
// pictures into gdi::Image (QImage ARGB32) objects. Owned by whoever made it
// (the process-wide one by VXI_CreateResMgr); any thread may call it.
#pragma once

#include "VXDefs.h"
#include "VXResMgr.h"

class VX_API CVXPLResMgrWin : public CVXResMgr {
public:
    using CVXResMgr::CVXResMgr;
    ~CVXPLResMgrWin() override;

    void* LoadImage(unsigned index, ST_SIZE* outSize) override;
    void ReleaseImage(void** image) override;
};
