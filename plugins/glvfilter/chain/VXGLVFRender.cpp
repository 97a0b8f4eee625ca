/*
 * Runs an effect chain into a pooled texture and delivers the picture to an MLT frame.
 * VXGLVF_CreateRendPool must succeed first; then PrepareTarget picks the texture and sizes the
 * pixel buffer, and RenderAndRead draws and chooses one of four ways out: the texture's name, a
 * 4:2:2 picture from the chain's last phase, a Y'CbCr picture from the pass after it, or RGBA
 * bytes. The Y'CbCr pass falls back to RGBA when it gives no picture, and m_nReadFormat records
 * what was delivered, which the next PrepareTarget uses to size the buffer. Texture output lends
 * the texture to the frame through a lease that outlasts the call.
 */
#include "VXGLVFRender.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <framework/mlt.h>
#include <glad/gl.h>

#include "VXGLVFChain.h"
#include "VXGLVFFrmBuffer.h"
#include "VXGLVFRendPool.h"
#include "VXLog.h"

namespace {

// Holds a frame texture for the frame it was handed to; closing the frame
// gives it back to the pool, with the frame's fence.
struct FrameTextureLease {
    // Held weakly, so a frame may close after the render object has gone: the lock then fails and
    // the texture pointer is not touched.
    std::weak_ptr<CVXGLVFRendPool> pool;
    CVXGLVFFrmTex* texture;
    GLsync fence;

    // MLT calls this as the destructor of the lease's property, on whatever thread closes the
    // frame. It therefore makes no GL call itself and leaves the fence to the pool.
    static void Close(void* p)
    {
        auto* lease = static_cast<FrameTextureLease*>(p);
        if (auto pool = lease->pool.lock())
            pool->ReturnLent(lease->texture, lease->fence);
        delete lease;
    }
};

// GL_MESA_pack_invert's pack parameter (not in the loader's headers).
constexpr GLenum kPackInvert = 0x8758;

// Walks the indexed extension list, which core profiles need, and compares whole names, so a
// longer name with the same beginning does not match. The GL context must be current.
bool HasExtension(const char* name)
{
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (extension && std::strcmp(extension, name) == 0)
            return true;
    }
    return false;
}

constexpr char kFenceKey[] = "movit.convert.fence";
constexpr char kLeaseKey[] = "VXGLVF_OBJ_FrmTexLease";

} // namespace

CVXGLVFRender::CVXGLVFRender() = default;

// The texture goes back while the pool still exists, and the pool reference is dropped after that.
// A texture lent to a frame stays marked as lent. The context must be current, as the fence and
// the GL objects are deleted here.
CVXGLVFRender::~CVXGLVFRender()
{
    m_pYuv.reset();
    m_pPixels.reset();
    m_pOutput.reset();
    if (m_pPool && m_pFrmTex)
        m_pPool->PutFrmTex(m_pFrmTex);
    m_pPool.reset();
    if (m_pFence)
        glDeleteSync(static_cast<GLsync>(m_pFence));
}

// All or nothing: when either GL name is missing, the three members are reset, so PrepareTarget
// later refuses on the null pool instead of working with half a set.
CVXGLVFRendPool* VXGLVF_CreateRendPool(CVXGLVFRender* render)
{
    if (!render)
        return nullptr;
    render->m_pPool = std::make_shared<CVXGLVFRendPool>();
    render->m_pOutput = std::make_unique<CVXGLVFFrmBuffer>(false);
    render->m_pPixels = std::make_unique<CVXGLVFPixelBuffer>();
    if (!render->m_pOutput->HasName() || !render->m_pPixels->m_nName) {
        VXI_LogOut(EVX_LOG_ERROR, "VXGLVF_CreateRendPool: no GL name for the output frame buffer or pixel buffer");
        render->m_pPixels.reset();
        render->m_pOutput.reset();
        render->m_pPool.reset();
        return nullptr;
    }
    // Asked once and kept, since the answer holds for the context. This overwrites the flag, so
    // UsePixelBuffer has an effect only when called afterwards.
    render->m_bPackInvert = HasExtension("GL_MESA_pack_invert");
    return render->m_pPool.get();
}

