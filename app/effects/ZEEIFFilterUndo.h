// The value undo of a clip filter, shared by the colour, video and audio
// families: the record of what changed since a snapshot (or of the whole
// state) and its replay on one side. UI thread.
#pragma once

#include "VXIFFilter.h"
#include "ZEEIFWrappers.h"

// Null when nothing changed; the caller owns the record.
CUndoValueData* ZE_MakeFilterUndoData(CZEEIFFilter& filter, CZEValueData* snapshot);
// side 0 writes the values before the change, 1 those after.
void ZE_ApplyFilterUndoValues(CZEEIFFilter& filter, CUndoValueData* record, int side);

// The Clone and CloneAt of every filter class: a new wrapper of Self around
// the engine's copy, null when there is no copy.
template <class Self, class FamilyBase>
class CZEEIFFilterOf : public FamilyBase {
public:
    using FamilyBase::FamilyBase;
    CZEEIFFilter* Clone() const override { return Wrap(this->m_pFilter ? this->m_pFilter->Clone() : nullptr); }
    CZEEIFFilter* CloneAt(int offset) override
    {
        return Wrap(this->m_pFilter ? this->m_pFilter->SplitAt(offset) : nullptr);
    }

private:
    CZEEIFFilter* Wrap(CVXIFFilter* copy) const
    {
        return copy ? new Self(this->m_nId, this->m_pEngine, copy) : nullptr;
    }
};
