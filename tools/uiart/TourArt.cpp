/*
 * Builds two pictures for each of the tour's twenty steps: a numbered title strip and a dimmed
 * window sketch with one part picked out. TourArt() only pairs ids with closures; main.cpp later
 * runs each closure and saves its image under that id, so nothing is painted while the list is
 * built. Title takes its grouping from kTopicStarts and Large its subject from kStepParts, both
 * read with the same zero-based step, so these tables and kSteps have to change together.
 */
#include "TourArt.h"

#include <QFont>
#include <QPainter>

#include "ArtCanvas.h"

namespace tour_art {

const QColor kAccent(0xF2, 0x36, 0x56);
// Sizes kStepParts, the dot row and both id ranges. It has to equal the last entry of
// kTopicStarts, which is what ends the searches in Title.
constexpr int kSteps = 20;
// The first step of each topic, and a sentinel.
constexpr int kTopicStarts[] = {0, 4, 8, 12, 17, 20};

// The parts of the window sketch a step can light.
enum class Part { Window, MediaBin, Import, Preview, Timeline, Clip, Trim, Effects, Transition, Properties,
                  Title, Sticker, Picture, Save, Export, Progress, NewForm };

// What each step explains, in the order of the tour: starting and
// importing, arranging and trimming, effects and transitions, titles,
// stickers and pictures, saving and exporting.
constexpr Part kStepParts[kSteps] = {
    Part::NewForm,  Part::Window,   Part::Import,     Part::MediaBin,                            // 0-3
    Part::Timeline, Part::Clip,     Part::Trim,       Part::Preview,                             // 4-7
    Part::Effects,  Part::Properties, Part::Transition, Part::Preview,                           // 8-11
    Part::Title,    Part::Properties, Part::Sticker,  Part::Picture,   Part::Timeline,           // 12-16
    Part::Save,     Part::Export,   Part::Progress,                                              // 17-19
};

// Panel rectangles in pixels of the 938 × 703 picture. Many highlights in Large are literal
// coordinates laid out against these, so moving a panel means moving them too.
const QRectF kWindow(60, 60, 818, 560), kCaption(60, 60, 818, 36), kBin(80, 116, 250, 250),
    kPreview(350, 116, 508, 250), kTimeline(80, 386, 778, 214);

void Box(QPainter& p, const QRectF& r, QColor c, double radius = 4)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(r, radius, radius);
}

