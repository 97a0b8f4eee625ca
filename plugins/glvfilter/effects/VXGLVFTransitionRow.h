// The transition services as rows derived from the effect records
// (VXGLVFCatalogRows.cpp): an identifier, the class it builds, the manager
// counter its frame orders come from, the defaults its init callback sets
// (in order) and the form of its per-frame values. One family of callbacks
// runs every row (VXGLVFTransitionService.cpp). Immutable: any thread may
// read.
#pragma once

#include <cstdint>
#include <span>

#include "VXGLVFCatalogRow.h"
#include "VXGLVFFilterRow.h"

struct STVXGLVF_TRANSITION_ROW {
    const char* id = nullptr;
    const STVXGLVF_EFFECT_ROW* effect = nullptr; // the class it builds
    int typeId = 0;
    int counter = 0; // manager frame-order counter
    EVXGLVF_TRANS_FORM form = EVXGLVF_TFORM_EASED;
    bool linearAt2 = false; // linear easing when "direction.type" is 2
    std::span<const STVXGLVF_FILTER_DEFAULT> defaults = {};

    std::span<const STVXGLVF_FILTER_DEFAULT> Defaults() const { return defaults; }
};

// The 39 transition rows, in registration order.
std::span<const STVXGLVF_TRANSITION_ROW> VXGLVF_TransitionRows();
