// The filter factory, the catalogue seam, framework filters and key-frame
// lists for the effect classes, and the owner command.
#include "VXEffectFactory.h"

#include <atomic>
#include <cstdlib>

#include "VXEffectCatalogue.h"
#include "VXIEFilter.h"
#include "VXLog.h"
#include "VXMIAniKeyFrame.h"
#include "VXMIFilter.h"

namespace {

std::atomic<CVXEffectCatalogue*> s_effectCatalogue{nullptr};
std::atomic<VXEffectProfileSource> s_profileSource{nullptr};

// The kinds 1..count of each category.
struct SCategoryKinds {
    EVX_EFFECT_CATEGORY category;
    int count;
};

constexpr SCategoryKinds kCategoryKinds[] = {
    {EVX_EFFECT_COLOR, 6},
    {EVX_EFFECT_VIDEO, 194},
    {EVX_EFFECT_AUDIO, 4},
};

bool IsKnownKind(int category, int kind)
{
    for (const SCategoryKinds& entry : kCategoryKinds)
        if (entry.category == category)
            return kind >= 1 && kind <= entry.count;
    return false;
}

CVXIEFilter* FromCatalogue(EVX_EFFECT_CATEGORY category, int kind)
{
    CVXEffectCatalogue* catalogue = s_effectCatalogue.load();
    if (!catalogue) {
        VXI_LogOut(EVX_LOG_WARNING, "effects: no catalogue for category %d kind %d", int(category), kind);
        return nullptr;
    }
    return catalogue->CreateFilter(category, kind);
}

} // namespace

CVXEffectCatalogue* VXEffect_SetCatalogue(CVXEffectCatalogue* catalogue)
{
    return s_effectCatalogue.exchange(catalogue);
}

CVXIEFilter* VXEffect_CreateVideoFilter(int kind)
{
    return IsKnownKind(EVX_EFFECT_VIDEO, kind) ? FromCatalogue(EVX_EFFECT_VIDEO, kind) : nullptr;
}

CVXIEFilter* VXEffect_CreateFilter(int category, int kind)
{
    if (!IsKnownKind(category, kind)) {
        VXI_LogOut(EVX_LOG_WARNING, "effects: no effect of category %d kind %d", category, kind);
        return nullptr;
    }
    CVXIEFilter* filter = FromCatalogue(static_cast<EVX_EFFECT_CATEGORY>(category), kind);
    if (filter)
        filter->PublishOwnerCallback();
    return filter;
}

CVXMIProfile* VXEffect_Profile()
{
    const VXEffectProfileSource source = s_profileSource.load();
    return source ? source() : nullptr;
}

void VXEffect_SetProfileSource(VXEffectProfileSource source)
{
    s_profileSource.store(source);
}

CVXMIFilter* VXEffect_NewFrameworkFilter(const char* service, CVXMIProfile* profile)
{
    if (!profile)
        profile = VXEffect_Profile();
    if (!service || !profile) {
        VXI_LogOut(EVX_LOG_ERROR, "effects: filter \"%s\" needs a service and a profile",
                   service ? service : "");
        return nullptr;
    }
    auto* filter = new CVXMIFilter(profile, service);
    if (!filter->GetFilterHandle()) {
        VXI_LogOut(EVX_LOG_ERROR, "effects: the framework has no filter \"%s\"", service);
        delete filter;
        return nullptr;
    }
    return filter;
}

int VXEffect_CreateKeyFrameList(CVXIEFilter* filter)
{
    CVXMIFilter* framework = filter ? filter->GetFilter() : nullptr;
    if (!framework)
        return 0;
    // Replacing a list here would throw away the keys it holds.
    if (filter->GetKeyFrameList())
        return 1;
    int in = 0;
    int out = 0;
    framework->GetSection(in, out);
    // "OCLIP_Speed" is a percentage, negative when reversed, -1 (or missing
    // before the first attach) at normal speed: the list divides positions
    // by the factor, so it is made positive and never 0, as the list's own
    // AdjustSection does.
    const int speed = framework->GetSpeed();
    const float factor = speed == -1 || speed == 0 || std::abs(speed) == 100
                             ? -1.0f
                             : static_cast<float>(std::abs(speed)) / 100.0f;
    filter->SetKeyFrameList(new CVXMIAniKeyFrame(framework->GetClipLength(), in, out, factor));
    return 1;
}

int VXEffect_OwnerCommand(void* owner, int command, ...)
{
    if (!owner)
        return 0;
    if (command == 0)
        static_cast<CVXIEFilter*>(owner)->SetKeyFrameList(nullptr);
    return 1;
}
