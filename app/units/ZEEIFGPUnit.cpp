/*
 * Moves the values and the drawing object of titles and pictures between the engine, undo records
 * and project XML. Plain values travel as numbered cells; the object travels whole, copied out by
 * CopyEngineObject and put back by LoadEngineObject, both through pickers. The clip class holds
 * the shared flow, while the text and picture classes supply the object type and the placement
 * values. In snapshots and undo records the object sits under kObjectKey among the plain values,
 * so a loop over keys has to branch on that key before it treats the data as a cell. Style changes
 * also refresh the attribute record, when one exists.
 */
#include "ZEEIFGPUnit.h"

#include <memory>

#include "UndoValueData.h"
#include "VXIFObjUnit.h"
#include "VXLogObjValue.h"
#include "ZEEIFGPAtt.h"
#include "ZEGPObject.h"
#include "ZEGPObjectXml.h"
#include "ZEGPUnitPicker.h"
#include "ZEProjElement.h"
#include "ZEValueData.h"
#include "ZEXmlTextWriter.h"

namespace {

// isFloat decides which union member SaveValues reads and which attribute form it writes. An id
// listed here must be read back in the same form by SetValueFromAttribute.
struct SSavedValue {
    int id;
    bool isFloat;
};
// The common values in their saved order (the anchor mode before them, only
// when set).
constexpr SSavedValue kCommonValues[] = {{505, false}, {506, false}, {508, false}, {507, true},
                                         {509, false}, {510, false}, {512, false}, {511, true},
                                         {502, false}, {503, false}};

// Gives a picker back to the feature that made it.
struct SPickerHolder {
    CVXIFGPObjUnitFeature* feature;
    CVXIFGPObjUnitPicker* picker;
    ~SPickerHolder()
    {
        // CreatePicker may have given nothing, and then there is nothing to return.
        if (picker)
            feature->ReleasePicker(&picker);
    }
};

template <class Object>
CZEGPObject* CopyFrom(CVXIFGPObjUnitFeature* feature)
{
    if (!feature)
        return nullptr;
    auto object = std::make_unique<Object>();
    // Declared after the object, so on a failed Load the picker goes back to the feature before
    // the half-filled object is deleted.
    SPickerHolder holder {feature, feature->CreatePicker()};
    if (holder.picker && !object->Load(holder.picker))
        return nullptr;
    return object.release();
}

} // namespace

// Titles run the ids of attributes and list keys through this. No new id appears in the old
// column, so mapping twice is harmless: 139 gives 506, and 506 stays 506. An old id without a row,
// such as 144, also stays as it is.
int ZE_MapLegacyTextValueId(int id)
{
    static const int kMap[][2] = {{111, 600}, {112, 601}, {117, 504}, {138, 505}, {139, 506}, {140, 508},
                                  {141, 509}, {142, 510}, {143, 512}, {145, 502}, {146, 507}, {147, 511}};
    for (const auto& row : kMap)
        if (row[0] == id)
            return row[1];
    return id;
}

CZEEIFGPClipUnit::CZEEIFGPClipUnit(CVXIFObjUnit* unit) : CZEEIFUnit(unit) {}

CZEEIFGPClipUnit::~CZEEIFGPClipUnit()
{
    if (!m_pAtt)
        return;
    // The record was built on the engine attribute, so it has to go before that attribute is
    // released. Without a record no attribute is held, and the early return keeps ReleaseAtt
    // paired with the GetAtt in CreateAtt.
    m_pAtt.reset();
    if (CVXIFGPObjUnitFeature* feature = GPFeature())
        feature->ReleaseAtt();
}

void CZEEIFGPClipUnit::CreateAtt()
{
    CVXIFGPObjUnitFeature* feature = GPFeature();
    // GetAtt is called only while there is no record. A second CreateAtt therefore does nothing
    // and takes no second attribute that the destructor would not give back.
    CVXIFGPObjAtt* engine = feature && !m_pAtt ? feature->GetAtt() : nullptr;
    if (!engine)
        return;
    m_pAtt = std::make_unique<CZEEIFGPObjAtt>(engine, IsTextUnit());
    m_pAtt->RefreshAll();
}

