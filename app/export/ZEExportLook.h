// What the export windows share of their look: the skin's fonts, scaled
// placement of children, labels and lists made with their texts. UI thread.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "VXWString.h"
#include "gdi/GdiObjects.h"
#include "ui/Wnd.h"

class CZEComboBox;
class CZEStatic;

inline constexpr gdi::COLORREF ZE_EXPORT_BACK = 0x222222, ZE_EXPORT_LINE = 0x111111, ZE_EXPORT_LABEL = 0xAAAAAA;

// The UI font of the skin's base size + plus, bold or regular.
gdi::HFONT ZE_ExportFont(int plus, bool bold);
// The text of a resource id as a UTF-16 string (empty when missing).
std::u16string ZE_ExportText(int id);
std::u16string ZE_ExportText(const CVXWString& text);
// Moves a made child to (x, y, w, h) given at 100 %; nothing for no window.
void ZE_PlaceScaled(ui::Wnd& control, int x, int y, int w, int h);
// The same in pixels.
void ZE_PlacePixels(ui::Wnd& control, int x, int y, int w, int h);
// A visible label (vertically centred) with a text id (0: text) and colour.
bool ZE_CreateExportLabel(CZEStatic& label, ui::Wnd* parent, int id, int textId, const std::u16string& text = {});
// A drop-down list with its entries and a selection field 30 − 2 × 3 high.
bool ZE_CreateExportCombo(CZEComboBox& combo, ui::Wnd* parent, int id);
void ZE_FillExportCombo(CZEComboBox& combo, std::initializer_list<std::u16string> entries);
// The label column of the advanced settings' pages: the widest of the video
// page's labels in bold + 20 (at 100 %), so the audio page lines up with it.
int ZE_ExportPageLabelWidth();
// Sends font to every listed child and redraws it.
void ZE_SetExportFont(std::initializer_list<ui::Wnd*> children, gdi::HFONT font);
// Fills the client with the export background (painting the dialog).
void ZE_PaintExportBackground(ui::Wnd* window, std::initializer_list<ui::RECT> lines);
// A UTF-16 text as CVXWString and back.
CVXWString ZE_ExportWide(const std::u16string& text);
// A number or other ASCII text as UTF-16, and typed UTF-16 back as ASCII
// (anything else as "?", which no number parse reads as a digit).
std::u16string ZE_ExportAscii(std::string_view text);
std::string ZE_ExportNarrow(const std::u16string& text);
