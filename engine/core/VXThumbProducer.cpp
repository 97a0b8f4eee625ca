/*
 * Keeps at most one render unit for a thumbnail producer, releasing the former.
 */
#include "VXThumbProducer.h"

#include "VXRObjUnit.h"

CVXThumbProducer::~CVXThumbProducer()
{
    SetObjUnit(nullptr);
}

void CVXThumbProducer::SetObjUnit(CVXRObjUnit* unit)
{
    if (unit == m_pUnit)
        return;
    CVXRObjUnit::ReleaseHeld(m_pUnit, this);
    m_pUnit = unit;
}
