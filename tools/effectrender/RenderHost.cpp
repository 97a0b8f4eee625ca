/*
 * Brings up MLT, the resource loader, the resource manager and the effects manager in that order,
 * stopping with a message at the first step that fails. The manager is borrowed, while the context
 * lock, made last, is owned here. The destructor takes the steps back in reverse, also after a
 * Start that failed once MLT was open.
 */
#include "RenderHost.h"

#include <cstdlib>

#include <framework/mlt.h>

#include "VXGLVFManager.h"
#include "VXResDataLoader.h"
#include "VXResMgr.h"
#include "vxmlcore.h"

CVXEffectRenderHost::CVXEffectRenderHost() = default;

CVXEffectRenderHost::~CVXEffectRenderHost()
{
    // The lock was made on the manager, so it goes before the manager is deleted below.
    m_pLock.reset();
    if (m_bFactory) {
        // Dropping the global property deletes the manager; the loader goes
        // before MLT closes, as the engine does it.
        mlt_properties_set_data(mlt_global_properties(), "VXGLVFilter", nullptr, 0, nullptr, nullptr);
        VXI_ReleaseResMgr();
        VXI_ReleaseResLoader();
        mlt_factory_close();
    }
}

bool CVXEffectRenderHost::Start(const std::string& moduleFolder, std::string& error)
{
    // Overwrite is 0, so an MLT_REPOSITORY already set in the environment wins over moduleFolder.
    setenv("MLT_REPOSITORY", moduleFolder.c_str(), 0);
    m_bFactory = vxmlcore_factory_init(nullptr) != nullptr;
    if (!m_bFactory) {
        error = "MLT does not start on " + moduleFolder;
        return false;
    }
    if (!VXI_CreateResLoader()) {
        error = "the shipped packs do not open (data folder beside the modules?)";
        return false;
    }
    // The textured effects read their pictures through the resource manager.
    if (!VXI_CreateResMgr()) {
        error = "the resource manager does not start";
        return false;
    }
    m_pManager = VXGLVF_GetManager(0);
    if (!m_pManager || (!m_pManager->IsStarted() && m_pManager->Start() != 1)) {
        error = "the effects manager does not start (EGL on Mesa?)";
        return false;
    }
    if (!m_pManager->IsInitialised())
        mlt_events_fire(MLT_FILTER_PROPERTIES(m_pManager->GetFilterHandle()), "VXGLVF_INIT", mlt_event_data_none());
    if (!m_pManager->IsInitialised()) {
        error = "the effects manager does not initialise";
        return false;
    }
    m_pLock = std::make_unique<CVXGLVFContextLock>(m_pManager);
    return true;
}
