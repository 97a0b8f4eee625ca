#include "VXGLVFManager.h"

#include <glad/gl.h>

#include "VXGLVFProbe.h"
#include "VXGLVFProgramCache.h"
#include "VXGLVFRendPool.h"
#include "VXGLVFRender.h"
#include "VXGLVFShaderLib.h"
#include "VXGLVFWinDevice.h"
#include "VXLog.h"
#include "VXMIEvent.h"
#include "VXResDataLoader.h"

namespace {

CVXGLVFManager* g_pManager = nullptr;

// The global property that holds one reference on the manager's filter.
constexpr const char* kGlobalName = "VXGLVFilter";
constexpr const char* kEvtInit = "VXGLVF_INIT";
constexpr const char* kEvtClose = "VXGLVF_CLOSE";
constexpr const char* kEvtClearData = "VXGLVF_CLEARDATA";
// 1 on the manager's properties while its GL state is initialised: the engine
// reads it after an INIT of its own before it renders a frame itself.
constexpr const char* kReady = "_vxglvf.ready";
constexpr const char* kUndrawn = "_vxglvf.undrawn";

} // namespace

void VXGLVF_OnInit(mlt_properties, void* manager, mlt_event_data)
{
    static_cast<CVXGLVFManager*>(manager)->OnInit();
}

void VXGLVF_OnClose(mlt_properties, void*, mlt_event_data) {}

void VXGLVF_OnClearData(mlt_properties, void* manager, mlt_event_data)
{
    static_cast<CVXGLVFManager*>(manager)->OnClearData();
}

CVXGLVFManager* VXGLVF_GetManager(int addRef)
{
    if (g_pManager) {
        if (addRef)
            g_pManager->IncHandleRef();
        return g_pManager;
    }
    auto* manager = new CVXGLVFManager();
    if (!manager->GetFilterHandle()) {
        VXI_LogOut(EVX_LOG_ERROR, "GL effects: the manager filter cannot be made");
        delete manager;
        return nullptr;
    }
    // A manager that fails to start stays the singleton without GL: its INIT
    // is never heard and the converter renders nothing.
    manager->Start();
    g_pManager = manager;
    // The caller's reference on a new manager too: the first "VXGLVFilter"
    // the engine makes is closed like any other.
    if (addRef)
        manager->IncHandleRef();
    return manager;
}

mlt_filter VXGLVF_ManagerFilterInit(mlt_profile, mlt_service_type, const char*, char*)
{
    CVXGLVFManager* manager = VXGLVF_GetManager(1);
    return manager ? manager->GetFilterHandle() : nullptr;
}

void VXGLVF_ReleaseManagerRef(void* object)
{
    auto* manager = static_cast<CVXGLVFManager*>(object);
    if (!manager)
        return;
    // The filter keeps the manager's own reference until the manager is
    // deleted; when that is the last one left, nobody else can reach the
    // manager any more, so it goes now rather than leaking.
    if (manager->DecHandleRef() <= 1)
        delete manager;
}

CVXGLVFManager::CVXGLVFManager()
{
    for (int i = 0; i < kFrameOrderCounters; ++i)
        m_aFrameOrder[i] = i * kFrameOrderBlock;
}

CVXGLVFManager::~CVXGLVFManager()
{
    Stop();
    if (g_pManager == this)
        g_pManager = nullptr;
}

int CVXGLVFManager::Start()
{
    mlt_filter filter = GetFilterHandle();
    if (!filter)
        return 0;
    if (VXGLVF_GetWinDevice() && m_pRender)
        return 1; // already started

    if (mlt_properties global = mlt_global_properties()) {
        // A start after a stop finds its reference still published (MLT
        // would not release a value set again over itself).
        if (mlt_properties_get_data(global, kGlobalName, nullptr) != this) {
            IncHandleRef();
            mlt_properties_set_data(global, kGlobalName, this, 0, VXGLVF_ReleaseManagerRef, nullptr);
        }
    } else {
        VXI_LogOut(EVX_LOG_WARNING, "GL effects: MLT is not started; the manager is not published");
    }

    auto device = std::make_unique<CVXGLVFWinDevice>();
    if (!device->Create()) {
        VXI_LogOut(EVX_LOG_ERROR, "GL effects: no GL device; effects will not render");
        Stop();
        return 0;
    }
    VXGLVF_SetWinDevice(device.release());

    mlt_properties properties = GetPropertyHandle();
    for (const char* name : {kEvtInit, kEvtClose, kEvtClearData})
        mlt_events_register(properties, name);
    m_pEvtInit.reset(SetEvtListener(kEvtInit, this, VXGLVF_OnInit));
    m_pEvtClose.reset(SetEvtListener(kEvtClose, this, VXGLVF_OnClose));
    m_pEvtClearData.reset(SetEvtListener(kEvtClearData, this, VXGLVF_OnClearData));
    if (!m_pEvtInit->GetHandle() || !m_pEvtClose->GetHandle()) {
        VXI_LogOut(EVX_LOG_ERROR, "GL effects: the manager's events cannot be heard");
        Stop();
        return 0;
    }

    m_pRender = std::make_unique<CVXGLVFRender>();
    m_pProgramCache = std::make_unique<CVXGLVFProgramCache>();
    m_mutex.Init();

    // Reads through the resource loader of each load's moment: the process
    // may release its loader and make another while the manager lives.
    VXGLVF_SetShaderLib(new CVXGLVFShaderLib(CVXGLVFShaderLib::CurrentLoader{&VXI_GetResLoader}));
    VXGLVF_SetLanczosTableScale(kVXGLVFLanczosTableScale);
    return 1;
}

