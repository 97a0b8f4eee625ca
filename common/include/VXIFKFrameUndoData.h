// One step of key-frame undo: CVXIFKFrameUndoValue, the base of a side (a
// whole list, or the list's own difference record), and CVXIFKFrameUndoData,
// the pair of undo and redo sides. A pair owns its sides and is owned by the
// undo history that keeps it. Not thread-safe.
#pragma once

#include <memory>

#include "VXDefs.h"

class VX_API CVXIFKFrameUndoValue {
public:
    CVXIFKFrameUndoValue() = default;
    virtual ~CVXIFKFrameUndoValue();

    // 1 for a whole key-frame list, which the engine installs as a new list
    // instead of applying it; 0 for a difference record.
    virtual int IsOrgValue() const { return 0; }

protected:
    CVXIFKFrameUndoValue(const CVXIFKFrameUndoValue&) = default;
    CVXIFKFrameUndoValue& operator=(const CVXIFKFrameUndoValue&) = default;
};

class VX_API CVXIFKFrameUndoData {
public:
    // Takes ownership of both sides; either may be null.
    CVXIFKFrameUndoData(CVXIFKFrameUndoValue* undo, CVXIFKFrameUndoValue* redo);
    CVXIFKFrameUndoData(const CVXIFKFrameUndoData&) = delete;
    CVXIFKFrameUndoData& operator=(const CVXIFKFrameUndoData&) = delete;
    virtual ~CVXIFKFrameUndoData();

    // The redo side for a non-zero argument, else the undo side.
    CVXIFKFrameUndoValue* GetValue(int redo) const { return redo ? m_pRedo.get() : m_pUndo.get(); }

private:
    std::unique_ptr<CVXIFKFrameUndoValue> m_pUndo;
    std::unique_ptr<CVXIFKFrameUndoValue> m_pRedo;
};
