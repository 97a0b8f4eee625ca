/*
 * Shows the key frames of a section as points under a ruler and lets the user add, remove, step
 * between and ease them. Frames here count from the section's start, so a section from 100 to 250
 * runs from 0 to 150. m_points stays sorted by frame; m_nCurrent and m_nHover index into it and
 * are -1 for none. Edits change the points, the flags and the source together and then refresh the
 * buttons and the picture. Seeks and content changes are posted to the parent, while reports from
 * the ruler, the scroll bar and the easing popup arrive through OnCtrlNotify and OnCtrlNotify2.
 */
#include "ZEKeyFrmBar.h"

#include <algorithm>
#include <map>

#include "VXIFFilter.h"
#include "ZEChildInput.h"
#include "ZEClipboardData.h"
#include "ZEEIFWrappers.h"
#include "ZEDraw.h"
#include "ZEMemDC.h"
#include "ZENotifyCodes.h"
#include "ZEPopupToggles.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ui/Window.h"

namespace {

constexpr int kEaseButtonMinLeft = 75; // not scaled
constexpr int kFirstEaseImage = 1096;
constexpr gdi::COLORREF kPanelTint = 0x111111;

using zeui::S;

// A text's width in whole pixels, plus one scaled pixel on each side: the
// drawing elides a text whose fractional width exceeds its box.
int TextWidthOf(int id, gdi::HFONT font)
{
    const CVXWString text = ZE_LoadString(id);
    return text.GetString() && font ? ZE_GetTextWidth(text.GetString(), font) + 2 * ZE_ScaleInt(1) : 0;
}

void SetText(ui::Wnd& w, int id)
{
    const CVXWString text = ZE_LoadString(id);
    w.SetWindowText(text.GetString() ? text.GetString() : u"");
}

// The point pictures: normal, current, hovered, current and hovered.
struct PointImages {
    int normal, current, hovered, both;
};
constexpr PointImages kKeyImages{3320, 3323, 3319, 3322};
// A placeholder looks the same whether it is current, hovered or both.
constexpr PointImages kPlaceholderImages{3900, 3901, 3901, 3901};

} // namespace

CZEKeyFrmBar::CZEKeyFrmBar(ui::Wnd* parent) : CZEDialog(ZE_KFRMBAR_TEMPLATE, parent), CZECtrlBG(0x222222)
{
    const CZEUIResources* resources = CZEUIResources::Get();
    m_nFontSize = (resources ? resources->GetFontSizeBase() : 0) + 8;
    m_pPanelImage = std::make_unique<CZE1SegImgData>();
    m_pPanelImage->m_nCornerId = 3333;
}

CZEKeyFrmBar::~CZEKeyFrmBar()
{
    // The drag and the popup end first, while the bar's window and its easing button still exist
    // for them.
    EndDrag();
    CloseEasePopup();
    m_points.RemoveAll();
    DestroyWindow();
}

ui::BOOL CZEKeyFrmBar::Create(ui::Wnd* parent) { return CZEDialog::Create(ZE_KFRMBAR_TEMPLATE, parent); }

