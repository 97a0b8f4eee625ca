// CVXGLVFImgData: a CPU frame image on its way into a chain: its size, MLT
// image format and the input effect that uploads it. Made per frame by the
// converter hook and kept on the frame, then owned by the cached chain data,
// which refreshes its pixels for every later frame. The input belongs to the
// record until a chain takes it. Rendering consumer thread, under the manager
// mutex.
#pragma once

#include <cstdint>
#include <memory>

#include <framework/mlt_types.h>

#include "VXDefs.h"
#include "VXGLVFYCbCrMatrix.h"

class CVXGLVFInput;
class CVXGLVFRendPool;

class VX_API CVXGLVFImgData {
public:
    static constexpr uint8_t kInChain = 0x1;   // the chain owns the input now
    static constexpr uint8_t kFlatInput = 0x2;

    // Flat input requests: 0 RGB, 1 RGBA premultiplied, 2 RGBA
    // postmultiplied, 3-5 the same with red and blue swapped, 6 one red
    // channel shown as grey.
    enum FlatRequest : int {
        kRequestRGB = 0,
        kRequestPremultiplied = 1,
        kRequestPostmultiplied = 2,
        kRequestSwapOffset = 3,
        kRequestGrey = 6,
    };

    CVXGLVFImgData(int32_t width, int32_t height, int32_t format, CVXGLVFRendPool* pool);
    CVXGLVFImgData(const CVXGLVFImgData&) = delete;
    CVXGLVFImgData& operator=(const CVXGLVFImgData&) = delete;
    // Deletes the input unless a chain took it.
    virtual ~CVXGLVFImgData();

    bool CreateFlatInput(int request);
    // Reads the frame's colour properties; verticalSubsampling 1 (4:2:2) or
    // 2 (4:2:0); packed selects the interleaved YUYV layout.
    bool CreateYCbCrInput(mlt_properties frame, int verticalSubsampling, bool packed = false);
    // Gives the frame's pixel bytes (not owned) to the input; null changes
    // nothing. serial: VXGLVF_PictureSerial of the bytes (a flat input keeps
    // its texture while they show the same picture).
    void SetImage(const uint8_t* pixels, uint64_t serial = 0);

    // Hands the input to a chain (which then owns it); null without one.
    CVXGLVFInput* GiveInputToChain();
    CVXGLVFInput* GetInput() const { return m_pInput; }

    uint8_t GetFlags() const { return m_nFlags; }
    int32_t GetWidth() const { return m_nWidth; }
    int32_t GetHeight() const { return m_nHeight; }
    int32_t GetFormat() const { return m_nFormat; }
    const STVXGLVF_YCBCR_FORMAT& GetYCbCrFormat() const { return m_ycbcr; }

private:
    uint8_t m_nFlags = 0;
    int32_t m_nWidth;
    int32_t m_nHeight;
    int32_t m_nFormat;
    CVXGLVFInput* m_pInput = nullptr; // owned until kInChain
    STVXGLVF_YCBCR_FORMAT m_ycbcr;
    CVXGLVFRendPool* m_pPool; // not owned
};

// The serial that frame's maker gave its shared picture pixels ("vx.picture_serial",
// for the bytes at "vx.picture_at"): the same serial, the same picture. 0
// when pixels are other bytes or have none.
VX_API uint64_t VXGLVF_PictureSerial(mlt_properties frame, const void* pixels);

// The record for a CPU image of format (mlt_image_format) and size, with the
// input matching the frame's "rgb_corder", "premtp_alpha" and colour
// properties; null (logged) for formats a chain cannot upload.
VX_API CVXGLVFImgData* VXGLVF_CreateImgData(void* unused, mlt_properties frame, int32_t format,
                                            int32_t width, int32_t height);
// As above on an explicit pool (the manager's pool is used by the other form).
VX_API CVXGLVFImgData* VXGLVF_CreateImgDataOn(CVXGLVFRendPool* pool, mlt_properties frame,
                                              int32_t format, int32_t width, int32_t height);
