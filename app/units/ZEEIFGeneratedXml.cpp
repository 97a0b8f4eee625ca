/*
 * Saves and loads units from the id and type table that GetValueIds returns, so such a unit needs
 * no XML code of its own. Saving walks the table and hands each value to a small writer, either
 * for an element tree or for streamed text. Loading walks the attributes instead and looks each id
 * up in the table. The motion image unit adds its own steps around this: an anchor reset before
 * loading, and an engine update after it.
 */
#include <memory>

#include "VXIFObjUnit.h"
#include "ZEEIFUnitKinds.h"
#include "ZEGPObject.h"
#include "ZEProjElement.h"
#include "ZEValueData.h"
#include "ZEXmlTextWriter.h"

namespace {

// Hands write each value the unit saves with its engine cell, in the saved
// order: the tree and the text writers write the same values.
template <class Write>
void ForEachSavedValue(CZEEIFUnit& unit, Write&& write)
{
    CVXIFObjUnit* engine = unit.GetUnit();
    if (!engine)
        return;
    for (const SZE_UNIT_VALUE_ID& value : unit.GetValueIds()) {
        if (!value.saved)
            continue;
        // Written whatever the value, 0 included: a failed read writes 0.
        union {
            int32_t whole;
            float pair[2];
        } cell {};
        engine->GetValue(value.id, &cell, 0);
        // Points and sizes share one two-number form; the table's type tells them apart on
        // loading. Types not named here are written as whole numbers.
        switch (value.type) {
        case ZE_VALUE_FLOAT: write.Float(value.id, cell.pair[0]); break;
        case ZE_VALUE_FPOINT:
        case ZE_VALUE_FSIZE: write.Point(value.id, cell.pair[0], cell.pair[1]); break;
        default:
            // The anchor mode is saved as on or off.
            write.Whole(value.id, value.id == 1 ? (cell.whole == 1 ? 1 : 0) : cell.whole);
            break;
        }
    }
}

// ForEachSavedValue calls Float, Point and Whole by name, so both writers must offer all three. A
// new value form needs a method in each, or the two outputs drift apart.
struct STreeValues {
    CZEProjElement& element;
    void Float(int id, float value) { element.SetVIDFloatAttribute(id, value); }
    void Point(int id, float x, float y) { element.SetVIDFPointAttribute(id, x, y); }
    void Whole(int id, int32_t value) { element.SetVIDAttribute(id, value); }
};

struct STextValues {
    CZEXmlTextWriter& out;
    void Float(int id, float value) { out.VIDFloatAttribute(id, value); }
    void Point(int id, float x, float y) { out.VIDFPointAttribute(id, x, y); }
    void Whole(int id, int32_t value) { out.VIDAttribute(id, value); }
};

} // namespace

int ZE_SaveGeneratedUnit(CZEEIFUnit& unit, CZEProjElement* element, int kind)
{
    if (!element || !element->GetElement())
        return 0;
    // Stays -1 if GetKind sets no sub-kind, and is then saved as such.
    int sub = -1;
    unit.GetKind(&sub);
    element->SetIntAttribute("Type", kind);
    element->SetIntAttribute("ID", sub);
    // Goes through the virtual SaveValues, while the text version walks the table directly. A unit
    // whose SaveValues writes something else would save differently in the two forms.
    unit.SaveValues(element);
    return 1;
}

void ZE_SaveGeneratedValues(CZEEIFUnit& unit, CZEProjElement* element)
{
    if (element)
        ForEachSavedValue(unit, STreeValues {*element});
}

int ZE_SaveGeneratedUnitText(CZEEIFUnit& unit, CZEXmlTextWriter& out, int kind)
{
    int sub = -1;
    unit.GetKind(&sub);
    out.IntAttribute("Type", kind);
    out.IntAttribute("ID", sub);
    ForEachSavedValue(unit, STextValues {out});
    return 1;
}

