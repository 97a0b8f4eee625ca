/*
 * Ties a dragged unit to the snap search and puts it onto the best target found. AttachUnit comes
 * first, as it reads the unit's edges and sets the catch window. The tests then keep the nearest
 * target in the m_nBest fields, and Apply hands it to the unit; a negative m_nBestDist means
 * nothing was caught.
 */
#include "ZETrackHitPos.h"

#include <cstdlib>

// The base keeps the unit's pixel edges in m_nStart/m_nEnd and its frames in
// m_nA/m_nB.
void CZETrackHitPos::AttachUnit(CZETrackSnapUnit* unit, bool snap)
{
    if (!unit)
        return;
    m_pUnit = unit;
    m_nUpperLimit = unit->GetGreatestRight();
    unit->GetSnapEdges(m_nStart, m_nEnd, m_nA, m_nB);
    m_nLowerLimit = -1;
    // Must come last: the trim version of SetWindow reads the unit, its edges and both limits set
    // above.
    SetWindow(snap ? kSnapWidth : 0, (unit->GetDragState() & ZE_DRAG_LEFTWARD) != 0);
}

int CZETrackMoveHitPos::Apply()
{
    if (!m_pUnit || m_nBestDist < 0)
        return 0;
    m_pUnit->SetDragState(m_pUnit->GetDragState() | ZE_DRAG_SNAPPED);
    m_pUnit->SnapMoveTo(m_nBestPos, m_nBestKey);
    return 1;
}

void CZETrackTrimHitPos::SetWindow(int width, bool before)
{
    m_nSide = m_pUnit && m_pUnit->GetHitCode() == ZE_DRAG_HIT_IN ? 1 : 0;
    const int edge = m_nSide ? m_nStart : m_nEnd;
    // The window lies only on the side the drag moves towards: for an edge at 200 and width 10 it
    // is 190 to 200 leftward, or 200 to 210 rightward unless the upper limit cuts it shorter.
    if (before) {
        m_startWindow = {edge - width, edge};
        if (m_nLowerLimit != -1 && m_startWindow.low < m_nLowerLimit)
            m_startWindow.low = m_nLowerLimit;
        if (m_nUpperLimit == -1)
            m_nUpperLimit = edge;
    } else {
        m_startWindow = {edge, edge + width};
        if (m_nUpperLimit == -1)
            m_nUpperLimit = edge + width;
        else if (m_nUpperLimit < edge + width)
            m_startWindow.high = m_nUpperLimit;
    }
    m_endWindow = {1, 0}; // holds nothing: a trim moves one edge
}

int CZETrackTrimHitPos::EdgeTest(int position, int key)
{
    // An edge never passes the other one.
    if (m_nSide ? (position >= m_nEnd || key >= m_nB) : (m_nStart >= position || m_nA >= key))
        return TEST_BEYOND;
    const int distance = std::abs((m_nSide ? m_nStart : m_nEnd) - position);
    // The strict comparison keeps the target tested first when two are equally near.
    if (m_nBestDist < 0 || distance < m_nBestDist) {
        m_nBestDist = distance;
        m_nBestPos = position;
        m_nBestKey = key;
    }
    return distance == 0 ? TEST_EXACT : TEST_NEAR;
}

int CZETrackTrimHitPos::TestPoint(int position, int key)
{
    if (!m_pUnit)
        return TEST_NONE;
    if (m_nUpperLimit != -1 && position > m_nUpperLimit)
        return TEST_BEYOND;
    return InZone(position) ? EdgeTest(position, key) : TEST_NONE;
}

int CZETrackTrimHitPos::TestRange(const int positions[2], const int keys[2])
{
    if (!m_pUnit)
        return TEST_NONE;
    if (m_nUpperLimit != -1 && positions[0] > m_nUpperLimit)
        return TEST_BEYOND;
    int answer = TEST_NONE;
    if (InZone(positions[0])) {
        answer = EdgeTest(positions[0], keys[0]);
        if (answer == TEST_EXACT)
            return answer;
    }
    // Both ends compete through EdgeTest: with the out edge at 200 dragged right, ends at 203 and
    // 207 leave 203 as the best, at distance 3.
    return InZone(positions[1]) ? EdgeTest(positions[1], keys[1]) : answer;
}

int CZETrackTrimHitPos::Apply()
{
    if (!m_pUnit || m_nBestDist < 0)
        return 0;
    m_pUnit->SetDragState(m_pUnit->GetDragState() | ZE_DRAG_SNAPPED);
    m_pUnit->SnapEdgeTo(m_nSide, m_nBestPos, m_nBestKey);
    return 1;
}
