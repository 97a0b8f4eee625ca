/*
 * Remembers a track's hide value at construction and the index of a blank put in later, so that
 * Restore can undo both. Restore ends by clearing the track pointer, so the destructor's call
 * after an explicit one changes nothing.
 */
#include "VXVirtualTrack.h"

#include <algorithm>

#include "VXTrack.h"

CVXVirtualTrack::CVXVirtualTrack(CVXTrack* track, int borrowed)
    : m_nBorrowed(borrowed ? 1 : 0), m_pTrack(track)
{
    if (m_pTrack)
        m_nKeptHide = m_pTrack->GetInt("hide");
}

CVXVirtualTrack::~CVXVirtualTrack() { Restore(); }

void CVXVirtualTrack::Restore()
{
    if (m_pTrack) {
        if (m_nBlank != -1)
            m_pTrack->Remove(m_nBlank);
        m_nBlank = -1;
        SetHide(m_nKeptHide);
        if (!m_nBorrowed)
            delete m_pTrack;
        m_pTrack = nullptr;
    }
    m_nKeptHide = 0;
}

int CVXVirtualTrack::SetHide(int hide)
{
    if (!m_pTrack || m_pTrack->GetInt("hide") == hide)
        return 0;
    m_pTrack->Set("hide", hide);
    return 1;
}

int CVXVirtualTrack::CutAround(CVXMIProducer* placed, const int range[2])
{
    const int count = m_pTrack ? m_pTrack->GetCount() : 0;
    if (!placed || count == 0 || m_nKeptHide == 3)
        return 0;
    mlt_playlist list = m_pTrack->GetPlayListHandle();
    int first = -1;
    int firstStart = 0;
    int end = range[1];
    for (int i = 0, start = 0; i < count; ++i) {
        const int length = m_pTrack->GetClipLength(i);
        // Both edges count: a cut starting at 100 with 50 frames also meets position 150.
        auto within = [&](int position) { return position >= start && position <= start + length; };
        if ((within(range[0]) || within(range[1])) && !mlt_playlist_is_blank(list, i)) {
            CVXMIProducer cut(m_pTrack->GetClipHandle(i));
            if (cut.IsBaseClip(placed->GetProducerHandle())) {
                if (first == -1) {
                    first = i;
                    firstStart = start;
                }
                end = std::min(end, start + length);
            }
        }
        start += length;
    }
    // With range {120, 170} and a matching cut from 100 to 150, end becomes 150 and InsertBlank
    // gets 49, which pushes the cut back by its own 50 frames.
    if (first == -1 || m_pTrack->InsertBlank(first, end - firstStart - 1) == -1)
        return 0;
    m_nBlank = first;
    return 1;
}
