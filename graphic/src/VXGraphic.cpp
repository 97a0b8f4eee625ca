/*
 * Creates and serves one shared graphics device: an OpenGL context with a drawing quad, a set of
 * draw effects and stacks of world matrices and viewports. VXIGP_LoadGraphic builds it on first
 * use and VXIGP_UnLoadGraphic destroys it, both under g_lock, which the static context calls take
 * too. Init has to set the ready flag before MakeCurrent and DoneCurrent have any effect. After
 * that, GL work is bracketed by matching MakeCurrent and DoneCurrent calls, of which only the
 * outermost pair touches the window's context.
 */
#include "VXGraphic.h"

#include <mutex>

#include <glad/gl.h>

#include "VXData.h"
#include "VXGLTexture.h"
#include "VXGLVertexBuffer.h"
#include "VXGLWinDevice.h"
#include "VXGPEffectDonor.h"
#include "VXLog.h"
#include "VXResDataLoader.h"

namespace {

// Guards the singleton pointer; the device itself relies on its callers.
std::recursive_mutex g_lock;
CVXGraphic* g_pGraphic = nullptr;

constexpr int kQuadVertices = 4;

} // namespace

CVXIFGraphic::~CVXIFGraphic() = default;

void CVXIFGraphic::EnterContext()
{
    // The lock covers the pointer check and the depth change only. It is released on return, while
    // the context stays entered until the matching LeaveContext.
    std::lock_guard<std::recursive_mutex> hold(g_lock);
    if (g_pGraphic)
        g_pGraphic->MakeCurrent();
}

void CVXIFGraphic::LeaveContext()
{
    std::lock_guard<std::recursive_mutex> hold(g_lock);
    if (g_pGraphic)
        g_pGraphic->DoneCurrent();
}

CVXIFGraphic* VXIGP_LoadGraphic()
{
    // Held across the whole of Init; being recursive, it lets code that Init reaches on this
    // thread call VXIGP_GetGraphic or EnterContext without a deadlock.
    std::lock_guard<std::recursive_mutex> hold(g_lock);
    if (g_pGraphic)
        return g_pGraphic;
    auto graphic = std::make_unique<CVXGraphic>();
    // Published before Init, as the engine sees it while the effects load.
    g_pGraphic = graphic.get();
    // The pointer is cleared before graphic goes out of scope and deletes the device, so it never
    // refers to a dead object. The next call starts again with a new device.
    if (!graphic->Init()) {
        g_pGraphic = nullptr;
        return nullptr;
    }
    return graphic.release();
}

// Not a plain getter: it creates the device when there is none, and answers null only when Init
// fails.
CVXIFGraphic* VXIGP_GetGraphic() { return VXIGP_LoadGraphic(); }

void VXIGP_UnLoadGraphic()
{
    std::lock_guard<std::recursive_mutex> hold(g_lock);
    // The destructor runs Term under the lock. Deleting null does nothing, so a repeated unload is
    // harmless.
    delete g_pGraphic;
    g_pGraphic = nullptr;
}

CVXGraphic::CVXGraphic() = default;

CVXGraphic::~CVXGraphic() { Term(); }

