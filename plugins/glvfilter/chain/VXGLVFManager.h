// CVXGLVFManager: the effects plug-in's process-wide manager, itself the MLT
// filter that the service "VXGLVFilter" hands out. Owns the GL device, the
// render object with its pool, the program cache and the manager mutex, and
// listens for "VXGLVF_INIT", "VXGLVF_CLOSE" and "VXGLVF_CLEARDATA"; its
// property "_vxglvf.ready" is 1 while the GL state is initialised, and
// "_vxglvf.undrawn" counts the frames whose effects could not be drawn (the
// engine fails an export on it). Created by
// the first VXGLVF_GetManager, deleted when its last reference goes; GL work
// runs on consumer threads under the manager mutex with the context entered
// (CVXGLVFContextLock).
#pragma once

#include <cstdint>
#include <memory>

#include "VXMIFilter.h"
#include "VXMutex.h"

class CVXMIEvent;
class CVXGLVFRender;
class CVXGLVFRendPool;
class CVXGLVFProgramCache;

enum EVXGLVF_MANAGER_FLAG : uint32_t {
    EVXGLVF_MGR_INITIALISED = 0x1,
    // Set together before the shader sources are loaded; nothing reads them.
    EVXGLVF_MGR_LOADING = 0x2 | 0x4,
    EVXGLVF_MGR_CLEAR_DATA = 0x8,
};

class CVXGLVFManager : public CVXMIFilter {
public:
    static constexpr int kFrameOrderCounters = 75;
    static constexpr int kFrameOrderBlock = 1000;

    CVXGLVFManager();
    // Stop, then the filter closes.
    ~CVXGLVFManager() override;

    // References on the filter's properties (the service hands them out).
    using CVXMIProperty::DecHandleRef;
    using CVXMIProperty::IncHandleRef;

    // Makes the device, listeners, render object, program cache, mutex, shader
    // library and Lanczos scale; 1 on success. Also after a Stop.
    int Start();
    // Releases what Start made; the next INIT initialises the GL state anew.
    void Stop();

    uint32_t GetFlags() const { return m_nFlags; }
    int GetMaxTexSize() const { return m_nMaxTexSize; }
    CVXMutex& GetMutex() { return m_mutex; }
    CVXGLVFRender* GetRender() const { return m_pRender.get(); }
    CVXGLVFRendPool* GetRendPool() const { return m_pPool; }
    CVXGLVFProgramCache* GetProgramCache() const { return m_pProgramCache.get(); }
    bool IsStarted() const { return m_pRender != nullptr; }
    bool IsInitialised() const { return (m_nFlags & EVXGLVF_MGR_INITIALISED) != 0; }

    // The next "frm_order" of counter index (0..74): index × 1000 up to
    // index × 1000 + 999, then round again; -1 for an index out of range.
    // Under the manager mutex.
    int TakeFrameOrder(int index);
    // Whether a clear-data request was pending; clears it. Under the mutex.
    bool ConsumeClearData();

    // Counts a frame whose chain could not draw it ("_vxglvf.undrawn").
    // Under the manager mutex.
    void NoteUndrawnFrame();

    // The listeners' work (also called directly by tests).
    void OnInit();
    void OnClearData();

private:
    uint32_t m_nFlags = 0;
    int m_nMaxTexSize = 0;
    CVXMutex m_mutex;
    std::unique_ptr<CVXMIEvent> m_pEvtInit;
    std::unique_ptr<CVXMIEvent> m_pEvtClose;
    std::unique_ptr<CVXMIEvent> m_pEvtClearData;
    std::unique_ptr<CVXGLVFRender> m_pRender;
    CVXGLVFRendPool* m_pPool = nullptr; // belongs to the render object
    std::unique_ptr<CVXGLVFProgramCache> m_pProgramCache;
    int m_aFrameOrder[kFrameOrderCounters];
};

// The singleton, created (and started) on the first call; addRef != 0 takes
// one reference on an existing manager's properties. Null when the filter
// cannot be made.
CVXGLVFManager* VXGLVF_GetManager(int addRef);
// The init callback of the service "VXGLVFilter": the manager's filter with
// one more reference, or null.
mlt_filter VXGLVF_ManagerFilterInit(mlt_profile profile, mlt_service_type type, const char* id, char* arg);
// The listeners of "VXGLVF_INIT" (initialises the GL state once per start),
// "VXGLVF_CLOSE" (nothing) and "VXGLVF_CLEARDATA"; listener data: the manager.
void VXGLVF_OnInit(mlt_properties owner, void* manager, mlt_event_data data);
void VXGLVF_OnClose(mlt_properties owner, void* manager, mlt_event_data data);
void VXGLVF_OnClearData(mlt_properties owner, void* manager, mlt_event_data data);
// Destructor of the global property "VXGLVFilter": drops that reference.
void VXGLVF_ReleaseManagerRef(void* manager);
// Holds the manager mutex with the device's context entered, for a scope.
// Does nothing without a manager or device. Lives on the locking thread.
class CVXGLVFContextLock {
public:
    explicit CVXGLVFContextLock(CVXGLVFManager* manager);
    CVXGLVFContextLock(const CVXGLVFContextLock&) = delete;
    CVXGLVFContextLock& operator=(const CVXGLVFContextLock&) = delete;
    ~CVXGLVFContextLock();

private:
    CVXGLVFManager* m_pManager;
    bool m_bEntered = false;
};

// Property destructor for objects of type T that own GL resources: deletes
// the object under the manager mutex with the context entered
// (mlt_properties_set_data(..., VXGLVF_DeleteInContext<T>, nullptr)).
template <class T>
void VXGLVF_DeleteInContext(void* object)
{
    CVXGLVFContextLock hold(VXGLVF_GetManager(0));
    delete static_cast<T*>(object);
}
