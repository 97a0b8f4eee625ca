// uiart: draws the program's generated PNG resources (the busy spinner's
// twelve frames, the pop-up skin segments, the default sound picture, the caption
// buttons and logo, the splash) into a folder as "<id>.png". Run by the build with
// the offscreen platform; needs no display. --icons draws the desktop icon at
// the icon theme's sizes instead.
//   uiart --out DIR | --icons DIR
#include <cmath>
#include <cstdio>
#include <functional>

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "ArtCanvas.h"
#include "ColourArt.h"
#include "ContentsArt.h"
#include "PresetArt.h"
#include "ShapeArt.h"
#include "DateArt.h"
#include "ExportArt.h"
#include "HomeArt.h"
#include "ListArt.h"
#include "OptionArt.h"
#include "PaneArt.h"
#include "PanelArt.h"
#include "KitArt.h"
#include "KeyFrameArt.h"
#include "LayerArt.h"
#include "MediaArt.h"
#include "VoiceArt.h"
#include "PlayerArt.h"
#include "SliderArt.h"
#include "TimelineArt.h"
#include "TourArt.h"

namespace common_art {

constexpr int kSpinnerFirst = 3607, kSpinnerFrames = 12, kSpinnerSize = 33;
constexpr int kCorner = 6; // skin corner segments, at 100 %

// Twelve dots on a ring; the head dot is white and the ones behind it fade,
// so that showing the frames in order turns the ring clockwise.
QImage SpinnerFrame(int head)
{
    QImage picture = Blank(kSpinnerSize, kSpinnerSize);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double centre = kSpinnerSize / 2.0, ring = 12.0, dot = 2.6;
    for (int i = 0; i < kSpinnerFrames; ++i) {
        const int behind = (head - i + kSpinnerFrames) % kSpinnerFrames;
        const double angle = (i * 30.0 - 90.0) * M_PI / 180.0;
        const int alpha = behind == 0 ? 255 : std::max(50, 230 - behind * 28);
        painter.setBrush(QColor(235, 235, 235, alpha));
        painter.drawEllipse(QPointF(centre + ring * std::cos(angle), centre + ring * std::sin(angle)), dot, dot);
    }
    return picture;
}

// Top-left corner of a rounded shape: filled, or its 1-pixel outline.
QImage Corner(bool outline, int size = kCorner)
{
    QImage picture = Blank(size, size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addEllipse(QRectF(0, 0, 2 * size, 2 * size).adjusted(outline ? 0.5 : 0, outline ? 0.5 : 0, 0, 0));
    if (outline) {
        painter.setPen(QPen(Qt::white, 1.0));
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
    }
    painter.drawPath(path);
    return picture;
}

// Top-left corner of a square-cornered frame: its 1-pixel outline.
QImage SquareCorner(int size = kCorner)
{
    QImage picture = Blank(size, size);
    for (int i = 0; i < size; ++i) {
        picture.setPixel(i, 0, qRgba(255, 255, 255, 255));
        picture.setPixel(0, i, qRgba(255, 255, 255, 255));
    }
    return picture;
}

// Frame edges: the left edge (a corner wide, 1 tall) and the top edge (1
// wide, a corner tall), a 1-pixel line on the outer side.
QImage Edge(bool side)
{
    QImage picture = Blank(side ? kCorner : 1, side ? 1 : kCorner);
    picture.setPixel(0, 0, qRgba(255, 255, 255, 255));
    return picture;
}

QImage Thumbnail()
{
    // The default picture of sound media (they have no frame of their own):
    // a waveform, bars of a swelling and fading level over a centre line.
    QImage picture(142, 80, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0x1C, 0x1C, 0x1C));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor stroke(0x77, 0x77, 0x77);
    painter.fillRect(QRectF(14, 39, 114, 2), stroke);
    constexpr int kBars = 23;
    for (int i = 0; i < kBars; ++i) {
        const double t = double(i) / (kBars - 1);
        const double envelope = std::sin(t * M_PI);
        const double level = 0.25 + 0.75 * envelope * (0.55 + 0.45 * std::abs(std::sin(i * 1.7)));
        const double half = 4 + 22 * level;
        painter.fillRect(QRectF(14 + i * 5, 40 - half, 3, 2 * half), stroke);
    }
    return picture;
}

// The caption close button (16 × 16): a cross, on a square in the hot and
// pressed states.
QImage CaptionClose(QColor cross, QColor back)
{
    QImage picture = Blank(16, 16);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (back.alpha()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(back);
        painter.drawRoundedRect(QRectF(0, 0, 16, 16), 2, 2);
    }
    painter.setPen(QPen(cross, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
    painter.drawLine(QPointF(11.5, 4.5), QPointF(4.5, 11.5));
    return picture;
}

// The caption logo (113 × 16): a play mark in the accent colour and the
// program's name in light grey.
QImage Logo()
{
    QImage picture = Blank(113, 16);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF2, 0x36, 0x56));
    QPolygonF mark;
    mark << QPointF(0, 1) << QPointF(0, 15) << QPointF(12, 8);
    painter.drawPolygon(mark);
    QPainterPath text;
    QFont font(QStringLiteral("NanumGothic"));
    font.setPixelSize(12);
    font.setBold(true);
    text.addText(QPointF(17, 12.5), font, QStringLiteral("QOR VANTEL"));
    painter.setBrush(QColor(0xDD, 0xDD, 0xDD));
    painter.drawPath(text);
    return picture;
}

// The window buttons of the main caption (16 x 16): maximise (a square),
// minimise (a bar) and restore (two squares), on a square in the hot state.
enum class WindowGlyph { Maximize, Minimize, Restore };
QImage WindowButton(WindowGlyph glyph, QColor line, QColor back)
{
    QImage picture = Blank(16, 16);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (back.alpha()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(back);
        painter.drawRoundedRect(QRectF(0, 0, 16, 16), 2, 2);
    }
    painter.setPen(QPen(line, 1.2));
    painter.setBrush(Qt::NoBrush);
    switch (glyph) {
    case WindowGlyph::Maximize: painter.drawRect(QRectF(4.5, 4.5, 7, 7)); break;
    case WindowGlyph::Minimize: painter.drawLine(QPointF(4, 8.5), QPointF(12, 8.5)); break;
    case WindowGlyph::Restore:
        painter.drawRect(QRectF(3.5, 6.5, 6, 6));
        painter.drawPolyline(QPolygonF() << QPointF(6.5, 6.5) << QPointF(6.5, 3.5) << QPointF(12.5, 3.5)
                                         << QPointF(12.5, 9.5) << QPointF(9.5, 9.5));
        break;
    }
    return picture;
}

// The home button (20 x 24): a house outline.
QImage Home(QColor line)
{
    QImage picture = Blank(20, 24);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(line, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF() << QPointF(3, 12) << QPointF(10, 5.5) << QPointF(17, 12));
    painter.drawPolyline(QPolygonF() << QPointF(5, 10.5) << QPointF(5, 18.5) << QPointF(15, 18.5)
                                     << QPointF(15, 10.5));
    painter.drawRect(QRectF(8.5, 13.5, 3, 5));
    return picture;
}

// The save button (20 x 20): a disk.
QImage Save(QColor line)
{
    QImage picture = Blank(20, 20);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(line, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(QPolygonF() << QPointF(3.5, 3.5) << QPointF(14, 3.5) << QPointF(16.5, 6)
                                    << QPointF(16.5, 16.5) << QPointF(3.5, 16.5));
    painter.drawRect(QRectF(6.5, 3.5, 6, 4));
    painter.drawRect(QRectF(6, 11, 8, 5.5));
    return picture;
}

// The support button (20 x 20): a question mark in a ring.
QImage Support(QColor line)
{
    QImage picture = Blank(20, 20);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(line, 1.3));
    painter.drawEllipse(QRectF(2.5, 2.5, 15, 15));
    QFont font(QStringLiteral("NanumGothic"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(2.5, 2.5, 15, 15), Qt::AlignCenter, QStringLiteral("?"));
    return picture;
}

// The splash (382 x 229): the mark and the name on the frame's dark grey,
// with a thin accent line.
QImage Splash()
{
    QImage picture(382, 229, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, 229);
    back.setColorAt(0, QColor(0x26, 0x26, 0x26));
    back.setColorAt(1, QColor(0x16, 0x16, 0x16));
    painter.fillRect(picture.rect(), back);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF2, 0x36, 0x56));
    painter.drawPolygon(QPolygonF() << QPointF(40, 76) << QPointF(40, 120) << QPointF(78, 98));
    QFont font(QStringLiteral("NanumGothic"));
    font.setPixelSize(34);
    font.setBold(true);
    QPainterPath name;
    name.addText(QPointF(96, 111), font, QStringLiteral("Qor Vantel"));
    painter.setBrush(QColor(0xEE, 0xEE, 0xEE));
    painter.drawPath(name);
    font.setPixelSize(12);
    font.setBold(false);
    QPainterPath line;
    line.addText(QPointF(98, 136), font, QStringLiteral("Video editor"));
    painter.setBrush(QColor(0x99, 0x99, 0x99));
    painter.drawPath(line);
    painter.fillRect(QRectF(0, 225, 382, 4), QColor(0xF2, 0x36, 0x56));
    return picture;
}

