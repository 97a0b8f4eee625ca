// The reference renderer of the chain benchmark: Debian's movit, used as a
// black box (its public API only), behind functions that keep its GL loader
// (epoxy) out of the benchmark's own files. Bench thread only, with the
// benchmark's GL context current.
#pragma once

#include <cstdint>
#include <memory>

class MovitReferenceChain {
public:
    virtual ~MovitReferenceChain() = default;
    // Uploads pixels (a new frame) and renders into frameBuffer.
    virtual void Render(const uint8_t* pixels, unsigned frameBuffer) = 0;
};

// Starts movit on the current context; false when it cannot (then the
// reference is left out).
bool MovitReferenceInit();
// RGBA8 postmultiplied input with the BT.709 curve, multiply effects, sRGB
// output with 8-bit dither.
std::unique_ptr<MovitReferenceChain> MovitReferenceMakeChain(int multiplies, int width, int height);

// Two 4:2:0 planar BT.709 limited-range pictures (Y, then Cb, then Cr planes
// in one buffer each) mixed by MixEffect as a cross-fade at progress, sRGB
// output with 8-bit dither.
class MovitReferenceMix {
public:
    virtual ~MovitReferenceMix() = default;
    // Uploads both pictures and renders into frameBuffer.
    virtual void Render(const uint8_t* first, const uint8_t* second, unsigned frameBuffer) = 0;
};
std::unique_ptr<MovitReferenceMix> MovitReferenceMakeMix(float progress, int width, int height);

// One 4:2:0 planar BT.709 limited-range picture through LiftGammaGainEffect,
// SaturationEffect and VignetteEffect at their defaults but a saturation of
// 1.5, sRGB output with 8-bit dither.
class MovitReferenceThree {
public:
    virtual ~MovitReferenceThree() = default;
    // Uploads the picture and renders into frameBuffer.
    virtual void Render(const uint8_t* picture, unsigned frameBuffer) = 0;
};
std::unique_ptr<MovitReferenceThree> MovitReferenceMakeThree(int width, int height);
