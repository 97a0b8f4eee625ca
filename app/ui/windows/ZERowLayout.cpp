/*
 * Moves a control into a row rectangle and then changes the rectangle to show the space taken.
 * Base sizes are scaled by the UI factor, while label widths are added as they are, in pixels.
 * Callers that reuse a rectangle for the next row must allow for the changed edges.
 */
#include "ZERowLayout.h"

#include "ZEScale.h"
#include "ZETextWidth.h"

namespace {

constexpr int kSeparatorHeight = 9;
constexpr int kCheckHeight = 20;
constexpr int kCheckBoxAndGap = 20 + 6;

struct TypedSize {
    int kind;
    int width;
    int height;
};

constexpr TypedSize kTypedSizes[] = {
    {ZE_TYPED_COLOR_CTRL, 59, 30},
    {ZE_TYPED_POPUP_CTRL, 59, 30},
    {ZE_TYPED_EASE_CTRL, 64, 30},
};

} // namespace

void ZE_PlaceLabeledCtrlInRow(ui::Wnd* control, gdi::RECT* row, int kind, int labelId, bool rightAligned)
{
    if (!control || !row)
        return;
    const int rowWidth = row->Width();
    const int rowHeight = row->Height();
    switch (kind) {
    case ZE_ROW_SEPARATOR: {
        const int height = ZE_ScaleInt(kSeparatorHeight);
        // At factor 1 in a row 30 high, the offset is (30 - 9) / 2 = 10.
        control->MoveWindow(row->left, row->top + (rowHeight - height) / 2, rowWidth, height, ui::TRUE);
        break;
    }
    case ZE_ROW_CHECKBOX: {
        const int height = ZE_ScaleInt(kCheckHeight);
        int width = ZE_ScaleInt(kCheckBoxAndGap) + ZE_GetUITextWidthById(labelId);
        if (rowWidth < width)
            width = rowWidth;
        const int left = rightAligned ? row->right - width : row->left;
        control->MoveWindow(left, row->top + (rowHeight - height) / 2, width, height, ui::TRUE);
        // Only the horizontal edges change. In a row from 0 to 200, a width of 80 leaves 0 to 80,
        // or 120 to 200 when right-aligned.
        if (rightAligned)
            row->left = row->right - width;
        else
            row->right = row->left + width;
        break;
    }
    default:
        control->MoveWindow(*row, ui::TRUE);
        break;
    }
}

void ZE_PlaceTypedButton(int kind, ui::Wnd* control, gdi::RECT* row, int labelWidth)
{
    if (!control || !row)
        return;
    for (const TypedSize& size : kTypedSizes) {
        if (size.kind != kind)
            continue;
        // At factor 1, kind 2 with a label of 40 becomes 99 wide. The row's old width and height
        // play no part, so the control may reach beyond them.
        const int width = ZE_ScaleInt(size.width) + labelWidth;
        const int height = ZE_ScaleInt(size.height);
        control->MoveWindow(row->left, row->top, width, height, ui::FALSE);
        row->right = row->left + width;
        row->bottom = row->top + height;
        return;
    }
}