// A 16 x 16 chevron (the drop-down state arrows): down or up, in a grey.
QImage Chevron(bool up, QColor color)
{
    QImage picture = Blank(16, 16);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double top = up ? 10 : 6, bottom = up ? 6 : 10;
    QPolygonF line;
    line << QPointF(4.5, top) << QPointF(8, bottom) << QPointF(11.5, top);
    painter.drawPolyline(line);
    return picture;
}

// 20 x 20 state pictures of check boxes, radio buttons and the chain-link
// toggle: the shape's grey by state (normal, hot, disabled), the mark white
// (dim when disabled).
struct StateGreys {
    QColor frame, fill, mark;
};
constexpr int kBox = 20;

StateGreys Greys(int state) // 0 normal, 1 hot, 2 disabled
{
    if (state == 1)
        return {QColor(0xAA, 0xAA, 0xAA), QColor(0x2D, 0x2D, 0x2D), QColor(0xFF, 0xFF, 0xFF)};
    if (state == 2)
        return {QColor(0x44, 0x44, 0x44), QColor(0x1C, 0x1C, 0x1C), QColor(0x55, 0x55, 0x55)};
    return {QColor(0x77, 0x77, 0x77), QColor(0x1C, 0x1C, 0x1C), QColor(0xEE, 0xEE, 0xEE)};
}

