/*
 * Exposes the handle held by the shared base as an mlt_transfilter.
 */
#include "VXMITransFilter.h"

mlt_transfilter CVXMITransFilter::GetTransFilterHandle() const
{
    return Held();
}
