// The thumbnail picture of an engine clip: a first-frame picture fitted into
// the media box of its kind, or a dark placeholder. The clip plant reaches it
// through its media-thumbnail seam once ZE_InstallMediaThumbMaker has run.
// Any thread (the engine renders on the calling thread).
#pragma once

#include "gdi/GdiTypes.h"

class CZEBitmap;
class CVXIFObject;

// The clip's frame at position 0 fitted into box keeping its aspect; null
// without a clip or a rendered frame. The caller owns the picture.
CZEBitmap* ZE_MakeFrameThumb(CVXIFObject* clip, gdi::SIZE box);
// Null for kind 1 and kind 10; kind 4 answers the frame picture (null
// included); other kinds the frame picture or, without one, the 96 x 54
// placeholder. Boxes: 142 x 80 for kinds 2-4, 96 x 54 otherwise, scaled by
// the UI factor.
CZEBitmap* ZE_MakeMediaThumbImage(CVXIFObject* clip, int kind);
// A preset row's picture: PNG resource id fitted (aspect kept, centred)
// into the 96 x 54 tile box scaled by the UI factor; null for id 0 or when
// the resource is missing or no picture (the tile stays blank).
CZEBitmap* ZE_LoadTileThumb(int id);
// Registers ZE_MakeMediaThumbImage as the clip plant's media-thumbnail
// service (ZE_GetMediaThumbImage); repeated calls change nothing.
void ZE_InstallMediaThumbMaker();
