#include "VXRPlacement.h"

#include "VXEngineHandler.h"
#include "VXInterface.h"

ST_FPOINT VXRender_AlignedOffset(int alignment, float w, float h, ST_SIZE page)
{
    ST_FPOINT offset;
    if (page.width <= 0 || page.height <= 0)
        return offset;
    const float pageW = float(page.width), pageH = float(page.height);
    if (alignment == 2 || alignment == 5 || alignment == 8)
        offset.x = 0.5f - w * 0.5f / pageW;
    else if (alignment == 3 || alignment == 6 || alignment == 9)
        offset.x = 1.0f - w / pageW;
    if (alignment == 4 || alignment == 5 || alignment == 6)
        offset.y = 0.5f - h * 0.5f / pageH;
    else if (alignment == 7 || alignment == 8 || alignment == 9)
        offset.y = 1.0f - h / pageH;
    return offset;
}

ST_SIZE VXRender_PageSize()
{
    int size[2] = {0, 0};
    if (g_pEngIFHandler)
        g_pEngIFHandler->GetPreviewSize(size, nullptr);
    return {size[0], size[1]};
}
