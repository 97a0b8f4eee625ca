/*
 * Draws two marks over the section bar and lets them be dragged, leaving everything that is not a
 * mark to the base class. A mark is held twice, as a value and as a pixel: Layout derives the
 * pixels from the values, and DragTo turns a dragged pixel into a value and back so the two agree.
 * A mark drag depends on HitGrab having set m_nDragKind and on BeginDrag having stored the offset
 * before DragTo runs. A value of -1 stands for an unset mark.
 */
#include "ZEPlaySectionCtrl.h"

#include <algorithm>

#include "ZEDraw.h"
#include "ZEScale.h"

namespace {

constexpr int kMarkIn = 4253, kMarkInHot = 4254, kMarkOut = 4255, kMarkOutHot = 4256;
constexpr gdi::COLORREF kBand = 0x353535, kLineHot = 0x97F237, kLine = 0x689F2E, kCursorLine = 0x5636F2;
constexpr int kBandHeight = 9;

} // namespace

// The class name is spelled out because the base constructor cannot reach this override through
// virtual dispatch.
CZEPlaySectionCtrl::CZEPlaySectionCtrl() { CZEPlaySectionCtrl::LoadPictures(); }

CZEPlaySectionCtrl::~CZEPlaySectionCtrl() { CZEPlaySectionCtrl::ReleasePictures(); }

bool CZEPlaySectionCtrl::LoadPictures()
{
    // Shown marks count as loaded pictures, which holds after a release because ReleasePictures
    // clears the shown flag.
    if (MarksShown())
        return true;
    if (!CZESectionCtrl::LoadPictures())
        return false;
    if (!m_pMark)
        m_pMark = ZE_LoadScaledPngResource(kMarkIn);
    if (!m_pMark) {
        // Loading is all or nothing: without the mark picture the base pictures go too.
        ReleasePictures();
        return false;
    }
    // The size of the "in" picture also serves the "out" mark in GetPartRect.
    m_nMarkWidth = m_pMark->width();
    m_nMarkHeight = m_pMark->height();
    return true;
}

// Also unsets and hides the marks, so after a reload they must be set and shown again.
void CZEPlaySectionCtrl::ReleasePictures()
{
    CZESectionCtrl::ReleasePictures();
    m_pMark.reset();
    m_pCachedMark.reset();
    m_nCachedMarkId = 0;
    m_nMarkInPixel = m_nMarkOutPixel = -1;
    m_nMarkIn = m_nMarkOut = -1;
    m_nMarkFlags &= ~ZE_PLAYSECTION_MARKS_SHOWN;
}

void CZEPlaySectionCtrl::Layout()
{
    // Frozen stops the base layout as well, so the section's own pixels stay put too.
    if (m_nMarkFlags & ZE_PLAYSECTION_FROZEN)
        return;
    CZESectionCtrl::Layout();
    if (m_nMarkIn == -1 && m_nMarkOut == -1)
        return;
    m_nMarkInPixel = ValueToPixel(m_nMarkIn);
    m_nMarkOutPixel = ValueToPixel(m_nMarkOut);
}

// The normal "in" picture has its own slot; the other three ids share one cache slot, so a
// returned pointer may die at the next call with a different id.
const gdi::Image* CZEPlaySectionCtrl::MarkPicture(int id)
{
    if (id == kMarkIn)
        return m_pMark.get();
    if (m_nCachedMarkId != id) {
        m_pCachedMark = ZE_LoadScaledPngResource(id);
        // The id is kept even when loading failed, so a missing picture is not requested again at
        // each paint; the "in" picture stands in for it.
        m_nCachedMarkId = id;
    }
    return m_pCachedMark ? m_pCachedMark.get() : m_pMark.get();
}

