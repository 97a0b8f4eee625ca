// CVXMIKFrameUndoValue: one side (undo or redo) of a change to a key-frame
// list, with its key entries CVXMIKFrameUndoKeyPos (a position) and
// CVXMIKFrameUndoKeyValue (a position and parameter values). Made by
// CVXMIAniKeyFrame::UndoData, owned by the CVXIFKFrameUndoData that carries
// it, applied by CVXMIAniKeyFrame::UndoRedo. Not thread-safe.
#pragma once

#include <cstdint>
#include <memory>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXIFKFrameUndoData.h"
#include "VXXUnitValue.h"

// Keys of the attribute values.
enum EVX_KFRAME_ATTR : int32_t {
    EVX_KFRAME_ATTR_TYPE = 0,
    EVX_KFRAME_ATTR_CLIP_LENGTH = 1,
    EVX_KFRAME_ATTR_START_INDEX = 2,
    EVX_KFRAME_ATTR_SECTION_IN = 3,
    EVX_KFRAME_ATTR_SECTION_OUT = 4,
    EVX_KFRAME_ATTR_SPEED = 5, // float
};

// A key's position to write back; -1 leaves the position as it is.
class VX_API CVXMIKFrameUndoKeyPos {
public:
    CVXMIKFrameUndoKeyPos(int index, int position) : m_nPosition(position), m_nIndex(index) {}
    CVXMIKFrameUndoKeyPos(const CVXMIKFrameUndoKeyPos&) = delete;
    CVXMIKFrameUndoKeyPos& operator=(const CVXMIKFrameUndoKeyPos&) = delete;
    virtual ~CVXMIKFrameUndoKeyPos();

    // Parameter values at the key (key = parameter index), or null.
    virtual CVXUnitValueArray* GetUnitValues() { return nullptr; }

    int GetPosition() const { return m_nPosition; }
    int GetIndex() const { return m_nIndex; }

private:
    int32_t m_nPosition;
    int32_t m_nIndex;
};

class VX_API CVXMIKFrameUndoKeyValue final : public CVXMIKFrameUndoKeyPos {
public:
    using CVXMIKFrameUndoKeyPos::CVXMIKFrameUndoKeyPos;
    ~CVXMIKFrameUndoKeyValue() override;

    CVXUnitValueArray* GetUnitValues() override { return &m_values; }

private:
    CVXUnitValueArray m_values;
};

class VX_API CVXMIKFrameUndoValue final : public CVXIFKFrameUndoValue {
public:
    // What applying the side does to the list's base positions.
    enum EBaseAction { kBaseKeep, kBaseRemove, kBaseInstall };

    explicit CVXMIKFrameUndoValue(int keyCount) : m_nKeyCount(keyCount) {}
    CVXMIKFrameUndoValue(const CVXMIKFrameUndoValue&) = delete;
    CVXMIKFrameUndoValue& operator=(const CVXMIKFrameUndoValue&) = delete;
    ~CVXMIKFrameUndoValue() override;

    void AddAttribute(int id, int value);
    void AddFloatAttribute(float value);
    // Null records their absence; otherwise a copy to install.
    void SetBasePositions(const CVXArray<int>* positions);
    // Takes ownership of entry; entries go in ascending index order.
    void AddKeyEntry(CVXMIKFrameUndoKeyPos* entry) { m_keys.Add(entry); }

    int GetKeyCount() const { return m_nKeyCount; }
    // Null when no attribute changed.
    const CVXUnitValueArray* GetAttributes() const { return m_pAttributes.get(); }
    const CVXOBJArray<CVXMIKFrameUndoKeyPos>& GetKeyEntries() const { return m_keys; }
    EBaseAction GetBaseAction() const { return m_nBaseAction; }
    // The copy to install; null unless the action is kBaseInstall.
    const CVXArray<int>* GetBasePositions() const { return m_pBasePositions.get(); }

    // Nothing at all to apply beyond the key count.
    bool IsEmpty() const { return !m_pAttributes && m_keys.IsEmpty() && m_nBaseAction == kBaseKeep; }

private:
    std::unique_ptr<CVXUnitValueArray> m_pAttributes;
    CVXOBJArray<CVXMIKFrameUndoKeyPos> m_keys;
    std::unique_ptr<CVXArray<int>> m_pBasePositions;
    EBaseAction m_nBaseAction = kBaseKeep;
    int32_t m_nKeyCount;
};
