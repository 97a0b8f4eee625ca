// The blur (catalogue class Blur) drawn as two passes. A Gaussian is
// separable: a horizontal pass of one dimension and a vertical pass over its
// result give the two-dimensional kernel, for 2 x (1 + 2 x pairs) reads a
// pixel (taps in VXGLVFBlurTaps.h) where one pass over the whole kernel
// would need every texel of its disc. Added to a chain, the class's node
// gives its place to the two passes, which read the class's values (the
// service refreshes the class, not the passes). From a deviation of
// kVXGLVF_BlurHalveFrom texels (a preview's: kVXGLVF_PreviewBlurHalveFrom)
// the horizontal pass draws half the picture's size and the vertical pass's
// consumer enlarges its picture back (VXGLVFBlurTaps.h); from
// kVXGLVF_BlurQuarterFrom the pair blurs a quarter of the size: its input's
// phase draws at a quarter (the 4 x 4 means) where it can, else halved, and
// the horizontal pass halves that again. The pair decides per frame.
// Rendering thread, under the manager mutex.
#pragma once

#include "VXGLVFBlurTaps.h"
#include "VXGLVFEffect.h"

class CVXGLVFCatalogEffect;

class CVXGLVFBlurPassEffect : public CVXGLVFEffect {
public:
    static constexpr int kTypeId = 1045;

    // axis 0 horizontal, 1 vertical; blur outlives the pass (its node stays
    // in the chain, disabled). first: the vertical pass's horizontal pass,
    // which outlives it in the same chain; null for the horizontal pass.
    // preview: the pair halves from kVXGLVF_PreviewBlurHalveFrom.
    CVXGLVFBlurPassEffect(CVXGLVFCatalogEffect& blur, int axis, const CVXGLVFBlurPassEffect* first = nullptr,
                          bool preview = false);

    int GetTypeId() const override { return kTypeId; }
    int GetAlphaHandling() const override;
    void InformInputSize(int index, const STVXGLVF_SIZE& size) override;
    // The horizontal pass: a quarter or half its input's size when it
    // quarters or halves, else the input's. The vertical pass: its input's
    // size, seen by its consumer as the picture's whole size.
    void GetOutputSize(STVXGLVF_SIZE& real, STVXGLVF_SIZE& virtualSize) const override;
    // Both passes share one program for a number of taps and whether the
    // centre has a weight (the variant: twice the pairs, plus one without
    // the centre; the loop over them unrolls): the axis is a uniform.
    int GetVariant() const override;
    const std::string* GetShaderSource(std::string& key) override;
    // Works out the taps for the blur's current values and the input's size.
    void SetGLState(CVXGLVFPhase* phase, int* unit) override;
    // The horizontal pass of a halving blur takes its input's phase drawn
    // on half the size (2 x 2 means), of a quartering one on a quarter (4 x 4
    // means): it then blurs that across, as the vertical pass does down,
    // instead of reading the whole picture.
    int ReadsInputHalved(int index, const STVXGLVF_SIZE& size) const override;
    void SetInputHalved(int index, int halved) override;
    // Where its taps fall on whole texels (the pass draws its input's size).
    int ReadsInputAtTexelCentres(int index) const override;

    int GetAxis() const { return m_nAxis; }
    const STVXGLVF_BLUR_TAPS& GetTaps() const { return m_taps; }
    bool IsHalved() const { return m_first ? m_first->m_bHalved : m_bHalved; }
    bool IsQuartered() const { return m_first ? m_first->m_bQuartered : m_bQuartered; }

private:
    // The blur's deviation in texels of the whole picture (drawn that big)
    // along axis.
    float Deviation(const STVXGLVF_SIZE& drawn, int axis) const;
    // Whether the horizontal pass halves an input of size; quarters it
    // (when it reads it halved).
    bool Halves(const STVXGLVF_SIZE& size) const;
    bool Quarters(const STVXGLVF_SIZE& size) const;
    // The horizontal pass's input's side over the whole's: 1, 2 or 4.
    uint32_t InputShrink() const;
    // The taps for the blur's current values and the input's size.
    STVXGLVF_BLUR_TAPS CurrentTaps() const;

    CVXGLVFCatalogEffect& m_blur;
    const int m_nAxis;
    const CVXGLVFBlurPassEffect* const m_first;
    // The blur's values the deviation reads, resolved once (null when its
    // row lacks one; they live as long as the blur, which outlives its
    // passes).
    const int32_t* const m_intensity;
    const float* const m_resolution;
    const float m_fHalveFrom;
    bool m_bHalved = false;
    bool m_bQuartered = false; // draws a quarter of the whole this frame
    int m_nInputHalvings = 0; // the horizontal pass's input is drawn halved (1) or at a quarter (2) this frame
    STVXGLVF_SIZE m_input;
    STVXGLVF_BLUR_TAPS m_taps;
    float m_step[2] = {};
};

// Puts a horizontal and a vertical pass of blur in node's place (input ->
// horizontal -> vertical -> consumers) and disables node. False, with the
// chain as it was, when the pack lacks the source: the class's own node
// then fails the chain as any class without its source does, before any
// phase is compiled. A preview chain's pair halves from the preview's
// deviation.
bool VXGLVF_SplitBlur(CVXGLVFChain& chain, CVXGLVFNode& node, CVXGLVFCatalogEffect& blur);
