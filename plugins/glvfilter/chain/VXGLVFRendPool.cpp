/*
 * Recycles textures, frame buffers and vertex arrays so that rendering need not create GL objects
 * for each frame. Every family has an owning list of all its objects and a list of idle ones,
 * newest first. Taking an object removes it from the idle list or makes a new one; putting it back
 * adds it at the front and then trims from the back down to a limit. One non-recursive mutex
 * guards all of this: methods ending in Locked, and the small list helpers, expect it to be held,
 * while the other pool methods that touch the lists lock it themselves and must not be called
 * under it.
 */
#include "VXGLVFRendPool.h"

#include <algorithm>

#include <glad/gl.h>

#include "VXGLVFFrmBuffer.h"
#include "VXLog.h"
#include "VXSysFunc.h"

STVXGLVF_VTXARRAY::~STVXGLVF_VTXARRAY()
{
    // An array that never got a name makes no GL call.
    if (name)
        glDeleteVertexArrays(1, &name);
}

// Either shortage alone is enough. Exactly 1024 and 2048 MiB do not count as short, while 1024
// with 2047 does.
bool VXGLVF_MemoryIsShort(uint64_t availMiB, uint64_t pageFileMiB)
{
    return availMiB < 1024 || pageFileMiB < 2048;
}

CVXGLVFRendPool::~CVXGLVFRendPool()
{
    Clear();
}

// Drops the object from the idle list first, because erasing its owning entry deletes it and would
// leave a dangling pointer there. It also works for an object that is in use and therefore not
// idle.
template <class T>
void CVXGLVFRendPool::Forget(Family<T>& family, T* object)
{
    family.idle.remove(object);
    auto it = std::find_if(family.all.begin(), family.all.end(), [object](const auto& p) { return p.get() == object; });
    if (it != family.all.end())
        family.all.erase(it);
}

// The search runs from the newest idle object to the oldest and stops at the first match. The
// object stays in the owning list, so the pool still owns it while the caller uses it.
template <class T, class Match>
T* CVXGLVFRendPool::TakeIdle(Family<T>& family, Match match)
{
    const auto found = std::find_if(family.idle.begin(), family.idle.end(), match);
    if (found == family.idle.end())
        return nullptr;
    T* object = *found;
    family.idle.erase(found);
    return object;
}

// Deletes the oldest idle objects until at most count remain; objects in use are not counted.
template <class T>
void CVXGLVFRendPool::TrimLocked(Family<T>& family, uint32_t count)
{
    while (family.idle.size() > count) {
        T* oldest = family.idle.back();
        Forget(family, oldest);
    }
}

CVXGLVF2DTex* CVXGLVFRendPool::Get2DTex(const STVXGLVF_SIZE& size, uint32_t internalFormat)
{
    if (size.IsEmpty()) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFRendPool::Get2DTex: empty size %ux%u", size.width, size.height);
        return nullptr;
    }
    std::lock_guard<std::mutex> hold(m_lock);
    // Only an exact match of format and size is reused; a larger texture does not serve a smaller
    // request.
    const auto fits = [&](const CVXGLVF2DTex* texture) {
        return texture->m_nInternalFormat == static_cast<int32_t>(internalFormat) && texture->GetSize() == size;
    };
    if (CVXGLVF2DTex* idle = TakeIdle(m_tex2D, fits)) {
        // m_nIdleBytes covers idle textures only, so what Put2DTex added has to be taken off again
        // here.
        m_nIdleBytes -= idle->ByteSize();
        return idle;
    }
    auto texture = std::make_unique<CVXGLVF2DTex>();
    // A texture that cannot be created is deleted on return and never enters the lists or the
    // count of made objects.
    if (!texture->Create(size, internalFormat, nullptr))
        return nullptr;
    m_tex2D.all.push_back(std::move(texture));
    ++m_nMade;
    return m_tex2D.all.back().get();
}

void CVXGLVFRendPool::Put2DTex(CVXGLVF2DTex* texture)
{
    if (!texture)
        return;
    std::lock_guard<std::mutex> hold(m_lock);
    texture->Bind(0);
    m_tex2D.idle.push_front(texture);
    m_nIdleBytes += texture->ByteSize();
    // The trim may delete the texture just put back, if it alone exceeds the limit. The caller
    // must not use the pointer after this call.
    Trim2DTexLocked(m_limits.tex2DBytes);
}

// Meant for a texture that is taken, not idle: its bytes already left m_nIdleBytes when it was
// taken, so the total is not changed here.
void CVXGLVFRendPool::Delete2DTex(CVXGLVF2DTex* texture)
{
    if (!texture)
        return;
    std::lock_guard<std::mutex> hold(m_lock);
    Forget(m_tex2D, texture);
}

// Works by bytes instead of by count. With idle sizes 40, 30 and 50 from newest to oldest and a
// limit of 80, the total of 120 is too high; deleting the 50 leaves 70 and the loop stops.
void CVXGLVFRendPool::Trim2DTexLocked(uint64_t bytes)
{
    while (m_nIdleBytes > bytes && !m_tex2D.idle.empty()) {
        CVXGLVF2DTex* oldest = m_tex2D.idle.back();
        m_nIdleBytes -= oldest->ByteSize();
        Forget(m_tex2D, oldest);
    }
}