ui::BOOL CZEKeyFrmBar::OnInitDialog()
{
    // The children start empty and get their places from Layout at the end. Layout ignores sizes
    // that arrive before the label's window exists.
    const ui::RECT empty{0, 0, 0, 0};
    m_label.Create(u"", ui::WS_VISIBLE | ui::SS_CENTERIMAGE, empty, this, ZE_KFRMBAR_LABEL_ID);
    m_btnEase.Create(u"", ui::WS_VISIBLE, empty, this, ZE_KFRMBAR_EASE_ID);
    m_ruler.Create(u"", ui::WS_VISIBLE, empty, this, ZE_KFRMBAR_RULER_ID);
    m_btnAdd.Create(u"", ui::WS_VISIBLE, empty, this, ZE_KFRMBAR_ADD_ID);
    m_btnRemove.Create(u"", ui::WS_VISIBLE, empty, this, ZE_KFRMBAR_REMOVE_ID);
    m_btnReset.Create(u"", ui::WS_VISIBLE, empty, this, ZE_KFRMBAR_RESET_ID);
    m_btnPrev.Create(u"", ui::WS_VISIBLE, empty, this, ZE_KFRMBAR_PREV_ID);
    m_btnNext.Create(u"", ui::WS_VISIBLE, empty, this, ZE_KFRMBAR_NEXT_ID);
    ZE_CreateZEWnd(&m_scroll, ui::WS_VISIBLE, &empty, this, 0);
    const ui::BOOL result = CZEDialog::OnInitDialog(); // the dialog font for every child

    m_btnEase.SetImages(kFirstEaseImage, 0, 0, 0, 0);
    m_btnAdd.SetImages(2925, 2924, 2923, 2926, 0);
    m_btnRemove.SetImages(2921, 2920, 2919, 2922, 0);
    m_btnReset.SetImages(3865, 3864, 3863, 3866, 0);
    m_btnPrev.SetImages(2912, 2917, 2916, 2918, 0);
    m_btnNext.SetImages(2911, 2914, 2913, 2915, 0);
    SetText(m_label, 6177);
    SetText(m_btnReset, 7540);
    SetText(m_btnPrev, 7080);
    SetText(m_btnNext, 7081);
    for (CZEButton* b : {static_cast<CZEButton*>(&m_btnAdd), static_cast<CZEButton*>(&m_btnRemove),
                         static_cast<CZEButton*>(&m_btnReset), static_cast<CZEButton*>(&m_btnPrev),
                         static_cast<CZEButton*>(&m_btnNext)})
        b->m_clrNormalFace = kPanelTint;
    for (CZEIconTextButton* b : {&m_btnReset, &m_btnPrev, &m_btnNext}) {
        b->m_nHorzInset = 0;
        b->m_nImageMargin = S(4);
    }
    m_btnPrev.m_nContentFlags |= ZE_BTN_ICON_RIGHT;
    m_label.m_clrBackground = m_clrBackground;
    m_ruler.m_clrBackground = kPanelTint;
    m_btnEase.EnableWindow(ui::FALSE);
    // The ruler needs its range before Layout, which turns each point's frame into a pixel through
    // it.
    LoadSection();
    UpdateButtons();
    ui::RECT client;
    GetClientRect(&client);
    Layout(client.right, client.bottom);
    return result;
}

// ---- Layout and painting --------------------------------------------------

void CZEKeyFrmBar::Layout(int w, int h)
{
    if (!m_label.GetSafeHwnd() || w <= 0 || h <= 0)
        return;
    // The ruler window reaches half a handle past the strip on both sides, so a ruler pixel less m
    // is a strip pixel. Unscaled, with w = 400 and m = 5, the ruler spans 15 to 385 and the strip
    // 20 to 380. Point pixels are stored in strip terms, before scrolling.
    const int m = m_ruler.m_nHalfHandle;
    const int labelWidth = TextWidthOf(6177, m_pFont);
    m_label.MoveWindow(0, 0, labelWidth, S(30), ui::TRUE);
    // The button keeps a fixed left edge until the label needs more room: unscaled, a label 50
    // wide gives 64 and so 75, one 80 wide gives 94.
    const int easeLeft = S(14) + labelWidth <= kEaseButtonMinLeft ? kEaseButtonMinLeft : labelWidth + S(14);
    m_btnEase.MoveWindow(easeLeft, 0, S(64), S(30), ui::TRUE);
    m_rcPanel = ui::RECT{0, S(10) + S(30), w, h};
    const int y0 = S(10) + S(30) + S(16);
    m_ruler.MoveWindow(S(20) - m, y0, (w - S(20) + m) - (S(20) - m), S(20), ui::TRUE);
    m_rcStrip = ui::RECT{S(20), y0 + S(20), w - S(20), y0 + S(20) + S(ZE_KFRM_POINT_SIZE)};
    // Done after the ruler has its new size, since stored pixels from the old width would no
    // longer match it.
    for (CZEKFramePoint* p : m_points)
        p->m_nPixel = m_ruler.ValueToPixel(p->m_nFrame) - m;

    const int b = S(16);
    // Centres the buttons in the bottom band of 36: unscaled, with h = 200, t is 164 + 10 = 174.
    const int t = h - S(36) + (S(36) - b) / 2;
    m_btnAdd.MoveWindow(S(20), t, b, b, ui::TRUE);
    const int removeLeft = S(20) + b + S(14);
    m_btnRemove.MoveWindow(removeLeft, t, b, b, ui::TRUE);
    const int separatorLeft = removeLeft + b + S(14);
    m_rcSeparator = ui::RECT{separatorLeft, t + S(2), separatorLeft + S(1), t + b - S(2)};
    const int resetLeft = m_rcSeparator.right + S(14);
    const int resetWidth = b + TextWidthOf(7540, m_pFont) + S(4);
    m_btnReset.MoveWindow(resetLeft, t, resetWidth, b, ui::TRUE);
    const int nextWidth = S(4) + b + TextWidthOf(7081, m_pFont);
    const int nextLeft = w - S(20) - nextWidth;
    m_btnNext.MoveWindow(nextLeft, t, nextWidth, b, ui::TRUE);
    const int prevWidth = S(4) + b + TextWidthOf(7080, m_pFont);
    const int prevLeft = nextLeft - S(14) - prevWidth;
    m_btnPrev.MoveWindow(prevLeft, t, prevWidth, b, ui::TRUE);
    const int scrollLeft = resetLeft + resetWidth + S(10);
    // The scroll bar takes what is left between Reset and Previous; in a narrow bar that is
    // negative, so the width stops at 0.
    m_scroll.MoveWindow(scrollLeft, t, std::max(0, prevLeft - S(10) - scrollLeft), b, ui::TRUE);
    UpdateScrollRange();
    InvalidateStrip();
}