// Sets the values the element names and leaves the others as they are. An id missing from the
// table is skipped. The saved flag is not tested, so an attribute for a value no longer saved is
// still read.
void ZE_LoadGeneratedUnit(CZEEIFUnit& unit, CZEProjElement* element)
{
    CVXIFObjUnit* engine = unit.GetUnit();
    CZEProjAtt attribute = element ? element->Attributes() : CZEProjAtt(nullptr);
    if (!engine || !attribute.GetAttribute())
        return;
    const std::vector<SZE_UNIT_VALUE_ID>& ids = unit.GetValueIds();
    for (; attribute.GetAttribute(); attribute.Next()) {
        const int id = attribute.GetVID();
        for (const SZE_UNIT_VALUE_ID& value : ids) {
            if (value.id != id)
                continue;
            // Each value in its own type: the engine reads the layout the id implies.
            if (value.type == ZE_VALUE_FLOAT) {
                const float number = attribute.GetFloat();
                engine->SetValue(id, &number, 0);
            } else if (value.type == ZE_VALUE_FPOINT || value.type == ZE_VALUE_FSIZE) {
                float pair[2] = {0, 0};
                attribute.GetFPoint(pair[0], pair[1]);
                engine->SetValue(id, pair, 0);
            } else {
                const int32_t whole = attribute.GetInt();
                engine->SetValue(id, &whole, 0);
            }
            // Ends the table search only; the outer loop goes on to the next attribute.
            break;
        }
    }
}

int CZEEIFMotionImgUnit::LoadXml(CZEProjElement* element)
{
    // A file written before the centre anchor was saved holds none: off.
    if (GetUnit() && element && element->FirstAttribute())
        SetAnchored(0);
    // Has to follow the reset: a saved anchor value of 1 switches the anchor on again here. The
    // result is 1 even when no attribute was read.
    return LoadValues(element);
}

int CZEEIFMotionImgUnit::LoadValues(CZEProjElement* element)
{
    ReadValueAttributes(element);
    return 1;
}

void CZEEIFMotionImgUnit::ReadValueAttributes(CZEProjElement* element)
{
    if (!GetUnit() || !element || !element->FirstAttribute())
        return;
    ZE_LoadGeneratedUnit(*this, element);
    // Once, after all values are in, and not after each one.
    GetUnit()->UpdateData();
}

void CZEEIFMotionImgUnit::ApplyValues(const CZEValueData* list)
{
    CZEEIFUnit::ApplyValues(list);
    // The base call only sets values; the refresh comes after the whole list.
    if (list && GetUnit())
        GetUnit()->Refresh(1);
}

namespace {
// Gives 0 without a unit, which callers cannot tell from a stored 0.
int ValueOf(CVXIFObjUnit* unit, int id)
{
    int32_t value = 0;
    if (unit)
        unit->GetValue(id, &value, 0);
    return value;
}
} // namespace

// These eases have ids of their own, 105 and 109, where titles and pictures use 506 and 510. The
// position type below is likewise 114 and not 504.
int CZEEIFMotionImgUnit::GetEnterEase() { return ValueOf(GetUnit(), 105); }
int CZEEIFMotionImgUnit::GetOutEase() { return ValueOf(GetUnit(), 109); }

void CZEEIFMotionImgUnit::SetPosType(int type)
{
    const int32_t value = ZE_LimitCode(type);
    SetCell(114, &value);
}

int CZEEIFMotionImgUnit::IsAnchored()
{
    int32_t value = 0;
    // Needs a unit, a successful read and exactly 1, the same rule saving applies.
    return GetUnit() && GetUnit()->GetValue(1, &value, 0) && value == 1 ? 1 : 0;
}

void CZEEIFMotionImgUnit::SetAnchored(int anchored)
{
    // Any number but 1 switches the anchor off, so 5 is stored as 0.
    const int32_t value = anchored == 1 ? 1 : 0;
    SetCell(1, &value);
}
