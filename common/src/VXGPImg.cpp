/*
 * Implements a page object that shows one image, still or animated. Create installs the attributes
 * that carry the image and its placement, and the other calls work through them. Drawing and
 * measuring borrow an image unit and give it back before returning. Loading, setting the image or
 * moving the frame marks the object invalid, and Draw clears the mark.
 */
#include "VXGPImg.h"

#include <cmath>
#include <memory>
#include <new>

#include "VXGCUnit.h"
#include "VXGPDC.h"
#include "VXGPUnitPicker.h"
#include "VXLogImg.h"

CVXGPImgAtt::CVXGPImgAtt(CVXGPObject* owner) : CVXGPObjAtt(owner, ST_FPOINT{0.0f, 0.0f}, CVXFSize(0.5f, 0.5f)) {}

int CVXGPImgAtt::LoadObjects(CVXIFGPObjUnitPicker* picker)
{
    if (!picker)
        return 0;
    std::unique_ptr<CVXLogObject> image(picker->GetCUnitObject(EVX_GPOBJ_CUNIT_IMAGE));
    if (!image)
        return 0;
    // The picked image is deleted when this method returns, so SetObject must not be left
    // depending on the pointer.
    SetObject(EVX_GPOBJ_CUNIT_IMAGE, image.get());
    return 1;
}

int CVXGPImgAtt::LoadPlacement(CVXIFGPObjUnitPicker* picker)
{
    if (!picker)
        return 0;
    CVXGPObjAtt::LoadPlacement(picker);
    // Only an image picker knows the flag; another keeps what is set.
    if (auto* imagePicker = dynamic_cast<CVXIFGPImgUnitPicker*>(picker))
        m_nFixedRatio = imagePicker->IsFixedRatio();
    return m_nFixedRatio;
}

// Starts over with fresh attributes. A null image still returns 1 and leaves an empty object that
// Load can fill, since Load needs the attributes to exist.
int CVXGPImg::Create(CVXLogImg* image)
{
    Delete();
    SetObjAtt(std::make_unique<CVXGPImgAtt>(this));
    if (image && GetObjAtt()->SetObject(EVX_GPOBJ_CUNIT_IMAGE, image))
        SetInvalidData(1);
    return 1;
}

int CVXGPImg::IsFixedRatio() const { return ImgAtt() ? ImgAtt()->m_nFixedRatio : 1; }

// Returns 0 when the object was set and 2 when it was not, unlike the methods here that return 1
// for success.
int CVXGPImg::SetCurCUnitObject(EVX_GPOBJ_CUNIT_TYPE type, CVXLogObject* object)
{
    if (!GetObjAtt() || !GetObjAtt()->SetObject(type, object))
        return 2;
    SetInvalidData(1);
    return 0;
}

int CVXGPImg::SetCurCUnitObjectValue(EVX_GPOBJ_CUNIT_TYPE, CVXLogObjValue*) { return 2; }

int CVXGPImg::Load(CVXIFGPObjUnitPicker* picker)
{
    if (!picker || !GetObjAtt())
        return 0;
    CVXGPObject::Load(picker);
    if (!GetObjAtt()->Load(picker))
        return 0;
    SetInvalidData(1);
    return 1;
}

void CVXGPImg::Draw(CVXGPDC* dc, const ST_FRECT& rect)
{
    CVXRGPUnitAtt* att = GetObjAtt() ? GetObjAtt()->GetUnitAtt() : nullptr;
    if (CVXGCImage* unit = att ? att->GetGCImage() : nullptr) {
        // The casts cut toward zero, so an edge at 10.9 becomes 10 and one at -0.5 becomes 0.
        if (dc)
            dc->DrawImage(ST_RECT{int32_t(rect.left), int32_t(rect.top), int32_t(rect.right), int32_t(rect.bottom)},
                          unit);
        att->ReleaseGCImage(unit);
    }
    SetInvalidData(0);
}

// Carries over only the image: Create gives the copy new attributes, so its placement and ratio
// flag start from their defaults. The caller owns the copy.
CVXGPObject* CVXGPImg::Clone()
{
    if (!GetObjAtt())
        return nullptr;
    auto* copy = new (std::nothrow) CVXGPImg(nullptr);
    if (copy)
        copy->Create(dynamic_cast<CVXLogImg*>(GetObjAtt()->GetObject(EVX_GPOBJ_CUNIT_IMAGE)));
    return copy;
}

int CVXGPImg::CopyData(CVXGPObject* other)
{
    if (!other || !GetObjAtt() || !other->GetObjAtt())
        return 0;
    GetObjAtt()->CopyData(other->GetObjAtt());
    return 1;
}

void CVXGPImg::GetUnitSize(CVXSize& size)
{
    size.Empty();
    CVXRGPUnitAtt* att = GetObjAtt() ? GetObjAtt()->GetUnitAtt() : nullptr;
    CVXGCImage* unit = att ? att->GetGCImage() : nullptr;
    if (!unit)
        return;
    if (CVXImage* image = unit->GetObject()) {
        const ST_SIZE current = image->GetSize();
        // A size with one side zero, such as 640 by 0, is reported as empty.
        if (current.width != 0 && current.height != 0)
            size = current;
    }
    att->ReleaseGCImage(unit);
}

// Maps a frame past the end back into the clip. The duration is in microseconds: 2000000 at 30 fps
// gives 60 frames, so frame 65 becomes 5 when looping and 59 otherwise. Negative frames are passed
// on unchanged.
int CVXGPImg::SetCurFrame(int frame, float fps, int extra, int loop)
{
    if (!GetObjAtt())
        return 0;
    const int64_t duration = GetObjAtt()->GetDuration();
    if (duration > 1) {
        // Halves to even, as the default rounding mode does.
        const float count = std::nearbyint(float(duration) * fps / 1000000.0f);
        // No whole frame (a very short clip, a zero rate) or no int count:
        // nothing to map to, the frame passes unchanged.
        const int frames = (count >= 1.0f && count < 2147483520.0f) ? int(count) : 0;
        if (frames > 0 && frame >= frames)
            frame = loop ? frame % frames : frames - 1;
    }
    if (!GetObjAtt()->SetCurFrame(frame, fps, extra))
        return 0;
    SetInvalidData(1);
    return 1;
}

int64_t CVXGPImg::GetDuration() { return GetObjAtt() ? GetObjAtt()->GetDuration() : -1; }
