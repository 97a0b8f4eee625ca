/*
 * Turns an export's video, audio and format records into named properties for the FFmpeg-based
 * consumer. The functions keep no state: they write into the property set passed in, and a setting
 * that is left out stays as the set had it. The output size is worked out first and handed to the
 * video step, which picks the encoder name and, from that name, one of two rate-control mappings.
 * The audio step writes other keys, so the two may run in either order.
 */
#include "VXExportEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "VXLog.h"
#include "VXMIProperty.h"

namespace {

// The position is the encoder index of the export record, so reordering entries changes what an
// index selects.
constexpr const char* kEncoders[] = {"mpeg4", "libx264", "h264_nvenc", "h264_qsv"};

// Rates whose tenfold truncates to these are NTSC fractions over 1001.
struct NtscRate {
    int tenfold;
    int numerator;
};
constexpr NtscRate kNtscRates[] = {{239, 24000}, {299, 30000}, {479, 48000}, {599, 60000}};

// Rounds an odd side up, 1079 to 1080, and leaves an even one alone.
int Even(int side) { return side + (side & 1); }

void SetFrameRate(CVXMIProperty& p, double rate)
{
    if (rate == 0.0 || !std::isfinite(rate))
        return;
    // Truncating keeps 29.97 (299) apart from 30 (300): the first becomes 30000/1001, the second
    // matches no entry and is passed on as "r".
    const int tenfold = static_cast<int>(std::trunc(rate * 10.0));
    for (const NtscRate& ntsc : kNtscRates) {
        if (ntsc.tenfold == tenfold) {
            p.Set("frame_rate_num", ntsc.numerator);
            p.Set("frame_rate_den", 1001);
            return;
        }
    }
    p.Set("r", rate);
}

// "vmaxrate" and "vbufsize": the limit of rate controls 1 and 3.
void SetLimit(CVXMIProperty& p, int bitRate, int bufferSize)
{
    p.Set("vmaxrate", bitRate);
    p.Set("vbufsize", bufferSize);
}

void SetNvencRateControl(CVXMIProperty& p, const SVX_EXPORT_VIDEO& v, int B, int F)
{
    // B-frames are capped at 4 for these encoders only; a request for 6 gives 4 here and 6 in
    // SetOtherRateControl.
    p.Set("bf", std::min(v.bFrames, 4));
    const int Q = v.quality;
    switch (v.rateControl) {
    case EVX_EXPRC_AVERAGE:
        p.Set("vb", B);
        break;
    case EVX_EXPRC_CONSTANT:
        p.Set("cbr", 1);
        p.Set("vb", B);
        // Minimum, target and maximum are the same rate, which holds the stream constant.
        p.Set("vminrate", B);
        SetLimit(p, B, F);
        break;
    case EVX_EXPRC_QUALITY:
        p.Set("rc", "constqp");
        p.Set("vglobal_quality", Q);
        p.Set("vq", Q);
        break;
    case EVX_EXPRC_QUALITY_MAX_RATE:
        p.Set("qmin", Q);
        // Quality also serves as a percentage of the limit: B = 8000000 and Q = 25 give a target
        // of 2000000. The product is taken in double because 50000000 * 51 would not fit an int.
        p.Set("vb", static_cast<int>(std::llround(double(B) * Q / 100.0)));
        SetLimit(p, B, F);
        break;
    default:
        break;
    }
}

void SetOtherRateControl(CVXMIProperty& p, const SVX_EXPORT_VIDEO& v, const char* name, int B, int F)
{
    p.Set("bf", v.bFrames);
    const int Q = v.quality;
    switch (v.rateControl) {
    case EVX_EXPRC_AVERAGE:
        p.Set("vb", B);
        break;
    case EVX_EXPRC_CONSTANT:
        p.Set("vb", B);
        p.Set("vminrate", B);
        SetLimit(p, B, F);
        break;
    case EVX_EXPRC_QUALITY:
        if (std::strcmp(name, "libx264") == 0) {
            p.Set("crf", Q);
        } else if (std::strstr(name, "libvpx")) {
            p.Set("crf", Q);
            p.Set("vb", 0);
        } else {
            // An encoder with no branch above, such as mpeg4, gets a quantiser scale held to
            // 1..31, so 0 becomes 1 and 40 becomes 31.
            p.Set("qscale", std::clamp(Q, 1, 31));
        }
        break;
    case EVX_EXPRC_QUALITY_MAX_RATE:
        // No "vb" is set here, unlike the NVENC case: quality steers the rate and the limit caps
        // it.
        p.Set("crf", Q);
        SetLimit(p, B, F);
        break;
    default:
        break;
    }
}

} // namespace

