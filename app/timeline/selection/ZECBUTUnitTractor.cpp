/*
 * Builds and copies the clipboard form of a timeline selection. AddClip and AddEffect file each
 * unit under its row's pack in the video or audio list; Normalize then sorts the packs, shifts
 * everything so the earliest unit starts at 0, and sets the length. Normalize has to run before
 * Clone, which takes a length of 0 to mean an empty tractor.
 */
#include "ZECBUTUnitTractor.h"

#include <algorithm>

#include "ZEEIFWrappers.h"
#include "ZETrackData.h"

// The filters are cloned so that each copy owns its own, while the media pointer is shared.
// m_pPlaced is left out and starts null, since it belongs to one paste.
CZECBUTClip::CZECBUTClip(const CZECBUTClip& other)
    : m_clip(other.m_clip), m_pMedia(other.m_pMedia),
      m_pFilters(other.m_pFilters ? other.m_pFilters->Clone() : nullptr), m_nPosition(other.m_nPosition)
{
}

CZECBUTClip::~CZECBUTClip() = default;

CZECBUTEffect::CZECBUTEffect(const CZECBUTEffect& other)
    : m_pUnit(other.m_pUnit ? other.m_pUnit->CreateCopy(other.m_pUnit->m_pEngine) : nullptr),
      m_nStart(other.m_nStart), m_nEnd(other.m_nEnd)
{
}

CZECBUTEffect::~CZECBUTEffect() = default;

// The reference holds only until another new key is appended, which can move the packs.
CZECBUTUnitPackList& CZECBUTUnitPackMTList::PackOf(int key)
{
    for (CZECBUTUnitPackList& pack : m_packs)
        if (pack.m_nKey == key)
            return pack;
    m_packs.push_back(CZECBUTUnitPackList{});
    m_packs.back().m_nKey = key;
    return m_packs.back();
}

// Reads just the first and last unit of each pack, so units must be appended in ascending order.
// The end is exclusive: a clip at 10 with in 0 and out 24 ends at 35. With no units, start and end
// stay untouched.
bool CZECBUTUnitPackMTList::GetSpan(int& start, int& end) const
{
    bool found = false;
    const auto widen = [&](int first, int last) {
        start = found ? std::min(start, first) : first;
        end = found ? std::max(end, last) : last;
        found = true;
    };
    for (const CZECBUTUnitPackList& pack : m_packs) {
        if (!pack.m_clips.empty())
            widen(pack.m_clips.front().m_nPosition, pack.m_clips.back().m_nPosition + pack.m_clips.back().GetLength());
        if (!pack.m_effects.empty())
            widen(pack.m_effects.front().m_nStart, pack.m_effects.back().m_nEnd);
    }
    return found;
}

void CZECBUTUnitPackMTList::Offset(int rowDelta, int frameDelta)
{
    for (CZECBUTUnitPackList& pack : m_packs) {
        pack.m_nKey += rowDelta;
        for (CZECBUTClip& clip : pack.m_clips)
            clip.m_nPosition += frameDelta;
        for (CZECBUTEffect& effect : pack.m_effects) {
            effect.m_nStart += frameDelta;
            effect.m_nEnd += frameDelta;
        }
    }
}

bool CZECBUTUnitPackMTList::RefersTo(const void* object) const
{
    for (const CZECBUTUnitPackList& pack : m_packs)
        for (const CZECBUTClip& clip : pack.m_clips)
            if (object && clip.m_pMedia == object)
                return true;
    return false;
}

CZECBUnitTractor* CZECBUTUnitTractor::Clone() const
{
    return m_nLength > 0 ? new CZECBUTUnitTractor(*this) : nullptr;
}

int CZECBUTUnitTractor::RefersTo(const void* object) const
{
    return m_video.RefersTo(object) || m_audio.RefersTo(object) ? 1 : 0;
}

// Adding another clip to the same pack can invalidate the returned reference, so fill the clip in
// first.
CZECBUTClip& CZECBUTUnitTractor::AddClip(int audio, int row, int position)
{
    CZECBUTUnitPackList& pack = (audio ? m_audio : m_video).PackOf(row);
    pack.m_clips.emplace_back();
    pack.m_clips.back().m_nPosition = position;
    return pack.m_clips.back();
}

CZECBUTEffect& CZECBUTUnitTractor::AddEffect(int audio, int row, int start, int end)
{
    CZECBUTUnitPackList& pack = (audio ? m_audio : m_video).PackOf(row);
    pack.m_effects.emplace_back();
    pack.m_effects.back().m_nStart = start;
    pack.m_effects.back().m_nEnd = end;
    return pack.m_effects.back();
}

// Video and audio share one origin, which keeps their relative timing: video 100 to 150 with audio
// 80 to 120 gives start 80 and length 70, and the video moves to 20.
void CZECBUTUnitTractor::Normalize()
{
    int start = 0, end = 0, s = 0, e = 0;
    bool any = false;
    for (const CZECBUTUnitPackMTList* list : {&m_video, &m_audio})
        if (list->GetSpan(s, e)) {
            start = any ? std::min(start, s) : s;
            end = any ? std::max(end, e) : e;
            any = true;
        }
    for (CZECBUTUnitPackMTList* list : {&m_video, &m_audio})
        std::stable_sort(list->m_packs.begin(), list->m_packs.end(),
                         [](const CZECBUTUnitPackList& a, const CZECBUTUnitPackList& b) { return a.m_nKey < b.m_nKey; });
    m_nLength = any ? end - start : 0;
    m_video.Offset(0, -start);
    m_audio.Offset(0, -start);
}
