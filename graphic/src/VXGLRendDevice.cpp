/*
 * Draws triangle strips through OpenGL from the state the device holds: render target, shader
 * pair, textures, vertex buffer and matrices. The setters record that state and skip GL calls
 * whose result is already recorded, so a binding changed in GL behind their back goes unnoticed.
 * Draw turns the records into a picture: it finds or links the program, binds the attributes,
 * stores the view-projection matrix in the vertex shader's parameter and then uploads the
 * uniforms, textures included. Frame buffers and programs are made on first need and kept for
 * reuse, programs until one of their shaders is forgotten.
 */
#include "VXGLRendDevice.h"

#include <cstring>

#include <glad/gl.h>

#include "VXGLEffect.h"
#include "VXGLFrameBuffer.h"
#include "VXGLShader.h"
#include "VXGLShaderProgram.h"
#include "VXGLTables.h"
#include "VXGLTexture.h"
#include "VXGLVertexBuffer.h"
#include "VXGLWinDevice.h"
#include "VXGraphic.h"
#include "VXLog.h"
#include "VXRGLSampler.h"

namespace {

// Floats per vertex that BindAttributes reads from the position buffer, so the buffer must hold
// four for each vertex.
constexpr int kPositionComponents = 4;

GLenum BlendFactor(int code)
{
    switch (code) {
    case EVXGL_BLEND_ZERO: return GL_ZERO;
    case EVXGL_BLEND_SRC_COLOR: return GL_SRC_COLOR;
    case EVXGL_BLEND_INV_SRC_COLOR: return GL_ONE_MINUS_SRC_COLOR;
    case EVXGL_BLEND_SRC_ALPHA: return GL_SRC_ALPHA;
    case EVXGL_BLEND_INV_SRC_ALPHA: return GL_ONE_MINUS_SRC_ALPHA;
    case EVXGL_BLEND_DST_COLOR: return GL_DST_COLOR;
    case EVXGL_BLEND_INV_DST_COLOR: return GL_ONE_MINUS_DST_COLOR;
    case EVXGL_BLEND_DST_ALPHA: return GL_DST_ALPHA;
    case EVXGL_BLEND_INV_DST_ALPHA: return GL_ONE_MINUS_DST_ALPHA;
    case EVXGL_BLEND_SRC_ALPHA_SAT: return GL_SRC_ALPHA_SATURATE;
    // A code not listed above blends with factor one.
    default: return GL_ONE;
    }
}

// Bytes of a uniform's value copied out, so a value held at any alignment
// reaches GL as whole numbers; false when the value is shorter.
template <class T, int N>
bool ReadValue(const CVXGLValueBuffer& value, T (&out)[N])
{
    // A longer value passes and only its leading bytes are taken: a float3 needs 3 x 4 = 12 bytes,
    // a matrix 16 x 4 = 64.
    if (value.GetLength() < int(sizeof(out)))
        return false;
    std::memcpy(out, value.Get(), sizeof(out));
    return true;
}

} // namespace

// With the identity in place, SetViewProj has a usable projection before one is set.
CVXGLRendDevice::CVXGLRendDevice(CVXGraphic* owner) : m_pOwner(owner) { m_projection.Identity(); }

CVXGLRendDevice::~CVXGLRendDevice()
{
    // GL objects of the context are freed while it is current, before it goes.
    const bool current = m_pWinDevice && m_pWinDevice->MakeCurrent();
    if (current) {
        // Unbinding comes first because GL puts off the deletion of a program that is still in
        // use.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glUseProgram(0);
        for (CVXGLFrameBuffer* frameBuffer : m_frameBuffers)
            delete frameBuffer;
        for (auto* node = m_programs.GetHead(); node; node = node->GetNext())
            delete node->Value();
    }
    m_frameBuffers.RemoveAll();
    m_programs.RemoveAll();
    m_pWinDevice.reset();
}

// Returns 1 on success. The new device replaces the old one only after Create succeeds, so a
// failure leaves the current one in place.
int CVXGLRendDevice::CreateWinDevice()
{
    auto device = std::make_unique<CVXGLWinDevice>();
    if (!device->Create())
        return 0;
    m_pWinDevice = std::move(device);
    return 1;
}

