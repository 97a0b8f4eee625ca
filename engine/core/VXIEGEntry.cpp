// The engine library's exports: load and unload in the order the host relies on.
#include "VXEngineCatalogues.h"
#include "VXEngineHandler.h"
#include "VXIEG.h"
#include "VXIEGPreload.h"
#include "VXIFHandler.h"
#include "VXInterfaceHostFacts.h"
#include "VXLog.h"

CVXIFHandler* g_pVXIFHandler = nullptr;

namespace {

// What the lower layers ask of the loaded engine.
CVXInterfaceHostFacts* g_pHostFacts = nullptr;

// Stop steps 1-5; also the clean-up of a failed load.
void DestroyInterface()
{
    CVXIFHandler* handler = g_pVXIFHandler;
    VXEffect_RemoveEngineCatalogues();
    handler->StopEngine();
    // Render threads ask the facts until the engine has stopped them.
    VXHost_SetFacts(nullptr);
    delete g_pHostFacts;
    g_pHostFacts = nullptr;
    CVXLog::Close();
    g_pVXIFHandler = nullptr;
    delete handler;
    g_pEngIFHandler = nullptr;
}

} // namespace

VX_EXTERN_C CVXInterface* VXIEG_Load(VXHostCallback callback)
{
    if (g_pEngIFHandler)
        return g_pEngIFHandler;
    VXIEG_JoinPreload();
    g_pVXIFHandler = new CVXIFHandler;
    g_pVXIFHandler->RegisterNamedCommands();
    VXEffect_InstallEngineCatalogues();
    if (!g_pVXIFHandler->StartEngine(callback)) {
        DestroyInterface();
        return nullptr;
    }
    g_pVXIFHandler->ListCodecs();
    g_pHostFacts = new CVXInterfaceHostFacts(g_pVXIFHandler);
    VXHost_SetFacts(g_pHostFacts);
    g_pEngIFHandler = g_pVXIFHandler;
    return g_pEngIFHandler;
}

VX_EXTERN_C void VXIEG_Unload()
{
    if (g_pVXIFHandler)
        DestroyInterface();
}
