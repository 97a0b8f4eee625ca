// The audio levels the timeline's audio items draw their waveform from: one
// level (0..256) per source frame of a media, read from the engine once per
// media and kept in a list the window owns. An item holds a record by shared
// ownership while it draws, so dropping the list never pulls the levels from
// under a paint. The thumbnail maker takes the reading over (on its worker)
// once it lands; the list is its stand-in and reads on the UI thread.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "VXArray.h"

class CVXIFObject;
class CZEMediaData;

struct SZE_AUDIO_LEVELS {
    CVXArray<int> levels; // one per source frame
    float frameRate = 0;
};

class CZEAudioLevelList {
public:
    // The levels of media (read through its engine object on first use);
    // null when the engine reads none.
    std::shared_ptr<const SZE_AUDIO_LEVELS> Get(CZEMediaData* media);
    // Forgets every record (the items drawing keep theirs).
    void Clear();
    int GetCount() const;

private:
    mutable std::mutex m_lock;
    std::map<const CZEMediaData*, std::shared_ptr<const SZE_AUDIO_LEVELS>> m_records;
};
