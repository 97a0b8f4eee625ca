/*
 * Runs two frame panels, a square with one scale and a rectangle with width and height, on a base
 * that shares the lock button, window creation and notices. A control's notice goes to the unit
 * and then to the frame on the player; a frame change goes to the controls and the unit. The
 * frame's m_nChanged bits say what moved: 0x02 position, 0x04 size, 0x08 angle, 0x10 lock style.
 * Under the aspect lock the unit shifts its own position when its size is written, so size goes
 * before position, or position is read back afterwards. The square keeps its values in fields
 * beside the controls, while the rectangle's size and position live in the controls themselves.
 */
#include "ZERectFrameUnitAdjust.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "VXIFObjUnit.h"
#include "VXInterface.h"
#include "ZEBaseAdjust.h"
#include "ZEChildInput.h"
#include "ZEClipMgr.h"
#include "ZEEIFFrameUnits.h"
#include "ZENotifyCodes.h"
#include "ZEObjFrame.h"
#include "ZERectFrameBaseAdjust.h"
#include "ZERowLayout.h"
#include "ZEScale.h"
#include "ZEUIResources.h"
#include "ZEUnitAdjustRecords.h"
#include "ZEUnitAdjustTarget.h"

namespace {

constexpr uint8_t kFixStyle = 0x4D;
constexpr float kMaxSize = 5.0f;

// Guards values from the unit or the frame: NaN or infinity gives way to the fallback, usually the
// value already held.
float Finite(float v, float fallback = 0.0f) { return std::isfinite(v) ? v : fallback; }
int Thousandths(float v) { return int(Finite(v) * 1000.0f); }

// dynamic_cast answers null both for a null unit and for a unit of another kind, so the callers
// need only one test.
CZEEIFFrameShapeUnit* FrameUnit(CZEEIFClipUnit* unit) { return dynamic_cast<CZEEIFFrameShapeUnit*>(unit); }
CZEEIFFixRectFrameUnit* SquareUnit(CZEEIFClipUnit* unit) { return dynamic_cast<CZEEIFFixRectFrameUnit*>(unit); }
CZEEIFRectFrameUnit* RectUnit(CZEEIFClipUnit* unit) { return dynamic_cast<CZEEIFRectFrameUnit*>(unit); }

CZERectFrameInfo* RectOf(CZEObjFrameData* frame)
{
    // Kind 2 is what makes the static_cast valid; a frame of any other kind is treated as absent.
    return frame && frame->m_pInfo && frame->m_pInfo->GetFrameKind() == 2 ? static_cast<CZERectFrameInfo*>(frame->m_pInfo)
                                                                           : nullptr;
}

void Exclude(ui::Wnd* parent, gdi::Dc* dc, std::initializer_list<ui::Wnd*> children)
{
    for (ui::Wnd* w : children)
        ZE_ExcludeChildFromClip(parent->GetSafeHwnd(), dc, w->GetSafeHwnd());
}

void Destroy(std::initializer_list<ui::Wnd*> children)
{
    // A control that never got its window is skipped, as after a creation that stopped halfway.
    for (ui::Wnd* w : children)
        if (w->GetSafeHwnd())
            w->DestroyWindow();
}

} // namespace

// Stacks the rows in two parts round a frame block. The callback gets a rectangle whose bottom is
// where the block starts and must hand back one whose bottom is where the block ends. The answer
// is the panel's total height.
int ZE_LayoutFramedRows(CZEGenericUnitAdjust* panel, CZEAdjustRows& rows, int width, int height, int labelColumn,
                        const std::function<void(gdi::RECT&)>& frame, int top)
{
    (void)height;
    const SZE_UNIT_ADJUST_RECORD* record = panel->GetRecord();
    // frameAfter is the last row above the block: 1 puts rows 0 and 1 above it and the rest below,
    // a negative value puts the block first. Without a record, 1 << 20 is larger than any row
    // index, so every row goes above.
    const int after = record ? record->frameAfter : 1 << 20;
    const int gap = ZE_ScaleInt(16);
    // Rows without windows yet cannot be placed, so neither they nor the frame block are laid out.
    if (rows.Count() && (!rows.WindowAt(0) || !rows.WindowAt(0)->GetSafeHwnd()))
        return gap;
    // The rows above the frame block, the block 16 below them (at 16 on
    // top), then the rows below it.
    int y = top;
    if (after >= 0 && rows.Count())
        y = rows.Layout(width, top, labelColumn, 0, after);
    // With rows ending at 100 and a gap of 16 the block starts at 116; with no rows above, it
    // starts one gap below top.
    gdi::RECT r{0, top, width, (after < 0 || rows.Count() == 0) && after < (1 << 20) ? top + gap : y + gap};
    // With neither rows nor a record the block is all there is, so it starts at top without a gap.
    if (rows.Count() == 0 && after >= (1 << 20))
        r.bottom = top;
    frame(r);
    y = r.bottom;
    // Of five rows with frameAfter 1, rows 2 to 4 go here; with frameAfter 4 none are left. For a
    // negative value the max starts them at row 0.
    if (after < rows.Count() - 1)
        y = rows.Layout(width, y, labelColumn, std::max(0, after + 1));
    return y + gap;
}

// ---- What both bases share -------------------------------------------------

CZEFrameUnitAdjustBase::~CZEFrameUnitAdjustBase() { Destroy({&m_lockButton}); }

