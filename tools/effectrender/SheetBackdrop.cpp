/*
 * Paints a cell square by square from its top left corner, the parity of column plus row choosing
 * the grey.
 */
#include "SheetBackdrop.h"

#include <algorithm>

#include <QColor>
#include <QPainter>
#include <QRect>

void VXDrawSheetBackdrop(QPainter& painter, const QRect& cell)
{
    constexpr int kSquare = 8;
    // A cell 20 pixels wide gets columns of 8, 8 and 4.
    for (int cy = 0; cy < cell.height(); cy += kSquare)
        for (int cx = 0; cx < cell.width(); cx += kSquare)
            painter.fillRect(cell.x() + cx, cell.y() + cy, std::min(kSquare, cell.width() - cx),
                             std::min(kSquare, cell.height() - cy),
                             (cx + cy) / kSquare % 2 ? QColor(70, 70, 70) : QColor(110, 110, 110));
}
