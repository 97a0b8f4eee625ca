// A pass-through over an effect's real engine filter that records what a
// panel does to it: each plain write, each key-point write, each clearing of
// the keys and each refresh, in order. The engine still takes every call, so
// the player draws what the panel wrote. CFilterSpyOn puts the spy between
// an effect wrapper and its filter for its own lifetime only (the wrapper
// hands its filter back to the engine when it goes).
#pragma once

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "VXIFFilter.h"
#include "ZEEIFWrappers.h"

namespace paneltest {

struct SFilterCall {
    enum EKind { WRITE, KEY_WRITE, CLEAR_KEYS, REFRESH } kind;
    int id = -1;  // the parameter written
    int key = -1; // a key-point write's point
};

class CFilterSpy final : public CVXIFFilter {
public:
    explicit CFilterSpy(CVXIFFilter* real) : m_real(real) {}

    int GetValue(int id, void* out) override { return m_real->GetValue(id, out); }
    int SetValue(int id, const void* in) override
    {
        calls.push_back({SFilterCall::WRITE, id});
        return m_real->SetValue(id, in);
    }
    void GetLevelRange(int* min, int* max) override { m_real->GetLevelRange(min, max); }
    int GetFramePosAtTime(const SVX_MTIME* time) override { return m_real->GetFramePosAtTime(time); }
    void GetSection(int* in, int* out) override { m_real->GetSection(in, out); }
    int GetClipOption() override { return m_real->GetClipOption(); }
    int SetEnable(int enable) override { return m_real->SetEnable(enable); }
    int IsEnabled() override { return m_real->IsEnabled(); }
    int GetKeyFrameType() override { return m_real->GetKeyFrameType(); }
    void SetKeyFrameType(int type) override { m_real->SetKeyFrameType(type); }
    int HasKeyFrames() override { return m_real->HasKeyFrames(); }
    int GetKeyFrameCount() override { return m_real->GetKeyFrameCount(); }
    void AddKeyFrame(int position) override { m_real->AddKeyFrame(position); }
    void DeleteKeyFrame(int index) override { m_real->DeleteKeyFrame(index); }
    void ClearKeyFrames() override
    {
        calls.push_back({SFilterCall::CLEAR_KEYS});
        m_real->ClearKeyFrames();
    }
    int SetKeyFramePosition(int index, int position) override { return m_real->SetKeyFramePosition(index, position); }
    int GetKeyFramePosition(int index) override { return m_real->GetKeyFramePosition(index); }
    int SetKeyFrameValue(int id, int index, const void* value) override
    {
        calls.push_back({SFilterCall::KEY_WRITE, id, index});
        return m_real->SetKeyFrameValue(id, index, value);
    }
    int GetKeyFrameValue(int id, int index, void* out) override { return m_real->GetKeyFrameValue(id, index, out); }
    void Refresh() override
    {
        calls.push_back({SFilterCall::REFRESH});
        m_real->Refresh();
    }
    CVXIFFilter* SplitAt(int offset) override { return m_real->SplitAt(offset); }
    CVXIFFilter* Clone() override { return m_real->Clone(); }
    CVXIFDKFrameInfo* GetKeyFrameInfo() override { return m_real->GetKeyFrameInfo(); }
    int SetKeyFrameInfo(CVXIFDKFrameInfo* info) override { return m_real->SetKeyFrameInfo(info); }
    CVXIFKFrameValueData* CopyKeyFrameValues(int index) override { return m_real->CopyKeyFrameValues(index); }
    int PasteKeyFrameValues(CVXIFKFrameValueData* data, int index) override
    {
        return m_real->PasteKeyFrameValues(data, index);
    }
    CVXIFObject* GetKeyFrameObject() override { return m_real->GetKeyFrameObject(); }
    int SetKeyFrameObject(CVXIFObject* handle) override { return m_real->SetKeyFrameObject(handle); }
    void SetClipSize(const ST_SIZE* size) override { m_real->SetClipSize(size); }
    CVXIFObject* MakeKeyFrameUndo(CVXIFObject* before) override { return m_real->MakeKeyFrameUndo(before); }
    void ApplyKeyFrameUndo(CVXIFObject* undo, int redo) override { m_real->ApplyKeyFrameUndo(undo, redo); }

    CVXIFFilter* Real() const { return m_real; }
    void Clear() { calls.clear(); }
    int Refreshes() const { return Count(SFilterCall::REFRESH); }
    int Count(SFilterCall::EKind kind) const
    {
        int n = 0;
        for (const SFilterCall& c : calls)
            n += c.kind == kind;
        return n;
    }
    // The parameters written, plainly or on a key point.
    std::set<int> Written() const
    {
        std::set<int> ids;
        for (const SFilterCall& c : calls)
            if (c.kind == SFilterCall::WRITE || c.kind == SFilterCall::KEY_WRITE)
                ids.insert(c.id);
        return ids;
    }
    // Each parameter's first plain write, in order.
    std::vector<int> WriteOrder() const
    {
        std::vector<int> order;
        std::set<int> seen;
        for (const SFilterCall& c : calls)
            if (c.kind == SFilterCall::WRITE && seen.insert(c.id).second)
                order.push_back(c.id);
        return order;
    }
    // Whether every write and key clearing came before the first refresh.
    bool RefreshLast() const
    {
        bool refreshed = false;
        for (const SFilterCall& c : calls) {
            if (c.kind == SFilterCall::REFRESH)
                refreshed = true;
            else if (refreshed)
                return false;
        }
        return true;
    }

    std::vector<SFilterCall> calls;

private:
    CVXIFFilter* m_real; // the wrapper's
};

// The wrapper's filter member, reached as a derived class may name it.
struct SWrapperFilter : CZEEIFFilter {
    using CZEEIFFilter::m_pFilter;
};

// The spy between effect and its filter while this lives.
class CFilterSpyOn {
public:
    explicit CFilterSpyOn(CZEEIFFilter* effect)
        : m_effect(effect), m_spy(effect && effect->GetFilter() ? effect->GetFilter() : nullptr)
    {
        if (m_spy.Real())
            m_effect->*(&SWrapperFilter::m_pFilter) = &m_spy;
    }
    ~CFilterSpyOn()
    {
        if (m_spy.Real())
            m_effect->*(&SWrapperFilter::m_pFilter) = m_spy.Real();
    }
    CFilterSpyOn(const CFilterSpyOn&) = delete;
    CFilterSpyOn& operator=(const CFilterSpyOn&) = delete;
    bool Active() const { return m_spy.Real() != nullptr; }
    CFilterSpy* operator->() { return &m_spy; }
    CFilterSpy& operator*() { return m_spy; }

private:
    CZEEIFFilter* m_effect;
    CFilterSpy m_spy;
};

} // namespace paneltest