void CZEFrameUnitAdjustBase::GetPreviewPixels(int& width, int& height)
{
    // Both sizes stay 0 when there is no manager or engine. Callers have to test for that before
    // they divide by them.
    int preview[2] = {0, 0}, isExport = 0;
    CZEClipMgr* manager = ZE_GetClipMgr();
    if (CVXInterface* engine = manager ? manager->Engine() : nullptr)
        engine->GetPreviewSize(preview, &isExport);
    width = preview[0];
    height = preview[1];
}

CZERectFrameInfo* CZEFrameUnitAdjustBase::PreviewRect() { return RectOf(GetPreviewFrame()); }

void CZEFrameUnitAdjustBase::SyncLockStyle(CZERectFrameInfo* info) const
{
    // Acts only when the lock and the frame's style disagree, so an unchanged lock leaves no mark.
    // The bool cast lets any nonzero lock value count as on.
    if (!info || bool(m_bAspectLock) == ((info->m_nStyle & ZE_RECT_FRAME_CENTRED) != 0))
        return;
    info->m_nStyle = uint8_t(m_bAspectLock ? info->m_nStyle | ZE_RECT_FRAME_CENTRED
                                           : info->m_nStyle & ~ZE_RECT_FRAME_CENTRED);
    // Only marks the change; the caller sends the notice, together with whatever else it changed.
    info->m_nChanged |= 0x10;
    info->m_nChanged2 |= 0x10;
}

bool CZEFrameUnitAdjustBase::CreateLockButton()
{
    const CVXWString text = ZE_GetResText(6710);
    return m_lockButton.Create(text.GetString(), ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP | ui::BS_AUTOCHECKBOX,
                               ui::RECT{}, this, ZE_UNIT_LOCK_ID) != ui::FALSE;
}

void CZEFrameUnitAdjustBase::OnAspectLockClicked()
{
    // The new state is derived from m_bAspectLock and not from the button, whose check is then set
    // to match it.
    const int on = m_bAspectLock ? 0 : 1;
    if (m_lockButton.GetSafeHwnd())
        m_lockButton.SendMessage(ui::kit::BM_SETCHECK, ui::WPARAM(on));
    // A unit that is no frame shape takes no lock; the button and the field still change.
    if (CZEEIFFrameShapeUnit* unit = FrameUnit(m_pUnit)) {
        unit->SetAspectLock(on);
        if (CZEObjFrameData* frame = GetPreviewFrame()) {
            frame->SetCentredResize(on != 0);
            NotifyFrameChanged();
        }
    }
    m_bAspectLock = on;
}

ui::LRESULT CZEFrameUnitAdjustBase::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    if (code == ZE_NOTIFY_VALUE_CHANGED && lParam) {
        const auto* record = reinterpret_cast<const ui::SZE_NOTIFY_DATA*>(lParam);
        // The record is freed only once the derived panel has claimed the sender. An unclaimed one
        // goes on intact to the base class, which handles the rows.
        if (OnFrameControlNotify(record->sender, record->value)) {
            CZENotifyRecord owned(lParam); // freed here
            return 0;
        }
    }
    return CZEGenericUnitAdjust::OnCtrlNotify(code, lParam);
}

ui::LRESULT CZEFrameUnitAdjustBase::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_CREATE) {
        // The rows are made first, then the frame's controls. A failure of either answers -1,
        // which cancels the window's creation.
        const ui::LRESULT result = CZEGenericUnitAdjust::WindowProc(message, wParam, lParam);
        if (result == -1 || !CreateFrameControls())
            return -1;
        return result;
    }
    // Only a click on the lock button is consumed; other commands and other codes from that button
    // pass to the base.
    if (message == ui::WM_COMMAND && ui::LOWORD(wParam) == ZE_UNIT_LOCK_ID && ui::HIWORD(wParam) == ui::BN_CLICKED) {
        OnAspectLockClicked();
        return 0;
    }
    return CZEGenericUnitAdjust::WindowProc(message, wParam, lParam);
}

// ---- The square frame ------------------------------------------------------

CZEFixRectFrameUnitAdjust::CZEFixRectFrameUnitAdjust(const SZE_UNIT_ADJUST_RECORD* record,
                                                     std::vector<SZE_ADJUST_ROW> rows)
    : CZEFrameUnitAdjustBase(record, std::move(rows))
{
    // Naming the class shows which version runs, since a virtual call in a constructor would not
    // reach a further derived class. The null unit gives the panel defaults before any unit is
    // known.
    CZEFixRectFrameUnitAdjust::TakeFrameDefaults(nullptr);
}

CZEFixRectFrameUnitAdjust::~CZEFixRectFrameUnitAdjust() { Destroy({&m_scaleSlider, &m_position, &m_scaleBar}); }

bool CZEFixRectFrameUnitAdjust::CreateFrameControls()
{
    // The chain stops at the first control that fails; the destructor then destroys those that
    // were made.
    return CreateLockButton() && ZE_CreateZEWnd(&m_scaleBar, ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0) &&
           ZE_CreateZEWnd(&m_position, ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0) &&
           ZE_CreateZEWnd(&m_scaleSlider, ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0);
}