// Null stands for the window's own frame buffer. Returns 1 when the wanted one is bound, at once
// if it already was.
int CVXGLRendDevice::BindFrameBuffer(CVXGLFrameBuffer* frameBuffer)
{
    if (frameBuffer == m_pBoundFrameBuffer)
        return 1;
    // An error left by earlier calls is read off here, so that the check at the end speaks for
    // this bind.
    glGetError();
    const GLuint name = frameBuffer ? frameBuffer->m_nName
                                    : (m_pWinDevice ? m_pWinDevice->GetWindowFramebuffer() : 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, name);
    if (m_pBoundFrameBuffer)
        m_pBoundFrameBuffer->ForgetAttachments();
    m_pBoundFrameBuffer = frameBuffer;
    return glGetError() == GL_NO_ERROR ? 1 : 0;
}

// One frame buffer serves all textures of the same width, height and format: two 256 x 256
// textures of one format take turns as its colour attachment. Returns null when none fits and a
// new one cannot be made.
CVXGLFrameBuffer* CVXGLRendDevice::FindFrameBuffer(const CVXGLTexture& texture)
{
    for (CVXGLFrameBuffer* frameBuffer : m_frameBuffers)
        if (frameBuffer->m_nWidth == texture.m_nWidth &&
            frameBuffer->m_nHeight == texture.m_nHeight &&
            frameBuffer->m_nFormat == texture.m_nFormat)
            return frameBuffer;
    auto frameBuffer =
        std::make_unique<CVXGLFrameBuffer>(texture.m_nWidth, texture.m_nHeight, texture.m_nFormat);
    // The unique_ptr keeps ownership until the list has taken the pointer, so a failed Create or
    // Push deletes the new object.
    if (!frameBuffer->Create() || !m_frameBuffers.Push(frameBuffer.get()))
        return nullptr;
    return frameBuffer.release();
}

// Null draws to the window. The recorded target changes only at the end, after every step has
// succeeded, so a failed call is not mistaken for a finished one when it is repeated.
int CVXGLRendDevice::SetRenderTarget(CVXGLTexture* texture, uint32_t depthStencil)
{
    if (texture == m_pRenderTarget && depthStencil == m_nDepthStencil)
        return 1;
    if (texture) {
        if (!texture->Exists())
            return 0;
        CVXGLFrameBuffer* frameBuffer = FindFrameBuffer(*texture);
        if (!frameBuffer || !BindFrameBuffer(frameBuffer))
            return 0;
        glGetError();
        // The frame buffer is shared between textures, so it may still carry another one; GL is
        // called only when the attachment differs.
        if (frameBuffer->m_pTexture != texture) {
            glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture->m_nTarget,
                                   texture->m_nName, 0);
            frameBuffer->m_pTexture = texture;
        }
        // The name of a renderbuffer; zero detaches depth and stencil.
        if (frameBuffer->m_nDepthStencil != depthStencil) {
            glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT,
                                      GL_RENDERBUFFER, depthStencil);
            frameBuffer->m_nDepthStencil = depthStencil;
        }
        // An incomplete frame buffer would take draws without a word.
        if (glGetError() != GL_NO_ERROR ||
            glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            frameBuffer->ForgetAttachments();
            return 0;
        }
    } else if (m_pBoundFrameBuffer && !BindFrameBuffer(nullptr)) {
        return 0;
    }
    m_pRenderTarget = texture;
    m_nDepthStencil = depthStencil;
    return 1;
}

// Empties the units but leaves each parameter's own texture alone, which lets UploadUniforms bind
// it again at the next draw.
void CVXGLRendDevice::UnbindTextures()
{
    for (int unit = 0; unit < kUnits; ++unit) {
        if (!m_pTextures[unit])
            continue;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(m_nUnitTargets[unit], 0);
        m_pTextures[unit] = nullptr;
    }
}

// Nothing is linked here: a changed pair only drops the current program, and GetProgram finds the
// new one when Draw needs it.
void CVXGLRendDevice::SetShaders(CVXGLShader* vertex, CVXGLShader* fragment)
{
    bool changed = false;
    if (vertex != m_pVertexShader) {
        m_pVertexShader = vertex;
        changed = true;
    }
    if (fragment != m_pFragmentShader) {
        m_pFragmentShader = fragment;
        // Units are looked up through the fragment shader's parameters, so bindings made for the
        // old shader mean nothing to the new one.
        UnbindTextures();
        for (int i = 0; i < kUnits; ++i)
            m_pSamplers[i] =
                fragment && i < fragment->m_samplers.GetCount() ? fragment->m_samplers[i] : nullptr;
        changed = true;
    }
    if (changed && m_pProgram)
        UnbindProgram();
}

