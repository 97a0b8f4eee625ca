/*
 * Turns an MLT image's format and colour properties into an input effect, then feeds that input
 * its pixels. VXGLVF_CreateImgDataOn picks the input by format and lets the record build it;
 * SetImage later splits the pixel block to suit the kind built. The flags tell later calls which
 * class the input has and whether a chain has taken it over. Only CPU pointers are handed on here,
 * so the bytes reach GL through the input.
 */
#include "VXGLVFImgData.h"

#include <framework/mlt.h>
#include <glad/gl.h>

#include "VXGLVFFlatInput.h"
#include "VXGLVFManager.h"
#include "VXGLVFYCbCrInput.h"
#include "VXLog.h"

namespace {

int ColorSpaceOf(mlt_properties frame)
{
    // A frame without the property reads as 0 and so counts as Rec. 709.
    switch (mlt_properties_get_int(frame, "color_primaries")) {
    case 601525:
        return VXGLVF_CS_REC601_525;
    case 601625:
        return VXGLVF_CS_REC601_625;
    default:
        return VXGLVF_CS_REC709;
    }
}

int GammaCurveOf(mlt_properties frame)
{
    // Only the low byte chooses the curve: 0x10D gives 13, hence sRGB. A missing property gives 0
    // and ends at Rec. 709.
    switch (mlt_properties_get_int(frame, "color_trc") & 0xff) {
    case 4:
    case 13:
        return VXGLVF_GAMMA_SRGB;
    case 8:
        return VXGLVF_GAMMA_LINEAR;
    case 15:
        return VXGLVF_GAMMA_REC2020_12;
    default:
        return VXGLVF_GAMMA_REC709;
    }
}

} // namespace

CVXGLVFImgData::CVXGLVFImgData(int32_t width, int32_t height, int32_t format, CVXGLVFRendPool* pool)
    : m_nWidth(width), m_nHeight(height), m_nFormat(format), m_pPool(pool)
{
}

CVXGLVFImgData::~CVXGLVFImgData()
{
    if (!(m_nFlags & kInChain))
        delete m_pInput;
    m_pInput = nullptr;
}

CVXGLVFInput* CVXGLVFImgData::GiveInputToChain()
{
    // A second call gets null, so two chains can never both own the input.
    if (!m_pInput || (m_nFlags & kInChain))
        return nullptr;
    // The pointer stays set after the handover, because SetImage still reaches the input through
    // it for later frames.
    m_nFlags |= kInChain;
    return m_pInput;
}

bool CVXGLVFImgData::CreateFlatInput(int request)
{
    // A record takes one input only; a second would overwrite the pointer and leak the first.
    if (m_pInput || request < 0 || request > kRequestGrey || m_nWidth <= 0 || m_nHeight <= 0)
        return false;
    int32_t pixelFormat = CVXGLVFFlatInput::kRed;
    int32_t fixup = CVXGLVFFlatInput::kFixRedToGrey;
    // The remainder goes straight in as the flat input's pixel format, so requests 0 to 2 must
    // keep the same numbers as those formats. Request 4 gives 4 % 3 = 1, premultiplied, and being
    // at least 3 also swaps red and blue.
    if (request < kRequestGrey) {
        pixelFormat = request % kRequestSwapOffset;
        fixup = request >= kRequestSwapOffset ? CVXGLVFFlatInput::kFixSwapRB : CVXGLVFFlatInput::kFixNone;
    }
    m_pInput = new CVXGLVFFlatInput(pixelFormat, fixup, GL_UNSIGNED_BYTE, static_cast<uint32_t>(m_nWidth),
                                    static_cast<uint32_t>(m_nHeight), m_pPool);
    m_nFlags |= kFlatInput;
    return true;
}

bool CVXGLVFImgData::CreateYCbCrInput(mlt_properties frame, int verticalSubsampling, bool packed)
{
    if (m_pInput || !frame || m_nWidth <= 0 || m_nHeight <= 0)
        return false;
    STVXGLVF_YCBCR_FORMAT format;
    // Any value but 601, a missing property included, selects the Rec. 709 coefficients.
    format.lumaCoefficients =
        mlt_properties_get_int(frame, "colorspace") == 601 ? EVXGLVF_LUMA_REC601 : EVXGLVF_LUMA_REC709;
    // The codes' range is the picture's "full_range" (MLT 7): "full_luma"
    // tells of the source, whose full-range codes the decoder's conversion
    // already brought into video range (read as full, black came out grey).
    format.fullRange = mlt_properties_get_int(frame, "force_full_luma") != 0 ||
                       mlt_properties_get_int(frame, "full_range") == 1;
    format.numLevels = 0;
    format.chromaSubsamplingX = 2;
    format.chromaSubsamplingY = verticalSubsampling == 2 ? 2 : 1;
    format.cbPositionX = format.crPositionX = 0.0f;
    format.cbPositionY = format.crPositionY = 0.5f;
    // The decoder's planes, whose chroma goes up as pairs: one fetch a read.
    const int32_t splitting = packed ? CVXGLVFYCbCrInput::kPacked422 : CVXGLVFYCbCrInput::kPlanarCbCrTogether;
    m_pInput = new CVXGLVFYCbCrInput(format, ColorSpaceOf(frame), GammaCurveOf(frame),
                                     static_cast<uint32_t>(m_nWidth), static_cast<uint32_t>(m_nHeight),
                                     splitting, GL_UNSIGNED_BYTE, m_pPool);
    // Kept because SetImage needs the subsampling to find the chroma planes.
    m_ycbcr = format;
    return true;
}