void CZEFixRectFrameUnitAdjust::TakeFrameDefaults(CZEEIFClipUnit* unit)
{
    // Without a unit: the centred half-height square of a 16:9 picture.
    m_nDefaultLock = 0;
    // Half the height of a 16:9 picture is 0.5 * 9 / 16 = 0.28125 of its width, so the left edge
    // sits at (1 - 0.28125) / 2 = 0.359375. Down the picture it is (1 - 0.5) / 2 = 0.25.
    m_fDefaultPosition[0] = 0.359375f;
    m_fDefaultPosition[1] = 0.25f;
    m_fDefaultScale = 0.5f;
    // A record's own reset values stand for the unit's.
    if (m_pRecord && m_pRecord->HasFrameDefaults()) {
        // The record lists x, y and scale in that order, and the return keeps the unit from being
        // asked at all.
        m_nDefaultLock = m_pRecord->frameLock;
        m_fDefaultPosition[0] = m_pRecord->frameDefaults[0];
        m_fDefaultPosition[1] = m_pRecord->frameDefaults[1];
        m_fDefaultScale = m_pRecord->frameDefaults[2];
        return;
    }
    // A null or other unit leaves the defaults set above. A scale that is no number becomes 0.5,
    // and one of 0 is raised to 0.01.
    if (CZEEIFFixRectFrameUnit* square = SquareUnit(unit)) {
        m_nDefaultLock = square->GetAspectLock();
        m_fDefaultPosition[0] = Finite(square->GetPosX(), m_fDefaultPosition[0]);
        m_fDefaultPosition[1] = Finite(square->GetPosY(), m_fDefaultPosition[1]);
        m_fDefaultScale = std::clamp(Finite(square->GetScale(), 0.5f), 0.01f, 5.0f);
    }
}

void CZEFixRectFrameUnitAdjust::ResetExtraDefaults()
{
    // Fills only the fields; RefreshControls shows them and ApplyAllValues writes them to the
    // unit.
    m_bAspectLock = m_nDefaultLock;
    m_fPosition[0] = m_fDefaultPosition[0];
    m_fPosition[1] = m_fDefaultPosition[1];
    m_fScale = m_fDefaultScale;
}

void CZEFixRectFrameUnitAdjust::InitLabels()
{
    CZEFrameUnitAdjustBase::InitLabels();
    m_lockButton.m_clrBackground = ZE_ADJ_BACKGROUND;
    m_scaleBar.m_nLabelWidth = m_nLabelColumnWidth;
    m_scaleSlider.m_nLabelWidth = m_nLabelColumnWidth;
    // A label id of 0 or less leaves the slider's own text in place.
    if (m_pRecord && m_pRecord->scaleLabel > 0)
        m_scaleSlider.SetLabelText(m_pRecord->scaleLabel);
}

int CZEFixRectFrameUnitAdjust::LoadValues()
{
    // With another kind of unit the fields keep their values, and only the rows are loaded.
    if (CZEEIFFixRectFrameUnit* unit = SquareUnit(m_pUnit)) {
        m_bAspectLock = unit->GetAspectLock();
        m_fPosition[0] = Finite(unit->GetPosX());
        m_fPosition[1] = Finite(unit->GetPosY());
        // The fallback is applied before the clamp, which would let a NaN through.
        m_fScale = std::clamp(Finite(unit->GetScale(), 0.5f), 0.01f, 5.0f);
    }
    return CZEGenericUnitAdjust::LoadValues();
}

void CZEFixRectFrameUnitAdjust::RefreshControls()
{
    m_position.SetValues(Thousandths(m_fPosition[0]), Thousandths(m_fPosition[1]));
    m_scaleSlider.SetValue(Thousandths(m_fScale));
    if (CZERectFrameInfo* info = PreviewRect()) {
        info->m_position[0] = m_fPosition[0];
        info->m_position[1] = m_fPosition[1];
        // A square has one scale, so both sides of the frame's size get the same number.
        info->m_size[0] = info->m_size[1] = m_fScale;
        // The marks are added to those already set, so a change not yet taken up is not lost.
        info->m_nChanged |= 0x02 | 0x04;
        // Done before the notice, so that a single notice carries position, size and lock style.
        SyncLockStyle(info);
        NotifyFrameChanged();
    }
    if (m_lockButton.GetSafeHwnd())
        m_lockButton.SendMessage(ui::kit::BM_SETCHECK, ui::WPARAM(m_bAspectLock ? 1 : 0));
    CZEGenericUnitAdjust::RefreshControls();
}

void CZEFixRectFrameUnitAdjust::ApplyAllValues()
{
    if (CZEEIFFixRectFrameUnit* unit = SquareUnit(m_pUnit)) {
        // The order matters: under the lock, writing the scale makes the unit move its position.
        // Writing the position last puts the panel's own one back.
        unit->SetAspectLock(m_bAspectLock);
        unit->SetScale(m_fScale);
        unit->SetPosX(m_fPosition[0]);
        unit->SetPosY(m_fPosition[1]);
    }
    CZEGenericUnitAdjust::ApplyAllValues();
}

void CZEFixRectFrameUnitAdjust::CreateFrameInfo()
{
    auto* info = new CZERectFrameInfo;
    info->m_nStyle = uint8_t(kFixStyle | (m_bAspectLock ? ZE_RECT_FRAME_CENTRED : 0));
    // 0x1E is 0x02, 0x04, 0x08 and 0x10 together, so a new frame starts with position, size, angle
    // and lock style all marked as changed.
    info->m_nChanged = 0x1E;
    info->m_nChanged2 = 0;
    info->m_nValue = 0;
    info->m_nValue2 = -1;
    info->m_pOwner = m_pUnit;
    info->m_position[0] = m_fPosition[0];
    info->m_position[1] = m_fPosition[1];
    info->m_size[0] = info->m_size[1] = m_fScale;
    info->m_fFactor = 5.0f;
    AttachPreviewFrame(info);
}

