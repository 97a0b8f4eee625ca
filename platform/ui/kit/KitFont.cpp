/*
 * Owns one replaceable font in a function-local static, made on first use.
 */
#include "KitFont.h"

#include <memory>

#include <QGuiApplication>

namespace ui::kit {

namespace {

using FontPtr = std::unique_ptr<gdi::Font, void (*)(gdi::Font*)>;

FontPtr& DefaultFont()
{
    static FontPtr font(nullptr, [](gdi::Font* f) { gdi::DeleteObject(f); });
    return font;
}

} // namespace

// reset deletes the previous font, so handles fetched earlier must not be used again.
void SetDefaultFont(const gdi::LOGFONTW& log) { DefaultFont().reset(gdi::CreateFontIndirect(&log)); }

gdi::HFONT GetDefaultFont() { return DefaultFont().get(); }

QFont DefaultQtFont()
{
    const gdi::HFONT font = GetDefaultFont();
    return font ? font->QtFont() : QGuiApplication::font();
}

} // namespace ui::kit
