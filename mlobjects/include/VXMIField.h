// CVXMIField: a tractor's field, where transitions and track filters are
// planted. Its properties and service are the tractor's, so the reference it
// holds is one on the tractor, dropped by the destructor. Owned by whoever
// asked the tractor for it, user-interface thread.
#pragma once

#include <framework/mlt.h>

#include "VXMIService.h"

class VX_API CVXMIField : public CVXMIService {
public:
    // Takes a reference of its own on a field that is not null.
    explicit CVXMIField(mlt_field field);
    ~CVXMIField() override;

    // The field's properties and service, not the field handle.
    mlt_properties GetPropertyHandle() const override;
    mlt_service GetServiceHandle() const override;
    virtual mlt_field GetFieldHandle() const;

    // Removes that transition or filter from the field.
    void Disconnect(CVXMIService* service);
};