int CVXGraphic::Init()
{
    if (IsReady())
        return 1;
    m_pRendDevice = std::make_unique<CVXGLRendDevice>(this);
    if (!m_pRendDevice->CreateWinDevice()) {
        m_pRendDevice.reset();
        return 0;
    }
    CVXGLWinDevice* window = m_pRendDevice->GetWinDevice();
    // The version query and the glEnable calls below run in the context that CreateWinDevice
    // leaves current; nothing here enters it first.
    if (!GLAD_GL_VERSION_2_1 || !GLAD_GL_VERSION_3_0) {
        VXI_LogOut(EVX_LOG_ERROR, "OpenGL 3.0 is not available: %s",
                   reinterpret_cast<const char*>(glGetString(GL_VERSION)));
        m_pRendDevice.reset();
        return 0;
    }
    if (GLAD_GL_VERSION_3_2)
        glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
    glEnable(GL_CULL_FACE);
    window->ReleaseCurrent();
    m_pRendDevice->GetProjection().Identity();
    // The stack starts with one identity matrix, so the first PushWorld has an entry to copy.
    m_worlds.RemoveAll();
    VXMatrix4 identity;
    identity.Identity();
    m_worlds.Push(identity);
    // Goes to the window directly, because the device's own MakeCurrent returns at once until
    // kReady is set. The depth count therefore stays 0 here.
    window->MakeCurrent();
    if (!CreateQuad())
        VXI_LogOut(EVX_LOG_WARNING, "The drawing quad has no GL buffers: nothing will be drawn");
    // Must come before LoadDrawEffects, which enters the context through MakeCurrent. A quad
    // without buffers does not stop the device from becoming ready.
    m_nFlags |= kReady;
    m_pRendDevice->ApplyBlendState(m_blendState[0], m_blendState[1], m_blendState[2],
                                   m_blendState[3]);
    window->ReleaseCurrent();
    LoadDrawEffects();
    return 1;
}

bool CVXGraphic::CreateQuad()
{
    m_pQuad = std::make_unique<CVXGLVertexBuffer>(kQuadVertices, 2);
    // The stream hint fits vertices that DrawQuad rewrites on each draw.
    return m_pQuad->CreateBuffers(GL_STREAM_DRAW);
}

void CVXGraphic::LoadDrawEffects()
{
    m_pDrawEffects = std::make_unique<CVXGPEffectDonor>(this);
    CVXResDataLoader* loader = VXI_GetResLoader();
    if (!loader) {
        VXI_LogOut(EVX_LOG_WARNING, "No resource loader: the draw effects are not loaded");
        return;
    }
    MakeCurrent();
    for (int i = 0; i < EVX_DRAW_EFFECT_COUNT; ++i) {
        const char* path = CVXGPEffectDonor::GetPath(i);
        CVXData text;
        // The first effect that does not load ends the loading: the device
        // works without the later ones.
        if (!loader->LoadStream(EVX_RES_TYPE_SHADER, path, &text)) {
            VXI_LogOut(EVX_LOG_ERROR, "Draw effect %s is not in the shader pack", path);
            break;
        }
        if (!m_pDrawEffects->Load(i, reinterpret_cast<const char*>(text.m_pData), text.m_nLength)) {
            VXI_LogOut(EVX_LOG_ERROR, "Draw effect %s does not load", path);
            break;
        }
    }
    DoneCurrent();
}

// The effects and the quad go first, inside the context, since their GL
// objects and programs live in the render device that goes last.
void CVXGraphic::Term()
{
    // Kept in a local so that entering and leaving stay paired. After a failed Init there is no
    // context to enter, and the resets below find little or nothing to free.
    const bool ready = IsReady();
    if (ready)
        MakeCurrent();
    m_pDrawEffects.reset();
    m_pQuad.reset();
    if (ready)
        DoneCurrent();
    m_pCurrentEffect = nullptr;
    m_pRendDevice.reset();
    // Cleared only after DoneCurrent, which would otherwise return early and leave the context
    // current.
    m_nFlags &= ~kReady;
    m_nContextDepth = 0;
    m_worlds.RemoveAll();
    m_viewports.RemoveAll();
    m_pTarget = nullptr;
}

int CVXGraphic::SetTarget(void* target)
{
    if (!IsReady() || !target)
        return 0;
    m_pTarget = target;
    return 1;
}

void CVXGraphic::MakeCurrent()
{
    if (!IsReady())
        return;
    // Only the step from depth 0 binds the context; nested calls just count. Two calls give depth
    // 2, and the context is released by the second DoneCurrent.
    if (m_nContextDepth == 0)
        m_pRendDevice->GetWinDevice()->MakeCurrent();
    ++m_nContextDepth;
}

