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
constexpr const VXWChar* kDefaultFace = u"DejaVu Sans";
constexpr int32_t kDefaultHeight = 48;

} // namespace

CVXRGPTextUnit::CVXRGPTextUnit(CVXMIProducer* producer) : CVXRGPObjUnit(producer)
{
    std::unique_ptr<CVXGPText> text(new (std::nothrow) CVXGPText(this));
    CVXLogFont font(kDefaultFace, 0, kDefaultHeight);
    if (!text || !text->Create(&font)) {
        VXI_LogOut(EVX_LOG_ERROR, "text unit: the text object could not be made");
        return;
    }
    SetGPObject(std::move(text));
}

CVXGPText* CVXRGPTextUnit::GetText() const
{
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
    return GetText()->SetCurCUnitObject(part, object);
}

int CVXRGPTextUnit::ApplyObjectValue(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObjValue* value)
{
    return GetText()->SetCurCUnitObjectValue(part, value);
}