int CZEFixRectFrameUnitAdjust::OnPreviewFrameChanged(CZEObjFrameData* frame, int code)
{
    // The frame is going away: forget it and touch neither its data nor the unit.
    if (code == ZE_ADJ_FRAME_GONE) {
        m_pFrameData = nullptr;
        return 0;
    }
    CZERectFrameInfo* info = RectOf(frame ? frame : GetPreviewFrame());
    CZEEIFFixRectFrameUnit* unit = SquareUnit(m_pUnit);
    // Every change the player reports is applied: it never echoes the
    // panel's own.
    if (!info || !unit)
        return 0;
    const uint8_t changed = info->m_nChanged;
    // Only position and size concern the square; a frame reporting other changes alone is answered
    // with 0.
    if (!(changed & (0x02 | 0x04)))
        return 0;
    if (changed & 0x04) {
        // Both sides are equal in a square, so one is enough. A value that is no number keeps the
        // present scale.
        m_fScale = std::clamp(Finite(info->m_size[1], m_fScale), 0.01f, 5.0f);
        m_scaleSlider.SetValue(Thousandths(m_fScale));
        // The unit gets what the slider holds, in whole thousandths: a frame size of 0.50049 shows
        // as 500 and is written as 0.5.
        unit->SetScale(float(m_scaleSlider.m_nValue) / 1000.0f);
    }
    if (changed & 0x02) {
        m_fPosition[0] = Finite(info->m_position[0], m_fPosition[0]);
        m_fPosition[1] = Finite(info->m_position[1], m_fPosition[1]);
        // The pair must be set first, because ApplyPositionToUnit reads the position back from it.
        // A position the frame reports is written after the scale and so has the last word over
        // any shift the lock caused.
        m_position.SetValues(Thousandths(m_fPosition[0]), Thousandths(m_fPosition[1]));
        ApplyPositionToUnit();
    } else {
        // A size change under the lock moved the position.
        m_fPosition[0] = unit->GetPosX();
        m_fPosition[1] = unit->GetPosY();
        m_position.SetFloatValues(m_fPosition[0], m_fPosition[1]);
    }
    RefreshUnit();
    UpdateData(ui::FALSE);
    return 1;
}

void CZEFixRectFrameUnitAdjust::ApplyPositionToUnit()
{
    // The pair is the source here and overwrites the fields, so a caller with a new position has
    // to put it into the pair beforehand.
    m_fPosition[0] = m_position.m_first.m_fValue;
    m_fPosition[1] = m_position.m_second.m_fValue;
    if (CZEEIFFixRectFrameUnit* unit = SquareUnit(m_pUnit)) {
        unit->SetPosX(m_fPosition[0]);
        unit->SetPosY(m_fPosition[1]);
        RefreshUnit();
    }
}

void CZEFixRectFrameUnitAdjust::PushPositionToFrame()
{
    // Kept apart from ApplyPositionToUnit because a change that came from the frame must reach the
    // unit without being sent back to the frame.
    m_fPosition[0] = m_position.m_first.m_fValue;
    m_fPosition[1] = m_position.m_second.m_fValue;
    if (CZERectFrameInfo* info = PreviewRect()) {
        info->m_position[0] = m_fPosition[0];
        info->m_position[1] = m_fPosition[1];
        info->m_nChanged |= 0x02;
        NotifyFrameChanged();
    }
}

bool CZEFixRectFrameUnitAdjust::OnFrameControlNotify(const void* sender, const void* value)
{
    // False leaves the notice to the rows. True consumes it, even when the code below finds
    // nothing to do.
    if (sender != &m_scaleSlider && sender != &m_position && sender != &m_scaleBar)
        return false;
    CZEEIFFixRectFrameUnit* unit = SquareUnit(m_pUnit);
    if (!unit)
        return true;
    if (sender == &m_scaleSlider) {
        // The slider counts thousandths, so 750 becomes a scale of 0.75.
        m_fScale = float(m_scaleSlider.m_nValue) / 1000.0f;
        unit->SetScale(m_fScale);
        RefreshUnit();
        if (CZERectFrameInfo* info = PreviewRect()) {
            // Under the lock the unit has just moved its position to suit the new scale, so the
            // position is read back and shown. It then travels to the frame in the same notice as
            // the size.
            if (m_bAspectLock) {
                m_fPosition[0] = unit->GetPosX();
                m_fPosition[1] = unit->GetPosY();
                m_position.SetValues(Thousandths(m_fPosition[0]), Thousandths(m_fPosition[1]));
                info->m_position[0] = m_fPosition[0];
                info->m_position[1] = m_fPosition[1];
                info->m_nChanged |= 0x02;
            }
            info->m_size[0] = info->m_size[1] = m_fScale;
            info->m_nChanged |= 0x04;
            NotifyFrameChanged();
        }
    } else if (sender == &m_position) {
        ApplyPositionToUnit();
        PushPositionToFrame();
    } else {
        // The value arrives as an untyped pointer to the button's number, copied out with memcpy.
        // A null pointer leaves -1, which is refused below.
        int button = -1;
        if (value)
            std::memcpy(&button, value, sizeof button);
        if (button != 0 && button != 1)
            return true;
        int w = 0, h = 0;
        GetPreviewPixels(w, h);
        // A preview without pixels centres nothing.
        if ((button == 0 && w <= 0) || (button == 1 && h <= 0))
            return true;
        // The square's side in pixels, halves truncated as the player draws it.
        const int side = int(float(std::min(w, h)) * m_fScale);
        // Button 0 centres across and button 1 down; the other coordinate stays. In a 1920 by 1080
        // preview a scale of 0.5 gives a side of 540, so x = (960 - 270) / 1920 = 0.359375 and y =
        // (540 - 270) / 1080 = 0.25.
        float x = m_fPosition[0], y = m_fPosition[1];
        if (button == 0)
            x = float(w / 2 - side / 2) / float(w);
        else
            y = float(h / 2 - side / 2) / float(h);
        // The centred position goes into the pair first, as both calls below take it from there.
        m_position.SetFloatValues(x, y);
        UpdateData(ui::FALSE);
        ApplyPositionToUnit();
        PushPositionToFrame();
    }
    return true;
}

