// CVXVEffectFilter: the base of the 194 video effect classes; it adds nothing
// to the engine filter. Owned like every engine filter; user-interface thread.
#pragma once

#include "VXIEFilter.h"

class VX_API CVXVEffectFilter : public CVXIEFilter {
public:
    ~CVXVEffectFilter() override;

protected:
    explicit CVXVEffectFilter(CVXMIFilter* filter) : CVXIEFilter(filter) {}
};
