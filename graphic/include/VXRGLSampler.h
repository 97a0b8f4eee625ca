// CVXRGLSampler: the texture sampling state a sampler state of an effect
// names (filters, wrap modes, anisotropy). Reference-counted: its shader holds
// one reference and each texture it was last applied to holds one. Used on the
// thread holding the graphics context.
#pragma once

#include <cstdint>

#include "VXBase.h"
#include "VXDefs.h"

class CVXGLSamplerData;

class VX_API CVXRGLSampler : public CVXRBase {
public:
    // Nearest filtering with mipmaps, clamped to the edge, anisotropy 1.
    CVXRGLSampler();
    // Shared by counted references, never copied.
    CVXRGLSampler(const CVXRGLSampler&) = delete;
    CVXRGLSampler& operator=(const CVXRGLSampler&) = delete;

    // Reads the entries of a parsed sampler state (keys and values compare
    // case-insensitively, the MIN_/MAG_ filter names case-sensitively); the
    // anisotropy is limited to the context's maximum (1 without the
    // anisotropy extension). 0 for a sampler state without entries.
    int Parse(const CVXGLSamplerData& state);
    // Sets this state on the texture bound to target on the active unit;
    // false at the first GL error.
    bool Apply(uint32_t target) const;

    // GL enums.
    uint32_t m_nMinFilter;
    uint32_t m_nMagFilter;
    uint32_t m_nWrapS;
    uint32_t m_nWrapT;
    uint32_t m_nWrapR;
    float m_fMaxAnisotropy = 1.0f;
    // 0xAARRGGBB; read, not applied to textures.
    uint32_t m_nBorderColor = 0;

    // The context's largest anisotropy; 1 without the extension.
    static float GetMaxAnisotropy();

protected:
    ~CVXRGLSampler() override;
};
