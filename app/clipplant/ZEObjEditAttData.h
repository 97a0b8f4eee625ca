// The attribute data of an edit: wraps the edited-object record that names
// the edited item and answers what the anchor, the snapshots and the
// property panels ask about the item while it is edited (name, length,
// section, unit, whether the edit still concerns an item). One class per
// edit kind: 1 a media of the main contents, 2 a track clip, 3 a
// transition, 4 a trans-filter. Owned by the edit data; UI thread.
#pragma once

#include <cstdint>

#include "VXWString.h"
#include "ZEObjEditModeData.h"

class CZEClipEditAnchor;
class CZEEIFClipUnit;

class CZEObjEditAttData {
public:
    // Owns record; the anchor is not owned.
    CZEObjEditAttData(CZEObjEditModeData* record, CZEClipEditAnchor* anchor) : m_pRecord(record), m_pAnchor(anchor) {}
    CZEObjEditAttData(const CZEObjEditAttData&) = delete;
    CZEObjEditAttData& operator=(const CZEObjEditAttData&) = delete;
    virtual ~CZEObjEditAttData() { delete m_pRecord; }

    virtual int GetItemIndex() { return m_pRecord->m_nIndex; }
    // Whether the edit concerns the item at index on row track.
    virtual bool IsEditing(int index, int track) { return m_pRecord->Matches(index, track); }
    virtual bool IsUnlimited() { return false; }
    // How the timeline started the edit (1 or 2); 0 for other kinds.
    virtual int GetEditOrigin() { return 0; }
    // Null when the item has none.
    virtual const VXWChar* GetName() = 0;
    virtual int GetLength() = 0;
    // Writes the item's section; false (and a cleared section) without one.
    virtual bool GetSection(int section[2]) = 0;
    // Clips: the media's item kind; fields: the row index.
    virtual int GetFirstInfo() = 0;
    // Clips: the media's store kind; fields: the row's kind.
    virtual int GetSecondInfo() = 0;

    // The edited item's kind (0 without a record).
    int GetEditKind() const { return m_pRecord ? m_pRecord->GetKind() : 0; }
    CZEObjEditModeData* GetRecord() const { return m_pRecord; }
    CZEClipEditAnchor* GetAnchor() const { return m_pAnchor; }

protected:
    CZEObjEditModeData* m_pRecord; // owned
    CZEClipEditAnchor* m_pAnchor;
};

// The clip kinds: the unit behind the clip answers length and section.
class CZEClipObjEditAttData : public CZEObjEditAttData {
public:
    using CZEObjEditAttData::CZEObjEditAttData;
    ~CZEClipObjEditAttData() override;

    int GetLength() override;
    bool GetSection(int section[2]) override;
    // The unit of the edited clip, asked of the engine on first use and kept;
    // null without an engine object or a unit.
    CZEEIFClipUnit* GetUnitEIF();

private:
    CZEEIFClipUnit* m_pUnit = nullptr; // owned
};

// Kind 1: the item is a media record.
class CZEClipEditAttData : public CZEClipObjEditAttData {
public:
    using CZEClipObjEditAttData::CZEClipObjEditAttData;
    bool IsUnlimited() override;
    const VXWChar* GetName() override;
    int GetFirstInfo() override;
    int GetSecondInfo() override;
    CZEMediaData* GetMedia() const;
};

// Kind 2: the item is a track clip record; the start and the index are the
// clip's when the edit began.
class CZETClipEditAttData : public CZEClipObjEditAttData {
public:
    CZETClipEditAttData(CZETClipEditModeData* record, CZEClipEditAnchor* anchor);
    int GetItemIndex() override { return m_nIndex; }
    bool IsEditing(int index, int track) override;
    bool IsUnlimited() override;
    int GetEditOrigin() override;
    const VXWChar* GetName() override;
    int GetFirstInfo() override;
    int GetSecondInfo() override;
    CZETrackData* GetTrackItem() const;
    CZETClipEditModeData* GetClipRecord() const { return static_cast<CZETClipEditModeData*>(m_pRecord); }

    int32_t m_nStart;
    int32_t m_nIndex;
};

