// CVXGLVertexBuffer: vertices with positions (x, y, z, 0) and optional
// texture coordinates, kept on the CPU and in GL buffers with a vertex array
// object. Owned by its drawer (the graphics device's quad); GL work only while
// the graphics context is current on the calling thread.
#pragma once

#include <cstdint>
#include <memory>

#include "VXDefs.h"

class VX_API CVXGLVertexBuffer {
public:
    // count vertices with texCoordComponents (0-4) per texture coordinate.
    CVXGLVertexBuffer(int count, int texCoordComponents);
    CVXGLVertexBuffer(const CVXGLVertexBuffer&) = delete;
    CVXGLVertexBuffer& operator=(const CVXGLVertexBuffer&) = delete;
    // Deletes the GL objects (the context must be current when they exist).
    virtual ~CVXGLVertexBuffer();

    // Ignored out of range.
    void SetPosition(int vertex, float x, float y, float z);
    void SetTexCoord(int vertex, float u, float v);

    // One GL buffer per CPU array (usage GL_STREAM_DRAW for data that changes
    // every draw) and the vertex array object; false, with nothing made, on a
    // GL error.
    bool CreateBuffers(uint32_t usage);
    // Writes the CPU arrays into the GL buffers of a ready buffer.
    bool UpdateBuffers();

    bool IsReady() const { return m_bReady; }
    int GetCount() const { return m_nCount; }
    int GetTexCoordComponents() const { return m_nTexComponents; }
    uint32_t GetPositionBuffer() const { return m_nPositionBuffer; }
    uint32_t GetTexCoordBuffer() const { return m_nTexCoordBuffer; }
    uint32_t GetVertexArray() const { return m_nVertexArray; }

private:
    void DeleteBuffers();

    bool m_bReady = false;
    int m_nCount;
    int m_nTexComponents;
    std::unique_ptr<float[]> m_pPositions;
    std::unique_ptr<float[]> m_pTexCoords;
    uint32_t m_nPositionBuffer = 0;
    uint32_t m_nTexCoordBuffer = 0;
    uint32_t m_nVertexArray = 0;
};