void CZEFixRectFrameUnitAdjust::EnableFrameControls(ui::BOOL on)
{
    m_scaleBar.EnableControl(on != ui::FALSE);
    m_scaleSlider.EnableControl(on != ui::FALSE);
    m_position.EnableControl(on != ui::FALSE);
}

void CZEFixRectFrameUnitAdjust::LayoutFrameControls(gdi::RECT& r, int cx)
{
    // Without windows the rectangle is left alone, so the rows below start where the block would
    // have.
    if (!m_lockButton.GetSafeHwnd())
        return;
    const int L = m_nLabelColumnWidth, gap = ZE_ScaleInt(16), h = ZE_ScaleInt(18);
    int top = r.bottom;
    m_scaleBar.m_nLabelWidth = L;
    m_scaleBar.MoveWindow(0, top, ZE_ScaleInt(56) + L, ZE_ScaleInt(20), ui::TRUE);
    // Unscaled and counted from the incoming bottom, the bar is at 0, the position at 36, the
    // slider at 70 and the lock at 94, and the block ends at 112. The lock sits closer, 6 below
    // the slider, instead of the usual 16.
    top += ZE_ScaleInt(20) + gap;
    m_position.MoveWindow(0, top, m_position.CalcWidth() + L, h, ui::TRUE);
    top += h + gap;
    m_scaleSlider.MoveWindow(0, top, cx, h, ui::TRUE);
    top += h + ZE_ScaleInt(6);
    // The max keeps the right edge from falling left of the label column when the panel is very
    // narrow.
    gdi::RECT lock{L, top, std::max(L, cx), top + h};
    ZE_PlaceLabeledCtrlInRow(&m_lockButton, &lock, ZE_ROW_CHECKBOX, 6710, false);
    // Hands the block's end back to ZE_LayoutFramedRows, which places the remaining rows from this
    // bottom.
    r = gdi::RECT{0, top, cx, top + h};
}

void CZEFixRectFrameUnitAdjust::LayoutControls(int width, int height)
{
    m_nTotalHeight = ZE_LayoutFramedRows(this, m_rows, width, height, m_nLabelColumnWidth,
                                         [&](gdi::RECT& r) { LayoutFrameControls(r, width); });
}

void CZEFixRectFrameUnitAdjust::PaintLabels(gdi::Dc* dc)
{
    CZEGenericUnitAdjust::PaintLabels(dc);
    // The exclusion works only on later drawing to this dc, which then leaves the controls' areas
    // untouched.
    Exclude(this, dc, {&m_lockButton, &m_scaleBar, &m_position, &m_scaleSlider});
}

// ---- The free rectangle ----------------------------------------------------

CZERectFrameUnitAdjust::CZERectFrameUnitAdjust(const SZE_UNIT_ADJUST_RECORD* record, std::vector<SZE_ADJUST_ROW> rows,
                                               int barMode)
    : CZEFrameUnitAdjustBase(record, std::move(rows)), m_scaleBar(barMode == 1)
{
    // A shape with an angle row turns on the player.
    m_bRotatable = record && record->angleRow >= 0 ? 1 : 0;
    // Runs once with no unit, so size and position defaults exist from the start; a later call
    // with the unit can replace them.
    CZERectFrameUnitAdjust::TakeFrameDefaults(nullptr);
}

CZERectFrameUnitAdjust::~CZERectFrameUnitAdjust() { Destroy({&m_size, &m_position, &m_scaleBar}); }

bool CZERectFrameUnitAdjust::CreateFrameControls()
{
    return ZE_CreateZEWnd(&m_scaleBar, ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0) &&
           ZE_CreateZEWnd(&m_position, ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0) &&
           ZE_CreateZEWnd(&m_size, ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0) && CreateLockButton();
}

void CZERectFrameUnitAdjust::TakeFrameDefaults(CZEEIFClipUnit* unit)
{
    m_nDefaultLock = 0;
    // A half-size rectangle is centred at (1 - 0.5) / 2 = 0.25 on both axes.
    m_fDefaultPosition[0] = m_fDefaultPosition[1] = 0.25f;
    m_fDefaultSize[0] = m_fDefaultSize[1] = 0.5f;
    if (m_pRecord && m_pRecord->HasFrameDefaults()) {
        m_nDefaultLock = m_pRecord->frameLock;
        // The record holds x, y, width and height in a row, so k = 1 takes y from entry 1 and the
        // height from entry 3.
        for (int k = 0; k < 2; ++k) {
            m_fDefaultPosition[k] = m_pRecord->frameDefaults[k];
            m_fDefaultSize[k] = m_pRecord->frameDefaults[2 + k];
        }
        return;
    }
    if (CZEEIFRectFrameUnit* rect = RectUnit(unit)) {
        m_nDefaultLock = rect->GetAspectLock();
        m_fDefaultPosition[0] = Finite(rect->GetPosX(), 0.25f);
        m_fDefaultPosition[1] = Finite(rect->GetPosY(), 0.25f);
        float size[2] = {0.5f, 0.5f};
        // Width and height are taken as a pair: if the unit answers no size or one side is no
        // number, both keep 0.5.
        if (rect->GetSize(size) && std::isfinite(size[0]) && std::isfinite(size[1])) {
            m_fDefaultSize[0] = std::clamp(size[0], 0.0f, kMaxSize);
            m_fDefaultSize[1] = std::clamp(size[1], 0.0f, kMaxSize);
        }
    }
}

