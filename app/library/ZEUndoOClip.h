// The undo of an object clip's creation: the object page pushes it in the
// same undo group as, and before, the timeline's insert of the new clip.
// Undoing the insert lets the unit go with its last clip; undoing the
// creation then leaves everything as it is, and redoing it makes the unit
// again from its snapshot at its old place in the owned-unit pool, where
// the insert's redo finds it. UI thread.
#pragma once

#include <memory>
#include <string>

#include "VXWString.h"
#include "ZEUndoSeams.h"

class CZEClipMgr;

// What a unit is made again from: its kind and sub-kind, its length, its
// name and its XML form.
struct SZEUndoOClipData {
    int kind = 0;
    int subKind = 0;
    int length = -1;
    CVXWString name;
    std::string raw;
};

class CZEUndoCreateOClip : public CZEUndoObject {
public:
    CZEUndoCreateOClip(int index, SZEUndoOClipData data) : m_nIndex(index), m_data(std::move(data)) {}
    int GetKind() const override { return 1; }
    int GetIndex() const override { return m_nIndex; }
    void SetIndex(int index) { m_nIndex = index; }
    // The unit made again at its index unless the pool still holds it there;
    // false without a manager or engine.
    bool Redo(CZEClipMgr* manager) const;
    // A creation whose clip the timeline refused: nothing to make again.
    void Drop() { m_bDropped = true; }

private:
    // The owned pool still holds the unit at the index: one of the kind
    // whose values are the snapshot's.
    bool IsHeldBy(CZEClipMgr* manager) const;

    int m_nIndex;
    SZEUndoOClipData m_data;
    bool m_bDropped = false;
};

class CZEUndoOClipCmd : public CZEUndoCmd {
public:
    explicit CZEUndoOClipCmd(CZEUndoCreateOClip* object) : CZEUndoCmd(object) {}
    int GetKind() const override { return ZE_UNDO_CMD_OCLIP; }
    // The unit stays where it is.
    int Undo() override { return 1; }
    int Redo() override;
};

// The snapshot of an owned object unit (kinds 9, 12, 13); false for any
// other media or without an engine.
bool ZE_NewUndoOClipData(CZEMediaData* unit, SZEUndoOClipData& data);
// Pushes the creation of unit at index in the owned-unit pool; the object
// when the history took it, else null.
CZEUndoCreateOClip* ZE_PushCreateOClipUndo(CZEMediaData* unit, int index);
