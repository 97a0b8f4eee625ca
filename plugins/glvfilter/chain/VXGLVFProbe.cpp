/*
 * Measures two traits of the GPU by drawing images one pixel high and reading them back: how
 * coarsely linear filtering steps between two texels, and how colours round when written to 8
 * bits. Both probes drive the same helper in a fixed order: build it, check that it is ready, give
 * it a source, draw, read. The helper keeps its frame buffer bound from construction to
 * destruction, and drawing and reading rely on that. The results, and a table scale set from
 * outside, stay in file-level variables behind small accessors.
 */
#include "VXGLVFProbe.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glad/gl.h>

#include "VXGLVFProgramCache.h"
#include "VXGLVFShaderLib.h"
#include "VXLog.h"

namespace {

float g_fLanczosTableScale = 0.0f;
float g_fTexelSubpixelPrecision = 0.0f;
int g_nWronglyRoundedCount = 0;

// One probe drawing: a target texture on a frame buffer, a source texture on
// unit 0, the probe program and a quad; everything is deleted with it.
class CProbeDraw {
public:
    // Leaves the frame buffer bound for the later draw and read. A step that fails is not reported
    // here; it shows up in IsReady.
    CProbeDraw(const CVXGLVFShaderLib& library, GLsizei width, GLenum targetFormat)
        : m_nWidth(width)
    {
        glGenTextures(1, &m_target);
        glBindTexture(GL_TEXTURE_2D, m_target);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(targetFormat), width, 1, 0, GL_RGBA,
                     targetFormat == GL_RGBA32F ? GL_FLOAT : GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &m_frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_frameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_target, 0);
        m_bComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

        m_pProgram =
            m_cache.GetProgram(VXGLVF_DataText(library.GetVertexShader()), library.GetTexture1DSource(), "TexData");
        if (m_pProgram)
            m_program = m_cache.TakeInstance(m_pProgram);
    }
    CProbeDraw(const CProbeDraw&) = delete;
    CProbeDraw& operator=(const CProbeDraw&) = delete;
    // Names still at zero, because SetSource or Draw never ran, are ignored by the GL delete
    // calls. The instance goes back before its program is released, since a cached program deletes
    // only the instances on its free list. m_cache is destroyed after this body, so the context
    // must stay current until then.
    ~CProbeDraw()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glUseProgram(0);
        glDeleteBuffers(2, m_buffers);
        glDeleteVertexArrays(1, &m_vertexArray);
        glDeleteFramebuffers(1, &m_frameBuffer);
        glDeleteTextures(1, &m_source);
        glDeleteTextures(1, &m_target);
        if (m_program)
            m_cache.PutInstance(m_pProgram, m_program);
        if (m_pProgram)
            m_cache.ReleaseProgram(m_pProgram);
    }

    // Must be true before SetSource or Draw. A zero m_program covers both a missing program and a
    // failed instance.
    bool IsReady() const { return m_bComplete && m_program != 0; }

    // A width × 1 single-channel source with linear filtering on unit 0.
    void SetSource(GLsizei width, GLenum internalFormat, const void* texels)
    {
        // Meant for one call per object: a second call would replace the name, and the destructor
        // deletes only the latest one.
        glGenTextures(1, &m_source);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, m_source);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), width, 1, 0, GL_RED, GL_FLOAT, texels);
        // Only level 0 is uploaded, so the default minifying filter, which wants mip levels, would
        // leave the texture incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    // Draws the unit quad over the whole target; texture x runs from u0 to u1.
    void Draw(float u0, float u1)
    {
        // Blending or a depth test could change or drop the values being measured. These states
        // are not restored afterwards.
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glViewport(0, 0, m_nWidth, 1);
        glUseProgram(m_program);
        glUniform1i(glGetUniformLocation(m_program, "tex"), 0);
        // Scale to the target and the y-down orthographic projection, in the
        // row-vector form of the chain's matrices, transposed for upload.
        const float projection[16] = {2.0f, 0.0f, 0.0f, -1.0f, 0.0f, -2.0f, 0.0f, 1.0f,
                                      0.0f, 0.0f, -0.01f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
        // With the vector on the left, x becomes 2x - 1 and y becomes 1 - 2y. Corner (0, 0) lands
        // on (-1, 1) and corner (1, 1) on (1, -1), so the unit quad fills the viewport.
        glUniformMatrix4fv(glGetUniformLocation(m_program, "VPROJ"), 1, GL_FALSE, projection);

        // Both arrays list the strip's corners in the same order, so u0 belongs to x = 0 and u1 to
        // x = 1.
        const float positions[8] = {0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f};
        const float texcoords[8] = {u0, 0.0f, u0, 0.0f, u1, 0.0f, u1, 0.0f};
        glGenVertexArrays(1, &m_vertexArray);
        glBindVertexArray(m_vertexArray);
        glGenBuffers(2, m_buffers);
        Attribute("position", m_buffers[0], positions);
        Attribute("texcoord", m_buffers[1], texcoords);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

    template <class T>
    std::vector<T> Read(GLenum type)
    {
        // Four channels per pixel, so the red value of pixel i is at index 4 * i. T must be the
        // C++ type that matches the GL type.
        std::vector<T> pixels(static_cast<size_t>(m_nWidth) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, m_nWidth, 1, GL_RGBA, type, pixels.data());
        return pixels;
    }

private:
    void Attribute(const char* name, GLuint buffer, const float* values)
    {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, 8 * sizeof(float), values, GL_STATIC_DRAW);
        // The location is -1 when the linked program has no such active attribute; the buffer is
        // then filled but not used.
        const GLint location = glGetAttribLocation(m_program, name);
        if (location < 0)
            return;
        glEnableVertexAttribArray(static_cast<GLuint>(location));
        glVertexAttribPointer(static_cast<GLuint>(location), 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    }

    GLsizei m_nWidth;
    CVXGLVFProgramCache m_cache;
    CVXGLVFMDVertObj* m_pProgram = nullptr;
    GLuint m_program = 0;
    GLuint m_target = 0;
    GLuint m_source = 0;
    GLuint m_frameBuffer = 0;
    GLuint m_vertexArray = 0;
    GLuint m_buffers[2] = {0, 0};
    bool m_bComplete = false;
};

} // namespace

