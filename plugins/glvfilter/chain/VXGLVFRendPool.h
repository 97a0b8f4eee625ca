// CVXGLVFRendPool: recycles the GL objects every chain needs per frame
// (intermediate textures, frame textures, frame buffers, vertex arrays), idle
// lists newest first with bounded idle amounts. Owned by the render object
// (shared with the leases of frame textures handed out with frames); any
// thread, every operation under the pool's own mutex; GL work needs the
// context current.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

#include "VXDefs.h"
#include "VXGLVFFrmBuffer.h"
#include "VXGLVFMemoryWatch.h"
#include "VXGLVFTexture.h"

// A vertex array made for one vertex buffer and attribute set; deleting the
// record deletes the GL object.
struct STVXGLVF_VTXARRAY {
    STVXGLVF_VTXARRAY() = default;
    STVXGLVF_VTXARRAY(const STVXGLVF_VTXARRAY&) = delete;
    STVXGLVF_VTXARRAY& operator=(const STVXGLVF_VTXARRAY&) = delete;
    ~STVXGLVF_VTXARRAY();

    uint32_t name = 0;
    uint32_t vertexBuffer = 0;
    std::vector<int32_t> attributes;
};

// How much a pool keeps idle.
struct STVXGLVF_POOL_LIMITS {
    uint32_t frmTex = 10;
    uint64_t tex2DBytes = 524288000; // 500 MiB
    uint32_t frameBuffers = 100;
    uint32_t vertexArrays = 100;
};

class CVXGLVFRendPool {
public:
    explicit CVXGLVFRendPool(const STVXGLVF_POOL_LIMITS& limits = {}) : m_limits(limits) {}
    CVXGLVFRendPool(const CVXGLVFRendPool&) = delete;
    CVXGLVFRendPool& operator=(const CVXGLVFRendPool&) = delete;
    // Deletes what Clear has not (needs the context when anything is left).
    virtual ~CVXGLVFRendPool();

    CVXGLVF2DTex* Get2DTex(const STVXGLVF_SIZE& size, uint32_t internalFormat);
    void Put2DTex(CVXGLVF2DTex* texture);
    // Deletes a texture taken from the pool, which no phase needs any longer
    // (its memory goes now rather than to the idle list).
    void Delete2DTex(CVXGLVF2DTex* texture);

    // An idle frame texture of that size, or a new one; null on failure.
    CVXGLVFFrmTex* GetFrmTex(const STVXGLVF_SIZE& size);
    // Back to the idle list, unless the texture is lent to a frame.
    void PutFrmTex(CVXGLVFFrmTex* texture);
    // Marks texture as held by a frame: PutFrmTex leaves it in use until
    // ReturnLent (the frame's close) gives it back.
    void Lend(CVXGLVFFrmTex* texture);
    // Idle again; no GL call, so any thread may close the frame. fence, when
    // given, is deleted at the pool's next GL work.
    void ReturnLent(CVXGLVFFrmTex* texture, void* fence = nullptr);

    STVXGLVF_VTXARRAY* GetVertexArray(uint32_t vertexBuffer, const std::vector<int32_t>& attributes);
    void PutVertexArray(STVXGLVF_VTXARRAY* array);
    CVXGLVFFrmBuffer* TakeFrameBufferFor(CVXGLVFTexture* texture);
    void PutFrameBuffer(CVXGLVFFrmBuffer* frameBuffer);

    void Trim2DTex(uint64_t bytes);
    void TrimFrmTex(uint32_t count);
    void TrimFrameBuffers(uint32_t count);
    void TrimVertexArrays(uint32_t count);
    void TrimAll() { Trim2DTex(0), TrimFrmTex(0), TrimFrameBuffers(0), TrimVertexArrays(0); }
    // The trim after a chain render: empties the idle lists when clearing was
    // asked or memory runs short (VXGLVF_MemoryIsShort, read at most once a
    // second); true when it did.
    bool TrimAfterRender(bool clearRequested);
    // Deletes everything the pool ever made (the manager's stop).
    void Clear();

    // Idle amounts, for the owner's accounting and tests.
    uint64_t GetIdle2DTexBytes() const;
    uint32_t GetIdleFrmTexCount() const;
    uint32_t GetIdleFrameBufferCount() const;
    uint32_t GetIdleVertexArrayCount() const;
    uint32_t GetObjectCount() const;
    // GL objects the pool has made in its life (a warm frame makes none).
    uint64_t GetMadeCount() const;

private:
    template <class T>
    struct Family {
        std::vector<std::unique_ptr<T>> all;
        std::list<T*> idle; // newest first
    };

    void Trim2DTexLocked(uint64_t bytes);
    void DeleteDeadFencesLocked();
    template <class T>
    static void TrimLocked(Family<T>& family, uint32_t count);
    template <class T>
    static void Forget(Family<T>& family, T* object);
    // The newest idle object that match accepts, out of the idle list; null
    // when none does.
    template <class T, class Match>
    static T* TakeIdle(Family<T>& family, Match match);

    const STVXGLVF_POOL_LIMITS m_limits;
    mutable std::mutex m_lock;
    uint64_t m_nIdleBytes = 0;
    uint64_t m_nMade = 0;
    Family<CVXGLVF2DTex> m_tex2D;
    Family<CVXGLVFFrmTex> m_frmTex;
    Family<CVXGLVFFrmBuffer> m_frameBuffers;
    Family<STVXGLVF_VTXARRAY> m_vertexArrays;
    std::vector<CVXGLVFFrmTex*> m_lent;
    std::vector<void*> m_deadFences; // GLsync objects of closed frames
    CVXGLVFMemoryWatch m_memory;
};

// Whether the pool must be emptied for lack of memory: physical memory below
// 1024 MiB or the page file (memory with swap counted) below 2048 MiB.
bool VXGLVF_MemoryIsShort(uint64_t availMiB, uint64_t pageFileMiB);
