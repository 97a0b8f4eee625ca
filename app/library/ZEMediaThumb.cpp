/*
 * Makes bitmaps from a PNG resource or from a clip's rendered frame, shrunk or enlarged to fit a
 * box with its proportions kept. The media maker picks the box by kind and scale factor, then
 * falls back to a plain tile for some kinds. Each bitmap returned is new and the caller's to
 * delete.
 */
#include "ZEMediaThumb.h"

#include <cstdlib>
#include <memory>

#include "VXInterface.h"
#include "VXMIDefs.h"
#include "ZEBitmap.h"
#include "ZEItemData.h"
#include "ZEMediaData.h"
#include "ZEScale.h"

namespace {

constexpr gdi::SIZE kPlaceholder {96, 54};
constexpr gdi::COLORREF kPlaceholderColor = 0x1C1C1C;

// Adding 0.5 rounds to the nearest pixel: 54 at 1.25 is 67.5 and gives 68.
int ScaledSide(int side, double factor) { return factor == 1.0 ? side : int(side * factor + 0.5); }

} // namespace

CZEBitmap* ZE_LoadTileThumb(int id)
{
    if (id <= 0)
        return nullptr;
    const double factor = ZE_GetScaleFactor();
    const gdi::SIZE box{int(96 * factor + 0.5), int(54 * factor + 0.5)};
    auto picture = std::make_unique<CZEResBitmap>();
    return picture->LoadPngResourceSized(id, box, nullptr, true, true) ? picture.release() : nullptr;
}

CZEBitmap* ZE_MakeFrameThumb(CVXIFObject* clip, gdi::SIZE box)
{
    CVXInterface* engine = ZE_GetEngine();
    if (!clip || !engine || box.cx <= 0 || box.cy <= 0)
        return nullptr;
    SVX_IMGDATA image;
    CVXIFObject* frame = engine->RenderFrameImage(clip, 0, 2, &image);
    if (!frame)
        return nullptr;
    CZEBitmap* picture = nullptr;
    const int w = std::abs(image.width), h = std::abs(image.height);
    if (image.pixels && w > 0 && h > 0) {
        // The smaller ratio wins, so the whole frame fits. 1920x1080 in 142x80 takes sx: the
        // height 79.875 is cut to 79, and the added row makes 80.
        const double sx = double(box.cx) / w, sy = double(box.cy) / h;
        gdi::SIZE size;
        if (sy > sx)
            size = {int(w * sx), int(h * sx) + 1};
        else
            size = {int(w * sy), int(h * sy)};
        // The engine's rows run top-down (a negative height says so).
        const SZE_RAW_IMAGE raw {image.rgbOrder == 0 ? 1 : 0, w, -h, image.pixels};
        picture = new CZEBitmap;
        // A very narrow frame can shrink to zero width, which yields no picture.
        if (size.cx <= 0 || size.cy <= 0 || !picture->CreateFrom(raw, size, nullptr)) {
            delete picture;
            picture = nullptr;
        }
    }
    engine->ReleaseObject(&frame);
    return picture;
}

CZEBitmap* ZE_MakeMediaThumbImage(CVXIFObject* clip, int kind)
{
    if (kind == 1)
        return nullptr;
    const double factor = ZE_GetScaleFactor();
    const bool media = kind >= 2 && kind <= 4;
    const gdi::SIZE box {ScaledSide(media ? 142 : 96, factor), ScaledSide(media ? 80 : 54, factor)};
    if (clip) {
        // With a clip, kind 4 may return null and kind 10 does; without one, both get the
        // placeholder.
        if (kind == 4)
            return ZE_MakeFrameThumb(clip, box);
        if (kind == 10)
            return nullptr;
        if (CZEBitmap* picture = ZE_MakeFrameThumb(clip, box))
            return picture;
    }
    return new CZEBitmap(kPlaceholder, kPlaceholderColor, 255);
}

void ZE_InstallMediaThumbMaker() { ZE_SetMediaThumbMaker(&ZE_MakeMediaThumbImage); }
