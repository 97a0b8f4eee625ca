#include "ZESettingTable.h"

namespace {

// A number of the settings file.
constexpr SZE_SETTING_ROW File(int section, int key, EZE_SETTING_TYPE type, const char* element,
                               const char* attribute, double reset, double missing, int engineSection = 0,
                               int engineKey = 0, EZE_SETTING_DEFAULT resetKind = ZE_DEFAULT_VALUE)
{
    return {section, key, type, element, attribute, nullptr, nullptr, nullptr, resetKind, reset, nullptr,
            missing, false, engineSection, engineKey};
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

constexpr const char* kVideo = "CRSetVideoEncArr";
constexpr const char* kAudio = "CRSetAudioEncArr";
constexpr const char* kOption = "CRSetOptionArr";

constexpr SZE_SETTING_ROW kTable[] = {
    // Video encoder, in the file's attribute order; key 9 lives in memory only.
    File(1, 5, ZE_SETTING_INT, kVideo, "Ratecontrol", 2, 0, 1, 5),
    File(1, 4, ZE_SETTING_INT, kVideo, "Profile", 2, 0, 1, 4),
    File(1, 10, ZE_SETTING_INT, kVideo, "Bitrate", 8000, 0, 1, 10),
    File(1, 11, ZE_SETTING_INT, kVideo, "Bufsize", 16000, 0, 1, 11),
    File(1, 8, ZE_SETTING_INT, kVideo, "Quality", 23, 0, 1, 8),
    File(1, 7, ZE_SETTING_INT, kVideo, "Gop", 125, 0, 1, 7),
    File(1, 6, ZE_SETTING_INT, kVideo, "Bframe", 3, 0, 1, 6),
    File(1, 1, ZE_SETTING_DOUBLE, kVideo, "Fps", 0, 0, 1, 1, ZE_DEFAULT_ENGINE),
    File(1, 14, ZE_SETTING_INT, kVideo, "Width", 0, 0, 1, 14, ZE_DEFAULT_ENGINE),
    File(1, 15, ZE_SETTING_INT, kVideo, "Height", 0, 0, 1, 15, ZE_DEFAULT_ENGINE),
    File(1, 2, ZE_SETTING_BYTE, kVideo, "Codec", 1, 0, 1, 2),
    {1, 9, ZE_SETTING_INT, nullptr, nullptr, nullptr, nullptr, nullptr, ZE_DEFAULT_VALUE, 54, nullptr, 0, true, 1, 9},
    // Audio encoder.
    File(2, 5, ZE_SETTING_INT, kAudio, "Channel", 1, 0, 2, 5),
    File(2, 13, ZE_SETTING_INT, kAudio, "Profile", 2, 0, 2, 13),
    File(2, 12, ZE_SETTING_INT, kAudio, "Samplerate", 48000, 0, 2, 12),
    File(2, 8, ZE_SETTING_INT, kAudio, "Quality", 250, 0, 2, 8),
    File(2, 10, ZE_SETTING_INT, kAudio, "Bitrate", 192, 0, 2, 10),
    File(2, 2, ZE_SETTING_BYTE, kAudio, "Codec", 0, 0, 2, 2),
    // Output format.
    File(3, 3, ZE_SETTING_BYTE, "CRSetOutArr", "Format", 0, 0, 3, 3),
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
