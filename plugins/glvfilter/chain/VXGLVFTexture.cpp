/*
 * Wraps GL textures for the render chain: frame buffer targets, pooled 2D textures and textures
 * whose size or format may change with an upload. One table maps an internal format to the pixel
 * format, type and texel size that creation, upload and size accounting rely on. Creating or
 * allocating restores the caller's texture binding through ScopedTexture2D, whereas the bind and
 * upload calls change the active unit on purpose. All of it needs a current GL context.
 */
#include "VXGLVFTexture.h"

#include <algorithm>

#include <glad/gl.h>

#include "VXGLVFFrmBuffer.h"
#include "VXLog.h"

namespace {

struct TextureFormatRow {
    uint32_t internalFormat;
    uint32_t type;
    uint32_t format;    // BGR switch off: the caller's bytes are R, G, B(, A)
    uint32_t formatBgr; // BGR switch on: the caller's bytes are B, G, R(, A)
    // Size inside the texture, not in the caller's data: a GL_RG16F texel counts 4 bytes here
    // although it is uploaded as two floats of 4 bytes each.
    uint32_t bytes;     // per texel
};

// Pixel format, type and texel size of the internal formats the chain uses.
// The three-channel 8- and 16-bit rows follow the same switch as every other
// row; taking GL_BGR with the switch off would swap red and blue.
constexpr TextureFormatRow kTextureFormats[] = {
    {GL_RGB8, GL_UNSIGNED_BYTE, GL_RGB, GL_BGR, 3},
    {GL_RGB10, GL_UNSIGNED_BYTE, GL_RGB, GL_BGR, 4},
    {GL_SRGB8, GL_UNSIGNED_BYTE, GL_RGB, GL_BGR, 3},
    {GL_RGB16, GL_UNSIGNED_SHORT, GL_RGB, GL_BGR, 6},
    {GL_RGBA8, GL_UNSIGNED_BYTE, GL_RGBA, GL_BGRA, 4},
    {GL_RGB10_A2, GL_UNSIGNED_BYTE, GL_RGBA, GL_BGRA, 4},
    {GL_SRGB8_ALPHA8, GL_UNSIGNED_BYTE, GL_RGBA, GL_BGRA, 4},
    {GL_RGBA16, GL_UNSIGNED_SHORT, GL_RGBA, GL_RGBA, 8},
    {GL_R8, GL_UNSIGNED_BYTE, GL_RED, GL_RED, 1},
    {GL_R16, GL_UNSIGNED_SHORT, GL_RED, GL_RED, 2},
    {GL_RG8, GL_UNSIGNED_BYTE, GL_RG, GL_RG, 2},
    {GL_RG16, GL_UNSIGNED_SHORT, GL_RG, GL_RG, 4},
    {GL_R16F, GL_FLOAT, GL_RED, GL_RED, 2},
    {GL_R32F, GL_FLOAT, GL_RED, GL_RED, 4},
    {GL_RG16F, GL_FLOAT, GL_RG, GL_RG, 4},
    {GL_RG32F, GL_FLOAT, GL_RG, GL_RG, 8},
    {GL_RGBA16F, GL_FLOAT, GL_RGBA, GL_RGBA, 8},
    {GL_RGBA32F, GL_FLOAT, GL_RGBA, GL_RGBA, 16},
    {GL_RGB16F, GL_FLOAT, GL_RGB, GL_BGR, 6},
    {GL_RGB32F, GL_FLOAT, GL_RGB, GL_BGR, 12},
    {GL_R11F_G11F_B10F, GL_FLOAT, GL_RGB, GL_BGR, 4},
    {GL_RGB9_E5, GL_FLOAT, GL_RGB, GL_BGR, 4},
    {GL_RGB565, GL_UNSIGNED_SHORT_5_6_5, GL_RGB, GL_RGB, 2},
};

// Null for a format outside the table; the two lookups below turn that into their own fallbacks.
const TextureFormatRow* FindFormat(uint32_t internalFormat)
{
    for (const TextureFormatRow& row : kTextureFormats)
        if (row.internalFormat == internalFormat)
            return &row;
    return nullptr;
}

// Binds a texture on the active unit for the life of the scope and then puts
// back whatever that unit had bound, so that making a texture never drops a
// texture a caller bound there earlier.
class ScopedTexture2D {
public:
    explicit ScopedTexture2D(uint32_t name)
    {
        // The old binding has to be read before the new one replaces it. Both belong to the active
        // unit, so glActiveTexture must not be called while the scope lives, or the destructor
        // would restore the wrong unit.
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &m_previous);
        glBindTexture(GL_TEXTURE_2D, name);
    }
    ~ScopedTexture2D() { glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(m_previous)); }
    ScopedTexture2D(const ScopedTexture2D&) = delete;
    ScopedTexture2D& operator=(const ScopedTexture2D&) = delete;

