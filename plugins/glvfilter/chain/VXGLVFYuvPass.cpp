#include "VXGLVFYuvPass.h"

#include <algorithm>
#include <cstring>
#include <locale>
#include <sstream>
#include <string>

#include <glad/gl.h>

#include "VXGLVFProgramCache.h"
#include "VXLog.h"

namespace {

constexpr const char* kVertex = R"(#version 330 core
void main()
{
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Pass 0 writes luma, pass 1 Cb and Cr from the mean of each 2 x 2 block
// (the mean of the colours, then one matrix: the same as converting each
// pixel and averaging; an odd size's last column or row stands for itself).
// Pass 2 writes packed 4:2:2, a texel per pixel pair: Y0 Cb Y1 Cr, chroma
// from the pair's mean.
// A target texel holds PACK samples side by side, so that its bytes read
// back in the plane's order. Output row y is the picture's row y from the
// top: the source lies in GL's row order. Each pass and each PACK is a
// program of its own (PASS and PACK defined before this text): llvmpipe
// runs every branch of a program for every pixel, so one program for all
// three read the packed pass's two texels, the luma loop's and the chroma
// loop's sixteen; and a loop of known length unrolls, where one on a uniform
// runs as a loop with each sample's place chosen at run time.
// The matrix's rows and the sizes are constants of the program (written
// before this text): llvmpipe loads a uniform anew at each use, a third of
// the luma pass's time.
constexpr const char* kFragment = R"(
uniform sampler2D source;
const int pack = PACK;
layout(location = 0) out vec4 first;
layout(location = 1) out vec4 second;

// Clamped: the last chroma sample of an odd size has one column or row.
// A nearest read at the texel's centre: on llvmpipe a texelFetch costs
// about three times as much for the same texel.
vec3 At(int x, int y)
{
    vec2 p = vec2(float(min(x, last.x)), float(sourceHeight - 1 - min(y, last.y)));
    return texture(source, (p + 0.5) * texelSize).rgb;
}

void main()
{
    ivec2 at = ivec2(gl_FragCoord.xy);
#if PASS == 2
    vec3 left = At(2 * at.x, at.y);
    vec3 right = At(2 * at.x + 1, at.y);
    first = PackedPair(left, right);
    second = vec4(0.0);
#else
    vec4 a = vec4(0.0);
    vec4 b = vec4(0.0);
    for (int i = 0; i < pack; ++i) {
        int x = at.x * pack + i;
#if PASS == 0
        a[i] = dot(At(x, at.y), lumaRow.rgb) + lumaRow.a;
#else
        vec3 c = 0.25 * (At(2 * x, 2 * at.y) + At(2 * x + 1, 2 * at.y) + At(2 * x, 2 * at.y + 1) +
                         At(2 * x + 1, 2 * at.y + 1));
        a[i] = dot(c, cbRow.rgb) + cbRow.a;
        b[i] = dot(c, crRow.rgb) + crRow.a;
#endif
    }
    first = a;
    second = b;
#endif
}
)";

// A pixel pair's Y0 Cb Y1 Cr, chroma from the pair's mean (the mean of the
// colours, then one matrix: the same as converting each and averaging).
constexpr const char* kPackedPair = R"(
vec4 PackedPair(vec3 left, vec3 right)
{
    vec3 c = 0.5 * (left + right);
    return vec4(dot(left, lumaRow.rgb) + lumaRow.a, dot(c, cbRow.rgb) + cbRow.a,
                dot(right, lumaRow.rgb) + lumaRow.a, dot(c, crRow.rgb) + crRow.a);
}
)";

// The end of a chain's last phase that draws packed 4:2:2 itself: its
// picture at the pair's two pixel centres (pairStep either side of the
// fragment's), each rounded as the RGBA8 target the pass would read held it,
// so the bytes are the pass's up to float order.
constexpr const char* kPackedPhaseFooter = R"(
vec3 StoredLevels(vec4 colour)
{
    return floor(clamp(colour.rgb, 0.0, 1.0) * 255.0 + 0.5) / 255.0;
}

void main()
{
    FragColor = PackedPair(StoredLevels(INPUT(tc - pairStep)), StoredLevels(INPUT(tc + pairStep)));
}
)";

struct LumaSet {
    int32_t colorspace;
    double kr, kb;
};

// The luma weights of the matrices the framework's CPU converter uses.
constexpr LumaSet kLumaSets[] = {
    {601, 0.299, 0.114},
    {709, 0.2126, 0.0722},
};

const LumaSet* FindLumaSet(int32_t colorspace)
{
    for (const LumaSet& set : kLumaSets)
        if (set.colorspace == colorspace)
            return &set;
    return nullptr;
}

