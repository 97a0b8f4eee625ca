// The loader's two tables: the global properties the factory installs, or
// MLT's own files in their place. Any thread; the fallbacks are loaded once
// per factory start and freed when it closes.
#pragma once

#include <framework/mlt.h>

namespace vxcore {

// Pattern → comma-separated producer services, in order of preference.
mlt_properties FormatTable();
// Role → comma-separated filter services, in order of preference.
mlt_properties FilterTable();

} // namespace vxcore
