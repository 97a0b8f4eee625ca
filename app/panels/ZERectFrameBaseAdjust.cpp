/*
 * Lets the user place and size a rectangle through number boxes, centre and square commands, or
 * the frame over the player. Panel edits are written to the effect, committed and then copied into
 * the frame record with change flags; changes made on the frame come back through
 * OnPreviewFrameChanged into the boxes and the effect. Position and size are fractions, and in
 * key-frame mode they are written to the current key point instead of the plain box. With the
 * centre lock on, a new size can also move the position, so it is read back from the effect after
 * sizing.
 */
#include "ZERectFrameBaseAdjust.h"

#include <algorithm>

#include "VXInterface.h"
#include "ZEAdjustNotify.h"
#include "ZEChildInput.h"
#include "ZEClipMgr.h"
#include "ZEEIFVEffectFilter.h"
#include "ZEKeyFrmBar.h"
#include "ZEObjFrame.h"
#include "ZERowLayout.h"
#include "ZEScale.h"
#include "ZEUIResources.h"

// Gives the left edge that centres a box of this width, worked out in whole preview pixels. Width
// 0.5 on 1920 pixels is 960, so the edge is 960 - 480 = 480, or 0.25. A box wider than the preview
// gets a negative edge: width 1.5 gives -0.25. With no preview size the old x is returned.
float ZE_RectCentreAcross(float width, int previewWidth, float x)
{
    if (previewWidth <= 0)
        return x;
    const int w = int(float(previewWidth) * width);
    return float(previewWidth / 2 - w / 2) / float(previewWidth);
}

// The same sum along the height; y is what comes back when the preview height is unknown.
float ZE_RectCentreDown(float height, int previewHeight, float y) { return ZE_RectCentreAcross(height, previewHeight, y); }

// Returns the height that covers as many picture pixels as the width does. On 1920 x 1080 a width
// of 0.25 is 480 pixels, so the height becomes 480 / 1080, about 0.444. An unknown picture size
// keeps the height.
float ZE_RectSquareByWidth(float width, float height, int pictureWidth, int pictureHeight)
{
    return pictureWidth > 0 && pictureHeight > 0 ? float(pictureWidth) * width / float(pictureHeight) : height;
}

// The reverse case, the width following the height: on 1920 x 1080 a height of 0.5 is 540 pixels,
// so the width becomes 540 / 1920 = 0.28125.
float ZE_RectSquareByHeight(float width, float height, int pictureWidth, int pictureHeight)
{
    return pictureWidth > 0 && pictureHeight > 0 ? float(pictureHeight) * height / float(pictureWidth) : width;
}

namespace {

// Null for a null effect and for one that is not a video effect; the callers then leave without
// reading or writing the box.
CZEEIFVEffectFilter* Video(CZEEIFFilter* effect) { return dynamic_cast<CZEEIFVEffectFilter*>(effect); }

// Only an info of kind 2 may be cast to the rectangle record; everything else gives null, which
// callers take as no frame to update.
CZERectFrameInfo* RectOf(CZEObjFrameData* frame)
{
    return frame && frame->m_pInfo && frame->m_pInfo->GetFrameKind() == 2 ? static_cast<CZERectFrameInfo*>(frame->m_pInfo)
                                                                           : nullptr;
}

// The value goes through thousandths and back, so the effect and the frame get the figure the box
// works in: 0.33333 becomes 333 and then 0.333.
float PairFirst(const CZEPairCtrlWnd& pair) { return ZE_AdjustFromPerMille(ZE_AdjustToPerMille(pair.m_first.m_fValue)); }
float PairSecond(const CZEPairCtrlWnd& pair)
{
    return ZE_AdjustFromPerMille(ZE_AdjustToPerMille(pair.m_second.m_fValue));
}

} // namespace

CZERectFrameBaseAdjust::CZERectFrameBaseAdjust(const SZE_ADJUST_RECORD* head, int kind, int index)
    : CZEBaseAdjust(head, kind, index)
{
}

CZERectFrameBaseAdjust::~CZERectFrameBaseAdjust()
{
    // Destroyed before the member objects go away; controls that were never created have no handle
    // and are skipped.
    for (ui::Wnd* w : {static_cast<ui::Wnd*>(&m_lockButton), static_cast<ui::Wnd*>(&m_size),
                       static_cast<ui::Wnd*>(&m_position), static_cast<ui::Wnd*>(&m_scaleBar)})
        if (w->GetSafeHwnd())
            w->DestroyWindow();
}

