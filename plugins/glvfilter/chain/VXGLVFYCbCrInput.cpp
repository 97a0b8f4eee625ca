/*
 * Feeds a YCbCr picture to the chain's shaders. The constructor fixes the plane sizes, texture
 * count and uniforms from the splitting. SetPixelData then stores the plane pointers and drops the
 * old textures, and the next SetGLState uploads the planes and works out the matrix and chroma
 * offsets. Later SetGLState calls only bind those textures until new pixels arrive. The caller's
 * planes must therefore stay valid until that first SetGLState, not just during SetPixelData.
 */
#include "VXGLVFYCbCrInput.h"

#include <algorithm>
#include <cmath>

#include <glad/gl.h>

#include "VXGLVFPhase.h"
#include "VXGLVFShaderLib.h"
#include "VXGLVFSourceText.h"
#include "VXLog.h"

// The texture count 3 - splitting gives 3, 2 and 1 for the values 0, 1 and 2; the two larger
// values are picked out before it. The count reads m_nSplitting, which must stay declared ahead of
// m_nTextures to be set first.
CVXGLVFYCbCrInput::CVXGLVFYCbCrInput(const STVXGLVF_YCBCR_FORMAT& format, int32_t colorSpace,
                                     int32_t gammaCurve, uint32_t width, uint32_t height,
                                     int32_t splitting, uint32_t componentType, CVXGLVFRendPool* pool)
    : CVXGLVFYUVInput(width, height), m_nColorSpace(colorSpace), m_nGammaCurve(gammaCurve),
      m_format(format), m_nSplitting(std::clamp(splitting, 0, 4)), m_nComponentType(componentType),
      m_pPool(pool), m_nTextures(m_nSplitting == kPacked422 ? 1 : m_nSplitting == kPlanarCbCrTogether ? 2 : 3 - m_nSplitting),
      m_textures{VXGLVFPooledTex(nullptr, {pool}), VXGLVFPooledTex(nullptr, {pool}),
                 VXGLVFPooledTex(nullptr, {pool})}
{
    m_nFlags = VXGLVF_EF_SRGB_PRIMARIES;
    // A factor of 0 counts as 1, which keeps the divisions below valid. With factor 2, a width of
    // 5 gives (5 + 2 - 1) / 2 = 3 chroma samples a row.
    const int sx = std::max(m_format.chromaSubsamplingX, 1);
    const int sy = std::max(m_format.chromaSubsamplingY, 1);
    // An odd size has a last chroma sample of its own (rounded up, as FFmpeg
    // lays planes out).
    const uint32_t chromaWidth = (width + sx - 1) / sx, chromaHeight = (height + sy - 1) / sy;
    m_planes[0] = {width, height, static_cast<int32_t>(width), nullptr};
    for (int i = 1; i < 3; ++i)
        m_planes[i] = {chromaWidth, chromaHeight, static_cast<int32_t>(chromaWidth), nullptr};
    // Two luma samples share each texel with their chroma pair.
    if (m_nSplitting == kPacked422)
        m_planes[0] = {(width + 1) / 2, height, static_cast<int32_t>((width + 1) / 2), nullptr};

    // The uniforms are given the addresses of members, whose values SetGLState and SetInputOption
    // change later. Samplers are bound only for textures this splitting has.
    BindUniform(EVXGLVF_U_SAMPLER, "TexY", &m_nUnitY);
    if (m_nSplitting == kPlanar || CbCrTogether())
        BindUniform(EVXGLVF_U_SAMPLER, "TexSV1", &m_nUnitSV1);
    if (m_nSplitting == kPlanar)
        BindUniform(EVXGLVF_U_SAMPLER, "TexSV2", &m_nUnitSV2);
    BindUniform(EVXGLVF_U_MAT3, "InvYCbCrMtx", m_matrix);
    BindUniform(EVXGLVF_U_VEC3, "Offset", m_offset);
    BindUniform(EVXGLVF_U_VEC2, "CbOffset", m_cbOffset);
    BindUniform(EVXGLVF_U_VEC2, "CrOffset", m_crOffset);
    BindUniform(EVXGLVF_U_VEC2, "CbCrScale", m_cbCrScale);
    BindUniform(EVXGLVF_U_INT, "FlipRows", &m_bFlipRows);
}

