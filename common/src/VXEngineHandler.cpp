/*
 * Defines the global CVXInterface pointer, which starts out null.
 */
#include "VXEngineHandler.h"

CVXInterface* g_pEngIFHandler = nullptr;