uint64_t VXGLVF_PictureSerial(mlt_properties frame, const void* pixels)
{
    // The serial counts only while the recorded address is that of these very bytes; a frame whose
    // image has since moved or been replaced gets 0 instead of a serial for another picture.
    if (!frame || !pixels ||
        mlt_properties_get_int64(frame, "vx.picture_at") != int64_t(reinterpret_cast<intptr_t>(pixels)))
        return 0;
    return static_cast<uint64_t>(mlt_properties_get_int64(frame, "vx.picture_serial"));
}

void CVXGLVFImgData::SetImage(const uint8_t* pixels, uint64_t serial)
{
    if (!pixels || !m_pInput)
        return;
    // The flag, set only by CreateFlatInput, decides which of the two casts is valid.
    if (m_nFlags & kFlatInput) {
        static_cast<CVXGLVFFlatInput*>(m_pInput)->SetPixelData(pixels, serial);
        return;
    }
    auto* input = static_cast<CVXGLVFYCbCrInput*>(m_pInput);
    // With a single texture the samples are interleaved, so one pointer covers the whole image.
    if (input->GetTextureCount() == 1) {
        input->SetPixelData(&pixels, 1);
        return;
    }
    // Chroma planes of (size + 1) / 2 for an odd size, as FFmpeg and the
    // framework's converter lay them out.
    const size_t w = static_cast<size_t>(m_nWidth), h = static_cast<size_t>(m_nHeight);
    const size_t sx = static_cast<size_t>(m_ycbcr.chromaSubsamplingX);
    const size_t sy = static_cast<size_t>(m_ycbcr.chromaSubsamplingY);
    const uint8_t* cb = pixels + w * h;
    // The planes lie back to back without row padding. For 5 × 3 in 4:2:0, luma takes 15 bytes, so
    // Cb starts at 15; each chroma plane is 3 × 2 = 6 bytes, so Cr starts at 21.
    const uint8_t* planes[3] = {pixels, cb, cb + ((w + sx - 1) / sx) * ((h + sy - 1) / sy)};
    input->SetPixelData(planes, 3);
}

CVXGLVFImgData* VXGLVF_CreateImgDataOn(CVXGLVFRendPool* pool, mlt_properties frame, int32_t format,
                                       int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0) {
        VXI_LogOut(EVX_LOG_ERROR, "VXGLVF_CreateImgData: bad size %dx%d", width, height);
        return nullptr;
    }
    auto record = std::make_unique<CVXGLVFImgData>(width, height, format, pool);
    const bool bgr = frame && mlt_properties_get_int(frame, "rgb_corder") != 0;
    const bool premultiplied = frame && mlt_properties_get_int(frame, "premtp_alpha") != 0;
    // Added to the base request: premultiplied RGBA with swapped channels becomes 1 + 3 = 4.
    const int swap = bgr ? CVXGLVFImgData::kRequestSwapOffset : 0;
    bool made = false;
    switch (format) {
    case mlt_image_rgb:
        made = record->CreateFlatInput(CVXGLVFImgData::kRequestRGB + swap);
        break;
    case mlt_image_rgba:
        made = record->CreateFlatInput(
            (premultiplied ? CVXGLVFImgData::kRequestPremultiplied : CVXGLVFImgData::kRequestPostmultiplied) + swap);
        break;
    // MLT's 4:2:2 image is packed (Y0 Cb Y1 Cr), not planar.
    case mlt_image_yuv422:
        made = record->CreateYCbCrInput(frame, 1, true);
        break;
    case mlt_image_yuv420p:
        made = record->CreateYCbCrInput(frame, 2);
        break;
    // Format 6 is a GL texture name in MLT 7, not pixel bytes: reading it as
    // RGBA would run far past the 4-byte name.
    default:
        break;
    }
    // Also reached when a creator refuses, for instance a YCbCr format without a frame; the
    // unique_ptr then deletes the record.
    if (!made) {
        VXI_LogOut(EVX_LOG_WARNING, "VXGLVF_CreateImgData: image format %d is not uploaded", format);
        return nullptr;
    }
    // From here the caller owns the record.
    return record.release();
}

CVXGLVFImgData* VXGLVF_CreateImgData(void* unused, mlt_properties frame, int32_t format, int32_t width,
                                     int32_t height)
{
    (void)unused;
    CVXGLVFManager* manager = VXGLVF_GetManager(0);
    // The pool is null until the manager has handled its INIT, and the record keeps whichever
    // value it gets here.
    return VXGLVF_CreateImgDataOn(manager ? manager->GetRendPool() : nullptr, frame, format, width, height);
}
