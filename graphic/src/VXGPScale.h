// The window's picture scaled on the CPU as the GL draw samples it: bilinear,
// each pixel's centre mapped into the picture, clamped at its edges. On a
// software rasteriser two GL passes and a read-back cost several times this.
#pragma once

#include <QImage>

// Scales from (opaque, 4 bytes a pixel) into the width x height box of to
// whose top left is (x, y); the box must lie inside to, both images of the
// same 4-byte format.
void VXGP_ScaleInto(const QImage& from, QImage& to, int x, int y, int width, int height);
