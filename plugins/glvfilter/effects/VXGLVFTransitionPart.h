// What a transition service does with its class: its frame-order counter,
// the defaults its init sets and the form of its per-frame values. Part of
// an effect record (VXGLVFCatalogRow.h).
#pragma once

#include <cstdint>
#include <span>

#include "VXGLVFFilterRead.h"

// What a transition reads per frame and hands its class.
enum EVXGLVF_TRANS_FORM : uint8_t {
    // "reverse" negated as u_reverse, "direction.type" as u_direction_type
    // (int, or float where the class holds it so), the eased and clamped
    // progress as u_progress, and u_resolution where the class has it.
    EVXGLVF_TFORM_EASED,
    // "direction.type" as the blend mode or matte kind, u_reverse; no progress.
    EVXGLVF_TFORM_MODE,
    // As EASED with the three intensities, the progress neither eased nor
    // clamped.
    EVXGLVF_TFORM_DISPLACEMENT,
    // The mix weights: "mix" (or the progress) eased, clamped, turned by
    // "reverse", handed to the class's constructor.
    EVXGLVF_TFORM_FADE,
    // Nothing read: two inputs composited, no store.
    EVXGLVF_TFORM_OVERLAY,
};

// The transition service of a record: its identifier, its place in the
// transition list (0 first), counter, form and defaults. Records without
// one leave id null. A place or counter left at -1 is given by the type id
// (VXGLVFCatalogRows.cpp).
struct STVXGLVF_TRANSITION_PART {
    const char* id = nullptr;
    int order = -1;
    int counter = -1; // manager frame-order counter
    EVXGLVF_TRANS_FORM form = EVXGLVF_TFORM_EASED;
    bool linearAt2 = false; // linear easing when "direction.type" is 2
    std::span<const STVXGLVF_FILTER_DEFAULT> defaults = {};
};
