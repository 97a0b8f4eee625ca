#include "VXGLVFFlatInput.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <glad/gl.h>

#include "VXGLVFOneColour.h"
#include "VXGLVFPhase.h"
#include "VXGLVFSourceText.h"
#include "VXGLVFShaderLib.h"
#include "VXLog.h"

namespace {

// Internal formats by component type, for one, three and four channels.
struct InputFormatRow {
    uint32_t type;
    uint32_t red, rgb, rgba;
};

constexpr InputFormatRow kInputFormats[] = {
    {GL_FLOAT, GL_R32F, GL_RGB32F, GL_RGBA32F},
    {GL_HALF_FLOAT, GL_R16F, GL_RGB16F, GL_RGBA16F},
    {GL_UNSIGNED_SHORT, GL_R16, GL_RGB16, GL_RGBA16},
    {GL_UNSIGNED_BYTE, GL_R8, GL_RGB8, GL_RGBA8},
};

struct FixupRow {
    const char* key;
    const char* defines;
};

constexpr FixupRow kFixups[] = {
    {"(cn)", "#define FIXUP_SWAP_RB 0\n#define FIXUP_RED_TO_GRAYSCALE 0\n"},
    {"(crgb)", "#define FIXUP_SWAP_RB 1\n#define FIXUP_RED_TO_GRAYSCALE 0\n"},
    {"(cgray)", "#define FIXUP_SWAP_RB 0\n#define FIXUP_RED_TO_GRAYSCALE 1\n"},
};

} // namespace

CVXGLVFFlatInput::CVXGLVFFlatInput(int32_t pixelFormat, int32_t fixup, uint32_t componentType,
                                   uint32_t width, uint32_t height, CVXGLVFRendPool* pool)
    : CVXGLVFInput(width, height), m_nComponentType(componentType), m_nPixelFormat(pixelFormat),
      m_nFixup(fixup), m_pPool(pool), m_texture(nullptr, CVXGLVFPoolReturn{pool}),
      m_nRowLength(static_cast<int32_t>(width))
{
    m_nFlags = VXGLVF_EF_SRGB_PRIMARIES | VXGLVF_EF_SINGLE_TEXTURE | VXGLVF_EF_OWN_PHASE;
    BindUniform(EVXGLVF_U_SAMPLER, "Tex", &m_nTexUnit);
    BindUniform(EVXGLVF_U_INT, "FlipRows", &m_bFlipRows);
}

int CVXGLVFFlatInput::GetAlphaHandling() const
{
    switch (m_nPixelFormat) {
    case kRGB:
    case kRed:
        return VXGLVF_ALPHA_BLANK;
    // Premultiplied 8-bit frames are premultiplied in their encoded values,
    // which no linear-light conversion of the chain can undo: the shader
    // divides them back (exact in that space) and the input hands out
    // postmultiplied pixels. Reporting them blank instead would pass
    // premultiplied colours to a postmultiplied output.
    case kRGBAPremultiplied:
    case kRGBAPostmultiplied:
        return VXGLVF_ALPHA_POSTMULTIPLIED;
    default:
        return VXGLVF_ALPHA_KEEP;
    }
}

int CVXGLVFFlatInput::CanOutputLinearGamma() const
{
    return m_nComponentType == GL_UNSIGNED_BYTE &&
           (m_nPixelFormat == kRGB || m_nPixelFormat == kRGBAPostmultiplied) &&
           (m_nGammaCurve == VXGLVF_GAMMA_LINEAR || m_nGammaCurve == VXGLVF_GAMMA_SRGB);
}

void CVXGLVFFlatInput::SetInputOption(int option, int value)
{
    if (option == VXGLVF_OPT_NEEDS_MIPMAPS)
        m_bNeedsMipmaps = value;
    else if (option == VXGLVF_OPT_OUTPUT_LINEAR_GAMMA)
        m_bOutputLinearGamma = value;
    else if (option == VXGLVF_OPT_FLIP_ROWS)
        m_bFlipRows = value ? 1 : 0;
    else if (option == VXGLVF_OPT_POINT_READS)
        m_bPointReads = value ? 1 : 0;
}

