// The undo of the effect units of a track: transitions on its effect row
// (command kind 8) and trans-filters on its clip row (command kind 10). A
// unit record keeps what makes the unit again: its kind and id, its range
// and a value copy of the engine object (its settings, key frames); the
// object says on which track. Replay goes through the timeline window
// (CZETrackWnd::ReplayEffectCmd), which looks units up by range, never by
// pointer. UI thread.
#pragma once

#include <memory>
#include <vector>

#include "ZEUndoSeams.h"
#include "ZEUndoTClipRecords.h"

class CZEEIFFeatureUnit;

// One effect unit: its index in its track's list, kind and id, range
// [start, end) and a value copy (owned; may be null: the unit then comes
// back with its defaults). Trans-filters also keep the clip they are tied
// to and their side code (1 start side, 2 end side, 16 across the cut
// after the clip).
class CZEUndoTEffectData {
public:
    CZEUndoTEffectData() = default;
    CZEUndoTEffectData(CZEUndoTEffectData&&) noexcept;
    CZEUndoTEffectData& operator=(CZEUndoTEffectData&&) noexcept;
    virtual ~CZEUndoTEffectData();

    int m_nIndex = -1;
};

class CZEUndoTEffectUnitData : public CZEUndoTEffectData {
public:
    // Reads index, kind, id and range from unit and keeps a copy of it.
    CZEUndoTEffectUnitData(int index, const CZEEIFFeatureUnit* unit);
    CZEUndoTEffectUnitData(CZEUndoTEffectUnitData&&) noexcept;
    ~CZEUndoTEffectUnitData() override;

    int m_nKind = 0;
    int m_nId = 0;
    int m_nStart = -1;
    int m_nEnd = -1; // exclusive
    int m_nClipIndex = -1;
    int m_nSide = 0;
    std::unique_ptr<CZEEIFFeatureUnit> m_pCopy;
};

// An inserted unit (undo removes it) or a deleted one (undo makes it again).
class CZEUndoTEffectInsertData : public CZEUndoTEffectUnitData {
public:
    using CZEUndoTEffectUnitData::CZEUndoTEffectUnitData;
};
class CZEUndoTEffectDeleteData : public CZEUndoTEffectUnitData {
public:
    using CZEUndoTEffectUnitData::CZEUndoTEffectUnitData;
};

// A transition edit of one effect row: the row (kind 0 video, 1 audio, and
// index) and its record.
class CZEUndoTEffect : public CZEUndoObject {
public:
    CZEUndoTEffect(int trackIndex, int trackKind, std::unique_ptr<CZEUndoTEffectUnitData> record)
        : m_nTrackIndex(trackIndex), m_nTrackKind(trackKind), m_pRecord(std::move(record))
    {
    }
    bool IsInsert() const { return GetKind() == 1; }

    int m_nTrackIndex;
    int m_nTrackKind;
    std::unique_ptr<CZEUndoTEffectUnitData> m_pRecord;
};

class CZEUndoInsertTEffect : public CZEUndoTEffect {
public:
    using CZEUndoTEffect::CZEUndoTEffect;
    int GetKind() const override { return 1; }
};

class CZEUndoDeleteTEffect : public CZEUndoTEffect {
public:
    using CZEUndoTEffect::CZEUndoTEffect;
    int GetKind() const override { return 5; }
};

// Effect rows: an edit of the transitions of effect rows (insert-cut 2,
// insert at a blank 3, overwrite 4, delete 5, move or trim 6, move to
// another row 9, split 10, ripple delete 11) as its row steps, taken back
// from the last to the first and made again from the first to the last; the
// row and transition redo selects.
class CZEUndoTEffectSteps : public CZEUndoObject {
public:
    CZEUndoTEffectSteps(int kind, CZEUndoTClipRecords records) : m_nKind(kind), m_records(std::move(records)) {}
    int GetKind() const override { return m_nKind; }
    int GetIndex() const override { return m_nSelect[2]; }

    int m_nKind;
    CZEUndoTClipRecords m_records;
    int m_nSelect[3] = {0, -1, -1};
};

class CZEUndoTEffectCmd : public CZEUndoCmd {
public:
    using CZEUndoCmd::CZEUndoCmd;
    int GetKind() const override { return ZE_UNDO_CMD_TEFFECT; }
};

// A trans-filter edit of one clip row: the inserted (or deleted) one and,
// for an insert, the trans-filters it replaced (kept records: made again
// after the insert is taken back).
class CZEUndoTTransEffect : public CZEUndoObject {
public:
    CZEUndoTTransEffect(int trackIndex, int trackKind, std::unique_ptr<CZEUndoTEffectUnitData> record)
        : m_nTrackIndex(trackIndex), m_nTrackKind(trackKind), m_pRecord(std::move(record))
    {
    }
    bool IsInsert() const { return GetKind() == 1; }

    int m_nTrackIndex;
    int m_nTrackKind;
    std::unique_ptr<CZEUndoTEffectUnitData> m_pRecord;
    std::vector<std::unique_ptr<CZEUndoTEffectUnitData>> m_kept;
};

class CZEUndoInsertTTransEffect : public CZEUndoTTransEffect {
public:
    using CZEUndoTTransEffect::CZEUndoTTransEffect;
    int GetKind() const override { return 1; }
};

class CZEUndoDeleteTTransEffect : public CZEUndoTTransEffect {
public:
    using CZEUndoTTransEffect::CZEUndoTTransEffect;
    int GetKind() const override { return 2; }
};

class CZEUndoTTransEffectCmd : public CZEUndoCmd {
public:
    using CZEUndoCmd::CZEUndoCmd;
    int GetKind() const override { return ZE_UNDO_CMD_TTRANS_EFFECT; }
};
