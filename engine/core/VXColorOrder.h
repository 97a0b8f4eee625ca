// Brings the blue-first pictures of our picture producers (frame property
// "rgb_corder" 1) into the framework's red-first order where they leave the
// producer: the framework's own services (tracks, mixes, scalers, the
// preview's frame) neither read nor keep that property and would show red as
// blue. The GL effects read the property and find the order already usual.
#pragma once

#include <framework/mlt.h>

#include "VXDefs.h"

// Attaches the order filter to producer (once); 1 when it is attached.
// Exported for the engine's tests.
VX_API int VXI_AttachColorOrderFilter(mlt_producer producer);
