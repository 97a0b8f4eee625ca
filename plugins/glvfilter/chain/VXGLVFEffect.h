// CVXGLVFEffect: base of every GPU effect (the chain's inputs and conversions
// and every effect of the catalogue): the type key and flags that steer chain
// building and program generation, the fragment source, GL state hooks and the
// eleven uniform tables. Owned by the frame, then by the chain node that takes
// it; used on the rendering consumer thread under the manager mutex.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <framework/mlt.h>

#include "VXDefs.h"
#include "VXGLVFEFParam.h"
#include "VXGLVFEFValues.h"

class CVXGLVFChain;
class CVXGLVFNode;
class CVXGLVFPhase;

// A picture size in pixels.
struct STVXGLVF_SIZE {
    uint32_t width = 0;
    uint32_t height = 0;
    bool operator==(const STVXGLVF_SIZE&) const = default;
    bool IsEmpty() const { return width == 0 || height == 0; }
};

// Effect flags read by the chain.
enum : uint32_t {
    VXGLVF_EF_SRGB_PRIMARIES = 0x001, // needs sRGB primaries
    VXGLVF_EF_GAMMA_ENCODED = 0x002,  // works on gamma-encoded values
    VXGLVF_EF_TEX_INPUTS = 0x004,     // samples its inputs freely (texture bounce)
    VXGLVF_EF_SINGLE_TEXTURE = 0x008, // an input that can be sampled anywhere
    VXGLVF_EF_CHANGES_SIZE = 0x010,
    VXGLVF_EF_VIRTUAL_SIZE = 0x020,
    VXGLVF_EF_COMPUTE = 0x040,
    VXGLVF_EF_NOT_ONE_TO_ONE = 0x080,
    VXGLVF_EF_STRONG_ONE_TO_ONE = 0x100,
    VXGLVF_EF_OWN_PHASE = 0x200, // output always through a texture
    // Reads its input at many positions for each pixel it draws (a blur's
    // taps): the chain draws the picture input beneath it into a texture once
    // rather than sampling and converting the source again at every read.
    VXGLVF_EF_MANY_READS = 0x400,
};

// Alpha handling codes (GetAlphaHandling).
enum : int32_t {
    VXGLVF_ALPHA_KEEP = 0,
    VXGLVF_ALPHA_BLANK = 1,          // inputs only
    VXGLVF_ALPHA_POSTMULTIPLIED = 2, // inputs only
    VXGLVF_ALPHA_PREMULTIPLIED = 3,
    VXGLVF_ALPHA_PREMULTIPLIED_KEEP_BLANK = 4,
};

// Gamma-curve codes: 0 linear, 1 sRGB, 2 BT.709 (also BT.601, 10-bit
// BT.2020), 3 12-bit BT.2020.
enum : int32_t {
    VXGLVF_GAMMA_LINEAR = 0,
    VXGLVF_GAMMA_SRGB = 1,
    VXGLVF_GAMMA_REC709 = 2,
    VXGLVF_GAMMA_REC2020_12 = 3,
};

class CVXGLVFEffect {
public:
    CVXGLVFEffect();
    // The constructor of effects that keep their values in a parameter store.
    explicit CVXGLVFEffect(CVXGLVFEFParam* param);
    CVXGLVFEffect(const CVXGLVFEffect&) = delete;
    CVXGLVFEffect& operator=(const CVXGLVFEffect&) = delete;
    virtual ~CVXGLVFEffect();