void Light(QPainter& p, const QRectF& r)
{
    // The rectangle grows by 4 pixels on each side and the 4-pixel pen straddles that edge, so the
    // ink lies 2 to 6 pixels outside r and the part itself stays uncovered.
    p.setPen(QPen(kAccent, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(-4, -4, 4, 4), 6, 6);
}

// A dialog over the window: a panel with rows and an accent button.
void Dialog(QPainter& p, const QRectF& r, int rows, double progress = -1)
{
    Box(p, r, QColor(0x2D, 0x2D, 0x2D), 8);
    for (int i = 0; i < rows; ++i)
        Box(p, QRectF(r.left() + 30, r.top() + 40 + i * 46, r.width() - 60, 30), QColor(0x44, 0x44, 0x44));
    // A negative progress, the default, leaves the bar out, while 0 would still draw the empty
    // trough. For the 400-wide progress dialog the trough is 340 pixels and 0.65 fills 221 of
    // them.
    if (progress >= 0) {
        Box(p, QRectF(r.left() + 30, r.bottom() - 90, r.width() - 60, 12), QColor(0x44, 0x44, 0x44), 6);
        Box(p, QRectF(r.left() + 30, r.bottom() - 90, (r.width() - 60) * progress, 12), kAccent, 6);
    }
    Box(p, QRectF(r.right() - 140, r.bottom() - 50, 110, 34), kAccent, 5);
}

QImage Large(int step)
{
    QImage picture(938, 703, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, and the margin around the window sketch is painted by
    // nothing else.
    picture.fill(QColor(0x2D, 0x2D, 0x2D));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    Box(p, kWindow, QColor(0x1E, 0x1E, 0x1E), 10);
    Box(p, kCaption, QColor(0x33, 0x33, 0x33), 0);
    Box(p, kBin, QColor(0x33, 0x33, 0x33), 0);
    Box(p, kPreview, QColor(0x33, 0x33, 0x33), 0);
    Box(p, kTimeline, QColor(0x33, 0x33, 0x33), 0);
    // Media tiles in the bin, a picture in the preview, clips on the tracks.
    for (int i = 0; i < 6; ++i)
        Box(p, QRectF(96 + (i % 3) * 76, 136 + (i / 3) * 70, 66, 54), QColor(0x4A, 0x4A, 0x4A));
    Box(p, QRectF(420, 136, 368, 210), QColor(0x3C, 0x5A, 0x7A), 0);
    const QColor clips[3] = {QColor(0x5B, 0x8D, 0xEF), QColor(0x4C, 0xC3, 0x8A), QColor(0xE9, 0xA6, 0x3B)};
    // Each lower track starts 24 pixels further right and has clips 14 pixels shorter. On the top
    // track the first clip spans x 100 to 250 and the second 280 to 430; the Clip, Trim and
    // Transition cases depend on these numbers.
    for (int track = 0; track < 3; ++track)
        for (int clip = 0; clip < 4; ++clip)
            Box(p, QRectF(100 + clip * 180 + track * 24, 416 + track * 56, 150 - track * 14, 40), clips[track], 5);
    // The translucent black goes on after the sketch and before the switch, so outlines and
    // dialogs drawn below keep their full colour.
    p.setBrush(QColor(0, 0, 0, 120));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(kWindow, 10, 10);
    switch (kStepParts[step]) {
    case Part::NewForm: Dialog(p, QRectF(289, 180, 360, 300), 4); break;
    case Part::Window: Light(p, kWindow.adjusted(8, 8, -8, -8)); break;
    case Part::Import:
        Light(p, QRectF(96, 120, 24, 20));
        Dialog(p, QRectF(360, 150, 420, 280), 4);
        break;
    case Part::MediaBin: Light(p, kBin); break;
    case Part::Preview: Light(p, kPreview); break;
    case Part::Timeline: Light(p, kTimeline); break;
    case Part::Clip: Light(p, QRectF(280, 416, 150, 40)); break;
    case Part::Trim:
        // Centred on x 430, the right edge of the top track's second clip.
        Light(p, QRectF(424, 416, 12, 40));
        Box(p, QRectF(426, 410, 8, 52), kAccent, 2);
        break;
    case Part::Effects:
        Light(p, kBin);
        Box(p, QRectF(96, 136, 66, 54), kAccent);
        break;
    case Part::Properties: Light(p, QRectF(350, 116, 200, 250)); break;
    // Frames the gap between x 250 and 280 that separates the top track's first two clips.
    case Part::Transition: Light(p, QRectF(240, 410, 48, 52)); break;
    case Part::Title:
        Light(p, QRectF(480, 260, 248, 50));
        Box(p, QRectF(490, 272, 228, 26), QColor(0xFF, 0xFF, 0xFF, 200), 3);
        break;
    case Part::Sticker:
        Light(p, QRectF(700, 150, 70, 70));
        // Light leaves its accent pen set, so the ellipse gets an accent rim as well as this fill.
        p.setBrush(QColor(0xFF, 0xD2, 0x4A));
        p.drawEllipse(QRectF(710, 160, 50, 50));
        break;
    case Part::Picture: Light(p, QRectF(440, 150, 150, 100)); break;
    case Part::Save: Light(p, QRectF(70, 66, 120, 24)); break;
    case Part::Export: Dialog(p, QRectF(269, 160, 400, 340), 5); break;
    case Part::Progress: Dialog(p, QRectF(269, 200, 400, 240), 1, 0.65); break;
    }
    return picture;
}

// The title: the step's number in an accent circle and one dot per step of
// the tour, the current topic's dots lit.
QImage Title(int step)
{
    QImage picture = Blank(636, 36);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawEllipse(QRectF(2, 2, 32, 32));
    QFont font;
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 2, 32, 32), Qt::AlignCenter, QString::number(step + 1));
    // Finds the last topic starting at or before step. Step 9 passes the starts 4 and 8 and stops
    // at 12, giving topic 2 and lit dots 8 to 11; for step 19 the sentinel 20 ends the loop.
    int topic = 0;
    while (kTopicStarts[topic + 1] <= step)
        ++topic;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < kSteps; ++i) {
        const bool inTopic = i >= kTopicStarts[topic] && i < kTopicStarts[topic + 1];
        p.setBrush(i == step ? kAccent : inTopic ? QColor(0xDD, 0xDD, 0xDD) : QColor(0x55, 0x55, 0x55));
        // Counts the topic boundaries before dot i, each adding 14 pixels to the 22-pixel pitch.
        // Dot 3 is centred at x 126 and dot 4 at 162; the last dot lands at 534, inside the
        // 636-pixel strip.
        int gaps = 0;
        while (kTopicStarts[gaps + 1] <= i)
            ++gaps;
        p.drawEllipse(QPointF(60 + i * 22 + gaps * 14, 18), 5, 5);
    }
    return picture;
}

} // namespace tour_art

std::vector<std::pair<int, std::function<QImage()>>> TourArt()
{
    std::vector<std::pair<int, std::function<QImage()>>> art;
    for (int step = 0; step < tour_art::kSteps; ++step) {
        // The closure runs after this loop has ended, so step is captured by value.
        art.push_back({3876 + step, [step] { return tour_art::Title(step); }});
        art.push_back({5001 + step, [step] { return tour_art::Large(step); }});
    }
    return art;
}
