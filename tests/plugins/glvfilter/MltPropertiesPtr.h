// An MLT property list that closes itself, for the tests that hand frame or
// service properties to the chain's functions. Test thread only.
#pragma once

#include <memory>

#include <framework/mlt.h>

namespace vxtest {

struct PropertiesCloser {
    void operator()(mlt_properties p) const { mlt_properties_close(p); }
};
using PropertiesPtr = std::unique_ptr<struct mlt_properties_s, PropertiesCloser>;

} // namespace vxtest
