// CVXRTrackClipUnit: the render unit of a cut on a track. A media clip unit
// whose length is that of the whole source the cut was taken from. Made by
// the track for each cut that has none; reference counted; user-interface
// thread.
#pragma once

#include "VXRClipUnit.h"

class VX_API CVXRTrackClipUnit : public CVXRClipUnit {
public:
    explicit CVXRTrackClipUnit(CVXMIProducer* producer) : CVXRClipUnit(producer) {}

    int GetLength() override;
    int GetUnitKind(int* subKind) override;
    CVXRObjUnit* Clone(CVXMIProducer* producer) override;

protected:
    ~CVXRTrackClipUnit() override = default;
};
