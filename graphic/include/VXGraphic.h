// CVXGraphic: the graphics device behind CVXIFGraphic: the GL context (through
// its render device), the four draw effects, the quad every texture is drawn
// with, the world-matrix and viewport stacks and the context nesting count.
// The process's one instance is made by VXIGP_LoadGraphic and deleted by
// VXIGP_UnLoadGraphic; callers serialise all use (a plain counter, no lock),
// from any thread.
#pragma once

#include <cstdint>
#include <memory>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXGLRendDevice.h"
#include "VXIFGraphic.h"
#include "VXMath.h"

class CVXGLEffect;
class CVXGLTexture;
class CVXGLVertexBuffer;
class CVXGPEffectDonor;

// The draw effects, by index.
enum EVX_DRAW_EFFECT : int {
    EVX_DRAW_EFFECT_DEFAULT = 0,    // "draw/default.frag"
    EVX_DRAW_EFFECT_SOLID = 1,      // "draw/solid.frag"
    EVX_DRAW_EFFECT_RECT = 2,       // "draw/default_rect.frag"
    EVX_DRAW_EFFECT_CONVERSION = 3, // "draw/format_conversion.frag"
    EVX_DRAW_EFFECT_COUNT = 4,
};

class VX_API CVXGraphic : public CVXIFGraphic {
public:
    CVXGraphic();
    // Term, then the stacks go.
    ~CVXGraphic() override;

    // Makes the context and the quad and loads the draw effects from the
    // shader pack; an effect that does not load leaves it and the later ones
    // empty without failing.
    int Init() override;
    // Frees the draw effects, the quad and the render device with the context.
    void Term() override;
    int SetTarget(void* target) override;
    void MakeCurrent() override;
    void DoneCurrent() override;
    CVXGLEffect* GetDrawEffect(int index) override;
    virtual int SetRenderTarget(CVXGLTexture* texture, uint32_t depthStencil);

    bool IsReady() const { return m_nFlags & kReady; }
    void* GetTarget() const { return m_pTarget; }
    int GetContextDepth() const { return m_nContextDepth; }
    // Null while not initialised.
    CVXGLRendDevice* GetRendDevice() const { return m_pRendDevice.get(); }

    // The effect whose technique is being drawn, between Begin and End.
    CVXGLEffect* GetCurrentEffect() const { return m_pCurrentEffect; }
    void SetCurrentEffect(CVXGLEffect* effect) { m_pCurrentEffect = effect; }

    void PushViewport();
    // Restores the last saved viewport.
    void PopViewport();
    // Pushes a copy of the top world matrix (identity on an empty stack).
    void PushWorld();
    void PopWorld() { m_worlds.Pop(); }
    // The top world matrix; null on an empty stack.
    VXMatrix4* GetWorld() { return m_worlds.GetTop(); }
    void PushProjection();
    void PopProjection();
    // The projection mapping left..right to -1..1 and top..bottom to 1..-1.
    void SetOrtho(float left, float top, float right, float bottom, float zNear, float zFar);
    // Draws texture on the quad (0, 0)-(width, height); a size of 0 takes
    // the texture's. Nothing without a texture when a size is 0.
    void DrawQuad(CVXGLTexture* texture, int width, int height);

private:
    static constexpr int32_t kReady = 1;

    bool CreateQuad();
    void LoadDrawEffects();

    int32_t m_nFlags = 0;
    CVXStack<VXMatrix4> m_worlds;
    void* m_pTarget = nullptr;
    std::unique_ptr<CVXGLRendDevice> m_pRendDevice;
    std::unique_ptr<CVXGPEffectDonor> m_pDrawEffects;
    std::unique_ptr<CVXGLVertexBuffer> m_pQuad;
    CVXGLEffect* m_pCurrentEffect = nullptr;
    int32_t m_blendState[4] = {EVXGL_BLEND_SRC_ALPHA, EVXGL_BLEND_ONE, EVXGL_BLEND_INV_SRC_ALPHA,
                               EVXGL_BLEND_ONE};
    CVXStack<STVXGL_VIEWPORT> m_viewports;
    int32_t m_nContextDepth = 0;
};