CVXGLVFYCbCrInput::~CVXGLVFYCbCrInput()
{
    ReleaseTextures();
}

void CVXGLVFYCbCrInput::SetInputOption(int option, int value)
{
    // Mipmaps can be switched on only for the single interleaved texture, in line with
    // CanSupplyMipmaps; switching them off is accepted for every splitting.
    if (option == VXGLVF_OPT_NEEDS_MIPMAPS && (m_nSplitting == kInterleaved || value == 0))
        m_bNeedsMipmaps = value;
    if (option == VXGLVF_OPT_POINT_READS)
        m_bPointReads = value;
    if (option == VXGLVF_OPT_FLIP_ROWS)
        m_bFlipRows = value ? 1 : 0;
}

void CVXGLVFYCbCrInput::SetPixelData(const uint8_t* const* planes, int count)
{
    if (!planes)
        return;
    // The together splitting takes three planes although it has two textures, so the texture count
    // alone would lose Cr.
    const int n = std::min(count, m_nSplitting == kPlanarCbCrTogether ? 3 : m_nTextures);
    for (int i = 0; i < n; ++i)
        m_planes[i].pixels = planes[i];
    // SetGLState uploads only where no texture is held, so dropping them here is what gets the new
    // pixels uploaded, even when the pointers are the same as before.
    ReleaseTextures();
}

void CVXGLVFYCbCrInput::ReleaseTextures()
{
    for (VXGLVFPooledTex& texture : m_textures)
        texture.reset();
}

float CVXGLVFYCbCrInput::ChromaOffset(float position, int subsampling, uint32_t planeSize)
{
    if (subsampling < 1 || planeSize == 0)
        return -0.0f;
    // Finds where the sample sits within its chroma texel, from 0 to 1, and returns its distance
    // from the centre in texture coordinates. Position 0 with factor 2 gives 0.25, so a plane 960
    // wide has the offset 0.25 / 960, about 0.00026; position 0.5 gives 0.5 and no offset.
    const double local = (0.5 + position * (subsampling - 1.0)) / subsampling;
    if (std::fabs(local - 0.5) < 1e-10)
        return -0.0f;
    return static_cast<float>((0.5 - local) / planeSize);
}

uint32_t CVXGLVFYCbCrInput::PlaneFormat(int plane) const
{
    const bool wide = m_nComponentType == GL_UNSIGNED_SHORT;
    if (m_nSplitting == kPacked422)
        return wide ? GL_RGBA16 : GL_RGBA8;
    if (plane == 0 && m_nSplitting == kInterleaved) {
        if (m_nComponentType == GL_UNSIGNED_INT_2_10_10_10_REV)
            return GL_RGB10_A2;
        return wide ? GL_RGB16 : GL_RGB8;
    }
    if (plane == 1 && CbCrTogether())
        return wide ? GL_RG16 : GL_RG8;
    return wide ? GL_R16 : GL_R8;
}

uint32_t CVXGLVFYCbCrInput::PlaneClientFormat(int plane) const
{
    if (m_nSplitting == kPacked422)
        return GL_RGBA;
    // GL accepts the 2_10_10_10 pixel type only with a four-component format, so that case is RGBA
    // although just three components are wanted.
    if (plane == 0 && m_nSplitting == kInterleaved)
        return m_nComponentType == GL_UNSIGNED_INT_2_10_10_10_REV ? GL_RGBA : GL_RGB;
    if (plane == 1 && CbCrTogether())
        return GL_RG;
    return GL_RED;
}

