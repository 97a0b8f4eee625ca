#include "ZESettingTable.h"

#include "VXExportSettings.h"

namespace {

// A number of the settings file.
constexpr SZE_SETTING_ROW File(int section, int key, EZE_SETTING_TYPE type, const char* element,
                               const char* attribute, double reset, double missing, int engineSection = 0,
                               int engineKey = 0, EZE_SETTING_DEFAULT resetKind = ZE_DEFAULT_VALUE)
{
    return {section, key, type, element, attribute, nullptr, nullptr, nullptr, resetKind, reset, nullptr,
            missing, false, engineSection, engineKey};
}

// An encoder value of the settings file, handed to the engine under its own
// kind and id.
constexpr SZE_SETTING_ROW Video(int id, EZE_SETTING_TYPE type, const char* attribute, double reset,
                                EZE_SETTING_DEFAULT resetKind = ZE_DEFAULT_VALUE)
{
    return File(EVX_EXPORT_VIDEO, id, type, "CRSetVideoEncArr", attribute, reset, 0, EVX_EXPORT_VIDEO, id, resetKind);
}

constexpr SZE_SETTING_ROW Audio(int id, EZE_SETTING_TYPE type, const char* attribute, double reset)
{
    return File(EVX_EXPORT_AUDIO, id, type, "CRSetAudioEncArr", attribute, reset, 0, EVX_EXPORT_AUDIO, id);
}

// A text of the options element.
constexpr SZE_SETTING_ROW Text(int key, const char* attribute, const char16_t* reset)
{
    return {5, key, ZE_SETTING_TEXT, "CRSetOptionArr", attribute, nullptr, nullptr, nullptr, ZE_DEFAULT_VALUE, 0,
            reset, 0, false, 0, 0};
}

// A list kept as one child element per entry.
constexpr SZE_SETTING_ROW List(int key, EZE_SETTING_TYPE type, const char* countAttribute, const char* child,
                               const char* childAttribute, EZE_SETTING_DEFAULT resetKind)
{
    return {5, key, type, "CRSetOptionArr", countAttribute, child, childAttribute, nullptr, resetKind, 0, nullptr,
            0, false, 0, 0};
}

// A value under the program's registry key.
constexpr SZE_SETTING_ROW Reg(int key, EZE_SETTING_TYPE type, const char16_t* name, EZE_SETTING_DEFAULT kind,
                              double value = 0)
{
    return {4, key, type, nullptr, nullptr, nullptr, nullptr, name, kind, value, nullptr, 0, false, 0, 0};
}

constexpr const char* kOption = "CRSetOptionArr";

constexpr SZE_SETTING_ROW kTable[] = {
    // Video encoder, in the file's attribute order; the quality percent
    // beside the crf lives in memory only.
    Video(EVX_EXPID_RATE_CONTROL, ZE_SETTING_INT, "Ratecontrol", 2),
    Video(EVX_EXPID_PROFILE, ZE_SETTING_INT, "Profile", 2),
    Video(EVX_EXPID_BIT_RATE, ZE_SETTING_INT, "Bitrate", 8000),
    Video(EVX_EXPID_BUFFER_SIZE, ZE_SETTING_INT, "Bufsize", 16000),
    Video(EVX_EXPID_QUALITY, ZE_SETTING_INT, "Quality", 23),
    Video(EVX_EXPID_GOP, ZE_SETTING_INT, "Gop", 125),
    Video(EVX_EXPID_BFRAMES, ZE_SETTING_INT, "Bframe", 3),
    Video(EVX_EXPID_FRAME_RATE, ZE_SETTING_DOUBLE, "Fps", 0, ZE_DEFAULT_ENGINE),
    Video(EVX_EXPID_WIDTH, ZE_SETTING_INT, "Width", 0, ZE_DEFAULT_ENGINE),
    Video(EVX_EXPID_HEIGHT, ZE_SETTING_INT, "Height", 0, ZE_DEFAULT_ENGINE),
    Video(EVX_EXPID_CODEC, ZE_SETTING_BYTE, "Codec", 1),
    {EVX_EXPORT_VIDEO, ZE_SETTING_QUALITY_PERCENT, ZE_SETTING_INT, nullptr, nullptr, nullptr, nullptr, nullptr,
     ZE_DEFAULT_VALUE, 54, nullptr, 0, true, EVX_EXPORT_VIDEO, ZE_SETTING_QUALITY_PERCENT},
    // Audio encoder.
    Audio(EVX_EXPID_RATE_CONTROL, ZE_SETTING_INT, "Channel", 1),
    Audio(EVX_EXPID_CHANNELS, ZE_SETTING_INT, "Profile", 2),
    Audio(EVX_EXPID_SAMPLE_RATE, ZE_SETTING_INT, "Samplerate", 48000),
    Audio(EVX_EXPID_QUALITY, ZE_SETTING_INT, "Quality", 250),
    Audio(EVX_EXPID_BIT_RATE, ZE_SETTING_INT, "Bitrate", 192),
    Audio(EVX_EXPID_CODEC, ZE_SETTING_BYTE, "Codec", 0),
    // Output format.
    File(EVX_EXPORT_FORMAT, EVX_EXPID_FORMAT, ZE_SETTING_BYTE, "CRSetOutArr", "Format", 0, 0, EVX_EXPORT_FORMAT,
         EVX_EXPID_FORMAT),
    // Default durations in seconds, handed to the engine as (4, 16 + key);
    // the clip transitions' may hold a fraction ("1.5"; whole numbers are
    // written as before).
    File(7, 0, ZE_SETTING_INT, "CRSetTXUnitArr", "Duration", 4, 0, 4, 16),
    File(7, 1, ZE_SETTING_INT, "CRSetMTImgUnitArr", "Duration", 4, 0, 4, 17),
    File(7, 2, ZE_SETTING_INT, "CRSetIMGUnitArr", "Duration", 4, 0, 4, 18),
    File(7, 3, ZE_SETTING_INT, "CRSetCLUnitArr", "Duration", 4, 0, 4, 19),
    File(7, 4, ZE_SETTING_INT, "CRSetSPUnitArr", "Duration", 4, 0, 4, 20),
    File(7, 5, ZE_SETTING_INT, "CRSetTransitionArr", "Duration", 2, 0, 4, 21),
    File(7, 6, ZE_SETTING_DOUBLE, "CRSetClipTransitionArr", "Duration", 2, 0, 4, 22),
    // Auto-backup: on, and the interval in minutes.
    File(6, 0, ZE_SETTING_INT, "CRSetAutoBackupArr", "Enable", 1, 1),
    File(6, 1, ZE_SETTING_INT, "CRSetAutoBackupArr", "Duration", 4, 4),
    // Options: the colour list first ("ColorNum" leads the attributes), then
    // the texts and numbers, then the recent projects and fonts.
    List(0, ZE_SETTING_COLOURS, "ColorNum", "CRSetOptionColor", "Color", ZE_DEFAULT_COLOURS),
    Text(1, "PrefixProj", u""),
    Text(2, "PrefixExport", u"QorVantel_"),
    Text(9, "SnapshotName", u"Snapshot"),
    File(5, 3, ZE_SETTING_BYTE, kOption, "ExportOption", 0, 0),
    File(5, 6, ZE_SETTING_INT, kOption, "InitLayout", 0, 0),
    File(5, 7, ZE_SETTING_INT, kOption, "EFrackExtend", 1, 0),
    File(5, 8, ZE_SETTING_BYTE, kOption, "DropMode", 0, 1),
    File(5, 10, ZE_SETTING_INT, kOption, "SnapshotAdd", 0, 0),
    File(5, 11, ZE_SETTING_INT, kOption, "KeepAspectRatio", 0, 0, 0, 0, ZE_DEFAULT_NONE),
    List(4, ZE_SETTING_TEXTS, nullptr, "CRSetRecentPrj", "Path", ZE_DEFAULT_NONE),
    List(5, ZE_SETTING_TEXTS, nullptr, "CRSetRecentFont", "Name", ZE_DEFAULT_NONE),
    // Registry values, in the order they are written: numbers, then texts.
    // (4, 9) holds the volume in its low 16 bits and the mute flag in bit 16.
    Reg(0, ZE_SETTING_BYTE, u"LanguageType", ZE_DEFAULT_LANGUAGE),
    Reg(8, ZE_SETTING_BYTE, u"ExitType", ZE_DEFAULT_VALUE, 0),
    Reg(5, ZE_SETTING_BYTE, u"ImgFormat", ZE_DEFAULT_VALUE, 1),
    Reg(6, ZE_SETTING_BYTE, u"ExportPreview", ZE_DEFAULT_VALUE, 1),
    Reg(9, ZE_SETTING_INT, u"Volume", ZE_DEFAULT_VALUE, 100),
    Reg(1, ZE_SETTING_TEXT, u"ProjectPath", ZE_DEFAULT_USERDATA),
    Reg(2, ZE_SETTING_TEXT, u"ExportDefaultPath", ZE_DEFAULT_EXPORT),
    Reg(3, ZE_SETTING_TEXT, u"ExportPath", ZE_DEFAULT_EXPORT),
    Reg(4, ZE_SETTING_TEXT, u"ExportFramePath", ZE_DEFAULT_SNAPSHOT),
    Reg(7, ZE_SETTING_TEXT, u"MediaPath", ZE_DEFAULT_VIDEOS),
};

constexpr unsigned kDefaultColours[] = {2298344, 9175276, 8003944, 9377792, 15907840,
                                        9744896, 4824576, 710842,  61951,   36095};

} // namespace

std::span<const SZE_SETTING_ROW> ZE_GetSettingTable() { return kTable; }

int ZE_SettingRowIndex(int section, int key)
{
    for (size_t i = 0; i < std::size(kTable); ++i)
        if (kTable[i].section == section && kTable[i].key == key)
            return int(i);
    return -1;
}

const SZE_SETTING_ROW* ZE_FindSettingRow(int section, int key)
{
    const int index = ZE_SettingRowIndex(section, key);
    return index < 0 ? nullptr : &kTable[index];
}

std::span<const unsigned> ZE_DefaultUserColours() { return kDefaultColours; }
