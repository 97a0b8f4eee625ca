// What the picture producers and their proxies share (VXDRImageProducer.cpp):
// the framework producer with the picture close hook, the get-image steps and
// the producer properties of a picture. Any thread that creates services;
// the get-image steps run on consumer threads.
#pragma once

#include <framework/mlt.h>

#include "VXDRCommon.h"

// A producer's get-frame hook.
using VXDRGetFrame = int (*)(mlt_producer, mlt_frame_ptr, int);

class CVXDRenderImage;

// A producer whose close hook frees its "DREND.Image" (and for a proxy,
// drops the reference on "_vxdr.source" after its own objects).
mlt_producer VXDR_NewPictureProducer(mlt_profile profile, VXDRGetFrame getFrame);
// Sets image as data property name, owned (freed by the properties) unless null.
void VXDR_OwnImage(mlt_properties properties, const char* name, CVXDRenderImage* image);
CVXDRenderImage* VXDR_ImageOf(mlt_properties properties, const char* name);

// "resource", "ttl" 25, "aspect_ratio" 1, "progressive" 1, "seekable" 1,
// "width" and "height".
void VXDR_SetPictureProperties(mlt_properties properties, const char* resource, const ST_SIZE& size);
// "premtp_alpha": 1 when the producer's "SVMode" is none of 1-3 and the
// picture has transparency.
int VXDR_PremultipliedAlpha(mlt_producer producer, CVXDRenderImage* image);

// The get-frame hooks of "VXDRENDER" and "VXDRENDER.MTImg" (the proxies reuse
// them: each reads the producer it was pushed with).
VXDRGetFrame VXDR_PictureFrameHook();
VXDRGetFrame VXDR_MotionFrameHook();
// Makes "VXGLVF.Motion", attaches it and names it as "VXGLVF.Motion";
// nothing when the service is not served.
void VXDR_AttachMotionFilter(mlt_profile profile, mlt_producer producer);
