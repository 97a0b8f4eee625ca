/*
 * Puts a still picture on a producer as a render unit. The constructor makes an empty picture
 * object and attaches it; Load then fills it from a picker, gives a producer without a length one,
 * and fits the picture to the page. Ids 600 and 601 are handled here and others go to the base
 * class, while pickers, attributes and part changes all work on the one picture object.
 */
#include "VXRGPImgUnit.h"

#include <cmath>
#include <memory>
#include <new>

#include "VXEngineHandler.h"
#include "VXGPImg.h"
#include "VXIEGPObjAtt.h"
#include "VXIEGPUnitPicker.h"
#include "VXInterface.h"
#include "VXLog.h"
#include "VXMIProducer.h"
#include "VXMotionData.h"
#include "VXServiceLock.h"

namespace {

// The host's value store: kind 4 holds the default durations; value 17 is
// the still picture's, in seconds.
constexpr int kDurationKind = 4;
constexpr int kStillSecondsKey = 17;
constexpr int kDefaultStillSeconds = 4;

} // namespace

CVXRGPImgUnit::CVXRGPImgUnit(CVXMIProducer* producer) : CVXRGPObjUnit(producer)
{
    std::unique_ptr<CVXGPImg> img(new (std::nothrow) CVXGPImg(this));
    // The unit then lives on without a picture, which is why GetImg can return null.
    if (!img) {
        VXI_LogOut(EVX_LOG_ERROR, "picture unit: the picture object could not be made");
        return;
    }
    img->Create(nullptr);
    SetGPObject(std::move(img));
    UpdatePageRes();
    AttachObject();
}

CVXRObjUnit* CVXRGPImgUnit::Clone(CVXMIProducer* producer)
{
    auto* clone = new (std::nothrow) CVXRGPImgUnit(producer);
    if (clone)
        clone->CopyValues(this);
    return clone;
}

int CVXRGPImgUnit::GetValue(int id, void* out, int flag)
{
    if (id == 600 || id == 601) {
        CVXMotionData* motion = GetMotion();
        CVXGPImg* img = GetImg();
        // Each id needs only its own object: 600 the motion data, 601 the picture.
        if (!out || (id == 600 ? !motion : !img))
            return 0;
        *static_cast<int*>(out) = id == 600 ? motion->GetRepeat() : img->IsFixedRatio();
        return 1;
    }
    return CVXRGPObjUnit::GetValue(id, out, flag);
}

int CVXRGPImgUnit::SetValueLocked(int id, const void* in, int flag)
{
    const int value = *static_cast<const int*>(in);
    if (id == 600) {
        if (!GetMotion())
            return 0;
        GetMotion()->SetRepeat(value);
        return 1;
    }
    if (id == 601) {
        CVXGPImg* img = GetImg();
        // Id 601 is written on the picture's attribute object, though GetValue reads it through
        // the picture.
        auto* att = img ? static_cast<CVXGPImgAtt*>(img->GetObjAtt()) : nullptr;
        if (!att)
            return 0;
        att->m_nFixedRatio = value;
        return 1;
    }
    return CVXRGPObjUnit::SetValueLocked(id, in, flag);
}

CVXGPImg* CVXRGPImgUnit::GetImg() const
{
    return static_cast<CVXGPImg*>(GetGPObject());
}

int CVXRGPImgUnit::GetUnitKind(int* subKind)
{
    if (subKind)
        *subKind = -1;
    return 8;
}

CVXIFGPObjUnitPicker* CVXRGPImgUnit::CreatePicker()
{
    CVXGPImg* img = GetImg();
    return img ? new (std::nothrow) CVXIEGPImgUnitPicker(this, img) : nullptr;
}

int CVXRGPImgUnit::StillSeconds()
{
    int seconds = kDefaultStillSeconds;
    // A failed query returns the constant and not the variable, which the call may have changed.
    if (!g_pEngIFHandler || !g_pEngIFHandler->GetExportValue(kDurationKind, kStillSecondsKey, &seconds))
        return kDefaultStillSeconds;
    return seconds;
}

int CVXRGPImgUnit::PictureLength(int64_t durationUs, int seconds, double fps)
{
    // A known duration wins: 2,500,000 us at 30 fps gives 75 frames. Without one, 4 seconds at
    // 29.97 fps is 119.88, rounded to 120.
    const double frames = durationUs > 0 ? std::nearbyint(double(durationUs) * fps / 1000000.0)
                                         : std::round(double(seconds) * fps);
    // A clip of no frames would end before it starts (out -1).
    if (!(frames >= 1.0))
        return 1;
    // Capped first, as converting a double beyond int's range is undefined.
    return frames > 2147483647.0 ? 2147483647 : int(frames);
}

void CVXRGPImgUnit::Load(CVXIFGPObjUnitPicker* picker)
{
    CVXGPImg* img = GetImg();
    if (!img)
        return;
    {
        // The lock covers only the load and is released before the placement and length steps.
        CVXServiceLock lock(GetProducer());
        img->Load(picker);
    }
    // A unit placed before (a clone, a project) keeps its placement.
    if (GetObjSize().width > 0 && GetObjSize().height > 0) {
        SyncMotion();
        return;
    }
    CVXMIProducer* producer = GetProducer();
    // Only a length of 0 is filled in, so one set earlier stays.
    if (producer && producer->GetPropertyHandle() && producer->GetInt("length") == 0) {
        const int length = PictureLength(img->GetDuration(), StillSeconds(), producer->GetFPS());
        // "out" is the last frame, counted from 0: 75 frames end at 74.
        producer->Set("out", length - 1);
        producer->Set("length", length);
    }
    {
        CVXServiceLock lock(GetProducer());
        UpdatePageRes();
    }
    // Comes last, once the page size has been read again for the loaded picture.
    FitToPage();
}

CVXIFGPObjAtt* CVXRGPImgUnit::NewAtt()
{
    CVXGPImg* img = GetImg();
    return img ? new (std::nothrow) CVXIEGPImgAtt(this, img) : nullptr;
}

int CVXRGPImgUnit::ApplyObject(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObject* object)
{
    // Needs the picture object made by the constructor; the part change is passed straight to it.
    return GetImg()->SetCurCUnitObject(part, object);
}

int CVXRGPImgUnit::ApplyObjectValue(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObjValue* value)
{
    return GetImg()->SetCurCUnitObjectValue(part, value);
}
