/*
 * Loads the engine on the first request only; after a failure or a release, requests get null.
 */
#include "ShotEngine.h"

#include <memory>

#include "ZEEngineHost.h"

namespace {

std::unique_ptr<CZEEngineHost> g_host;
bool g_tried = false;

} // namespace

CZEEngineHost* ZE_ShotEngine()
{
    if (!g_tried) {
        g_tried = true;
        g_host = CZEEngineHost::Load();
    }
    return g_host.get();
}

void ZE_ReleaseShotEngine() { g_host.reset(); }
