// Shared ownership of a geometry field block between an engine effect object
// and its framework filter: the filter keeps a share under a private
// property ("_" names are never saved), released when the filter is closed,
// so data properties that point into the block stay valid as long as either
// holds it. User-interface thread.
#pragma once

#include <memory>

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

} // namespace vxgeo
