#include "VXRTrackClipUnit.h"

#include "VXMIProducer.h"

int CVXRTrackClipUnit::GetLength()
{
    return GetProducer() ? GetProducer()->GetCutParentLength() : 0;
}

int CVXRTrackClipUnit::GetUnitKind(int* subKind)
{
    if (subKind)
        *subKind = -1;
    return 5;
}

CVXRObjUnit* CVXRTrackClipUnit::Clone(CVXMIProducer* producer)
{
    // Media clip units carry no value into a clone: it starts with the volume
    // filter's defaults.
    return new CVXRTrackClipUnit(producer);
}