bool CZERectFrameBaseAdjust::CreateFrameControls()
{
    if (!ZE_CreateZEWnd(&m_scaleBar, ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0) ||
        !ZE_CreateZEWnd(&m_position, ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0) ||
        !ZE_CreateZEWnd(&m_size, ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0))
        return false;
    const CVXWString text = ZE_GetResText(6710);
    return m_lockButton.Create(text.GetString(),
                               ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP | ui::BS_AUTOCHECKBOX, ui::RECT{}, this,
                               ZE_RECT_LOCK_ID) != ui::FALSE;
}

void CZERectFrameBaseAdjust::InitLabels()
{
    m_lockButton.m_clrBackground = ZE_ADJ_BACKGROUND;
    // The size may reach five times the picture. Only the size boxes get this range; the position
    // boxes keep their own.
    for (CZEPercentNumCtrl* box : {&m_size.m_first, &m_size.m_second})
        box->SetRange(0.0f, 5.0f);
    m_size.m_xLabel.SetWindowText(u"W");
    m_size.m_yLabel.SetWindowText(u"H");
}

void CZERectFrameBaseAdjust::ResetToDefaults()
{
    // The order matters: the defaults must be in the controls before RefreshControls copies them
    // to the frame and ApplyAllValues writes them to the effect.
    ResetExtraDefaults();
    RefreshControls();
    ApplyAllValues();
}

// ---- Writing ---------------------------------------------------------------

int CZERectFrameBaseAdjust::ApplyFramePosition()
{
    CZEEIFVEffectFilter* effect = Video(GetEffectInstance(true));
    if (!effect)
        return 0;
    const float value[2] = {PairFirst(m_position), PairSecond(m_position)};
    // Key-frame writes address a key point by its index, whereas the reads in ReadBackPosition and
    // ReadFrame ask for the value at a frame. The two numbers are not interchangeable.
    if (InKeyFrameMode())
        return effect->SetKeyBoxOffset(m_pKeyFrmBar->GetCurrentPointIndex(), value);
    return effect->SetBoxOffset(value);
}

int CZERectFrameBaseAdjust::ApplyFrameSize()
{
    // Like ApplyFramePosition, this writes without committing, and 0 means that nothing was
    // written. OnSizeEdited relies on that to do more work between the write and its commit.
    CZEEIFVEffectFilter* effect = Video(GetEffectInstance(true));
    if (!effect)
        return 0;
    const float value[2] = {PairFirst(m_size), PairSecond(m_size)};
    if (InKeyFrameMode())
        return effect->SetKeyBoxSize(m_pKeyFrmBar->GetCurrentPointIndex(), value);
    return effect->SetBoxSize(value);
}

void CZERectFrameBaseAdjust::ReadBackPosition(CZEEIFFilter* effect)
{
    CZEEIFVEffectFilter* video = Video(effect);
    if (!video)
        return;
    float position[2] = {0, 0};
    // Takes the position at the cursor's frame in key-frame mode, so the box shows what applies
    // where the user is editing.
    if (InKeyFrameMode())
        video->GetKeyBoxOffset(m_pKeyFrmBar->CursorFrame(), position);
    else
        video->GetBoxOffset(position);
    m_position.SetFloatValues(position[0], position[1]);
}

void CZERectFrameBaseAdjust::ReadFrame(CZEEIFFilter* effect, int frame)
{
    // Loads the controls from the effect without writing or committing. The frame argument counts
    // only in key-frame mode; an effect that is not a video effect leaves the controls and the
    // lock unchanged.
    CZEEIFVEffectFilter* video = Video(effect);
    if (!video)
        return;
    float position[2] = {0, 0}, size[2] = {0, 0};
    if (InKeyFrameMode()) {
        video->GetKeyBoxOffset(frame, position);
        video->GetKeyBoxSize(frame, size);
    } else {
        video->GetBoxOffset(position);
        video->GetBoxSize(size);
    }
    // A stored value that is no number keeps the pair as it is.
    if (std::isfinite(position[0]) && std::isfinite(position[1]))
        m_position.SetValues(ZE_AdjustToPerMille(position[0]), ZE_AdjustToPerMille(position[1]));
    if (std::isfinite(size[0]) && std::isfinite(size[1]))
        m_size.SetValues(ZE_AdjustToPerMille(size[0]), ZE_AdjustToPerMille(size[1]));
    // Only the member is set here; the check box and the frame's style follow when SyncFromFrame
    // runs.
    m_bCentreLock = video->IsAnchored() ? 1 : 0;
}

