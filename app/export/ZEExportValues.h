// What the export settings pages and the settings window show and write,
// apart from their controls: the video page's and the audio page's values
// loaded from an encoder property set and written back into a set and the
// settings store, the quality levels and the proposed output file name.
// UI thread.
#pragma once

#include <string>

#include "VXWString.h"

class CVXInterface;
class CZEAppSettingStore;
class CZEEIFObjProperty;

// Video encoder indexes of the settings store (EVX_EXPID_CODEC of the video
// section) and their names.
enum EZE_EXPORT_CODEC : int {
    ZE_CODEC_MPEG4 = 0,
    ZE_CODEC_H264_CPU = 1,
    ZE_CODEC_H264_NVIDIA = 2,
    ZE_CODEC_H264_INTEL = 3,
    ZE_CODEC_H264_AMD = 4, // understood when read; no encoder of the list
};
const char* ZE_ExportCodecName(int codec);
// "MPEG-4" 0, "H264(NVIDIA)" 2, "H264(Intel Quick Sync)" 3, "H264(Amd)" 4, else 1.
int ZE_ExportCodecIndex(const std::string& name);

// Containers of the settings store (EVX_EXPID_FORMAT) and their extensions.
enum EZE_EXPORT_CONTAINER : int { ZE_CONTAINER_MP4 = 0, ZE_CONTAINER_FLV = 1, ZE_CONTAINER_MP3 = 2 };
const VXWChar* ZE_ExportExtension(int container);
// "flv" 1, "mp3" 2, anything else 0.
int ZE_ExportContainerOf(const std::string& format);
const char* ZE_ExportFormatName(int container);
// folder/name.<extension of container>; a folder without a closing "/" gets
// one, an empty folder none.
CVXWString ZE_ExportOutputPath(const CVXWString& folder, const CVXWString& name, int container);

// The settings every export starts from before a preset or the user changes
// them: codec (ZE_CODEC_H264_NVIDIA or else H.264 on the processor) at the
// project's size and rate (engine may be null: 0 × 0, rate 0), GOP 125,
// 3 B-frames, crf 23, AAC stereo 48 kHz 192 kbps, MP4.
void ZE_WriteDefaultExportSet(CVXInterface* engine, int codec, CZEEIFObjProperty* set);

// Rate-control modes of the video section (EVX_EXPID_RATE_CONTROL).
enum EZE_RATE_MODE : int { ZE_RATE_BITRATE = 0, ZE_RATE_CONSTANT = 1, ZE_RATE_QUALITY = 2, ZE_RATE_QUALITY_CAPPED = 3 };

// crf = integer part of (100 − quality) / 100 × 51, 1 for 0; quality the
// inverse with crfs up to 1 counted as 0.
int ZE_CrfOfQuality(int quality);
int ZE_QualityOfCrf(int crf);

// Fixed entries of the video page's lists.
inline constexpr int ZE_RESOLUTION_CUSTOM = 10, ZE_FRAMERATE_CUSTOM = 9, ZE_BITRATE_CUSTOM = 7;
struct SZE_SIZE_ENTRY {
    int width, height;
};
extern const SZE_SIZE_ENTRY g_ZEExportSizes[ZE_RESOLUTION_CUSTOM];
extern const int g_ZEExportRateKeys[ZE_FRAMERATE_CUSTOM]; // floor(rate × 100)
extern const double g_ZEExportRates[ZE_FRAMERATE_CUSTOM];
extern const int g_ZEExportBitRates[ZE_BITRATE_CUSTOM];

inline constexpr int ZE_SIDE_MIN = 64, ZE_SIDE_MAX = 4096;

struct SZE_VIDEO_PAGE_VALUES {
    int codec = ZE_CODEC_H264_CPU;
    int resolutionIndex = ZE_RESOLUTION_CUSTOM;
    int width = 1280, height = 720; // the size boxes
    int frameRateIndex = ZE_FRAMERATE_CUSTOM;
    std::string frameRateText;      // "%.2f", C locale
    int mode = ZE_RATE_QUALITY;     // 0-3; the list shows 2 for 3
    int quality = 54;               // percent
    int bitRate = 8000;             // kbps
    int bitRateIndex = 2;
    int buffer = 16000;             // kbps
    int gop = 125;
    int bFrames = 3;
    bool keepAspect = false;
};

// The page's values of set (the engine's rate fps where the set has none;
// keepAspect the store's (5, 11) unless the set holds "vResRatio"). A codec
// the list lacks (available: the indexes the list offers) selects
// "H264(CPU)".
SZE_VIDEO_PAGE_VALUES ZE_LoadVideoValues(CZEEIFObjProperty* set, double engineFps, bool keepAspect,
                                         const bool available[5]);
// Writes the page into set and stores it in the settings store (without the
// engine hand-over), the rate-control mode included; container as the
// store holds it (EVX_EXPID_FORMAT).
// False for a null set.
bool ZE_SaveVideoValues(const SZE_VIDEO_PAGE_VALUES& values, CZEEIFObjProperty* set, CZEAppSettingStore& store,
                        int container);
// Stores what set holds for the engine's records (video, audio, container)
// in the settings store, as the pages would after OK: a chosen preset then
// exports with its own codec, size, rate and quality.
void ZE_StoreEncoderSettings(CZEEIFObjProperty* set, CZEAppSettingStore& store, double engineFps,
                             const bool available[5]);
// The frame-rate entry of a rate (its floor × 100), else the custom entry.
int ZE_FrameRateEntry(double rate);
// "%.2f" of the rate in the C locale, and a rate text back to a number (0
// for no number).
std::string ZE_RateText(double rate, int decimals = 2);
double ZE_ParseNumber(const std::string& text);

struct SZE_AUDIO_PAGE_VALUES {
    int codec = 0;         // 0 AAC, 1 MP3
    int channelsIndex = 1; // 0 mono, 1 stereo
    int rateIndex = 1;     // 0 44100, 1 48000
    int bitRateIndex = 2;  // 0-4 fixed, 5 custom
    std::string bitRateText = "192";
};
extern const int g_ZEAudioBitRates[5];
SZE_AUDIO_PAGE_VALUES ZE_LoadAudioValues(CZEEIFObjProperty* set, bool mp3Container);
bool ZE_SaveAudioValues(const SZE_AUDIO_PAGE_VALUES& values, CZEEIFObjProperty* set, CZEAppSettingStore& store);

// The quality level (0 high, 1 normal, 2 low) the set shows.
int ZE_SyncQualityIndex(CZEEIFObjProperty* set, bool mp3);
// The value of a quality level: the crf, or for MP3 the "aq"; for MP3 also
// the audio bit rate it brings.
int ZE_QualityValue(int index, bool mp3);
int ZE_QualityAudioBitRate(int index);

// The proposed file name: the stem (prefix + base with option bit 0), the
// size suffix (bit 1) and the time stamp (bit 2), made unique in folder. A
// current name that does not contain the stem is kept.
CVXWString ZE_ProposeExportName(const CVXWString& current, const CVXWString& folder, int container, int options,
                                const CVXWString& prefix, const CVXWString& base, int width, int height);

// The size boxes after one of them changed to (width, height), ratio the kept
// width / height: without the lock only the ratio follows (when a side is at
// least 64); with it the other side follows, both kept in 64-4096. Answers
// false when nothing changes.
bool ZE_ApplyAspectLock(bool locked, bool widthChanged, int& width, int& height, double& ratio);
// The ratio text "%d : %d" of a reduced width : height (3 : 2 and 5 : 4 shown
// as 4 : 3).
std::string ZE_RatioText(int first, int second);
