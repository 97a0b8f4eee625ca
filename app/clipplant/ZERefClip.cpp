/*
 * Gives each key that uses a media its own row, with a plain count and optionally a clip holding a
 * producer. The first row to need a producer borrows the media's own; while it does, other keys
 * get one newly opened from the file. AddRef and Release move the plain count, whereas
 * GetProducerFor raises the clip's use count, so the two are balanced separately.
 */
#include "ZERefClip.h"

#include "VXInterface.h"
#include "VXTextFunc.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEMediaData.h"
#include "ZEProxyMediaList.h"

CZERefClip::~CZERefClip()
{
    // A borrowed producer belongs to the media and must outlive this clip; only one opened for the
    // clip is released.
    if (m_pProducer && !m_bBorrowed)
        if (CVXInterface* engine = ZE_GetEngine())
            engine->ReleaseObject(&m_pProducer);
}

void CZERefClip::Release()
{
    if (--m_nUseCount <= 0)
        delete this;
}

CZERefClipArray::~CZERefClipArray()
{
    for (CZEClipRefData* row : *this)
        delete row;
}

int CZERefClipArray::IndexOf(const void* key) const
{
    if (!key)
        return -1;
    for (int i = 0; i < GetCount(); ++i)
        if (Get(i)->m_pKey == key)
            return i;
    return -1;
}

CZEClipRefData* CZERefClipArray::Find(const void* key) const
{
    const int i = IndexOf(key);
    return i < 0 ? nullptr : Get(i);
}

void CZERefClipArray::DeleteRow(CZEClipRefData* row)
{
    const int i = GetIndex(row);
    if (i < 0)
        return;
    // Frees the media's own producer for lending, so the next row that needs one borrows it
    // instead of opening the file.
    if (m_pBorrower == row)
        m_pBorrower = nullptr;
    Remove(i);
    delete row;
}

int CZERefClipArray::AddRef(const void* key, bool shared)
{
    if (!key)
        return 0;
    CZEClipRefData* row = Find(key);
    if (!row) {
        row = new CZEClipRefData(key, shared);
        Add(row);
    }
    return ++row->m_nPlainCount;
}

// Returns the plain count left. After two AddRef calls, the first Release gives 1 and the second
// 0, which deletes the row unless it still has a clip. A count already at 0 is not lowered
// further, but the row is deleted if its clip has gone since.
int CZERefClipArray::Release(const void* key)
{
    CZEClipRefData* row = Find(key);
    if (!row)
        return 0;
    bool emptied;
    if (row->m_nPlainCount >= 1)
        emptied = --row->m_nPlainCount == 0;
    else
        emptied = row->m_nPlainCount == 0;
    const int count = row->m_nPlainCount;
    if (emptied && !row->m_pClip)
        DeleteRow(row);
    return count;
}

CVXIFObject* CZERefClipArray::MakeProducer(bool& borrowed)
{
    if (!m_pBorrower) {
        // This can return null when the media has no producer; the caller then stops before
        // recording a borrower, so the loan stays open.
        borrowed = true;
        return m_pOwner->m_pProducer;
    }
    borrowed = false;
    const int kind = m_pOwner->GetKind();
    CZEClipPlant* plant = ZE_GetClipPlant();
    if ((kind != 3 && kind != 4) || !plant || m_pOwner->m_path.IsEmpty())
        return nullptr;
    const std::string path = ZE_ToUtf8(m_pOwner->m_path.GetString());
    CVXIFObject* producer = plant->OpenFileProducer(path.c_str(), kind, 0.0f, -1, 0);
    CZEClipMgr* manager = ZE_GetClipMgr();
    int use = 0;
    // A new producer must follow its media's current proxy state: use is 1 for in use, 0 for held
    // out or suspended.
    if (producer && manager && manager->GetProxyList()->Find(m_pOwner, &use)) {
        CVXWString proxy;
        ZE_GetProxyFilePath(m_pOwner, proxy);
        plant->GetEngine()->SetClipProxy(producer, ZE_ToUtf8(proxy.GetString()).c_str(), use);
    }
    return producer;
}

CVXIFObject* CZERefClipArray::GetProducerFor(const void* key)
{
    if (!key)
        return nullptr;
    CZEClipRefData* row = Find(key);
    if (row && row->m_pClip) {
        ++row->m_pClip->m_nUseCount;
        if (row->m_pClip->m_pProducer)
            return row->m_pClip->m_pProducer;
    }
    bool borrowed = false;
    CVXIFObject* producer = MakeProducer(borrowed);
    if (!producer)
        return nullptr;
    // The row is added only once a producer exists, so a failed call leaves no empty row behind.
    if (!row) {
        row = new CZEClipRefData(key, false);
        Add(row);
    }
    delete row->m_pClip; // a clip without producer
    row->m_pClip = new CZERefClip(producer, borrowed);
    if (borrowed)
        m_pBorrower = row;
    return producer;
}
