/*
 * Holds one factory pointer for the program, through which a style part makes its drawing object.
 */
#include "ZEStyleData.h"

namespace {

ZEGCDrawObjectFactory g_pFactory = nullptr;

} // namespace

void ZE_SetGCDrawObjectFactory(ZEGCDrawObjectFactory factory) { g_pFactory = factory; }

CVXLogObject* CZEGCUnitData::CreateDrawObject() const { return g_pFactory ? g_pFactory(*this) : nullptr; }
