// The checkerboard under a contact-sheet cell fills the cell and nothing
// else, whatever the cell's size: a height or width that is no multiple of
// the squares' 8 pixels cuts the last squares instead of painting over the
// caption below or the gap beside.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include "SheetBackdrop.h"

namespace {

TEST(SheetBackdropTest, FillsTheCellWithSquaresAndNothingOutside)
{
    const QColor sheet(0x1C, 0x1C, 0x1C);
    for (const QRect cell : {QRect(6, 6, 64, 36), QRect(6, 6, 96, 54), QRect(3, 5, 240, 135), QRect(6, 6, 17, 9)}) {
        SCOPED_TRACE(std::to_string(cell.width()) + "x" + std::to_string(cell.height()));
        QImage image(cell.right() + 20, cell.bottom() + 20, QImage::Format_RGB32);
        image.fill(sheet);
        {
            QPainter painter(&image);
            VXDrawSheetBackdrop(painter, cell);
        }
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                QColor expected = sheet;
                if (cell.contains(x, y)) {
                    const int cx = x - cell.x(), cy = y - cell.y();
                    expected = (cx / 8 + cy / 8) % 2 ? QColor(70, 70, 70) : QColor(110, 110, 110);
                }
                wrong += image.pixelColor(x, y) != expected;
            }
        EXPECT_EQ(wrong, 0);
    }
}

} // namespace
