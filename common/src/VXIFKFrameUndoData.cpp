/*
 * Holds an undo value and a redo value as one pair, set at construction.
 */
#include "VXIFKFrameUndoData.h"

CVXIFKFrameUndoValue::~CVXIFKFrameUndoValue() = default;

CVXIFKFrameUndoData::CVXIFKFrameUndoData(CVXIFKFrameUndoValue* undo, CVXIFKFrameUndoValue* redo)
    : m_pUndo(undo), m_pRedo(redo)
{
}

CVXIFKFrameUndoData::~CVXIFKFrameUndoData() = default;
