/*
 * Identity defaults for a list without zoom, so pixel and position conversions round-trip exactly.
 */
#include "QFListWnd.h"

int CQFListWnd::GetScrollRange(int /*which*/)
{
    return 0;
}

int CQFListWnd::PixelToFrame(int x)
{
    return x;
}

int CQFListWnd::FrameToPixel(int frame, int /*startEdge*/)
{
    return frame;
}

// Neither startEdge nor useMax shifts the result here.
int CQFListWnd::FrameToContentPixel(int frame, int /*startEdge*/, int /*useMax*/)
{
    return frame;
}

int CQFListWnd::ContentPixelToFrame(int x)
{
    return x;
}

void CQFListWnd::CancelDrag() {}
