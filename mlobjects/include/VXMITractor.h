// CVXMITractor: the producer that mixes the timeline's tracks (its
// multitrack) through the transitions planted in its field. Holds one
// reference on its tractor; owned by the engine's timeline, edited on the
// user-interface thread.
#pragma once

#include <framework/mlt.h>

#include "VXMIProducer.h"

class CVXMIField;
class CVXMITransition;

class VX_API CVXMITractor : public CVXMIProducer {
public:
    // Both make a new tractor.
    CVXMITractor();
    explicit CVXMITractor(CVXMIProfile* profile);
    ~CVXMITractor() override;

    virtual mlt_tractor GetTractorHandle() const;

    void SetProfile(CVXMIProfile* profile);
    // A new field wrapper (the caller deletes it); null without a field.
    CVXMIField* GetField() const;
    int GetCount() const;
    // 0 without a tractor or producer, or when the core refuses.
    int SetTrack(mlt_producer producer, int index);
    void Refresh();

protected:
    int InsertTrack(mlt_producer producer, int index);
    // 0 for an index that names no track.
    int RemoveTrack(int index);
    void PlantTransition(CVXMITransition* transition, int aTrack, int bTrack);
};