    virtual int GetTypeId() const = 0;
    virtual int GetVariant() const { return 0; }
    virtual int IsInput() const { return 0; }
    virtual int GetAlphaHandling() const { return VXGLVF_ALPHA_PREMULTIPLIED; }
    // 0 needs mipmaps, 1 does not care, 2 cannot accept mipmapped input.
    virtual int GetMipmapRequirement() const { return (m_nFlags & VXGLVF_EF_COMPUTE) ? 2 : 1; }
    virtual void FitSizeInto(STVXGLVF_SIZE& size) const { (void)size; }
    virtual int MatchSize(STVXGLVF_SIZE& size) const
    {
        (void)size;
        return 1;
    }
    virtual void GetOutputSize(STVXGLVF_SIZE& real, STVXGLVF_SIZE& virtualSize) const
    {
        (void)real;
        (void)virtualSize;
    }
    virtual void GetComputeDimensions(const STVXGLVF_SIZE& output, uint32_t dims[3]) const
    {
        dims[0] = output.width;
        dims[1] = output.height;
        dims[2] = 1;
    }
    virtual void InformInputSize(int index, const STVXGLVF_SIZE& size)
    {
        (void)index;
        (void)size;
    }
    virtual int GetInputCount() const { return 1; }
    // Called once the effect's node is in chain; an effect may add nodes.
    virtual void InformAdded(CVXGLVFChain* chain, CVXGLVFNode* node)
    {
        (void)chain;
        (void)node;
    }
    // Appends the effect's identity to key (AppendTypeKey at least) and
    // answers its fragment source, normally the shader library's scratch
    // string; null when the effect has no source (the chain then fails).
    virtual const std::string* GetShaderSource(std::string& key) = 0;
    // Binds the effect's textures: each takes *unit as its unit, stores it in
    // its sampler field and raises *unit.
    // Works out the values that depend on the bound ones alone for a draw
    // of output's size, as SetGLState does: the phase asks before it picks
    // its program, which may hold them as constants.
    virtual void DeriveValues(const STVXGLVF_SIZE& output) { (void)output; }
    virtual void SetGLState(CVXGLVFPhase* phase, int* unit)
    {
        (void)phase;
        (void)unit;
    }
    virtual void ClearGLState(CVXGLVFPhase* phase) { (void)phase; }
    // Inputs: option 0 needs mipmaps, 1 output linear gamma.
    virtual void SetInputOption(int option, int value)
    {
        (void)option;
        (void)value;
    }
    virtual void SetOutputSize(int kind, const STVXGLVF_SIZE& size)
    {
        (void)kind;
        (void)size;
    }
    // Reads the fields back from the parameter store: 1 when it did.
    virtual int RefreshParams() { return 0; }
    // Writes the fields into the parameter store again. The store is shared
    // by every frame through the service, so a frame's values written at its
    // get-image may have been overwritten by another thread's frame before
    // its render reads them back.
    virtual void PublishParams() {}
    // 1 when the effect reads each input only at the pixel it draws (or its
    // mirror across the picture's middle), as the one-to-one conversions do:
    // a texture of the drawn size is then read at its texel centres.
    virtual int ReadsAtItsPixel() const { return HasFlag(VXGLVF_EF_STRONG_ONE_TO_ONE) ? 1 : 0; }
    // 1 when the effect can take its input index, a picture of size, as a
    // picture of half the size whose pixels are the means of each 2 x 2 of
    // the whole (as a wide blur draws on half the size anyway): that input's
    // phase may then draw so, for a quarter of its pixels; 2 when also as a
    // quarter of the size, the means of each 4 x 4. The chain says each
    // frame, before the effect draws, how many times it halved (0 to 2).
    virtual int ReadsInputHalved(int index, const STVXGLVF_SIZE& size) const
    {
        (void)index;
        (void)size;
        return 0;
    }
    virtual void SetInputHalved(int index, int halved)
    {
        (void)index;
        (void)halved;
    }
    // 1 when every read of input index this frame falls on one of its texel
    // centres (asked after SetGLState): the phase then binds it unfiltered,
    // which on llvmpipe costs a fraction of a linear fetch.
    virtual int ReadsInputAtTexelCentres(int index) const
    {
        (void)index;
        return 0;
    }
    virtual void SetFrame(mlt_frame frame) { (void)frame; }
    // Non-zero when what the effect draws (asked after SetGLState) depends on
    // nothing but its bound uniforms, its program and its inputs, so that a
    // phase of such effects whose values are those of its last draw may keep
    // that picture; an input answers a stamp that changes with its texture.
    // 0: drawn anew every frame.
    virtual uint64_t GetContentStamp() const { return 0; }
    // True, with box (left, top, right, bottom in pixels of output, rows top
    // first), when the effect's picture of that size is transparent black
    // outside box given that its input is transparent black there (asked
    // after SetGLState): a phase it ends may then draw only the box.
    virtual bool GetDrawnBox(const STVXGLVF_SIZE& output, int32_t box[4]) const
    {
        (void)output;
        (void)box;
        return false;
    }

    // Appends "<type id> " to key, formatting it once.
    void AppendTypeKey(std::string& key);

    // Appends a binding to the table of kind; false when it cannot grow.
    bool BindUniform(EVXGLVF_UNIFORM kind, const char* name, void* field);
    // flags: the value's own (CVXGLVFEFValue::kConstantWhileHeld).
    bool BindFloatArray(const char* name, float* field, int32_t count, uint32_t flags = 0);

    CVXGLVFEFValues& GetValues(EVXGLVF_UNIFORM kind) { return *m_tables[kind]; }
    const CVXGLVFEFValues& GetValues(EVXGLVF_UNIFORM kind) const { return *m_tables[kind]; }

    uint32_t GetFlags() const { return m_nFlags; }
    bool HasFlag(uint32_t flag) const { return (m_nFlags & flag) != 0; }
    void SetFlags(uint32_t flags) { m_nFlags = flags; }
    void AddFlags(uint32_t flags) { m_nFlags |= flags; }
    CVXGLVFEFParam* GetParam() const { return m_pParam; }

protected:
    uint32_t m_nFlags = VXGLVF_EF_SRGB_PRIMARIES;
    CVXGLVFEFParam* m_pParam = nullptr; // not owned

private:
    char m_szTypeKey[12] = {};
    int m_bTypeKey = 0;
    std::unique_ptr<CVXGLVFEFValues> m_tables[EVXGLVF_U_KINDS];
};
