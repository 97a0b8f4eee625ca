// Emptying the media file information record the engine fills (three texts,
// the video and audio blocks and the packed duration): its users call this
// when they are done with a local record, so it can be filled again.
#pragma once

#include "ZEEngInterface.h"

// Frees both blocks (pointers cleared), empties the texts and zeroes the
// duration.
inline void ZE_ClearFileInfoRecord(SZE_MEDIA_INFO& info) { info.Clear(); }
