/*
 * Keeps usage counts as a tree and turns them into reports. A record enters at an executive, which
 * finds a producer by the record's GetKey; a director counts the record's value itself, while a
 * cell passes the record down to a sub-producer. Adding makes the missing levels on the way down,
 * and removing deletes the levels it has emptied on the way back. Reports built by CopyHints hold
 * their own hints, so later counting doesn't change them.
 */
#include "QFUBPMCounts.h"

#include <algorithm>

#include "QFUBPM.h"
#include "ZEUBPMQuery.h"

namespace {

// The first producer of the key; index gets its position or -1.
CQFUBPMProducer* FindByKey(const std::vector<std::unique_ptr<CQFUBPMProducer>>& producers, int key, int* index)
{
    for (size_t i = 0; i < producers.size(); ++i)
        if (producers[i]->GetKey() == key) {
            if (index)
                *index = int(i);
            return producers[i].get();
        }
    if (index)
        *index = -1;
    return nullptr;
}

} // namespace

bool CQFUBPMRepDirector::AppendQuery(std::string& url)
{
    if (m_hints.empty() || m_type.empty())
        return false;
    ZE_AppendQueryPair(url, "type", m_type);
    for (const auto& [key, count] : m_hints)
        ZE_AppendQueryPair(url, ("vid_" + std::to_string(key)).c_str(), count);
    return true;
}

int CQFHintArray::Add(int value)
{
    // KeyOf rounds down for negative values too. With bucket 10, 48 gives 40, and -3 gives -10:
    // the remainder -3 plus 10 is 7, and -3 less 7 is -10.
    const int key = KeyOf(value);
    for (auto& hint : m_hints)
        if (hint.first == key)
            return ++hint.second;
    m_hints.emplace_back(key, 1);
    return 1;
}

int CQFHintArray::TopKey() const
{
    const auto top = std::max_element(m_hints.begin(), m_hints.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; });
    return top == m_hints.end() ? 0 : top->first;
}

int CQFHintArray::Remove(int value)
{
    value = KeyOf(value);
    for (auto it = m_hints.begin(); it != m_hints.end(); ++it)
        if (it->first == value) {
            // The count is kept in a local because the erase destroys the hint and invalidates the
            // iterator; the method returns without resuming the loop.
            const int left = --it->second;
            if (left <= 0)
                m_hints.erase(it);
            return std::max(left, 0);
        }
    return -1;
}

void CQFUBPMDirector::Report(CQFUBPMCollector* collector, int flag)
{
    if (collector && ShouldReport(flag))
        if (auto report = CreateReport(-1))
            collector->PostReport(std::move(report));
}

std::unique_ptr<CQFUBPMRepProducer> CQFUBPMDirector::CopyHints(const char* type, int kind) const
{
    if (m_hints.Hints().empty())
        return nullptr;
    auto report = std::make_unique<CQFUBPMRepDirector>(type, kind);
    report->m_hints = m_hints.Hints();
    return report;
}

CQFUBPMProducer* CQFUBPMPDCell::FindSub(const CQFUBPMPDData* record, int* index) const
{
    if (!record) {
        if (index)
            *index = -1;
        return nullptr;
    }
    return FindByKey(m_subs, SubKeyOf(*record), index);
}

int CQFUBPMPDCell::Add(const CQFUBPMPDData* record)
{
    CQFUBPMProducer* sub = FindSub(record, nullptr);
    if (!sub && record) {
        // The new sub-producer must carry the key that SubKeyOf gives for this record. With
        // another key FindSub would miss it, and the next such record would make a second one.
        if (auto made = CreateSub(record)) {
            sub = made.get();
            m_subs.push_back(std::move(made));
        }
    }
    return sub ? sub->Add(record) : -1;
}

int CQFUBPMPDCell::Remove(const CQFUBPMPDData* record)
{
    int index = -1;
    CQFUBPMProducer* sub = FindSub(record, &index);
    if (!sub)
        return -1;
    const int left = sub->Remove(record);
    // An answer of 0 only says that this value is used up, so the count is asked as well. For a
    // director sub holding 5 and 7 once each, removing 7 answers 0 but leaves one hint, and the
    // sub stays; removing 5 then deletes it.
    if (left == 0 && sub->GetCount() == 0)
        m_subs.erase(m_subs.begin() + index);
    return left;
}

void CQFUBPMPartDirector::Report(CQFUBPMCollector* collector, int flag)
{
    if (!collector || !ShouldReport(flag))
        return;
    for (const auto& sub : m_subs)
        if (auto report = sub->CreateReport(GetKey()))
            collector->PostReport(std::move(report));
}

CQFUBPMProducer* CQFUBPMExecutive::FindProducer(const CQFUBPMPDData* record, int* index) const
{
    if (!record) {
        if (index)
            *index = -1;
        return nullptr;
    }
    // GetKey is virtual: a part record answers its part here, not m_nKey, which is left for
    // choosing the sub-producer further down.
    return FindByKey(m_producers, record->GetKey(), index);
}

CQFUBPMProducer* CQFUBPMExecutive::FindOrCreate(const CQFUBPMPDData* record)
{
    CQFUBPMProducer* producer = FindProducer(record, nullptr);
    if (!producer && record)
        if (auto made = CreateProducer(record)) {
            producer = made.get();
            m_producers.push_back(std::move(made));
        }
    return producer;
}

int CQFUBPMExecutive::Add(const CQFUBPMPDData* record)
{
    CQFUBPMProducer* producer = FindOrCreate(record);
    return producer ? producer->Add(record) : 0;
}

void CQFUBPMExecutive::RemoveAt(int index) { m_producers.erase(m_producers.begin() + index); }

void CQFUBPMExecutive::Remove(const CQFUBPMPDData* record)
{
    int index = -1;
    if (CQFUBPMProducer* producer = FindProducer(record, &index))
        if (producer->Remove(record) == 0 && producer->GetCount() == 0)
            RemoveAt(index);
}

void CQFUBPMExecutive::AddPack(const CQFUBPMPDPackData* pack)
{
    if (!pack || !pack->m_pObjects || pack->m_nCount <= 0)
        return;
    if (CQFUBPMProducer* producer = FindOrCreate(pack))
        producer->AddPack(pack);
}

void CQFUBPMExecutive::RemovePack(const CQFUBPMPDPackData* pack)
{
    if (!pack || !pack->m_pObjects || pack->m_nCount <= 0)
        return;
    int index = -1;
    // The test differs from the one in Remove: RemovePack answers 0 in the base class, where it
    // does nothing, so a producer that ignores packs is kept. The index stays valid because the
    // list isn't changed between the search and RemoveAt.
    if (CQFUBPMProducer* producer = FindProducer(pack, &index))
        if (producer->RemovePack(pack) != 0 && producer->GetCount() == 0)
            RemoveAt(index);
}

void CQFUBPMExecutive::Report(CQFUBPMCollector* collector, int flag)
{
    for (const auto& producer : m_producers)
        producer->Report(collector, flag);
}

void CQFUBPMExecutive::DropDisposable(int flag)
{
    // The survivors keep their order, and the erase destroys the rest together with their counts.
    // A producer that doesn't override IsDisposable answers 0 and stays.
    m_producers.erase(std::remove_if(m_producers.begin(), m_producers.end(),
                                     [flag](const auto& producer) { return producer->IsDisposable(flag) != 0; }),
                      m_producers.end());
}
