/*
 * Renders one catalogue effect off screen and returns its pixels as RGBA bytes. Each call builds a
 * chain around a single effect, writes the size, progress and time and then the caller's values,
 * and has RefreshParams carry them to the uniforms. It then connects the input pictures, draws
 * into a temporary frame buffer and reads that back. A GL context must be current throughout. On
 * failure the result is an empty picture and error says why.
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
    // The texture is allocated without data, so its contents are undefined until the clear makes
    // it transparent black. Both bindings are back at 0 afterwards.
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
    // The context that created the two objects must still be current here.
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
    // Numbers that weren't given read as 0 and surplus ones are ignored: {0.25} written to a
    // four-part value becomes (0.25, 0, 0, 0).
    const auto at = [&](size_t i) { return i < n.size() ? n[i] : 0.0f; };
    if (store) {
        // Integers are cut towards zero, so 1.9 is stored as 1. A kind not listed here falls
        // through to the effect's own cells.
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
    // Four floats are written however many numbers came in, so the cell must have room for four.
    if (float* v = effect.Vec(value.name)) {
        for (size_t i = 0; i < 4; ++i)
            v[i] = at(i);
        return true;
    }
    return false;
}

// The pointer leads into the row's own values; null means the effect has no value of that name.
const STVXGLVF_UNIFORM_ROW* FindValue(const STVXGLVF_EFFECT_ROW& row, const std::string& name)
{
    for (const STVXGLVF_UNIFORM_ROW& value : row.Values())
        if (name == value.name)
            return &value;
    return nullptr;
}

} // namespace

STVXEFFECT_PICTURE VXRenderCatalogEffect(CVXGLVFManager* manager, CVXGLVFProgramCache* cache,
                                         const STVXGLVF_EFFECT_ROW& row, const VXEffectValues& values,
                                         std::span<const STVXEFFECT_PICTURE> inputs, int width, int height,
                                         STVXEFFECT_MOMENT moment, std::string& error)
{
    // Too few pictures is an error; extra ones are ignored, since the loop below stops at
    // row.inputs.
    if (static_cast<int>(inputs.size()) < row.inputs) {
        error = std::string(row.key) + " takes " + std::to_string(row.inputs) + " inputs";
        return {};
    }
    // The store outlives the chain, which owns the effect that reads it.
    auto store = row.hook == EVXGLVF_HOOK_OVERLAY ? nullptr : std::make_unique<CVXGLVFEFParam>();
    auto* effect = new CVXGLVFCatalogEffect(row, store.get());
    auto chain = std::make_unique<CVXGLVFChain>(static_cast<float>(width), static_cast<float>(height),
                                                manager->GetRendPool(), cache);
    CVXGLVFNode* node = chain->AddEffect(effect);
    effect->SetFlags(row.flags);
    effect->BindUniforms();
    effect->AppendServiceSamplers();

    // The caller's values follow these three and are written later, so a caller's own u_progress
    // replaces the one from moment.
    VXEffectValues all = {{"u_resolution", {float(width), float(height)}},
                          {"u_progress", {moment.progress}},
                          {"iTime", {moment.time}}};
    all.insert(all.end(), values.begin(), values.end());
    for (const STVXEFFECT_VALUE& value : all) {
        const STVXGLVF_UNIFORM_ROW* uniform = FindValue(row, value.name);
        const bool set = uniform && WriteValue(*effect, store.get(), *uniform, value.numbers);
        // The address difference is the value's index. The first three are the built-in ones,
        // which an effect may lack; from index 3 on they are the caller's, and one that can't be
        // written is an error. Adding a built-in value means changing this 3.
        if (!set && &value - all.data() >= 3) {
            error = std::string(row.key) + " has no value " + value.name;
            return {};
        }
    }
    // The values written to the store reach the effect's uniforms as the
    // service's do: through RefreshParams (nothing in the chain calls it
    // for a render without a frame).
    effect->RefreshParams();
    for (int i = 0; i < row.inputs; ++i) {
        const STVXEFFECT_PICTURE& picture = inputs[size_t(i)];
        auto* input = new CVXGLVFFlatInput(CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixNone,
                                           GL_UNSIGNED_BYTE, uint32_t(picture.width), uint32_t(picture.height),
                                           manager->GetRendPool());
        input->SetPixelData(picture.rgba.data());
        // Inputs are connected in the caller's order.
        CVXGLVFNode::Connect(chain->AddInput(input), node);
    }
    if (!chain->SetOutput(VXGLVF_GAMMA_SRGB, nullptr)) {
        error = std::string(row.key) + ": the chain does not compile (see the log)";
        return {};
    }
    // Declared after the chain and the store, so it is destroyed before them on each return below.
    Target target(width, height);
    if (!chain->RenderToTarget(target.FrameBuffer(), 0, 0, width, height)) {
        error = std::string(row.key) + ": the chain does not render";
        return {};
    }
    // The chain draws y-down: the first row read back is the picture's top.
    STVXEFFECT_PICTURE out{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    glBindFramebuffer(GL_FRAMEBUFFER, target.FrameBuffer());
    // Rows must be tightly packed to fit the buffer: at a width of 3 a row is 12 bytes, which an
    // alignment of 8 would pad to 16. The setting stays in force after the call.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return out;
}
