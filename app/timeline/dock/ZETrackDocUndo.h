// The undo records of the dock's own document changes (bookmarks): each
// holds the list index and a copy of the bookmark it is about, and
// CZEUndoTrackDocCmd carries one of them to the history as a command of the
// dock's kind; the dock replays it (CZETrackDockWnd::UndoTrackDocCmd).
#pragma once

#include <memory>
#include <vector>

#include "ZEBookmarkData.h"
#include "ZEUndoSeams.h"

// The kinds of a dock record.
enum EZE_TRACKDOC_UNDO : int {
    ZE_TRACKDOC_INSERT_BMARK = 1,
    ZE_TRACKDOC_DELETE_BMARK = 2,
    ZE_TRACKDOC_MOVE_BMARK = 3,
    ZE_TRACKDOC_DELETE_ALL_BMARK = 4,
    ZE_TRACKDOC_ACTIVE_PART = 5,
    ZE_TRACKDOC_DEACTIVE_PART = 6,
    ZE_TRACKDOC_CHANGE_PART = 7,
};

// One bookmark at a list index (the copy owned).
struct CZEUndoBMarkData {
    int m_nIndex = -1;
    std::unique_ptr<CZEBookmarkData> m_pMark;
};

// The bookmark of one index: inserted, deleted or moved.
class CZEUndoTrackBMark : public CZEUndoObject {
public:
    CZEUndoTrackBMark(int index, CZEBookmarkData* copy) : m_nIndex(index), m_pMark(copy) {}
    int GetIndex() const override { return m_nIndex; }

    int m_nIndex;
    std::unique_ptr<CZEBookmarkData> m_pMark;
};

class CZEUndoInsertTrackBMark : public CZEUndoTrackBMark {
public:
    using CZEUndoTrackBMark::CZEUndoTrackBMark;
    int GetKind() const override { return ZE_TRACKDOC_INSERT_BMARK; }
};

class CZEUndoDeleteTrackBMark : public CZEUndoTrackBMark {
public:
    using CZEUndoTrackBMark::CZEUndoTrackBMark;
    int GetKind() const override { return ZE_TRACKDOC_DELETE_BMARK; }
};

// What a move changed beside the moved bookmark: its new position and the
// bookmark the move replaced (index -1: none).
struct CZEUndoBMarkChangePosData {
    int m_nPosition = -1;
    CZEUndoBMarkData m_removed;
};

// The moved bookmark's index (counted with the replaced one still listed)
// and its copy from before the move.
class CZEUndoMoveTrackBMark : public CZEUndoTrackBMark {
public:
    CZEUndoMoveTrackBMark(int index, CZEBookmarkData* copy, CZEUndoBMarkChangePosData change)
        : CZEUndoTrackBMark(index, copy), m_change(std::move(change))
    {
    }
    int GetKind() const override { return ZE_TRACKDOC_MOVE_BMARK; }

    CZEUndoBMarkChangePosData m_change;
};

// Every bookmark, from the last index down to the first.
class CZEUndoDeleteAllTrackBMark : public CZEUndoObject {
public:
    explicit CZEUndoDeleteAllTrackBMark(std::vector<CZEUndoBMarkData> marks) : m_marks(std::move(marks)) {}
    int GetKind() const override { return ZE_TRACKDOC_DELETE_ALL_BMARK; }

    std::vector<CZEUndoBMarkData> m_marks;
};

// A part range (start, end exclusive; -1 and -1 for none).
struct CZEUndoPartRange {
    int m_nStart = -1;
    int m_nEnd = -1;
};

// The range a step activated, the one it deactivated, or the range before
// and after a change.
class CZEUndoTrackPartRange : public CZEUndoObject {
public:
    CZEUndoTrackPartRange(int kind, CZEUndoPartRange before, CZEUndoPartRange after)
        : m_nKind(kind), m_before(before), m_after(after)
    {
    }
    int GetKind() const override { return m_nKind; }

    int m_nKind;
    CZEUndoPartRange m_before;
    CZEUndoPartRange m_after;
};

class CZEUndoTrackDocCmd : public CZEUndoCmd {
public:
    using CZEUndoCmd::CZEUndoCmd;
    int GetKind() const override { return ZE_UNDO_CMD_TRACK_DOC; }
};
