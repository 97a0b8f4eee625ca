/*
 * Returns the wrapped property bag to its engine, when both exist.
 */
#include "ZEEIFObjProperty.h"

#include "VXInterface.h"

CZEEIFObjProperty::~CZEEIFObjProperty()
{
    if (m_pProperty && m_pEngine)
        m_pEngine->ReleaseObjProperty(&m_pProperty);
}