void CZERectFrameUnitAdjust::ResetExtraDefaults()
{
    m_bAspectLock = m_nDefaultLock;
    m_nAngle = 0;
    // The controls themselves hold the rectangle's size and position, so resetting them is the
    // whole reset; the unit gets them in ApplyAllValues.
    m_position.SetFloatValues(m_fDefaultPosition[0], m_fDefaultPosition[1]);
    m_size.SetFloatValues(m_fDefaultSize[0], m_fDefaultSize[1]);
}

void CZERectFrameUnitAdjust::InitLabels()
{
    CZEFrameUnitAdjustBase::InitLabels();
    m_lockButton.m_clrBackground = ZE_ADJ_BACKGROUND;
    // The wide range comes first, so that a bar's narrower limits below replace it and are not
    // overwritten.
    for (CZEPercentNumCtrl* box : {&m_size.m_first, &m_size.m_second})
        box->SetRange(0.0f, kMaxSize);
    // A bar is never thinner than a tenth by a fiftieth of the picture.
    if (m_pRecord && m_pRecord->barSize) {
        m_size.m_first.SetRange(0.1f, 1.0f);
        m_size.m_second.SetRange(0.02f, 1.0f);
    }
    m_size.m_xLabel.SetWindowText(u"W");
    m_size.m_yLabel.SetWindowText(u"H");
    m_scaleBar.m_nLabelWidth = m_nLabelColumnWidth;
}

int CZERectFrameUnitAdjust::LoadValues()
{
    if (CZEEIFRectFrameUnit* unit = RectUnit(m_pUnit)) {
        m_bAspectLock = unit->GetAspectLock();
        float size[2] = {0.5f, 0.5f};
        // One bad side resets both to 0.5, so a good side is never combined with a made-up one.
        // Sound sides are limited to 0 to 5, and a width of 7 loads as 5.
        if (!unit->GetSize(size) || !std::isfinite(size[0]) || !std::isfinite(size[1]))
            size[0] = size[1] = 0.5f;
        m_size.SetFloatValues(std::clamp(size[0], 0.0f, kMaxSize), std::clamp(size[1], 0.0f, kMaxSize));
        m_position.SetFloatValues(Finite(unit->GetPosX()), Finite(unit->GetPosY()));
    }
    return CZEGenericUnitAdjust::LoadValues();
}

void CZERectFrameUnitAdjust::RefreshControls()
{
    // The angle row holds the angle the frame shows.
    if (AngleRow() >= 0)
        m_nAngle = m_rows.ValueAt(AngleRow());
    if (CZERectFrameInfo* info = PreviewRect()) {
        // The lock style is brought in line first, so that it goes out in the same notice as
        // position, size and angle.
        SyncLockStyle(info);
        info->m_position[0] = m_position.m_first.m_fValue;
        info->m_position[1] = m_position.m_second.m_fValue;
        info->m_size[0] = m_size.m_first.m_fValue;
        info->m_size[1] = m_size.m_second.m_fValue;
        info->m_nValue = m_nAngle;
        info->m_nChanged |= 0x02 | 0x04 | 0x08;
        NotifyFrameChanged();
    }
    if (m_lockButton.GetSafeHwnd())
        m_lockButton.SendMessage(ui::kit::BM_SETCHECK, ui::WPARAM(m_bAspectLock ? 1 : 0));
    CZEGenericUnitAdjust::RefreshControls();
}

void CZERectFrameUnitAdjust::ApplyAllValues()
{
    if (CZEEIFRectFrameUnit* unit = RectUnit(m_pUnit)) {
        // Lock and size are written before the position, because a size written under the lock
        // shifts the unit's position. The position written last is the one that stays.
        unit->SetAspectLock(m_bAspectLock);
        const float size[2] = {m_size.m_first.m_fValue, m_size.m_second.m_fValue};
        unit->SetSize(size);
        unit->SetPosX(m_position.m_first.m_fValue);
        unit->SetPosY(m_position.m_second.m_fValue);
    }
    CZEGenericUnitAdjust::ApplyAllValues();
}

void CZERectFrameUnitAdjust::CreateFrameInfo()
{
    auto* info = new CZERectFrameInfo;
    // The rotation flag comes from the record's angle row and the centred flag from the present
    // lock; SyncLockStyle changes the latter when the lock changes.
    info->m_nStyle = uint8_t(ZE_RECT_FRAME_FLAGS | (m_bRotatable ? ZE_RECT_FRAME_ROTATES : 0) |
                             (m_bAspectLock ? ZE_RECT_FRAME_CENTRED : 0));
    // Marks position, size, angle and lock style (0x02, 0x04, 0x08, 0x10), so nothing of a new
    // frame passes as unchanged.
    info->m_nChanged = 0x1E;
    info->m_nChanged2 = 0;
    info->m_nValue = m_nAngle;
    info->m_nValue2 = -1;
    info->m_pOwner = m_pUnit;
    info->m_position[0] = m_position.m_first.m_fValue;
    info->m_position[1] = m_position.m_second.m_fValue;
    info->m_size[0] = m_size.m_first.m_fValue;
    info->m_size[1] = m_size.m_second.m_fValue;
    info->m_fFactor = 5.0f;
    AttachPreviewFrame(info);
}

