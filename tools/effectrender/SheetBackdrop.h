// The checkerboard a contact-sheet cell is drawn over, so transparency
// reads as such.
#pragma once

class QPainter;
class QRect;

// Squares of 8 pixels in two greys filling cell, and nothing outside it
// (cells of any size: the last row and column of squares are cut).
void VXDrawSheetBackdrop(QPainter& painter, const QRect& cell);
