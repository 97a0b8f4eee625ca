/*
 * Manages a 2D GL texture and, on request, a pixel buffer through which images are sent to it.
 * CreateTexture fixes size and format and allocates storage, UploadPixels copies an image into the
 * buffer and has GL fill level 0 from it, and DestroyTexture deletes the GL names and returns the
 * object to its empty state. The destructor releases just the sampler, so DestroyTexture must be
 * called to free the GL names.
 */
#include "VXGLTexture.h"

#include <cstring>

#include <glad/gl.h>

#include "VXRGLSampler.h"

namespace {

struct SFormat {
    int32_t code;
    GLenum internalFormat;
    GLenum dataFormat;
    // Size of a pixel as handed over, not as stored: the first format reads 4 bytes and keeps
    // GL_RGB.
    int bitsPerPixel;
};

const SFormat kFormats[] = {
    {EVXGL_TEX_FORMAT_RGB_FROM_BGRA, GL_RGB, GL_BGRA, 32},
    {EVXGL_TEX_FORMAT_RGBA, GL_RGBA, GL_RGBA, 32},
};

const SFormat* FindFormat(int code)
{
    for (const SFormat& format : kFormats)
        if (format.code == code)
            return &format;
    return nullptr;
}

// Keeps the texture bound on the active unit across our own binding: the
// render device remembers what each unit holds.
class CKeepBinding {
public:
    // Reads the active unit's binding, so the active unit must not change while this object lives.
    CKeepBinding() { glGetIntegerv(GL_TEXTURE_BINDING_2D, &m_nName); }
    ~CKeepBinding() { glBindTexture(GL_TEXTURE_2D, GLuint(m_nName)); }
    CKeepBinding(const CKeepBinding&) = delete;
    CKeepBinding& operator=(const CKeepBinding&) = delete;

private:
    GLint m_nName = 0;
};

// Level 0 from the bound pixel buffer (offset 0) or without data.
void SpecifyLevel0(const CVXGLTexture& texture)
{
    glTexImage2D(texture.m_nTarget, 0, GLint(texture.m_nInternalFormat), texture.m_nWidth,
                 texture.m_nHeight, 0, texture.m_nDataFormat, texture.m_nPixelType, nullptr);
}

} // namespace

CVXGLTexture::CVXGLTexture() { Reset(); }

CVXGLTexture::~CVXGLTexture()
{
    if (m_pSampler)
        m_pSampler->Release();
}

void CVXGLTexture::Reset()
{
    // Forgets the names without deleting them, so whoever calls this on a live texture must delete
    // them first. m_pSampler is left alone.
    m_nTarget = GL_TEXTURE_2D;
    m_nFlags = 0;
    m_nWidth = 0;
    m_nHeight = 0;
    m_nName = 0;
    m_nPixelBuffer = 0;
    m_nPixelType = GL_UNSIGNED_BYTE;
    m_nDataFormat = GL_RED;
    m_nInternalFormat = GL_R8;
    m_nFormat = 0;
}

int CVXGLTexture::GetRowPitch() const
{
    const SFormat* format = FindFormat(m_nFormat);
    if (!format)
        return 0;
    // Rounds up to a multiple of 4, GL's default unpack alignment: width 5 at 32 bits gives 20
    // bytes, which stays 20. The 64-bit product cannot overflow for an int width.
    return int((int64_t(format->bitsPerPixel) * m_nWidth / 8 + 3) & ~int64_t(3));
}