QImage CheckBox(bool checked, int state)
{
    QImage picture = Blank(kBox, kBox);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const StateGreys g = Greys(state);
    painter.setPen(QPen(g.frame, 1));
    painter.setBrush(checked && state != 2 ? QColor(0xF2, 0x36, 0x56) : g.fill);
    painter.drawRoundedRect(QRectF(3.5, 3.5, 13, 13), 2, 2);
    if (checked) {
        painter.setPen(QPen(g.mark, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF mark;
        mark << QPointF(6.5, 10) << QPointF(9, 12.5) << QPointF(13.5, 7.5);
        painter.drawPolyline(mark);
    }
    return picture;
}

QImage Radio(bool checked, int state)
{
    QImage picture = Blank(kBox, kBox);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const StateGreys g = Greys(state);
    painter.setPen(QPen(g.frame, 1));
    painter.setBrush(g.fill);
    painter.drawEllipse(QRectF(3.5, 3.5, 13, 13));
    if (checked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(state == 2 ? g.mark : QColor(0xF2, 0x36, 0x56));
        painter.drawEllipse(QRectF(6.5, 6.5, 7, 7));
    }
    return picture;
}

// Two links of a chain, joined when linked, apart when broken.
QImage Chain(bool linked, int state)
{
    QImage picture = Blank(kBox, kBox);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const StateGreys g = Greys(state);
    painter.setPen(QPen(state == 2 ? g.frame : g.mark, 1.6));
    painter.setBrush(Qt::NoBrush);
    const double gap = linked ? 0 : 2.5;
    painter.drawRoundedRect(QRectF(2.5 - gap / 2, 7, 8, 6), 3, 3);
    painter.drawRoundedRect(QRectF(9.5 + gap / 2, 7, 8, 6), 3, 3);
    if (linked)
        painter.drawLine(QPointF(7, 10), QPointF(13, 10));
    return picture;
}

// A small round badge (new-content mark) and the right-end mark of a button.
QImage Badge()
{
    QImage picture = Blank(8, 8);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF2, 0x36, 0x56));
    painter.drawEllipse(QRectF(0.5, 0.5, 7, 7));
    return picture;
}

