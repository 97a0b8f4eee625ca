/*
 * Shares one content pointer between threads: the release store pairs with the acquire load,
 * without owning the object.
 */
#include "ZEProjectContent.h"

#include <atomic>

namespace {
// Read by the auto-backup saver too.
std::atomic<CZEProjectContent*> g_content{nullptr};
}

void ZE_SetProjectContent(CZEProjectContent* content) { g_content.store(content, std::memory_order_release); }
CZEProjectContent* ZE_GetProjectContent() { return g_content.load(std::memory_order_acquire); }
