/*
 * Translates between three forms of the export settings: the text properties of an encoder set,
 * the plain value structs the pages work on, and the numbered records of the settings store. The
 * load functions turn a set into values and fill gaps with defaults; the save functions write
 * values into the set and then into the store. ZE_StoreEncoderSettings joins a load to the store
 * half alone and leaves the set as it is. The rate control mode has no property of its own:
 * loading infers it from which properties are present, so saving must write a matching
 * combination. The rest are small helpers for names, paths, quality levels and aspect ratio.
 */
#include "ZEExportValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "VXExportSettings.h"
#include "VXGeometry.h"
#include "VXInterface.h"
#include "ZEAppSettingStore.h"
#include "ZEEncoderSet.h"
#include "ZEExportRate.h"
#include "ZEFrameSourceInfo.h"
#include "ZEProjectFiles.h"
#include "ZESettingTable.h"

// The place of an entry is its resolution index, and ZE_RESOLUTION_CUSTOM, one past the end, means
// that no entry matches. The rate and bit rate tables below work the same way.
const SZE_SIZE_ENTRY g_ZEExportSizes[ZE_RESOLUTION_CUSTOM] = {
    {320, 240},  {640, 480},  {720, 480},   {1080, 1080}, {1080, 1350},
    {1280, 720}, {1440, 1080}, {1920, 1080}, {3840, 2160}, {4096, 2160}};
// The frame rates times 100, cut to whole numbers, for comparing without rounding trouble. The
// entries must stay in step with g_ZEExportRates.
const int g_ZEExportRateKeys[ZE_FRAMERATE_CUSTOM] = {1500, 2397, 2400, 2500, 2997, 3000, 5000, 5994, 6000};
const double g_ZEExportRates[ZE_FRAMERATE_CUSTOM] = {15, 23.97, 24, 25, 29.97, 30, 50, 59.94, 60};
const int g_ZEExportBitRates[ZE_BITRATE_CUSTOM] = {2000, 4000, 8000, 10000, 20000, 40000, 80000};
const int g_ZEAudioBitRates[5] = {96, 128, 192, 256, 320};

namespace {

// Indexed by codec number. These texts are also the "vcodec" values in the sets, so after a change
// to one, a set holding the old text would load as H264(CPU).
constexpr const char* kCodecNames[] = {"MPEG-4", "H264(CPU)", "H264(NVIDIA)", "H264(Intel Quick Sync)", "H264(Amd)"};

int ClampSide(int side) { return std::clamp(side, ZE_SIDE_MIN, ZE_SIDE_MAX); }

} // namespace

const char* ZE_ExportCodecName(int codec)
{
    return codec >= 0 && codec < int(std::size(kCodecNames)) ? kCodecNames[codec] : kCodecNames[ZE_CODEC_H264_CPU];
}

int ZE_ExportCodecIndex(const std::string& name)
{
    // The CPU encoder is missing from the list because it is the answer for everything else,
    // including an empty or unknown name.
    for (int codec : {ZE_CODEC_MPEG4, ZE_CODEC_H264_NVIDIA, ZE_CODEC_H264_INTEL, ZE_CODEC_H264_AMD})
        if (name == kCodecNames[codec])
            return codec;
    return ZE_CODEC_H264_CPU;
}

const VXWChar* ZE_ExportExtension(int container)
{
    return container == ZE_CONTAINER_FLV ? u"flv" : container == ZE_CONTAINER_MP3 ? u"mp3" : u"mp4";
}

// "/out" and "clip" with the FLV container give "/out/clip.flv". A folder that already ends in a
// slash gets no second one, and an empty folder gives the bare file name, without a leading slash.
CVXWString ZE_ExportOutputPath(const CVXWString& folder, const CVXWString& name, int container)
{
    CVXWString path = folder;
    if (!path.IsEmpty() && path.GetAt(path.GetLength() - 1) != u'/')
        path += u"/";
    path += name;
    path += u".";
    path += ZE_ExportExtension(container);
    return path;
}