// Builds the target step by step with ready carrying the outcome; kPrepared is set at the very
// end, so RenderAndRead cannot start on a target that failed halfway.
int CVXGLVFRender::PrepareTarget(const STVXGLVF_SIZE& size, int format, const STVXGLVF_YUV_SPACE& space)
{
    if (!m_pPool || !m_pOutput || size.IsEmpty()) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFRender::PrepareTarget: no pool or an empty size %ux%u", size.width,
                   size.height);
        return 0;
    }
    // The former texture goes back before the new one is asked for, so that a run of pictures of
    // one size can reuse the same texture unless a frame holds it.
    ReleaseTarget();
    m_pFrmTex = m_pPool->GetFrmTex(size);
    if (!m_pFrmTex)
        return 0;
    m_pFrmTex->Bind(1);
    bool ready = m_pOutput->HasName();
    if (ready && format != VXGLVF_FORMAT_TEXTURE) {
        // Widened before multiplying, so the product is formed in 64 bits. 1920x1080 gives
        // 8,294,400 bytes.
        const uint64_t bytes = static_cast<uint64_t>(size.width) * size.height * 4;
        ready = m_pPixels && m_pPixels->m_nName;
        // Y'CbCr is read without the buffer (it grows only if that pass
        // cannot draw): once that pass has drawn, the store an RGBA picture
        // left (the preview's before an export) goes.
        const bool yuv = format == mlt_image_yuv420p || format == mlt_image_yuv422;
        // RGBA grows the store and does not shrink it. Y'CbCr keeps it until a picture of the same
        // format has been delivered, then asks for 0. After a 1920x1080 RGBA picture the first
        // 4:2:0 prepare keeps 8,294,400 bytes; once ReadYuv has set m_nReadFormat, the next one
        // frees them. If ReadBack had to step in, m_nReadFormat is RGBA and the store stays.
        const uint64_t capacity = !yuv ? std::max(bytes, m_pPixels->m_nCapacity)
                                  : m_nReadFormat == format ? 0
                                                            : m_pPixels->m_nCapacity;
        if (ready && capacity != m_pPixels->m_nCapacity) {
            glBindBuffer(GL_PIXEL_PACK_BUFFER, m_pPixels->m_nName);
            glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
            glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
            m_pPixels->m_nCapacity = capacity;
        }
        // ReadBack takes its dimensions from here, so they are set for Y'CbCr too, which may end
        // up there. Texture output leaves them as they were.
        if (ready) {
            m_pPixels->m_nWidth = static_cast<int32_t>(size.width);
            m_pPixels->m_nHeight = static_cast<int32_t>(size.height);
        }
    }
    if (ready)
        ready = m_pOutput->Attach(m_pFrmTex) != 0;
    if (!ready) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFRender::PrepareTarget: the target of %ux%u cannot be made", size.width,
                   size.height);
        // Hands the texture back and clears the flag and format, so a failed call leaves no
        // texture behind.
        ReleaseTarget();
        return 0;
    }
    m_nFlags |= kPrepared;
    m_nFormat = format;
    m_space = space;
    return 1;
}

uint64_t CVXGLVFRender::GetPixelBufferBytes() const
{
    return m_pPixels ? m_pPixels->m_nCapacity : 0;
}

// May be called repeatedly or with nothing prepared. The pixel buffer and m_nReadFormat are kept,
// because the next PrepareTarget decides from them.
void CVXGLVFRender::ReleaseTarget()
{
    if (m_pFrmTex && m_pPool)
        m_pPool->PutFrmTex(m_pFrmTex);
    m_pFrmTex = nullptr;
    m_nFlags &= ~kPrepared;
    m_nFormat = 0;
}

