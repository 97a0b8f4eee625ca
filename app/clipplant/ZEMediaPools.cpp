/*
 * Implements the linked list beneath the media pools, the pools' own handling of records, and the
 * factories that create a record and place it in one step. Each record stores its node, which
 * makes removal quick, while finding an index means walking from the head. Records leave a pool
 * through Remove, which hands them back alive; RemoveAll then passes them to Dispose.
 */
#include "ZEMediaPools.h"

// --- CZEObjList ---

void CZEObjList::RemoveAll()
{
    while (m_pHead) {
        SZE_LIST_NODE* node = m_pHead;
        // The head moves on before the object is deleted, so the list never starts at a dead node.
        m_pHead = node->next;
        delete node->object;
        delete node;
        --m_nCount;
    }
    m_pTail = nullptr;
    m_nCount = 0;
}

SZE_LIST_NODE* CZEObjList::AddHead(CQFObject* object)
{
    auto* node = new SZE_LIST_NODE {m_pHead, nullptr, object};
    if (m_pHead)
        m_pHead->prev = node;
    else
        m_pTail = node;
    m_pHead = node;
    ++m_nCount;
    return node;
}

SZE_LIST_NODE* CZEObjList::AddTail(CQFObject* object)
{
    auto* node = new SZE_LIST_NODE {nullptr, m_pTail, object};
    if (m_pTail)
        m_pTail->next = node;
    else
        m_pHead = node;
    m_pTail = node;
    ++m_nCount;
    return node;
}

SZE_LIST_NODE* CZEObjList::InsertBefore(SZE_LIST_NODE* at, CQFObject* object)
{
    // Handling the head here guarantees that at->prev exists below.
    if (!at || at == m_pHead)
        return AddHead(object);
    auto* node = new SZE_LIST_NODE {at, at->prev, object};
    at->prev->next = node;
    at->prev = node;
    ++m_nCount;
    return node;
}

CQFObject* CZEObjList::RemoveNode(SZE_LIST_NODE* node)
{
    // Where the node has no neighbour on a side, the head or tail pointer takes the link instead.
    // The object stays alive and passes to the caller.
    if (!node)
        return nullptr;
    (node->prev ? node->prev->next : m_pHead) = node->next;
    (node->next ? node->next->prev : m_pTail) = node->prev;
    CQFObject* object = node->object;
    delete node;
    --m_nCount;
    return object;
}

SZE_LIST_NODE* CZEObjList::GetAt(int index) const
{
    if (index < 0 || index >= m_nCount)
        return nullptr;
    SZE_LIST_NODE* node = m_pHead;
    while (index-- > 0)
        node = node->next;
    return node;
}

// --- CZEMediaDataPool ---

void CZEMediaDataPool::AddAt(CZEMediaData* media, int index)
{
    if (!media)
        return;
    // With three records, -1 or 3 appends, while 1 puts the record at place 1 and moves the former
    // one to 2.
    if (index == -1 || index >= m_list.GetCount())
        media->m_pNode = m_list.AddTail(media);
    else if (index <= 0)
        media->m_pNode = m_list.AddHead(media);
    else
        media->m_pNode = m_list.InsertBefore(m_list.GetAt(index), media);
}

bool CZEMediaDataPool::Add(CZEMediaData* media)
{
    if (!media || !media->GetProducer(nullptr))
        return false;
    AddAt(media, -1);
    return true;
}

CZEMediaData* CZEMediaDataPool::Remove(SZE_LIST_NODE* node)
{
    auto* media = static_cast<CZEMediaData*>(m_list.RemoveNode(node));
    // The node has just been deleted, so the record must forget it.
    if (media)
        media->m_pNode = nullptr;
    return media;
}

bool CZEMediaDataPool::Contains(const CZEMediaData* media) const { return media && IndexOf(media) >= 0; }

bool CZEMediaDataPool::Unlink(CZEMediaData* media)
{
    // Searches the list instead of relying on m_pNode, which may be a node of another pool;
    // removing that one here would upset this list's count and ends.
    if (!Contains(media))
        return false;
    Remove(media->m_pNode);
    return true;
}

CZEMediaData* CZEMediaDataPool::GetAt(int index) const
{
    SZE_LIST_NODE* node = m_list.GetAt(index);
    return node ? static_cast<CZEMediaData*>(node->object) : nullptr;
}

int CZEMediaDataPool::IndexOf(const CZEMediaData* media) const
{
    int i = 0;
    for (SZE_LIST_NODE* node = m_list.GetHead(); node; node = node->next, ++i)
        if (node->object == media)
            return i;
    return -1;
}

// --- The pools ---

CZENormalMData* CZENormalMDataPool::NewMedia(const VXWChar* path, CVXIFObject* producer, int kind,
                                             const VXWChar* name, int index)
{
    if (!path || !producer)
        return nullptr;
    auto* media = new CZENormalMData(uint8_t(kind), path, producer, name);
    AddAt(media, index);
    return media;
}

CZENormalUnitData* CZENormalMDataPool::NewUnit(const VXWChar* path, CVXIFObject* producer, int kind, int unitNumber,
                                               const VXWChar* name, int index)
{
    if (!path || !producer)
        return nullptr;
    auto* unit = new CZENormalUnitData(uint8_t(kind), path, producer, name, unitNumber);
    AddAt(unit, index);
    return unit;
}

CZEOwneUnitData* CZEOwneUnitDataPool::NewUnit(CVXIFObject* producer, int kind, int unitNumber, const VXWChar* name,
                                              int& index)
{
    if (!producer)
        return nullptr;
    auto* unit = new CZEOwneUnitData(uint8_t(kind), producer, unitNumber, name);
    AddAt(unit, index);
    // Tells the caller where the record landed: -1 on a pool of four comes back as 4. A null
    // producer leaves index untouched.
    index = IndexOf(unit);
    return unit;
}

CZERefineMData* CZERefineMDataPool::NewRefined(CZEMediaData* source, CVXIFObject* producer, int refineKind)
{
    if (!source || !producer)
        return nullptr;
    // The constructor takes the hold on source, so from here on source outlives the copy even if
    // its own pool lets it go.
    auto* media = new CZERefineMData(source, producer, refineKind);
    AddAt(media, -1);
    return media;
}

void CZEMediaDataPool::RemoveAll()
{
    // Each record is unlinked before Dispose, so one that copies still hold survives outside the
    // pool, and the list's own destructor finds nothing left to delete.
    while (SZE_LIST_NODE* node = m_list.GetHead())
        if (CZEMediaData* media = Remove(node))
            media->Dispose();
}
