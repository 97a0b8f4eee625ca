/*
 * Keeps the one registered notice service as a plain, unowned pointer.
 */
#include "ZENoticeService.h"

namespace {
CZENoticeService* g_service = nullptr;
}

void ZE_SetNoticeService(CZENoticeService* service) { g_service = service; }
CZENoticeService* ZE_GetNoticeService() { return g_service; }
