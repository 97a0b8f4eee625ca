// The canvas every uiart picture is drawn on.
#pragma once

#include <QImage>

// A transparent picture of width x height, premultiplied as QPainter draws
// fastest and the PNG writer keeps.
inline QImage Blank(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}