void CZERectFrameBaseAdjust::OnPositionEdited()
{
    CZEEIFFilter* effect = GetEffectInstance(true);
    // A failed write ends here, so there is no commit and the frame over the player keeps its old
    // place.
    if (!effect || !ApplyFramePosition())
        return;
    Commit(effect);
    if (CZEObjFrameData* frame = GetPreviewFrameInfo(); CZERectFrameInfo* info = RectOf(frame)) {
        info->m_position[0] = PairFirst(m_position);
        info->m_position[1] = PairSecond(m_position);
        // Flag 0x02 tells that the position changed. It is or-ed in so that other pending flags
        // stay.
        info->m_nChanged |= 0x02;
        NotifyEffectChange(frame, ZE_ADJ_FRAME_MOVED);
    }
}

void CZERectFrameBaseAdjust::OnSizeEdited()
{
    CZEEIFFilter* effect = GetEffectInstance(true);
    if (!effect || !ApplyFrameSize())
        return;
    // With the lock on, the effect may have shifted the box while resizing it. The position is
    // fetched before the frame record is filled below, or the frame would be drawn with the new
    // size at the old place.
    if (m_bCentreLock)
        ReadBackPosition(effect);
    Commit(effect);
    if (CZEObjFrameData* frame = GetPreviewFrameInfo(); CZERectFrameInfo* info = RectOf(frame)) {
        if (m_bCentreLock) {
            info->m_position[0] = PairFirst(m_position);
            info->m_position[1] = PairSecond(m_position);
            info->m_nChanged |= 0x02;
        }
        info->m_size[0] = PairFirst(m_size);
        info->m_size[1] = PairSecond(m_size);
        // Flag 0x04 stands for the size; 0x02 is added above only when the lock made the position
        // part of the change.
        info->m_nChanged |= 0x04;
        NotifyEffectChange(frame, ZE_ADJ_FRAME_MOVED);
    }
}

void CZERectFrameBaseAdjust::CommitFrameShape()
{
    // Sends the shape value to the frame alone, under flag 0x08; the effect is not written here.
    if (CZEObjFrameData* frame = GetPreviewFrameInfo(); CZERectFrameInfo* info = RectOf(frame)) {
        info->m_nValue = m_nShapeValue;
        info->m_nChanged |= 0x08;
        NotifyEffectChange(frame, ZE_ADJ_FRAME_MOVED);
    }
}

void CZERectFrameBaseAdjust::OnLockClicked()
{
    // m_bCentreLock keeps its old value until the last line, so every step before that uses the
    // opposite. Going from 0, the box is checked, the effect anchored and the frame set to centred
    // resizing, and then the member becomes 1. Moving the final flip up would invert all of them.
    m_lockButton.SendMessage(ui::kit::BM_SETCHECK, ui::WPARAM(m_bCentreLock ? 0 : 1));
    if (CZEEIFFilter* effect = GetEffectInstance(true)) {
        effect->SetAnchored(m_bCentreLock ? 0 : 1);
        if (CZEObjFrameData* frame = GetPreviewFrameInfo()) {
            frame->SetCentredResize(!m_bCentreLock);
            NotifyEffectChange(frame, ZE_ADJ_FRAME_MOVED);
        }
        Commit(effect);
    }
    m_bCentreLock = m_bCentreLock ? 0 : 1;
}

int CZERectFrameBaseAdjust::OnScaleBarNotify(const void* sender, int k)
{
    // The sender's address tells which control spoke. The two pairs report plain edits and ignore
    // k; an unknown sender gets 0, so that a caller can tell it was not handled here.
    if (sender == &m_position) {
        OnPositionEdited();
        return 1;
    }
    if (sender == &m_size) {
        OnSizeEdited();
        return 1;
    }
    if (sender != &m_scaleBar)
        return 0;
    // The sizes start at 0 and stay so without an engine or a frame. The helper functions then
    // return the current value, so the command leaves the box where it is.
    int preview[2] = {0, 0}, isExport = 0;
    CZEClipMgr* manager = ZE_GetClipMgr();
    if (CVXInterface* engine = manager ? manager->Engine() : nullptr)
        engine->GetPreviewSize(preview, &isExport);
    int picture[2] = {0, 0};
    if (CZEObjFrameData* frame = GetPreviewFrameInfo()) {
        // The extent is preferred for each axis, with the view's right or bottom edge used when it
        // is not positive.
        picture[0] = frame->m_extent.cx > 0 ? frame->m_extent.cx : frame->m_view.right;
        picture[1] = frame->m_extent.cy > 0 ? frame->m_extent.cy : frame->m_view.bottom;
    }
    const float w = PairFirst(m_size), h = PairSecond(m_size);
    // Commands 0 and 1 centre across and down, 2 fits the height to the width, and 3 the width to
    // the height. Each sets the pair first, because the edit handler reads its values from there.
    switch (k) {
    case 0:
        m_position.SetFloatValues(ZE_RectCentreAcross(w, preview[0], PairFirst(m_position)), PairSecond(m_position));
        OnPositionEdited();
        break;
    case 1:
        m_position.SetFloatValues(PairFirst(m_position), ZE_RectCentreDown(h, preview[1], PairSecond(m_position)));
        OnPositionEdited();
        break;
    case 2:
        m_size.SetFloatValues(w, ZE_RectSquareByWidth(w, h, picture[0], picture[1]));
        OnSizeEdited();
        break;
    case 3:
        m_size.SetFloatValues(ZE_RectSquareByHeight(w, h, picture[0], picture[1]), h);
        OnSizeEdited();
        break;
    default: break;
    }
    return 1;
}

