/*
 * Owns one GL framebuffer name, generated by Create and deleted by the destructor; both need a
 * current GL context.
 */
#include "VXGLFrameBuffer.h"

#include <glad/gl.h>

CVXGLFrameBuffer::~CVXGLFrameBuffer()
{
    if (m_nName)
        glDeleteFramebuffers(1, &m_nName);
}

bool CVXGLFrameBuffer::Create()
{
    // Takes an earlier error off first, so that it is not blamed on the call below.
    glGetError();
    glGenFramebuffers(1, &m_nName);
    return m_nName != 0 && glGetError() == GL_NO_ERROR;
}