int CVXGLTexture::CreateTexture(ST_SIZE size, int format, int flags)
{
    const SFormat* entry = FindFormat(format);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // Checked before DestroyTexture, so a refused request leaves the present texture intact.
    if (!entry || size.width <= 0 || size.height <= 0 || size.width > largest ||
        size.height > largest)
        return 0;
    DestroyTexture();
    glGetError();
    // Made after DestroyTexture; earlier it could have remembered the name just deleted.
    CKeepBinding keep;
    glGenTextures(1, &m_nName);
    m_nWidth = size.width;
    m_nHeight = size.height;
    m_nPixelType = GL_UNSIGNED_BYTE;
    m_nInternalFormat = entry->internalFormat;
    m_nDataFormat = entry->dataFormat;
    m_nFormat = format;
    if (flags & EVXGL_TEX_FLAG_UNPACK_BUFFER) {
        m_nFlags |= EVXGL_TEX_FLAG_UNPACK_BUFFER;
        glGenBuffers(1, &m_nPixelBuffer);
        glBindBuffer(GL_PIXEL_UNPACK_BUFFER, m_nPixelBuffer);
        // Room for one whole image: 640 x 480 at 4 bytes has a pitch of 2560 and takes 1228800
        // bytes.
        glBufferData(GL_PIXEL_UNPACK_BUFFER, GLsizeiptr(GetRowPitch()) * m_nHeight, nullptr,
                     GL_DYNAMIC_DRAW);
        // Unbound before SpecifyLevel0, whose null pointer then means no data instead of offset 0
        // in the buffer.
        glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    }
    glBindTexture(m_nTarget, m_nName);
    SpecifyLevel0(*this);
    // Only level 0 exists. Without this limit the default mipmap filter would find the texture
    // incomplete.
    glTexParameteri(m_nTarget, GL_TEXTURE_MAX_LEVEL, 0);
    if (glGetError() != GL_NO_ERROR) {
        DestroyTexture();
        return 0;
    }
    return 1;
}

void CVXGLTexture::SetRedBlueSwapped(bool swapped)
{
    if (!m_nName)
        return;
    // Lists the source of red, green, blue and alpha in turn; this changes what sampling returns,
    // not the stored pixels.
    const GLint order[4] = {swapped ? GL_BLUE : GL_RED, GL_GREEN, swapped ? GL_RED : GL_BLUE, GL_ALPHA};
    CKeepBinding keep;
    glBindTexture(m_nTarget, m_nName);
    glTexParameteriv(m_nTarget, GL_TEXTURE_SWIZZLE_RGBA, order);
}

int CVXGLTexture::UploadPixels(const void* pixels, int stride)
{
    // Needs a texture created with EVXGL_TEX_FLAG_UNPACK_BUFFER; without it there is no buffer to
    // map.
    if (!m_nName || !m_nPixelBuffer || !pixels || stride <= 0)
        return 0;
    const int pitch = GetRowPitch();
    glGetError();
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, m_nPixelBuffer);
    // Invalidating lets the driver hand out fresh memory instead of waiting for the GPU to finish
    // with the old image.
    auto* target = static_cast<unsigned char*>(
        glMapBufferRange(GL_PIXEL_UNPACK_BUFFER, 0, GLsizeiptr(pitch) * m_nHeight,
                         GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT));
    if (!target) {
        glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
        return 0;
    }
    const auto* source = static_cast<const unsigned char*>(pixels);
    if (stride == pitch) {
        std::memcpy(target, source, size_t(pitch) * size_t(m_nHeight));
    } else {
        // Copies the shorter of the two rows: with stride 2600 and pitch 2560, 40 bytes of padding
        // are skipped per row.
        const size_t row = size_t(stride < pitch ? stride : pitch);
        for (int y = 0; y < m_nHeight; ++y)
            std::memcpy(target + size_t(y) * size_t(pitch), source + size_t(y) * size_t(stride),
                        row);
    }
    // GL may not read from the buffer while it is mapped, so this precedes SpecifyLevel0.
    glUnmapBuffer(GL_PIXEL_UNPACK_BUFFER);
    {
        CKeepBinding keep;
        glBindTexture(m_nTarget, m_nName);
        SpecifyLevel0(*this);
    }
    // A bound unpack buffer would turn every later pixel pointer into an offset.
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    return glGetError() == GL_NO_ERROR ? 1 : 0;
}

void CVXGLTexture::DestroyTexture()
{
    if (m_pSampler) {
        m_pSampler->Release();
        m_pSampler = nullptr;
    }
    if (m_nPixelBuffer)
        glDeleteBuffers(1, &m_nPixelBuffer);
    if (m_nName)
        glDeleteTextures(1, &m_nName);
    // Zeroes the names, so a second call deletes nothing.
    Reset();
}
