// The per-frame chain data: a frame's pending effects and pictures become one
// chain (CVXGLVFEFData on the topmost service), reused while the graph's
// description stays the same, rendered once and released. All inside the
// conversion hook: manager mutex held, GL context current.
#pragma once

#include <string>

#include <framework/mlt.h>

class CVXGLVFChain;
class CVXGLVFEFData;
class CVXGLVFManager;

// Keeper of a frame's CPU picture while the frame's image is a chain handle:
// the frame data property "VXGLVF_OBJ_DPtr_<cut parent id>".
std::string VXGLVF_KeeperKey(mlt_producer cutParent);

// Appends the description of the graph below handle (-1 or a service).
void VXGLVF_DescribeChain(void* handle, mlt_frame frame, std::string& text);
// The chain record of the graph topped by service, reused or rebuilt; null
// when it cannot be built.
CVXGLVFEFData* VXGLVF_GetChainData(CVXGLVFManager* manager, mlt_service service, mlt_frame frame);
// True for a chain that cannot draw (it failed to finalise).
bool VXGLVF_ChainFailed(const CVXGLVFChain* chain);
// Marks frame as not drawn (VXGLVF_UNDRAWN) and counts it on the manager,
// which the engine reads to fail an export. Manager mutex held.
void VXGLVF_NoteUndrawn(CVXGLVFManager* manager, mlt_frame frame);
// Gives the chain the values and pictures of this frame.
void VXGLVF_UpdateNodes(CVXGLVFEFData* data, void* handle, mlt_frame frame);
// Frees the frame's source records and picture keepers after the render
// (the keeper of keep, when given, stays: its picture is that frame's image).
void VXGLVF_ReleaseSources(void* handle, mlt_frame frame, mlt_frame keep = nullptr);
// Renders into a width × height picture of format wanted (2, 6, or a CPU
// format converted from RGBA); 0 and the picture, or 1.
int VXGLVF_RenderChain(CVXGLVFManager* manager, CVXGLVFChain* chain, mlt_frame frame, mlt_image_format* format,
                       mlt_image_format wanted, int width, int height, uint8_t** image);
// Destructor of a chain kept on a producer.
void VXGLVF_DeleteChain(void* chain);

// The frame's CPU converter step (the conversion service's "CCONVERT"); 1
// when the frame has none.
int VXGLVF_CPUConvert(mlt_frame frame, uint8_t** image, mlt_image_format* format, mlt_image_format wanted);
