// The render-unit factory and the project profile the units make their
// filters on. The engine sets the profile (its preview profile) and clears it
// before the profile goes; user-interface thread.
#pragma once

#include <memory>

#include "VXDefs.h"

class CVXMIProducer;
class CVXMIProfile;
class CVXRObjUnit;

// A new unit (one reference, the caller's) for a producer of the object type,
// or null for a type without a unit family built.
VX_EXTERN_C CVXRObjUnit* VXRender_NewObjUnit(CVXMIProducer* producer, int objectType, int subId,
                                             int* extra);

// The engine's project profile (not owned); null clears it.
VX_API void VXRender_SetProjectProfile(CVXMIProfile* profile);
VX_API CVXMIProfile* VXRender_GetProjectProfile();

// The profile a unit makes its filters on: the project profile, or while the
// engine has set none, the producer's own profile (a view owned here).
class VX_API VXRenderProfileRef {
public:
    explicit VXRenderProfileRef(CVXMIProducer* producer);
    ~VXRenderProfileRef();
    VXRenderProfileRef(const VXRenderProfileRef&) = delete;
    VXRenderProfileRef& operator=(const VXRenderProfileRef&) = delete;

    CVXMIProfile* Get() const { return m_pProfile; }

private:
    CVXMIProfile* m_pProfile = nullptr;
    std::unique_ptr<CVXMIProfile> m_pOwnView;
};
