// CVXGLRendDevice: the drawing state of the graphics context (render target,
// shaders and their linked programs, vertex buffer, textures and samplers on
// units 0-7, viewport and projection) and the draw call. Owns the GL window
// device with the context, the program cache and the frame buffers for
// texture render targets. One per graphics device, owned by CVXGraphic; used
// only while the context is current, from the thread that holds it.
#pragma once

#include <cstdint>
#include <memory>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXList.h"
#include "VXMath.h"

class CVXGLFrameBuffer;
class CVXGLShader;
class CVXGLShaderProgram;
class CVXGLTexture;
class CVXGLVertexBuffer;
class CVXGLWinDevice;
class CVXGraphic;
class CVXRGLSampler;

// A viewport with y measured from the top of the target.
struct STVXGL_VIEWPORT {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Blend factor codes of ApplyBlendState.
enum EVXGL_BLEND : int32_t {
    EVXGL_BLEND_ZERO = 0,
    EVXGL_BLEND_ONE = 1,
    EVXGL_BLEND_SRC_COLOR = 2,
    EVXGL_BLEND_INV_SRC_COLOR = 3,
    EVXGL_BLEND_SRC_ALPHA = 4,
    EVXGL_BLEND_INV_SRC_ALPHA = 5,
    EVXGL_BLEND_DST_COLOR = 6,
    EVXGL_BLEND_INV_DST_COLOR = 7,
    EVXGL_BLEND_DST_ALPHA = 8,
    EVXGL_BLEND_INV_DST_ALPHA = 9,
    EVXGL_BLEND_SRC_ALPHA_SAT = 10,
};

class VX_API CVXGLRendDevice {
public:
    static constexpr int kUnits = 8;

    explicit CVXGLRendDevice(CVXGraphic* owner);
    CVXGLRendDevice(const CVXGLRendDevice&) = delete;
    CVXGLRendDevice& operator=(const CVXGLRendDevice&) = delete;
    // Frees the frame buffers and programs inside the context, then the
    // window device with the context.
    virtual ~CVXGLRendDevice();

    // Makes the window device and its context, current on the calling
    // thread; 1, or 0 with nothing made.
    int CreateWinDevice();
    CVXGLWinDevice* GetWinDevice() const { return m_pWinDevice.get(); }

    // Binds a frame buffer for drawing, null for the window; the one bound
    // before forgets its attachments. 1, or 0 on a GL error.
    int BindFrameBuffer(CVXGLFrameBuffer* frameBuffer);
    // Draws into texture (through a cached frame buffer of its size and
    // format) with a depth-stencil renderbuffer (0 for none), or into the
    // window for a null texture. 1, or 0 on a GL error or an incomplete frame
    // buffer.
    int SetRenderTarget(CVXGLTexture* texture, uint32_t depthStencil);
    CVXGLTexture* GetRenderTarget() const { return m_pRenderTarget; }
    uint32_t GetDepthStencil() const { return m_nDepthStencil; }
    int GetFrameBufferCount() const { return m_frameBuffers.GetCount(); }

    // Unbinds every unit that holds a texture.
    void UnbindTextures();
    // A changed fragment shader brings its samplers; any change stops the
    // program in use.
    void SetShaders(CVXGLShader* vertex, CVXGLShader* fragment);
    // The program linked from the pair, from the cache or linked and cached
    // now; null when linking fails.
    CVXGLShaderProgram* LinkProgram(CVXGLShader* vertex, CVXGLShader* fragment);
    // The program of the current shader pair, in use; null when linking fails.
    CVXGLShaderProgram* GetProgram();
    void UnbindProgram();
    // Deletes every cached program made from shader and stops using it; a
    // shader calls this as it is destroyed.
    void ForgetShader(const CVXGLShader* shader);
    int GetProgramCount() const { return int(m_programs.GetCount()); }

    // Binds texture on unit (0-7) for the fragment shader's texture parameter
    // of that unit, with the sampler the parameter names.
    void SetTexture(CVXGLTexture* texture, int unit);
    void SetVertexBuffer(CVXGLVertexBuffer* buffer) { m_pVertexBuffer = buffer; }
    // Draws the vertex buffer as a triangle strip with the current shaders,
    // the current effect's changed parameters and the projection.
    void Draw();

    void ApplyBlendState(int sourceColor, int sourceAlpha, int destColor, int destAlpha);
    // Switches face culling off, once.
    void DisableCulling();

    // The height of the current target: the render target texture's, else
    // the window's.
    int GetTargetHeight() const;
    const STVXGL_VIEWPORT& GetViewport() const { return m_viewport; }
    // Keeps viewport and sets it with y flipped to GL's bottom-up rows.
    void SetViewport(const STVXGL_VIEWPORT& viewport);

    VXMatrix4& GetProjection() { return m_projection; }
    void PushProjection() { m_projections.Push(m_projection); }
    void PopProjection();

private:
    CVXGLFrameBuffer* FindFrameBuffer(const CVXGLTexture& texture);
    bool BindAttributes(const CVXGLShaderProgram& program);
    void SetViewProj();
    void UploadUniforms(const CVXGLShaderProgram& program);

    std::unique_ptr<CVXGLWinDevice> m_pWinDevice;
    CVXGLTexture* m_pRenderTarget = nullptr;
    // Owned; blocks of 10 nodes.
    CVXList<CVXGLShaderProgram*> m_programs;
    CVXGraphic* m_pOwner;
    CVXGLFrameBuffer* m_pBoundFrameBuffer = nullptr;
    uint32_t m_nDepthStencil = 0;
    CVXGLVertexBuffer* m_pVertexBuffer = nullptr;
    // Owned: one per render-target size and format.
    CVXStack<CVXGLFrameBuffer*> m_frameBuffers;
    CVXStack<VXMatrix4> m_projections;
    STVXGL_VIEWPORT m_viewport;
    bool m_bCullingOff = false;
    CVXGLShader* m_pVertexShader = nullptr;
    CVXGLShader* m_pFragmentShader = nullptr;
    CVXGLShaderProgram* m_pProgram = nullptr;
    // What each unit holds; the pointers are only compared, never followed,
    // since a texture may be destroyed while it is still bound.
    CVXGLTexture* m_pTextures[kUnits] = {};
    uint32_t m_nUnitTargets[kUnits] = {};
    CVXRGLSampler* m_pSamplers[kUnits] = {};
    VXMatrix4 m_projection;
};