void CZEPlaySectionCtrl::DrawBar(gdi::Dc* dc, const gdi::RECT& client)
{
    CZESectionCtrl::DrawBar(dc, client);
    if (!MarksShown())
        return;
    dc->FillSolidRect(gdi::RECT{m_nMarkInPixel, client.bottom - ZE_ScaleInt(kBandHeight), m_nMarkOutPixel, client.bottom},
                      kBand);
    // The pictures sit outside the marked range: with "in" at 100 and a width of 8 the picture
    // covers 92 to 99 and the line is pixel 99, while "out" at 200 starts both its picture and its
    // line at 200.
    const bool inHot = m_nHoverKind == ZE_SECTION_MARK_IN, outHot = m_nHoverKind == ZE_SECTION_MARK_OUT;
    if (const gdi::Image* in = MarkPicture(inHot ? kMarkInHot : kMarkIn))
        ZE_DrawImageAt(dc, in, gdi::POINT{m_nMarkInPixel - m_nMarkWidth, 0});
    dc->FillSolidRect(gdi::RECT{m_nMarkInPixel - 1, client.top, m_nMarkInPixel, client.bottom}, inHot ? kLineHot : kLine);
    // The hovered out picture may replace the cached in picture: draw in first.
    if (const gdi::Image* out = MarkPicture(outHot ? kMarkOutHot : kMarkOut))
        ZE_DrawImageAt(dc, out, gdi::POINT{m_nMarkOutPixel, 0});
    dc->FillSolidRect(gdi::RECT{m_nMarkOutPixel, client.top, m_nMarkOutPixel + 1, client.bottom},
                      outHot ? kLineHot : kLine);
    // The cursor is painted after the marks so that they cannot cover it; a picture shorter than
    // the bar is continued by a one-pixel line.
    if (!(m_nFlags & ZE_SECTION_CURSOR_HIDDEN) && m_pCursor) {
        ZE_DrawImageAt(dc, m_pCursor.get(), gdi::POINT{m_nCursorPixel - m_nHalfCursor, 0});
        if (m_pCursor->height() < m_nBarPictureHeight)
            dc->FillSolidRect(gdi::RECT{m_nCursorPixel, m_pCursor->height(), m_nCursorPixel + 1, m_nBarPictureHeight},
                              kCursorLine);
    }
}

gdi::RECT CZEPlaySectionCtrl::GetPartRect(int kind)
{
    if (kind == ZE_SECTION_MARK_IN || kind == ZE_SECTION_MARK_OUT) {
        if (!MarksShown())
            return gdi::RECT{};
        return kind == ZE_SECTION_MARK_IN
                   ? gdi::RECT{m_nMarkInPixel - m_nMarkWidth, 0, m_nMarkInPixel, m_nBarPictureHeight}
                   : gdi::RECT{m_nMarkOutPixel, 0, m_nMarkOutPixel + m_nMarkWidth, m_nBarPictureHeight};
    }
    return CZESectionCtrl::GetPartRect(kind);
}

bool CZEPlaySectionCtrl::HitGrab(ui::POINT point)
{
    // Marks are tested before the base parts and so win where they overlap a section handle.
    if (MarksShown())
        for (uint8_t kind : {ZE_SECTION_MARK_IN, ZE_SECTION_MARK_OUT})
            if (GetPartRect(kind).Contains(point)) {
                m_nDragKind = kind;
                return true;
            }
    return CZESectionCtrl::HitGrab(point);
}

bool CZEPlaySectionCtrl::HitHover(ui::POINT point)
{
    // With the marks hidden nothing highlights, the section handles neither.
    if (!MarksShown())
        return false;
    for (uint8_t kind : {ZE_SECTION_MARK_IN, ZE_SECTION_MARK_OUT})
        if (GetPartRect(kind).Contains(point)) {
            m_nHoverKind = kind;
            return true;
        }
    return CZESectionCtrl::HitHover(point);
}