int CZERectFrameUnitAdjust::ApplyFrameChange(CZEObjFrameData* frame)
{
    CZERectFrameInfo* info = RectOf(frame);
    CZEEIFRectFrameUnit* unit = RectUnit(m_pUnit);
    if (!info || !unit)
        return 0;
    const uint8_t changed = info->m_nChanged;
    int result = 0;
    // Size is handled before position. If the frame reports both, its own position is written last
    // and stays; if it reports only a size, the position is read back from the unit.
    if (changed & 0x04) {
        m_size.SetFloatValues(std::clamp(Finite(info->m_size[0], m_size.m_first.m_fValue), 0.0f, kMaxSize),
                              std::clamp(Finite(info->m_size[1], m_size.m_second.m_fValue), 0.0f, kMaxSize));
        // Read back from the controls, so the unit receives the size the panel shows.
        const float size[2] = {m_size.m_first.m_fValue, m_size.m_second.m_fValue};
        unit->SetSize(size);
        result = 1;
    }
    if (changed & 0x02) {
        m_position.SetFloatValues(Finite(info->m_position[0], m_position.m_first.m_fValue),
                                  Finite(info->m_position[1], m_position.m_second.m_fValue));
        ApplyPositionToUnit();
        result = 1;
    } else if (result) {
        // A size change under the lock moved the position.
        m_position.SetFloatValues(unit->GetPosX(), unit->GetPosY());
    }
    if (changed & 0x08) {
        // Brings any turn into 0 to 359, since % keeps the sign: -30 becomes 330, and 725 becomes
        // 5.
        m_nAngle = ((info->m_nValue % 360) + 360) % 360;
        // The row has to hold the angle first, because ApplyAngleToUnit reads it from there.
        ShowAngle();
        ApplyAngleToUnit();
        result = 1;
    }
    return result;
}

int CZERectFrameUnitAdjust::OnPreviewFrameChanged(CZEObjFrameData* frame, int code)
{
    // The frame is going away, so the panel lets go of its pointer and applies nothing.
    if (code == ZE_ADJ_FRAME_GONE) {
        m_pFrameData = nullptr;
        return 0;
    }
    // Every change the player reports is applied: it never echoes the
    // panel's own.
    if (!ApplyFrameChange(frame ? frame : GetPreviewFrame()))
        return 0;
    RefreshUnit();
    UpdateData(ui::FALSE);
    return 1;
}

void CZERectFrameUnitAdjust::ApplyPositionToUnit()
{
    if (CZEEIFRectFrameUnit* unit = RectUnit(m_pUnit)) {
        // Writes what the pair holds at this moment, so a caller sets the pair before calling.
        unit->SetPosX(m_position.m_first.m_fValue);
        unit->SetPosY(m_position.m_second.m_fValue);
        RefreshUnit();
    }
}

void CZERectFrameUnitAdjust::PushPositionToFrame()
{
    // Tells only the frame. It is used for changes made in the panel, not for those the frame
    // itself reported.
    if (CZERectFrameInfo* info = PreviewRect()) {
        info->m_position[0] = m_position.m_first.m_fValue;
        info->m_position[1] = m_position.m_second.m_fValue;
        info->m_nChanged |= 0x02;
        NotifyFrameChanged();
    }
}

void CZERectFrameUnitAdjust::PushSizeToFrame()
{
    CZERectFrameInfo* info = PreviewRect();
    CZEEIFRectFrameUnit* unit = RectUnit(m_pUnit);
    // Under the lock the unit moved the position to keep the centre.
    if (m_bAspectLock && unit)
        m_position.SetFloatValues(unit->GetPosX(), unit->GetPosY());
    // The position shown was corrected above even when there is no frame to tell.
    if (!info)
        return;
    // The shifted position is marked along with the size, so the frame takes both in one notice
    // and does not show the new size at the old place.
    if (m_bAspectLock) {
        info->m_position[0] = m_position.m_first.m_fValue;
        info->m_position[1] = m_position.m_second.m_fValue;
        info->m_nChanged |= 0x02;
    }
    info->m_size[0] = m_size.m_first.m_fValue;
    info->m_size[1] = m_size.m_second.m_fValue;
    info->m_nChanged |= 0x04;
    NotifyFrameChanged();
}

