/*
 * Holds the process-wide pointer to the registered document layer, makes documents through it, and
 * writes a document's complete text to disk in one atomic step.
 */
#include "ZEDocumentLayer.h"

#include <atomic>

#include "AtomicFile.h"
#include "VXLog.h"
#include "ZEQtText.h"

namespace {
// The release store pairs with the acquire load, so another thread that sees the pointer also sees
// the layer behind it.
std::atomic<CZEDocumentLayer*> g_layer{nullptr};
}

void ZE_SetDocumentLayer(CZEDocumentLayer* layer) { g_layer.store(layer, std::memory_order_release); }
CZEDocumentLayer* ZE_GetDocumentLayer() { return g_layer.load(std::memory_order_acquire); }

std::unique_ptr<CZEProjDoc> ZE_NewDoc(EZE_DOC_KIND kind)
{
    CZEDocumentLayer* layer = ZE_GetDocumentLayer();
    return layer ? layer->NewDoc(kind) : nullptr;
}

bool CZEProjDoc::SaveFile(const VXWChar* path) const
{
    if (!path || !*path)
        return false;
    if (vx::WriteFileAtomic(ZE_ToUtf8(path), GetText()))
        return true;
    VXI_LogOut(EVX_LOG_WARNING, "CZEProjDoc::SaveFile: %s was not written", ZE_ToUtf8(path).c_str());
    return false;
}