const char* VXExport_EncoderName(int encoder)
{
    return encoder >= 0 && encoder < int(std::size(kEncoders)) ? kEncoders[encoder] : nullptr;
}

ST_SIZE VXExport_OutputSize(const SVX_EXPORT_VIDEO& video, ST_SIZE fallback)
{
    // Each side falls back by itself: width 0 and height 720 with a fallback of 1920x1080 give
    // 1920x720.
    return {Even(video.width > 0 ? video.width : fallback.width),
            Even(video.height > 0 ? video.height : fallback.height)};
}

void VXExport_SetVideoProperties(CVXMIProperty& p, const SVX_EXPORT_VIDEO& v, ST_SIZE size)
{
    p.Set("width", size.width);
    p.Set("height", size.height);
    // Skips the division for a zero height; the casts keep 1920/1080 from truncating to 1.
    if (size.height > 0)
        p.Set("aspect", double(size.width) / double(size.height));
    SetFrameRate(p, v.frameRate);

    // One render thread a frame ahead of the encoder, never dropping a frame:
    // the encoder no longer waits for every picture.
    p.Set("real_time", -1);
    p.Set("buffer", 1);
    p.Set("threads", 0);
    p.Set("deinterlace_method", "yadif");
    p.Set("rescale", "bilinear");
    p.Set("progressive", 1);
    p.Set("movflags", "+faststart");
    p.Set("preset", "fast");
    p.Set("vpre", "medium");
    p.Set("g", v.gop);

    const char* name = VXExport_EncoderName(v.encoder);
    if (!name) {
        // The consumer's default encoder for the container then encodes.
        VXI_LogOut(EVX_LOG_WARNING, "export: no video encoder of index %d", int(v.encoder));
        // The string searches below need a non-null name.
        name = "";
    } else {
        p.Set("vcodec", name);
    }
    // FFmpeg 5 dropped the "flags2" bits "wpred" and "dct8x8"; the same
    // switches are the H.264 encoder's private options (no weighted
    // bi-prediction, no 8x8 transform). Encoders without them ignore them.
    if (v.profile == 0) {
        p.Set("vprofile", "baseline");
        p.Set("weightb", 0);
        p.Set("8x8dct", 0);
    } else if (v.profile == 1) {
        // Main allows weighted bi-prediction, so only the 8x8 transform is switched off; profile
        // values above 1 set nothing.
        p.Set("vprofile", "main");
        p.Set("8x8dct", 0);
    }

    // The multiplication is done in int, so the record's value must not exceed 2147483.
    const int B = v.bitRate * 1000;
    const int F = v.bufferSize * 1000;
    if (std::strstr(name, "nvenc"))
        SetNvencRateControl(p, v, B, F);
    else
        SetOtherRateControl(p, v, name, B, F);
}

void VXExport_SetAudioProperties(CVXMIProperty& p, const SVX_EXPORT_AUDIO& a, const SVX_EXPORT_FORMAT& f)
{
    if (a.codec == 0)
        p.Set("acodec", "aac");
    else if (a.codec == 1)
        p.Set("acodec", "libmp3lame");
    if (a.channels != 0)
        p.Set("channels", a.channels);
    if (a.sampleRate != 0)
        p.Set("ar", a.sampleRate);
    // From rate control 2 upwards quality replaces the bit rate, which is then ignored.
    if (a.rateControl >= 2)
        p.Set("aq", a.quality);
    else if (a.bitRate != 0)
        p.Set("ab", a.bitRate * 1000);
    // Format 2 exports sound without a picture.
    if (f.format == 2) {
        p.Set("vn", 1);
        p.Set("video_off", 1);
    }
}