bool CZEPlaySectionCtrl::DragTo(int x)
{
    if (m_nDragKind != ZE_SECTION_MARK_IN && m_nDragKind != ZE_SECTION_MARK_OUT)
        return CZESectionCtrl::DragTo(x);
    const int wanted = x + m_nDragOffset;
    if (m_nDragKind == ZE_SECTION_MARK_IN) {
        // std::clamp needs ordered bounds, hence the inner max: with a low pixel of 10 and the
        // "out" mark at 5, both bounds become 10.
        const int p = std::clamp(wanted, m_nLowPixel, std::max(m_nLowPixel, m_nMarkOutPixel));
        if (p == m_nMarkInPixel)
            return false;
        if (p < m_nMarkOutPixel) {
            // Converting to a value may round past the other mark, so min keeps "in" at or before
            // "out"; converting back puts the mark where Layout would.
            m_nMarkIn = std::min(PixelToValue(p), m_nMarkOut);
            m_nMarkInPixel = ValueToPixel(m_nMarkIn);
        } else {
            // At or past the other mark both value and pixel are copied, so the marks coincide
            // without rounding.
            m_nMarkIn = m_nMarkOut;
            m_nMarkInPixel = m_nMarkOutPixel;
        }
    } else {
        const int p = std::clamp(wanted, std::min(m_nMarkInPixel, m_nHighPixel), m_nHighPixel);
        if (p == m_nMarkOutPixel)
            return false;
        if (p > m_nMarkInPixel) {
            m_nMarkOut = std::max(PixelToValue(p), m_nMarkIn);
            m_nMarkOutPixel = ValueToPixel(m_nMarkOut);
        } else {
            m_nMarkOut = m_nMarkIn;
            m_nMarkOutPixel = m_nMarkInPixel;
        }
    }
    if (m_hWnd)
        Invalidate(ui::TRUE);
    return true;
}

void CZEPlaySectionCtrl::BeginDrag(ui::POINT point)
{
    // The offset stops the mark jumping to the pointer: a mark at 100 grabbed at 94 gives 6, and
    // moving to 104 then asks for 110.
    if (m_nDragKind == ZE_SECTION_MARK_IN)
        m_nDragOffset = m_nMarkInPixel - point.x;
    else if (m_nDragKind == ZE_SECTION_MARK_OUT)
        m_nDragOffset = m_nMarkOutPixel - point.x;
    else
        CZESectionCtrl::BeginDrag(point);
}

CZENotifySectionData* CZEPlaySectionCtrl::MakeNotifyData(int phase)
{
    if (m_nDragKind != ZE_SECTION_MARK_IN && m_nDragKind != ZE_SECTION_MARK_OUT)
        return CZESectionCtrl::MakeNotifyData(phase);
    // The receiver owns the record; CZEPlayerCtrlPanel::OnCtrlNotify2 deletes it. Both marks are
    // sent whichever one is dragged.
    auto* record = new CZENotifySectionData(static_cast<ui::Wnd*>(this));
    record->m_nHandle = m_nDragKind;
    record->m_nPhase = phase;
    record->m_nValue = m_nMarkIn;
    record->m_nValue2 = m_nMarkOut;
    return record;
}

void CZEPlaySectionCtrl::ShowMarks(bool on)
{
    const uint8_t before = m_nMarkFlags;
    m_nMarkFlags = on ? (m_nMarkFlags | ZE_PLAYSECTION_MARKS_SHOWN) : (m_nMarkFlags & ~ZE_PLAYSECTION_MARKS_SHOWN);
    if (before != m_nMarkFlags && m_hWnd)
        Invalidate();
}

void CZEPlaySectionCtrl::ResetMarks()
{
    m_nMarkFlags &= ~ZE_PLAYSECTION_MARKS_SHOWN;
    m_nMarkIn = m_nMarkOut = -1;
    m_nMarkInPixel = m_nMarkOutPixel = -1;
    if (m_hWnd)
        Invalidate();
}

bool CZEPlaySectionCtrl::SetMark(int kind, int value)
{
    if (kind == ZE_SECTION_MARK_IN)
        return MoveHandle(kind, m_nMarkInPixel, m_nMarkIn, value);
    if (kind == ZE_SECTION_MARK_OUT)
        return MoveHandle(kind, m_nMarkOutPixel, m_nMarkOut, value);
    // Kinds other than the two marks are refused here, not handed to the base class.
    return false;
}
