#include "ZEDocumentLayer.h"

#include <atomic>

namespace {
std::atomic<CZEDocumentLayer*> g_layer{nullptr};
}

void ZE_SetDocumentLayer(CZEDocumentLayer* layer) { g_layer.store(layer, std::memory_order_release); }
CZEDocumentLayer* ZE_GetDocumentLayer() { return g_layer.load(std::memory_order_acquire); }

std::unique_ptr<CZEProjDoc> ZE_NewDoc(EZE_DOC_KIND kind)
{
    CZEDocumentLayer* layer = ZE_GetDocumentLayer();
    return layer ? layer->NewDoc(kind) : nullptr;
}
