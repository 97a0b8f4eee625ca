// CVXRCTrack: a track of the part tractor (the track-clip preview). Its cuts
// get no units and no object types, and removal is the plain play-list one.
// User-interface thread.
#pragma once

#include "VXTrack.h"

class VX_API CVXRCTrack : public CVXTrack {
public:
    explicit CVXRCTrack(CVXMIProfile* profile) : CVXTrack(profile) {}

    int Remove(int index) override { return RemoveCut(index); }
    void CreateClipUnit(int) override {}

protected:
    void UpdateObjectType(CVXMIProducer*, CVXMIProducer*) override {}
};