// ---- The frame over the player ---------------------------------------------

int CZERectFrameBaseAdjust::AttachPreviewFrame()
{
    auto* info = new CZERectFrameInfo;
    // The lock and the rotation handle are fixed in the style at creation; a later change of the
    // lock reaches the record through SyncFromFrame.
    info->m_nStyle = uint8_t(ZE_RECT_FRAME_FLAGS | (m_bRotationHandle ? ZE_RECT_FRAME_ROTATES : 0) |
                             (m_bCentreLock ? ZE_RECT_FRAME_CENTRED : 0));
    // 0x1E is 0x02, 0x04, 0x08 and 0x10 together, so position, size, shape value and style all
    // count as changed in a new record.
    info->m_nChanged = 0x1E;
    info->m_nChanged2 = 0;
    info->m_nValue = m_nShapeValue;
    info->m_nValue2 = -1;
    info->m_nPlacement = 0;
    info->m_pOwner = GetEffectInstance(false);
    info->m_position[0] = PairFirst(m_position);
    info->m_position[1] = PairSecond(m_position);
    info->m_size[0] = PairFirst(m_size);
    info->m_size[1] = PairSecond(m_size);
    info->m_fFactor = 0.0f;
    return CreatePreviewFrame(info);
}

int CZERectFrameBaseAdjust::OnPreviewFrameChanged(CZEObjFrameData* frame)
{
    CZERectFrameInfo* info = RectOf(frame);
    if (!info)
        return 0;
    // The flags are copied first, so the tests below go by the state on arrival even if a call in
    // between alters the record.
    const uint8_t changed = info->m_nChanged;
    int result = 0;
    // Size goes before position: a locked resize can move the box in the effect, and a position
    // sent along with it must have the last word.
    if (changed & 0x04) {
        m_size.SetFloatValues(info->m_size[0], info->m_size[1]);
        result = ApplyFrameSize();
    }
    if (changed & 0x02) {
        m_position.SetFloatValues(info->m_position[0], info->m_position[1]);
        result |= ApplyFramePosition();
    } else if (result) {
        // The size was written but no position came with it, so the boxes take whatever position
        // the effect now has.
        ReadBackPosition(GetEffectInstance(false));
    }
    // A shape change is reported as handled whatever the box writes returned.
    if (changed & 0x08) {
        m_nShapeValue = info->m_nValue;
        ApplyFrameShape(0);
        ShowFrameShape();
        return 1;
    }
    return result;
}

void CZERectFrameBaseAdjust::SyncFromFrame()
{
    // Data flows from the panel to the frame here: the pairs, the lock and the shape value
    // overwrite the record.
    CZEObjFrameData* frame = GetPreviewFrameInfo();
    if (CZERectFrameInfo* info = RectOf(frame)) {
        const bool centred = (info->m_nStyle & ZE_RECT_FRAME_CENTRED) != 0;
        // The style bit is touched, and 0x10 raised in both flag fields, only when the lock
        // differs from it. With the lock on and the bit clear, the bit is set; the other style
        // bits are kept.
        if (bool(m_bCentreLock) != centred) {
            info->m_nStyle = uint8_t(m_bCentreLock ? info->m_nStyle | ZE_RECT_FRAME_CENTRED
                                                   : info->m_nStyle & ~ZE_RECT_FRAME_CENTRED);
            info->m_nChanged |= 0x10;
            info->m_nChanged2 |= 0x10;
        }
        info->m_position[0] = PairFirst(m_position);
        info->m_position[1] = PairSecond(m_position);
        info->m_size[0] = PairFirst(m_size);
        info->m_size[1] = PairSecond(m_size);
        info->m_nValue = m_nShapeValue;
        info->m_nChanged |= 0x02 | 0x04 | 0x08;
        NotifyEffectChange(frame, ZE_ADJ_FRAME_MOVED);
    }
    // Done outside the frame test, so the check box follows m_bCentreLock even when no frame is
    // shown.
    if (m_lockButton.GetSafeHwnd())
        m_lockButton.SendMessage(ui::kit::BM_SETCHECK, ui::WPARAM(m_bCentreLock ? 1 : 0));
}