// Folds engine codes into the few that callers handle: 3 stays 3, 100 becomes 10, and an unlisted
// 7 becomes 2, the same code the setters return when they cannot reach the engine. Tests for
// success use the raw code, before this call.
int CZEEIFGPClipUnit::ResultCode(int engine)
{
    switch (engine) {
    case 0:
    case 1:
    case 3:
    case 4: return engine;
    case 10:
    case 100: return 10;
    default: return 2;
    }
}

int CZEEIFGPClipUnit::IsMixedSelection(int objectType, char letter)
{
    // The cast yields null for an attribute that is not a text one, which gives the answer 0.
    auto* text = m_pAtt ? dynamic_cast<CVXIFGPTextAtt*>(m_pAtt->GetEngineAtt()) : nullptr;
    if (!text)
        return 0;
    int key = 0;
    // Type 0 means the pair names no value, and the engine is then not asked. Type 5 is asked for
    // as part 6; other types go through unchanged.
    const int type = ZE_MakeLogValueKey(objectType, letter, &key);
    // The engine addresses a value by the style part holding it.
    const int part = type == 5 ? 6 : type;
    return type ? text->IsMultiSelAtt(EVX_GPOBJ_CUNIT_TYPE(part), key) : 0;
}

int CZEEIFGPClipUnit::SetStyleUnit(int part, const CZELogGCUnit* unit)
{
    CVXIFGPObjUnitFeature* feature = GPFeature();
    std::unique_ptr<CZELogGCUnit> copy(unit ? unit->Clone() : nullptr);
    // Built from the clone, so the caller's unit is not handed on. Being declared later, it is
    // also destroyed before the clone. A null unit ends in code 2 below.
    std::unique_ptr<CVXLogObject> object(ZE_CreateLogObject(copy.get()));
    if (!feature || !object)
        return 2;
    const int result = feature->SetCurCUnitObject(EVX_GPOBJ_CUNIT_TYPE(part), object.get());
    // Only 0 and 4 lead to a refresh. Codes 1 and 3 also pass through ResultCode unchanged, but
    // leave the record as it was.
    if ((result == 0 || result == 4) && m_pAtt)
        m_pAtt->RefreshPart(part);
    return ResultCode(result);
}

CVXIFGPObjUnitFeature* CZEEIFGPClipUnit::GPFeature() const
{
    // Null when the unit has no feature or one of another class, so each caller checks the result
    // before using it.
    return dynamic_cast<CVXIFGPObjUnitFeature*>(GetFeature());
}

bool CZEEIFGPClipUnit::IsTextUnit() const
{
    int sub = -1;
    return GetUnit() && GetUnit()->GetUnitKind(&sub) == 7;
}

void CZEEIFGPClipUnit::SetPosType(int type)
{
    const int32_t value = ZE_LimitCode(type);
    SetCell(504, &value);
}

int CZEEIFGPClipUnit::SnapshotValues(CZEValueData* list)
{
    if (!list)
        return 0;
    // A failed copy leaves the list without an object but still lets the plain values be recorded.
    if (CZEGPObject* object = CopyEngineObject())
        list->SetObjectRef(kObjectKey, object);
    return CZEEIFUnit::SnapshotValues(list);
}

// Works in two passes. The loop loads the object and sets the entries whose old id was mapped; the
// base call then sets those already under a current id. Plain values thus come after the object
// when it is loaded from the same list.
void CZEEIFGPClipUnit::ApplyValues(const CZEValueData* list)
{
    if (!list)
        return;
    for (int i = 0; i < list->GetCount(); ++i) {
        const CZETypeValue* value = list->GetAt(i);
        if (value->m_nKey == kObjectKey && value->GetType() == ZE_VALUE_OBJPTR) {
            if (auto* object = dynamic_cast<const CZEGPObject*>(static_cast<const CQFObject*>(value->GetValueAddress())))
                LoadEngineObject(*object);
            continue;
        }
        // Lists of old titles carry old ids (111 for 600, ...).
        const int id = MapId(value->m_nKey);
        // Entries with an unchanged id are left to the base call, so they are not set twice. The
        // type must fit the new id, since SetCell gets only an address.
        if (id != value->m_nKey && TypeOf(id) == value->GetType())
            SetCell(id, value->GetValueAddress());
    }
    CZEEIFUnit::ApplyValues(list);
}

