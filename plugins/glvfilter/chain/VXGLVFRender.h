// CVXGLVFRender: renders a chain into a frame texture and hands the result to
// the frame, as a GL texture name (format 6) or as RGBA bytes read back
// (straight into the picture where GL can turn the rows over, else through a
// pixel buffer) or as planar 4:2:0 YCbCr drawn by the 4:2:0 pass. Owns the render pool, the output frame buffer, the
// pixel buffer and the fence of the last render. Owned by the effects manager;
// used under the manager mutex with the GL context current.
#pragma once

#include <cstdint>
#include <memory>

#include <framework/mlt.h>

#include "VXDefs.h"
#include "VXGLVFEffect.h"
#include "VXGLVFYuvPass.h"

class CVXGLVFChain;
class CVXGLVFFrmBuffer;
class CVXGLVFFrmTex;
class CVXGLVFPixelBuffer;
class CVXGLVFRendPool;

// Framework image format that hands out a GL texture.
constexpr int VXGLVF_FORMAT_TEXTURE = 6;

class CVXGLVFRender {
public:
    static constexpr uint32_t kPrepared = 0x1;

    CVXGLVFRender();
    CVXGLVFRender(const CVXGLVFRender&) = delete;
    CVXGLVFRender& operator=(const CVXGLVFRender&) = delete;
    virtual ~CVXGLVFRender();

    // 1 when the frame texture, frame buffer and (for bytes) pixel buffer are
    // ready for a picture of size in framework format (6, RGBA, or 4:2:0 or
    // packed 4:2:2 in space); 0 with nothing prepared.
    int PrepareTarget(const STVXGLVF_SIZE& size, int format, const STVXGLVF_YUV_SPACE& space = {});
    // Renders chain into the prepared texture and sets the picture on frame:
    // the texture name (format 6, with "movit.convert.fence"; the texture is
    // then held by the frame until it closes; GL's row order, as the chain's
    // output flip leaves it) or width x height x 4 RGBA bytes top row first,
    // as MLT reads them, or for 4:2:0 the three planes as the framework lays
    // them out, or packed 4:2:2 (RGBA instead when the Y'CbCr pass cannot
    // draw: see GetReadFormat). Null on failure; the frame then keeps no new image.
    void* RenderAndRead(CVXGLVFChain* chain, mlt_frame frame);
    // The framework format of the last picture read back.
    int GetReadFormat() const { return m_nReadFormat; }
    // Gives the frame texture back (a texture held by a frame stays in use)
    // and clears the prepared target.
    void ReleaseTarget();

    CVXGLVFRendPool* GetPool() const { return m_pPool.get(); }
    // Reads back through the pixel buffer even where GL could turn the rows
    // over itself (the path of drivers without GL_MESA_pack_invert).
    void UsePixelBuffer() { m_bPackInvert = false; }
    // Off draws packed 4:2:2 by the Y'CbCr pass after the chain even where
    // the chain's last phase could draw it itself (for comparisons); on by
    // default.
    void SetPacksInLastPhase(bool on) { m_bPacksInLastPhase = on; }
    // Whether the last picture read back was drawn packed by the chain's
    // last phase.
    bool DrewPackedInLastPhase() const { return m_nReadFormat == mlt_image_yuv422 && m_bDrewPacked; }
    uint32_t GetFlags() const { return m_nFlags; }
    // The bytes the read-back's pixel buffer holds.
    uint64_t GetPixelBufferBytes() const;

    // Creates the pool with the output frame buffer and pixel buffer; null
    // (with all three deleted again) when a GL name cannot be made.
    friend CVXGLVFRendPool* VXGLVF_CreateRendPool(CVXGLVFRender* render);

private:
    void* ReadBack(mlt_frame frame);
    void* ReadYuv(mlt_frame frame);
    // The packed 4:2:2 picture the chain's last phase drew.
    void* ReadPackedPhase(mlt_frame frame);

    uint32_t m_nFlags = 0;
    // GL_MESA_pack_invert: glReadPixels hands rows over top row first, so
    // the read-back copies once, straight into the frame's picture.
    bool m_bPackInvert = false;
    bool m_bPacksInLastPhase = true;
    bool m_bDrewPacked = false;
    int32_t m_nFormat = 0;
    int32_t m_nReadFormat = 0;
    STVXGLVF_YUV_SPACE m_space;
    std::unique_ptr<CVXGLVFYuvPass> m_pYuv; // made on first use
    void* m_pFence = nullptr; // GLsync of the previous render
    std::shared_ptr<CVXGLVFRendPool> m_pPool;
    CVXGLVFFrmTex* m_pFrmTex = nullptr; // from the pool
    std::unique_ptr<CVXGLVFFrmBuffer> m_pOutput;
    std::unique_ptr<CVXGLVFPixelBuffer> m_pPixels;
};

CVXGLVFRendPool* VXGLVF_CreateRendPool(CVXGLVFRender* render);
