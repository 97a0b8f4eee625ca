/*
 * Gives a track clip's handle back to its engine when the record goes.
 */
#include "ZEObjEditModeData.h"

#include "VXInterface.h"

CZETClipEditModeData::~CZETClipEditModeData()
{
    if (m_pHandle && m_pEngine)
        m_pEngine->ReleaseObject(&m_pHandle);
}
