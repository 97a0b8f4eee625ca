// The value undo records: the parameter values of one effect, transition,
// trans-filter or clip unit that an edit changed, kept by the undo objects
// and applied again by the parameter owners through the cursor (Select,
// then GetSelectedKey and GetSelectedValue until SelectNext answers 0). A
// pair record keeps per key the value after the edit first and the value
// before it second (useFirst 1 the redo side); a single record keeps one
// complete list for the one side it was made for. A record owns its values;
// one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "QFObject.h"
#include "ZETypeValue2.h"
#include "ZEValueData.h"

class CUndoValueData : public CQFObject {
public:
    virtual int IsValid() const = 0;
    virtual int GetCount() const = 0;
    virtual CZEValueData* GetValueData() { return nullptr; }

    // Only a pair record takes pairs; the others ignore them. A key added
    // again replaces its pair's values (what they held is destroyed).
    virtual void AddPair(int /*key*/, const void* /*first*/, int /*firstLength*/, const void* /*second*/, int /*secondLength*/) {}
    virtual void AddPair(int /*key*/, void* /*firstString*/, void* /*secondString*/, int /*ownerFlag*/) {}
    virtual void AddPair(int /*key*/, CQFObject* /*first*/, CQFObject* /*second*/) {}
    virtual void AddPair(int /*key*/, void* /*first*/, void* /*second*/) {}
    virtual void AddPair(int /*key*/, const SZE_UNDO_FSIZE* /*first*/, const SZE_UNDO_FSIZE* /*second*/) {}
    virtual void AddPair(int /*key*/, const SZE_UNDO_FPOINT* /*first*/, const SZE_UNDO_FPOINT* /*second*/) {}
    virtual void AddPair(int /*key*/, SZE_UNDO_SIZE /*first*/, SZE_UNDO_SIZE /*second*/) {}
    virtual void AddPair(int /*key*/, SZE_UNDO_POINT /*first*/, SZE_UNDO_POINT /*second*/) {}
    virtual void AddPair(int /*key*/, float /*first*/, float /*second*/) {}
    virtual void AddPair(int /*key*/, int32_t /*first*/, int32_t /*second*/) {}
    virtual void AddPair(int /*key*/, uint8_t /*first*/, uint8_t /*second*/) {}

    // The cursor: Select answers 1 when it stands on the value at index of
    // that side; SelectNext moves on (0 past the last, clearing it).
    virtual int Select(int useFirst, int index) = 0;
    virtual int SelectNext() = 0;
    virtual int ClearSelection() = 0;
    // The selected value's data (data blocks: with their length); null
    // without a selection.
    virtual const void* GetSelectedValue(int* length) const = 0;
    virtual int GetSelectedKey() const = 0;
    virtual int GetSelectedIndex() const = 0;
};

class CUndoPairValueData final : public CUndoValueData {
public:
    CUndoPairValueData() = default;
    CUndoPairValueData(const CUndoPairValueData&) = delete;
    CUndoPairValueData& operator=(const CUndoPairValueData&) = delete;

    int IsValid() const override { return 1; }
    int GetCount() const override { return int(m_pairs.size()); }

    void AddPair(int key, const void* first, int firstLength, const void* second, int secondLength) override;
    void AddPair(int key, void* firstString, void* secondString, int ownerFlag) override;
    void AddPair(int key, CQFObject* first, CQFObject* second) override;
    void AddPair(int key, void* first, void* second) override;
    void AddPair(int key, const SZE_UNDO_FSIZE* first, const SZE_UNDO_FSIZE* second) override;
    void AddPair(int key, const SZE_UNDO_FPOINT* first, const SZE_UNDO_FPOINT* second) override;
    void AddPair(int key, SZE_UNDO_SIZE first, SZE_UNDO_SIZE second) override;
    void AddPair(int key, SZE_UNDO_POINT first, SZE_UNDO_POINT second) override;
    void AddPair(int key, float first, float second) override;
    void AddPair(int key, int32_t first, int32_t second) override;
    void AddPair(int key, uint8_t first, uint8_t second) override;

    int Select(int useFirst, int index) override;
    int SelectNext() override;
    int ClearSelection() override;
    const void* GetSelectedValue(int* length) const override;
    int GetSelectedKey() const override { return m_pSelected ? m_pSelected->m_nKey : -1; }
    int GetSelectedIndex() const override { return m_nSelected; }
    CZETypeValue2* GetPair(int index) const { return m_pairs[size_t(index)].get(); }

private:
    // The pair of key takes the values (a pair of another kind is replaced
    // by a new holder), or a new holder is appended.
    template <class Holder, class... Values>
    void Put(int key, Values... values);

    int32_t m_nSide = 0; // 0 none, 1 the first values, 2 the second
    int32_t m_nSelected = -1;
    std::vector<std::unique_ptr<CZETypeValue2>> m_pairs;
    CZETypeValue2* m_pSelected = nullptr;
};

class CUndoSingleValueData final : public CUndoValueData {
public:
    // Takes over the values of source (null: none), which then only borrows
    // them; the record answers side madeFor (0 or 1).
    explicit CUndoSingleValueData(CZEValueData* source = nullptr, int madeFor = 1);

    int IsValid() const override { return m_values.GetCount() > 0 ? 1 : 0; }
    int GetCount() const override { return m_values.GetCount(); }
    CZEValueData* GetValueData() override { return &m_values; }

    int Select(int useFirst, int index) override;
    int SelectNext() override;
    int ClearSelection() override;
    const void* GetSelectedValue(int* length) const override;
    int GetSelectedKey() const override;
    int GetSelectedIndex() const override { return m_nSide ? m_values.m_nCursor : -1; }

private:
    int32_t m_nSide = 0;
    int32_t m_nMadeFor;
    CZEValueData m_values;
};
