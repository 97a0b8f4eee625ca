// CVXAvformatFacts: the container and stream facts a "VXCORE.avformat"
// producer carries from its creation, before any frame is decoded, for the
// object layer and the engine:
//   "avfmt_name"         text   the demuxer's name
//   "avfmt_has_alpha"    int    the video stream's pixel format has alpha
//   "avfmt_acodec_name"  text   the audio stream's codec name (only with audio)
//   "src_fps"            double the video stream's own frame rate; 0 without video
//   "strm_duration"      int64  the stream's (else the container's) duration in µs
//   "meta.media.frame_rate_num/den"  the frame rate MLT reports once it decodes
//   "width", "height"    the size of the delivered (auto-rotated) pictures
//   "length", "out"      real lengths at the profile rate where the header has none
// Most come from what MLT's avformat producer wrote at open (its full probe);
// the rest from a header-only probe of the file, plus a scan of the packets
// only when neither the header nor MLT's probe knows the duration. Called by
// the service's create call, before the producer is shared; a listener on the
// producer keeps the displayed size and a scanned length against MLT's own
// later writes. "avfmt_has_alpha" also counts the alpha a VP8 or VP9 track
// keeps beside its pictures.
#pragma once

#include <string>

#include <framework/mlt.h>

class CVXAvformatFacts {
public:
    // Writes the facts onto a producer MLT's avformat service made of file.
    // False when the media cannot be played: no length to be found.
    static bool Write(mlt_producer producer, const std::string& file);
};