void CZERectFrameBaseAdjust::RefreshControls()
{
    SyncFromFrame();
    CZEBaseAdjust::RefreshControls();
}

void CZERectFrameBaseAdjust::EnableControls(int enable)
{
    // The frame over the player is locked or released with the controls, so the box cannot stay
    // editable in one place and not in the other.
    if (CZEObjFrameData* frame = GetPreviewFrameInfo())
        NotifyEffectChange(frame, enable ? ZE_ADJ_FRAME_EDITABLE : ZE_ADJ_FRAME_LOCKED);
    m_scaleBar.EnableControl(enable != 0);
    m_position.EnableControl(enable != 0);
    m_size.EnableControl(enable != 0);
    if (m_lockButton.GetSafeHwnd())
        m_lockButton.EnableWindow(enable ? ui::TRUE : ui::FALSE);
}

// ---- Layout and painting ---------------------------------------------------

void ZE_LayoutRectFrameControls(CZEOffsetScaleBarWnd& bar, CZEPairCtrlWnd& position, CZEPairCtrlWnd& size,
                                ui::Wnd& lockButton, int labelColumn, gdi::RECT& row, int width)
{
    if (!position.GetSafeHwnd())
        return;
    // The controls start at x 0 and are widened by the label column, as they hold their own
    // labels. At 100 % a row.bottom of 100 puts the bar at 100, the position at 136 and the size
    // at 170, and row ends at 188.
    const int L = labelColumn, gap = ZE_ScaleInt(16), h = ZE_ScaleInt(18);
    int top = row.bottom;
    bar.m_nLabelWidth = L;
    bar.MoveWindow(0, top, ZE_ScaleInt(128) + L, ZE_ScaleInt(20), ui::TRUE);
    top += ZE_ScaleInt(20) + gap;
    position.MoveWindow(0, top, position.CalcWidth() + L, h, ui::TRUE);
    top += h + gap;
    const int sizeWidth = size.CalcWidth() + L;
    size.MoveWindow(0, top, sizeWidth, h, ui::TRUE);
    // The lock shares the size row. Its right edge never falls left of its start, so a narrow
    // panel gives an empty rectangle and not a reversed one: with a size width of 200 and a panel
    // width of 210, both edges are 216.
    gdi::RECT lock{sizeWidth + gap, top, std::max(sizeWidth + gap, width - gap), top + h};
    ZE_PlaceLabeledCtrlInRow(&lockButton, &lock, ZE_ROW_CHECKBOX, 6710, false);
    row = gdi::RECT{0, row.top, width, top + h};
}

void CZERectFrameBaseAdjust::LayoutFrameControls(gdi::RECT& row, int width)
{
    ZE_LayoutRectFrameControls(m_scaleBar, m_position, m_size, m_lockButton, m_nLabelColumnWidth, row, width);
}

void CZERectFrameBaseAdjust::PaintLabels(gdi::Dc* dc)
{
    // Keeps the panel's background and labels from being painted over the child windows.
    for (ui::Wnd* w : {static_cast<ui::Wnd*>(&m_scaleBar), static_cast<ui::Wnd*>(&m_position),
                       static_cast<ui::Wnd*>(&m_size), static_cast<ui::Wnd*>(&m_lockButton)})
        ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, w->GetSafeHwnd());
}

ui::LRESULT CZERectFrameBaseAdjust::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_CREATE) {
        // The base must have finished its own creation before children are added; -1 from either
        // step cancels the window.
        const ui::LRESULT result = CZEBaseAdjust::WindowProc(message, wParam, lParam);
        if (result == -1 || !CreateFrameControls())
            return -1;
        return result;
    }
    // Only a click on the lock is taken here; other commands and messages go on to the base.
    if (message == ui::WM_COMMAND && ui::LOWORD(wParam) == ZE_RECT_LOCK_ID && ui::HIWORD(wParam) == ui::BN_CLICKED) {
        OnLockClicked();
        return 0;
    }
    return CZEBaseAdjust::WindowProc(message, wParam, lParam);
}
