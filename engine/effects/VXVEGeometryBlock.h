// Shared ownership of a geometry field block between an engine effect object
// and its framework filter: the filter keeps a share under a private
// property ("_" names are never saved), released when the filter is closed,
// so data properties that point into the block stay valid as long as either
// holds it. User-interface thread.
#pragma once

#include <memory>

#include "VXGeometry.h"
#include "VXMIFilter.h"

namespace vxgeo {

template <class Block>
void ShareBlock(CVXMIFilter& filter, const char* name, const std::shared_ptr<Block>& block)
{
    if (filter.GetData(name) != nullptr)
        return; // the filter already holds this block's share
    auto* share = new std::shared_ptr<Block>(block);
    filter.Set(name, share, 0, [](void* p) { delete static_cast<std::shared_ptr<Block>*>(p); }, nullptr);
}

// The block a framework filter shares under name; null without a filter or
// before the block was shared.
template <class Block>
Block* SharedBlockOf(CVXMIFilter* filter, const char* name)
{
    auto* share = filter ? static_cast<std::shared_ptr<Block>*>(filter->GetData(name)) : nullptr;
    return share ? share->get() : nullptr;
}

// Gives a geometry part the clip's picture size (0 x 0 without one).
template <class Part>
void SetClipSize(Part* part, const ST_SIZE* size)
{
    if (!part)
        return;
    const int clip[2] = {size ? size->width : 0, size ? size->height : 0};
    part->SetClipSize(clip);
}

// The clip's picture size the producer gave the framework filter on attach.
inline ST_SIZE AttachedClipSize(CVXMIFilter& filter)
{
    return {filter.GetInt("OCLIP_Width"), filter.GetInt("OCLIP_Height")};
}

// Gives a geometry part the clip size its framework filter was attached
// with; nothing without a filter.
template <class Part>
void SetAttachedClipSize(Part* part, CVXMIFilter* filter)
{
    if (!filter)
        return;
    const ST_SIZE size = AttachedClipSize(*filter);
    SetClipSize(part, &size);
}

} // namespace vxgeo
