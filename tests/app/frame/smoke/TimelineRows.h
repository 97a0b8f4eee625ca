// What the program-level tests read off the timeline: the main video row of
// a grabbed frame, the columns of the rows' face and the span of the clips on
// a row, and the video track lists of a saved project.
#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include <QImage>
#include <QRect>

#include "SmokeSupport.h"

namespace smoke {

// The main video row of an empty timeline: the band whose header (the
// active row when the program starts) has the reddish tint down its height;
// (-1, -1) when none shows. A band is checked at three heights: while the
// panes settle, a taller band of the face can run over the dock's red top
// line, which would pass a check of its middle alone.
inline std::pair<int, int> MainRow(const QImage& shot)
{
    const auto reddish = [&](int y) {
        const QRgb header = shot.pixel(100, y);
        return qRed(header) > qGreen(header) + 5 && qRed(header) > qBlue(header) + 5;
    };
    for (const auto& band : RowBands(shot, shot.width() * 3 / 5))
        if (reddish(band.first + 4) && reddish((band.first + band.second) / 2) && reddish(band.second - 5))
            return band;
    return {-1, -1};
}

// The rows' face: an empty row and the blanks.
inline bool IsFace(QRgb p) { return (p & 0xFFFFFF) == 0x1C1C1C; }

// The first and last columns of the rows' face along the line y of an empty
// row (the header column, reddish for the main row, lies left of it).
inline std::pair<int, int> FaceColumns(const QImage& shot, int y)
{
    int left = -1, right = -1;
    for (int x = 100; x < shot.width(); ++x)
        if (IsFace(shot.pixel(x, y))) {
            if (left < 0)
                left = x;
            right = x;
        }
    return {left, right};
}

// The leftmost and rightmost columns of left..right with clip pixels in
// the rows top..bottom: neither the rows' face nor black (on an X server
// without a compositor the cursor bar's clear pixels show black); (-1, -1)
// without any.
inline std::pair<int, int> ClipSpan(const QImage& shot, int top, int bottom, int left, int right)
{
    int first = -1, last = -1;
    for (int x = left; x <= std::min(right, shot.width() - 1); ++x)
        for (int y = std::max(0, top + 3); y < std::min(bottom - 3, shot.height()); ++y) {
            const QRgb p = shot.pixel(x, y);
            if (!IsFace(p) && std::max({qRed(p), qGreen(p), qBlue(p)}) >= 0x18) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    return {first, last};
}

// The last column of the run of clip columns that starts at first (the
// clips' pixels as ClipSpan reads them, without a column of face between):
// a box or guide drawn over the row apart from the clips does not reach it.
inline int ClipRunEnd(const QImage& shot, int top, int bottom, int first, int right)
{
    int last = -1;
    for (int x = std::max(first, 0); x <= std::min(right, shot.width() - 1); ++x) {
        bool clip = false;
        for (int y = std::max(0, top + 3); y < std::min(bottom - 3, shot.height()) && !clip; ++y) {
            const QRgb p = shot.pixel(x, y);
            clip = !IsFace(p) && std::max({qRed(p), qGreen(p), qBlue(p)}) >= 0x18;
        }
        if (!clip)
            break;
        last = x;
    }
    return last;
}

// The clips on the main video row of the running program, read off grabs of
// its frame: the row and its face are found once, the clips' span at every
// grab (the rows repaint their pictures after each edit).
struct MainRowWatch {
    xcb_connection_t* c;
    xcb_window_t frame;
    std::pair<int, int> row{-1, -1}, face{-1, -1}, span{-1, -1};
    QImage shot;

    // Grabs until the row is found and done() holds, for at most two minutes.
    template <class Done>
    bool Wait(Done done)
    {
        const auto until = Clock::now() + std::chrono::seconds(120);
        for (;;) {
            shot = GrabWindow(c, frame);
            if (!shot.isNull()) {
                if (row.first < 0) {
                    row = MainRow(shot);
                    if (row.first >= 0)
                        face = FaceColumns(shot, (row.first + row.second) / 2);
                    // An empty row's face runs from the headers to the rows'
                    // end; a shorter one is a row still covered (a closing
                    // box) or not the row: looked for again in the next grab.
                    if (face.second - face.first < shot.width() / 2)
                        row = face = {-1, -1};
                }
                span = row.first >= 0 ? ClipSpan(shot, row.first, row.second, face.first, face.second)
                                      : std::pair{-1, -1};
                if (row.first >= 0 && done())
                    return true;
            }
            if (Clock::now() >= until)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
};

// The video track lists of a saved project, "" until it is written whole.
inline std::string SavedVideoTracks(const std::string& path)
{
    const std::string text = ReadFile(path);
    const size_t start = text.find("<CRVideoTrackArr");
    const size_t end = text.find("</CRVideoTrackArr>");
    if (text.find("</CBRANWEKP>") == std::string::npos || start == std::string::npos || end == std::string::npos)
        return {};
    return text.substr(start, end - start);
}

inline int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The ruler right above the rows: the box of its ticks and time codes
// (0xAAAAAA) from column left on; empty when none shows.
inline QRect Ruler(const QImage& shot, std::pair<int, int> row, int left)
{
    QRect ruler;
    for (int y = std::max(0, row.first - 120); y < row.first; ++y)
        for (int x = left; x < shot.width(); ++x)
            if ((shot.pixel(x, y) & 0xFFFFFF) == 0xAAAAAA)
                ruler |= QRect(x, y, 1, 1);
    return ruler;
}

} // namespace smoke
