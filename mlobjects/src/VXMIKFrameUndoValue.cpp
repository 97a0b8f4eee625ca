/*
 * Collects the data of one key-frame undo record: attribute values, in an array made on the first
 * add, and a private copy of the base positions with an action tag.
 */
#include "VXMIKFrameUndoValue.h"

CVXXUnitValue::~CVXXUnitValue() = default;

CVXMIKFrameUndoKeyPos::~CVXMIKFrameUndoKeyPos() = default;

CVXMIKFrameUndoKeyValue::~CVXMIKFrameUndoKeyValue() = default;

CVXMIKFrameUndoValue::~CVXMIKFrameUndoValue() = default;

void CVXMIKFrameUndoValue::AddAttribute(int id, int value)
{
    if (!m_pAttributes)
        m_pAttributes = std::make_unique<CVXUnitValueArray>();
    m_pAttributes->Add(new CVXUnitIntValue(id, value));
}

void CVXMIKFrameUndoValue::AddFloatAttribute(float value)
{
    if (!m_pAttributes)
        m_pAttributes = std::make_unique<CVXUnitValueArray>();
    m_pAttributes->Add(new CVXUnitFloatValue(EVX_KFRAME_ATTR_SPEED, value));
}

void CVXMIKFrameUndoValue::SetBasePositions(const CVXArray<int>* positions)
{
    // A null pointer records a removal, while an empty array still records an install, so the two
    // are not interchangeable.
    if (positions) {
        m_pBasePositions = std::make_unique<CVXArray<int>>(*positions);
        m_nBaseAction = kBaseInstall;
    } else {
        m_pBasePositions.reset();
        m_nBaseAction = kBaseRemove;
    }
}
