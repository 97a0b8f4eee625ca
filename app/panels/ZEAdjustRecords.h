// The effect panels as data: one constexpr record per panel (its identity,
// class name, title and template, base, key-frame bar and the rows of its
// controls in order) and the conversions the rows use between a control's
// value and the engine's. The factory's table (ZEAdjustTable.h) holds the
// records' heads; the family files fill their rows. Constant data, any
// thread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

class CZEBaseAdjust;
class CZEEIFFilter;

// The base a panel derives from.
enum EZE_ADJUST_BASE : uint8_t {
    ZE_ADJ_BASE_PLAIN = 0, // CZEBaseAdjust
    ZE_ADJ_BASE_RECT = 1,  // CZERectFrameBaseAdjust: position, size and lock block
    ZE_ADJ_BASE_POLY = 2,  // CZEPolyFrameBaseAdjust: four points
};

// A row's control.
enum EZE_ADJUST_CTRL : uint8_t {
    ZE_ADJ_VALUE = 0,  // labelled value row: slider and box (CZECommonCtrlWnd)
    ZE_ADJ_COLOR = 1,  // colour button (CZEColorCtrlWnd), a COLORREF
    ZE_ADJ_PAIR = 2,   // two number boxes (CZEPairCtrlWnd)
    ZE_ADJ_CHECK = 3,  // check box on the template's control (CZECheckRadioButton), a flag
    ZE_ADJ_STRIP = 4,  // picture buttons (CZEImgBtnWnd), a 0-based choice
    ZE_ADJ_POPUP = 5,  // pop-up selector (CZEPopupCtrlWnd), a 1-based choice
    ZE_ADJ_COMBO = 6,  // combo box on the template's control (CZEComboBox), a 0-based choice
    ZE_ADJ_TAB = 7,    // tab bar (CZESeparateTabBar), a 0-based choice
    ZE_ADJ_TIME = 8,   // time button (CZETimeButton), frames
    ZE_ADJ_NUMBER = 9, // number box (CZEFloatNumCtrl), a float shown by its scale
    ZE_ADJ_NOTE = 10,  // a text line, bound to nothing
    ZE_ADJ_EASE = 11,  // easing selector (CZEEaseCtrlWnd), a 1-based curve; a pick the effect holds writes nothing but still refreshes
    // Palette button (CZEXRDropImgButton, picture text + type) with its
    // caption in the label column; it opens the colour preset pop-up, whose
    // pick (0-based) is the value.
    ZE_ADJ_COLOR_TYPE = 12,
    ZE_ADJ_HELD = 13,  // no control: a value the effect keeps, written with all and read back
};
inline constexpr int ZE_ADJ_CTRL_KINDS = 14;

// How a control's value becomes the parameter's.
enum EZE_ADJUST_CONV : uint8_t {
    ZE_ADJ_PLAIN = 0,       // the int as it is
    ZE_ADJ_TENTHS = 1,      // a float parameter: value / 10, read back × 10
    ZE_ADJ_TENTHS_INT = 2,  // shown in tenths, written as the int
    ZE_ADJ_PER_MILLE = 3,   // pairs on two int parameters: box × 1000 each
    ZE_ADJ_FLOAT_PAIR = 4,  // pairs on one float point or size, shown in thousandths
    ZE_ADJ_COLORREF = 5,    // 0x00BBGGRR as an int
    ZE_ADJ_FLOAT = 6,       // a float parameter: the value / the row's count (number boxes, value rows)
};

// Where a row sits besides the stack of full-width rows.
enum EZE_ADJUST_PLACE : uint8_t {
    ZE_ADJ_PLACE_ROW = 0,     // its own row, full width
    ZE_ADJ_PLACE_CAPTION = 1, // a note in the label column; the next row shares its line from the label column
    ZE_ADJ_PLACE_INDENT = 2,  // its own row from the label column to the right edge
    ZE_ADJ_PLACE_HALF = 3,    // beside the previous row, from half the width
    // A value row centred on the colour button before it, right of the button;
    // a colour row a bare button at the right edge beside the row before it.
    ZE_ADJ_PLACE_BESIDE = 4,
    ZE_ADJ_PLACE_NEXT = 5,    // a check box right of the colour button before it, to the middle
};