void CVXGLVFFlatInput::SetPixelData(const void* pixels, uint64_t serial)
{
    if (serial && serial == m_nSerial && pixels == m_pPixels)
        return;
    m_pPixels = pixels;
    m_nSerial = serial;
    m_texture.reset();
    m_nOneColour = -1;
    m_nClearBox = -1;
}

bool CVXGLVFFlatInput::GetClearBox(int32_t box[4])
{
    if (m_nClearBox < 0) {
        m_nClearBox = 0;
        if (m_nComponentType == GL_UNSIGNED_BYTE && m_pPixels &&
            (m_nPixelFormat == kRGBAPremultiplied || m_nPixelFormat == kRGBAPostmultiplied))
            m_nClearBox = VXGLVF_ClearBox(static_cast<const uint8_t*>(m_pPixels), m_nWidth, m_nHeight,
                                          4 * static_cast<size_t>(m_nRowLength), m_clearBox)
                              ? 1
                              : 0;
    }
    if (m_nClearBox == 1)
        std::copy(std::begin(m_clearBox), std::end(m_clearBox), box);
    return m_nClearBox == 1;
}

bool CVXGLVFFlatInput::GetOneColour(float rgba[4])
{
    if (m_nOneColour < 0) {
        m_nOneColour = 0;
        const size_t channels = m_nPixelFormat == kRed ? 1 : m_nPixelFormat == kRGB ? 3 : 4;
        const auto* bytes = static_cast<const uint8_t*>(m_pPixels);
        // Codes the texture decodes through the sRGB curve are left to the draw.
        const bool srgb = InternalFormat() == GL_SRGB8 || InternalFormat() == GL_SRGB8_ALPHA8;
        if (m_nComponentType == GL_UNSIGNED_BYTE && !srgb &&
            VXGLVF_IsOneColour(bytes, channels, m_nWidth, m_nHeight, channels * static_cast<size_t>(m_nRowLength))) {
            // As the texture hands the pixel to the program (missing green
            // and blue 0, missing alpha 1), then as the program fixes it up.
            float pixel[4] = {0.0f, 0.0f, 0.0f, 1.0f};
            for (size_t i = 0; i < channels; ++i)
                pixel[i] = static_cast<float>(bytes[i]) / 255.0f;
            if (m_nFixup == kFixSwapRB)
                std::swap(pixel[0], pixel[2]);
            else if (m_nFixup == kFixRedToGrey)
                pixel[1] = pixel[2] = pixel[0];
            if (m_nPixelFormat == kRGBAPremultiplied) {
                for (int i = 0; i < 3; ++i)
                    pixel[i] = pixel[3] > 0.0f ? pixel[i] / pixel[3] : 0.0f;
                if (!(pixel[3] > 0.0f))
                    pixel[3] = 0.0f;
            }
            std::copy(std::begin(pixel), std::end(pixel), m_oneColour);
            m_nOneColour = 1;
        }
    }
    if (m_nOneColour == 1)
        std::copy(std::begin(m_oneColour), std::end(m_oneColour), rgba);
    return m_nOneColour == 1;
}

uint32_t CVXGLVFFlatInput::InternalFormat() const
{
    if (m_nComponentType == GL_UNSIGNED_BYTE && m_bOutputLinearGamma) {
        if (m_nPixelFormat == kRGB)
            return GL_SRGB8;
        if (m_nPixelFormat == kRGBAPostmultiplied)
            return GL_SRGB8_ALPHA8;
    }
    for (const InputFormatRow& row : kInputFormats)
        if (row.type == m_nComponentType)
            return m_nPixelFormat == kRed ? row.red : m_nPixelFormat == kRGB ? row.rgb : row.rgba;
    return m_nPixelFormat == kRed ? GL_R8 : m_nPixelFormat == kRGB ? GL_RGB8 : GL_RGBA8;
}

