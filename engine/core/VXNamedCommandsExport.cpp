// CVXNamedCommands: the commands on the encoder presets, the property bags
// and the export, served by the export controller.
#include <memory>

#include "VXExportCommands.h"
#include "VXIEObjProperty.h"
#include "VXMIProperty.h"
#include "VXNamedCommands.h"
#include "VXRClipProperty.h"

VXValue CVXNamedCommands::PresetName(VXValue value)
{
    CVXMIProperty* presets = VXExport_GetPresets();
    return VXValue::String(presets ? presets->GetName(value.intValue) : nullptr);
}

VXValue CVXNamedCommands::PresetCount(VXValue)
{
    CVXMIProperty* presets = VXExport_GetPresets();
    return VXValue::Int(presets ? presets->GetCount() : 0);
}

VXValue CVXNamedCommands::LoadPresets(VXValue value)
{
    VXExport_LoadPresets(value.string);
    return True();
}

VXValue CVXNamedCommands::IsEncodeStopped(VXValue)
{
    return VXValue::Int(VXExport_IsEncodeStopped());
}

VXValue CVXNamedCommands::SetPreview(VXValue value)
{
    VXExport_SetPreviewImages(value.boolValue);
    return True();
}

VXValue CVXNamedCommands::GetShowedFrameImage(VXValue value)
{
    // Without a record the answer is false, and nothing is said.
    auto* image = static_cast<SVX_IMGDATA*>(value.object);
    return VXValue::Bool(image && VXExport_GetShowedFrameImage(image) != 0);
}

VXValue CVXNamedCommands::EncodePlay(VXValue)
{
    VXExport_EncodePlay();
    return True();
}

VXValue CVXNamedCommands::EncodePause(VXValue)
{
    VXExport_EncodePause();
    return True();
}

VXValue CVXNamedCommands::GetExportFrameInfo(VXValue value)
{
    // Without a record the answer is false, and nothing is said.
    auto* info = static_cast<SVX_EXPORT_FRAME_INFO*>(value.object);
    return VXValue::Bool(info && VXExport_GetFrameInfo(info) != 0);
}

VXValue CVXNamedCommands::GetPresets(VXValue)
{
    CVXMIProperty* presets = VXExport_GetPresets();
    return VXValue::Object(NewBag(presets ? presets->GetPropertyHandle() : nullptr));
}

VXValue CVXNamedCommands::GetPreset(VXValue value)
{
    CVXMIProperty* presets = VXExport_GetPresets();
    void* preset = presets && value.string ? presets->GetData(value.string) : nullptr;
    return VXValue::Object(NewBag(static_cast<mlt_properties>(preset)));
}

VXValue CVXNamedCommands::PropertyNew(VXValue)
{
    return VXValue::Object(NewBag(nullptr));
}

CVXIFObjProperty* CVXNamedCommands::NewBag(mlt_properties properties)
{
    if (!properties)
        return new CVXIEObjProperty;
    // The bag shares the list (a reference of its own) and marks it as its own.
    auto* bag = new CVXRClipProperty(std::make_unique<CVXMIProperty>(properties, 1));
    auto* answer = new CVXIEObjProperty(bag);
    bag->Release();
    return answer;
}