QImage RightMark()
{
    QImage picture = Blank(8, 8);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xAA, 0xAA, 0xAA));
    QPolygonF mark;
    mark << QPointF(2, 1) << QPointF(6.5, 4) << QPointF(2, 7);
    painter.drawPolygon(mark);
    return picture;
}

// An edit's reset button (17 x 16): a circular arrow; and its folder button
// (16 x 16). The colour and a faint round backdrop give the state.
QImage ResetButton(QColor color, int backdrop)
{
    QImage picture = Blank(17, 16);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (backdrop) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xFF, 0xFF, 0xFF, backdrop));
        painter.drawEllipse(QRectF(0.5, 0, 16, 16));
    }
    painter.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF ring(3.5, 3, 10, 10);
    painter.drawArc(ring, 100 * 16, 280 * 16);
    QPolygonF head;
    head << QPointF(8.5, 0.8) << QPointF(11.8, 3.1) << QPointF(8.5, 5.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(head);
    return picture;
}

QImage FolderButton(QColor color, int backdrop)
{
    QImage picture = Blank(16, 16);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (backdrop) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xFF, 0xFF, 0xFF, backdrop));
        painter.drawRoundedRect(QRectF(0, 0, 16, 16), 3, 3);
    }
    QPainterPath folder;
    folder.moveTo(2.5, 4);
    folder.lineTo(6.5, 4);
    folder.lineTo(8, 5.5);
    folder.lineTo(13.5, 5.5);
    folder.lineTo(13.5, 12.5);
    folder.lineTo(2.5, 12.5);
    folder.closeSubpath();
    painter.setPen(QPen(color, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(folder);
    painter.drawLine(QPointF(2.5, 7.5), QPointF(13.5, 7.5));
    return picture;
}

struct Art {
    int id;
    std::function<QImage()> draw;
};

} // namespace common_art

