#include "ZEMediaThumb.h"

#include <memory>

#include "VXInterface.h"
#include "VXMIDefs.h"
#include "ZEBitmap.h"
#include "ZEDib.h"
#include "ZEItemData.h"
#include "ZEMediaData.h"
#include "ZEScale.h"

CZEBitmap* ZE_RenderMediaThumb(CVXIFObject* producer, int kind)
{
    CVXInterface* engine = ZE_GetEngine();
    if (!engine || !producer || kind == 4 || kind == 10)
        return nullptr;
    SVX_IMGDATA image;
    CVXIFObject* frame = engine->RenderFrameImage(producer, 0, 2, &image);
    if (!frame)
        return nullptr;
    std::unique_ptr<CZEBitmap> picture;
    if (image.pixels && image.width > 0 && image.height > 0) {
        SZE_RAW_IMAGE raw;
        raw.format = image.rgbOrder == 0 ? 1 : 0;
        raw.width = image.width;
        raw.height = -image.height; // top-down rows
        raw.pixels = image.pixels;
        const gdi::COLORREF background = 0x1C1C1C;
        picture = std::make_unique<CZEBitmap>();
        if (!picture->CreateFrom(raw, gdi::SIZE{ZE_ScaleInt(142), ZE_ScaleInt(80)}, &background))
            picture.reset();
    }
    engine->ReleaseObject(&frame);
    return picture.release();
}

void ZE_RegisterMediaThumbMaker() { ZE_SetMediaThumbMaker(&ZE_RenderMediaThumb); }
