/*
 * Turns a stored play range into the in and out points of the tractor's producer. Arm and Disarm
 * set the flag and mode and then run ApplySection, which works the section out afresh;
 * SetPlayRange reaches it through them, while SetRange and SetKeptRange only store. The section
 * applied while armed is kept apart from the range, and GetLength answers from it.
 */
#include "VXRTRTorProcucer.h"

#include <algorithm>

#include "VXBaseTractor.h"

CVXRTRTorProcucer::CVXRTRTorProcucer(mlt_producer tractorProducer) : CVXRProducer(tractorProducer) {}

CVXRTRTorProcucer::~CVXRTRTorProcucer() = default;

CVXRTRTorProcucer* CVXRTRTorProcucer::GetTractorProducer(CVXBaseTractor* tractor)
{
    if (!tractor || !tractor->GetTractorHandle())
        return nullptr;
    mlt_producer current = tractor->GetProducerHandle();
    auto* record = dynamic_cast<CVXRTRTorProcucer*>(tractor->GetProducerRecord());
    // A record over an earlier framework producer would steer the wrong one, so it is dropped and
    // a new one made below.
    if (record && record->GetProducerHandle() != current) {
        tractor->SetProducerRecord(nullptr);
        record = nullptr;
    }
    if (!record) {
        record = new CVXRTRTorProcucer(current);
        tractor->SetProducerRecord(record);
    }
    return record;
}

int CVXRTRTorProcucer::GetLength()
{
    if (m_applied[0] != -1 || m_applied[1] != -1)
        return m_applied[1] - m_applied[0] + 1;
    return CVXRProducer::GetLength();
}

void CVXRTRTorProcucer::ApplySection()
{
    // The base length is asked for by name: this class's own GetLength would answer with the
    // section still applied.
    const int last = CVXRProducer::GetLength() - 1;
    m_applied[0] = -1;
    m_applied[1] = -1;
    int in = 0;
    int out = last;
    // With 100 frames and range {10, 20}, mode 1 gives 10 to 99, mode 2 gives 0 to 19, both bits
    // give 10 to 19 and mode 0 gives 0 to 99.
    if (IsArmed()) {
        const bool none = m_range[0] == -1 && m_range[1] == -1;
        if (m_nMode & kStartAtRangeIn)
            in = none ? -1 : m_range[0];
        if (m_nMode & kEndAtRangeOut)
            out = none ? -1 : m_range[1] - 1;
    }
    out = std::min(out, last);
    if (IsArmed()) {
        m_applied[0] = in;
        m_applied[1] = out;
    }
    SetSection(in, out);
}

void CVXRTRTorProcucer::SetPlayRange(const int* range, int loop)
{
    if (range) {
        SetKeptRange(-1, -1, 0.0f);
        m_range[0] = range[0];
        m_range[1] = range[1];
        if (!HasRange())
            return;
        if (loop)
            Arm(0);
        else if (IsArmed())
            Disarm();
        return;
    }
    // Must come before the range is cleared: HasRange would then answer no and the old section
    // would stay applied.
    if (HasRange() && IsArmed())
        Disarm();
    SetKeptRange(-1, -1, 0.0f);
    m_range[0] = -1;
    m_range[1] = -1;
}

void CVXRTRTorProcucer::Arm(uint8_t mode)
{
    m_nFlags |= kArmed;
    m_nMode = mode;
    ApplySection();
}

void CVXRTRTorProcucer::Disarm()
{
    m_nFlags &= static_cast<uint8_t>(~kArmed);
    m_nMode = 0;
    ApplySection();
}

void CVXRTRTorProcucer::GetRange(int& in, int& out) const
{
    in = m_range[0];
    out = m_range[1];
}

void CVXRTRTorProcucer::SetRange(int in, int out)
{
    m_range[0] = in;
    m_range[1] = out;
}

void CVXRTRTorProcucer::GetAppliedSection(int& in, int& out) const
{
    in = m_applied[0];
    out = m_applied[1];
}

void CVXRTRTorProcucer::GetKeptRange(int& in, int& out, float& rate) const
{
    in = m_kept[0];
    out = m_kept[1];
    rate = m_fKeptRate;
}

void CVXRTRTorProcucer::SetKeptRange(int in, int out, float rate)
{
    m_kept[0] = in;
    m_kept[1] = out;
    m_fKeptRate = rate;
}