int main(int argc, char** argv)
{
    using namespace common_art;
    const bool icons = argc == 3 && std::string(argv[1]) == "--icons";
    if (argc != 3 || (!icons && std::string(argv[1]) != "--out")) {
        std::fprintf(stderr, "usage: uiart --out DIR | --icons DIR\n");
        return 2;
    }
    // Text needs the font database (offscreen is enough).
    QGuiApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "uiart: cannot make %s\n", argv[2]);
        return 1;
    }
    if (icons) {
        // The desktop icon in the icon theme's layout: DIR/<n>x<n>/apps/.
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
            const QString folder = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
            const QString path = folder + QStringLiteral("/com.qorvantel.QorVantel.png");
            if (!QDir().mkpath(folder) || !ProgramIcon(size).save(path, "PNG")) {
                std::fprintf(stderr, "uiart: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
        return 0;
    }
    std::vector<Art> art = {
        {3332, [] { return Corner(false); }}, // round button face
        {3333, [] { return Corner(false, 5); }}, // control and pop-up background: a 5 x 5 corner
        {3336, [] { return Corner(true); }},  // pop-up frame: corner, side, top
        {3338, [] { return SquareCorner(); }}, // the frame's square corner
        {3340, [] { return Edge(true); }},
        {3334, [] { return Edge(false); }},
        {3337, [] { return Corner(true); }}, // button frame: corner, side, top
        {3339, [] { return Edge(true); }},
        {3335, [] { return Edge(false); }},
        {680, [] { return Thumbnail(); }},
        {617, [] { return CaptionClose(QColor(0xAA, 0xAA, 0xAA), Qt::transparent); }}, // normal
        {616, [] { return CaptionClose(QColor(0xFF, 0xFF, 0xFF), QColor(0x44, 0x44, 0x44)); }}, // hot
        {618, [] { return CaptionClose(QColor(0xFF, 0xFF, 0xFF), QColor(0xF2, 0x36, 0x56)); }}, // pressed
        {1911, [] { return Logo(); }},
        // The main caption's window buttons: normal, hot, disabled.
        {2897, [] { return CaptionClose(QColor(0xAA, 0xAA, 0xAA), Qt::transparent); }},
        {2896, [] { return CaptionClose(QColor(0xFF, 0xFF, 0xFF), QColor(0xE8, 0x11, 0x23)); }},
        {2898, [] { return CaptionClose(QColor(0x44, 0x44, 0x44), Qt::transparent); }},
        {620, [] { return WindowButton(WindowGlyph::Maximize, QColor(0xAA, 0xAA, 0xAA), Qt::transparent); }},
        {619, [] { return WindowButton(WindowGlyph::Maximize, Qt::white, QColor(0x44, 0x44, 0x44)); }},
        {621, [] { return WindowButton(WindowGlyph::Maximize, QColor(0x44, 0x44, 0x44), Qt::transparent); }},
        {623, [] { return WindowButton(WindowGlyph::Minimize, QColor(0xAA, 0xAA, 0xAA), Qt::transparent); }},
        {622, [] { return WindowButton(WindowGlyph::Minimize, Qt::white, QColor(0x44, 0x44, 0x44)); }},
        {624, [] { return WindowButton(WindowGlyph::Minimize, QColor(0x44, 0x44, 0x44), Qt::transparent); }},
        {1914, [] { return WindowButton(WindowGlyph::Restore, QColor(0xAA, 0xAA, 0xAA), Qt::transparent); }},
        {1913, [] { return WindowButton(WindowGlyph::Restore, Qt::white, QColor(0x44, 0x44, 0x44)); }},
        {1915, [] { return WindowButton(WindowGlyph::Restore, QColor(0x44, 0x44, 0x44), Qt::transparent); }},
        // Home: normal, hot, pressed, disabled; save and support: normal, hot,
        // pressed, disabled.
        {3520, [] { return Home(QColor(0xAA, 0xAA, 0xAA)); }}, {3519, [] { return Home(Qt::white); }},
        {3518, [] { return Home(QColor(0xF2, 0x36, 0x56)); }}, {3521, [] { return Home(QColor(0x44, 0x44, 0x44)); }},
        {917, [] { return Save(QColor(0xAA, 0xAA, 0xAA)); }},  {918, [] { return Save(Qt::white); }},
        {930, [] { return Save(QColor(0xF2, 0x36, 0x56)); }},  {919, [] { return Save(QColor(0x55, 0x55, 0x55)); }},
        {4031, [] { return Support(QColor(0xAA, 0xAA, 0xAA)); }}, {4032, [] { return Support(Qt::white); }},
        {4033, [] { return Support(QColor(0xF2, 0x36, 0x56)); }}, {4034, [] { return Support(QColor(0x55, 0x55, 0x55)); }},
        {2542, [] { return Splash(); }},
        {4052, [] { return Badge(); }},
        {2782, [] { return RightMark(); }},
        {873, [] { return Chevron(false, QColor(0xAA, 0xAA, 0xAA)); }}, // normal
        {872, [] { return Chevron(false, QColor(0xFF, 0xFF, 0xFF)); }}, // hot
        {880, [] { return Chevron(true, QColor(0xFF, 0xFF, 0xFF)); }},  // open
        {3342, [] { return Chevron(false, QColor(0x55, 0x55, 0x55)); }}, // disabled
        // A collapsible header's arrow: collapsed pressed; expanded hot and pressed.
        {874, [] { return Chevron(false, QColor(0xCC, 0xCC, 0xCC)); }},
        {879, [] { return Chevron(true, QColor(0xFF, 0xFF, 0xFF)); }},
        {881, [] { return Chevron(true, QColor(0xCC, 0xCC, 0xCC)); }},
        // Edit buttons: disabled, hovered, normal, pressed.
        {3027, [] { return ResetButton(QColor(0x44, 0x44, 0x44), 0); }},
        {3028, [] { return ResetButton(QColor(0xFF, 0xFF, 0xFF), 0); }},
        {3029, [] { return ResetButton(QColor(0xAA, 0xAA, 0xAA), 0); }},
        {3030, [] { return ResetButton(QColor(0xFF, 0xFF, 0xFF), 40); }},
        {3414, [] { return FolderButton(QColor(0x44, 0x44, 0x44), 0); }},
        {3415, [] { return FolderButton(QColor(0xFF, 0xFF, 0xFF), 0); }},
        {3416, [] { return FolderButton(QColor(0xAA, 0xAA, 0xAA), 0); }},
        {3417, [] { return FolderButton(QColor(0xFF, 0xFF, 0xFF), 40); }},
        // Check box, radio button and chain link: unchecked normal, hot,
        // disabled; checked normal, hot, disabled (the ids of the skin table).
        {742, [] { return CheckBox(false, 0); }}, {741, [] { return CheckBox(false, 1); }},
        {740, [] { return CheckBox(false, 2); }}, {743, [] { return CheckBox(true, 0); }},
        {745, [] { return CheckBox(true, 1); }},  {744, [] { return CheckBox(true, 2); }},
        {748, [] { return Radio(false, 0); }},    {747, [] { return Radio(false, 1); }},
        {746, [] { return Radio(false, 2); }},    {749, [] { return Radio(true, 0); }},
        {751, [] { return Radio(true, 1); }},     {750, [] { return Radio(true, 2); }},
        {3424, [] { return Chain(false, 0); }},   {3423, [] { return Chain(false, 1); }},
        {3422, [] { return Chain(false, 2); }},   {3420, [] { return Chain(true, 0); }},
        {3419, [] { return Chain(true, 1); }},    {3418, [] { return Chain(true, 2); }},
    };
    for (int i = 0; i < kSpinnerFrames; ++i)
        art.push_back({kSpinnerFirst + i, [i] { return SpinnerFrame(i); }});
    // Each window family's pictures, drawn in files of their own.
    for (auto family : {&SliderArt, &ListArt, &KitArt, &LayerArt, &ColourArt, &DateArt,
                        &KeyFrameArt, &HomeArt, &PlayerArt, &TimelineArt, &OptionArt, &ExportArt, &MediaArt,
                        &PresetArt, &TourArt, &VoiceArt, &PaneArt, &ShapeArt, &PanelArt,
                        &ContentsArt})
        for (auto& [id, draw] : family())
            art.push_back({id, std::move(draw)});
    for (const Art& entry : art) {
        const QString path = QStringLiteral("%1/%2.png").arg(out).arg(entry.id);
        if (!entry.draw().save(path, "PNG")) {
            std::fprintf(stderr, "uiart: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