float VXGLVF_GetLanczosTableScale()
{
    return g_fLanczosTableScale;
}

void VXGLVF_SetLanczosTableScale(float scale)
{
    g_fLanczosTableScale = scale;
}

float VXGLVF_GetTexelSubpixelPrecision()
{
    return g_fTexelSubpixelPrecision;
}

int VXGLVF_GetWronglyRoundedCount()
{
    return g_nWronglyRoundedCount;
}

// The Lanczos scale is left alone, as it is set through its own function and not measured.
void VXGLVF_ResetProbeResults()
{
    g_fTexelSubpixelPrecision = 0.0f;
    g_nWronglyRoundedCount = 0;
}

// Draws a ramp from 0 to 1 over 4096 pixels, where ideal neighbours differ by 1/4096. A coarser
// filter makes flat runs with jumps between them, and the largest jump is the result: with 8
// fractional bits it would be 1/256, about 0.0039.
float VXGLVF_MeasureTexelPrecision(const CVXGLVFShaderLib& library)
{
    constexpr GLsizei kWidth = 4096;
    CProbeDraw probe(library, kWidth, GL_RGBA32F);
    if (!probe.IsReady()) {
        VXI_LogOut(EVX_LOG_ERROR, "GL effects: the texel precision probe cannot draw");
        return -1.0f;
    }
    const float texels[2] = {0.0f, 1.0f};
    probe.SetSource(2, GL_R16F, texels);
    // From the centre of the first texel to the centre of the second.
    probe.Draw(0.25f, 0.75f);
    const std::vector<float> pixels = probe.Read<float>(GL_FLOAT);
    float largest = 0.0f;
    for (size_t i = 1; i < static_cast<size_t>(kWidth); ++i)
        largest = std::max(largest, std::fabs(pixels[i * 4] - pixels[(i - 1) * 4]));
    g_fTexelSubpixelPrecision = largest;
    return largest;
}

// Each level i gets two source values just either side of the midpoint to the next level. For i =
// 10 these are 10.48/255, which should be stored as 10, and 10.52/255, which should be stored as
// 11. A GPU that truncates would store 10 for both and so score 255 mismatches.
int VXGLVF_MeasureRounding(const CVXGLVFShaderLib& library)
{
    constexpr GLsizei kWidth = 512;
    CProbeDraw probe(library, kWidth, GL_RGBA8);
    if (!probe.IsReady()) {
        VXI_LogOut(EVX_LOG_ERROR, "GL effects: the rounding probe cannot draw");
        return -1;
    }
    std::vector<float> texels(kWidth);
    for (int i = 0; i < 256; ++i) {
        texels[static_cast<size_t>(2 * i)] = (static_cast<float>(i) + 0.48f) / 255.0f;
        texels[static_cast<size_t>(2 * i + 1)] = (static_cast<float>(i) + 0.52f) / 255.0f;
    }
    probe.SetSource(kWidth, GL_R32F, texels.data());
    // Pixel k samples source texel k at its centre.
    probe.Draw(0.0f, 1.0f);
    const std::vector<unsigned char> pixels = probe.Read<unsigned char>(GL_UNSIGNED_BYTE);
    int wrong = 0;
    // Level 255 is left out because 255.52 has no level 256 to round up to. That leaves 255 pairs,
    // or 510 checks.
    for (int i = 0; i < 255; ++i) {
        wrong += pixels[static_cast<size_t>(2 * i) * 4] != i;
        wrong += pixels[static_cast<size_t>(2 * i + 1) * 4] != i + 1;
    }
    g_nWronglyRoundedCount = wrong;
    return wrong;
}
