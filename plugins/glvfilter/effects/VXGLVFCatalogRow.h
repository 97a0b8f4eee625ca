// The effect catalogue as data: one constexpr record per effect class (type
// id, shader source, alpha handling, inputs, uniforms with their kind and
// store slot, flag word, picture tables, per-frame form, thumbnail override,
// hook, and the filter, transition or generator service built on it),
// written with designated
// initializers; what a record leaves out takes the common value below.
// CVXGLVFCatalogEffect runs every record; the records live in
// VXGLVFCatalogRows.cpp and are immutable, so any thread may read them.
#pragma once

#include <cstdint>
#include <span>

#include "VXGLVFEFValues.h"
#include "VXGLVFFilterRead.h"
#include "VXGLVFGeneratorPart.h"
#include "VXGLVFLutGroups.h"
#include "VXGLVFTransitionPart.h"

// The store array a value travels in (int and bool share the int array).
enum EVXGLVF_STORE_AT : uint8_t {
    VXGLVF_AT_NONE = 0, // no store slot (per-frame time, samplers)
    VXGLVF_AT_INT,
    VXGLVF_AT_FLOAT,
    VXGLVF_AT_VTX,
    VXGLVF_AT_VTX3,
    VXGLVF_AT_VTX4,
    // Samplers: who appends the entry, the constructor or the building service.
    VXGLVF_AT_CTOR,
    VXGLVF_AT_SERVICE,
};

enum EVXGLVF_FAMILY : uint8_t {
    EVXGLVF_FAMILY_VIDEO,
    EVXGLVF_FAMILY_TRANSITION,
    EVXGLVF_FAMILY_BACKGROUND,
    EVXGLVF_FAMILY_SHAPE,
};

// What UpdateFrameData computes from the frame's source producer.
enum EVXGLVF_FRAME : uint8_t {
    EVXGLVF_FRAME_NONE,
    EVXGLVF_FRAME_TIME25, // iTime to the nearest 1/25 s
    EVXGLVF_FRAME_TIME, // iTime = position / fps
    EVXGLVF_FRAME_TIMEDURATION, // and u_duration = (length - 1) / fps
    EVXGLVF_FRAME_CLOCK, // whole seconds since the in point times the speed
};

// The still state a shape shows in a thumbnail ("SVMode" 1 or 2).
enum EVXGLVF_THUMB : uint8_t {
    EVXGLVF_THUMB_NONE,
    EVXGLVF_THUMB_OPTICALFLARES,
    EVXGLVF_THUMB_PROGRESSBAR,
    EVXGLVF_THUMB_PROGRESSBAR02,
    EVXGLVF_THUMB_PROGRESSCIRCLE,
    EVXGLVF_THUMB_SPARKCIRCLE,
    EVXGLVF_THUMB_SPARKLINE,
};

// The few classes whose behaviour is more than their row.
enum EVXGLVF_HOOK : uint8_t {
    EVXGLVF_HOOK_NONE,
    EVXGLVF_HOOK_TRANSFORM, // places the picture by the phase's vertex matrix
    EVXGLVF_HOOK_OVERLAY, // core source, no store, refreshes nothing
    EVXGLVF_HOOK_SATURATION, // its service binds "Level" itself
    EVXGLVF_HOOK_LOOKUPTABLE, // picture by (group, entry)
    EVXGLVF_HOOK_BLUR_PASSES, // draws as a horizontal and a vertical pass (VXGLVFBlurPasses.h)
};

// One value of a class: a uniform (bound) or a value that only travels
// through the store (a picture choice, a clock speed). Slot is the index in
// the array named by at.
struct STVXGLVF_UNIFORM_ROW {
    const char* name;
    EVXGLVF_UNIFORM kind;
    EVXGLVF_STORE_AT at;
    int16_t slot;
    bool bound;
};

// A picture texture: its sampler, the value that chooses the picture (null:
// the one picture of the table), the image-pack ids by choice 1, 2, ...,
// texture settings and the background colour handed to CVXImage::Load.
struct STVXGLVF_TEXTURE_ROW {
    const char* sampler;
    const char* choice;
    std::span<const int16_t> pictures;
    uint8_t repeat;
    uint8_t linear;
    uint32_t background;
};

struct STVXGLVF_EFFECT_ROW {
    const char* key = nullptr; // the class name without "CVXGLVF" and "Effect"
    EVXGLVF_FAMILY family = EVXGLVF_FAMILY_VIDEO;
    int typeId = 0;
    const char* shader = nullptr; // shader-pack name, or null for a core source
    int coreSource = -1; // EVXGLVF_CORE_SOURCE, or -1
    int alphaHandling = 0;
    int inputs = 1;
    uint32_t flags = 0x201; // the flag word the service (or a constructor with arguments) sets
    // The full source reads its inputs only at its pixel (or its mirror
    // across the picture's middle): set on rows whose source was read for
    // it: every read of an input at the draw's own coordinate, never moved.
    // A derivative of the coordinate may size an edge (the chain then draws
    // the phase whole, never on half its size, where each pixel is the mean
    // of four of the whole and the step twice the whole's). The flag word
    // does not tell (transitions that read elsewhere carry 0x100 too).
    bool pointReads = false;
    std::span<const STVXGLVF_UNIFORM_ROW> uniforms = {};
    // Store sizes (int, float, vec2, vec3, vec4): derived from the uniforms'
    // slots when the rows are made; records leave them out.
    int16_t counts[5] = {};
    std::span<const STVXGLVF_TEXTURE_ROW> textures = {};
    bool ctorArgs = false; // has a constructor that takes its values and binds
    EVXGLVF_FRAME frame = EVXGLVF_FRAME_NONE;
    EVXGLVF_THUMB thumb = EVXGLVF_THUMB_NONE;
    EVXGLVF_HOOK hook = EVXGLVF_HOOK_NONE;
    // An opaque picture of the frame's size comes out opaque over the whole
    // frame, whatever the values: a clip under only such effects hides what
    // lies beneath it, so an overlay needs not draw that.
    bool keepsOpaque = false;
    STVXGLVF_SERVICE_PART service = {};
    STVXGLVF_TRANSITION_PART transition = {};
    STVXGLVF_GENERATOR_PART generator = {};

    std::span<const STVXGLVF_UNIFORM_ROW> Values() const { return uniforms; }
    std::span<const STVXGLVF_TEXTURE_ROW> Textures() const { return textures; }
};

// Every row, in catalogue order.
std::span<const STVXGLVF_EFFECT_ROW> VXGLVF_EffectRows();
// The row of typeId, or null.
const STVXGLVF_EFFECT_ROW* VXGLVF_FindEffectRow(int typeId);

std::span<const STVXGLVF_LUT_GROUP> VXGLVF_LookupTableGroups();
