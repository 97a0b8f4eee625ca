#include "SliderArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "ArtCanvas.h"

namespace slider_art {

// Thumb and halo: 9 x 9, as the 9-pixel groove the sliders are laid out in
// (the thumb is drawn at the slider's top-left corner, so a taller picture
// would hang below the track and be cut off).
constexpr int kThumb = 9;
constexpr int kTrackAcross = 14;   // the default track's pictures across the track
constexpr int kThinAcross = 9;     // the thin track's
constexpr int kCap = 3, kMiddle = 4;

enum class Segment { First, Middle, Last };

// One segment of a bar of thickness bar centred across a picture of across
// pixels; the caps are rounded. Stops colour the bar along its length (the
// middle shows the whole ramp, the caps its ends).
QImage TrackSegment(Segment segment, bool vertical, int across, int bar, const QGradientStops& stops)
{
    const int along = segment == Segment::Middle ? (stops.size() > 1 ? 32 : kMiddle) : kCap;
    QImage picture = vertical ? Blank(across, along) : Blank(along, across);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double a0 = (across - bar) / 2.0;
    // The bar as a rounded rectangle longer than the segment, cut by the picture.
    const double radius = bar / 2.0;
    QRectF barRect;
    if (segment == Segment::First)
        barRect = QRectF(0, a0, along + 2 * radius, bar);
    else if (segment == Segment::Last)
        barRect = QRectF(-2 * radius, a0, along + 2 * radius, bar);
    else
        barRect = QRectF(-1, a0, along + 2, bar);
    QBrush brush;
    if (segment == Segment::Middle && stops.size() > 1) {
        QLinearGradient ramp(0, 0, along, 0);
        ramp.setStops(stops);
        brush = QBrush(ramp);
    } else {
        brush = QBrush(segment == Segment::Last ? stops.last().second : stops.first().second);
    }
    if (vertical) {
        // Drawn horizontally, then turned: the first segment is the top.
        QImage flat = Blank(along, across);
        QPainter p(&flat);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
        p.drawRoundedRect(barRect, radius, radius);
        p.end();
        QTransform turn;
        turn.rotate(90);
        painter.drawImage(0, 0, flat.transformed(turn).mirrored(true, false));
    } else {
        painter.setBrush(brush);
        painter.drawRoundedRect(barRect, radius, radius);
    }
    return picture;
}

QImage Disc(QColor fill, QColor ring, double diameter)
{
    QImage picture = Blank(kThumb, kThumb);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kThumb / 2.0, kThumb / 2.0);
    painter.setPen(ring.alpha() ? QPen(ring, 1.0) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(centre, diameter / 2.0, diameter / 2.0);
    return picture;
}

// The halo under the thumb, recoloured by the slider: a soft full disc.
QImage Halo()
{
    QImage picture = Blank(kThumb, kThumb);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 110));
    painter.drawEllipse(QPointF(kThumb / 2.0, kThumb / 2.0), kThumb / 2.0, kThumb / 2.0);
    return picture;
}

QGradientStops Stops(std::initializer_list<QColor> colors)
{
    QGradientStops stops;
    const int n = int(colors.size());
    int i = 0;
    for (const QColor& c : colors)
        stops.append({n > 1 ? double(i++) / (n - 1) : 0.0, c});
    return stops;
}

QGradientStops Greyed(const QGradientStops& stops)
{
    QGradientStops out;
    for (const auto& [at, color] : stops) {
        const int g = qGray(color.rgb()) / 3 + 30;
        out.append({at, QColor(g, g, g)});
    }
    return out;
}

// The play cursor of the bars and the position bar's head: a head pointing
// down, 7 wide so that the position bar's 7-pixel surface holds it.
QImage PlayHead(QColor color)
{
    QImage picture = Blank(7, 10);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const QPointF head[] = {{0, 0}, {7, 0}, {7, 6}, {3.5, 10}, {0, 6}};
    painter.drawPolygon(head, 5);
    return picture;
}

// The timeline's snap guide head: a downward pointer, 7 x 12, whose tip
// stands over the guide line (column 3).
QImage SnapPointer(QColor color)
{
    QImage picture = Blank(7, 12);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const QPointF head[] = {{0, 0}, {7, 0}, {7, 7}, {3.5, 12}, {0, 7}};
    painter.drawPolygon(head, 5);
    return picture;
}

// A section handle (the start; the end is drawn mirrored): a tab whose
// right edge stands on the section's first pixel.
QImage SectionHandle(QColor color)
{
    QImage picture = Blank(7, 12);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const QPointF tab[] = {{7, 0}, {7, 12}, {0, 12}, {0, 5}};
    painter.drawPolygon(tab, 4);
    return picture;
}

} // namespace slider_art

