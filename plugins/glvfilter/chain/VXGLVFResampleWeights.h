// CVXGLVFResampleWeights: the Lanczos-3 weights of one resampling pass, one
// row of (weight, source position) taps per destination pixel of a loop,
// neighbouring taps combined into bilinear fetches where the error stays
// invisible at 8 bits. Owned by its pass; pure, any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "VXDefs.h"

// One tap: the weight and the source position (0..1 across the source).
template <class T>
struct STVXGLVF_TAP {
    T weight;
    T pos;
};

// A half float as stored in GL_RG16F texels.
using VXGLVFHalf = _Float16;

class VX_API CVXGLVFResampleWeights {
public:
    // Source size, destination size, zoom and offset (source pixels) of a
    // pass; texelPrecision is how finely the GPU interpolates between texels
    // (0 or less: exactly). Half floats are tried unless allowHalf is false;
    // UsesHalf tells whether they held.
    bool Compute(int source, int destination, float zoom, float offset, float texelPrecision,
                 bool allowHalf);

    // Taps per row after combining, rows (destination pixels per loop), loops.
    int GetSamples() const { return m_nSamples; }
    int GetRows() const { return m_nRows; }
    int GetLoops() const { return m_nLoops; }
    // Taps per row and radius before combining.
    int GetRawTaps() const { return m_nRawTaps; }
    bool UsesHalf() const { return !m_half.empty(); }

    const std::vector<STVXGLVF_TAP<VXGLVFHalf>>& GetHalf() const { return m_half; }
    const std::vector<STVXGLVF_TAP<float>>& GetFloat() const { return m_float; }
    const std::vector<STVXGLVF_TAP<float>>& GetRaw() const { return m_raw; }

    // Lanczos-3 kernel as the table interpolates it (0 beyond 3).
    static float Kernel(float x);

private:
    void Clear();

    int m_nSamples = 0;
    int m_nRows = 0;
    int m_nLoops = 0;
    int m_nRawTaps = 0;
    std::vector<STVXGLVF_TAP<VXGLVFHalf>> m_half;
    std::vector<STVXGLVF_TAP<float>> m_float;
    std::vector<STVXGLVF_TAP<float>> m_raw;
};
