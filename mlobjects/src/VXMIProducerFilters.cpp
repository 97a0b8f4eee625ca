// The filters of a producer: attaching with the clip facts they need, the
// audio clip's background filter, sections, and copies between producers.
#include <memory>

#include "VXMICore.h"
#include "VXMIFilter.h"
#include "VXMIProducer.h"

// The base attach runs first and its failure returns 0 before any property is written, so a filter
// that was not attached keeps its own values. Only after that are the clip facts stored on the
// filter.
int CVXMIProducer::Attach(CVXMIFilter* filter)
{
    if (!CVXMIService::Attach(filter))
        return 0;
    const double warp = GetWarpSpeed();
    filter->Set("OCLIP_Len", GetCutParentLength());
    // GetWarpSpeed gives no sign of direction, so a reversed clip at half speed stores 50 here
    // just like a forward one. An unwarped clip stores -1 instead of 100.
    filter->Set("OCLIP_Speed", warp == 1.0 || warp == -1.0 ? -1 : vxmi::Truncate(warp * 100.0));
    if (const int option = GetBaseClipOption())
        filter->Set("OCLIP_Option", option);
    if (IsHasVideo()) {
        int width = 0;
        int height = 0;
        GetClipResolution(width, height);
        filter->Set("OCLIP_Width", width);
        filter->Set("OCLIP_Height", height);
    }
    return 1;
}

void CVXMIProducer::Detach(CVXMIFilter* filter)
{
    if (!GetProducerHandle() || !filter || !filter->GetFilterHandle())
        return;
    CVXMIService::Detach(filter);
    filter->Set("OCLIP_Len", 0);
    filter->Set("OCLIP_Speed", 100);
    filter->Set("OCLIP_Option", 0);
    if (IsHasVideo()) {
        filter->Set("OCLIP_Width", 0);
        filter->Set("OCLIP_Height", 0);
    }
}

// This goes to the base Attach on purpose of its effect: no OCLIP_ facts are written. A newly
// attached filter lands at the end of the list, so it is moved to the front to run before the
// others; with three filters index 2 moves to 0, and with one there is nothing to move.
void CVXMIProducer::SetAudioBGFilter(CVXMIFilter* filter)
{
    if (GetObjectType() != EVX_OBJ_AUDIO || IsHasAudioThumbnail())
        return;
    if (CVXMIService::Attach(filter) && GetFilterCount() > 1)
        MoveFilter(GetFilterCount() - 1, 0);
}

void CVXMIProducer::ReleaseAudioBGFilter(CVXMIFilter* filter)
{
    if (GetObjectType() != EVX_OBJ_AUDIO || IsHasAudioThumbnail())
        return;
    CVXMIService::Detach(filter);
}

// GetFilter makes a new wrapper on each call, which the unique_ptr frees; the section itself is
// stored on the filter behind it and stays.
void CVXMIProducer::UpdateFilterSection()
{
    const int count = GetFilterCount();
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<CVXMIFilter> filter(GetFilter(i));
        if (filter)
            filter->SetSection(GetIn(), GetOut());
    }
}

void CVXMIProducer::AdjustFilterSection(int speedPercent, int flag)
{
    const int count = GetFilterCount();
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<CVXMIFilter> filter(GetFilter(i));
        if (filter && filter->GetInt("_loader") == 0)
            filter->AdjustSection(GetIn(), GetOut(), flag, GetLength(), speedPercent);
    }
}

// Filters marked with a nonzero _loader are left out, as are those without a service name to build
// the copy from. The result is 1 even if filters were skipped; 0 means a null argument.
int CVXMIProducer::Copyfilters(CVXMIProfile* profile, CVXMIProducer* source)
{
    if (!profile || !source)
        return 0;
    const int count = source->GetFilterCount();
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<CVXMIFilter> original(source->GetFilter(i));
        if (!original || !original->GetPropertyHandle() || original->GetInt("_loader"))
            continue;
        const char* service = original->Get("mlt_service");
        if (!service)
            continue;
        // The producer's filter list keeps the copy; the wrapper goes.
        auto copy = std::make_unique<CVXMIFilter>(profile, service);
        if (copy->GetFilterHandle()) {
            // Inherit has to come before Attach: the source's OCLIP_Len and OCLIP_Speed come along
            // with the other properties, and Attach then overwrites them with the facts of this
            // producer.
            copy->Inherit(original.get());
            Attach(copy.get());
        }
    }
    return 1;
}
