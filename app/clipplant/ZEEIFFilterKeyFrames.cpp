// CZEEIFFilter: the key-frame operations, forwarded to the engine filter.
#include "VXIFFilter.h"
#include "ZEClipboardData.h"
#include "ZEEIFWrappers.h"

// Types outside 0 to 31 are reported as -1, the same answer as for a missing filter: 31 passes, 32
// becomes -1.
int CZEEIFFilter::GetKeyFrameType() const
{
    const int type = m_pFilter ? m_pFilter->GetKeyFrameType() : -1;
    return type >= 0 && type <= 31 ? type : -1;
}

void CZEEIFFilter::SetKeyFrameType(int type)
{
    if (m_pFilter)
        m_pFilter->SetKeyFrameType(type);
}

bool CZEEIFFilter::HasKeyFrames() const { return m_pFilter && m_pFilter->HasKeyFrames() != 0; }

int CZEEIFFilter::GetKeyFrameCount() const { return m_pFilter ? m_pFilter->GetKeyFrameCount() : 0; }

void CZEEIFFilter::AddKeyFrame(int frame)
{
    if (m_pFilter)
        m_pFilter->AddKeyFrame(frame);
}

void CZEEIFFilter::RemoveKeyFrame(int index)
{
    if (m_pFilter)
        m_pFilter->DeleteKeyFrame(index);
}

void CZEEIFFilter::RemoveAllKeyFrames()
{
    if (m_pFilter)
        m_pFilter->ClearKeyFrames();
}

// Returns the engine's answer for the move, or -1 without a filter; the index names an existing
// key and the frame its new position.
int CZEEIFFilter::MoveKeyFrame(int index, int frame)
{
    return m_pFilter ? m_pFilter->SetKeyFramePosition(index, frame) : -1;
}

int CZEEIFFilter::GetKeyFramePosition(int index) const
{
    return m_pFilter ? m_pFilter->GetKeyFramePosition(index) : -1;
}

// A null answer from the engine stays null and is not wrapped, so the caller has one pointer to
// test. The wrapper is newly allocated for the caller.
CZEEIFKFValues* CZEEIFFilter::CopyKeyFrameValues(int index) const
{
    CVXIFKFrameValueData* data = m_pFilter ? m_pFilter->CopyKeyFrameValues(index) : nullptr;
    return data ? new CZEEIFKFValues(data) : nullptr;
}