// Counterpart of ZE_ExportFormatName. Any other text, also an empty one, means MP4.
int ZE_ExportContainerOf(const std::string& format)
{
    return format == "flv" ? ZE_CONTAINER_FLV : format == "mp3" ? ZE_CONTAINER_MP3 : ZE_CONTAINER_MP4;
}

const char* ZE_ExportFormatName(int container)
{
    return container == ZE_CONTAINER_FLV ? "flv" : container == ZE_CONTAINER_MP3 ? "mp3" : "mp4";
}

// Turns a percentage into a crf, where a lower number is better: 0 gives 51, and 54 gives 23.46,
// cut to 23. A result of 0 is raised to 1, so 100 percent gives crf 1.
int ZE_CrfOfQuality(int quality)
{
    const int crf = int((100.0 - quality) / 100.0 * 51.0);
    return crf == 0 ? 1 : crf;
}

// The way back: crf 23 gives 54.9, cut to 54, which ZE_CrfOfQuality turns into 23 again. Any crf
// from 1 to 51 survives this round trip. Above 51 the result can be negative, so
// ZE_LoadVideoValues clamps it.
int ZE_QualityOfCrf(int crf)
{
    const int c = crf > 1 ? crf : 0;
    return int((51.0 - c) / 51.0 * 100.0);
}

