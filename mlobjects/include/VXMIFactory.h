// CVXMIFactory: the object layer's entry into the framework core. Creating it
// starts the core on the program's module folder (or MLT_REPOSITORY when that
// is set) and installs the loader tables the core's loader chooses services
// by; deleting it closes the core. Exactly one exists, made by the engine
// before any other framework object and deleted last, on the engine's loading
// thread.
#pragma once

#include <framework/mlt.h>

#include "VXDefs.h"

class VX_API CVXMIFactory {
public:
    CVXMIFactory();
    CVXMIFactory(const CVXMIFactory&) = delete;
    CVXMIFactory& operator=(const CVXMIFactory&) = delete;
    virtual ~CVXMIFactory();

private:
    // Installs the loader tables as the core's global properties
    // "custom.format.loader" and "custom.filter.loader"; the core frees them
    // when it closes.
    void InitLoader();
    // A new properties object holding one property per row, or null.
    static mlt_properties PropertiesLoad(const char* const* rows, int count);
};