// Looks the pair up among the linked programs before making one. A failed link is not stored, so
// the same pair is tried again on the next call.
CVXGLShaderProgram* CVXGLRendDevice::LinkProgram(CVXGLShader* vertex, CVXGLShader* fragment)
{
    if (!vertex || !fragment)
        return nullptr;
    for (auto* node = m_programs.GetHead(); node; node = node->GetNext())
        if (node->Value()->m_pVertex == vertex && node->Value()->m_pFragment == fragment)
            return node->Value();
    auto program = std::make_unique<CVXGLShaderProgram>(vertex, fragment);
    if (!program->Link() || !m_programs.AddHead(program.get()))
        return nullptr;
    return program.release();
}

CVXGLShaderProgram* CVXGLRendDevice::GetProgram()
{
    // When linking fails the program in use stays bound and null is returned, on which Draw gives
    // up.
    CVXGLShaderProgram* program = LinkProgram(m_pVertexShader, m_pFragmentShader);
    if (program && program != m_pProgram) {
        glUseProgram(program->m_nName);
        m_pProgram = program;
    }
    return program;
}

void CVXGLRendDevice::UnbindProgram()
{
    glUseProgram(0);
    m_pProgram = nullptr;
}

// Must run while the shader still exists, before its owner deletes it, since programs and records
// here keep plain pointers to it.
void CVXGLRendDevice::ForgetShader(const CVXGLShader* shader)
{
    if (!shader)
        return;
    // Every program made from the shader goes: one left behind could be found
    // again by a later shader at the same address.
    for (auto* node = m_programs.GetHead(); node;) {
        // Taken before the node can be removed below.
        auto* next = node->GetNext();
        CVXGLShaderProgram* program = node->Value();
        if (program->Uses(shader)) {
            if (program == m_pProgram)
                UnbindProgram();
            m_programs.RemoveAt(node);
            delete program;
        }
        node = next;
    }
    if (shader == m_pVertexShader)
        m_pVertexShader = nullptr;
    if (shader == m_pFragmentShader) {
        m_pFragmentShader = nullptr;
        UnbindTextures();
        for (CVXRGLSampler*& sampler : m_pSamplers)
            sampler = nullptr;
    }
}

// Binds a texture to a unit the fragment shader uses and gives it the sampler that belongs there.
// Units out of range are ignored, as is a texture the unit already holds.
void CVXGLRendDevice::SetTexture(CVXGLTexture* texture, int unit)
{
    if (unit < 0 || unit >= kUnits || !m_pFragmentShader || m_pTextures[unit] == texture)
        return;
    glActiveTexture(GL_TEXTURE0 + unit);
    CVXGLShaderParam* param = m_pFragmentShader->FindTextureParam(unit);
    // A bind on the same target simply replaces the old texture. The old one needs unbinding only
    // if nothing follows or the new one uses another target, such as a cube map after a 2D
    // texture.
    if (m_pTextures[unit] && (!texture || !param || m_nUnitTargets[unit] != texture->m_nTarget))
        glBindTexture(m_nUnitTargets[unit], 0);
    m_pTextures[unit] = nullptr;
    // The parameter keeps the texture even if it does not exist yet, so UploadUniforms offers it
    // again at each draw.
    if (param)
        param->m_pTexture = texture;
    // The unit remembers only what is bound on it, so a later call with the
    // same texture is never taken as done when it was not.
    if (!texture || !param || !texture->Exists())
        return;
    glBindTexture(texture->m_nTarget, texture->m_nName);
    m_pTextures[unit] = texture;
    m_nUnitTargets[unit] = texture->m_nTarget;
    const int index = param->m_nSamplerIndex;
    CVXRGLSampler* sampler = index >= 0 && index < kUnits ? m_pSamplers[index] : nullptr;
    // The texture remembers the sampler last applied to it, which saves setting the same state
    // twice.
    if (!sampler || sampler == texture->m_pSampler)
        return;
    // The texture owns one reference to its sampler. It is cleared before Apply, so a failure
    // leaves no sampler recorded and a later bind tries again.
    if (texture->m_pSampler) {
        texture->m_pSampler->Release();
        texture->m_pSampler = nullptr;
    }
    glGetError();
    if (sampler->Apply(texture->m_nTarget)) {
        sampler->AddRef();
        texture->m_pSampler = sampler;
    }
}

