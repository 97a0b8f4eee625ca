// The track section of the project file ("CRTrackArr"): the map from a clip
// index saved in the media bin's section to the media's (kind, pool index)
// now, and the helpers the dock, the timeline window and the rows share.
// UI thread.
#pragma once

#include <map>
#include <utility>

class CZEClipMgr;
namespace tinyxml2 {
class XMLElement;
}

// Saved clip index -> (media kind as saved, index in its pool now).
using CZEClipIndexMap = std::map<int, std::pair<int, int>>;

// Every pool media's tag becomes its index in its pool, the "ClipIndex" the
// track items write and the media bin's section keeps in the same order.
void ZE_TagPoolMedia(CZEClipMgr* manager);
// "Range" as "s:e"; false unless it is two integers.
bool ZE_ParseFrameRange(const char* text, int& start, int& end);
