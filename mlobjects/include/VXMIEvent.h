// CVXMIEvent: one listener registered on a framework properties object, as
// SetEvtListener hands it out. Holds one reference on the event, dropped by
// the destructor; owned by the caller of SetEvtListener, any one thread.
#pragma once

#include <framework/mlt.h>

#include "VXDefs.h"

class VX_API CVXMIEvent {
public:
    // Takes a reference of its own; null is kept as null.
    explicit CVXMIEvent(mlt_event event);
    CVXMIEvent(const CVXMIEvent&) = delete;
    CVXMIEvent& operator=(const CVXMIEvent&) = delete;
    virtual ~CVXMIEvent();

    void Block();
    void Unblock();
    mlt_event GetHandle() const { return m_hEvent; }

private:
    mlt_event m_hEvent = nullptr;
};