void CVXGLVFYCbCrInput::SetGLState(CVXGLVFPhase* phase, int* unit)
{
    if (!unit)
        return;
    VXGLVF_ComputeYCbCrMatrix(m_format, m_offset, m_matrix, m_nComponentType);
    m_cbOffset[0] = ChromaOffset(m_format.cbPositionX, m_format.chromaSubsamplingX, m_planes[1].width);
    m_cbOffset[1] = ChromaOffset(m_format.cbPositionY, m_format.chromaSubsamplingY, m_planes[1].height);
    m_crOffset[0] = ChromaOffset(m_format.crPositionX, m_format.chromaSubsamplingX, m_planes[2].width);
    m_crOffset[1] = ChromaOffset(m_format.crPositionY, m_format.chromaSubsamplingY, m_planes[2].height);
    if (m_nSplitting == kPlanar || CbCrTogether()) {
        // The factors are doubles so that half samples survive the division: a luma width of 5
        // over a chroma width of 3 gives 5 / 2 / 3 = 0.833, where an even width gives 1.
        const double sx = std::max(m_format.chromaSubsamplingX, 1), sy = std::max(m_format.chromaSubsamplingY, 1);
        m_cbCrScale[0] = static_cast<float>(m_planes[0].width / sx / m_planes[1].width);
        m_cbCrScale[1] = static_cast<float>(m_planes[0].height / sy / m_planes[1].height);
    }

    // A luma plane of its own, read only at the centres of a draw of its
    // size, is read nearest: the same texels as a linear read there (whose
    // weights at a centre are 0 and 1), for a quarter of the fetches. So is
    // one read by a phase drawn halved from that size, whose four reads a
    // pixel fall on the whole's texel centres. Chroma is read between its
    // texels.
    const bool lumaPlane = m_nSplitting == kPlanar || CbCrTogether();
    // A halved phase with an output of 960 x 540 matches a luma plane of 1920 x 1080. Both the
    // output size and the drawn rectangle must match, as a partial draw would not be known to hit
    // texel centres.
    const uint32_t scale = phase && phase->m_bHalved ? 2 : 1;
    const bool pointLuma = lumaPlane && m_bPointReads && phase &&
                           phase->m_outputSize.width * scale == m_planes[0].width &&
                           phase->m_outputSize.height * scale == m_planes[0].height &&
                           static_cast<uint32_t>(phase->m_rect[2] - phase->m_rect[0]) * scale == m_planes[0].width &&
                           static_cast<uint32_t>(phase->m_rect[3] - phase->m_rect[1]) * scale == m_planes[0].height;
    // So is chroma in a phase drawn halved that works it out per block
    // (PHASE_HALVED, defined where it folds no phase and draws no quarter),
    // at its samples.
    const bool blockChroma = ChromaPerBlock() && phase && phase->m_bHalved && !phase->m_bQuartered && !phase->m_pFolded &&
                             !phase->IsCompute();
    for (int i = 0; i < m_nTextures; ++i) {
        const Plane& plane = m_planes[i];
        const bool nearest = i == 0 ? pointLuma : blockChroma;
        // A texture already held is only bound again, with the filter this phase needs. A plane
        // with neither texture nor pixels is skipped, yet its unit stays reserved.
        if (m_textures[i] || !plane.pixels) {
            if (m_textures[i])
                m_textures[i]->BindAt(*unit + i, m_bNeedsMipmaps, nearest);
            continue;
        }
        if (m_pPool)
            m_textures[i].reset(m_pPool->Get2DTex({plane.width, plane.height}, PlaneFormat(i)));
        CVXGLVF2DTex* texture = m_textures[i].get();
        if (!texture) {
            VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFYCbCrInput::SetGLState: no %ux%u texture for plane %d",
                       plane.width, plane.height, i);
            continue;
        }
        texture->m_nPixelFormat = PlaneClientFormat(i);
        texture->m_nPixelType = m_nComponentType;
        // Interleaved pairs are packed tightly, so their row length is the plane's width rather
        // than that of the source rows.
        const bool together = i == 1 && m_nSplitting == kPlanarCbCrTogether;
        const void* pixels = together ? InterleaveChroma() : plane.pixels;
        if (pixels)
            texture->Upload(*unit + i, m_bNeedsMipmaps, pixels, together ? static_cast<int>(plane.width) : plane.rowLength,
                            nearest);
    }
    // With an unpack buffer left bound, GL would take later client pointers as offsets into it.
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    // Units follow the texture order: starting at 4, three planes use 4, 5 and 6, and the caller
    // goes on from 7.
    m_nUnitY = *unit;
    if (m_nSplitting == kPlanar || CbCrTogether())
        m_nUnitSV1 = *unit + 1;
    if (m_nSplitting == kPlanar)
        m_nUnitSV2 = *unit + 2;
    *unit += m_nTextures;
}