std::string ZE_RateText(double rate, int decimals)
{
    char text[64];
    // to_chars writes a point whatever the locale, which ZE_ParseNumber relies on when it reads
    // the text back. A number too long for the buffer gives an empty string.
    auto [end, error] = std::to_chars(text, text + sizeof text, rate, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(text, end) : std::string();
}

// from_chars does not skip blanks itself, hence the search for the start. It stops at the first
// character that does not fit, so "29.97 fps" gives 29.97, and text without a number leaves the 0.
double ZE_ParseNumber(const std::string& text)
{
    const size_t start = text.find_first_not_of(' ');
    double value = 0;
    if (start != std::string::npos)
        std::from_chars(text.data() + start, text.data() + text.size(), value);
    return value;
}

int ZE_FrameRateEntry(double rate)
{
    // Cutting to two decimals lets exact fractions meet the table: 24000/1001 is 23.976, key 2397,
    // entry 1. A rate of 29.5 has the key 2950 and counts as custom.
    const int key = int(std::floor(rate * 100.0));
    for (int i = 0; i < ZE_FRAMERATE_CUSTOM; ++i)
        if (g_ZEExportRateKeys[i] == key)
            return i;
    return ZE_FRAMERATE_CUSTOM;
}

// Builds the video page's values from a set. engineFps is used when the set has no frame rate,
// keepAspect when it has no "vResRatio". The array available is indexed by codec number and must
// cover every codec.
SZE_VIDEO_PAGE_VALUES ZE_LoadVideoValues(CZEEIFObjProperty* set, double engineFps, bool keepAspect,
                                         const bool available[5])
{
    SZE_VIDEO_PAGE_VALUES v;
    v.codec = ZE_ExportCodecIndex(ZE_PropGetText(set, "vcodec"));
    if (!available[v.codec])
        v.codec = ZE_CODEC_H264_CPU;

    // -1 marks a missing side, and without both sides the struct's own defaults stay. The table is
    // searched with the values as they are in the set; clamping comes after.
    const int w = ZE_PropGetInt(set, "width", -1), h = ZE_PropGetInt(set, "height", -1);
    if (w >= 0 && h >= 0) {
        v.resolutionIndex = ZE_RESOLUTION_CUSTOM;
        for (int i = 0; i < ZE_RESOLUTION_CUSTOM; ++i)
            if (g_ZEExportSizes[i].width == w && g_ZEExportSizes[i].height == h)
                v.resolutionIndex = i;
        v.width = ClampSide(w);
        v.height = ClampSide(h);
    }

    double fps = engineFps;
    if (ZE_PropertyHasValue(set, "frame_rate_num")) {
        const float den = ZE_PropGetFloat(set, "frame_rate_den");
        fps = den != 0 ? double(ZE_PropGetFloat(set, "frame_rate_num") / den) : 0.0;
    }
    // The shown rate is cut, not rounded, to hundredths, in the same way as in ZE_FrameRateEntry,
    // so text and list entry agree.
    const int n = int(std::floor(fps * 100.0));
    v.frameRateIndex = ZE_FrameRateEntry(fps);
    v.frameRateText = ZE_RateText(n / 100.0);

    // Start values for a set that says nothing about rate control: quality mode with crf 23 and a
    // bit rate of 8000. The tests below then override the mode in order, the later ones winning.
    int q = 23, buffer = -1;
    v.bitRate = 8000;
    v.mode = ZE_RATE_QUALITY;
    const bool hasBuffer = ZE_PropertyHasValue(set, "vbufsize");
    if (ZE_PropertyHasValue(set, "vb")) {
        v.bitRate = ZE_PropGetInt(set, "vb");
        if (v.bitRate > 0)
            v.mode = ZE_RATE_BITRATE;
    }
    bool hasQuality = false;
    // The last name present wins, so "crf" goes before "qscale" and "vq". Any of them outranks the
    // plain bit rate mode chosen above.
    for (const char* name : {"vq", "qscale", "crf"})
        if (ZE_PropertyHasValue(set, name)) {
            q = ZE_PropGetInt(set, name);
            v.mode = hasBuffer ? ZE_RATE_QUALITY_CAPPED : ZE_RATE_QUALITY;
            hasQuality = true;
        }
    // A buffer means constant bit rate, or capped quality when a quality was found. For example,
    // "vb" with "vbufsize" is first taken as bit rate mode and becomes constant here, while "crf"
    // with "vbufsize" ends as capped quality.
    for (const char* name : {"bufsize", "vbufsize"})
        if (ZE_PropertyHasValue(set, name)) {
            buffer = ZE_PropGetInt(set, name);
            v.mode = hasQuality ? ZE_RATE_QUALITY_CAPPED : ZE_RATE_CONSTANT;
        }
    v.buffer = buffer == -1 ? 16000 : std::clamp(buffer, 0, 82000);
    // The maximum rate replaces the one from "vb" but leaves the mode alone. This has to come
    // before the clamp and the table search, so that the index belongs to the final number.
    if (ZE_PropertyHasValue(set, "vmaxrate"))
        v.bitRate = ZE_PropGetInt(set, "vmaxrate");
    v.bitRate = std::clamp(v.bitRate, 0, 99999);
    v.bitRateIndex = ZE_BITRATE_CUSTOM;
    for (int i = 0; i < ZE_BITRATE_CUSTOM; ++i)
        if (g_ZEExportBitRates[i] == v.bitRate)
            v.bitRateIndex = i;

    v.gop = std::clamp(ZE_PropGetInt(set, "g", 125), 0, 999);
    // A "bf" of -1 is treated like a missing one and gives 3.
    const int bf = ZE_PropGetInt(set, "bf", 3);
    v.bFrames = std::clamp(bf == -1 ? 3 : bf, 0, 8);
    v.quality = std::clamp(ZE_QualityOfCrf(q), 0, 100);
    v.keepAspect = ZE_PropertyHasValue(set, "vResRatio") ? ZE_PropGetInt(set, "vResRatio") != 0 : keepAspect;
    return v;
}

namespace {

// The settings store's side of the video page (stored without the engine
// hand-over; the engine takes the whole records at export start).
void StoreVideoValues(const SZE_VIDEO_PAGE_VALUES& v, CZEAppSettingStore& store, int container)
{
    // FLV carries no MPEG-4 part 2 here: the engine encodes H.264 instead.
    const int codec = container == ZE_CONTAINER_FLV && v.codec == ZE_CODEC_MPEG4 ? ZE_CODEC_H264_CPU : v.codec;
    store.StoreExportValue(EVX_EXPORT_VIDEO, EVX_EXPID_CODEC, uint8_t(codec));
    store.StoreExportValue(EVX_EXPORT_VIDEO, EVX_EXPID_WIDTH, int32_t(v.width));
    store.StoreExportValue(EVX_EXPORT_VIDEO, EVX_EXPID_HEIGHT, int32_t(v.height));
    // An empty text leaves the stored rate as it was, instead of storing the 0 that ZE_ParseNumber
    // would return.
    if (!v.frameRateText.empty())
        store.StoreExportValue(EVX_EXPORT_VIDEO, EVX_EXPID_FRAME_RATE, ZE_ParseNumber(v.frameRateText));
    store.StoreExportValue(EVX_EXPORT_VIDEO, EVX_EXPID_GOP, int32_t(v.gop));
    store.StoreExportValue(EVX_EXPORT_VIDEO, EVX_EXPID_BFRAMES, int32_t(v.bFrames));
    store.StoreExportValue(EVX_EXPORT_VIDEO, EVX_EXPID_PROFILE, int32_t(2));
    // Stores just the numbers the mode uses; the others keep their earlier values in the store.
    switch (v.mode) {
    case ZE_RATE_BITRATE:
        store.StoreExportValue(EVX_EXPORT_VIDEO, EVX_EXPID_BIT_RATE, int32_t(v.bitRate));
        break;
    case ZE_RATE_CONSTANT:
    case ZE_RATE_QUALITY_CAPPED:
        store.StoreExportValue(EVX_EXPORT_VIDEO, EVX_EXPID_BIT_RATE, int32_t(v.bitRate));
        store.StoreExportValue(EVX_EXPORT_VIDEO, EVX_EXPID_BUFFER_SIZE, int32_t(v.buffer));
        break;
    default: break;
    }
    if (v.mode == ZE_RATE_QUALITY || v.mode == ZE_RATE_QUALITY_CAPPED) {
        // The percentage and the crf derived from it are stored side by side: 54 goes in with crf
        // 23.
        store.StoreExportValue(EVX_EXPORT_VIDEO, ZE_SETTING_QUALITY_PERCENT, int32_t(v.quality));
        store.StoreExportValue(EVX_EXPORT_VIDEO, EVX_EXPID_QUALITY, int32_t(ZE_CrfOfQuality(v.quality)));
    }
    // The engine's record reads the mode: without it a bit-rate choice would
    // export in quality mode.
    store.StoreExportValue(EVX_EXPORT_VIDEO, EVX_EXPID_RATE_CONTROL, int32_t(v.mode));
}

// Indexes become real numbers here: channelsIndex 1 is two channels, rateIndex 1 is 48000. An
// empty bit rate text leaves the stored one untouched.
void StoreAudioValues(const SZE_AUDIO_PAGE_VALUES& a, CZEAppSettingStore& store)
{
    store.StoreExportValue(EVX_EXPORT_AUDIO, EVX_EXPID_CODEC, uint8_t(a.codec));
    store.StoreExportValue(EVX_EXPORT_AUDIO, EVX_EXPID_CHANNELS, int32_t(a.channelsIndex == 1 ? 2 : 1));
    store.StoreExportValue(EVX_EXPORT_AUDIO, EVX_EXPID_SAMPLE_RATE, int32_t(a.rateIndex == 1 ? 48000 : 44100));
    if (!a.bitRateText.empty())
        store.StoreExportValue(EVX_EXPORT_AUDIO, EVX_EXPID_BIT_RATE, int32_t(ZE_ParseNumber(a.bitRateText)));
}

} // namespace

bool ZE_SaveVideoValues(const SZE_VIDEO_PAGE_VALUES& v, CZEEIFObjProperty* set, CZEAppSettingStore& store,
                        int container)
{
    if (!set)
        return false;
    // Old rate properties must go first, because ZE_LoadVideoValues infers the mode from what is
    // present. A "crf" left over from quality mode would make a newly chosen bit rate load as
    // quality again.
    for (const char* name : {"vb", "vminrate", "vmaxrate", "vbufsize", "crf"})
        ZE_PropDelete(set, name);
    // The set keeps the codec as chosen. The swap of MPEG-4 for H.264 in an FLV container happens
    // in StoreVideoValues and so reaches the store alone.
    ZE_PropSetText(set, "vcodec", ZE_ExportCodecName(v.codec));
    ZE_PropSetText(set, "width", std::to_string(v.width));
    ZE_PropSetText(set, "height", std::to_string(v.height));
    if (!v.frameRateText.empty()) {
        int numerator = 0, denominator = 1;
        ZE_ExportRateFraction(ZE_ParseNumber(v.frameRateText), numerator, denominator);
        ZE_PropSetInt(set, "frame_rate_num", numerator);
        ZE_PropSetInt(set, "frame_rate_den", denominator);
    }
    ZE_PropSetInt(set, "g", v.gop);
    ZE_PropSetInt(set, "bf", v.bFrames);
    ZE_PropSetText(set, "vprofile", "high");
    ZE_PropSetInt(set, "vResRatio", v.keepAspect ? 1 : 0);

    const std::string bitRate = std::to_string(v.bitRate);
    // Each case writes the combination that ZE_LoadVideoValues reads back as the same mode, given
    // a bit rate above 0. A new mode needs a branch here, in the loader and in StoreVideoValues.
    switch (v.mode) {
    case ZE_RATE_BITRATE:
        ZE_PropSetText(set, "vb", bitRate);
        break;
    case ZE_RATE_CONSTANT:
        for (const char* name : {"vb", "vminrate", "vmaxrate"})
            ZE_PropSetText(set, name, bitRate);
        ZE_PropSetInt(set, "vbufsize", v.buffer);
        break;
    case ZE_RATE_QUALITY_CAPPED:
        // A preset's crf under a buffer and a maximum rate: all three go back.
        ZE_PropSetText(set, "vmaxrate", bitRate);
        ZE_PropSetInt(set, "vbufsize", v.buffer);
        ZE_PropSetInt(set, "crf", ZE_CrfOfQuality(v.quality));
        break;
    default:
        ZE_PropSetInt(set, "crf", ZE_CrfOfQuality(v.quality));
        break;
    }
    StoreVideoValues(v, store, container);
    return true;
}

// Hands a set to the store without a page being open and without changing the set. The container
// comes from the set's "f" and decides both the codec swap for FLV and the forced MP3 audio codec.
void ZE_StoreEncoderSettings(CZEEIFObjProperty* set, CZEAppSettingStore& store, double engineFps, const bool available[5])
{
    if (!set)
        return;
    const int container = ZE_ExportContainerOf(ZE_PropGetText(set, "f"));
    int32_t keep = 0;
    store.GetValue(5, 11, keep);
    StoreVideoValues(ZE_LoadVideoValues(set, engineFps, keep != 0, available), store, container);
    StoreAudioValues(ZE_LoadAudioValues(set, container == ZE_CONTAINER_MP3), store);
    store.StoreExportValue(EVX_EXPORT_FORMAT, EVX_EXPID_FORMAT, uint8_t(container));
}

// Missing or unexpected properties fall to the usual choice: two channels unless the set says 1,
// 48000 unless it says 44100, AAC unless it says "MP3" or the container is MP3.
SZE_AUDIO_PAGE_VALUES ZE_LoadAudioValues(CZEEIFObjProperty* set, bool mp3Container)
{
    SZE_AUDIO_PAGE_VALUES a;
    a.codec = mp3Container || ZE_PropGetText(set, "acodec") == "MP3" ? 1 : 0;
    a.channelsIndex = ZE_PropertyHasValue(set, "channels") && ZE_PropGetInt(set, "channels") == 1 ? 0 : 1;
    a.rateIndex = ZE_PropertyHasValue(set, "ar") && ZE_PropGetInt(set, "ar") == 44100 ? 0 : 1;
    const int b = ZE_PropGetInt(set, "ab", 192);
    // 5 is one past the bit rate table and means a custom rate. The search uses the number from
    // the set, while the text is limited to 0 to 320: 400 gives index 5 and "320".
    a.bitRateIndex = 5;
    for (int i = 0; i < 5; ++i)
        if (g_ZEAudioBitRates[i] == b)
            a.bitRateIndex = i;
    a.bitRateText = std::to_string(std::clamp(b, 0, 320));
    return a;
}

bool ZE_SaveAudioValues(const SZE_AUDIO_PAGE_VALUES& a, CZEEIFObjProperty* set, CZEAppSettingStore& store)
{
    if (!set)
        return false;
    ZE_PropSetText(set, "acodec", a.codec == 1 ? "MP3" : "AAC");
    ZE_PropSetInt(set, "channels", a.channelsIndex == 1 ? 2 : 1);
    ZE_PropSetInt(set, "ar", a.rateIndex == 1 ? 48000 : 44100);
    if (!a.bitRateText.empty())
        ZE_PropSetText(set, "ab", a.bitRateText);
    StoreAudioValues(a, store);
    return true;
}

// Finds the level, 0 high to 2 low, that is nearest in meaning to the set. The limits are chosen
// so that the values of ZE_QualityValue return to their own level: crf 14 is 72 percent and gives
// 0, crf 23 is 54 and gives 1, crf 36 is 29 and gives 2. For MP3, 256, 192 and 128 do the same.
int ZE_SyncQualityIndex(CZEEIFObjProperty* set, bool mp3)
{
    if (mp3) {
        const int b = ZE_PropGetInt(set, "ab", 128);
        return b <= 128 ? 2 : b >= 256 ? 0 : 1;
    }
    const int p = ZE_QualityOfCrf(ZE_PropGetInt(set, "crf", 23));
    return p >= 0 && p <= 29 ? 2 : p >= 71 ? 0 : 1;
}

int ZE_QualityValue(int index, bool mp3)
{
    static constexpr int kCrf[] = {14, 23, 36}, kAq[] = {145, 230, 355};
    // The clamp keeps the table access in range; an index of -1, meaning no selection, is treated
    // as level 0.
    index = std::clamp(index, 0, 2);
    return mp3 ? kAq[index] : kCrf[index];
}

int ZE_QualityAudioBitRate(int index)
{
    static constexpr int kRates[] = {256, 192, 128};
    return kRates[std::clamp(index, 0, 2)];
}

CVXWString ZE_ProposeExportName(const CVXWString& current, const CVXWString& folder, int container, int options,
                                const CVXWString& prefix, const CVXWString& base, int width, int height)
{
    CVXWString stem = (options & 1) ? prefix : CVXWString();
    stem += base;
    // A name that lacks prefix and base is the user's own and stays. The test comes before the
    // size is added, so a proposal with an old size still counts as one and gets the new size.
    if (!current.IsEmpty() && !stem.IsEmpty() && current.Find(stem.GetString()) < 0)
        return current;
    // With all name options on, prefix "my_", base "clip" and 1280 by 720 give the stem
    // "my_clip_1280x720". Bit 1 adds the prefix, bit 2 the size, and bit 4 is passed on below.
    if (options & 2) {
        CVXWString suffix;
        suffix.Format(u"_%dx%d", width, height);
        stem += suffix;
    }
    // The call takes a pointer to the folder, so it gets a copy and the caller's folder stays
    // unchanged.
    CVXWString name, path = folder;
    ZE_MakeTimestampFileName(name, &path, ZE_ExportExtension(container), stem.GetString(), (options & 4) != 0);
    return name;
}

// Adjusts the side that was not edited. Whenever it returns false, width, height and ratio are
// unchanged, for instance while both sides are still below the minimum during typing.
bool ZE_ApplyAspectLock(bool locked, bool widthChanged, int& width, int& height, double& ratio)
{
    auto round = [](double value) { return int(std::lround(value)); };
    const int w = width, h = height;
    const double r = ratio;
    // Unlocked, the sizes stay and the ratio follows them, so that a later lock starts from the
    // current shape. The height must be above 0 for the division.
    if (!locked) {
        if ((w >= ZE_SIDE_MIN || h >= ZE_SIDE_MIN) && h > 0) {
            ratio = double(w) / double(h);
            return true;
        }
        return false;
    }
    if (r <= 0 || !std::isfinite(r))
        return false;
    if (widthChanged) {
        // With a ratio of 16/9, a width of 1280 gives a height of 720. When the computed height
        // passes a limit, the edited width is recomputed from that limit, so the pair keeps its
        // ratio instead of having one side clamped. The other branch does the same with the sides
        // exchanged.
        const int h2 = round(w / r);
        if (w < ZE_SIDE_MIN && h2 < ZE_SIDE_MIN)
            return false;
        if (r < 1 && h2 >= ZE_SIDE_MAX)
            width = ClampSide(round(r * ZE_SIDE_MAX));
        else if (r >= 1 && h2 <= ZE_SIDE_MIN)
            width = ClampSide(round(r * ZE_SIDE_MIN));
        height = ClampSide(h2);
    } else {
        const int w2 = round(h * r);
        if (w2 < ZE_SIDE_MIN && h < ZE_SIDE_MIN)
            return false;
        if (r < 1 && w2 <= ZE_SIDE_MIN)
            height = ClampSide(round(ZE_SIDE_MIN / r));
        else if (r >= 1 && w2 >= ZE_SIDE_MAX)
            height = ClampSide(round(ZE_SIDE_MAX / r));
        width = ClampSide(w2);
    }
    return true;
}

// Prints the pair as given, without reducing it: 1920 and 1080 would give "1920 : 1080", so the
// caller passes reduced numbers. 3:2 and 5:4 both appear as "4 : 3".
std::string ZE_RatioText(int first, int second)
{
    if ((first == 3 && second == 2) || (first == 5 && second == 4))
        first = 4, second = 3;
    return std::to_string(first) + " : " + std::to_string(second);
}

// Fills a set with a complete default choice. "crf" without a buffer makes it load in quality
// mode, and 125, 3, 23 and 192 equal the loader's own fallbacks. Properties not named here stay,
// so the set should hold no other rate properties beforehand.
void ZE_WriteDefaultExportSet(CVXInterface* engine, int codec, CZEEIFObjProperty* set)
{
    ZE_PropSetText(set, "vcodec", codec == ZE_CODEC_H264_NVIDIA ? "H264(NVIDIA)" : "H264(CPU)");
    const ST_SIZE size = ZE_ProjectOutputSize(engine);
    ZE_PropSetText(set, "width", std::to_string(size.width));
    ZE_PropSetText(set, "height", std::to_string(size.height));
    int numerator = 0, denominator = 1;
    ZE_ExportRateFraction(engine ? engine->GetFPS() : 0.0, numerator, denominator);
    ZE_PropSetInt(set, "frame_rate_num", numerator);
    ZE_PropSetInt(set, "frame_rate_den", denominator);
    ZE_PropSetInt(set, "g", 125);
    ZE_PropSetInt(set, "bf", 3);
    ZE_PropSetInt(set, "crf", 23);
    ZE_PropSetText(set, "acodec", "AAC");
    ZE_PropSetInt(set, "channels", 2);
    ZE_PropSetInt(set, "ar", 48000);
    ZE_PropSetInt(set, "ab", 192);
    ZE_PropSetText(set, "f", "mp4");
}