private:
    GLint m_previous = 0;
};

} // namespace

// For an unknown format it answers GL_RGBA and leaves *type untouched, so callers set a usable
// type beforehand. The switch has no effect where both columns agree, as for GL_RGBA16.
uint32_t VXGLVF_PixelFormatFor(uint32_t internalFormat, int bgr, uint32_t* type)
{
    const TextureFormatRow* row = FindFormat(internalFormat);
    if (!row)
        return GL_RGBA;
    if (type)
        *type = row->type;
    return bgr ? row->formatBgr : row->format;
}

uint32_t VXGLVF_BytesPerTexel(uint32_t internalFormat)
{
    const TextureFormatRow* row = FindFormat(internalFormat);
    return row ? row->bytes : 0;
}

CVXGLVFTexture::~CVXGLVFTexture()
{
    if (m_nName)
        glDeleteTextures(1, &m_nName);
}

void CVXGLVFTexture::Bind(int on)
{
    // Works on whichever unit is active; switching off binds 0 and does not bring back an earlier
    // texture.
    glBindTexture(GL_TEXTURE_2D, on ? m_nName : 0);
}

bool CVXGLVFFrmTex::Create(uint32_t width, uint32_t height)
{
    glGenTextures(1, &m_nName);
    if (!m_nName) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFFrmTex::Create: no texture name for %ux%u", width, height);
        return false;
    }
    m_nWidth = width;
    m_nHeight = height;
    ScopedTexture2D bound(m_nName);
    // Null data reserves storage with undefined contents, so the texture has to be drawn to before
    // it is sampled.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GL's default minification filter expects mipmaps; with just level 0 present the texture
    // would be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

void CVXGLVFFrmTex::Bind(int on)
{
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(m_nUnit));
    CVXGLVFTexture::Bind(on);
    // Parameters are set just when binding: after switching off they would land on GL's default
    // texture 0.
    if (on) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
}

// These defaults matter for formats missing from the table, where the lookup in Create leaves the
// type as it is.
CVXGLVF2DTex::CVXGLVF2DTex() : m_nPixelType(GL_UNSIGNED_BYTE), m_nPixelFormat(GL_RGBA) {}

CVXGLVF2DTex::~CVXGLVF2DTex()
{
    // The derived destructor runs before the base one, so the GL name still exists while the owner
    // is told.
    if (m_pOwner)
        m_pOwner->LetGo();
}

bool CVXGLVF2DTex::Create(const STVXGLVF_SIZE& size, uint32_t internalFormat, const void* data)
{
    m_nPixelFormat = VXGLVF_PixelFormatFor(internalFormat, 0, &m_nPixelType);
    glGenTextures(1, &m_nName);
    if (!m_nName) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVF2DTex::Create: no texture name for %ux%u", size.width, size.height);
        return false;
    }
    m_nWidth = size.width;
    m_nHeight = size.height;
    {
        // The inner scope restores the caller's binding as soon as the storage exists. No filter
        // is set here; Bind or BindAt does that before the texture is sampled.
        ScopedTexture2D bound(m_nName);
        if (data) {
            // data is a client pointer to tightly packed rows, never an
            // offset into an unpack buffer.
            glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
            // Rows may end on any byte: a GL_RGB8 row 5 texels wide has 15 bytes, and GL's default
            // alignment of 4 would read the next row from byte 16.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        }
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), static_cast<GLsizei>(size.width),
                     static_cast<GLsizei>(size.height), 0, m_nPixelFormat, m_nPixelType, data);
    }
    m_nUnit = 0;
    m_nInternalFormat = static_cast<int32_t>(internalFormat);
    return true;
}

// Adds up the levels of the mipmap chain when there is one. A mipmapped 4x2 GL_RGBA8 texture has 8
// + 2 + 1 = 11 texels, hence 44 bytes. The result is 0 before Create succeeds and for formats
// outside the table.
uint64_t CVXGLVF2DTex::ByteSize() const
{
    if (!m_nName || m_nInternalFormat < 0)
        return 0;
    uint64_t texels = static_cast<uint64_t>(m_nWidth) * m_nHeight;
    for (uint32_t w = m_nWidth, h = m_nHeight; m_bMipmapped && (w > 1 || h > 1);) {
        // A side that has reached 1 stays there while the other goes on halving; without the clamp
        // it would become 0 and the remaining levels would count nothing.
        w = std::max(w / 2, 1u);
        h = std::max(h / 2, 1u);
        texels += static_cast<uint64_t>(w) * h;
    }
    return texels * VXGLVF_BytesPerTexel(static_cast<uint32_t>(m_nInternalFormat));
}

