// The export's preview pictures: a frame's picture as the encoder took it,
// turned into RGBA for the host.
#pragma once

#include <cstdint>

// Converts a packed 4:2:2 Y'CbCr picture (Y0 Cb Y1 Cr, width even) of
// width x height into RGBA (alpha 255) at rgba, through the matrix of the
// framework colour space number colorspace (601 or 470 BT.601, 240 SMPTE
// 240M, 2020 BT.2020, anything else BT.709) at studio or full range.
void VXExport_PackedToRGBA(const uint8_t* packed, int width, int height, int colorspace, bool fullRange,
                           uint8_t* rgba);
