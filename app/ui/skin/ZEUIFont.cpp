/*
 * Makes the UI fonts on demand, keeps them for reuse and measures texts with them. Until the
 * single cache is created ZE_GetUIFont gives null; the cache takes the screen's DPI once, when it
 * is made. Its fonts stay valid until ZE_ReleaseUIFontCache, which first takes them away from the
 * kit's menus.
 */
#include "ZEUIFont.h"

#include <memory>
#include <vector>

#include <QFont>
#include <QLocale>

#include "gdi/Dc.h"
#include "ui/Screen.h"
#include "ui/kit/PopupMenu.h"
#include "VXLog.h"
#include "ZESettingStore.h"

namespace {

struct STZE_DEF_FONT_INFO {
    int pointSize;
    gdi::HFONT font;
    uint8_t style;
};

class CZEUIFontCache {
public:
    explicit CZEUIFontCache(int dpi) : m_nDpi(dpi) {}
    CZEUIFontCache(const CZEUIFontCache&) = delete;
    CZEUIFontCache& operator=(const CZEUIFontCache&) = delete;
    ~CZEUIFontCache()
    {
        for (const STZE_DEF_FONT_INFO& entry : m_entries)
            gdi::DeleteObject(entry.font);
    }

    int GetDpi() const { return m_nDpi; }

    // Null is never owned, so menus without a font of their own do not count as using a cached
    // one.
    bool Owns(gdi::HFONT font) const
    {
        for (const STZE_DEF_FONT_INFO& entry : m_entries)
            if (font && entry.font == font)
                return true;
        return false;
    }

    // A linear search for the exact pair; the first request makes the font. A failure is not
    // stored, so the next request tries again and logs again.
    gdi::HFONT Get(int pointSize, uint8_t style)
    {
        for (const STZE_DEF_FONT_INFO& entry : m_entries)
            if (entry.pointSize == pointSize && entry.style == style)
                return entry.font;
        gdi::LOGFONTW log;
        // Negative, as in Win32, to ask for the character height rather than the cell height. At
        // 96 DPI, 11 pt gives (1056 + 36) / 72 = 15, so lfHeight is -15.
        log.lfHeight = -MulDiv(pointSize, m_nDpi, 72);
        log.lfWeight = (style & ZE_FONT_BOLD) ? gdi::FW_BOLD : gdi::FW_NORMAL;
        log.lfItalic = (style & ZE_FONT_ITALIC) ? 1 : 0;
        log.lfUnderline = (style & ZE_FONT_UNDERLINE) ? 1 : 0;
        log.lfFaceName = ZE_GetDefaultFaceName();
        gdi::HFONT font = gdi::CreateFontIndirect(&log);
        if (!font) {
            VXI_LogOut(EVX_LOG_WARNING, "ZE_GetUIFont: no font of %d pt, style %d", pointSize, style);
            return nullptr;
        }
        m_entries.push_back(STZE_DEF_FONT_INFO{pointSize, font, style});
        return font;
    }

private:
    // Windows' MulDiv: a × b / c rounded half away from zero.
    static int MulDiv(int a, int b, int c)
    {
        // Widened before multiplying, so that the product cannot overflow an int. Half of c is
        // added away from zero because the division itself truncates towards zero.
        const long long product = static_cast<long long>(a) * b;
        const long long half = c / 2;
        return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
    }

    int m_nDpi;
    std::vector<STZE_DEF_FONT_INFO> m_entries;
};

std::unique_ptr<CZEUIFontCache> g_pFontCache;

// Faces a Linux desktop lacks, resolved to free fonts the set-up installs.
void InstallSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("Yu Gothic UI"),
                               {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic"), QStringLiteral("NanumGothic")});
    QFont::insertSubstitution(QStringLiteral("MS Shell Dlg"), QStringLiteral("NanumGothic"));
    QFont::insertSubstitution(QStringLiteral("나눔고딕"), QStringLiteral("NanumGothic"));
}

// Measures text with font on a memory context (the "screen DC").
gdi::SIZE Measure(std::u16string_view text, gdi::HFONT font)
{
    // The deleter frees the context on return; when none can be made the size is 0 x 0.
    std::unique_ptr<gdi::Dc, decltype(&gdi::Dc::DeleteDC)> dc(gdi::Dc::CreateCompatibleDC(nullptr), &gdi::Dc::DeleteDC);
    if (!dc)
        return gdi::SIZE{};
    dc->SelectObject(font);
    return dc->GetTextExtent(text);
}

} // namespace

const VXWChar* ZE_GetDefaultFaceName()
{
    if (ZE_GetLanguageSetting() == ZE_LANGUAGE_JAPANESE)
        return u"Yu Gothic UI";
    if (QLocale::system().language() == QLocale::Korean)
        return u"나눔고딕";
    return u"NanumGothic";
}

void ZE_CreateUIFontCache()
{
    if (g_pFontCache)
        return;
    // Registered before the first cached font is made, so that its face can already be resolved
    // through the substitutes.
    InstallSubstitutions();
    g_pFontCache = std::make_unique<CZEUIFontCache>(ui::Screen::GetDeviceCaps(ui::LOGPIXELSY));
}

void ZE_ReleaseUIFontCache()
{
    if (!g_pFontCache)
        return;
    // The kit's menus may draw with a cached font: they fall back to the
    // kit's default rather than keep a freed one.
    if (g_pFontCache->Owns(ui::kit::PopupMenu::GetMenuFont()))
        ui::kit::PopupMenu::SetMenuFont(nullptr);
    // Deletes the cached fonts; a handle that a caller kept from ZE_GetUIFont is invalid from here
    // on.
    g_pFontCache.reset();
}

bool ZE_HasUIFontCache() { return g_pFontCache != nullptr; }

int ZE_GetScreenDPI() { return g_pFontCache ? g_pFontCache->GetDpi() : ui::Screen::GetDeviceCaps(ui::LOGPIXELSY); }

gdi::HFONT ZE_GetUIFont(int pointSize, uint8_t style) { return g_pFontCache ? g_pFontCache->Get(pointSize, style) : nullptr; }

int ZE_GetTextWidth(const VXWChar* text, gdi::HFONT font)
{
    if (!font || !text || !*text)
        return 0;
    return Measure(std::u16string_view(text), font).cx;
}

int ZE_GetFontLineHeight(gdi::HFONT font) { return font ? Measure(u"新し", font).cy : 0; }
