/*
 * Creates and deletes GL names and keeps a recording frame buffer and its texture pointing at each
 * other. Attach and Detach change m_pTexture and the texture's owner pointer together, so neither
 * side is left with a stale link.
 */
#include "VXGLVFFrmBuffer.h"

#include <glad/gl.h>

#include "VXGLVFTexture.h"

CVXGLVFFrmBuffer::CVXGLVFFrmBuffer(bool records) : m_bRecords(records)
{
    glGenFramebuffers(1, &m_nName);
}

CVXGLVFFrmBuffer::~CVXGLVFFrmBuffer()
{
    if (m_nName)
        glDeleteFramebuffers(1, &m_nName);
    Detach();
}

int CVXGLVFFrmBuffer::Attach(CVXGLVFTexture* texture)
{
    if (!m_nName)
        return 0;
    // Releases the previous texture first, or it would still name this buffer as its owner after
    // being replaced.
    Detach();
    glBindFramebuffer(GL_FRAMEBUFFER, m_nName);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture ? texture->m_nName : 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (m_bRecords && texture) {
        m_pTexture = texture;
        texture->SetOwner(this);
    }
    return 1;
}

void CVXGLVFFrmBuffer::LetGo()
{
    if (m_nName && m_pTexture) {
        GLint bound = 0;
        // The caller may have another frame buffer bound, so its binding is saved here and put
        // back after the detach.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        glBindFramebuffer(GL_FRAMEBUFFER, m_nName);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    }
    Detach();
}

void CVXGLVFFrmBuffer::Detach()
{
    if (m_pTexture)
        m_pTexture->SetOwner(nullptr);
    m_pTexture = nullptr;
}

CVXGLVFPixelBuffer::CVXGLVFPixelBuffer()
{
    glGenBuffers(1, &m_nName);
}

CVXGLVFPixelBuffer::~CVXGLVFPixelBuffer()
{
    if (m_nName)
        glDeleteBuffers(1, &m_nName);
}