std::vector<std::pair<int, std::function<QImage()>>> SliderArt()
{
    using namespace slider_art;
    std::vector<std::pair<int, std::function<QImage()>>> art;
    // A track's three pictures {first, middle, last}.
    const auto track = [&art](const int (&ids)[3], bool vertical, int across, int bar, QGradientStops stops) {
        const Segment segments[3] = {Segment::First, Segment::Middle, Segment::Last};
        for (int i = 0; i < 3; ++i)
            art.push_back({ids[i], [=] { return TrackSegment(segments[i], vertical, across, bar, stops); }});
    };
    const QGradientStops grey = Stops({QColor(0x4A, 0x4A, 0x4A)}), dim = Stops({QColor(0x2A, 0x2A, 0x2A)});
    track({3114, 3113, 3116}, false, kTrackAcross, 4, grey);
    track({3306, 3305, 3307}, false, kTrackAcross, 4, dim);
    track({3621, 3620, 3623}, false, kThinAcross, 3, grey);
    track({3626, 3625, 3627}, false, kThinAcross, 3, dim);
    track({3624, 3622, 3619}, true, kTrackAcross, 4, grey);
    track({3630, 3629, 3628}, true, kTrackAcross, 4, dim);
    track({3117, 3115, 3112}, true, kThinAcross, 3, grey);
    track({3326, 3325, 3324}, true, kThinAcross, 3, dim);

    // The eighteen skins: enabled and disabled base ids and their ramps.
    const struct {
        int enabled, disabled;
        QGradientStops stops;
    } skins[] = {
        {3061, 3251, Stops({QColor(0x30, 0x30, 0x30), QColor(0xF0, 0xF0, 0xF0)})},
        {3064, 3254, Stops({Qt::black, Qt::white})},
        {3067, 3257, Stops({Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta, Qt::red})},
        {3070, 3260, Stops({Qt::black, Qt::red})},
        {3073, 3263, Stops({Qt::black, Qt::green})},
        {3076, 3266, Stops({Qt::black, Qt::blue})},
        {3082, 3272, Stops({QColor(0x20, 0x60, 0xFF), Qt::white, QColor(0xFF, 0xA0, 0x20)})}, // colour temperature
        {3079, 3269, Stops({QColor(0x80, 0x80, 0x80), QColor(0xFF, 0x30, 0x90)})},             // saturation
        {3085, 3275, Stops({Qt::green, Qt::white, Qt::magenta})},                             // tint
        {3088, 3278, Stops({Qt::cyan, Qt::white, Qt::red})},
        {3091, 3281, Stops({Qt::magenta, Qt::white, Qt::green})},
        {3094, 3284, Stops({Qt::yellow, Qt::white, Qt::blue})},
        {3097, 3287, Stops({QColor(0x10, 0x10, 0x10), QColor(0x80, 0x80, 0x80), QColor(0xFF, 0xFF, 0xFF)})},
        {3236, 3290, Stops({QColor(0x30, 0x30, 0x30), QColor(0xF2, 0x36, 0x56)})}, // accent
        {3100, 3293, Stops({QColor(0x44, 0x44, 0x44)})},
        {3103, 3296, Stops({QColor(0x00, 0x00, 0x00, 0x30), QColor(0xFF, 0xFF, 0xFF)})}, // opacity
        {3106, 3299, Stops({QColor(0x60, 0x30, 0x10), QColor(0xFF, 0xD0, 0x90)})},
        {3109, 3302, Stops({QColor(0x10, 0x30, 0x60), QColor(0x90, 0xD0, 0xFF)})},
    };
    for (const auto& skin : skins) {
        const int e[3] = {skin.enabled + 1, skin.enabled, skin.enabled + 2};
        const int d[3] = {skin.disabled + 1, skin.disabled, skin.disabled + 2};
        track(e, false, kTrackAcross, 6, skin.stops);
        track(d, false, kTrackAcross, 6, Greyed(skin.stops));
    }

    // Thumbs: normal, hover, pressed, disabled; the non-zero value set; the halo.
    // The value-dependent set is smaller, so the halo shows round it.
    art.push_back({3120, [] { return Disc(QColor(0xCC, 0xCC, 0xCC), Qt::transparent, 9); }});
    art.push_back({3119, [] { return Disc(Qt::white, Qt::transparent, 9); }});
    art.push_back({3121, [] { return Disc(Qt::white, QColor(0xF2, 0x36, 0x56), 8); }});
    art.push_back({3330, [] { return Disc(QColor(0x55, 0x55, 0x55), Qt::transparent, 9); }});
    art.push_back({3124, [] { return Disc(Qt::white, Qt::transparent, 5); }});
    art.push_back({3123, [] { return Disc(Qt::white, QColor(0xFF, 0xFF, 0xFF, 0x80), 6); }});
    art.push_back({3125, [] { return Disc(QColor(0xEE, 0xEE, 0xEE), Qt::transparent, 5); }});
    art.push_back({3122, [] { return Halo(); }});
    // The colour square's marker: a white ring with a dark rim.
    art.push_back({3473, [] {
        QImage picture = Blank(11, 11);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0, 0, 0, 0x90), 3.0));
        painter.drawEllipse(QPointF(5.5, 5.5), 3.5, 3.5);
        painter.setPen(QPen(Qt::white, 1.5));
        painter.drawEllipse(QPointF(5.5, 5.5), 3.5, 3.5);
        return picture;
    }});
    // A swatch without a colour: white, struck through in red.
    art.push_back({3454, [] {
        QImage picture = Blank(14, 14);
        QPainter painter(&picture);
        painter.fillRect(QRect(0, 0, 14, 14), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0xF2, 0x36, 0x56), 2.0));
        painter.drawLine(QPointF(1, 13), QPointF(13, 1));
        return picture;
    }});
    // The bars' play cursor and section handles: normal, hover, dragged.
    art.push_back({3118, [] { return PlayHead(QColor(0xF2, 0x36, 0x56)); }});
    art.push_back({3316, [] { return PlayHead(QColor(0x66, 0x66, 0x66)); }}); // the inactive head
    art.push_back({3317, [] { return SnapPointer(QColor(0xFF, 0xCA, 0x00)); }});
    art.push_back({3328, [] { return SectionHandle(QColor(0xAA, 0xAA, 0xAA)); }});
    art.push_back({3327, [] { return SectionHandle(Qt::white); }});
    art.push_back({3329, [] { return SectionHandle(QColor(0xF2, 0x36, 0x56)); }});
    return art;
}
