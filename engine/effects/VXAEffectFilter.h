// CVXAEffectFilter: the base of the four audio effect classes (fade in, fade
// out, gain, audio wave); it adds nothing to the engine filter. Owned like
// every engine filter; user-interface thread.
#pragma once

#include "VXIEFilter.h"

class VX_API CVXAEffectFilter : public CVXIEFilter {
public:
    ~CVXAEffectFilter() override;

protected:
    explicit CVXAEffectFilter(CVXMIFilter* filter) : CVXIEFilter(filter) {}
};