// Switching on uses unit 0 and leaves m_nUnit alone; switching off clears the unit recorded by
// BindAt, which is 0 after Create.
void CVXGLVF2DTex::Bind(int on)
{
    if (on) {
        glActiveTexture(GL_TEXTURE0);
        CVXGLVFTexture::Bind(1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    } else {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(m_nUnit));
        CVXGLVFTexture::Bind(0);
        glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    }
}

void CVXGLVF2DTex::BindAt(int unit, int mipmaps, bool nearest)
{
    m_nUnit = unit;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, m_nName);
    // Mipmaps win over nearest. The mipmap filter needs the smaller levels to exist before
    // sampling; Upload binds first and generates them after the pixels are in.
    nearest = nearest && !mipmaps;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    nearest ? GL_NEAREST : mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // Both ways: a pooled texture comes back with whatever its last user set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void CVXGLVF2DTex::Upload(int unit, int mipmaps, const void* data, int rowLength, bool nearest)
{
    BindAt(unit, mipmaps, nearest);
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Length of a source row in pixels, where 0 means the texture width. For a 1278 wide texture
    // cut from 1280 wide rows, 1280 makes GL skip the 2 extra pixels of each row.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(m_nWidth), static_cast<GLsizei>(m_nHeight),
                    m_nPixelFormat, m_nPixelType, data);
    // Back to 0 because this is context-wide state and the other uploads here expect tightly
    // packed rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (mipmaps)
        GenerateMipmaps();
}

// Acts on the texture bound to the active unit, so this one must be bound there first, as BindAt
// does in Upload. The flag makes ByteSize count the smaller levels.
void CVXGLVF2DTex::GenerateMipmaps()
{
    glGenerateMipmap(GL_TEXTURE_2D);
    m_bMipmapped = true;
}

// Creates the name and its sampling state, while storage comes from Allocate or Upload. If no name
// is available m_nName stays 0, which those two and the destructor check. The BGR switch is
// remembered for later format changes.
CVXGLVFXTexture::CVXGLVFXTexture(uint32_t internalFormat, int repeat, int bgr, int linear)
    : m_nInternalFormat(internalFormat), m_nPixelType(GL_UNSIGNED_BYTE), m_nBgr(bgr)
{
    m_nPixelFormat = VXGLVF_PixelFormatFor(internalFormat, bgr, &m_nPixelType);
    glGenTextures(1, &m_nName);
    if (!m_nName) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFXTexture: no texture name");
        return;
    }
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    ScopedTexture2D bound(m_nName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    m_nUnit = 0;
}

CVXGLVFXTexture::~CVXGLVFXTexture()
{
    if (!m_nName)
        return;
    // Unbinds on the unit last used by Upload and leaves that unit active.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(m_nUnit < 0 ? 0 : m_nUnit));
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &m_nName);
}

void CVXGLVFXTexture::Allocate(const STVXGLVF_SIZE& size, const void* data)
{
    if (!m_nName) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFXTexture::Allocate: no texture to allocate %ux%u", size.width,
                   size.height);
        return;
    }
    ScopedTexture2D bound(m_nName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(m_nInternalFormat), static_cast<GLsizei>(size.width),
                 static_cast<GLsizei>(size.height), 0, m_nPixelFormat, m_nPixelType, data);
    // Remembered so that an Upload of the same size and format can overwrite this storage instead
    // of making it anew.
    m_size = size;
}

void CVXGLVFXTexture::Upload(int unit, const STVXGLVF_SIZE& size, uint32_t internalFormat, uint32_t pixelType,
                             const void* data)
{
    if (!m_nName) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFXTexture::Upload: no texture to upload %ux%u", size.width, size.height);
        return;
    }
    m_nUnit = unit;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, m_nName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The caller's type always describes data: keeping an older one would
    // make GL read the wrong number of bytes per channel.
    m_nPixelType = pixelType;
    if (size == m_size && internalFormat == m_nInternalFormat) {
        // Same size and format: the pixels are replaced in the existing storage. Any difference
        // goes to glTexImage2D below, which defines the storage again.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height),
                        m_nPixelFormat, m_nPixelType, data);
    } else {
        if (internalFormat != m_nInternalFormat) {
            // The lookup writes the table's type into this local so that it cannot replace the
            // caller's: for GL_RGBA16F the table says GL_FLOAT, but the data may be GL_HALF_FLOAT.
            uint32_t tableType = pixelType;
            m_nPixelFormat = VXGLVF_PixelFormatFor(internalFormat, m_nBgr, &tableType);
            m_nInternalFormat = internalFormat;
        }
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(m_nInternalFormat), static_cast<GLsizei>(size.width),
                     static_cast<GLsizei>(size.height), 0, m_nPixelFormat, m_nPixelType, data);
        m_size = size;
    }
    // The unit stays active with no texture bound to it, so the texture must be bound again before
    // drawing with it.
    glBindTexture(GL_TEXTURE_2D, 0);
}
