/*
 * Works out where aligned objects sit in a page, asks the engine for the page size, and reads or
 * writes single motion values through untyped pointers. The two motion functions mirror each other
 * case by case, so a value added to one needs its partner in the other. None of them keeps state
 * between calls.
 */
#include "VXRPlacement.h"

#include "VXEngineHandler.h"
#include "VXInterface.h"
#include "VXMotionData.h"

ST_FPOINT VXRender_AlignedOffset(int alignment, float w, float h, ST_SIZE page)
{
    ST_FPOINT offset;
    if (page.width <= 0 || page.height <= 0)
        return offset;
    const float pageW = float(page.width), pageH = float(page.height);
    // On a 1920 x 1080 page, a 960 x 540 object gets (0.25, 0.25) at alignment 5 and (0.5, 0.5) at
    // 9. An object wider than the page gets a negative x when centred: 3840 wide gives -0.5.
    // Alignments 1, 4 and 7 leave x as it started.
    if (alignment == 2 || alignment == 5 || alignment == 8)
        offset.x = 0.5f - w * 0.5f / pageW;
    else if (alignment == 3 || alignment == 6 || alignment == 9)
        offset.x = 1.0f - w / pageW;
    if (alignment == 4 || alignment == 5 || alignment == 6)
        offset.y = 0.5f - h * 0.5f / pageH;
    else if (alignment == 7 || alignment == 8 || alignment == 9)
        offset.y = 1.0f - h / pageH;
    return offset;
}

ST_SIZE VXRender_PageSize()
{
    int size[2] = {0, 0};
    if (g_pEngIFHandler)
        g_pEngIFHandler->GetPreviewSize(size, nullptr);
    return {size[0], size[1]};
}

int VXRender_GetMotionValue(const CVXMotionData* motion, EVXMotionValue value, void* out)
{
    if (!motion || !out)
        return 0;
    // Two views of the same cell; value decides which one is written, so out must point to a float
    // for the two durations and to an int otherwise.
    auto* i = static_cast<int*>(out);
    auto* f = static_cast<float*>(out);
    switch (value) {
    case EVXMotionValue::Rotation: *i = motion->GetRotateAngle(); break;
    case EVXMotionValue::Opacity: *i = motion->GetOpacity(); break;
    case EVXMotionValue::EnterType: *i = motion->GetEnterEffectType(); break;
    case EVXMotionValue::EnterEase: *i = motion->GetEnterEaseFuncType(); break;
    case EVXMotionValue::EnterSeconds: *f = motion->GetEnterEffectDuration(); break;
    case EVXMotionValue::EnterFade: *i = motion->GetEnterFade(); break;
    case EVXMotionValue::OutType: *i = motion->GetOutEffectType(); break;
    case EVXMotionValue::OutEase: *i = motion->GetOutEaseFuncType(); break;
    case EVXMotionValue::OutSeconds: *f = motion->GetOutEffectDuration(); break;
    case EVXMotionValue::OutFade: *i = motion->GetOutFade(); break;
    case EVXMotionValue::Repeat: *i = motion->GetRepeat(); break;
    }
    // Tells only that both pointers were given: a value outside the list also ends here, with
    // nothing written.
    return 1;
}

int VXRender_SetMotionValue(CVXMotionData* motion, EVXMotionValue value, const void* in)
{
    if (!motion || !in)
        return 0;
    const int i = *static_cast<const int*>(in);
    const float f = *static_cast<const float*>(in);
    switch (value) {
    case EVXMotionValue::Rotation: motion->SetRoateAngle(i); break;
    case EVXMotionValue::Opacity: motion->SetOpacity(i); break;
    // The first argument picks the side: 1 for the enter effect, 0 for the exit.
    case EVXMotionValue::EnterType: motion->SetEffectType(1, i); break;
    case EVXMotionValue::EnterEase: motion->SetEaseFuncType(1, i); break;
    case EVXMotionValue::EnterSeconds: motion->SetEffectDuration(1, f); break;
    case EVXMotionValue::EnterFade: motion->SetEnterFade(i); break;
    case EVXMotionValue::OutType: motion->SetEffectType(0, i); break;
    case EVXMotionValue::OutEase: motion->SetEaseFuncType(0, i); break;
    case EVXMotionValue::OutSeconds: motion->SetEffectDuration(0, f); break;
    case EVXMotionValue::OutFade: motion->SetOutFade(i); break;
    case EVXMotionValue::Repeat: motion->SetRepeat(i); break;
    }
    return 1;
}
