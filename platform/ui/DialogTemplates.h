// Dialog templates by id, read from one resource file in a subset of the
// resource-compiler language:
//
//   232 DIALOGEX 0, 0, 309, 176        (an empty page may stop here)
//   STYLE WS_CHILD | 0x48
//   EXSTYLE 0
//   CAPTION "Title"
//   FONT 8, "MS Shell Dlg"
//   BEGIN
//       LTEXT "Name", 10001, 7, 7, 50, 8
//       PUSHBUTTON "OK", 1, 7, 20, 50, 14, WS_DISABLED
//       CONTROL "", 10002, "BUTTON", BS_AUTOCHECKBOX, 7, 40, 50, 10
//   END
//
// Statements are LTEXT, RTEXT, CTEXT, PUSHBUTTON, DEFPUSHBUTTON, CHECKBOX,
// AUTOCHECKBOX, RADIOBUTTON, AUTORADIOBUTTON, GROUPBOX (text, id, x, y, w, h
// [, style [, exstyle]]), EDITTEXT, COMBOBOX, LISTBOX, SCROLLBAR (id, x, y, w,
// h [, style [, exstyle]]) and CONTROL (text, id, class, style, x, y, w, h
// [, exstyle]). Styles are numbers or names joined by '|'; texts are UTF-8 in
// double quotes ("" is a quote). "//" starts a comment line.
// A bad line inside a template breaks that template only (creating it fails,
// one log line names file and line); the other templates still load. A class
// no window class is registered under fails the dialog when it is made.
// Lengths are dialog units: the base units are 6 × 13 pixels ("MS Shell Dlg"
// 8 at 100 %) times the UI scale factor, never measured. The store is one per
// process, filled at start-up; UI thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "UiTypes.h"

namespace ui {

// Dialog styles the templates use.
inline constexpr uint32_t DS_SETFONT = 0x40, DS_MODALFRAME = 0x80, DS_FIXEDSYS = 0x8, DS_CONTROL = 0x400,
                          DS_CENTER = 0x800;
// Button and static styles.
inline constexpr uint32_t BS_PUSHBUTTON = 0x0, BS_DEFPUSHBUTTON = 0x1, BS_CHECKBOX = 0x2, BS_AUTOCHECKBOX = 0x3,
                          BS_RADIOBUTTON = 0x4, BS_3STATE = 0x5, BS_AUTO3STATE = 0x6, BS_GROUPBOX = 0x7,
                          BS_AUTORADIOBUTTON = 0x9, BS_OWNERDRAW = 0xB, BS_TYPEMASK = 0xF,
                          BS_LEFTTEXT = 0x20, BS_PUSHLIKE = 0x1000, BS_MULTILINE = 0x2000;
inline constexpr uint32_t SS_LEFT = 0x0, SS_CENTER = 0x1, SS_RIGHT = 0x2, SS_BITMAP = 0xE, SS_OWNERDRAW = 0xD,
                          SS_NOTIFY = 0x100, SS_CENTERIMAGE = 0x200, SS_NOPREFIX = 0x80;

struct DialogItemTemplate {
    std::u16string className;
    std::u16string text;
    int id = 0;
    uint32_t style = 0; // WS_CHILD and WS_VISIBLE included
    uint32_t exStyle = 0;
    RECT units;         // left, top, right, bottom in dialog units
    int line = 0;       // where it stands in the file
};

struct DialogTemplate {
    int id = 0;
    uint32_t style = 0;
    uint32_t exStyle = 0;
    RECT units;         // 0, 0, width, height in dialog units (the client area)
    std::u16string caption;
    int fontPoint = 0;  // 0 without a FONT statement
    std::u16string fontFace;
    std::vector<DialogItemTemplate> items;
    std::string file;
    int line = 0;       // the header's line
    // Empty for a good template, else "file:line: reason" of its first fault.
    std::string fault;
};

class DialogTemplates {
public:
    // Reads the file into the store (replacing what was there). False, with a
    // log line, when the file cannot be read; bad lines are logged and only
    // break their template.
    static bool LoadFile(const std::string& path);
    // The same from text; fileName names the source in log lines.
    static void LoadText(std::string_view text, const std::string& fileName);
    static void Clear();
    // Adds one template made in code (a tool's or a test's); false when the
    // id is taken.
    static bool Add(DialogTemplate tmpl);
    // The template of id, null when the store has none (broken ones are
    // found: their fault says why they cannot be created).
    static const DialogTemplate* Find(int id);
    static size_t Count();

    // The UI scale factor the templates are laid out at (1 until set).
    static void SetScaleFactor(double factor);
    static double ScaleFactor();
};

// Dialog units to pixels: x × 6 / 4 and y × 13 / 8, times the factor, each
// rounded half up.
int DialogUnitsToPixelsX(int units, double factor);
int DialogUnitsToPixelsY(int units, double factor);
RECT DialogUnitsToPixels(const RECT& units, double factor);

} // namespace ui