// Compares a snapshot with the engine's present state and keeps just the differences, each as a
// pair of present and earlier value. Without a snapshot the base builds a single record, and its
// virtual SnapshotValues call brings the object in there too. Null means that nothing changed or
// that the object could not be compared or copied.
CUndoValueData* CZEEIFGPClipUnit::MakeUndoData(const CZEValueData* snapshot, int marker)
{
    if (!snapshot)
        return CZEEIFUnit::MakeUndoData(nullptr, marker);
    auto pairs = std::make_unique<CUndoPairValueData>();
    for (int i = 0; i < snapshot->GetCount(); ++i) {
        const CZETypeValue* value = snapshot->GetAt(i);
        if (value->m_nKey != kObjectKey) {
            AddChangedValue(value->m_nKey, pairs.get(), value->GetValueAddress());
            continue;
        }
        const auto* before = dynamic_cast<const CZEGPObject*>(static_cast<const CQFObject*>(value->GetValueAddress()));
        // A fresh copy from the engine; it is freed here unless it differs and moves into the
        // pair.
        std::unique_ptr<CZEGPObject> now(CopyEngineObject());
        if (!now || !before)
            return nullptr;
        if (now->IsEqual(before))
            continue;
        std::unique_ptr<CZEGPObject> then(before->Clone());
        if (!then)
            return nullptr;
        // Both pointers become CQFObject first because ApplyUndoData reads the stored address back
        // as CQFObject before casting down. Release passes both copies to the record.
        pairs->AddPair(kObjectKey, static_cast<CQFObject*>(now.release()), static_cast<CQFObject*>(then.release()));
    }
    return pairs->GetCount() > 0 ? pairs.release() : nullptr;
}

void CZEEIFGPClipUnit::ApplyUndoData(CUndoValueData* record, int which)
{
    if (!record || !GetUnit() || !record->Select(which, 0))
        return;
    do {
        int length = 0;
        const void* data = record->GetSelectedValue(&length);
        // In a do loop, continue jumps to the condition, so SelectNext still runs and the walk
        // moves on.
        if (!data)
            continue;
        if (record->GetSelectedKey() == kObjectKey) {
            if (auto* object = dynamic_cast<const CZEGPObject*>(static_cast<const CQFObject*>(data)))
                LoadEngineObject(*object);
        } else {
            GetUnit()->SetValue(record->GetSelectedKey(), data, 0);
        }
    } while (record->SelectNext());
    record->ClearSelection();
}

// Takes the ids of kCommonValues plus the anchor mode 1, with 507 and 511 as floats and the others
// as whole numbers. Ids outside these lists are ignored, for example 601 on a picture.
void CZEEIFGPClipUnit::SetValueFromAttribute(int id, CZEProjAtt* attribute)
{
    if (!attribute)
        return;
    if (id == 507 || id == 511) {
        const float value = attribute->GetFloat();
        SetCell(id, &value);
    } else if (id == 1 || id == 502 || id == 503 || id == 505 || id == 506 || (id >= 508 && id <= 512 && id != 511)) {
        const int32_t value = attribute->GetInt();
        SetCell(id, &value);
    }
}

void CZEEIFGPClipUnit::SaveValues(CZEProjElement* element)
{
    CVXIFObjUnit* unit = GetUnit();
    if (!element || !unit)
        return;
    CZEEIFUnit::SaveValues(element);
    // The result of GetValue is not looked at: the cell starts at 0, and each listed value gets an
    // attribute whatever it holds. Only the anchor mode, written by the base call, may be absent.
    for (const SSavedValue& value : kCommonValues) {
        union {
            int32_t whole;
            float number;
        } cell {};
        unit->GetValue(value.id, &cell, 0);
        if (value.isFloat)
            element->SetVIDFloatAttribute(value.id, cell.number);
        else
            element->SetVIDAttribute(value.id, cell.whole);
    }
}

int CZEEIFGPClipUnit::SaveXml(CZEProjElement* element)
{
    if (!element || !element->GetElement() || !GetUnit())
        return 0;
    // The engine's kind is written here, not the number GetKind returns, which for a title is 1.
    element->SetIntAttribute("Type", IsTextUnit() ? 7 : 8);
    SaveValues(element);
    SavePlacement(*element);
    return SaveObjectXml(element);
}

