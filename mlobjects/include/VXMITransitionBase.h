// CVXMITransitionBase: what transitions and transition filters share (a
// service of one accepted type with an in and out section that re-times with
// the project's frame rate), generated for each kind from its Kind record of
// core calls. Holds one reference on its service; owned by its maker, edited
// on the user-interface thread.
#pragma once

#include "VXGeometry.h"
#include "VXMIService.h"

class CVXMIProfile;

template <typename Kind>
class CVXMITransitionBase : public CVXMIService {
public:
    using Handle = typename Kind::Handle;

    // Holds service (with a reference of its own) when it is of this kind,
    // else nothing.
    explicit CVXMITransitionBase(CVXMIService* service);
    // Adopts what the core makes for id (nothing when it has no such service).
    CVXMITransitionBase(CVXMIProfile* profile, const char* id, const void* argument);
    ~CVXMITransitionBase() override;

    // Closes the held service, then holds service as the first constructor.
    void SetService(CVXMIService* service);
    void SetSection(int in, int out);
    void GetSection(int& in, int& out) const;
    void GetSection(ST_SECTION& section) const;
    int GetLength() const;
    // Re-times the section to the new rate (also when the rates are equal).
    void ReCalcDuration(double oldRate, double newRate);

protected:
    Handle Held() const { return static_cast<Handle>(m_hHandle); }

private:
    void Hold(CVXMIService* service);
    void Close();
};