// The field kinds (transitions and trans-filters): the wrapper's engine
// object answers length and section; the name comes from the string table.
class CZEFieldEditAttData : public CZEObjEditAttData {
public:
    CZEFieldEditAttData(CZETransitionEditModeData* record, CZEClipEditAnchor* anchor)
        : CZEObjEditAttData(record, anchor)
    {
    }
    ~CZEFieldEditAttData() override
    {
        delete m_pName;
        delete m_pExtra;
    }

    // Loaded once from the wrapper's name id.
    const VXWChar* GetName() override;
    int GetLength() override;
    // 0 to last - first of the engine object.
    bool GetSection(int section[2]) override;
    int GetFirstInfo() override { return FieldRecord()->m_nRow; }
    int GetSecondInfo() override { return FieldRecord()->m_nTrackKind; }
    CZEEIFFeatureUnit* GetFeature() const { return FieldRecord()->GetFeature(); }
    CZETransitionEditModeData* FieldRecord() const { return static_cast<CZETransitionEditModeData*>(m_pRecord); }

private:
    CVXWString* m_pName = nullptr;  // owned, made on first use
    CVXWString* m_pExtra = nullptr; // owned, never set by these records
};

// Kind 3: the start and the index follow the transition when the anchor
// moves it.
class CZETransitionEditAttData : public CZEFieldEditAttData {
public:
    CZETransitionEditAttData(CZETransitionEditModeData* record, CZEClipEditAnchor* anchor)
        : CZEFieldEditAttData(record, anchor), m_nStart(record->m_nStart), m_nIndex(record->m_nIndex)
    {
    }
    int GetItemIndex() override { return m_nIndex; }
    bool IsEditing(int index, int track) override { return track == GetFirstInfo() && index == m_nIndex; }
    void SetPlace(int start, int index)
    {
        m_nStart = start;
        m_nIndex = index;
    }

    int32_t m_nStart;
    int32_t m_nIndex;
};

// Kind 4: the trans-filter's form as the timeline last reported it. Its
// position state: 0 over the start of the clip after its cut, 1 over the
// end of the clip before, 2 across the cut; the allowed states (bit s for
// state s) and the longest length the current form has room for.
class CZETFilterEditAttData : public CZEFieldEditAttData {
public:
    using CZEFieldEditAttData::CZEFieldEditAttData;

    int32_t m_nValueA = 0;
    int32_t m_nValueB = 0;
    int32_t m_nPosState = 1;
    int32_t m_nAllowedStates = 0;
    int32_t m_nMaxLength = 0;
};

// The parameters ZE_ApplyEditParam hands the timeline for a trans-filter.
// The timeline writes the form it leaves back into every one (state,
// allowed states, maximum length), refused or not.
inline constexpr int ZE_EDIT_PARAM_DESCRIBE = 0, ZE_EDIT_PARAM_LENGTH = 1, ZE_EDIT_PARAM_POS_STATE = 2,
                     ZE_EDIT_PARAM_RANGE = 3;

struct CZEEditParam {
    explicit CZEEditParam(int kind = ZE_EDIT_PARAM_DESCRIBE) : m_nKind(kind) {}
    int32_t m_nKind;
    int32_t m_nPosState = -1;
    int32_t m_nAllowedStates = 0;
    int32_t m_nMaxLength = 0;
};
// A new length in frames, kept in the current form.
struct CZEEditLengthParam : CZEEditParam {
    explicit CZEEditLengthParam(int length) : CZEEditParam(ZE_EDIT_PARAM_LENGTH), m_nLength(length) {}
    int32_t m_nLength;
};
// Another form at the same length.
struct CZEEditPosStateParam : CZEEditParam {
    explicit CZEEditPosStateParam(int state) : CZEEditParam(ZE_EDIT_PARAM_POS_STATE), m_nState(state) {}
    int32_t m_nState;
};
// A range [first, last] in a form, as a snapshot held it.
struct CZEEditRangeParam : CZEEditParam {
    CZEEditRangeParam(int first, int last, int state)
        : CZEEditParam(ZE_EDIT_PARAM_RANGE), m_nFirst(first), m_nLast(last), m_nState(state)
    {
    }
    int32_t m_nFirst, m_nLast, m_nState;
};
