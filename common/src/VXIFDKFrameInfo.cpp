/*
 * Describes a clip's section, speed and key frames together with a list of named value arrays.
 * SetKeyFrame starts a new description and AddValue then extends it, so they must be called in
 * that order.
 */
#include "VXIFDKFrameInfo.h"

CVXIFDKFrameInfo::CVXIFDKFrameInfo(int clipLength, int startIndex, int sectionIn, int sectionOut, float speed)
    : m_nStartIndex(startIndex),
      m_nSectionIn(sectionIn),
      m_nSectionOut(sectionOut),
      m_fSpeed(speed),
      m_nClipLength(clipLength),
      m_pValues(std::make_unique<CVXArray<SVX_XVALUE>>())
{
}

CVXIFDKFrameInfo::~CVXIFDKFrameInfo() = default;

// Stores the position pointers without copying the arrays, which must outlive their use. Values
// added earlier are dropped.
void CVXIFDKFrameInfo::SetKeyFrame(EVX_KEYFRM_TYPE type, int count, int* positions, int* basePositions)
{
    m_nType = type;
    m_nKeyCount = count;
    m_pPositions = positions;
    m_pBasePositions = basePositions;
    if (m_pValues)
        m_pValues->RemoveAll();
}

void CVXIFDKFrameInfo::AddValue(const char* name, EVX_VALUE_TYPE type, void* values, int count)
{
    if (m_pValues)
        m_pValues->Add(SVX_XVALUE{name, type, values, count});
}

// Returns the list's own storage, so fetch it again after adding values.
const SVX_XVALUE* CVXIFDKFrameInfo::GetValues(int& count) const
{
    if (!m_pValues || m_pValues->IsEmpty()) {
        count = 0;
        return nullptr;
    }
    count = m_pValues->GetCount();
    return m_pValues->GetData();
}

const int* CVXIFDKFrameInfo::GetKeyFrame(int& count, int** basePositions) const
{
    count = m_nKeyCount;
    if (basePositions)
        *basePositions = m_pBasePositions;
    return m_pPositions;
}
