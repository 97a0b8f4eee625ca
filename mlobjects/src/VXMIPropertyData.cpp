/*
 * Takes stored data over from a property list: the list loses the destructor, and this object runs
 * it once at its own end.
 */
#include "VXMIPropertyData.h"

#include "vxmlcore.h"

CVXMIPropertyData::CVXMIPropertyData(const char* name, mlt_properties properties)
{
    if (!properties || !name)
        return;
    m_pData = mlt_properties_get_data(properties, name, nullptr);
    m_pDestructor = mlt_properties_data_clear_destructor(properties, name);
}

CVXMIPropertyData::~CVXMIPropertyData()
{
    if (m_pDestructor && m_pData)
        m_pDestructor(m_pData);
    m_pData = nullptr;
}
