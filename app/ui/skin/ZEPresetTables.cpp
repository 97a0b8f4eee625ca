/*
 * Looks up preset colours by id and fills combo boxes with blend-mode and motion names. A colour
 * lookup subtracts the table's first id and uses the result as the row; an id outside the table
 * returns before writing, so callers should initialise the outputs. The fillers send one message
 * per entry in list order, through Add for fixed names and AddText for resource texts.
 */
#include "ZEPresetTables.h"

#include "ui/MessageLoop.h"
#include "ZEUIResources.h"

namespace {

#include "ZEPresetTableData.inc"

// The number in a name is its combo position plus one, so "04 : Multiply" sits at index 3.
const char16_t* const kBlendModes[28] = {
    u"01 : Normal",       u"02 : Average Color", u"03 : Darken",       u"04 : Multiply",     u"05 : Color Burn",
    u"06 : Linear Burn",  u"07 : Darker Color",  u"08 : Lighten",      u"09 : Screen",       u"10 : Color Dodge",
    u"11 : Linear Dodge", u"12 : Lighter Color", u"13 : Overlay",      u"14 : Soft Light",   u"15 : Hard Light",
    u"16 : Vivid Light",  u"17 : Linear Light",  u"18 : Pin Light",    u"19 : Hard Mix",     u"20 : Difference",
    u"21 : Exclusion",    u"22 : Subtract",      u"23 : Divide",       u"24 : Reflect",      u"25 : Luminosity",
    u"26 : Hue",          u"27 : Saturation",    u"28 : Color",
};

// The order is that of the combo and does not follow the ids: position 2 is 6714 and position 3 is
// 6713. A position must be turned into an id through this table, not by adding to 6711.
const int kShortMotionIds[31] = {6711, 6746, 6714, 6713, 6716, 6715, 6718, 6717, 6720, 6719, 6748,
                                 6747, 6750, 6749, 6752, 6751, 6754, 6753, 6755, 6756, 6757, 6758,
                                 6759, 6760, 6761, 6762, 6763, 6764, 6765, 6766, 6767};

void Add(ui::HWND combo, const char16_t* text)
{
    ui::SendMessage(combo, ZE_CB_ADDSTRING, 0, reinterpret_cast<ui::LPARAM>(text));
}

void AddText(ui::HWND combo, int id)
{
    // The local string keeps the characters alive until the message has been handled. A missing
    // text is added as an empty entry, so the positions after it do not shift.
    const CVXWString text = ZE_GetResText(id);
    Add(combo, text.GetString() ? text.GetString() : u"");
}

} // namespace

void ZE_GetGradient2Preset(int id, uint32_t& color1, uint32_t& color2)
{
    const int i = id - 1204;
    if (i < 0 || i >= 60)
        return;
    color1 = kGradient2[i][0];
    color2 = kGradient2[i][1];
}

void ZE_GetGradient3Preset(int id, uint32_t& color1, uint32_t& color2, uint32_t& color3)
{
    const int i = id - 1264;
    if (i < 0 || i >= 15)
        return;
    color1 = kGradient3[i][0];
    color2 = kGradient3[i][1];
    color3 = kGradient3[i][2];
}

void ZE_GetPatternColorPreset(int id, uint32_t& color1, uint32_t& color2)
{
    const int i = id - 1481;
    if (i < 0 || i >= 40)
        return;
    color1 = kPattern[i][0];
    color2 = kPattern[i][1];
}

void ZE_GetRadialGradientPreset(int id, int& kind, uint32_t& color1, uint32_t& color2, int& size1, int& size2)
{
    const int i = id - 2239;
    if (i < 0 || i >= 60)
        return;
    kind = kRadial[i][0];
    // Both tables have 60 rows, and 2239 - 1035 = 1204 up to 2298 - 1035 = 1263, so an id that
    // passed the check above also finds its colours there.
    ZE_GetGradient2Preset(id - 1035, color1, color2);
    size1 = kRadial[i][1];
    size2 = kRadial[i][2];
}

void ZE_FillBlendModeCombo(ui::HWND combo)
{
    for (const char16_t* name : kBlendModes)
        Add(combo, name);
    // Comes last, at index 28, after the 28 fixed names.
    AddText(combo, 7223);
}

void ZE_FillMotionPresetCombo(ui::HWND combo)
{
    for (int id = 6711; id <= 6745; ++id)
        AddText(combo, id);
}

void ZE_FillMotionPresetComboShort(ui::HWND combo)
{
    for (int id : kShortMotionIds)
        AddText(combo, id);
}