// Four samples a texel where a plane row is whole texels in the target and
// in the caller's picture.
int SamplesPerTexel(int planeWidth, int stride)
{
    return planeWidth % 4 == 0 && stride % 4 == 0 ? 4 : 1;
}

} // namespace

STVXGLVF_YUV_SPACE VXGLVF_EncoderSpace(mlt_frame frame)
{
    STVXGLVF_YUV_SPACE space;
    mlt_producer producer = frame ? mlt_frame_get_original_producer(frame) : nullptr;
    mlt_profile profile = producer ? mlt_service_profile(MLT_PRODUCER_SERVICE(producer)) : nullptr;
    space.colorspace = profile ? profile->colorspace : 601;
    const char* range = frame ? mlt_properties_get(MLT_FRAME_PROPERTIES(frame), "consumer.color_range") : nullptr;
    space.fullRange = range && (std::strcmp(range, "pc") == 0 || std::strcmp(range, "jpeg") == 0 ||
                                std::strcmp(range, "full") == 0);
    return space;
}

void VXGLVF_Yuv420Planes(uint8_t* image, int width, int height, uint8_t* planes[3], int strides[3])
{
    const size_t chroma = static_cast<size_t>((width + 1) / 2) * static_cast<size_t>((height + 1) / 2);
    planes[0] = image;
    planes[1] = image + static_cast<size_t>(width) * static_cast<size_t>(height);
    planes[2] = planes[1] + chroma;
    strides[0] = width;
    strides[1] = strides[2] = (width + 1) / 2;
}

int VXGLVF_Yuv420Size(int width, int height)
{
    return width * height + 2 * ((width + 1) / 2) * ((height + 1) / 2);
}

int VXGLVF_ImageSize(int format, int width, int height)
{
    switch (format) {
    case mlt_image_yuv420p: return VXGLVF_Yuv420Size(width, height);
    case mlt_image_yuv422: return (width + 1) / 2 * 4 * height;
    default: return mlt_image_format_size(static_cast<mlt_image_format>(format), width, height, nullptr);
    }
}

CVXGLVFYuvPass::~CVXGLVFYuvPass()
{
    if (m_textures[0])
        glDeleteTextures(kTextures, m_textures);
    if (m_nFrameBuffer)
        glDeleteFramebuffers(1, &m_nFrameBuffer);
    if (m_nVertexArray)
        glDeleteVertexArrays(1, &m_nVertexArray);
    if (m_nSampler)
        glDeleteSamplers(1, &m_nSampler);
    for (const Linked& linked : m_linked)
        glDeleteProgram(linked.program);
    if (m_nVertex)
        glDeleteShader(m_nVertex);
}

bool CVXGLVFYuvPass::Supports(const STVXGLVF_YUV_SPACE& space) { return FindLumaSet(space.colorspace) != nullptr; }

std::string CVXGLVFYuvPass::RowConstants() const
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(9);
    text << std::showpoint;
    const char* names[3] = {"lumaRow", "cbRow", "crRow"};
    for (int row = 0; row < 3; ++row)
        text << "const vec4 " << names[row] << " = vec4(" << m_rows[row][0] << ", " << m_rows[row][1] << ", "
             << m_rows[row][2] << ", " << m_rows[row][3] << ");\n";
    return text.str();
}

// The program of one pass with samples a texel for the constants of
// Begin (found by its text, else linked), or 0.
uint32_t CVXGLVFYuvPass::Program(int pass, int samples)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(9);
    text << std::showpoint << "#version 330 core\n#define PASS " << pass << "\n#define PACK " << samples
         << "\nconst int sourceHeight = " << m_nHeight << ";\nconst ivec2 last = ivec2(" << m_nWidth - 1 << ", "
         << m_nHeight - 1 << ");\nconst vec2 texelSize = vec2(" << 1.0f / static_cast<float>(m_nWidth) << ", "
         << 1.0f / static_cast<float>(m_nHeight) << ");\n";
    text << RowConstants() << kPackedPair << kFragment;
    const std::string source = text.str();
    const auto found =
        std::find_if(m_linked.begin(), m_linked.end(), [&source](const Linked& l) { return l.text == source; });
    if (found != m_linked.end()) {
        std::rotate(m_linked.begin(), found, found + 1);
        return m_linked.front().program;
    }
    const GLuint fragment = CVXGLVFProgramCache::CompileShader(source, GL_FRAGMENT_SHADER);
    GLuint program = fragment ? glCreateProgram() : 0;
    if (program) {
        glAttachShader(program, m_nVertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE) {
            glDeleteProgram(program);
            program = 0;
        }
    }
    if (fragment)
        glDeleteShader(fragment);
    if (!program) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFYuvPass: the program of pass %d cannot be made", pass);
        return 0;
    }
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "source"), 0);
    m_linked.insert(m_linked.begin(), {source, program});
    if (m_linked.size() > kKeptPrograms) {
        glDeleteProgram(m_linked.back().program);
        m_linked.pop_back();
    }
    return program;
}

