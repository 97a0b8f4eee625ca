/*
 * Takes snapshots of a clip's edge trans-filters and manages the holders that own the wrappers
 * themselves. The snapshots copy plain numbers, so they stay valid after the wrapper is gone. The
 * edge number joins which edge it is with a shared bit, and the pack record rebuilds it from its
 * flags.
 */
#include "ZETransFilterRecords.h"

#include "ZEEIFWrappers.h"

CZETransFilterAtt::CZETransFilterAtt(const CZEEIFFeatureUnit* wrapper)
{
    if (!wrapper)
        return;
    m_nKind = wrapper->GetKind();
    m_nId = wrapper->GetId();
    int in = -1, out = -1;
    wrapper->GetSection(in, out);
    m_nStart = in;
    m_nEnd = out;
}

const CZETransFilterAtt* CZETransFilterSingleData::GetStartAtt(int* edge) const
{
    *edge = 0;
    // The low four bits name the edge, so 1 and 17 (0x11) both count as the start while 2 and 18
    // do not.
    if (m_nEdge == 0 || (m_nEdge & 0x0F) != 1)
        return nullptr;
    *edge = m_nEdge;
    return &m_att;
}

const CZETransFilterAtt* CZETransFilterSingleData::GetEndAtt(int* edge) const
{
    *edge = 0;
    if (m_nEdge == 0 || (m_nEdge & 0x0F) == 1)
        return nullptr;
    *edge = m_nEdge;
    return &m_att;
}

CZETransFilterPackData::~CZETransFilterPackData()
{
    delete m_pStart;
    delete m_pEnd;
}

const CZETransFilterAtt* CZETransFilterPackData::GetStartAtt(int* edge) const
{
    // Without a start snapshot *edge keeps the caller's value, unlike in the single record.
    if (!m_pStart)
        return nullptr;
    *edge = m_nFlags & kStartShared ? 17 : 1;
    return m_pStart;
}

const CZETransFilterAtt* CZETransFilterPackData::GetEndAtt(int* edge) const
{
    if (!m_pEnd)
        return nullptr;
    *edge = m_nFlags & kEndShared ? 18 : 2;
    return m_pEnd;
}

namespace {

void SetEdge(CZETransFilterAtt*& att, uint8_t& flags, uint8_t bit, const CZEEIFFeatureUnit* wrapper, bool shared)
{
    delete att;
    att = nullptr;
    // Only this edge's bit goes: flags 3 with bit 1 cleared leave 2, the end's.
    flags &= uint8_t(~bit);
    if (!wrapper)
        return;
    att = new CZETransFilterAtt(wrapper);
    if (shared)
        flags |= bit;
}

} // namespace

void CZETransFilterPackData::SetStart(const CZEEIFFeatureUnit* wrapper, bool shared)
{
    SetEdge(m_pStart, m_nFlags, kStartShared, wrapper, shared);
}

void CZETransFilterPackData::SetEnd(const CZEEIFFeatureUnit* wrapper, bool shared)
{
    SetEdge(m_pEnd, m_nFlags, kEndShared, wrapper, shared);
}

void ZE_SetObjHolder(SZE_OBJ_HOLDER*& holder, CZEEIFFeatureUnit* object, int edge, bool shared)
{
    if (!object) {
        ZE_DeleteObjHolder(holder);
        holder = nullptr;
        return;
    }
    if (holder) {
        // Setting the object already held only renews the flags; deleting it first would leave the
        // holder with a dead pointer.
        if (holder->object != object)
            delete holder->object;
    } else {
        holder = new SZE_OBJ_HOLDER;
    }
    holder->object = object;
    holder->flags = uint8_t(edge | (shared ? 0x10 : 0));
}

void ZE_DeleteObjHolder(SZE_OBJ_HOLDER* holder)
{
    if (!holder)
        return;
    delete holder->object;
    delete holder;
}

void ZE_DeleteObjHolderPair(SZE_OBJ_HOLDER_PAIR& pair)
{
    ZE_DeleteObjHolder(pair.start);
    ZE_DeleteObjHolder(pair.end);
    pair.start = nullptr;
    pair.end = nullptr;
}