// Needs a current context, which is why ReturnLent only stores the fences and leaves the deletion
// to this method.
void CVXGLVFRendPool::DeleteDeadFencesLocked()
{
    for (void* fence : m_deadFences)
        glDeleteSync(static_cast<GLsync>(fence));
    m_deadFences.clear();
}

CVXGLVFFrmTex* CVXGLVFRendPool::GetFrmTex(const STVXGLVF_SIZE& size)
{
    if (size.IsEmpty()) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFRendPool::GetFrmTex: empty size %ux%u", size.width, size.height);
        return nullptr;
    }
    std::lock_guard<std::mutex> hold(m_lock);
    // A request for a texture comes from a thread with the context current, so this is the place
    // to delete fences left by closed frames.
    DeleteDeadFencesLocked();
    const auto fits = [&size](const CVXGLVFFrmTex* texture) { return texture->GetSize() == size; };
    if (CVXGLVFFrmTex* idle = TakeIdle(m_frmTex, fits))
        return idle;
    auto texture = std::make_unique<CVXGLVFFrmTex>();
    if (!texture->Create(size.width, size.height))
        return nullptr;
    m_frmTex.all.push_back(std::move(texture));
    ++m_nMade;
    return m_frmTex.all.back().get();
}

void CVXGLVFRendPool::PutFrmTex(CVXGLVFFrmTex* texture)
{
    if (!texture)
        return;
    std::lock_guard<std::mutex> hold(m_lock);
    // A texture held by a frame comes back when the frame closes.
    if (std::find(m_lent.begin(), m_lent.end(), texture) != m_lent.end())
        return;
    texture->Bind(0);
    m_frmTex.idle.push_front(texture);
    TrimLocked(m_frmTex, m_limits.frmTex);
}

// Marks a texture as held by a frame, so that PutFrmTex leaves it alone until ReturnLent. Lending
// it twice records it once, and one return ends the loan.
void CVXGLVFRendPool::Lend(CVXGLVFFrmTex* texture)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (texture && std::find(m_lent.begin(), m_lent.end(), texture) == m_lent.end())
        m_lent.push_back(texture);
}

void CVXGLVFRendPool::ReturnLent(CVXGLVFFrmTex* texture, void* fence)
{
    std::lock_guard<std::mutex> hold(m_lock);
    // The fence is stored before the loan is looked up, so it gets deleted later even when the
    // texture is no longer on loan, for example after Clear.
    if (fence)
        m_deadFences.push_back(fence);
    auto it = std::find(m_lent.begin(), m_lent.end(), texture);
    if (it == m_lent.end())
        return;
    m_lent.erase(it);
    // No unbinding: the closing thread may have no context, and a texture
    // left bound elsewhere is harmless. Trimming waits for the next put.
    m_frmTex.idle.push_front(texture);
}

// Arrays are matched by buffer name and by the exact attribute list, including its order: {0, 1}
// does not match {1, 0}. Each attribute reads two floats per vertex from the start of the same
// buffer.
STVXGLVF_VTXARRAY* CVXGLVFRendPool::GetVertexArray(uint32_t vertexBuffer, const std::vector<int32_t>& attributes)
{
    if (!vertexBuffer)
        return nullptr;
    std::lock_guard<std::mutex> hold(m_lock);
    const auto fits = [&](const STVXGLVF_VTXARRAY* array) {
        return array->vertexBuffer == vertexBuffer && array->attributes == attributes;
    };
    if (STVXGLVF_VTXARRAY* idle = TakeIdle(m_vertexArrays, fits))
        return idle;
    auto array = std::make_unique<STVXGLVF_VTXARRAY>();
    glGenVertexArrays(1, &array->name);
    if (!array->name) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFRendPool::GetVertexArray: no vertex array name");
        return nullptr;
    }
    array->vertexBuffer = vertexBuffer;
    array->attributes = attributes;
    glBindVertexArray(array->name);
    // glVertexAttribPointer records the buffer bound at that moment, so this bind must come before
    // the loop.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    for (int32_t location : attributes) {
        glEnableVertexAttribArray(static_cast<GLuint>(location));
        glVertexAttribPointer(static_cast<GLuint>(location), 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    }
    // The GL_ARRAY_BUFFER binding is not part of the vertex array, so clearing it does not disturb
    // the recorded attributes.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);
    m_vertexArrays.all.push_back(std::move(array));
    ++m_nMade;
    return m_vertexArrays.all.back().get();
}

void CVXGLVFRendPool::PutVertexArray(STVXGLVF_VTXARRAY* array)
{
    if (!array)
        return;
    std::lock_guard<std::mutex> hold(m_lock);
    m_vertexArrays.idle.push_front(array);
    TrimLocked(m_vertexArrays, m_limits.vertexArrays);
}