// One control of a panel.
struct SZE_ADJUST_ROW {
    EZE_ADJUST_CTRL kind = ZE_ADJ_VALUE;
    int id = -1;  // the bound parameter (-1 none); a pair's first
    int id2 = -1; // a pair's second parameter with ZE_ADJ_PER_MILLE
    EZE_ADJUST_CONV conv = ZE_ADJ_PLAIN;
    int minimum = 0;
    int maximum = 100;
    int step = 1;
    int def = 0;           // in the control's units (a pair's first in thousandths)
    int def2 = 0;          // a pair's second, in thousandths
    int label = 0;         // the label's (a check box's caption) text id
    int text = 0;          // a strip's first picture, a pop-up's kind, a combo's first item text (-1: the blend modes, -2: the numbers 1 to count), a tab's first text, a palette button's first picture
    int count = 0;         // choices of a strip, pop-up, combo or tab bar; a number box's scale
    int ctrlId = 0;        // the template control it binds (check boxes, combos), else 0
    // The index of the row that enables it (a check row while ticked, a
    // value row while not 0), -1 none.
    int dependsOn = -1;
    uint8_t gap = 16;      // above the row, at 100 %
    bool keyed = false;    // key-framed when the panel has a bar
    // A user's change is written (and committed) only when the effect holds
    // another value; resets write it regardless.
    bool compare = false;
    bool inverse = false;  // enabled while the check of dependsOn is off
    // A second condition, with the first (or either, with dependsEither).
    int dependsOn2 = -1;
    bool inverse2 = false;
    bool dependsEither = false;
    // Its label as wide as the panel's group column (a group of rows
    // beside a caption or a column of their own), not the label column.
    bool group = false;
    int8_t offset = 0;     // a choice's parameter is its index + offset (1-based types on a strip)
    int8_t valueKind = -1; // a value row's display kind, -1 by its conversion
    EZE_ADJUST_PLACE place = ZE_ADJ_PLACE_ROW;
    const int* items = nullptr; // a combo's item texts (count of them) when they are not consecutive
    // Written before the other rows when all are (a size before the
    // position it moves while the frame's centre is anchored).
    bool early = false;
    int8_t perRow = 0; // a strip's buttons per row (0: all in one row)
    // Shown by the effect only while the panel is open (a colour bar): the
    // panel's own state, written when it binds, never read back, and the
    // closed value written when the panel goes (ZE_VideoEffectPanelMarker).
    bool marker = false;
    // Enabled while the value of row dependsOn (its parameter's value, a
    // choice's index + offset) is one of the set bits (bit v: value v); 0:
    // the check rule above.
    uint32_t enableValues = 0;
    // Shown only while the tab row dependsOn shows this page; the pages'
    // rows share one place below the tab bar.
    int8_t page = -1;
    uint8_t height = 0; // the row's height at 100 % where its kind's differs (0: the kind's)
    // A strip's pictures and tooltip texts, one per button (count of them),
    // where its pictures are not consecutive from text or it has tips.
    const int* pictures = nullptr;
    const int* tips = nullptr;
};

// The set of enableValues for the values listed.
constexpr uint32_t ZE_AdjustValues(std::initializer_list<int> values)
{
    uint32_t bits = 0;
    for (int v : values)
        bits |= 1u << unsigned(v);
    return bits;
}

// What a panel may do differently from its rows, with its reason; only for
// the base's virtual slots a panel's own description overrides.
struct SZE_ADJUST_HOOKS {
    // Builds the panel in place of the generic one (a thin subclass).
    CZEBaseAdjust* (*make)(int kind, int index) = nullptr;
    const char* reason = nullptr;
};

struct SZE_ADJUST_RECORD {
    int kind = -1;   // 0 colour filter, 1 video effect, 2 audio filter
    int index = -1;  // the first index it serves (the lookup tables serve 14)
    int serves = 1;  // how many indexes from index it serves
    const char* className = nullptr;
    int templateId = 0;
    EZE_ADJUST_BASE base = ZE_ADJ_BASE_PLAIN;
    int titleText = 0;       // 0: the effect's name
    bool keyFrameBar = false;
    std::span<const int> measure;     // the label column's texts
    std::span<const SZE_ADJUST_ROW> rows;
    // The four-point base: the parameter of each corner (top-left,
    // bottom-left, bottom-right, top-right), a float pair each.
    int points[4] = {-1, -1, -1, -1};
    // Their defaults, x and y of each in the same order: a frame just
    // inside the picture unless the record says otherwise.
    float corners[8] = {0.1f, 0.1f, 0.1f, 0.9f, 0.9f, 0.9f, 0.9f, 0.1f};
    // The rectangle base: the effect keeps the centre lock (id 13), and the
    // lock's default.
    bool lock = false;
    bool lockDefault = false;
    // The rectangle base's frame defaults: position across and down, then
    // width and height, in fractions of the preview.
    float frame[4] = {0.359f, 0.25f, 0.281f, 0.5f};
    const SZE_ADJUST_HOOKS* hooks = nullptr;
    // The parameters in the order a write of all (a reset) writes them,
    // where it differs from the rows' (a pair by its first id); rows not
    // listed follow in row order.
    std::span<const int> writeOrder;

    constexpr bool HasRows() const { return !rows.empty(); }
};

// The conversions, in float arithmetic: a product is moved 2^-20 of its size
// away from zero before it is cut toward zero, so a value the panel wrote
// reads back as itself (0.7 as 7 tenths, 97.2 % as 972) while 1.9999 still
// reads 19.
int ZE_AdjustTruncScaled(float value, float scale);
inline float ZE_AdjustTenthsToFloat(int tenths) { return float(tenths) / 10.0f; }
inline int ZE_AdjustFloatToTenths(float value) { return ZE_AdjustTruncScaled(value, 10.0f); }
inline int ZE_AdjustToPerMille(float value) { return ZE_AdjustTruncScaled(value, 1000.0f); }
inline float ZE_AdjustFromPerMille(int perMille) { return float(perMille) / 1000.0f; }