namespace {

// The row length counts samples, not bytes, because the pointers are typed before they are
// stepped. Output rows have no padding.
template <typename Sample>
void InterleaveRows(const void* cb, const void* cr, int32_t rowLength, uint32_t width, uint32_t height, void* pairs)
{
    auto* out = static_cast<Sample*>(pairs);
    for (uint32_t y = 0; y < height; ++y) {
        const Sample* b = static_cast<const Sample*>(cb) + static_cast<size_t>(y) * rowLength;
        const Sample* r = static_cast<const Sample*>(cr) + static_cast<size_t>(y) * rowLength;
        for (uint32_t x = 0; x < width; ++x) {
            *out++ = b[x];
            *out++ = r[x];
        }
    }
}

} // namespace

const void* CVXGLVFYCbCrInput::InterleaveChroma()
{
    // One row length serves both planes, since the constructor gives Cb and Cr the same layout. If
    // either plane is missing the result is null and the caller uploads nothing.
    const Plane& cb = m_planes[1];
    const Plane& cr = m_planes[2];
    if (!cb.pixels || !cr.pixels)
        return nullptr;
    const bool wide = m_nComponentType == GL_UNSIGNED_SHORT;
    // Two samples a pair, of one or two bytes each: 960 x 540 in 16 bits takes 960 * 540 * 2 * 2 =
    // 2073600 bytes.
    m_cbcr.resize(static_cast<size_t>(cb.width) * cb.height * 2 * (wide ? 2 : 1));
    if (wide)
        InterleaveRows<uint16_t>(cb.pixels, cr.pixels, cb.rowLength, cb.width, cb.height, m_cbcr.data());
    else
        InterleaveRows<uint8_t>(cb.pixels, cr.pixels, cb.rowLength, cb.width, cb.height, m_cbcr.data());
    return m_cbcr.data();
}

bool CVXGLVFYCbCrInput::ChromaPerBlock() const
{
    // Exact compares work here because 0 and 0.5 have exact float values; a siting even slightly
    // off takes the general path.
    const auto leftSited = [](float x, float y) { return x == 0.0f && y == 0.5f; };
    return (m_nSplitting == kPlanar || CbCrTogether()) && m_format.chromaSubsamplingX == 2 &&
           m_format.chromaSubsamplingY == 2 && leftSited(m_format.cbPositionX, m_format.cbPositionY) &&
           leftSited(m_format.crPositionX, m_format.crPositionY);
}

// Builds the shader text as a few defines followed by a shared body. Each choice that changes the
// text also adds to the key, except plain planar, which is known by having no suffix. A new define
// that varies needs its own key part, or two different shaders would share one key.
const std::string* CVXGLVFYCbCrInput::GetShaderSource(std::string& key)
{
    std::string* source = VXGLVF_BeginSource(*this, key, "CVXGLVFYCbCrInput");
    if (!source)
        return nullptr;
    if (m_nSplitting == kPacked422) {
        key += "(packed)";
        return VXGLVF_AppendCoreSource(*source, EVXGLVF_SRC_YUVPACK_INPUT) ? source : nullptr;
    }
    if (m_nSplitting == kInterleaved) {
        *source = "#define Y_CB_CR_SAME_TEXTURE 1\n";
        key += "(same_tex)";
    } else if (CbCrTogether()) {
        // Only the siting decides this, because both components share one plane size; equal
        // positions therefore give equal offsets in SetGLState.
        const bool equal = std::fabs(m_format.cbPositionX - m_format.crPositionX) < 1e-6f &&
                           std::fabs(m_format.cbPositionY - m_format.crPositionY) < 1e-6f;
        key += equal ? "(equal_tex:1)" : "(equal_tex:0)";
        *source = "#define Y_CB_CR_SAME_TEXTURE 0\n#define CB_CR_SAME_TEXTURE 1\n";
        *source += equal ? "#define CB_CR_OFFSETS_EQUAL 1\n" : "#define CB_CR_OFFSETS_EQUAL 0\n";
    } else {
        *source = "#define Y_CB_CR_SAME_TEXTURE 0\n#define CB_CR_SAME_TEXTURE 0\n";
    }
    const bool block = ChromaPerBlock();
    *source += block ? "#define CHROMA_PER_BLOCK 1\n" : "#define CHROMA_PER_BLOCK 0\n";
    if (block)
        key += "(block)";
    if (!VXGLVF_AppendCoreSource(*source, EVXGLVF_SRC_YCBCR_INPUT))
        return nullptr;
    *source += "#undef CHROMA_PER_BLOCK\n#undef CB_CR_SAME_TEXTURE\n#undef Y_CB_CR_SAME_TEXTURE\n";
    return source;
}
