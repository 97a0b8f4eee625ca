/*
 * Holds a rich text whose position lives in the producer's properties instead of the object's
 * offset. The constructor makes the text and hands it over through the base; ids 600 to 603 then
 * go to the producer and the rest fall through to the base. Pickers, loading, attributes and style
 * changes work on the CVXGPText, which is absent when its creation failed, so they test for it or
 * rely on the base having done so.
 */
#include "VXRGPTextUnit.h"

#include <memory>
#include <new>

#include "VXGPText.h"
#include "VXIEGPObjAtt.h"
#include "VXIEGPUnitPicker.h"
#include "VXLog.h"
#include "VXLogFont.h"
#include "VXMIProducer.h"
#include "VXServiceLock.h"

namespace {

// A new title starts as one empty line in this font.
constexpr const VXWChar* kDefaultFace = u"나눔고딕";
constexpr int32_t kDefaultHeight = 100;

} // namespace

CVXRGPTextUnit::CVXRGPTextUnit(CVXMIProducer* producer) : CVXRGPObjUnit(producer)
{
    std::unique_ptr<CVXGPText> text(new (std::nothrow) CVXGPText(this));
    CVXLogFont font(kDefaultFace, 0, kDefaultHeight);
    // A failure is only logged: the unit lives on without an object, and later requests for a
    // picker or an attribute object give null.
    if (!text || !text->Create(&font)) {
        VXI_LogOut(EVX_LOG_ERROR, "text unit: the text object could not be made");
    } else {
        // The text producer lays the text out on its own page when it gets it.
        SetGPObject(std::move(text), producer && producer->GetPropertyHandle() ? producer->GetInt("max_tex_size") : 0);
        // This has to follow SetGPObject, since AttachObject sends nothing while the unit has no
        // object.
        AttachObject();
    }
    const int editMode = 0;
    // This runs even when the text could not be made, because "Edit.Mode" belongs to the producer.
    SetValue(513, &editMode, 0);
}

CVXRObjUnit* CVXRGPTextUnit::Clone(CVXMIProducer* producer)
{
    // The constructor gives the clone a default text of its own, which CopyValues needs as the
    // target of the copy.
    auto* clone = new (std::nothrow) CVXRGPTextUnit(producer);
    if (clone)
        clone->CopyValues(this);
    return clone;
}

void CVXRGPTextUnit::CopyValues(CVXRObjUnit* source)
{
    auto* from = dynamic_cast<CVXRGPTextUnit*>(source);
    // Tested before the base copy, which by itself would accept any graphic unit as source, a
    // picture included.
    if (!from)
        return;
    CVXRGPObjUnit::CopyValues(source);
    CVXMIProducer* producer = GetProducer();
    CVXMIProducer* other = from->GetProducer();
    if (producer && other && producer->GetPropertyHandle() && other->GetPropertyHandle()) {
        producer->Set("pos_x", double(other->GetFloat("pos_x")));
        producer->Set("pos_y", double(other->GetFloat("pos_y")));
    }
}

void CVXRGPTextUnit::SetPosType(int type)
{
    // The text producer places text by "pos_x" and "pos_y".
    CVXGPText* text = GetText();
    // The qualified name selects CVXGPObject's own version of the call, and an unchanged alignment
    // is not set again.
    if (text && type != text->GetPosType())
        text->CVXGPObject::SetPosType(static_cast<EVX_POS_TYPE>(type));
}

int CVXRGPTextUnit::GetValue(int id, void* out, int flag)
{
    static const char* const kProperties[] = {"pos_x", "pos_y", "FBoxCX", "FBoxCY"};
    if (id >= 600 && id <= 603) {
        CVXMIProducer* producer = GetProducer();
        if (!out || !producer || !producer->GetPropertyHandle())
            return 0;
        *static_cast<float*>(out) = float(producer->GetDouble(kProperties[id - 600]));
        return 1;
    }
    return CVXRGPObjUnit::GetValue(id, out, flag);
}

int CVXRGPTextUnit::SetValueLocked(int id, const void* in, int flag)
{
    if (id == 602 || id == 603)
        return 0; // the text producer writes the box size
    if (id == 600 || id == 601) {
        CVXMIProducer* producer = GetProducer();
        if (!producer || !producer->GetPropertyHandle())
            return 0;
        // The answer is that of the position write; the mark that follows does not affect it.
        const int set = producer->Set(id == 600 ? "pos_x" : "pos_y", double(*static_cast<const float*>(in)));
        producer->Set("pos_changed", 1);
        return set;
    }
    return CVXRGPObjUnit::SetValueLocked(id, in, flag);
}

CVXGPText* CVXRGPTextUnit::GetText() const
{
    // The cast relies on this class handing only a CVXGPText to SetGPObject.
    return static_cast<CVXGPText*>(GetGPObject());
}

int CVXRGPTextUnit::GetUnitKind(int* subKind)
{
    if (subKind)
        *subKind = -1;
    return 7;
}

CVXIFGPObjUnitPicker* CVXRGPTextUnit::CreatePicker()
{
    CVXGPText* text = GetText();
    return text ? new (std::nothrow) CVXIEGPTextUnitPicker(this, text) : nullptr;
}

void CVXRGPTextUnit::Load(CVXIFGPObjUnitPicker* picker)
{
    CVXGPText* text = GetText();
    if (!text || !picker)
        return;
    CVXServiceLock lock(GetProducer());
    // The text's answer also reflects its alignment, so it is not a verdict.
    text->Load(picker);
}

CVXIFGPObjAtt* CVXRGPTextUnit::NewAtt()
{
    CVXGPText* text = GetText();
    return text ? new (std::nothrow) CVXIEGPTextAtt(this, text) : nullptr;
}

int CVXRGPTextUnit::ApplyObject(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObject* object)
{
    // No null test is needed: the base answers 2 without an object before it gets here, and it
    // holds both locks during the call.
    return GetText()->SetCurCUnitObject(part, object);
}

int CVXRGPTextUnit::ApplyObjectValue(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObjValue* value)
{
    return GetText()->SetCurCUnitObjectValue(part, value);
}
