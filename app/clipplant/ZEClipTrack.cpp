/*
 * Keeps a track's transitions and trans-filters in step with the engine. A wrapper is made, given
 * its section and accepted by the engine before it enters the list, so a refused one is simply
 * deleted. The Find methods walk the ordered lists to pick a place. The two removal methods have
 * the engine let go of its object before the wrapper is deleted.
 */
#include "ZEClipTrack.h"

#include <vector>

#include "VXInterface.h"
#include "ZEClipPlant.h"

CZEClipTrack::~CZEClipTrack()
{
    m_transFilters.DeleteAll();
    m_transitions.DeleteAll();
    if (m_pTrack && m_pPlant && m_pPlant->GetEngine())
        m_pPlant->GetEngine()->ReleaseObject(&m_pTrack);
    m_nKind = 0;
}

int CZEClipTrack::FindTransitionPlace(int start, int& length) const
{
    // Sections include their out frame, so a transition ending at start - 1 leaves start free.
    // With start 100, length 50 and the next transition at 130, length becomes 30 and the new one
    // covers 100 to 129.
    for (int i = 0; i < m_transitions.GetCount(); ++i) {
        int in = 0, out = 0;
        m_transitions[i]->GetSection(in, out);
        if (out < start)
            continue;
        if (in <= start)
            return -1; // start lies inside
        if (in < start + length)
            length = in - start;
        return length < 1 ? -1 : i;
    }
    return length < 1 ? -1 : m_transitions.GetCount();
}

int CZEClipTrack::FindTransFilterPlace(int start, int end) const
{
    for (int i = 0; i < m_transFilters.GetCount(); ++i) {
        int in = 0, out = 0;
        m_transFilters[i]->GetSection(in, out);
        // Here end is exclusive and the stored out inclusive: between filters over 0-9 and 20-29,
        // a request for 10 to 20 passes the first and gets index 1.
        if (in >= end)
            return i;
        if (out >= start)
            return -1;
    }
    return m_transFilters.GetCount();
}

CZEEIFTransition* CZEClipTrack::AddTransition(int trackIndex, bool noCreate, int id, int& index, int start, int end)
{
    CVXInterface* engine = m_pPlant->GetEngine();
    CZEEIFTransition* transition = noCreate ? nullptr : ZE_NewTransition(id, engine);
    if (!transition)
        return nullptr;
    transition->SetSection(start, end - 1);
    if (!engine->PlantTransition(transition->GetTransition(), trackIndex)) {
        delete transition;
        return nullptr;
    }
    // No overlap check is made here: the caller must choose a section and index that keep the list
    // ascending.
    if (index < 0 || index > m_transitions.GetCount())
        index = m_transitions.GetCount();
    m_transitions.Insert(index, transition);
    transition->m_pList = &m_transitions;
    return transition;
}

CZEEIFTransition* CZEClipTrack::AddTransitionAtPos(int trackIndex, int start, bool noCreate, int id, int& index)
{
    index = -1;
    CVXInterface* engine = m_pPlant->GetEngine();
    CZEEIFTransition* transition = noCreate ? nullptr : ZE_NewTransition(id, engine);
    if (!transition)
        return nullptr;
    int length = transition->GetLength();
    // The lookup shortens length when the next transition is near, so the section must be set
    // after it.
    const int at = FindTransitionPlace(start, length);
    if (at < 0) {
        delete transition;
        return nullptr;
    }
    transition->SetSection(start, start + length - 1);
    if (!engine->PlantTransition(transition->GetTransition(), trackIndex)) {
        delete transition;
        return nullptr;
    }
    m_transitions.Insert(at, transition);
    transition->m_pList = &m_transitions;
    index = at;
    return transition;
}

CZEEIFTransFilter* CZEClipTrack::AddTransFilter(int start, int end, bool noCreate, int id, int& index)
{
    index = FindTransFilterPlace(start, end);
    if (index < 0)
        return nullptr;
    CVXInterface* engine = m_pPlant->GetEngine();
    CZEEIFTransFilter* filter = noCreate ? nullptr : ZE_NewTransFilter(id, engine);
    if (!filter) {
        index = -1;
        return nullptr;
    }
    filter->SetSection(start, end - 1);
    // The engine gets the same index as the list below, which keeps both in one order.
    if (!engine->InsertTransFilter(m_pTrack, index, filter->GetTransFilter())) {
        delete filter;
        index = -1;
        return nullptr;
    }
    m_transFilters.Insert(index, filter);
    filter->m_pList = &m_transFilters;
    return filter;
}

void CZEClipTrack::RemoveTransFilterObject(CZEEIFTransFilter* filter)
{
    // A filter that is not in this track's list is left alone, neither removed from the engine nor
    // deleted.
    if (!filter || !m_transFilters.Detach(filter))
        return;
    m_pPlant->GetEngine()->RemoveTransFilter(m_pTrack, filter->GetTransFilter());
    delete filter;
}

void CZEClipTrack::RemoveAllTransFilters()
{
    if (m_transFilters.IsEmpty())
        return;
    // The engine objects are reached through the wrappers, so they are gathered and removed in one
    // call before the wrappers go.
    std::vector<CVXIFTransFilter*> objects;
    for (int i = 0; i < m_transFilters.GetCount(); ++i)
        objects.push_back(GetTransFilter(i)->GetTransFilter());
    m_pPlant->GetEngine()->RemoveTransFilters(m_pTrack, objects.data(), int(objects.size()));
    m_transFilters.DeleteAll();
}