bool CVXGLVFYuvPass::Ready()
{
    if (m_nVertex || m_bFailed)
        return !m_bFailed;
    m_bFailed = true;
    m_nVertex = CVXGLVFProgramCache::CompileShader(kVertex, GL_VERTEX_SHADER);
    glGenVertexArrays(1, &m_nVertexArray);
    glGenFramebuffers(1, &m_nFrameBuffer);
    glGenTextures(kTextures, m_textures);
    glGenSamplers(1, &m_nSampler);
    glSamplerParameteri(m_nSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(m_nSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(m_nSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(m_nSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!m_nVertex || !m_nVertexArray || !m_nFrameBuffer || !m_nSampler || !m_textures[0] || !m_textures[1] ||
        !m_textures[2] || !m_textures[3]) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFYuvPass: the 4:2:0 pass cannot be made; pictures are converted on the CPU");
        return false;
    }
    m_bFailed = false;
    return true;
}

bool CVXGLVFYuvPass::Size(int width, int height, bool packed)
{
    if (width == m_nWidth && height == m_nHeight && packed == m_bPacked)
        return true;
    const int chroma[2] = {(width + 1) / 2, (height + 1) / 2};
    // The packed target: four bytes a pixel pair.
    const int sizes[kTextures][2] = {
        {width, height}, {chroma[0], chroma[1]}, {chroma[0], chroma[1]}, {chroma[0] * 4, height}};
    for (int i = 0; i < kTextures; ++i) {
        const bool drawn = (i == 3) == packed;
        const int samples = drawn ? SamplesPerTexel(sizes[i][0], sizes[i][0]) : 1;
        glBindTexture(GL_TEXTURE_2D, m_textures[i]);
        glTexImage2D(GL_TEXTURE_2D, 0, samples == 4 ? GL_RGBA8 : GL_R8, drawn ? std::max(1, sizes[i][0] / samples) : 1,
                     drawn ? std::max(1, sizes[i][1]) : 1, 0, samples == 4 ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    m_nWidth = width;
    m_nHeight = height;
    m_bPacked = packed;
    return true;
}

uint64_t CVXGLVFYuvPass::GetTargetBytes() const
{
    uint64_t bytes = 0;
    for (uint32_t texture : m_textures) {
        if (!texture)
            continue;
        GLint width = 0, height = 0, format = 0;
        glBindTexture(GL_TEXTURE_2D, texture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
        bytes += uint64_t(width) * uint64_t(height) * (format == GL_RGBA8 ? 4u : 1u);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return bytes;
}

bool CVXGLVFYuvPass::Draw(int pass, int samplesPerTexel, int targetWidth, int targetHeight, uint8_t* const planes[2],
                          const int strides[2], int planeCount)
{
    const GLenum attachments[2] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    // Pass 0 draws texture 0, pass 1 textures 1 and 2, pass 2 texture 3.
    const int first = pass == 2 ? 3 : pass;
    for (int i = 0; i < 2; ++i)
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, attachments[i], GL_TEXTURE_2D,
                               i < planeCount ? m_textures[first + i] : 0, 0);
    glDrawBuffers(planeCount, attachments);
    if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return false;
    const GLuint program = Program(pass, samplesPerTexel);
    if (!program)
        return false;
    glUseProgram(program);
    const int texels = targetWidth / samplesPerTexel;
    glViewport(0, 0, texels, targetHeight);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    for (int i = 0; i < planeCount; ++i) {
        glReadBuffer(attachments[i]);
        glPixelStorei(GL_PACK_ROW_LENGTH, strides[i] / samplesPerTexel);
        glReadPixels(0, 0, texels, targetHeight, samplesPerTexel == 4 ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                     planes[i]);
    }
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    return true;
}

bool CVXGLVFYuvPass::SetMatrix(const STVXGLVF_YUV_SPACE& space)
{
    const LumaSet* set = FindLumaSet(space.colorspace);
    if (!set)
        return false;
    // Rows of the matrix onto [0, 1] codes, the offset in the fourth place:
    // studio range puts luma on 16-235 and chroma on 16-240 of 255.
    const double kg = 1.0 - set->kr - set->kb;
    const double lumaScale = space.fullRange ? 1.0 : 219.0 / 255.0;
    const double chromaScale = space.fullRange ? 1.0 : 224.0 / 255.0;
    const double lumaOffset = space.fullRange ? 0.0 : 16.0 / 255.0;
    const double chromaOffset = 128.0 / 255.0;
    const double cb = chromaScale / (2.0 * (1.0 - set->kb));
    const double cr = chromaScale / (2.0 * (1.0 - set->kr));
    const float rows[3][4] = {
        {float(lumaScale * set->kr), float(lumaScale * kg), float(lumaScale * set->kb), float(lumaOffset)},
        {float(-cb * set->kr), float(-cb * kg), float(cb * (1.0 - set->kb)), float(chromaOffset)},
        {float(cr * (1.0 - set->kr)), float(-cr * kg), float(-cr * set->kb), float(chromaOffset)}};
    std::memcpy(m_rows, rows, sizeof m_rows);
    return true;
}

bool CVXGLVFYuvPass::Begin(uint32_t source, int width, int height, const STVXGLVF_YUV_SPACE& space, bool packed)
{
    if (width <= 0 || height <= 0 || !SetMatrix(space) || !Ready() || !Size(width, height, packed))
        return false;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_nPreviousFrameBuffer);
    glGetIntegerv(GL_VIEWPORT, m_viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, m_nFrameBuffer);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(m_nVertexArray);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    glBindSampler(0, m_nSampler);
    return true;
}

void CVXGLVFYuvPass::End()
{
    glBindSampler(0, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
    glUseProgram(0);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_nPreviousFrameBuffer));
    glViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
}

bool CVXGLVFYuvPass::Convert(uint32_t source, int width, int height, const STVXGLVF_YUV_SPACE& space,
                             uint8_t* const planes[3], const int strides[3])
{
    if (!Begin(source, width, height, space, false))
        return false;
    // The targets are laid out for the framework's own strides (a plane row
    // of whole texels); a caller's wider rows must keep that layout.
    const int lumaSamples = SamplesPerTexel(width, strides[0]);
    bool done = lumaSamples == SamplesPerTexel(width, width) && Draw(0, lumaSamples, width, height, planes, strides, 1);
    const int chromaWidth = (width + 1) / 2;
    const int chromaHeight = (height + 1) / 2;
    if (done) {
        // Cb and Cr share their texel layout (same width and stride).
        const int samples =
            std::min(SamplesPerTexel(chromaWidth, strides[1]), SamplesPerTexel(chromaWidth, strides[2]));
        done = samples == SamplesPerTexel(chromaWidth, chromaWidth) &&
               Draw(1, samples, chromaWidth, chromaHeight, planes + 1, strides + 1, 2);
    }
    End();
    if (!done)
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFYuvPass::Convert: the 4:2:0 planes of %dx%d cannot be drawn", width, height);
    return done;
}

bool CVXGLVFYuvPass::ConvertPacked(uint32_t source, int width, int height, const STVXGLVF_YUV_SPACE& space,
                                   uint8_t* image)
{
    if (width % 2 != 0 || !Begin(source, width, height, space, true))
        return false;
    uint8_t* const planes[2] = {image, nullptr};
    const int strides[2] = {width * 2, 0};
    const bool done = Draw(2, 4, width * 2, height, planes, strides, 1);
    End();
    if (!done)
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFYuvPass::ConvertPacked: the 4:2:2 picture of %dx%d cannot be drawn", width,
                   height);
    return done;
}

bool CVXGLVFYuvPass::BeginPackedPhase(int width, int height, const STVXGLVF_YUV_SPACE& space, uint32_t* frameBuffer,
                                      std::string* footer)
{
    if (width <= 0 || height <= 0 || width % 2 != 0 || !SetMatrix(space) || !Ready() || !Size(width, height, true))
        return false;
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, m_nFrameBuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_textures[3], 0);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, 0, 0);
    const GLenum attachment = GL_COLOR_ATTACHMENT0;
    glDrawBuffers(1, &attachment);
    const bool complete = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete)
        return false;
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(9);
    text << std::showpoint << RowConstants() << "const vec2 pairStep = vec2(" << 0.5f / static_cast<float>(width)
         << ", 0.0);\n" << kPackedPair << kPackedPhaseFooter;
    *frameBuffer = m_nFrameBuffer;
    *footer = text.str();
    return true;
}

void CVXGLVFYuvPass::ReadPackedPhase(uint8_t* image)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_nFrameBuffer);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(0, 0, m_nWidth / 2, m_nHeight, GL_RGBA, GL_UNSIGNED_BYTE, image);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}
