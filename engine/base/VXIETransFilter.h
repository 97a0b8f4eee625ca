// CVXIETransFilter: a transition filter on one track's play list as the host
// edits it (CVXIFTransFilter): value 0 is the variant "type", value 1 the
// "side" the host links it to (1 a clip's start, 2 its end, 16 a cut), which
// the play list reads (vxmlcore.h). Base of the effect library's
// transition-filter classes; owns its framework transition filter. Made by
// VXEffect_CreateTransFilter, deleted by ReleaseTransFilter; user-interface
// thread.
#pragma once

#include "VXIEFeatureUnit.h"
#include "VXMITransFilter.h"

struct SVX_TRANSFILTER_VALUES {
    static constexpr const char* kNames[] = {"type", "side"};
};

extern template class VX_API CVXIEFeatureUnit<CVXIFTransFilter, CVXMITransFilter, SVX_TRANSFILTER_VALUES>;

class VX_API CVXIETransFilter
    : public CVXIEFeatureUnit<CVXIFTransFilter, CVXMITransFilter, SVX_TRANSFILTER_VALUES> {
public:
    explicit CVXIETransFilter(std::unique_ptr<CVXMITransFilter> filter) : CVXIEFeatureUnit(std::move(filter)) {}
    explicit CVXIETransFilter(const char* service) : CVXIEFeatureUnit(service) {}

    CVXMITransFilter* GetTransFilter() const { return GetWrapper(); }
};
