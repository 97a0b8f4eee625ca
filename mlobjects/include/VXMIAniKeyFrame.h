// CVXMIAniKeyFrame: the key-frame list of one effect — key positions, each
// animated parameter's value at every key, the effect's section and the
// clip's speed — answering a parameter's value at any frame. Owned by the
// engine's effect filter, which publishes it as "ani_kfrm"; edited on the
// user-interface thread and read on consumer threads: every operation holds
// the list's own lock.
#pragma once

#include <cstdint>
#include <memory>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXIFDKFrameInfo.h"
#include "VXIFKFrameUndoData.h"
#include "VXIFKFrameValueData.h"
#include "VXMutex.h"
#include "VXMIObjKeyFrame.h"

class CVXMIKFrameUndoValue;

// Key indexes given by callers count from the start key (the key at or
// before the section's in point) when the section in is not 0, else from the
// first key; frame positions given by callers count from the section in.
// Indexes naming no key change nothing and answer -1 or null.
class VX_API CVXMIAniKeyFrame : public CVXIFKFrameUndoValue {
public:
    // speed: the clip's play-speed factor, -1 for normal speed.
    CVXMIAniKeyFrame(int clipLength, int sectionIn, int sectionOut, float speed);
    CVXMIAniKeyFrame(const CVXMIAniKeyFrame&) = delete;
    CVXMIAniKeyFrame& operator=(const CVXMIAniKeyFrame&) = delete;
    ~CVXMIAniKeyFrame() override;

    int IsOrgValue() const override { return 1; }

    // A new parameter holding value at every key; an empty list first gets a
    // key at position 0.
    void AddObject(const char* name, int value);
    void AddObject(const char* name, float value);
    // Drops every parameter and key; normal speed.
    void DeleteAll();

    EVX_KEYFRM_TYPE GetKeyFrameType() const;
    void SetKeyFrameType(EVX_KEYFRM_TYPE type);
    int IsHasKeyFrame() const;
    // All keys, and the keys within the section.
    int GetTotalCount() const;
    int GetCount() const;

    // An independent copy; null when the list has no parameters. The caller
    // owns it.
    CVXMIAniKeyFrame* Copy() const;

    void SetSection(int in, int out);
    // A new section, clip length and speed (percent; 100 or -100 is normal):
    // key positions follow the speed from their normal-speed positions.
    void AdjustSection(int in, int out, int recompute, int clipLength, int speedPercent);

    // A key at the position holding the values there; its index, or -1 for
    // a position outside the clip.
    int AddKeyFrame(int position);
    void DeleteKeyFrme(int index);
    // The key's absolute frame, or -1.
    int GetKeyFramePosition(int index) const;
    // Moves a key (onto another key: the two merge, the moved values win);
    // its new index, or -1.
    int SetKeyFramePosition(int index, int position);

    // The parameter's value at the frame; 0 for an unknown name or no keys.
    int GetKeyFrameIntValue(const char* name, int position) const;
    float GetKeyFrameFloatValue(const char* name, int position) const;
    // One parameter's 32-bit value at a key.
    void SetKeyFrameValue(const char* name, int index, void* value);
    void GetKeyFrameValue(const char* name, int index, void* out) const;

    // Every parameter's value at the key; null when no key. The caller owns it.
    CVXIFKFrameValueData* CopyValues(int index) const;
    // Sets (or, where no key is, adds a key with) the record's values; the
    // key's index, or -1. A record whose value count differs from the
    // parameter count changes nothing. The record stays the caller's.
    int PasteValues(CVXIFKFrameValueData* values, int position);

    // The list as an exchange record pointing into the list's own arrays:
    // delete it before changing the list. Null without keys or parameters.
    CVXIFDKFrameInfo* GetInfo();
    // Replaces keys, parameters, type, start index and speed with a copy of
    // the record's; 0 (and an empty list) for a record that holds no keys,
    // no values, or values that do not fit its keys.
    int SetInfo(CVXIFDKFrameInfo* info);

    // The difference from before (an earlier Copy) to the present list; null
    // when nothing changed. before stays the caller's.
    CVXIFKFrameUndoData* UndoData(CVXMIAniKeyFrame* before) const;
    // Applies one side of such a record; other kinds of side are ignored.
    void UndoRedo(CVXIFKFrameUndoValue* side);

private:
    template <class V>
    void AddObjectOf(const char* name, V value);
    template <class V>
    V ValueAt(const char* name, int position) const;

    CVXMIObjKeyFrame* Find(const char* name) const;
    // The absolute index of a caller's key index, or -1.
    int AbsoluteIndex(int index) const;
    // A caller's frame position made absolute, widened so it cannot overflow.
    int64_t AbsolutePosition(int position) const { return int64_t{position} + m_nSectionIn; }
    // The first key at or after p, or the key count.
    int LowerBound(int64_t p) const;
    bool IsKeyAt(int index, int64_t p) const;
    // The parameter's value at absolute frame p into out (32 bits).
    void ValueAtFrame(const CVXMIObjKeyFrame& object, int64_t p, void* out) const;
    // The index of the last key at or before the section in (0 when none,
    // -1 without keys).
    int StartIndexFor() const;
    // The start-index step shared by SetSection and AdjustSection.
    void FollowSection();
    // Inserts a key at index (base position too); parameters are the caller's.
    void InsertPosition(int index, int position);
    void RemovePosition(int index);
    // Builds the base positions from the present positions when missing.
    CVXArray<int>& EnsureBasePositions();
    // Every parameter holds exactly one value per key (zeros added).
    void FitValueCounts();
    // The start index after a key was inserted or removed at index: it
    // stays on the last key at or before the in point.
    void KeyInsertedAt(int index);
    void KeyRemovedAt(int index);
    static void AddUndoKeys(CVXMIKFrameUndoValue& side, const CVXMIAniKeyFrame& list, int from, int to);
    void ApplyUndo(const CVXMIKFrameUndoValue& side);

    EVX_KEYFRM_TYPE m_nType = EVX_KEYFRM_LINEAR;
    mutable CVXMutex m_lock;
    int32_t m_nClipLength;
    int32_t m_nStartIndex = -1;
    int32_t m_nSectionIn;
    int32_t m_nSectionOut;
    float m_fSpeed;
    CVXOBJArray<CVXMIObjKeyFrame> m_objects;
    CVXArray<int> m_positions;
    std::unique_ptr<CVXArray<int>> m_pBasePositions;
};