int CZEEIFGPClipUnit::SaveXmlText(CZEXmlTextWriter& out, CZEProjElementOwner* owner)
{
    if (!GetUnit())
        return 0;
    out.IntAttribute("Type", IsTextUnit() ? 7 : 8);
    // A dozen values: written through a scratch element, the object as text.
    tinyxml2::XMLElement* scratch = out.NewScratchElement("CRCUnitArr");
    CZEProjElement values(scratch, owner);
    SaveValues(&values);
    SavePlacement(values);
    // Has to happen before the array opens, because XML attributes cannot follow a child element.
    out.PrintScratchContent(scratch);
    // "Count" precedes the object in text; an object not written fails the
    // save whatever the array says. The object's text (most of a title's)
    // is printed from its copy with the document, off the UI thread for a
    // backup.
    out.OpenElement("GPObjectArr");
    out.IntAttribute("Count", 1);
    // The object is copied now, so the deferred text shows the title as it is at this moment. The
    // result is held until the element is closed, which keeps the nesting right even on failure.
    const int written = ZE_DeferGPObjectXmlText(out, std::unique_ptr<CZEGPObject>(CopyEngineObject()), owner);
    out.CloseElement();
    return written;
}

int CZEEIFGPClipUnit::SaveObjectXml(CZEProjElement* element)
{
    std::unique_ptr<CZEProjElement> array = element ? element->InsertNewChild("GPObjectArr") : nullptr;
    if (!array)
        return 0;
    std::unique_ptr<CZEGPObject> object(CopyEngineObject());
    if (!object || !ZE_SaveGPObjectXml(array.get(), *object))
        return 0;
    array->SetIntAttribute("Count", 1);
    return 1;
}

int CZEEIFGPClipUnit::LoadXml(CZEProjElement* element)
{
    // Values are set before the object is looked for, so a 0 for a missing or unreadable object
    // does not take them back.
    if (!ReadValueAttributes(element))
        return 0;
    CZEProjElement array = element->FirstChild();
    return array.IsNamed("GPObjectArr") ? LoadObjectXml(&array) : 0;
}

int CZEEIFGPClipUnit::ReadValueAttributes(CZEProjElement* element)
{
    CZEProjAtt attribute = element ? element->Attributes() : CZEProjAtt(nullptr);
    if (!attribute.GetAttribute() || !GetUnit())
        return 0;
    const bool text = IsTextUnit();
    for (; attribute.GetAttribute(); attribute.Next()) {
        const int vid = attribute.GetVID();
        if (vid < 0)
            continue;
        // The mapped id picks the branch. On a title, old 111 becomes 600 and is read as a float;
        // old 142 becomes 510 and goes on to SetValueFromAttribute as a whole number.
        const int id = MapId(vid);
        if (id == 600 && !text) {
            const int32_t value = attribute.GetInt();
            SetCell(600, &value);
        } else if ((id == 600 || id == 601) && text) {
            const float value = attribute.GetFloat();
            SetCell(id, &value);
        } else {
            SetValueFromAttribute(id, &attribute);
        }
    }
    return 1;
}

int CZEEIFGPTextUnit::LoadFromObject(CZEGPText& text) { return LoadEngineObject(text); }

int CZEEIFGPTextUnit::LoadValueAttributes(CZEProjElement* element) { return ReadValueAttributes(element); }

int CZEEIFGPClipUnit::LoadObjectXml(CZEProjElement* element)
{
    const CZEProjElement child = element ? element->FirstChild() : CZEProjElement(nullptr);
    if (!child.GetElement())
        return 0;
    std::unique_ptr<CZEGPObject> object(ZE_LoadGPObjectXml(&child));
    // A title accepts only object type 1 and a picture only type 2. A mismatch ends here, before
    // the engine's object is touched.
    if (!object || object->GetType() != (IsTextUnit() ? 1 : 2))
        return 0;
    return LoadEngineObject(*object);
}

// ---- titles ----

int CZEEIFGPTextUnit::GetKind(int* sub) const
{
    if (sub)
        *sub = -1;
    // The program's own kind for a title; IsTextUnit tests the engine's kind, which is 7.
    return 1;
}

int CZEEIFGPTextUnit::LoadXml(CZEProjElement* element)
{
    const CZEProjElement first = element ? element->FirstChild() : CZEProjElement(nullptr);
    const bool current = first.IsNamed("GPObjectArr");
    // The old form is chosen only when the first child is not the object array and VID100 is
    // present. An element with neither takes the current path, which sets its values and returns
    // 0.
    return LoadXml(element, current || !element || !element->GetAttribute("VID100") ? 1 : 0);
}

