// The export consumer's encoder properties from the export settings: the
// output size, frame rate, fixed encoder options, encoder name, profile and
// the rate control of the video record, and the audio and format records.
// Pure mappings onto a property set; any thread.
#pragma once

#include "VXDefs.h"
#include "VXExportSettings.h"
#include "VXGeometry.h"

class CVXMIProperty;

// The encoder name of an encoder index (0-3); null for another index.
VX_API const char* VXExport_EncoderName(int encoder);
// The record's size with odd sides raised to the next even number; a side of
// 0 or less takes the fallback's.
VX_API ST_SIZE VXExport_OutputSize(const SVX_EXPORT_VIDEO& video, ST_SIZE fallback);
// Size, aspect, frame rate, fixed options, encoder, profile and rate control
// of the video record for an output of size.
VX_API void VXExport_SetVideoProperties(CVXMIProperty& properties, const SVX_EXPORT_VIDEO& video,
                                        ST_SIZE size);
// Audio codec, channels, sample rate, quality or bit rate; no video stream for
// the audio-only format.
VX_API void VXExport_SetAudioProperties(CVXMIProperty& properties, const SVX_EXPORT_AUDIO& audio,
                                        const SVX_EXPORT_FORMAT& format);
