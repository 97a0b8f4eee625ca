// CVXColorFilter: the base of the six colour filter classes; it adds nothing
// to the engine filter. Owned like every engine filter; user-interface thread.
#pragma once

#include "VXIEFilter.h"

class VX_API CVXColorFilter : public CVXIEFilter {
public:
    ~CVXColorFilter() override;

protected:
    explicit CVXColorFilter(CVXMIFilter* filter) : CVXIEFilter(filter) {}
};
