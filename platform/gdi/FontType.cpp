/*
 * Asks fontconfig for the fonts matching a family, fetching only their outline and scalable
 * properties, and reduces these to one type. Qt's smooth-scaling answer stands in when the query
 * cannot be set up or finds nothing.
 */
#include "FontType.h"

#include <memory>

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QRegularExpression>

namespace gdi {

namespace {

// The three deleters let unique_ptr release the fontconfig objects on every return path, the early
// ones included.
struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetFree {
    void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};
struct FontSetFree {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

// A property that is missing or not a boolean counts as false.
bool IsTrue(FcPattern* font, const char* object)
{
    FcBool value = FcFalse;
    return FcPatternGetBool(font, object, 0, &value) == FcResultMatch && value;
}

} // namespace

int FontTypeOfFamily(const QString& family)
{
    // Qt names one of several foundries of a family "Family [Foundry]".
    static const QRegularExpression foundried(QStringLiteral("^(.*) \\[([^\\]]*)\\]$"));
    // "Foo [Bar]" gives family Foo and foundry Bar; a name without the bracketed suffix is
    // searched whole, with no foundry.
    const QRegularExpressionMatch match = foundried.match(family);
    const QByteArray name = (match.hasMatch() ? match.captured(1) : family).toUtf8();
    std::unique_ptr<FcPattern, PatternFree> pattern(FcPatternCreate());
    std::unique_ptr<FcObjectSet, ObjectSetFree> objects(FcObjectSetBuild(FC_OUTLINE, FC_SCALABLE, nullptr));
    if (!pattern || !objects)
        return QFontDatabase::isSmoothlyScalable(family) ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE;
    // The pattern keeps its own copy of the string, so the byte arrays need not outlive the call.
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    if (match.hasMatch()) {
        const QByteArray foundry = match.captured(2).toUtf8();
        FcPatternAddString(pattern.get(), FC_FOUNDRY, reinterpret_cast<const FcChar8*>(foundry.constData()));
    }
    // The current configuration's system and application fonts, which are
    // the ones Qt's database lists.
    std::unique_ptr<FcFontSet, FontSetFree> fonts(FcFontList(nullptr, pattern.get(), objects.get()));
    if (!fonts || fonts->nfont == 0)
        return QFontDatabase::isSmoothlyScalable(family) ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE;
    int type = RASTER_FONTTYPE;
    for (int i = 0; i < fonts->nfont; ++i) {
        // An outline settles the answer at once, while a scalable font only raises it, since a
        // later one may still have outlines.
        if (IsTrue(fonts->fonts[i], FC_OUTLINE))
            return TRUETYPE_FONTTYPE;
        if (IsTrue(fonts->fonts[i], FC_SCALABLE))
            type = DEVICE_FONTTYPE;
    }
    return type;
}

} // namespace gdi
