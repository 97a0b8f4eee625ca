// The frame-object keys: how effects, their source lists, CPU images and
// per-frame records ride on an MLT frame from the services' get-image
// callbacks to the converter hook that builds the chain. Keys are
// "<prefix>_<_unique_id>"; values are stored without destructor, so whoever
// takes one owns it. Any consumer thread (MLT locks its property lists).
#pragma once

#include <cstdint>
#include <string>

#include <framework/mlt.h>

class CVXGLVFEffect;
class CVXGLVFImgData;
class CVXMIPropertyData;

// On a frame whose CPU picture, kept while the chain holds it, lies
// blue-first: the chain gives it red-first, so the frame's "rgb_corder" is 0
// until the kept bytes are handed out again.
inline constexpr const char* VXGLVF_KEPT_BLUE_FIRST = "_vxglvf.kept_bgr";

// 1 on a frame whose GL effects could not be drawn (its picture is a
// transparent stand-in): readers of frame pictures refuse it. The name is
// also the engine's (CVXMIFrame).
inline constexpr const char* VXGLVF_UNDRAWN = "vx.effects_undrawn";

// 1 on a frame made past its time: its inputs are read as ever (the decoders
// advance), but its chain draws nothing; 2 once it carries a transparent
// picture in place of the drawing, which the player does not show. The name
// is also the engine's (CVXLateDraw).
inline constexpr const char* VXGLVF_SKIP_DRAW = "vx.effects_skip";

// Image handle of the frame's own CPU image in an effect's source list.
inline void* const VXGLVF_FRAME_IMAGE = reinterpret_cast<void*>(intptr_t{-1});

// One further input of an effect: its image handle and its frame.
struct STVXGLVF_EF_INPUT {
    void* hImage;
    mlt_frame hFrame;
};

// The inputs of one effect on a frame; malloc'ed, freed with free (pairs too)
// by the chain builder.
struct STVXGLVF_EF_SOURCE {
    void* hFirst;
    int32_t nCount;
    STVXGLVF_EF_INPUT* pInputs;
};

// "%s_%s" of prefix and the "_unique_id" of service; empty without one.
std::string VXGLVF_MakeKey(const char* prefix, mlt_properties service);

CVXGLVFImgData* VXGLVF_FindImgData(mlt_properties producer, mlt_frame frame);
// As Find, and the frame no longer refers to the record: the caller owns it.
CVXGLVFImgData* VXGLVF_TakeImgData(void* unused, mlt_properties producer, mlt_frame frame);
// Stores record under the image key (the converter hook's side).
void VXGLVF_SetImgData(mlt_properties producer, mlt_frame frame, CVXGLVFImgData* record);

// Keeps service (a service's properties) alive until frame closes. The
// frame's picture and records name services by address, and the consumer's
// render threads draw frames ahead while edits close the services: the
// framework's frames hold the filters that processed them, never a
// transition, and this holds whatever a frame names. Once per service.
void VXGLVF_HoldService(mlt_frame frame, mlt_properties service);

// Stores effect (the frame owns it from now on) and, with a non-null
// upstream, a new source record holding just that handle; the frame holds
// service from now on.
int VXGLVF_AddEffect(mlt_properties service, mlt_frame frame, CVXGLVFEffect* effect, void* upstream);
int VXGLVF_AddEffectWithSources(mlt_properties service, mlt_frame frame, CVXGLVFEffect* effect,
                                STVXGLVF_EF_SOURCE* sources);
// Whether handle is a service (its properties' address, as the services hand
// it out) whose effect is stored on frame and not yet taken. Reads nothing
// through handle, so any picture pointer may be asked about.
bool VXGLVF_IsPendingHandle(mlt_frame frame, const void* handle);
// The chain builder's side: takes (clears) the stored effect or source record.
CVXGLVFEffect* VXGLVF_TakeEffect(mlt_properties service, mlt_frame frame);
STVXGLVF_EF_SOURCE* VXGLVF_TakeEffectSources(mlt_properties service, mlt_frame frame);
// What the chain builder would take, left in place (null when none).
CVXGLVFEffect* VXGLVF_PeekEffect(mlt_properties service, mlt_frame frame);
STVXGLVF_EF_SOURCE* VXGLVF_PeekEffectSources(mlt_properties service, mlt_frame frame);
// Frees a source record and its pairs.
void VXGLVF_FreeEffectSources(STVXGLVF_EF_SOURCE* sources);

CVXMIPropertyData* VXGLVF_GetFrameData(mlt_properties producer, mlt_frame frame);
// Null clears the slot; the previous record is not freed.
void VXGLVF_SetFrameData(mlt_properties producer, mlt_frame frame, CVXMIPropertyData* record);