uint32_t CVXGLVFFlatInput::ClientFormat() const
{
    // The bytes are always in R, G, B(, A) order; a BGR frame is put right
    // by the fix-up in the shader.
    return m_nPixelFormat == kRed ? GL_RED : m_nPixelFormat == kRGB ? GL_RGB : GL_RGBA;
}

void CVXGLVFFlatInput::SetGLState(CVXGLVFPhase* phase, int* unit)
{
    if (!unit)
        return;
    // Read only at the centres of a draw of its size (a picture's own copy,
    // the most common), or by a phase drawn halved from it whose four reads
    // a pixel fall on its texel centres, the picture is read nearest: the
    // same texels as a linear read there (whose weights at a centre are 0 and
    // 1), for a quarter of the fetches.
    const uint32_t scale = phase && phase->m_bHalved ? 2 : 1;
    const bool nearest = m_bPointReads && !m_bNeedsMipmaps && phase && phase->m_outputSize.width * scale == m_nWidth &&
                         phase->m_outputSize.height * scale == m_nHeight &&
                         static_cast<uint32_t>(phase->m_rect[2] - phase->m_rect[0]) * scale == m_nWidth &&
                         static_cast<uint32_t>(phase->m_rect[3] - phase->m_rect[1]) * scale == m_nHeight;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(*unit));
    // A kept texture of another format (the options changed) is made again.
    if (m_texture && m_texture->m_nInternalFormat != static_cast<int32_t>(InternalFormat()))
        m_texture.reset();
    if (m_texture || !m_pPixels) {
        if (m_texture) {
            m_texture->BindAt(*unit, m_bNeedsMipmaps, nearest);
            if (m_bNeedsMipmaps && !m_bMipmapsMade) {
                m_texture->GenerateMipmaps();
                m_bMipmapsMade = 1;
            }
        }
    } else if (!m_pPool) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFFlatInput::SetGLState: no render pool");
    } else {
        m_texture.reset(m_pPool->Get2DTex(GetSize(), InternalFormat()));
        if (m_texture) {
            m_texture->m_nPixelFormat = ClientFormat();
            m_texture->m_nPixelType = m_nComponentType;
            m_texture->Upload(*unit, m_bNeedsMipmaps, m_pPixels, m_nRowLength, nearest);
            m_bMipmapsMade = m_bNeedsMipmaps;
            ++m_nUploads;
        } else {
            VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFFlatInput::SetGLState: no %ux%u texture", m_nWidth, m_nHeight);
        }
        glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    }
    m_bNearest = nearest;
    m_nTexUnit = *unit;
    ++*unit;
}

uint64_t CVXGLVFFlatInput::GetContentStamp() const
{
    if (!m_texture)
        return 0;
    return m_nUploads << 3 | (m_bNearest ? 4u : 0u) | (m_bNeedsMipmaps ? 2u : 0u) | 1u;
}

const std::string* CVXGLVFFlatInput::GetShaderSource(std::string& key)
{
    std::string* source = VXGLVF_BeginSource(*this, key, "CVXGLVFFlatInput");
    if (!source)
        return nullptr;
    const FixupRow& fixup = kFixups[m_nFixup >= 0 && m_nFixup < 3 ? m_nFixup : 0];
    key += fixup.key;
    *source = fixup.defines;
    const bool premultiplied = m_nPixelFormat == kRGBAPremultiplied;
    if (premultiplied)
        key += "(unpm)";
    *source += premultiplied ? "#define FIXUP_UNPREMULTIPLY 1\n" : "#define FIXUP_UNPREMULTIPLY 0\n";
    return VXGLVF_AppendCoreSource(*source, EVXGLVF_SRC_FLAT_INPUT) ? source : nullptr;
}
