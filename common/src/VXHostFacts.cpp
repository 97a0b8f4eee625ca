/*
 * Publishes one process-wide pointer; the release store and acquire load let readers see the
 * object's earlier writes.
 */
#include "VXHostFacts.h"

#include <atomic>

namespace {
std::atomic<CVXHostFacts*> g_facts{nullptr};
}

void VXHost_SetFacts(CVXHostFacts* facts)
{
    g_facts.store(facts, std::memory_order_release);
}

CVXHostFacts* VXHost_Facts()
{
    return g_facts.load(std::memory_order_acquire);
}
