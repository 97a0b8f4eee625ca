// Measures that compare the player's or the export's picture with a frame
// ffmpeg decoded from the source: the two never agree pixel for pixel (the
// engine scales and converts colours its own way), so the journey compares
// how sharp they are (a blur takes the edges away) and how far apart they
// are on average (a transition mixes two pictures).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QImage>

namespace journey {

// The picture's brightness as 8-bit grey at size (scaled smoothly, as a
// player scales a frame into its window).
inline QImage GreyAt(const QImage& picture, QSize size)
{
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_Grayscale8);
}

// The mean squared step between neighbouring pixels of a grey picture
// inside box: high where edges are sharp, low where they are blurred. The
// steps are squared because a blurred edge spreads one step over several
// pixels whose plain sum is the same as the sharp step's.
inline double Sharpness(const QImage& grey, const QRect& box)
{
    const QRect in = box & grey.rect().adjusted(0, 0, -1, -1);
    if (in.isEmpty())
        return 0;
    double sum = 0;
    for (int y = in.top(); y <= in.bottom(); ++y) {
        const uchar* line = grey.constScanLine(y);
        const uchar* below = grey.constScanLine(y + 1);
        for (int x = in.left(); x <= in.right(); ++x) {
            const int across = line[x + 1] - line[x], down = below[x] - line[x];
            sum += across * across + down * down;
        }
    }
    return sum / (double(in.width()) * in.height());
}

// The mean brightness difference of two grey pictures of one size inside box.
inline double MeanDifference(const QImage& a, const QImage& b, const QRect& box)
{
    const QRect in = box & a.rect() & b.rect();
    if (in.isEmpty() || a.size() != b.size())
        return 255;
    double sum = 0;
    for (int y = in.top(); y <= in.bottom(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int x = in.left(); x <= in.right(); ++x)
            sum += std::abs(p[x] - q[x]);
    }
    return sum / (double(in.width()) * in.height());
}

// The outcome of comparing pictures, with the figures it rests on.
struct PictureCheck {
    bool ok = false;
    double noise = 0; // how far a plain picture is from its source frame
    std::string text;
};

// Whether a picture whose mean difference to a source frame is apart shows
// that source at all, a frame off or blurred, and not another clip over it
// (the journey's clips are 80-90 apart, a moving source a frame off about as
// far as a blur: 10-20; noise is how far a plain picture is from its frame).
inline bool OfSource(double apart, double noise) { return apart < 3 * noise + 15; }
// The mean difference of a picture to a source frame at the picture's size.
inline double Apart(const QImage& picture, const QImage& source)
{
    const QRect inner = picture.rect().adjusted(4, 4, -5, -5);
    return MeanDifference(GreyAt(picture, picture.size()), GreyAt(source, picture.size()), inner);
}

// A picture with the blur against its source frame, beside a plain picture
// against its own: the blurred one keeps clearly less of its source's edges,
// and is still a picture of that source.
inline PictureCheck CompareBlur(const QImage& blurred, const QImage& blurredSource, const QImage& plain,
                                const QImage& plainSource)
{
    PictureCheck check;
    if (blurred.isNull() || blurredSource.isNull() || plain.isNull() || plainSource.isNull()) {
        check.text = "a picture is missing";
        return check;
    }
    const QSize size = blurred.size();
    const QRect inner = QRect(QPoint(), size).adjusted(4, 4, -5, -5);
    const QImage b = GreyAt(blurred, size), bs = GreyAt(blurredSource, size);
    const QImage p = GreyAt(plain, size), ps = GreyAt(plainSource, size);
    const double blurredEdges = Sharpness(b, inner) / std::max(Sharpness(bs, inner), 0.01);
    const double plainEdges = Sharpness(p, inner) / std::max(Sharpness(ps, inner), 0.01);
    const double apart = MeanDifference(b, bs, inner);
    check.noise = MeanDifference(p, ps, inner);
    check.ok = blurredEdges < 0.75 * plainEdges && OfSource(apart, check.noise);
    char text[256];
    std::snprintf(text, sizeof text,
                  "edges kept against the source: %.2f blurred, %.2f plain; mean difference to the source: %.1f "
                  "blurred, %.1f plain",
                  blurredEdges, plainEdges, apart, check.noise);
    check.text = text;
    return check;
}

// A picture in a transition against the frames of its two clips: unlike
// either (beyond the noise of a plain picture and a good part of how far
// the two clips are apart).
inline PictureCheck CompareMix(const QImage& mixed, const QImage& upper, const QImage& lower, double noise)
{
    PictureCheck check;
    check.noise = noise;
    if (mixed.isNull() || upper.isNull() || lower.isNull()) {
        check.text = "a picture is missing";
        return check;
    }
    const QSize size = mixed.size();
    const QRect inner = QRect(QPoint(), size).adjusted(4, 4, -5, -5);
    const QImage m = GreyAt(mixed, size), u = GreyAt(upper, size), l = GreyAt(lower, size);
    const double clips = MeanDifference(u, l, inner), toUpper = MeanDifference(m, u, inner),
                 toLower = MeanDifference(m, l, inner);
    const double least = std::max(2 * noise, 0.15 * clips);
    check.ok = toUpper > least && toLower > least;
    char text[256];
    std::snprintf(text, sizeof text,
                  "mean difference of the transition's picture to the upper clip %.1f, to the lower %.1f (the clips "
                  "%.1f apart, a plain picture %.1f from its source)",
                  toUpper, toLower, clips, noise);
    check.text = text;
    return check;
}

} // namespace journey

namespace journey {

// The peak signal-to-noise ratio in dB of picture against reference, both
// scaled smoothly to size, over the box inside them (8-bit RGB, the three
// channels together); 99 for equal pictures, 0 when one is missing.
inline double Psnr(const QImage& picture, const QImage& reference, QSize size, const QRect& box)
{
    if (picture.isNull() || reference.isNull())
        return 0;
    const QImage a = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage b = reference.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QRect in = box & a.rect();
    if (in.isEmpty())
        return 0;
    double sum = 0;
    for (int y = in.top(); y <= in.bottom(); ++y) {
        const QRgb* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = in.left(); x <= in.right(); ++x) {
            const int r = qRed(p[x]) - qRed(q[x]), g = qGreen(p[x]) - qGreen(q[x]), bl = qBlue(p[x]) - qBlue(q[x]);
            sum += r * r + g * g + bl * bl;
        }
    }
    const double mse = sum / (3.0 * in.width() * in.height());
    return mse <= 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

} // namespace journey
