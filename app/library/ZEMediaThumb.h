// The media bin's tile pictures: the first frame of a picture or video
// rendered by the engine at the tile's size (142 x 80 at 100 %); audio has
// none (the tile shows its default). Registered as the media records'
// thumbnail maker (ZE_SetMediaThumbMaker). UI thread only.
#pragma once

class CVXIFObject;
class CZEBitmap;

// A new picture (the caller's), or null.
CZEBitmap* ZE_RenderMediaThumb(CVXIFObject* producer, int kind);
void ZE_RegisterMediaThumbMaker();