void CVXGraphic::DoneCurrent()
{
    // A surplus call is ignored, so the depth cannot go negative and upset later pairs.
    if (!IsReady() || m_nContextDepth <= 0)
        return;
    if (--m_nContextDepth == 0)
        m_pRendDevice->GetWinDevice()->ReleaseCurrent();
}

CVXGLEffect* CVXGraphic::GetDrawEffect(int index)
{
    return m_pDrawEffects ? m_pDrawEffects->Get(index) : nullptr;
}

int CVXGraphic::SetRenderTarget(CVXGLTexture* texture, uint32_t depthStencil)
{
    return m_pRendDevice ? m_pRendDevice->SetRenderTarget(texture, depthStencil) : 0;
}

void CVXGraphic::PushViewport()
{
    // Without a device an empty viewport is pushed, which keeps each push matched by a pop.
    m_viewports.Push(m_pRendDevice ? m_pRendDevice->GetViewport() : STVXGL_VIEWPORT{});
}

void CVXGraphic::PopViewport()
{
    const STVXGL_VIEWPORT* top = m_viewports.GetTop();
    if (!top)
        return;
    // The entry is used through top before Pop removes it.
    if (m_pRendDevice)
        m_pRendDevice->SetViewport(*top);
    m_viewports.Pop();
}

void CVXGraphic::PushWorld()
{
    // The new top starts as a copy of the old one, so changes made to it leave the saved matrix
    // below intact.
    VXMatrix4 world;
    if (const VXMatrix4* top = m_worlds.GetTop())
        world.Copy(*top);
    else
        world.Identity();
    m_worlds.Push(world);
}

void CVXGraphic::PushProjection()
{
    if (m_pRendDevice)
        m_pRendDevice->PushProjection();
}

void CVXGraphic::PopProjection()
{
    if (m_pRendDevice)
        m_pRendDevice->PopProjection();
}

void CVXGraphic::SetOrtho(float left, float top, float right, float bottom, float zNear, float zFar)
{
    // Each of these differences is a divisor below; an empty range leaves the projection as it
    // was.
    if (!m_pRendDevice || right == left || bottom == top || zFar == zNear)
        return;
    VXMatrix4& m = m_pRendDevice->GetProjection();
    m.Init();
    // Scale sits on the diagonal and translation in row 3. For left 0 and right 1920, x is scaled
    // by 2/1920 and moved by -1, so 0 maps to -1 and 1920 to 1.
    m.At(0, 0) = 2.0f / (right - left);
    // The negative scale turns y downwards: with top 0 and bottom 1080, y 0 maps to 1 and y 1080
    // to -1.
    m.At(1, 1) = -2.0f / (bottom - top);
    m.At(2, 2) = -2.0f / (zFar - zNear);
    m.At(3, 0) = -(left + right) / (right - left);
    m.At(3, 1) = (top + bottom) / (bottom - top);
    m.At(3, 2) = -(zNear + zFar) / (zFar - zNear);
    m.At(3, 3) = 1.0f;
}

void CVXGraphic::DrawQuad(CVXGLTexture* texture, int width, int height)
{
    // A missing texture is allowed only when both sizes are given, so the fallbacks below never
    // read through null.
    if ((!texture && (width == 0 || height == 0)) || !m_pQuad || !m_pRendDevice)
        return;
    // Each size falls back on its own: a 640 by 480 texture drawn with width 320 and height 0
    // gives a quad of 320 by 480.
    const float w = float(width ? width : texture->m_nWidth);
    const float h = float(height ? height : texture->m_nHeight);
    const float corners[kQuadVertices][2] = {
        {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    for (int i = 0; i < kQuadVertices; ++i) {
        m_pQuad->SetPosition(i, corners[i][0] * w, corners[i][1] * h, 0.0f);
        m_pQuad->SetTexCoord(i, corners[i][0], corners[i][1]);
    }
    // The new corners must reach the GL buffer before Draw reads it.
    m_pQuad->UpdateBuffers();
    m_pRendDevice->SetVertexBuffer(m_pQuad.get());
    m_pRendDevice->Draw();
}