// Connects each attribute of the vertex shader to a buffer by its semantic. Needs a vertex shader
// and a vertex buffer, which Draw checks. False means the shader cannot be fed from this buffer,
// and nothing is drawn.
bool CVXGLRendDevice::BindAttributes(const CVXGLShaderProgram& program)
{
    const CVXGLVertexBuffer& buffer = *m_pVertexBuffer;
    // Bound first, because the attribute settings below are stored in the vertex array that is
    // current.
    glBindVertexArray(buffer.GetVertexArray());
    const CVXStack<STVXGL_SHADER_ATT>& attributes = m_pVertexShader->m_attributes;
    // Locations and attributes are matched by index, so the two lists must be equally long.
    if (program.m_attributeLocations.GetCount() != attributes.GetCount())
        return false;
    for (int i = 0; i < attributes.GetCount(); ++i) {
        GLuint name = 0;
        int components = 0;
        if (attributes[i].nCode == EVXGL_SEMANTIC_POSITION) {
            name = buffer.GetPositionBuffer();
            components = kPositionComponents;
        } else if (attributes[i].nCode == EVXGL_SEMANTIC_TEXCOORD) {
            name = buffer.GetTexCoordBuffer();
            components = buffer.GetTexCoordComponents();
        }
        // Still zero for a semantic other than position and texture coordinate, or for data the
        // buffer does not have.
        if (!name || !components)
            return false;
        const GLuint location = GLuint(program.m_attributeLocations[i]);
        glBindBuffer(GL_ARRAY_BUFFER, name);
        // Stride 0 means tightly packed vertices, and the null pointer is offset 0 in the buffer
        // just bound. GL notes that buffer with the attribute, so unbinding it after the loop does
        // no harm.
        glVertexAttribPointer(location, components, GL_FLOAT, GL_TRUE, 0, nullptr);
        glEnableVertexAttribArray(location);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return true;
}

// The vertex shader's ViewProj: world x projection, the projection flipped
// vertically while drawing into a texture so that a texture drawn into and
// then onto the window keeps its orientation (GL's rows run bottom-up).
void CVXGLRendDevice::SetViewProj()
{
    // A copy, so that the flip below never reaches the projection the caller set.
    VXMatrix4 projection;
    projection.Copy(m_projection);
    if (m_pRenderTarget) {
        // Points are multiplied as rows, so column 1 yields the clip-space y, and negating its
        // four entries mirrors the picture.
        for (int row = 0; row < 4; ++row)
            projection.At(row, 1) = -projection.At(row, 1);
        // Mirroring turns counter-clockwise triangles clockwise, so the front face turns with it,
        // even for a shader that has no ViewProj.
        glFrontFace(GL_CW);
    } else {
        glFrontFace(GL_CCW);
    }
    if (!m_pVertexShader->m_pViewProj)
        return;
    VXMatrix4 world;
    if (const VXMatrix4* top = m_pOwner ? m_pOwner->GetWorld() : nullptr)
        world.Copy(*top);
    else
        world.Identity();
    VXMatrix4 viewProj;
    viewProj.Mul(world, projection);
    // UploadUniforms passes matrices with GL_FALSE, which makes GL take the values as stored,
    // column by column; the transposing is therefore done here.
    viewProj.Transpose(viewProj);
    m_pVertexShader->m_pViewProj->m_value.Set(viewProj.m, sizeof(viewProj.m));
}

// Sends the parameters' current values to the program in use, so GetProgram and SetViewProj must
// come first.
void CVXGLRendDevice::UploadUniforms(const CVXGLShaderProgram& program)
{
    for (const STVXGL_SHADER_PROGRAM_PARAM& uniform : program.m_uniforms) {
        CVXGLShaderParam& param = *uniform.pParam;
        const GLint location = uniform.nLocation;
        if (param.IsTexture()) {
            // A sampler set on the parameter overrides the shader's own. It has to be in its slot
            // before SetTexture reads the slot.
            if (param.m_pSampler && param.m_nSamplerIndex >= 0 && param.m_nSamplerIndex < kUnits)
                m_pSamplers[param.m_nSamplerIndex] = param.m_pSampler;
            // A sampler uniform holds the number of the unit, not the texture's name.
            glUniform1i(location, param.m_nUnit);
            SetTexture(param.m_pTexture, param.m_nUnit);
            continue;
        }
        const CVXGLValueBuffer& value = param.m_value;
        GLint ints[1];
        GLfloat floats1[1], floats2[2], floats3[3], floats4[4], matrix[16];
        // A value too short for its type is not sent, which leaves the uniform as it was.
        switch (param.m_nType) {
        case EVXGL_TYPE_BOOL:
        case EVXGL_TYPE_INT:
            if (ReadValue(value, ints))
                glUniform1iv(location, 1, ints);
            break;
        case EVXGL_TYPE_FLOAT:
            if (ReadValue(value, floats1))
                glUniform1fv(location, 1, floats1);
            break;
        case EVXGL_TYPE_FLOAT2:
            if (ReadValue(value, floats2))
                glUniform2fv(location, 1, floats2);
            break;
        case EVXGL_TYPE_FLOAT3:
            if (ReadValue(value, floats3))
                glUniform3fv(location, 1, floats3);
            break;
        case EVXGL_TYPE_FLOAT4:
            if (ReadValue(value, floats4))
                glUniform4fv(location, 1, floats4);
            break;
        case EVXGL_TYPE_FLOAT4X4:
            if (ReadValue(value, matrix))
                glUniformMatrix4fv(location, 1, GL_FALSE, matrix);
            break;
        default: break;
        }
    }
}

// Silently draws nothing when a shader, a ready vertex buffer or a place to draw is lacking.
void CVXGLRendDevice::Draw()
{
    if (!m_pVertexShader || !m_pFragmentShader || !m_pVertexBuffer || !m_pVertexBuffer->IsReady())
        return;
    if (!m_pRenderTarget && !(m_pWinDevice && m_pWinDevice->GetSwapChain()))
        return;
    if (CVXGLEffectPass* pass = m_pOwner && m_pOwner->GetCurrentEffect()
                                    ? m_pOwner->GetCurrentEffect()->GetCurrentPass()
                                    : nullptr) {
        // The pass's parameters are handled before the uniforms are read, so that this draw can
        // use them.
        VXGL_UploadParams(pass->m_vertexBindings, true);
        VXGL_UploadParams(pass->m_fragmentBindings, true);
    }
    CVXGLShaderProgram* program = GetProgram();
    if (!program || !BindAttributes(*program))
        return;
    SetViewProj();
    UploadUniforms(*program);
    if (m_pVertexBuffer->GetCount())
        glDrawArrays(GL_TRIANGLE_STRIP, 0, m_pVertexBuffer->GetCount());
}

void CVXGLRendDevice::ApplyBlendState(int sourceColor, int sourceAlpha, int destColor,
                                      int destAlpha)
{
    // GL wants both colour factors before both alpha factors, so the two middle arguments change
    // places.
    glBlendFuncSeparate(BlendFactor(sourceColor), BlendFactor(destColor), BlendFactor(sourceAlpha),
                        BlendFactor(destAlpha));
}

void CVXGLRendDevice::DisableCulling()
{
    // The flag spares GL a repeated call once culling is off.
    if (m_bCullingOff)
        return;
    glDisable(GL_CULL_FACE);
    m_bCullingOff = true;
}

// The height SetViewport measures from; 0 when there is neither a texture nor a window.
int CVXGLRendDevice::GetTargetHeight() const
{
    if (m_pRenderTarget)
        return m_pRenderTarget->m_nHeight;
    return m_pWinDevice ? m_pWinDevice->GetHeight() : 0;
}

void CVXGLRendDevice::SetViewport(const STVXGL_VIEWPORT& viewport)
{
    m_viewport = viewport;
    // The viewport's y counts from the top, GL's from the bottom: in a target 600 high, y 10 and
    // height 100 give 600 - 10 - 100 = 490. The height is that of the present target, so set the
    // target first.
    glViewport(viewport.x, GetTargetHeight() - viewport.y - viewport.height, viewport.width,
               viewport.height);
}

void CVXGLRendDevice::PopProjection()
{
    // An empty stack leaves the projection unchanged. The matrix is copied before Pop, which may
    // end the life of what top points to.
    if (const VXMatrix4* top = m_projections.GetTop()) {
        m_projection.Copy(*top);
        m_projections.Pop();
    }
}
