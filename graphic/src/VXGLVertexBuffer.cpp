/*
 * Holds vertex positions and optional texture coordinates in CPU arrays and copies them to OpenGL
 * buffers. The setters change only the arrays, so an edit reaches GL when CreateBuffers or
 * UpdateBuffers next runs. Both need a current context, and so does the destructor once buffers
 * exist.
 */
#include "VXGLVertexBuffer.h"

#include <cstring>
#include <new>

#include <glad/gl.h>

namespace {

constexpr int kPositionComponents = 4;

// Writes count floats into buffer, replacing its whole store.
bool WriteBuffer(GLuint buffer, const float* data, int count)
{
    const GLsizeiptr bytes = GLsizeiptr(count) * GLsizeiptr(sizeof(float));
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Invalidating spares the driver from keeping the old contents, which is right only because
    // the whole store is rewritten.
    void* target = glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes,
                                    GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    if (!target)
        return false;
    std::memcpy(target, data, size_t(bytes));
    // Unmapping can report that the store was lost while mapped; its contents are then undefined
    // and the write counts as failed.
    return glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE;
}

} // namespace

// A negative count becomes 0, and a component number outside 1 to 4 means no texture coordinates.
CVXGLVertexBuffer::CVXGLVertexBuffer(int count, int texCoordComponents)
    : m_nCount(count > 0 ? count : 0),
      m_nTexComponents(texCoordComponents > 0 && texCoordComponents <= 4 ? texCoordComponents : 0)
{
    if (m_nCount) {
        // The trailing () zeroes the floats. A failed allocation leaves null, which the setters
        // and CreateBuffers test for.
        m_pPositions.reset(new (std::nothrow) float[size_t(m_nCount) * kPositionComponents]());
        if (m_nTexComponents)
            m_pTexCoords.reset(
                new (std::nothrow) float[size_t(m_nCount) * size_t(m_nTexComponents)]());
    }
}

CVXGLVertexBuffer::~CVXGLVertexBuffer() { DeleteBuffers(); }

void CVXGLVertexBuffer::SetPosition(int vertex, float x, float y, float z)
{
    if (vertex < 0 || vertex >= m_nCount || !m_pPositions)
        return;
    float* p = &m_pPositions[size_t(vertex) * kPositionComponents];
    p[0] = x;
    p[1] = y;
    p[2] = z;
    p[3] = 0.0f;
}

void CVXGLVertexBuffer::SetTexCoord(int vertex, float u, float v)
{
    if (vertex < 0 || vertex >= m_nCount || !m_pTexCoords || m_nTexComponents < 2)
        return;
    // With 3 components, vertex 2 starts at float 6; the third component keeps its initial zero.
    float* p = &m_pTexCoords[size_t(vertex) * size_t(m_nTexComponents)];
    p[0] = u;
    p[1] = v;
}

bool CVXGLVertexBuffer::CreateBuffers(uint32_t usage)
{
    DeleteBuffers();
    if (!m_pPositions || (m_nTexComponents && !m_pTexCoords))
        return false;
    // Takes out an error left by earlier calls, which the check below would otherwise blame on
    // this upload.
    glGetError();
    glGenVertexArrays(1, &m_nVertexArray);
    glGenBuffers(1, &m_nPositionBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_nPositionBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(float)) * m_nCount * kPositionComponents,
                 m_pPositions.get(), usage);
    if (m_pTexCoords) {
        glGenBuffers(1, &m_nTexCoordBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, m_nTexCoordBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(float)) * m_nCount * m_nTexComponents,
                     m_pTexCoords.get(), usage);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    if (glGetError() != GL_NO_ERROR) {
        DeleteBuffers();
        return false;
    }
    m_bReady = true;
    return true;
}

bool CVXGLVertexBuffer::UpdateBuffers()
{
    if (!m_bReady)
        return false;
    bool written =
        WriteBuffer(m_nPositionBuffer, m_pPositions.get(), m_nCount * kPositionComponents);
    if (written && m_pTexCoords)
        written = WriteBuffer(m_nTexCoordBuffer, m_pTexCoords.get(), m_nCount * m_nTexComponents);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return written;
}

void CVXGLVertexBuffer::DeleteBuffers()
{
    // GL ignores zero names when deleting, so a missing texture coordinate buffer needs no case of
    // its own.
    const GLuint buffers[] = {m_nPositionBuffer, m_nTexCoordBuffer};
    if (m_nPositionBuffer || m_nTexCoordBuffer)
        glDeleteBuffers(2, buffers);
    if (m_nVertexArray)
        glDeleteVertexArrays(1, &m_nVertexArray);
    m_nPositionBuffer = 0;
    m_nTexCoordBuffer = 0;
    m_nVertexArray = 0;
    m_bReady = false;
}