void CZEKeyFrmBar::UpdateScrollRange()
{
    if (!m_scroll.GetSafeHwnd())
        return;
    // Copies the ruler's widths and offset to the scroll bar, so call it after anything that
    // changes them. The last value is 30 % of the visible width, 90 for 300.
    m_scroll.SetScrollState(m_ruler.m_nContentWidth, m_ruler.m_nVisibleWidth, m_ruler.m_nScroll,
                            int(m_ruler.m_nVisibleWidth * 0.3));
}

int CZEKeyFrmBar::PointClientX(int i) const
{
    const CZEKFramePoint* p = PointAt(i);
    return p ? m_rcStrip.left + p->m_nPixel - StripScroll() : -1;
}

void CZEKeyFrmBar::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (dc) {
        // The children paint themselves; leaving them out of the clip keeps the fills below from
        // covering them.
        ZE_ExcludeChildrenFromClip(GetSafeHwnd(), dc);
        ui::RECT client;
        GetClientRect(&client);
        CZEMemDC buffer(dc, GetSafeHwnd());
        // Without a buffer the drawing goes straight to the window.
        gdi::Dc* target = buffer ? buffer.GetDC() : dc;
        target->FillSolidRect(client, m_clrBackground);
        if (m_pPanelImage)
            m_pPanelImage->PaintRect(target, m_rcPanel, kPanelTint, m_clrBackground);
        else
            target->FillSolidRect(m_rcPanel, kPanelTint);
        const int lineBottom = m_rcPanel.bottom - S(36);
        target->FillSolidRect(ui::RECT{m_rcPanel.left, lineBottom - S(1), m_rcPanel.right, lineBottom}, m_clrBackground);
        target->FillSolidRect(m_rcSeparator, m_clrBackground);
        if (m_points.GetCount() > 0) {
            const int size = S(ZE_KFRM_POINT_SIZE);
            const int saved = target->SaveDC();
            // Points are centred on their pixel, so the clip is wider than the strip by half a
            // point on each side. With a size of 9 that is 4 on the left and 5 on the right, and
            // the points at both ends show whole.
            target->IntersectClipRect(ui::RECT{m_rcStrip.left - size / 2, m_rcStrip.top,
                                                m_rcStrip.right + size - size / 2, m_rcStrip.bottom});
            // Each picture is loaded once per paint; points outside the
            // strip's view are skipped.
            std::map<int, ZEImagePtr> pictures;
            auto draw = [&](int i, int which) {
                const CZEKFramePoint* p = m_points[i];
                const int x = m_rcStrip.left - size / 2 + p->m_nPixel - StripScroll();
                // A coarse test, one point size looser than the strip, that saves loading and
                // drawing pictures far outside; the clip does the exact cut.
                if (x + size < m_rcStrip.left - size || x > m_rcStrip.right + size)
                    return;
                const PointImages& set = p->m_nType == ZE_KFRM_START_PLACEHOLDER ? kPlaceholderImages : kKeyImages;
                const int id = which == 0 ? set.normal : which == 1 ? set.current : which == 2 ? set.hovered : set.both;
                ZEImagePtr& picture = pictures[id];
                if (!picture)
                    picture = ZE_LoadScaledPngResource(id);
                if (picture)
                    ZE_DrawImageAt(target, picture.get(), gdi::POINT{x, m_rcStrip.top});
            };
            // Ordinary points go first, then the current one, then the hovered one, so where
            // points overlap the hovered one lies on top. A point that is both is drawn once with
            // its own picture.
            for (int i = 0; i < m_points.GetCount(); ++i)
                if (i != m_nCurrent && i != m_nHover)
                    draw(i, 0);
            if (m_nHover >= 0 && m_nHover == m_nCurrent && m_nCurrent < m_points.GetCount()) {
                draw(m_nCurrent, 3);
            } else {
                if (m_nCurrent >= 0 && m_nCurrent < m_points.GetCount())
                    draw(m_nCurrent, 1);
                if (m_nHover >= 0 && m_nHover < m_points.GetCount())
                    draw(m_nHover, 2);
            }
            target->RestoreDC(saved);
        }
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

// Marks one point's box for repainting. It uses the point's stored pixel and the present scroll
// offset, so call it before an index is changed or a point is removed, or the old place keeps its
// picture. An index without a point does nothing.
void CZEKeyFrmBar::InvalidatePoint(int index)
{
    const CZEKFramePoint* p = PointAt(index);
    if (!p || !GetSafeHwnd())
        return;
    const int size = S(ZE_KFRM_POINT_SIZE);
    const int x = m_rcStrip.left - size / 2 + p->m_nPixel - StripScroll();
    const ui::RECT r{x, m_rcStrip.top, x + size, m_rcStrip.bottom};
    InvalidateRect(&r, ui::FALSE);
}

void CZEKeyFrmBar::InvalidateStrip()
{
    if (!GetSafeHwnd())
        return;
    const int size = S(ZE_KFRM_POINT_SIZE);
    const ui::RECT r{m_rcStrip.left - size, m_rcStrip.top, m_rcStrip.right + size, m_rcStrip.bottom};
    InvalidateRect(&r, ui::FALSE);
}

// ---- Section, points and loading -----------------------------------------

void CZEKeyFrmBar::LoadSection()
{
    // Without a source or filter the section is 0 to 0, and an end before the start counts as an
    // empty section. The points are not touched: LoadKeyFrames places them against the
    // m_nSectionIn set here.
    int in = 0, out = 0;
    if (m_pSource && m_pSource->GetFilter())
        m_pSource->GetFilter()->GetSection(&in, &out);
    if (out < in)
        out = in;
    m_nSectionIn = in;
    m_ruler.m_nMin = 0;
    m_ruler.m_nMax = out - in;
    m_ruler.SetRange(out - in);
    if (out == in)
        m_ruler.m_nFlags &= uint8_t(~0x02);
    UpdateScrollRange();
    if (m_ruler.GetSafeHwnd())
        m_ruler.Invalidate();
}

// Types outside 0 to 31 are pulled to the nearest end, so the picture id stays within 1096 to
// 1127; a type of -1 shows the first curve.
void CZEKeyFrmBar::SetEaseImage(int type) { m_btnEase.SetImages(kFirstEaseImage + std::clamp(type, 0, 31), 0, 0, 0, 0); }

// Inserts in frame order and answers the new index, or -1 when a point already has that frame.
// With points at 0, 30 and 60, frame 45 stops at 60 and goes in at index 2. The points behind it
// move up by one, so callers set m_nCurrent again afterwards.
int CZEKeyFrmBar::InsertPoint(int type, int frame, int pixel)
{
    int at = m_points.GetCount();
    for (int i = 0; i < m_points.GetCount(); ++i) {
        if (m_points[i]->m_nFrame == frame)
            return -1;
        if (m_points[i]->m_nFrame > frame) {
            at = i;
            break;
        }
    }
    m_points.Insert(at, new CZEKFramePoint(type, frame, pixel));
    if (type == ZE_KFRM_START_PLACEHOLDER)
        m_nFlags |= ZE_KFRM_PLACEHOLDER;
    return at;
}

void CZEKeyFrmBar::LoadKeyFrames(int position)
{
    if (!m_pSource)
        return;
    const int m = m_ruler.m_nHalfHandle;
    InvalidateStrip();
    m_points.RemoveAll();
    // The indexes are cleared before SetPosition, which looks up the current point and would
    // otherwise use an index from the old list.
    m_nCurrent = -1;
    m_nHover = -1;
    m_nFlags &= uint8_t(~(ZE_KFRM_MODE | ZE_KFRM_PLACEHOLDER));
    const int p = SetPosition(position);
    if (m_pSource->HasKeyFrames()) {
        m_nFlags |= ZE_KFRM_MODE;
        SetEaseImage(m_pSource->GetKeyFrameType());
        int n = m_pSource->GetKeyFrameCount();
        // Chooses what stands at frame 0. A section that starts at source frame 0 gets a fixed
        // first point, which RemoveCurrent refuses to remove. Otherwise a first key away from the
        // section's start, or no key, gives a placeholder.
        int firstType = ZE_KFRM_KEY;
        if (n == 0) {
            firstType = ZE_KFRM_START_PLACEHOLDER;
        } else if (m_nSectionIn == 0) {
            firstType = ZE_KFRM_FIXED_FIRST;
        } else if (m_pSource->GetKeyFramePosition(0) != m_nSectionIn) {
            firstType = ZE_KFRM_START_PLACEHOLDER;
            // The placeholder takes index 0, so the loop below runs one further: with a count of 2
            // it asks the source for indexes 1 and 2.
            ++n;
        }
        InsertPoint(firstType, 0, 0);
        for (int i = 1; i < n; ++i) {
            const int at = m_pSource->GetKeyFramePosition(i);
            if (at < 0)
                continue; // a key the source cannot place is not shown
            // Source positions are absolute: a key at 130 in a section starting at 100 becomes
            // frame 30.
            const int frame = at - m_nSectionIn;
            InsertPoint(ZE_KFRM_KEY, frame, m_ruler.ValueToPixel(frame) - m);
        }
        SelectPointAt(p);
    }
    // A ruler that settles on another frame than the one asked for means the position lies outside
    // the section. If 200 was asked for and the ruler stops at 150, a point selected at 150 just
    // above is dropped again by SetOutOfSection.
    if (p == position) {
        SetOutOfSection(false);
    } else {
        SetOutOfSection(true);
    }
    UpdateButtons();
    InvalidateStrip();
}

// Moves the cursor and answers the frame the ruler really took, which may differ from the one
// asked for. Callers that know the target point set m_nCurrent first, as Step does.
int CZEKeyFrmBar::SetPosition(int frame)
{
    const int before = m_ruler.GetPos();
    const CZEKFramePoint* current = PointAt(m_nCurrent);
    // On the current point the cursor takes that point's own pixel, with the half handle added
    // back for ruler terms. Points added at the cursor keep the cursor's pixel, which need not be
    // the one computed from the frame, so converting again could set the two apart. SetPos is
    // bypassed, hence the redraw here.
    if (current && current->m_nFrame == frame) {
        m_ruler.m_nValue = frame;
        m_ruler.m_nPosPixel = current->m_nPixel + m_ruler.m_nHalfHandle;
        if ((m_ruler.m_nFlags & 0x02) && m_ruler.GetSafeHwnd())
            m_ruler.Invalidate();
    } else {
        m_ruler.SetPos(frame);
    }
    if (m_ruler.GetPos() != before)
        ScrollToCursor();
    return m_ruler.GetPos();
}

// Makes the point exactly at frame current, or none when no point is there. Both the old and the
// new point are repainted because their pictures change.
void CZEKeyFrmBar::SelectPointAt(int frame)
{
    int found = -1;
    for (int i = 0; i < m_points.GetCount(); ++i)
        if (m_points[i]->m_nFrame == frame) {
            found = i;
            break;
        }
    if (found == m_nCurrent)
        return;
    InvalidatePoint(m_nCurrent);
    m_nCurrent = found;
    InvalidatePoint(m_nCurrent);
}

void CZEKeyFrmBar::SetOutOfSection(bool outside)
{
    if (outside) {
        // Repaint the current point while its index is still known. Coming back inside only clears
        // the flags; the caller has to select a point again.
        InvalidatePoint(m_nCurrent);
        m_ruler.m_nFlags |= 0x08; // the cursor drawn as outside
        m_nCurrent = -1;
        m_nHover = -1;
        m_nFlags &= uint8_t(~ZE_KFRM_PRESSED);
        m_nFlags |= ZE_KFRM_OUTSIDE;
    } else {
        m_ruler.m_nFlags &= uint8_t(~0x08);
        m_nFlags &= uint8_t(~ZE_KFRM_OUTSIDE);
    }
    if (m_ruler.GetSafeHwnd())
        m_ruler.Invalidate();
}

// The index of the current key. A placeholder is no key, so it answers -1 even while m_nCurrent is
// 0; this is what lets UpdateButtons offer Add on a placeholder.
int CZEKeyFrmBar::GetCurrentPointIndex() const
{
    if (m_nCurrent == 0 && PointAt(0) && PointAt(0)->m_nType == ZE_KFRM_START_PLACEHOLDER)
        return -1;
    return m_nCurrent;
}

// Derives each button's state from the flags, the cursor and the current point, so call it after
// changing any of them. Outside the section or while locked, all six are off.
void CZEKeyFrmBar::UpdateButtons()
{
    if (!m_btnAdd.GetSafeHwnd())
        return;
    auto enable = [](ui::Wnd& w, bool on) { w.EnableWindow(on ? ui::TRUE : ui::FALSE); };
    if (m_nFlags & (ZE_KFRM_OUTSIDE | ZE_KFRM_LOCKED)) {
        for (ui::Wnd* w : {static_cast<ui::Wnd*>(&m_btnAdd), static_cast<ui::Wnd*>(&m_btnRemove),
                           static_cast<ui::Wnd*>(&m_btnReset), static_cast<ui::Wnd*>(&m_btnPrev),
                           static_cast<ui::Wnd*>(&m_btnNext), static_cast<ui::Wnd*>(&m_btnEase)})
            enable(*w, false);
        return;
    }
    const int cursor = CursorFrame();
    const bool atStart = cursor == 0;
    const bool mode = (m_nFlags & ZE_KFRM_MODE) != 0;
    // Add and Remove are never on together. At the start of a section beginning at 0 both are off,
    // as that point is fixed; elsewhere Add needs a cursor without a key and Remove a cursor on
    // one.
    if (m_nSectionIn == 0 && atStart) {
        enable(m_btnAdd, false);
        enable(m_btnRemove, false);
    } else if (GetCurrentPointIndex() == -1) {
        enable(m_btnAdd, true);
        enable(m_btnRemove, false);
    } else {
        enable(m_btnAdd, false);
        enable(m_btnRemove, true);
    }
    enable(m_btnPrev, mode && !atStart && !(m_nSectionIn == 0 && atStart));
    enable(m_btnNext, mode && cursor != m_ruler.m_nMax);
    enable(m_btnEase, mode);
    enable(m_btnReset, mode);
}

// ---- Editing ---------------------------------------------------------------

void CZEKeyFrmBar::BeginKeyFrameMode()
{
    if (m_nFlags & ZE_KFRM_MODE)
        return;
    if (m_points.GetCount() > 0 && m_points[0]->m_nType == ZE_KFRM_START_PLACEHOLDER) {
        m_points[0]->m_nType = ZE_KFRM_KEY;
        m_nFlags &= uint8_t(~ZE_KFRM_PLACEHOLDER);
    } else if (m_points.GetCount() == 0) {
        InsertPoint(m_nSectionIn != 0 ? ZE_KFRM_START_PLACEHOLDER : ZE_KFRM_FIXED_FIRST, 0, 0);
    }
    m_nCurrent = 0;
    m_nFlags |= ZE_KFRM_MODE;
}

// Puts a key under the cursor and answers its index, or -1 when a point other than a placeholder
// is there. Away from frame 0 it stores the cursor's pixel, so the point appears exactly below the
// cursor. At frame 0 a placeholder is turned into a key in place, since a second point with the
// same frame would be refused.
int CZEKeyFrmBar::InsertAtCursor()
{
    const int f = CursorFrame();
    if (f != 0)
        return InsertPoint(ZE_KFRM_KEY, f, CursorPixel());
    if (m_points.GetCount() == 0)
        return InsertPoint(m_nSectionIn == 0 ? ZE_KFRM_FIXED_FIRST : ZE_KFRM_START_PLACEHOLDER, 0, 0);
    if (m_points[0]->m_nType == ZE_KFRM_START_PLACEHOLDER) {
        m_points[0]->m_nType = ZE_KFRM_KEY;
        m_nFlags &= uint8_t(~ZE_KFRM_PLACEHOLDER);
        return 0;
    }
    return -1;
}

void CZEKeyFrmBar::OnAdd()
{
    const CZEKFramePoint* current = PointAt(m_nCurrent);
    // A cursor already on a real point adds nothing and only takes the focus. For an empty list, a
    // section starting at 100 and the cursor at 40, BeginKeyFrameMode puts a placeholder at 0 and
    // InsertAtCursor a key at index 1, which becomes current.
    if (m_pSource && (!current || (m_nCurrent == 0 && current->m_nType == ZE_KFRM_START_PLACEHOLDER))) {
        BeginKeyFrameMode();
        const int index = InsertAtCursor();
        // -1 also comes when BeginKeyFrameMode has just made the key at frame 0; the index 0 it
        // set then stays.
        if (index >= 0)
            m_nCurrent = index;
        m_pSource->AddKeyFrame(CursorFrame());
        ScrollToCursor();
        UpdateButtons();
        PostChanged();
        Invalidate(ui::FALSE);
    }
    SetFocus();
}

void CZEKeyFrmBar::RemoveCurrent()
{
    CZEKFramePoint* current = m_nCurrent >= 0 && m_nCurrent < m_points.GetCount() ? m_points[m_nCurrent] : nullptr;
    // Only ordinary keys can be removed; the fixed first point and placeholders stay.
    if (!m_pSource || !current || current->m_nType != ZE_KFRM_KEY)
        return;
    InvalidatePoint(m_nCurrent);
    // The source goes first, while the index still fits the list; its HasKeyFrames answer then
    // decides whether key frame mode ends.
    m_pSource->RemoveKeyFrame(m_nCurrent);
    if (m_nCurrent != 0) {
        m_points.RemoveAt(m_nCurrent);
        if (!m_pSource->HasKeyFrames()) {
            // With the last key gone, a placeholder at the start has nothing left to stand for and
            // goes too.
            if ((m_nFlags & ZE_KFRM_PLACEHOLDER) && m_points.GetCount() > 0 &&
                m_points[0]->m_nType == ZE_KFRM_START_PLACEHOLDER) {
                m_points.RemoveAt(0);
                m_nFlags &= uint8_t(~ZE_KFRM_PLACEHOLDER);
            }
            m_nFlags &= uint8_t(~ZE_KFRM_MODE);
        }
        m_nCurrent = -1;
    } else if (m_pSource->HasKeyFrames()) {
        // Other keys remain, so frame 0 keeps a point, now as a placeholder. It stays current, and
        // UpdateButtons offers Add for it.
        current->m_nType = ZE_KFRM_START_PLACEHOLDER;
    } else {
        m_points.RemoveAt(0);
        m_nFlags &= uint8_t(~ZE_KFRM_MODE);
        m_nCurrent = -1;
    }
    m_nHover = -1;
    UpdateButtons();
    PostChanged();
    Invalidate(ui::FALSE);
}

void CZEKeyFrmBar::OnRemove() { RemoveCurrent(); }

void CZEKeyFrmBar::ResetKeyFrames()
{
    SetEaseImage(0);
    if (!m_pSource)
        return;
    // The drag, the mode and both indexes are dropped before the points, so none of them refers to
    // a removed point.
    m_pDrag.reset();
    m_nFlags &= uint8_t(~(ZE_KFRM_MODE | ZE_KFRM_PRESSED));
    m_nCurrent = -1;
    m_nHover = -1;
    m_pSource->RemoveAllKeyFrames();
    m_points.RemoveAll();
    UpdateButtons();
    Invalidate(ui::FALSE);
}

// Goes to the neighbouring point, or to the section's end on that side when there is none. With
// points at 0, 30 and 60 in a range of 150 and the cursor at 45, previous goes to 30 and next to
// 60; next from 60 goes to 150. At the end already, it does nothing.
void CZEKeyFrmBar::Step(bool previous)
{
    const int cursor = CursorFrame();
    const int last = m_ruler.m_nMax;
    if (previous ? cursor == 0 : cursor == last)
        return;
    int target = -1;
    const bool involved = m_nCurrent >= 0 || m_points.GetCount() > 0;
    if (m_nCurrent < 0) {
        if (previous) {
            // The points are sorted, so the last match is the nearest one before the cursor; the
            // other direction stops at the first match.
            for (int i = 0; i < m_points.GetCount(); ++i)
                if (m_points[i]->m_nFrame < cursor)
                    target = i;
        } else {
            for (int i = 0; i < m_points.GetCount() && target < 0; ++i)
                if (m_points[i]->m_nFrame > cursor)
                    target = i;
        }
    } else {
        InvalidatePoint(m_nCurrent);
        target = previous ? m_nCurrent - 1 : (m_nCurrent + 1 < m_points.GetCount() ? m_nCurrent + 1 : -1);
    }
    // Set before SetPosition, so the cursor lands on the point's own pixel.
    m_nCurrent = target;
    const int seek = target >= 0 ? m_points[target]->m_nFrame : (previous ? 0 : last);
    SetPosition(seek);
    UpdateButtons();
    PostSeek(ZE_DRAG_PHASE_RELEASE, seek);
    if (involved)
        InvalidateStrip();
    SetFocus();
}

void CZEKeyFrmBar::OnPrevious() { Step(true); }
void CZEKeyFrmBar::OnNext() { Step(false); }

// ---- Easing ----------------------------------------------------------------

void CZEKeyFrmBar::OnEase()
{
    if (m_pEasePopup) {
        CloseEasePopup();
        return;
    }
    const int type = m_pSource ? m_pSource->GetKeyFrameType() : 0;
    // Popup items count from 1 and types from 0: type 3 selects item 4, and OnCtrlNotify takes the
    // 1 off again. A negative type selects item 1.
    ZE_ToggleEaseGraphPopup(true, m_pEasePopup, &m_btnEase, this, std::max(type, 0) + 1, m_nEasePopupMode, false);
}

void CZEKeyFrmBar::CloseEasePopup()
{
    if (m_pEasePopup)
        ZE_ToggleEaseGraphPopup(false, m_pEasePopup, &m_btnEase, this, 0, 0, false);
}

// ---- Notifications ---------------------------------------------------------

void CZEKeyFrmBar::PostChanged()
{
    // The sender travels as a ui::Wnd pointer, the form in which a receiver compares it, as
    // OnCtrlNotify does.
    if (ui::Wnd* parent = GetParent())
        parent->PostMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_CONTENT_CHANGED,
                            reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(this)));
}

