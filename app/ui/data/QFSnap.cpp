/*
 * Finds the nearest snap candidates in two ways. CQFHitTestPos measures positions against a window
 * at the start and one at the end, and keeps the best across calls; SetWindow must run after the
 * start and end are set. CQFSnapFinder walks references sorted by position: Reset renews their
 * ranges and the best distance, then TestPosition is called for each candidate and gathers the
 * equally near ones.
 */
#include "QFSnap.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool Holds(const SQFRange& range, int position) { return position >= range.low && position <= range.high; }

SQFRange RangeOf(int position, int width)
{
    return width >= 0 ? SQFRange {position, position + width} : SQFRange {position + width, position};
}

} // namespace

int CQFHitTestPos::Score(int position, int key, bool endWindow)
{
    if (!Holds(endWindow ? m_endWindow : m_startWindow, position))
        return TEST_NONE;
    const int distance = std::abs((endWindow ? m_nEnd : m_nStart) - position);
    // A negative best distance means no candidate yet. On a tie the earlier candidate stays.
    if (m_nBestDist < 0 || distance < m_nBestDist) {
        m_nBestDist = distance;
        m_bBestAtEnd = endWindow;
        if (!endWindow) {
            m_nBestPos = position;
            m_nBestKey = key;
        } else {
            // The end's candidate expressed as a start.
            const int startKey = key + m_nA - m_nB;
            // With start 100 and end 150, position 153 becomes start 103. With m_nA 10 and m_nB
            // 15, key 16 becomes 11, while key 4 would give -1, so position and key both become 0.
            m_nBestPos = startKey < 1 ? 0 : m_nStart + position - m_nEnd;
            m_nBestKey = std::max(startKey, 0);
        }
    }
    return distance == 0 ? TEST_EXACT : TEST_NEAR;
}

int CQFHitTestPos::TestPoint(int position, int key)
{
    if (m_nUpperLimit != -1 && position > m_nUpperLimit)
        return TEST_BEYOND;
    int answer = TEST_NONE;
    for (bool endWindow : {false, true}) {
        const int score = Score(position, key, endWindow);
        // An exact hit ends the search, so a match on the start leaves the end untested.
        if (score == TEST_EXACT)
            return TEST_EXACT;
        if (score == TEST_NEAR)
            answer = TEST_NEAR;
    }
    return answer;
}

int CQFHitTestPos::TestRange(const int positions[2], const int keys[2])
{
    // Only the first position is held against the limit; the second is still scored when it lies
    // beyond.
    if (m_nUpperLimit != -1 && positions[0] > m_nUpperLimit)
        return TEST_BEYOND;
    int answer = TEST_NONE;
    for (bool endWindow : {false, true}) {
        for (int i = 0; i < 2; ++i) {
            const int score = Score(positions[i], keys[i], endWindow);
            if (score == TEST_EXACT)
                return TEST_EXACT;
            if (score == TEST_NEAR)
                answer = TEST_NEAR;
        }
    }
    return answer;
}

void CQFHitTestPos::SetWindow(int width, bool before)
{
    if (before) {
        m_startWindow = {m_nStart - width, m_nStart};
        m_endWindow = {m_nEnd - width, m_nEnd};
        // The limit filled in here is kept, and a later call takes it as given unless it is -1
        // again.
        if (m_nUpperLimit == -1)
            m_nUpperLimit = m_nEnd;
        if (m_nLowerLimit != -1 && m_startWindow.low < m_nLowerLimit)
            m_startWindow.low = m_nLowerLimit;
        return;
    }
    m_startWindow = {m_nStart, m_nStart + width};
    m_endWindow = {m_nEnd, m_nEnd + width};
    if (m_nUpperLimit == -1)
        m_nUpperLimit = m_nEnd + width;
    else if (m_nUpperLimit < m_nEnd + width)
        m_endWindow.high = m_nUpperLimit;
}

void CQFRefMapPosArray::AddSorted(const int* position, const int* key, int width)
{
    if (!position || !key)
        return;
    int at = GetCount();
    for (int i = 0; i < GetCount(); ++i) {
        const CQFRefMapPos* ref = Get(i);
        if (*ref->position == *position && *ref->key == *key)
            return;
        // Only the first greater position sets the place, so equal positions with different keys
        // stay in order of arrival. The loop still runs on to look for a repeat.
        if (*ref->position > *position && at == GetCount())
            at = i;
    }
    auto* ref = new CQFRefMapPos {position, key, 0, 0};
    const SQFRange range = RangeOf(*position, width);
    ref->low = range.low;
    ref->high = range.high;
    Insert(at, ref);
}

void CQFRefMapPosArray::SetRange(int width)
{
    // Only the ranges are renewed, not the order; TestPosition needs the positions to be still
    // ascending.
    for (CQFRefMapPos* ref : *this) {
        const SQFRange range = RangeOf(*ref->position, width);
        ref->low = range.low;
        ref->high = range.high;
    }
}

void CQFSnapFinder::Reset(bool forward)
{
    // One more than the snap width, so a candidate exactly that far away still counts as better.
    bestDist = snapWidth + 1;
    bestKey = 0;
    hits.RemoveAll();
    references.SetRange(forward ? snapWidth : -snapWidth);
}

int CQFSnapFinder::TestPosition(int position, int key)
{
    if (references.IsEmpty())
        return 3;
    const int value = position + offset;
    for (const CQFRefMapPos* ref : references) {
        // The ranges share one width and ascend, so no later one can hold the value either.
        if (ref->low > value)
            return 0;
        if (ref->high < value)
            continue;
        const int distance = std::abs(value - *ref->position);
        if (distance < bestDist) {
            hits.RemoveAll();
            bestDist = distance;
            // The key shift from the reference to the candidate: key 12 against reference key 10
            // gives 2. Later ties leave it alone.
            bestKey = key - *ref->key;
        }
        if (distance == bestDist) {
            int at = 0;
            while (at < hits.GetCount() && hits[at].key < key)
                ++at;
            // Ties are kept in key order, one per key.
            if (at == hits.GetCount() || hits[at].key != key)
                hits.Insert(at, CQFUnitPos {position, key});
        }
        // The first range holding the value decides, even when the candidate was too far to be
        // kept.
        return 2;
    }
    return 3;
}