bool CZERectFrameUnitAdjust::OnFrameControlNotify(const void* sender, const void* value)
{
    // False passes the notice on to the rows; true ends it here, also when there is no rectangle
    // unit to write to.
    if (sender != &m_position && sender != &m_size && sender != &m_scaleBar)
        return false;
    CZEEIFRectFrameUnit* unit = RectUnit(m_pUnit);
    if (!unit)
        return true;
    if (sender == &m_position) {
        ApplyPositionToUnit();
        PushPositionToFrame();
        return true;
    }
    // An edit of the size pair skips the bar's branch and goes straight to the write at the end.
    float fw = m_size.m_first.m_fValue, fh = m_size.m_second.m_fValue;
    if (sender == &m_scaleBar) {
        int button = -1;
        if (value)
            std::memcpy(&button, value, sizeof button);
        int w = 0, h = 0;
        GetPreviewPixels(w, h);
        // A preview without pixels on the chosen axis has no centre, so the button does nothing.
        if ((button == 0 && w <= 0) || (button == 1 && h <= 0))
            return true;
        // Buttons 0 and 1 centre across and down and change only the position, so they finish here
        // without touching the size.
        if (button == 0 || button == 1) {
            float x = m_position.m_first.m_fValue, y = m_position.m_second.m_fValue;
            if (button == 0)
                x = ZE_RectCentreAcross(fw, w, x);
            else
                y = ZE_RectCentreDown(fh, h, y);
            m_position.SetFloatValues(x, y);
            UpdateData(ui::FALSE);
            ApplyPositionToUnit();
            PushPositionToFrame();
            return true;
        }
        if (button != 2 && button != 3)
            return true;
        // Squared in the frame's picture; without a frame the size stays.
        const CZEObjFrameData* frame = GetPreviewFrame();
        // Each side takes the frame's extent when that is positive and otherwise the edge of its
        // view. No frame gives 0, which stops the squaring below.
        const int cx = !frame ? 0 : frame->m_extent.cx > 0 ? frame->m_extent.cx : frame->m_view.right;
        const int cy = !frame ? 0 : frame->m_extent.cy > 0 ? frame->m_extent.cy : frame->m_view.bottom;
        if (cx <= 0 || cy <= 0)
            return true;
        // Button 2 keeps the width and works out the height; button 3 does the reverse. The
        // picture's pixels are needed because both sizes are fractions of different lengths.
        if (button == 2)
            fh = ZE_RectSquareByWidth(fw, fh, cx, cy);
        else
            fw = ZE_RectSquareByHeight(fw, fh, cx, cy);
        m_size.SetFloatValues(std::clamp(fw, 0.0f, kMaxSize), std::clamp(fh, 0.0f, kMaxSize));
    }
    const float size[2] = {m_size.m_first.m_fValue, m_size.m_second.m_fValue};
    // The unit is written before PushSizeToFrame, which under the lock reads the shifted position
    // back from it.
    unit->SetSize(size);
    RefreshUnit();
    PushSizeToFrame();
    return true;
}

int CZERectFrameUnitAdjust::AngleRow() const
{
    // The record's index is also checked against the rows really present, so callers may use any
    // answer of 0 or more directly. No record or no angle row gives -1.
    return m_pRecord && m_pRecord->angleRow >= 0 && m_pRecord->angleRow < m_rows.Count() ? m_pRecord->angleRow : -1;
}

void CZERectFrameUnitAdjust::ShowAngle()
{
    if (AngleRow() >= 0)
        m_rows.SetValueAt(AngleRow(), m_nAngle);
}

int CZERectFrameUnitAdjust::ApplyAngleToUnit()
{
    if (AngleRow() < 0 || !m_pUnit)
        return 0;
    // The row is the source and overwrites m_nAngle, so a new angle has to be in the row before
    // this is called.
    m_nAngle = m_rows.ValueAt(AngleRow());
    CZEUnitAdjustTarget target(m_pUnit, CZEUnitAdjustTarget::SINGLE);
    m_rows.WriteRow(target, AngleRow(), SZE_ADJUST_KEYS{});
    RefreshUnit();
    return 0;
}

void CZERectFrameUnitAdjust::PushAngleToFrame()
{
    CZERectFrameInfo* info = PreviewRect();
    if (AngleRow() < 0 || !info)
        return;
    // Sends the row's angle to the frame and marks only 0x08, leaving size and position as the
    // frame has them.
    m_nAngle = m_rows.ValueAt(AngleRow());
    info->m_nValue = m_nAngle;
    info->m_nChanged |= 0x08;
    NotifyFrameChanged();
}

ui::LRESULT CZERectFrameUnitAdjust::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    // The angle row writes as a row does, then turns the frame.
    const void* sender = code == ZE_NOTIFY_VALUE_CHANGED && lParam
                             ? reinterpret_cast<const ui::SZE_NOTIFY_DATA*>(lParam)->sender
                             : nullptr;
    // Settled before the base call, because the record lParam points at may be freed during it.
    // Afterwards only this result is used.
    const bool angle = sender && AngleRow() >= 0 && sender == m_rows.WindowAt(AngleRow());
    const ui::LRESULT result = CZEFrameUnitAdjustBase::OnCtrlNotify(code, lParam);
    if (angle && m_pUnit)
        PushAngleToFrame();
    return result;
}

void CZERectFrameUnitAdjust::EnableFrameControls(ui::BOOL on)
{
    m_scaleBar.EnableControl(on != ui::FALSE);
    m_position.EnableControl(on != ui::FALSE);
    m_size.EnableControl(on != ui::FALSE);
    // The lock button is a plain window and may not exist yet, so its handle is tested first.
    if (m_lockButton.GetSafeHwnd())
        m_lockButton.EnableWindow(on);
}

void CZERectFrameUnitAdjust::LayoutFrameControls(gdi::RECT& r, int cx)
{
    ZE_LayoutRectFrameControls(m_scaleBar, m_position, m_size, m_lockButton, m_nLabelColumnWidth, r, cx);
}

void CZERectFrameUnitAdjust::LayoutControls(int width, int height)
{
    // The lambda passes the panel's width along, which the frame callback's own signature does not
    // carry.
    m_nTotalHeight = ZE_LayoutFramedRows(this, m_rows, width, height, m_nLabelColumnWidth,
                                         [&](gdi::RECT& r) { LayoutFrameControls(r, width); });
}

void CZERectFrameUnitAdjust::PaintLabels(gdi::Dc* dc)
{
    CZEGenericUnitAdjust::PaintLabels(dc);
    // Comes after the base's painting and keeps later drawing on this dc off the frame's controls.
    Exclude(this, dc, {&m_lockButton, &m_scaleBar, &m_position, &m_size});
}
