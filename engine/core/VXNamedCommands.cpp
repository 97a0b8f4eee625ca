// CVXNamedCommands: the command table and the commands on the preview, its
// profiles and the timeline.
#include "VXNamedCommands.h"

#include <algorithm>
#include <memory>

extern "C" {
#include <libavutil/rational.h>
}

#include "VXEngine.h"
#include "VXGLController.h"
#include "VXIFObject.h"
#include "VXMIConsumer.h"
#include "VXMIProfile.h"
#include "VXMIProperty.h"
#include "VXMultiTrack.h"
#include "VXRProducer.h"
#include "VXTrack.h"

CVXGLController* CVXNamedCommands::Controller()
{
    return g_pVXEngine ? g_pVXEngine->GetController() : nullptr;
}

const char* CVXNamedCommands::HWEncoderName(int index)
{
    switch (index) {
    case 2:
        return "h264_nvenc";
    case 3:
        return "h264_qsv";
    default:
        return "";
    }
}

const char* CVXNamedCommands::CodecName(int index)
{
    return index == 1 ? "libx264" : "";
}

std::vector<CVXNamedCommands::Entry> CVXNamedCommands::Table(std::vector<std::string>& hwEncoders,
                                                             const std::set<std::string>& codecNames)
{
    // "BackupPosition" keeps the position that "RestorePosition" seeks to.
    auto savedPosition = std::make_shared<int>(0);
    return {
        {"Flush", Flush},
        {"BackupProfile", BackupProfile},
        {"BackupPosition",
         [savedPosition](VXValue) {
             CVXGLController* controller = Controller();
             if (CVXRProducer* shown = controller ? controller->GetShownProducer() : nullptr)
                 *savedPosition = std::min(shown->GetPosition(), shown->GetLength());
             return True();
         }},
        {"RestorePosition",
         [savedPosition](VXValue) {
             if (CVXGLController* controller = Controller())
                 controller->Seek(*savedPosition);
             return True();
         }},
        {"SetFPS", SetFPS},
        {"SelectCustomProfile", SelectCustomProfile},
        {"CustomProfileName", CustomProfileName},
        {"CustomProfileCount", CustomProfileCount},
        {"PresetName", PresetName},
        {"PresetCount", PresetCount},
        {"GetPresets", GetPresets},
        {"GetPreset", GetPreset},
        {"PropertyNew", PropertyNew},
        {"PropertyExport", PropertyNew},
        {"GetEnv", GetEnv},
        {"LoadPresets", LoadPresets},
        {"IsEncodeStopped", IsEncodeStopped},
        {"SetClipWarpSpeed", SetClipWarpSpeed},
        {"CalcAspectRatio", CalcAspectRatio},
        {"GetShowedFrameImage", GetShowedFrameImage},
        {"EncodePlay", EncodePlay},
        {"EncodePause", EncodePause},
        {"CheckHWCodec",
         [&hwEncoders](VXValue value) {
             const char* name = HWEncoderName(value.intValue);
             return VXValue::Bool(std::find(hwEncoders.begin(), hwEncoders.end(), name) !=
                                  hwEncoders.end());
         }},
        {"CheckCodec",
         [&codecNames](VXValue value) {
             return VXValue::Bool(codecNames.count(CodecName(value.intValue)) != 0);
         }},
        {"SetPreview", SetPreview},
        {"AddHWCodec",
         [&hwEncoders](VXValue value) {
             // Without a name nothing is added, and nothing said.
             if (value.string)
                 hwEncoders.emplace_back(value.string);
             return True();
         }},
        {"GetExportFrameInfo", GetExportFrameInfo},
    };
}

// --- Preview and profiles ---

VXValue CVXNamedCommands::Flush(VXValue)
{
    CVXGLController* controller = Controller();
    if (CVXMIConsumer* consumer = controller ? controller->GetConsumer() : nullptr)
        consumer->Purge();
    return True();
}

VXValue CVXNamedCommands::BackupProfile(VXValue)
{
    if (CVXGLController* controller = Controller())
        controller->BackupProfile();
    return True();
}

VXValue CVXNamedCommands::SetFPS(VXValue value)
{
    CVXGLController* controller = Controller();
    if (!controller)
        return True();
    controller->GetPreviewProfile()->SetFPS(value.doubleValue);
    // The consumer takes the rate when it starts; the start is bounded and
    // logs a consumer that does not report in.
    if (controller->GetConsumer()) {
        controller->StopConsumer();
        controller->StartConsumer();
    }
    return True();
}

VXValue CVXNamedCommands::SelectCustomProfile(VXValue value)
{
    CVXGLController* controller = Controller();
    if (!controller)
        return VXValue::Bool(false);
    controller->BackupProfile();
    CVXMIProperty* list = controller->GetProfileList();
    auto profile = list && value.string ? static_cast<mlt_properties>(list->GetData(value.string)) : nullptr;
    if (!profile)
        return VXValue::Bool(false);
    controller->GetPreviewProfile()->Update(profile);
    // Stop lets go of the lock while it joins the consumer, whose thread may
    // be waiting for it to show a frame.
    CVXControllerLock lock(controller->GetMutex());
    controller->Stop(1);
    return True();
}

VXValue CVXNamedCommands::CustomProfileName(VXValue value)
{
    CVXGLController* controller = Controller();
    CVXMIProperty* list = controller ? controller->GetProfileList() : nullptr;
    return VXValue::String(list ? list->GetName(value.intValue) : nullptr);
}

VXValue CVXNamedCommands::CustomProfileCount(VXValue)
{
    CVXGLController* controller = Controller();
    CVXMIProperty* list = controller ? controller->GetProfileList() : nullptr;
    return VXValue::Int(list ? list->GetCount() : 0);
}

VXValue CVXNamedCommands::GetEnv(VXValue value)
{
    return VXValue::String(value.string ? mlt_environment(value.string) : nullptr);
}

VXValue CVXNamedCommands::SetClipWarpSpeed(VXValue value)
{
    auto* handle = static_cast<CVXIFObject*>(value.Element(0).object);
    auto* track = handle ? static_cast<CVXTrack*>(handle->GetObject(EVX_IFOBJ_TRACK)) : nullptr;
    if (!Controller() || !g_pVXEngine->GetTimeline() || !track)
        return True();
    track->ApplyClipSpeed(value.Element(1).intValue, value.Element(2).intValue, value.Element(3).intValue,
                          value.Element(4).boolValue, value.Element(5).boolValue);
    return True();
}

VXValue CVXNamedCommands::CalcAspectRatio(VXValue value)
{
    const AVRational ratio = av_d2q(value.doubleValue, 300);
    VXValue result = VXValue::Array(2);
    result.array[0] = VXValue::Int(ratio.num);
    result.array[1] = VXValue::Int(ratio.den);
    return result;
}