void CZEKeyFrmBar::PostSeek(int state, int position)
{
    ui::Wnd* parent = GetParent();
    if (!parent)
        return;
    auto* record = new CZENotifySeekData(static_cast<ui::Wnd*>(this));
    record->m_nValue = position;
    record->m_nValue2 = state;
    // A posted record belongs to the receiver, which deletes it; it is deleted here only when the
    // post fails.
    if (!parent->PostMessage(ui::ZE_CTRL_NOTIFY2, ZE_NOTIFY2_POSITION, reinterpret_cast<ui::LPARAM>(record)))
        delete record;
}

ui::LRESULT CZEKeyFrmBar::OnCtrlNotify(ui::WPARAM code, ui::LPARAM argument)
{
    const auto* sender = reinterpret_cast<const ui::Wnd*>(argument);
    if (code == ZE_NOTIFY_SCROLL_BAR && sender == &m_scroll) {
        // The points follow the ruler's offset, so the strip is repainted only when that offset
        // changed and there are points.
        if (m_ruler.SetScrollOffset(m_scroll.m_nPos) && m_points.GetCount() > 0)
            InvalidateStrip();
        return 1;
    }
    // The sender is only compared, not used; reports from anything but the open popup are ignored.
    if (!m_pEasePopup || sender != static_cast<const ui::Wnd*>(m_pEasePopup.get()))
        return 1;
    if (code == ZE_NOTIFY_POPUP_ITEM) {
        // The choice is read before the popup is closed below; an item under 1 means there is
        // nothing to apply.
        const int v = m_pEasePopup->GetSelectedItem();
        if (v >= 1) {
            SetEaseImage(v - 1);
            if (m_pSource) {
                m_pSource->SetKeyFrameType(v - 1);
                PostChanged(); // the panel commits: the player shows the new curve
            }
        }
        CloseEasePopup();
    } else if (code == ZE_NOTIFY_POPUP_OUTSIDE) {
        CloseEasePopup();
    }
    return 1;
}

