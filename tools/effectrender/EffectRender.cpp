/*
 * Builds a GL chain around one effect row, writes its starting values, connects the input pictures
 * and, for a single render, draws it and reads the pixels back. VXBuildCatalogChain does the
 * building and returns the chain with the value store its effect reads; VXRenderCatalogEffect
 * calls it, draws into a temporary Target and copies the result to memory. Values go in before the
 * inputs are connected, and the output is set last. Failures come back as an empty result with the
 * reason in error.
 */
#include "EffectRender.h"

#include <memory>

#include <glad/gl.h>

#include "VXGLVFCatalogEffect.h"
#include "VXGLVFCatalogRow.h"
#include "VXGLVFChain.h"
#include "VXGLVFEFParam.h"
#include "VXGLVFFlatInput.h"
#include "VXGLVFManager.h"

namespace {

// An RGBA8 texture on a frame buffer, deleted with the object.
class Target {
public:
    // The texture gets storage but no contents, so it is cleared to transparent black before
    // anything draws on it. Both bindings are left at 0.
    Target(int width, int height)
    {
        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &m_frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_frameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // Needs the GL context still current, so a Target must not outlive the caller's hold on it.
    ~Target()
    {
        glDeleteFramebuffers(1, &m_frameBuffer);
        glDeleteTextures(1, &m_texture);
    }
    // A copy would delete the same GL names a second time.
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    GLuint FrameBuffer() const { return m_frameBuffer; }

private:
    GLuint m_texture = 0;
    GLuint m_frameBuffer = 0;
};

// Writes numbers where the service keeps the value: its store slot, or the
// effect's own cell for a value without one.
bool WriteValue(CVXGLVFCatalogEffect& effect, CVXGLVFEFParam* store, const STVXGLVF_UNIFORM_ROW& value,
                const std::vector<float>& n)
{
    // Missing components read as 0 and surplus ones are ignored: {0.5} written to a three-part
    // vertex gives (0.5, 0, 0).
    const auto at = [&](size_t i) { return i < n.size() ? n[i] : 0.0f; };
    if (store) {
        // The row's type picks the setter, not the count of numbers given. An integer value is cut
        // towards zero, so 2.9 is stored as 2. A type not listed here falls through to the
        // effect's own cells below.
        switch (value.at) {
        case VXGLVF_AT_INT: store->SetInt(value.slot, static_cast<int32_t>(at(0))); return true;
        case VXGLVF_AT_FLOAT: store->SetFloat(value.slot, at(0)); return true;
        case VXGLVF_AT_VTX: store->SetVtx(value.slot, STVXGLVF_VERTEX{at(0), at(1)}); return true;
        case VXGLVF_AT_VTX3: store->SetVtx3(value.slot, STVXGLVF_VERTEX3{at(0), at(1), at(2)}); return true;
        case VXGLVF_AT_VTX4: store->SetVtx4(value.slot, STVXGLVF_VERTEX4{at(0), at(1), at(2), at(3)}); return true;
        default: break;
        }
    }
    if (int32_t* i = effect.Int(value.name)) {
        *i = static_cast<int32_t>(at(0));
        return true;
    }
    if (float* f = effect.Float(value.name)) {
        *f = at(0);
        return true;
    }
    // All four floats are written whatever the count given, so the cell must have room for four.
    if (float* v = effect.Vec(value.name)) {
        for (size_t i = 0; i < 4; ++i)
            v[i] = at(i);
        return true;
    }
    return false;
}

const STVXGLVF_UNIFORM_ROW* FindValue(const STVXGLVF_EFFECT_ROW& row, const std::string& name)
{
    for (const STVXGLVF_UNIFORM_ROW& value : row.Values())
        if (name == value.name)
            return &value;
    return nullptr;
}

} // namespace

// The special members are defined here because the header only declares the store and chain
// classes, and unique_ptr needs the complete types to delete them.
STVXEFFECT_CHAIN::STVXEFFECT_CHAIN() = default;
STVXEFFECT_CHAIN::~STVXEFFECT_CHAIN()
{
    chain.reset(); // before the store its effect reads
}
STVXEFFECT_CHAIN::STVXEFFECT_CHAIN(STVXEFFECT_CHAIN&&) noexcept = default;
STVXEFFECT_CHAIN& STVXEFFECT_CHAIN::operator=(STVXEFFECT_CHAIN&&) noexcept = default;

STVXEFFECT_CHAIN VXBuildCatalogChain(CVXGLVFRendPool* pool, CVXGLVFProgramCache* cache,
                                     const STVXGLVF_EFFECT_ROW& row, const VXEffectValues& values,
                                     std::span<const STVXEFFECT_PICTURE> inputs, int width, int height,
                                     STVXEFFECT_MOMENT moment, uint32_t clearFlags, std::string& error,
                                     int outputCurve)
{
    STVXEFFECT_CHAIN out;
    // More pictures than the row takes are accepted; the loop below uses the first row.inputs of
    // them.
    if (static_cast<int>(inputs.size()) < row.inputs) {
        error = std::string(row.key) + " takes " + std::to_string(row.inputs) + " inputs";
        return out;
    }
    // The store outlives the chain, which owns the effect that reads it.
    if (row.hook != EVXGLVF_HOOK_OVERLAY)
        out.store = std::make_unique<CVXGLVFEFParam>();
    auto* effect = new CVXGLVFCatalogEffect(row, out.store.get());
    out.chain = std::make_unique<CVXGLVFChain>(static_cast<float>(width), static_cast<float>(height), pool, cache);
    CVXGLVFNode* node = out.chain->AddEffect(effect);
    // Clears only the named bits: row flags 0x201 with clearFlags 0x200 leave 0x001.
    effect->SetFlags(row.flags & ~clearFlags);
    effect->BindUniforms();
    effect->AppendServiceSamplers();

    // The moment under each name a source gives it; a class reads the ones it has.
    VXEffectValues all = {{"u_resolution", {float(width), float(height)}},
                          {"u_progress", {moment.progress}},
                          {"iTime", {moment.time}},
                          {"u_iTime", {moment.time}}};
    // The first four entries come from the moment and the output size; anything from index 4 on
    // was asked for by the caller. The caller's values are written later and so win: with
    // moment.progress 0.5 and a given "u_progress" of 0.25, the effect ends with 0.25.
    const ptrdiff_t given = static_cast<ptrdiff_t>(all.size());
    all.insert(all.end(), values.begin(), values.end());
    for (const STVXEFFECT_VALUE& value : all) {
        const STVXGLVF_UNIFORM_ROW* uniform = FindValue(row, value.name);
        const bool set = uniform && WriteValue(*effect, out.store.get(), *uniform, value.numbers);
        // The element's offset in the vector is its index. A built-in name the row lacks is
        // skipped, while a caller's name that is unknown or finds no place to be written is an
        // error. This relies on all not growing during the loop.
        if (!set && &value - all.data() >= given) {
            error = std::string(row.key) + " has no value " + value.name;
            return {};
        }
    }
    // A new chain does not refresh its effects: the values written into the
    // store reach the effect's bound cells here, as a kept effect's would.
    if (out.store)
        effect->RefreshParams();
    for (int i = 0; i < row.inputs; ++i) {
        const STVXEFFECT_PICTURE& picture = inputs[size_t(i)];
        auto* input = new CVXGLVFFlatInput(CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixNone,
                                           GL_UNSIGNED_BYTE, uint32_t(picture.width), uint32_t(picture.height), pool);
        // Only a bare pointer is passed, so rgba must hold width * height * 4 bytes for the size
        // given to the constructor.
        input->SetPixelData(picture.rgba.data());
        // The inputs' own-phase flag goes with the effect's: a one-phase
        // chain samples the uploaded pictures directly.
        input->SetFlags(input->GetFlags() & ~clearFlags);
        // Connected in index order, which makes the first picture a transition's a and the second
        // its b.
        CVXGLVFNode::Connect(out.chain->AddInput(input), node);
    }
    if (!out.chain->SetOutput(outputCurve, nullptr)) {
        error = std::string(row.key) + ": the chain does not compile (see the log)";
        return {};
    }
    return out;
}

STVXEFFECT_PICTURE VXRenderCatalogEffect(CVXGLVFManager* manager, CVXGLVFProgramCache* cache,
                                         const STVXGLVF_EFFECT_ROW& row, const VXEffectValues& values,
                                         std::span<const STVXEFFECT_PICTURE> inputs, int width, int height,
                                         STVXEFFECT_MOMENT moment, std::string& error, int outputCurve)
{
    // Clears no flags, so the row and its inputs run with the flags they normally have. On failure
    // error is already filled in and an empty picture is enough.
    STVXEFFECT_CHAIN built = VXBuildCatalogChain(manager->GetRendPool(), cache, row, values, inputs, width, height,
                                                 moment, 0, error, outputCurve);
    if (!built.chain)
        return {};
    CVXGLVFChain* chain = built.chain.get();
    // Declared after built, so it is destroyed first, on the early return too.
    Target target(width, height);
    if (!chain->RenderToTarget(target.FrameBuffer(), 0, 0, width, height)) {
        error = std::string(row.key) + ": the chain does not render";
        return {};
    }
    // The chain draws y-down: the first row read back is the picture's top.
    STVXEFFECT_PICTURE out{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    glBindFramebuffer(GL_FRAMEBUFFER, target.FrameBuffer());
    // Rows must be packed tightly to fit the buffer. Were an alignment of 8 left set, a picture 3
    // pixels wide would have its 12-byte rows padded to 16 and run past the end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return out;
}
