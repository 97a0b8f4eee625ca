/*
 * Stores the values an edit changed and hands them back one at a time through a cursor. A pair
 * record keeps one holder per key, in the order the keys first came, and adding a pair drops its
 * cursor. A single record takes over the entries of a finished list and walks them with the cursor
 * of its own list. In both, side 0 means nothing is selected, and the getters then answer null or
 * -1.
 */
#include "UndoValueData.h"

template <class Holder, class... Values>
void CUndoPairValueData::Put(int key, Values... values)
{
    // The cursor holds a bare pointer to a holder that the replacement below may destroy, so it is
    // dropped first.
    ClearSelection();
    for (auto& pair : m_pairs) {
        if (pair->m_nKey != key)
            continue;
        // Another kind of holder is replaced in its slot, so count and indexes stay. Key 5 added
        // with ints and then with floats is still one pair, now of floats.
        if (auto* holder = dynamic_cast<Holder*>(pair.get()))
            holder->SetPair(values...);
        else
            pair = std::make_unique<Holder>(key, values...);
        return;
    }
    m_pairs.push_back(std::make_unique<Holder>(key, values...));
}

void CUndoPairValueData::AddPair(int key, const void* first, int firstLength, const void* second, int secondLength)
{
    Put<CZEDPTRValue2>(key, first, firstLength, second, secondLength);
}

void CUndoPairValueData::AddPair(int key, void* firstString, void* secondString, int ownerFlag)
{
    // The owner flag is the holder's from its making on.
    ClearSelection();
    for (auto& pair : m_pairs) {
        if (pair->m_nKey != key)
            continue;
        // SetPair frees the old strings by the flag the holder was made with, so a different flag
        // needs a new holder.
        auto* holder = dynamic_cast<CZESOPTRValue2*>(pair.get());
        if (holder && holder->m_nOwnerFlag == ownerFlag)
            holder->SetPair(firstString, secondString);
        else
            pair = std::make_unique<CZESOPTRValue2>(key, firstString, secondString, ownerFlag);
        return;
    }
    m_pairs.push_back(std::make_unique<CZESOPTRValue2>(key, firstString, secondString, ownerFlag));
}

void CUndoPairValueData::AddPair(int key, CQFObject* first, CQFObject* second) { Put<CZEOBJPTRValue2>(key, first, second); }
void CUndoPairValueData::AddPair(int key, void* first, void* second) { Put<CZEPTRValue2>(key, first, second); }

void CUndoPairValueData::AddPair(int key, const SZE_UNDO_FSIZE* first, const SZE_UNDO_FSIZE* second)
{
    // Null is stored as 0 by 0, so a reader can't tell it from a real zero size.
    Put<CZEFSIZEValue2>(key, first ? *first : SZE_UNDO_FSIZE{}, second ? *second : SZE_UNDO_FSIZE{});
}

void CUndoPairValueData::AddPair(int key, const SZE_UNDO_FPOINT* first, const SZE_UNDO_FPOINT* second)
{
    Put<CZEFPOINTValue2>(key, first ? *first : SZE_UNDO_FPOINT{}, second ? *second : SZE_UNDO_FPOINT{});
}

void CUndoPairValueData::AddPair(int key, SZE_UNDO_SIZE first, SZE_UNDO_SIZE second) { Put<CZESIZEValue2>(key, first, second); }
void CUndoPairValueData::AddPair(int key, SZE_UNDO_POINT first, SZE_UNDO_POINT second) { Put<CZEPOINTValue2>(key, first, second); }
void CUndoPairValueData::AddPair(int key, float first, float second) { Put<CZEFLOATValue2>(key, first, second); }
void CUndoPairValueData::AddPair(int key, int32_t first, int32_t second) { Put<CZEINTValue2>(key, first, second); }
void CUndoPairValueData::AddPair(int key, uint8_t first, uint8_t second) { Put<CZEBYTEValue2>(key, first, second); }

int CUndoPairValueData::Select(int useFirst, int index)
{
    ClearSelection();
    if (index < 0 || index >= GetCount())
        return 0;
    m_nSide = useFirst ? 1 : 2;
    m_nSelected = index;
    m_pSelected = m_pairs[size_t(index)].get();
    return 1;
}

int CUndoPairValueData::SelectNext()
{
    // The side stays as Select set it. With 3 pairs a walk from index 0 visits 1 and 2, then
    // clears the cursor.
    if (m_nSelected >= 0 && m_nSelected + 1 < GetCount()) {
        m_pSelected = m_pairs[size_t(++m_nSelected)].get();
        return 1;
    }
    return ClearSelection();
}

int CUndoPairValueData::ClearSelection()
{
    m_nSide = 0;
    m_nSelected = -1;
    m_pSelected = nullptr;
    return 0;
}

const void* CUndoPairValueData::GetSelectedValue(int* length) const
{
    if (!m_pSelected || m_nSide == 0)
        return nullptr;
    // Only data blocks write length; the other kinds leave it untouched. Pointer kinds may hold
    // null, so null doesn't prove that nothing is selected.
    return m_nSide == 1 ? m_pSelected->GetData(length) : m_pSelected->GetData2(length);
}

CUndoSingleValueData::CUndoSingleValueData(CZEValueData* source, int madeFor) : m_nMadeFor(madeFor)
{
    if (!source)
        return;
    for (int i = 0; i < source->GetCount(); ++i)
        m_values.Adopt(source->GetAt(i));
    source->m_bBorrowed = true;
}

int CUndoSingleValueData::Select(int useFirst, int index)
{
    m_nSide = 0;
    // Any nonzero useFirst counts as 1. On the wrong side the list's cursor stays where it was,
    // but side 0 hides it from the getters.
    if ((useFirst ? 1 : 0) != m_nMadeFor)
        return 0;
    m_values.m_pCursor = nullptr;
    m_values.m_nCursor = -1;
    if (index < 0 || index >= m_values.GetCount())
        return 0;
    m_values.m_nCursor = index;
    m_values.m_pCursor = m_values.GetAt(index);
    m_nSide = useFirst ? 1 : 2;
    return 1;
}

int CUndoSingleValueData::SelectNext()
{
    if (m_nSide == 0)
        return 0;
    if (!m_values.MoveNext()) {
        m_nSide = 0;
        return 0;
    }
    return 1;
}

int CUndoSingleValueData::ClearSelection()
{
    m_nSide = 0;
    m_values.m_nCursor = -1;
    m_values.m_pCursor = nullptr;
    return 0;
}

const void* CUndoSingleValueData::GetSelectedValue(int* length) const
{
    if (!m_nSide || !m_values.m_pCursor)
        return nullptr;
    // GetValueAddress of a pair would lose the length, so GetData is asked. It gives the first
    // value, whichever side the record was made for.
    if (auto* pair = dynamic_cast<const CZETypeValue2*>(m_values.m_pCursor))
        return pair->GetData(length);
    return m_values.m_pCursor->GetValueAddress();
}

int CUndoSingleValueData::GetSelectedKey() const
{
    return m_nSide && m_values.m_pCursor ? m_values.m_pCursor->m_nKey : -1;
}
