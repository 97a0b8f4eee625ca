// The media bin's undo command: items made in the pool (sub-kind 1), kind 1
// for one item and 2 for several. Undo takes the items out of the pool and
// the media list and keeps them; redo puts them back at their pool
// positions. The command owns the items while they are undone. The clip
// manager replays it through the contents pane (the bin's entry points).
// UI thread only.
#pragma once

#include <memory>
#include <vector>

#include "ZEUndoSeams.h"

class CZEClipMgr;
class CZEMediaData;
class CZEObjListCtrl;

class CZEMediaBinCmd : public CZEUndoCmd {
public:
    // Sub-kinds of a bin command.
    enum : int { SUB_CREATED = 1, SUB_DELETED = 2, SUB_CHANGED = 3 };

    explicit CZEMediaBinCmd(int subKind = SUB_CREATED);
    ~CZEMediaBinCmd() override;

    int GetKind() const override { return m_items.size() > 1 ? ZE_UNDO_CMD_CLIPS : ZE_UNDO_CMD_CLIP; }
    int GetSubKind() const { return m_nSubKind; }
    // Records an item with its pool position.
    void AddItem(CZEClipMgr* manager, CZEMediaData* media, int position);
    int GetCount() const { return int(m_items.size()); }

    // The steps: 1 when applied. Undo takes the items' tiles off the list
    // (may be null); after a redo the owner refills its list.
    int UndoStep(CZEClipMgr* manager, CZEObjListCtrl* list);
    int RedoStep(CZEClipMgr* manager, CZEObjListCtrl* list);
    bool IsUndone() const { return m_bUndone; }

private:
    struct Item {
        CZEMediaData* media;
        int position;
    };
    int m_nSubKind;
    std::vector<Item> m_items;
    bool m_bUndone = false;
};

// Pushes command onto the program's undo history (kept by it); false when
// there is no history (the command is deleted).
bool ZE_PushMediaBinCmd(std::unique_ptr<CZEMediaBinCmd> command);