void CVXGLVFManager::Stop()
{
    delete VXGLVF_GetShaderLib();
    VXGLVF_SetShaderLib(nullptr);
    VXGLVF_SetLanczosTableScale(0.0f);
    VXGLVF_ResetProbeResults();

    CVXGLVFWinDevice* device = VXGLVF_GetWinDevice();
    if (device) {
        // Our wrappers hold only their own references: the listeners stay
        // attached until disconnected.
        mlt_events_disconnect(GetPropertyHandle(), this);
        m_pEvtInit.reset();
        m_pEvtClose.reset();
        m_pEvtClearData.reset();
        device->EnterContext();
        {
            CVXMutexLock hold(m_mutex);
            m_pPool = nullptr;
            if (m_pRender && m_pRender->GetPool())
                m_pRender->GetPool()->Clear();
            m_pProgramCache.reset();
            m_pRender.reset();
        }
        device->LeaveContext();
        delete device;
        VXGLVF_SetWinDevice(nullptr);
    }
    // The next INIT after a new start initialises the GL state again.
    m_nFlags &= ~(EVXGLVF_MGR_INITIALISED | EVXGLVF_MGR_LOADING);
    m_nMaxTexSize = 0;
    if (mlt_properties properties = GetPropertyHandle())
        mlt_properties_set_int(properties, kReady, 0);
}

void CVXGLVFManager::OnInit()
{
    CVXGLVFWinDevice* device = VXGLVF_GetWinDevice();
    if (!device || !m_pRender)
        return;
    CVXGLVFContextLock hold(this);
    if (m_nFlags & EVXGLVF_MGR_INITIALISED)
        return;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) {
        VXI_LogOut(EVX_LOG_ERROR, "GL effects: OpenGL %d is below 3.0; effects will not render", major);
        return;
    }
    m_nFlags |= EVXGLVF_MGR_LOADING;
    CVXGLVFShaderLib* library = VXGLVF_GetShaderLib();
    // Without the sources the manager still initialises: every chain then
    // fails to finalise (logged) and frames pass through unconverted.
    if (library && library->LoadCoreSources()) {
        VXGLVF_MeasureTexelPrecision(*library);
        VXGLVF_MeasureRounding(*library);
    }
    m_pPool = VXGLVF_CreateRendPool(m_pRender.get());
    if (!m_pPool) {
        VXI_LogOut(EVX_LOG_ERROR, "GL effects: the render pool cannot be made");
        return;
    }
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    m_nMaxTexSize = maxSize;
    m_nFlags |= EVXGLVF_MGR_INITIALISED;
    mlt_properties_set_int(GetPropertyHandle(), kReady, 1);
}

void CVXGLVFManager::NoteUndrawnFrame()
{
    // Under the manager mutex, which orders the counts.
    if (mlt_properties properties = GetPropertyHandle())
        mlt_properties_set_int(properties, kUndrawn, mlt_properties_get_int(properties, kUndrawn) + 1);
}

void CVXGLVFManager::OnClearData()
{
    CVXMutexLock hold(m_mutex);
    m_nFlags |= EVXGLVF_MGR_CLEAR_DATA;
}

bool CVXGLVFManager::ConsumeClearData()
{
    CVXMutexLock hold(m_mutex);
    const bool pending = (m_nFlags & EVXGLVF_MGR_CLEAR_DATA) != 0;
    m_nFlags &= ~EVXGLVF_MGR_CLEAR_DATA;
    return pending;
}

int CVXGLVFManager::TakeFrameOrder(int index)
{
    if (index < 0 || index >= kFrameOrderCounters)
        return -1;
    // Services are created on any thread.
    CVXMutexLock hold(m_mutex);
    int& counter = m_aFrameOrder[index];
    const int order = counter;
    counter = counter + 1 < (index + 1) * kFrameOrderBlock ? counter + 1 : index * kFrameOrderBlock;
    return order;
}

CVXGLVFContextLock::CVXGLVFContextLock(CVXGLVFManager* manager) : m_pManager(manager)
{
    if (!m_pManager)
        return;
    m_pManager->GetMutex().Enter();
    if (CVXGLVFWinDevice* device = VXGLVF_GetWinDevice()) {
        device->EnterContext();
        m_bEntered = true;
    }
}

CVXGLVFContextLock::~CVXGLVFContextLock()
{
    if (!m_pManager)
        return;
    if (m_bEntered) {
        if (CVXGLVFWinDevice* device = VXGLVF_GetWinDevice())
            device->LeaveContext();
    }
    m_pManager->GetMutex().Leave();
}