// Tries three sources in order of cost: an idle buffer already attached to this texture, an idle
// one with no texture, and a new one.
CVXGLVFFrmBuffer* CVXGLVFRendPool::TakeFrameBufferFor(CVXGLVFTexture* texture)
{
    std::lock_guard<std::mutex> hold(m_lock);
    const auto drawsInto = [texture](const CVXGLVFFrmBuffer* frameBuffer) {
        return frameBuffer->m_pTexture == texture;
    };
    if (CVXGLVFFrmBuffer* idle = TakeIdle(m_frameBuffers, drawsInto))
        return idle;
    // A buffer whose texture was deleted serves again before a new one is made.
    const auto reattaches = [texture](CVXGLVFFrmBuffer* frameBuffer) {
        // This test has a side effect: it attaches the texture to the buffer it accepts. The check
        // for no texture comes first so that a buffer belonging to another texture is not taken
        // over. If attaching fails, the search goes on to the next idle buffer.
        return !frameBuffer->m_pTexture && frameBuffer->Attach(texture);
    };
    if (CVXGLVFFrmBuffer* idle = TakeIdle(m_frameBuffers, reattaches))
        return idle;
    auto frameBuffer = std::make_unique<CVXGLVFFrmBuffer>(true);
    if (!frameBuffer->Attach(texture)) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFRendPool::TakeFrameBufferFor: no frame buffer name");
        return nullptr;
    }
    m_frameBuffers.all.push_back(std::move(frameBuffer));
    ++m_nMade;
    return m_frameBuffers.all.back().get();
}

void CVXGLVFRendPool::PutFrameBuffer(CVXGLVFFrmBuffer* frameBuffer)
{
    if (!frameBuffer)
        return;
    std::lock_guard<std::mutex> hold(m_lock);
    // Unbinds whatever frame buffer is current for drawing and reading, so the caller needs a
    // current context.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The texture stays attached and keeps naming this buffer its owner: the
    // next take for the same texture finds it, and a texture that is deleted
    // meanwhile clears the record, so a later texture at the same address can
    // never match a buffer that draws into a deleted texture.
    m_frameBuffers.idle.push_front(frameBuffer);
    TrimLocked(m_frameBuffers, m_limits.frameBuffers);
}

void CVXGLVFRendPool::Trim2DTex(uint64_t bytes)
{
    std::lock_guard<std::mutex> hold(m_lock);
    Trim2DTexLocked(bytes);
}

void CVXGLVFRendPool::TrimFrmTex(uint32_t count)
{
    std::lock_guard<std::mutex> hold(m_lock);
    TrimLocked(m_frmTex, count);
}

void CVXGLVFRendPool::TrimFrameBuffers(uint32_t count)
{
    std::lock_guard<std::mutex> hold(m_lock);
    TrimLocked(m_frameBuffers, count);
}

void CVXGLVFRendPool::TrimVertexArrays(uint32_t count)
{
    std::lock_guard<std::mutex> hold(m_lock);
    TrimLocked(m_vertexArrays, count);
}

bool CVXGLVFRendPool::TrimAfterRender(bool clearRequested)
{
    // An explicit request skips the memory query. The lock is not held here.
    if (!clearRequested && !m_memory.IsShort())
        return false;
    TrimAll();
    return true;
}

// Deletes objects in use and on loan as well as idle ones, so pointers taken from the pool are
// invalid afterwards. Needs a current context. The count of made objects is kept.
void CVXGLVFRendPool::Clear()
{
    std::lock_guard<std::mutex> hold(m_lock);
    // Frame buffers first: textures going away clear their owner records.
    for (auto& frameBuffer : m_frameBuffers.all)
        frameBuffer->Detach();
    m_frameBuffers = {};
    m_tex2D = {};
    m_frmTex = {};
    m_vertexArrays = {};
    // With the loans forgotten, a frame that closes later finds no entry in ReturnLent, and its
    // deleted texture does not get onto the idle list.
    m_lent.clear();
    DeleteDeadFencesLocked();
    m_nIdleBytes = 0;
}

uint64_t CVXGLVFRendPool::GetIdle2DTexBytes() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_nIdleBytes;
}

uint32_t CVXGLVFRendPool::GetIdleFrmTexCount() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return static_cast<uint32_t>(m_frmTex.idle.size());
}

uint32_t CVXGLVFRendPool::GetIdleFrameBufferCount() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return static_cast<uint32_t>(m_frameBuffers.idle.size());
}

uint32_t CVXGLVFRendPool::GetIdleVertexArrayCount() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return static_cast<uint32_t>(m_vertexArrays.idle.size());
}

// Goes up by one for each new object and is not lowered by deletion. If it stays level between
// frames, the requests are being met from idle objects.
uint64_t CVXGLVFRendPool::GetMadeCount() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_nMade;
}

// Counts the objects the pool owns now, whether idle, in use or on loan.
uint32_t CVXGLVFRendPool::GetObjectCount() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return static_cast<uint32_t>(m_tex2D.all.size() + m_frmTex.all.size() + m_frameBuffers.all.size() +
                                 m_vertexArrays.all.size());
}
