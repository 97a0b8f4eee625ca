// Small drawing and placing helpers the AI voice pages share: the UI font at
// the skin's base size plus a step, text drawn transparent, a child placed
// at pixels, a text by id. UI thread.
#pragma once

#include <string>

#include "VXWString.h"
#include "gdi/Dc.h"
#include "ui/Wnd.h"

gdi::HFONT ZE_AIVoiceFont(int plus, bool bold);
std::u16string ZE_AIVoiceText(int id);
void ZE_AIVoiceDrawText(gdi::Dc* dc, const std::u16string& text, ui::RECT box, gdi::HFONT font, gdi::COLORREF color,
                        uint32_t format);
void ZE_AIVoicePlace(ui::Wnd& child, int x, int y, int w, int h);
int ZE_AIVoiceTextWidth(const std::u16string& text, gdi::HFONT font);
