// The media pools of the clip manager: an owning list of media records each
// of which knows its node, so its index is the number of nodes before it.
// The normal pool keeps the blank record beside its list. Owned by the clip
// manager; UI thread.
#pragma once

#include "ZEMediaData.h"

struct SZE_LIST_NODE {
    SZE_LIST_NODE* next = nullptr;
    SZE_LIST_NODE* prev = nullptr;
    CQFObject* object = nullptr;
};

// A doubly linked owning list of framework objects.
class CZEObjList {
public:
    CZEObjList() = default;
    CZEObjList(const CZEObjList&) = delete;
    CZEObjList& operator=(const CZEObjList&) = delete;
    virtual ~CZEObjList() { RemoveAll(); }
    // Deletes every object from the head on.
    virtual void RemoveAll();

    SZE_LIST_NODE* AddHead(CQFObject* object);
    SZE_LIST_NODE* AddTail(CQFObject* object);
    SZE_LIST_NODE* InsertBefore(SZE_LIST_NODE* node, CQFObject* object);
    // Unlinks the node and answers its object (not deleted).
    CQFObject* RemoveNode(SZE_LIST_NODE* node);
    SZE_LIST_NODE* GetHead() const { return m_pHead; }
    SZE_LIST_NODE* GetAt(int index) const;
    int GetCount() const { return m_nCount; }

private:
    SZE_LIST_NODE* m_pHead = nullptr;
    SZE_LIST_NODE* m_pTail = nullptr;
    int m_nCount = 0;
};

class CZEMediaDataPool {
public:
    CZEMediaDataPool() = default;
    CZEMediaDataPool(const CZEMediaDataPool&) = delete;
    CZEMediaDataPool& operator=(const CZEMediaDataPool&) = delete;
    virtual ~CZEMediaDataPool() { RemoveAll(); }

    // -1 appends; 0 and other negatives put media at the head; an index
    // below the count before that node; larger ones append.
    void AddAt(CZEMediaData* media, int index);
    // False for null media or one without producer.
    bool Add(CZEMediaData* media);
    // Unlinks the node; its record is answered, not deleted.
    CZEMediaData* Remove(SZE_LIST_NODE* node);
    // Unlinks media when it is in this pool (true), else nothing.
    bool Unlink(CZEMediaData* media);
    bool Contains(const CZEMediaData* media) const;
    CZEMediaData* GetAt(int index) const;
    int IndexOf(const CZEMediaData* media) const;
    int GetCount() const { return m_list.GetCount(); }
    SZE_LIST_NODE* GetHead() const { return m_list.GetHead(); }
    // Lets every record go (CZEMediaData::Dispose: a source stays while a
    // copy of it lives).
    void RemoveAll();

protected:
    CZEObjList m_list;
};

class CZENormalMDataPool : public CZEMediaDataPool {
public:
    CZENormalMData* NewMedia(const VXWChar* path, CVXIFObject* producer, int kind, const VXWChar* name, int index);
    CZENormalUnitData* NewUnit(const VXWChar* path, CVXIFObject* producer, int kind, int unitNumber,
                               const VXWChar* name, int index);
    CZEBlankUnitData* GetBlank() { return &m_blank; }

private:
    CZEBlankUnitData m_blank;
};

class CZEOwneUnitDataPool : public CZEMediaDataPool {
public:
    // index: where to add it; the record's final index is written back.
    CZEOwneUnitData* NewUnit(CVXIFObject* producer, int kind, int unitNumber, const VXWChar* name, int& index);
};

class CZERefineMDataPool : public CZEMediaDataPool {
public:
    CZERefineMData* NewRefined(CZEMediaData* source, CVXIFObject* producer, int refineKind);
};
