#include "VXMIField.h"

#include "VXMIEditLock.h"

CVXMIField::CVXMIField(mlt_field field)
{
    if (!field)
        return;
    m_hHandle = field;
    mlt_properties_inc_ref(mlt_field_properties(field));
}

CVXMIField::~CVXMIField()
{
    // The reference taken lives on the tractor (the field's properties): it is
    // dropped as a tractor reference, which frees the tractor and its field
    // when it was the last. Closing it as a field would free the field record
    // alone and leave the tractor behind.
    if (mlt_field field = GetFieldHandle())
        mlt_tractor_close(mlt_field_tractor(field));
    m_hHandle = nullptr;
}

mlt_field CVXMIField::GetFieldHandle() const
{
    return static_cast<mlt_field>(m_hHandle);
}

mlt_properties CVXMIField::GetPropertyHandle() const
{
    return GetFieldHandle() ? mlt_field_properties(GetFieldHandle()) : nullptr;
}

mlt_service CVXMIField::GetServiceHandle() const
{
    return GetFieldHandle() ? mlt_field_service(GetFieldHandle()) : nullptr;
}

void CVXMIField::Disconnect(CVXMIService* service)
{
    CVXMIEditLock edit;
    if (GetFieldHandle() && service && service->GetServiceHandle())
        mlt_field_disconnect_service(GetFieldHandle(), service->GetServiceHandle());
}
