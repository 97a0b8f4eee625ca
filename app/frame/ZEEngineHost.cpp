/*
 * Builds the clip plant, manager and clipboard in order of dependence and takes them down in
 * reverse. The manager holds a raw pointer to the plant and the clipboard one to the manager, so
 * neither may outlive what it points to. A host without an engine leaves all three null, and the
 * methods check for that.
 */
#include "ZEEngineHost.h"

#include "VXLog.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipboard.h"
#include "ZEClipboardData.h"
#include "ZEEIFUnit.h"

std::unique_ptr<CZEEngineHost> CZEEngineHost::Load()
{
    ZE_RegisterEIFClipUnits(); // the plant wraps engine units through it
    std::unique_ptr<CZEClipPlant> plant(CZEClipPlant::Create(nullptr));
    if (!plant) {
        VXI_LogOut(EVX_LOG_ERROR, "CZEEngineHost: the engine did not start");
        return nullptr;
    }
    std::unique_ptr<CZEEngineHost> host(new CZEEngineHost);
    host->m_pManager = std::make_unique<CZEClipMgr>(plant.get());
    host->m_pClipboard = std::make_unique<CZEClipboard>(host->m_pManager.get());
    ZE_SetClipboard(host->m_pClipboard.get());
    // Moving the unique_ptr leaves the plant at its address, so the manager's pointer stays valid.
    host->m_pPlant = std::move(plant);
    return host;
}

std::unique_ptr<CZEEngineHost> CZEEngineHost::WithoutEngine()
{
    return std::unique_ptr<CZEEngineHost>(new CZEEngineHost);
}

CZEEngineHost::~CZEEngineHost()
{
    if (m_pPlant)
        m_pPlant->SetFrame(nullptr); // nothing more reaches the frame
    m_pClipboard.reset();
    m_pManager.reset(); // its tracks go while the engine is loaded
    if (m_unloadHook)
        m_unloadHook();
    m_pPlant.reset(); // unloads the engine
}

void CZEEngineHost::ReleaseManager()
{
    // The destructor may repeat both resets later; on an empty pointer they do nothing.
    m_pClipboard.reset();
    m_pManager.reset();
}

CVXInterface* CZEEngineHost::GetEngine() const { return m_pPlant ? m_pPlant->GetEngine() : nullptr; }

void CZEEngineHost::SetEventWindow(ui::Wnd* frame)
{
    if (m_pPlant)
        m_pPlant->SetFrame(frame);
}