// Takes over the ruler's seek reports. The record belongs to this handler: it is passed to the
// base class, deleted, or posted on to the parent, exactly one of these on each path.
ui::LRESULT CZEKeyFrmBar::OnCtrlNotify2(ui::WPARAM code, ui::LPARAM argument)
{
    auto* record = reinterpret_cast<CZECNotifyData*>(argument);
    if (code != ZE_NOTIFY2_POSITION || !record)
        return CZEDialog::OnCtrlNotify2(code, argument);
    if (record->m_nKind != ZE_NOTIFY_KIND_SEEK || record->m_pSender != static_cast<void*>(static_cast<ui::Wnd*>(&m_ruler))) {
        delete record;
        return 1;
    }
    auto* seek = static_cast<CZENotifySeekData*>(record);
    ScrollToCursorWhileDragging();
    SelectPointAt(seek->m_nValue);
    SetOutOfSection(false);
    UpdateButtons();
    // The parent sees the bar as the sender, not its inner ruler. The same record is posted on, so
    // it must not be touched after a successful post.
    seek->m_pSender = static_cast<ui::Wnd*>(this);
    ui::Wnd* parent = GetParent();
    if (!parent || !parent->PostMessage(ui::ZE_CTRL_NOTIFY2, ZE_NOTIFY2_POSITION, argument))
        delete record;
    return 1;
}

