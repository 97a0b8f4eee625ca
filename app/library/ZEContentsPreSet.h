// CZEContentsPreSet: the preset-edit anchor of a contents page: which page
// (content kind, 0 the media bin) it belongs to, over the clip manager. The
// media bin records in it the unit whose preset edit it begins (kind 1, the
// list, the item and its list index). Owned by its page; UI thread only.
#pragma once

#include "ZEClipEditAnchor.h"

class CZEContentsPreSet : public CZEPreSetAnchor {
public:
    CZEContentsPreSet(int contentKind, CZEClipMgr* manager, int index = -1)
        : CZEPreSetAnchor(manager), m_nContentKind(contentKind)
    {
        m_nItemIndex = index;
    }
    CZEClipMgr* GetClipMgr() const { return m_pMgr; }
    // The bin's own record of the unit it just added: kind 1 with the list,
    // the item and the list index.
    void SetBinItem(int kind, void* list, void* item, int index)
    {
        m_nKind = kind;
        m_pSecond = list;
        m_pSelected = item;
        m_nItemIndex = index;
    }

    int m_nContentKind;
};
