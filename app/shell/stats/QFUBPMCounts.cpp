#include "QFUBPMCounts.h"

#include <algorithm>

#include "QFUBPM.h"
#include "ZEUBPMQuery.h"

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
    if (index)
        *index = -1;
    if (!record)
        return nullptr;
    const int key = SubKeyOf(*record);
    for (size_t i = 0; i < m_subs.size(); ++i)
        if (m_subs[i]->GetKey() == key) {
            if (index)
                *index = int(i);
            return m_subs[i].get();
        }
    return nullptr;
}

int CQFUBPMPDCell::Add(const CQFUBPMPDData* record)
{
    CQFUBPMProducer* sub = FindSub(record, nullptr);
    if (!sub && record) {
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
    if (index)
        *index = -1;
    if (!record)
        return nullptr;
    const int key = record->GetKey();
    for (size_t i = 0; i < m_producers.size(); ++i)
        if (m_producers[i]->GetKey() == key) {
            if (index)
                *index = int(i);
            return m_producers[i].get();
        }
    return nullptr;
}

int CQFUBPMExecutive::Add(const CQFUBPMPDData* record)
{
    if (!record)
        return 0;
    CQFUBPMProducer* producer = FindProducer(record, nullptr);
    if (!producer) {
        auto made = CreateProducer(record);
        if (!made)
            return 0;
        producer = made.get();
        m_producers.push_back(std::move(made));
    }
    return producer->Add(record);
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
    CQFUBPMProducer* producer = FindProducer(pack, nullptr);
    if (!producer) {
        auto made = CreateProducer(pack);
        if (!made)
            return;
        producer = made.get();
        m_producers.push_back(std::move(made));
    }
    producer->AddPack(pack);
}

void CQFUBPMExecutive::RemovePack(const CQFUBPMPDPackData* pack)
{
    if (!pack || !pack->m_pObjects || pack->m_nCount <= 0)
        return;
    int index = -1;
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
    m_producers.erase(std::remove_if(m_producers.begin(), m_producers.end(),
                                     [flag](const auto& producer) { return producer->IsDisposable(flag) != 0; }),
                      m_producers.end());
}