ui::LRESULT CZEKeyFrmBar::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    const ui::POINT point{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
    switch (message) {
    case ui::WM_SIZE:
        // A size with a zero side, as when minimised, keeps the last layout.
        if (ui::LOWORD(lParam) != 0 && ui::HIWORD(lParam) != 0)
            Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    case ui::WM_ERASEBKGND:
        // Paint fills the whole client area, so erasing first would only flicker.
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_COMMAND:
        switch (ui::LOWORD(wParam)) {
        case ZE_KFRMBAR_ADD_ID: OnAdd(); return 0;
        case ZE_KFRMBAR_REMOVE_ID: OnRemove(); SetFocus(); return 0;
        case ZE_KFRMBAR_RESET_ID: ResetKeyFrames(); return 0;
        case ZE_KFRMBAR_PREV_ID: OnPrevious(); return 0;
        case ZE_KFRMBAR_NEXT_ID: OnNext(); return 0;
        case ZE_KFRMBAR_EASE_ID: OnEase(); return 0;
        default: break;
        }
        break;
    case ui::WM_MOUSEMOVE:
        OnMouseMove(point);
        return 0;
    case ui::WM_LBUTTONDOWN:
        OnButtonDown(point);
        return 0;
    case ui::WM_LBUTTONUP:
        OnButtonUp();
        return 0;
    case ui::WM_TIMER:
        if (wParam == ZE_KFRMBAR_SCROLL_TIMER) {
            // Makes the timer fire once: it is stopped before the drag step, so a timer started
            // during that step is not killed here.
            KillTimer(ZE_KFRMBAR_SCROLL_TIMER);
            DragTo(m_ptTimer);
            return 0;
        }
        break;
    default:
        break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
