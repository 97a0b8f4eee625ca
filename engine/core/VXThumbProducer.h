// CVXThumbProducer: a producer opened for thumbnails and frame images that
// may carry a copy of a unit clip's render unit (one reference, released
// with the producer). Owned by the frame image that made it; user-interface
// thread.
#pragma once

#include "VXMIProducer.h"

class VX_API CVXThumbProducer : public CVXMIThumbProducer {
public:
    CVXThumbProducer(CVXMIProfile* profile, const char* service, const char* resource, int flag)
        : CVXMIThumbProducer(profile, service, resource, flag)
    {
    }
    ~CVXThumbProducer() override;

    // Takes over the caller's reference on unit, releasing the one held.
    void SetObjUnit(CVXRObjUnit* unit) override;
    CVXRObjUnit* GetObjUnit() override { return m_pUnit; }

private:
    CVXRObjUnit* m_pUnit = nullptr;
};