// Draws the chain once and passes the result to the read path that fits the prepared format. The
// target remains prepared afterwards, until ReleaseTarget or the next PrepareTarget.
void* CVXGLVFRender::RenderAndRead(CVXGLVFChain* chain, mlt_frame frame)
{
    if (!(m_nFlags & kPrepared) || !chain || !frame) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFRender::RenderAndRead: %s", !(m_nFlags & kPrepared) ? "no prepared target" : "no chain or frame");
        return nullptr;
    }
    // Waits for the previous texture output to finish on the GPU. The wait is given no flush flag,
    // so glFlush must come first, or the fence might not reach the GPU and the wait would not end.
    // Byte outputs set no fence, so after them there is nothing to wait for here.
    if (m_pFence) {
        glFlush();
        glClientWaitSync(static_cast<GLsync>(m_pFence), 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(static_cast<GLsync>(m_pFence));
        m_pFence = nullptr;
    }
    // The viewport is the target texture's size, for texture output too
    // (the pixel buffer's size belongs to the last read-back).
    const int width = static_cast<int>(m_pFrmTex->m_nWidth);
    const int height = static_cast<int>(m_pFrmTex->m_nHeight);
    // Packed 4:2:2 comes from the chain's last phase itself where it can
    // draw it; else from the pass after it.
    uint32_t packedFrameBuffer = 0;
    std::string packedFooter;
    if (m_nFormat == mlt_image_yuv422 && m_bPacksInLastPhase) {
        if (!m_pYuv)
            m_pYuv = std::make_unique<CVXGLVFYuvPass>();
        // On refusal the name goes back to 0, and the chain is drawn into the ordinary target.
        if (!m_pYuv->BeginPackedPhase(width, height, m_space, &packedFrameBuffer, &packedFooter))
            packedFrameBuffer = 0;
    }
    // Set for this one render and cleared right after it, before the result is tested, so that a
    // failed render does not leave the frame buffer in the chain for the next one.
    chain->SetPackedOutput(packedFrameBuffer, packedFooter);
    const bool rendered = chain->RenderToTarget(m_pOutput->m_nName, 0, 0, width, height, &m_pFrmTex->m_nContent);
    chain->SetPackedOutput(0, {});
    if (!rendered)
        return nullptr;
    // The offer may be declined, so the chain is asked what it did. If it drew packed, the result
    // of ReadPackedPhase is final, with no RGBA fallback.
    m_bDrewPacked = chain->DrewPacked();
    if (m_bDrewPacked)
        return ReadPackedPhase(frame);

    if (m_nFormat == VXGLVF_FORMAT_TEXTURE) {
        // Two separate fences mark the same point: the first travels with the frame and is deleted
        // through the pool, the second is deleted by the next render or the destructor. Sharing
        // one would let either side delete it under the other.
        GLsync frameFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        m_pFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        auto* lease = new FrameTextureLease{m_pPool, m_pFrmTex, frameFence};
        mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
        // The lease owns the fence: the frame's fence entry only names it.
        mlt_properties_set_data(properties, kFenceKey, frameFence, 0, nullptr, nullptr);
        // Marked as lent before the frame receives the lease, since closing the lease calls
        // ReturnLent, the counterpart of this call.
        m_pPool->Lend(m_pFrmTex);
        mlt_properties_set_data(properties, kLeaseKey, lease, 0, FrameTextureLease::Close, nullptr);
        // The image pointer is the address of the name inside the texture object, hence no
        // destructor. It stays valid because the lease keeps the object out of the idle list.
        mlt_frame_set_image(frame, reinterpret_cast<uint8_t*>(&m_pFrmTex->m_nName), 0, nullptr);
        m_nReadFormat = VXGLVF_FORMAT_TEXTURE;
        return &m_pFrmTex->m_nName;
    }
    if (m_nFormat == mlt_image_yuv420p || m_nFormat == mlt_image_yuv422) {
        if (void* picture = ReadYuv(frame))
            return picture;
    }
    return ReadBack(frame);
}

void* CVXGLVFRender::ReadPackedPhase(mlt_frame frame)
{
    const int size = VXGLVF_ImageSize(mlt_image_yuv422, static_cast<int>(m_pFrmTex->m_nWidth),
                                      static_cast<int>(m_pFrmTex->m_nHeight));
    auto* image = static_cast<uint8_t*>(mlt_pool_alloc(size));
    if (!image) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFRender::ReadPackedPhase: no memory for %d bytes", size);
        return nullptr;
    }
    m_pYuv->ReadPackedPhase(image);
    // From here the frame owns the memory and gives it back through mlt_pool_release.
    mlt_frame_set_image(frame, image, size, mlt_pool_release);
    m_nReadFormat = mlt_image_yuv422;
    return image;
}

