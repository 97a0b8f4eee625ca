// The progress circle's glyph sheet (font/01.png): one row of 16 cells of
// 96 x 128 pixels, white glyphs of DejaVu Sans at 96 pixels to the em on
// transparent pixels, each centred in its cell on its own advance, baseline
// at row 99. Cells 0-9 hold the digits, 10 '%', 11 '/', 12 '.', 13 ':',
// 14 '-'; 15 stays empty. shapes/progress_circle.frag reads this layout.
#include <mutex>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

#include "ArtFamily.h"

namespace effectart {

namespace glyph_sheet {

constexpr int kCell = 96;
constexpr int kHeight = 128;
constexpr int kBaseline = 99;
constexpr char kGlyphs[] = "0123456789%/.:-";

// The family name of DejaVu Sans, registered once from its file when the
// font database does not already know it.
QString DejaVuSans()
{
    static std::once_flag once;
    static QString family = QStringLiteral("DejaVu Sans");
    std::call_once(once, [] {
        if (QFontDatabase::families().contains(family))
            return;
        const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        const QStringList names = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        if (!names.isEmpty())
            family = names.first();
    });
    return family;
}

} // namespace glyph_sheet

QImage DrawGlyphSheet(const ArtEntry&)
{
    using namespace glyph_sheet;
    QImage sheet(kCell * 16, kHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QFont font(DejaVuSans());
    font.setPixelSize(kCell);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (int i = 0; kGlyphs[i]; ++i) {
        const QString glyph{QChar(kGlyphs[i])};
        const qreal advance = metrics.horizontalAdvance(glyph);
        painter.drawText(QPointF(i * kCell + (kCell - advance) * 0.5, kBaseline), glyph);
    }
    painter.end();
    return sheet.convertToFormat(QImage::Format_ARGB32);
}

} // namespace effectart
