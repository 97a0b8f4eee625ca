// The raster producers module libmltvxdrender.so: registers the services of
// its table with the framework's repository, in the table's order.
#include <framework/mlt.h>

#include "VXDRServices.h"
#include "VXDefs.h"

extern "C" VX_API void mlt_register(mlt_repository repository)
{
    int count = 0;
    const SVX_DR_SERVICE* services = VXDR_ServiceTable(count);
    for (int i = 0; i < count; ++i)
        mlt_repository_register(repository, services[i].type, services[i].id, services[i].init);
}