// Draws the finished target texture again as Y'CbCr. On failure the frame has not been touched, so
// RenderAndRead can go on to ReadBack.
void* CVXGLVFRender::ReadYuv(mlt_frame frame)
{
    if (!m_pYuv)
        m_pYuv = std::make_unique<CVXGLVFYuvPass>();
    const int width = static_cast<int>(m_pFrmTex->m_nWidth);
    const int height = static_cast<int>(m_pFrmTex->m_nHeight);
    const bool packed = m_nFormat == mlt_image_yuv422;
    const int size = VXGLVF_ImageSize(m_nFormat, width, height);
    auto* image = static_cast<uint8_t*>(mlt_pool_alloc(size));
    if (!image)
        return nullptr;
    uint8_t* planes[3] = {};
    int strides[3] = {};
    // The three planes are parts of the one block, so releasing image releases them all; the
    // packed form needs no plane pointers.
    if (!packed)
        VXGLVF_Yuv420Planes(image, width, height, planes, strides);
    if (packed ? !m_pYuv->ConvertPacked(m_pFrmTex->m_nName, width, height, m_space, image)
               : !m_pYuv->Convert(m_pFrmTex->m_nName, width, height, m_space, planes, strides)) {
        mlt_pool_release(image);
        return nullptr;
    }
    mlt_frame_set_image(frame, image, size, mlt_pool_release);
    m_nReadFormat = m_nFormat;
    return image;
}

// Delivers RGBA in one of two ways: GL writes inverted rows straight into the picture, or the rows
// pass through the pixel buffer and are reversed while copying.
void* CVXGLVFRender::ReadBack(mlt_frame frame)
{
    const int width = m_pPixels->m_nWidth;
    const int height = m_pPixels->m_nHeight;
    const int size = width * height * 4;
    auto* image = static_cast<uint8_t*>(mlt_pool_alloc(size));
    if (!image) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFRender::ReadBack: no memory for %d bytes", size);
        return nullptr;
    }
    if (m_pPixels->m_nCapacity < static_cast<uint64_t>(size)) {
        // Prepared for 4:2:0, whose pass could not draw: the buffer grows now.
        glBindBuffer(GL_PIXEL_PACK_BUFFER, m_pPixels->m_nName);
        glBufferData(GL_PIXEL_PACK_BUFFER, size, nullptr, GL_STREAM_DRAW);
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        m_pPixels->m_nCapacity = static_cast<uint64_t>(size);
    }
    // The chain ends in the output flip, so its target holds the picture in
    // GL's row order (bottom row first), as texture output hands it on;
    // MLT's RGBA runs top row first: the rows are turned over on the way.
    glBindFramebuffer(GL_FRAMEBUFFER, m_pOutput->m_nName);
    // Rows must follow each other without padding. With an alignment of 8 left in force, a width
    // of 3 would place its 12-byte rows 16 bytes apart and overrun the picture.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    bool read = true;
    if (m_bPackInvert) {
        // With a pack buffer bound, GL would take the image pointer as an offset into that buffer.
        // The invert setting is context state, so it is switched off again straight after the
        // read.
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        glPixelStorei(kPackInvert, GL_TRUE);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image);
        glPixelStorei(kPackInvert, GL_FALSE);
    } else {
        // PrepareTarget gave the pixel buffer its capacity: it is not
        // re-specified per frame (a new store per frame costs its pages).
        glBindBuffer(GL_PIXEL_PACK_BUFFER, m_pPixels->m_nName);
        // The null pointer means offset 0 in the bound buffer. Mapping it then waits until the
        // pixels have arrived.
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        const void* mapped = glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, size, GL_MAP_READ_BIT);
        read = mapped != nullptr;
        if (mapped) {
            const size_t row = static_cast<size_t>(width) * 4;
            const auto* source = static_cast<const uint8_t*>(mapped);
            // At a height of 1080, picture row 0 takes source row 1079 and row 1079 takes row 0.
            for (int y = 0; y < height; ++y)
                std::memcpy(image + static_cast<size_t>(y) * row, source + static_cast<size_t>(height - 1 - y) * row,
                            row);
            glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
        }
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Tested after the bindings are reset, so that failure leaves the same GL state as success.
    if (!read) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFRender::ReadBack: the pixel buffer cannot be mapped");
        mlt_pool_release(image);
        return nullptr;
    }
    mlt_frame_set_image(frame, image, size, mlt_pool_release);
    m_nReadFormat = mlt_image_rgba;
    return image;
}
