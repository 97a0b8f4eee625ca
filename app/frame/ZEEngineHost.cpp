#include "ZEEngineHost.h"

#include <atomic>

#include "VXIEG.h"
#include "VXLog.h"
#include "ZEEngInterface.h"
#include "ui/MessageLoop.h"

namespace {
// The frame's handle for the engine's threads (the thread main window is the
// UI thread's own).
std::atomic<ui::HWND> g_frame{nullptr};
} // namespace

std::unique_ptr<CZEEngineHost> CZEEngineHost::Load()
{
    CVXInterface* engine = VXIEG_Load(&CZEEngineHost::OnEngineCallback);
    if (!engine) {
        VXI_LogOut(EVX_LOG_ERROR, "CZEEngineHost: the engine did not start");
        return nullptr;
    }
    return std::unique_ptr<CZEEngineHost>(new CZEEngineHost(engine));
}

std::unique_ptr<CZEEngineHost> CZEEngineHost::WithoutEngine()
{
    return std::unique_ptr<CZEEngineHost>(new CZEEngineHost(nullptr));
}

CZEEngineHost::CZEEngineHost(CVXInterface* engine) : m_pEngine(engine)
{
    if (!engine)
        return;
    m_pHolder = std::make_unique<CZEEngInterface>(engine);
    g_pZEEngInterface = m_pHolder.get();
}

CZEEngineHost::~CZEEngineHost()
{
    if (g_pZEEngInterface == m_pHolder.get())
        g_pZEEngInterface = nullptr;
    m_pHolder.reset();
    g_frame = nullptr;
    if (m_pEngine)
        VXIEG_Unload();
}

int CZEEngineHost::OnEngineCallback(unsigned type, void* /*first*/, void* /*second*/)
{
    // The play target and counts belong to the engine's thread; the frame
    // reads positions from the engine itself until the clip plant lands.
    // Export progress (0), a frame shown (1) and the end reached while
    // playing (3) keep their numbers as frame events; the played range's end
    // (2) needs the plant's play state and is not reported yet.
    if (type == 0 || type == 1 || type == 3)
        ui::PostMessage(g_frame.load(), ui::ZE_ENGINE_EVENT, ui::WPARAM(type), 0);
    return 0;
}

void CZEEngineHost::SetEventWindow(ui::HWND hwnd) { g_frame = hwnd; }