int CZEEIFGPTextUnit::LoadXml(CZEProjElement* element, int form)
{
    return form == 0 ? LoadLegacyXml(element) : CZEEIFGPClipUnit::LoadXml(element);
}

CZEGPObject* CZEEIFGPTextUnit::CopyEngineObject() { return CopyFrom<CZEGPText>(GPFeature()); }

int CZEEIFGPTextUnit::LoadEngineObject(const CZEGPObject& object)
{
    // The shared interface passes a const object while the picker is built from a non-const text,
    // hence the cast. An object of another kind gives null and the result 0.
    auto* text = dynamic_cast<CZEGPText*>(const_cast<CZEGPObject*>(&object));
    CVXIFGPObjUnitFeature* feature = GPFeature();
    if (!text || !feature)
        return 0;
    CZEIEGPTextUnitPicker picker(text);
    feature->Load(&picker);
    return 1;
}

void CZEEIFGPTextUnit::GetPosition(float* x, float* y)
{
    float a = 0, b = 0;
    if (GetUnit()) {
        GetUnit()->GetValue(600, &a, 0);
        GetUnit()->GetValue(601, &b, 0);
    }
    if (x)
        *x = a;
    if (y)
        *y = b;
}

void CZEEIFGPTextUnit::SetPosition(float x, float y)
{
    SetCell(600, &x);
    SetCell(601, &y);
}

int CZEEIFGPTextUnit::GetText(CVXWString& out)
{
    // Emptied first, so a unit without a text feature leaves an empty string and not the caller's
    // old text.
    out.Empty();
    auto* feature = dynamic_cast<CVXIFGPTextUnitFeature*>(GetFeature());
    return feature ? feature->GetString(&out) : 0;
}

int CZEEIFGPTextUnit::SetFontValue(int kind, const VXWChar* face, int number, int first)
{
    CVXIFGPObjUnitFeature* feature = GPFeature();
    // A face is required only for kind 1; the other kinds ignore it.
    if (!feature || kind < 1 || kind > 3 || (kind == 1 && !face))
        return 2;
    CVXLogFontValue value;
    if (kind == 1)
        value.SetName(face);
    else if (kind == 2)
        value.SetHeight(number);
    else if (first) {
        // Kind 3 changes only the styles named in number. With bold and italic set and first 0,
        // both go to the disable calls below and underline is passed 0.
        value.SetEnableBold(number & EVX_FONT_BOLD);
        value.SetEnableItalic(number & EVX_FONT_ITALIC);
        value.SetEnableUnderline(number & EVX_FONT_UNDERLINE);
    } else {
        value.SetDisableBold(number & EVX_FONT_BOLD);
        value.SetDisableItalic(number & EVX_FONT_ITALIC);
        value.SetDisableUnderline(number & EVX_FONT_UNDERLINE);
    }
    const int result = feature->SetCurCUnitObjectValue(EVX_GPOBJ_CUNIT_FONT, &value);
    if ((result == 0 || result == 4) && m_pAtt)
        m_pAtt->RefreshPart(1);
    return ResultCode(result);
}

void CZEEIFGPTextUnit::SavePlacement(CZEProjElement& element)
{
    float x = 0, y = 0;
    GetPosition(&x, &y);
    element.SetVIDFloatAttribute(600, x);
    element.SetVIDFloatAttribute(601, y);
}

// ---- pictures ----

int CZEEIFGPImgUnit::GetKind(int* sub) const
{
    if (sub)
        *sub = -1;
    return 8;
}

CZEGPObject* CZEEIFGPImgUnit::CopyEngineObject() { return CopyFrom<CZEGPImg>(GPFeature()); }

int CZEEIFGPImgUnit::LoadEngineObject(const CZEGPObject& object)
{
    const auto* image = dynamic_cast<const CZEGPImg*>(&object);
    CVXIFGPObjUnitFeature* feature = GPFeature();
    if (!image || !feature)
        return 0;
    // The picker lives only for this call, and so does its hold on the caller's image.
    CZEIEGPImgUnitPicker picker(image);
    feature->Load(&picker);
    return 1;
}

void CZEEIFGPImgUnit::SavePlacement(CZEProjElement& element)
{
    int32_t repeat = 0;
    // Without a unit, 0 is written. The cell is whole here, unlike a title's float 600.
    if (GetUnit())
        GetUnit()->GetValue(600, &repeat, 0);
    element.SetVIDAttribute(600, repeat);
}
