// Memory for 32-bit pictures (window surfaces and bitmaps). Opening a dialog
// makes dozens of window surfaces and paint buffers, and closing one frees
// them: memory mapped afresh for each costs a page fault on first touch of
// every 4 KiB. Stores of 64 KiB and more come from a pool of freed ones (up
// to 64 MiB kept, the oldest unmapped first), whose pages are already in;
// smaller ones from the heap, which reuses its blocks the same way. Any
// thread.
#pragma once

#include <cstddef>

#include <QImage>

#include "VXDefs.h"

namespace gdi {

// A premultiplied 32-bit image whose pixels are not cleared: they may hold an
// earlier picture. ready: a store mapped afresh has its pages put in at once
// (a surface about to be drawn whole). Null when memory is short.
VX_API QImage NewPixelStore(int width, int height, bool ready = false);

// The bytes of freed stores the pool holds (for tests).
VX_API size_t PooledPixelBytes();

} // namespace gdi
