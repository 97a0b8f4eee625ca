// An RGBA32F texture on a frame buffer, cleared to -1 (nothing drawn): a
// chain drawn into it keeps every bit of its values for comparison. GL
// context current; test thread only.
#pragma once

#include <vector>

#include <glad/gl.h>

namespace vxtest {

class FloatTarget {
public:
    FloatTarget(int width, int height) : m_nWidth(width), m_nHeight(height)
    {
        glGenTextures(1, &m_nTexture);
        glBindTexture(GL_TEXTURE_2D, m_nTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, width, height, 0, GL_RGBA, GL_FLOAT, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &m_nFrameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_nFrameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_nTexture, 0);
        glClearColor(-1.0f, -1.0f, -1.0f, -1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    ~FloatTarget()
    {
        glDeleteFramebuffers(1, &m_nFrameBuffer);
        glDeleteTextures(1, &m_nTexture);
    }
    FloatTarget(const FloatTarget&) = delete;
    FloatTarget& operator=(const FloatTarget&) = delete;

    GLuint FrameBuffer() const { return m_nFrameBuffer; }
    std::vector<float> Read() const
    {
        std::vector<float> values(static_cast<size_t>(m_nWidth) * m_nHeight * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, m_nFrameBuffer);
        glReadPixels(0, 0, m_nWidth, m_nHeight, GL_RGBA, GL_FLOAT, values.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return values;
    }

private:
    int m_nWidth;
    int m_nHeight;
    GLuint m_nTexture = 0;
    GLuint m_nFrameBuffer = 0;
};

} // namespace vxtest
