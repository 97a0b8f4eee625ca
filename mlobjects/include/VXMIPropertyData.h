// CVXMIPropertyData: takes over the value of one data property together with
// the destructor it was stored with; the properties keep pointing at the data
// but no longer free it, this object frees it once. Not copied; owned by its
// maker, one thread at a time.
#pragma once

#include <framework/mlt.h>

#include "VXDefs.h"

class VX_API CVXMIPropertyData {
public:
    // Holds null and frees nothing when the property is missing; holds no
    // destructor when the data was already taken over.
    CVXMIPropertyData(const char* name, mlt_properties properties);
    CVXMIPropertyData(const CVXMIPropertyData&) = delete;
    CVXMIPropertyData& operator=(const CVXMIPropertyData&) = delete;
    ~CVXMIPropertyData();

    void* GetData() const { return m_pData; }

private:
    mlt_destructor m_pDestructor = nullptr;
    void* m_pData = nullptr;
};
