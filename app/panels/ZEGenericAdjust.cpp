/*
 * Runs a parameter panel whose controls are described by a record and a list of rows, on top of a
 * plain, rectangle-frame or four-corner base. ReloadValues reads the effect into the rows and
 * frame controls and ends in RefreshControls. Edits arrive as notifications or window messages,
 * are matched to a row or corner by their sender, and are written to the effect and committed.
 * Keys tells each access whether it concerns a key frame or the plain value. Marker rows hold one
 * value while the panel is open and another once it closes, which WriteMarkers puts in place.
 */
#include "ZEGenericAdjust.h"

#include <algorithm>
#include <type_traits>

#include "VXIFFilter.h"
#include "ZEAdjustNotify.h"
#include "ZEEIFVEffectFilter.h"
#include "ZEEIFWrappers.h"
#include "ZEKeyFrmBar.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZETimeButton.h"
#include "ZEWnd.h"

namespace {

// Compile-time switches for if constexpr: members such as m_size or m_points exist only in some
// bases, so code naming them must be discarded for the others or the template would not compile.
template <class Base>
constexpr bool kRect = std::is_same_v<Base, CZERectFrameBaseAdjust>;
template <class Base>
constexpr bool kPoly = std::is_same_v<Base, CZEPolyFrameBaseAdjust>;

} // namespace

// The base takes its identity, template and title from head, while rows, defaults and parameter
// ids come from record; the two may be different records.
template <class Base>
CZEGenericAdjustOn<Base>::CZEGenericAdjustOn(const SZE_ADJUST_RECORD* head, const SZE_ADJUST_RECORD& record, int kind,
                                             int index, std::vector<SZE_ADJUST_ROW> rows)
    : Base(head, kind, index), m_record(record), m_rows(std::move(rows))
{
    m_rows.SetWriteOrder(record.writeOrder);
}

template <class Base>
CZEGenericAdjustOn<Base>::~CZEGenericAdjustOn()
{
    // The closed panel leaves what only an open one shows.
    if (this->GetSafeHwnd())
        WriteMarkers(this->GetEffectInstance(false), false);
}

// The order matters: the dialog and its bar first, then the defaults, then the labels, and the
// enabled states last, since CanEditAtFrame asks the bar.
template <class Base>
ui::BOOL CZEGenericAdjustOn<Base>::OnInitDialog()
{
    if (m_pRecord && m_pRecord->keyFrameBar) {
        if (!this->InitDialogWithKeyFrameBar())
            return ui::FALSE;
    } else {
        // Skips CZEBaseAdjust's version, which would run ResetExtraDefaults and InitLabels a first
        // time.
        CZEDialog::OnInitDialog();
    }
    ResetExtraDefaults();
    InitLabels();
    // The controls' enabled states before the first binding.
    RefreshControls();
    return ui::TRUE;
}

// Changes only the panel's own values; the effect keeps its values until ApplyAllValues writes
// them. The record's corners are flat x, y pairs, so corner 2 comes from corners[4] and
// corners[5].
template <class Base>
void CZEGenericAdjustOn<Base>::ResetExtraDefaults()
{
    m_rows.Reset();
    if constexpr (kRect<Base>) {
        this->m_position.SetFloatValues(m_pRecord->frame[0], m_pRecord->frame[1]);
        this->m_size.SetFloatValues(m_pRecord->frame[2], m_pRecord->frame[3]);
        this->m_bCentreLock = m_pRecord->lockDefault ? 1 : 0;
        this->m_nShapeValue = 0;
    }
    if constexpr (kPoly<Base>)
        for (int i = 0; i < 4; ++i)
            this->m_points[size_t(i)] = SZE_FPOINT{m_pRecord->corners[2 * i], m_pRecord->corners[2 * i + 1]};
}

template <class Base>
void CZEGenericAdjustOn<Base>::InitLabels()
{
    // CZEBaseAdjust declares InitLabels pure virtual, so only the two frame bases have one to
    // call.
    if constexpr (!std::is_same_v<Base, CZEBaseAdjust>)
        Base::InitLabels();
    // A list of texts in the record takes precedence over the labels of the rows for the column
    // width.
    if (m_pRecord && !m_pRecord->measure.empty()) {
        this->MeasureLabelColumn(m_pRecord->measure.data(), int(m_pRecord->measure.size()));
    } else {
        const std::vector<int> ids = m_rows.LabelIds();
        this->MeasureLabelColumn(ids.data(), int(ids.size()));
    }
    // A group of rows has its own, narrower label column: L(5) + their
    // widest label, at least L(50).
    int groupColumn = -1;
    // Without grouped rows groupColumn stays -1. At scale 1 a widest group label of 40 gives
    // max(50, 45) = 50, one of 60 gives 65.
    if (const std::vector<int> grouped = m_rows.GroupLabelIds(); !grouped.empty()) {
        const double scale = ZE_GetScaleFactor();
        const auto L = [scale](int x) { return scale == 1.0 ? x : int(x * scale + 0.5); };
        const int widest = ZE_GetMaxTextWidthById(grouped.data(), int(grouped.size()), this->m_pLabelFont);
        groupColumn = std::max(L(50), L(5) + widest);
    }
    m_rows.InitLabels(this->m_nLabelColumnWidth, groupColumn);
    if constexpr (kRect<Base>)
        this->m_scaleBar.m_nLabelWidth = this->m_nLabelColumnWidth;
}

// Key is -1 when there is no bar or no point is selected. The frame matters for reading; the write
// paths here pass 0 and address the selected key by its index.
template <class Base>
SZE_ADJUST_KEYS CZEGenericAdjustOn<Base>::Keys(int frame) const
{
    SZE_ADJUST_KEYS keys;
    keys.keyMode = this->InKeyFrameMode();
    keys.key = this->m_pKeyFrmBar ? this->m_pKeyFrmBar->GetCurrentPointIndex() : -1;
    keys.frame = frame;
    return keys;
}

// Returns nonzero only if the effect took the value. The corner is stored in m_points before the
// effect is looked up, so the panel keeps it even when the write fails. A negative id in the
// record means the corner has no parameter, and bases without corners return 0.
template <class Base>
int CZEGenericAdjustOn<Base>::ApplyPoint(int index, SZE_FPOINT point, int commit)
{
    if constexpr (kPoly<Base>) {
        if (index < 0 || index >= 4)
            return 0;
        this->m_points[size_t(index)] = point;
        CZEEIFFilter* effect = this->GetEffectInstance(true);
        CVXIFFilter* filter = effect ? effect->GetFilter() : nullptr;
        const int id = m_pRecord ? m_pRecord->points[index] : -1;
        if (!filter || id < 0)
            return 0;
        const float value[2] = {point.x, point.y};
        const SZE_ADJUST_KEYS keys = Keys(0);
        // In key-frame mode the value goes into the selected key, otherwise it becomes the
        // effect's plain value.
        const int done = keys.keyMode ? filter->SetKeyFrameValue(id, keys.key, value) : filter->SetValue(id, value);
        if (done && commit)
            CZEBaseAdjust::Commit(effect);
        return done;
    } else {
        return (void)index, (void)point, (void)commit, 0;
    }
}

template <class Base>
void CZEGenericAdjustOn<Base>::ApplyAllValues()
{
    // Adds the effect if the clip lacks it, and gives up when that yields none, as with no clip
    // selected.
    CZEEIFFilter* effect = this->GetEffectInstance(true);
    if (!effect)
        return;
    if constexpr (kRect<Base>) {
        this->ApplyFrameSize();
        this->ApplyFramePosition();
        if (m_pRecord && m_pRecord->lock)
            effect->SetAnchored(this->m_bCentreLock ? 1 : 0);
    }
    // Corners are written with commit 0, so that the Commit at the end covers them together with
    // the rows.
    if constexpr (kPoly<Base>)
        for (int i = 0; i < 4; ++i)
            ApplyPoint(i, this->m_points[size_t(i)], 0);
    m_rows.WriteAll(effect, Keys(0));
    CZEBaseAdjust::Commit(effect);
}

template <class Base>
void CZEGenericAdjustOn<Base>::WriteAll()
{
    ApplyAllValues();
}

template <class Base>
void CZEGenericAdjustOn<Base>::ResetToDefaults()
{
    ResetExtraDefaults();
    // The keys are reset before WriteAll, because Keys then asks the bar for the mode and point
    // that decide where the defaults are written.
    if (this->m_pKeyFrmBar)
        this->m_pKeyFrmBar->ResetKeyFrames();
    RefreshControls();
    WriteAll();
    // The corners shown over the player are a separate copy, so they are set as well and the
    // change is announced. The cast relies on a corner panel's frame carrying a CZEPolyFrameInfo.
    if constexpr (kPoly<Base>)
        if (CZEObjFrameData* frame = this->GetPreviewFrameInfo(); frame && frame->m_pInfo) {
            static_cast<CZEPolyFrameInfo*>(frame->m_pInfo)->SetPoints(this->m_points.data(), 4);
            this->NotifyEffectChange(frame, ZE_ADJ_FRAME_MOVED);
        }
}

// Writes the marker rows: their panel value when open, the value from ZE_VideoEffectPanelMarker
// when closed. Returns whether anything was written; a null effect or one without a filter gives
// false.
template <class Base>
bool CZEGenericAdjustOn<Base>::WriteMarkers(CZEEIFFilter* effect, bool open)
{
    CVXIFFilter* filter = effect ? effect->GetFilter() : nullptr;
    bool changed = false;
    for (int i = 0; i < m_rows.Count() && filter; ++i) {
        const SZE_ADJUST_ROW& row = m_rows.RowAt(i);
        int32_t closed = 0, held = 0;
        if (!row.marker || !ZE_VideoEffectPanelMarker(this->GetEffectIndex(), row.id, &closed))
            continue;
        const int32_t value = open ? m_rows.ValueAt(i) : closed;
        // A value the effect already holds is not written again, so an unneeded call causes no
        // commit and no redraw.
        if (filter->GetValue(row.id, &held) && held == value)
            continue;
        // SetValue stands on the left of || on purpose: with changed first, the rows after the
        // first successful write would be skipped.
        changed = filter->SetValue(row.id, &value) != 0 || changed;
    }
    if (changed)
        CZEBaseAdjust::Commit(effect);
    return changed;
}

template <class Base>
void CZEGenericAdjustOn<Base>::ReloadValues(int rebind, int frame)
{
    // Only a host's binding may add the effect: the play head, a key added
    // on the bar and the bar's seeks read what is there.
    CZEEIFFilter* effect = this->GetEffectInstance(rebind != 0);
    // A binding shows what only an open panel shows.
    if (rebind && effect)
        WriteMarkers(effect, true);
    // Comes after the lookup above, so a newly added effect is found as the bar's source, and
    // before Keys, because a rebind resets the bar's flags and current point.
    if (this->m_pKeyFrmBar)
        CZEBaseAdjust::ReloadValues(rebind, frame);
    // Without an effect the rows keep their present values and only the enabled states are
    // refreshed.
    if (effect) {
        const SZE_ADJUST_KEYS keys = Keys(frame);
        m_rows.Read(effect, keys);
        if constexpr (kRect<Base>)
            this->ReadFrame(effect, frame);
        if constexpr (kPoly<Base>) {
            CVXIFFilter* filter = effect->GetFilter();
            for (int i = 0; i < 4 && filter; ++i) {
                const int id = m_pRecord ? m_pRecord->points[i] : -1;
                float value[2] = {0, 0};
                if (id < 0 || !(keys.keyMode ? filter->GetKeyFrameValue(id, frame, value) : filter->GetValue(id, value)))
                    continue;
                // A corner that cannot be read or is not finite keeps its earlier position, so NaN
                // or infinity does not reach the controls.
                if (std::isfinite(value[0]) && std::isfinite(value[1]))
                    this->m_points[size_t(i)] = SZE_FPOINT{value[0], value[1]};
            }
        }
    }
    RefreshControls();
}

template <class Base>
void CZEGenericAdjustOn<Base>::RefreshControls()
{
    const bool editable = this->CanEditAtFrame();
    m_rows.Refresh(editable);
    // The rows are refreshed on each call, but the frame controls and the player's frame are told
    // only when the editable state flips. On the plain base the frame is told only if some row can
    // be keyed.
    if (m_bEditable != int(editable)) {
        if constexpr (kRect<Base>) {
            this->EnableControls(editable ? 1 : 0);
        } else if constexpr (kPoly<Base>) {
            if (CZEObjFrameData* frame = this->GetPreviewFrameInfo())
                this->NotifyEffectChange(frame, editable ? ZE_ADJ_FRAME_EDITABLE : ZE_ADJ_FRAME_LOCKED);
            this->EnableControls(editable ? 1 : 0);
        } else if (m_rows.HasKeyed()) {
            if (CZEObjFrameData* frame = this->GetPreviewFrameInfo())
                this->NotifyEffectChange(frame, editable ? ZE_ADJ_FRAME_EDITABLE : ZE_ADJ_FRAME_LOCKED);
        }
        m_bEditable = int(editable);
    }
    if constexpr (std::is_same_v<Base, CZEBaseAdjust>)
        CZEBaseAdjust::RefreshControls();
    else
        Base::RefreshControls();
}

template <class Base>
void CZEGenericAdjustOn<Base>::LayoutControls(int width, int height)
{
    (void)height;
    // A size message can arrive before WM_CREATE has made the rows, and then there is nothing to
    // place yet.
    if (m_rows.Count() > 0 && !m_rows.WindowAt(0)->GetSafeHwnd())
        return;
    // y runs down the panel: bar, frame controls, rows, then a margin of 16. At 100 % a bar ends
    // at 153; if the rows after it end at 300, the total height is 316. Without a bar the start is
    // 0, not the 16 that LayoutKeyFrmBar would return.
    int y = this->m_pKeyFrmBar ? this->LayoutKeyFrmBar(width) : 0;
    if constexpr (kRect<Base> || kPoly<Base>) {
        gdi::RECT row{0, y, width, y + ZE_ScaleInt(16)};
        this->LayoutFrameControls(row, width);
        y = row.bottom;
    }
    y = m_rows.Layout(width, y, this->m_nLabelColumnWidth);
    this->m_nTotalHeight = y + ZE_ScaleInt(16);
}

// Asking for the height really moves the controls to that width. Before the window exists, or for
// a width of 0 or less, the last computed height is returned, which is 0 at first.
template <class Base>
int CZEGenericAdjustOn<Base>::GetHeightForWidth(int width)
{
    if (this->GetSafeHwnd() && width > 0)
        this->LayoutControls(width, 0);
    return this->m_nTotalHeight;
}

template <class Base>
void CZEGenericAdjustOn<Base>::PaintLabels(gdi::Dc* dc)
{
    if constexpr (!std::is_same_v<Base, CZEBaseAdjust>)
        Base::PaintLabels(dc);
    // The rows leave the clip region here because OnPaint fills the background right after this
    // call.
    m_rows.ExcludeFromClip(this->GetSafeHwnd(), dc);
}

template <class Base>
ui::LRESULT CZEGenericAdjustOn<Base>::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    // The time button reports a committed time with itself as lParam.
    if (code == ZE_NOTIFY_TIME_COMMITTED && lParam) {
        // Only time rows are compared, by window pointer. If none matches, the code runs on to the
        // tests below and ends in the base handler.
        for (int i = 0; i < m_rows.Count(); ++i)
            if (m_rows.RowAt(i).kind == ZE_ADJ_TIME && reinterpret_cast<ui::Wnd*>(lParam) == m_rows.WindowAt(i)) {
                if (CZEEIFFilter* effect = this->GetEffectInstance(true)) {
                    m_rows.WriteRow(effect, i, Keys(0));
                    CZEBaseAdjust::Commit(effect);
                }
                return 0;
            }
    }
    // A palette row's own pop-up: a pick sets the type (written, or where
    // the row compares only when the effect holds another), then closes;
    // a click outside only closes it. Another pop-up's codes do nothing.
    if (code == ZE_NOTIFY_POPUP_ITEM || code == ZE_NOTIFY_POPUP_OUTSIDE) {
        const int row = m_rows.PopupRowOf(reinterpret_cast<const void*>(lParam));
        if (row < 0)
            return 0;
        // The pick counts only for the item code and when it is not negative; both codes then
        // reach the TogglePopup call that closes the pop-up.
        if (const int pick = m_rows.PopupPick(row); code == ZE_NOTIFY_POPUP_ITEM && pick >= 0) {
            m_rows.SetValueAt(row, pick);
            m_rows.Refresh(this->CanEditAtFrame());
            if (CZEEIFFilter* effect = this->GetEffectInstance(true); effect && !m_rows.Unchanged(effect, row, Keys(0))) {
                m_rows.WriteRow(effect, row, Keys(0));
                CZEBaseAdjust::Commit(effect);
            }
        }
        m_rows.TogglePopup(row, nullptr);
        return 0;
    }
    // Other codes, among them the bar's report of changed keys, are left to CZEBaseAdjust.
    if (code != ZE_NOTIFY_VALUE_CHANGED)
        return CZEBaseAdjust::OnCtrlNotify(code, lParam);
    CZENotifyRecord record(lParam);
    CZEEIFFilter* effect = this->GetEffectInstance(true);
    if (!effect || !record)
        return 0;
    const void* sender = record.Sender();
    int tab = -1;
    // Tab bars are singled out because they may report a kind other than VALUE, which is ignored
    // from any other sender.
    for (int i = 0; i < m_rows.Count(); ++i)
        if (m_rows.RowAt(i).kind == ZE_ADJ_TAB && sender == m_rows.WindowAt(i))
            tab = i;
    if (record.Kind() != ZE_NOTIFY_KIND_VALUE && tab < 0)
        return 0;
    // A tab bar bound to nothing only shows its page.
    if (tab >= 0 && m_rows.RowAt(tab).id < 0) {
        m_rows.Refresh(this->CanEditAtFrame());
        this->Invalidate(ui::TRUE);
        return 0;
    }
    if constexpr (kRect<Base>) {
        if (this->OnScaleBarNotify(sender, record.Read<int32_t>(-1)))
            return 0;
    }
    if constexpr (kPoly<Base>) {
        if (const int point = this->PointOfPair(sender); point >= 0) {
            const CZEPairCtrlWnd* pair = this->PairOfPoint(point);
            // Each coordinate goes through per mille and back, so the stored corner lies on that
            // grid rather than keeping the control's raw fraction.
            const SZE_FPOINT value{ZE_AdjustFromPerMille(ZE_AdjustToPerMille(pair->m_first.m_fValue)),
                                   ZE_AdjustFromPerMille(ZE_AdjustToPerMille(pair->m_second.m_fValue))};
            // CommitPoint runs only after the effect has accepted the value.
            if (ApplyPoint(point, value, 1))
                this->CommitPoint(point);
            return 0;
        }
    }
    // A row that writes only changes: the effect already holds it (an
    // easing pick still refreshes).
    const int row = m_rows.RowOf(sender);
    if (m_rows.Unchanged(effect, row, Keys(0))) {
        if (m_rows.RowAt(row).kind == ZE_ADJ_EASE)
            CZEBaseAdjust::Commit(effect);
        return 0;
    }
    m_rows.WriteSender(effect, sender, Keys(0));
    // Rows enabled by this one's value follow it.
    if (row >= 0)
        m_rows.Refresh(this->CanEditAtFrame());
    // One commit per action, also when no control of this panel sent it.
    CZEBaseAdjust::Commit(effect);
    return 0;
}

template <class Base>
ui::LRESULT CZEGenericAdjustOn<Base>::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_CREATE) {
        // The base handles creation first, so the panel is ready as parent when the rows are made.
        // Returning -1 makes the window creation fail, so a panel does not open with missing rows.
        const ui::LRESULT result = Base::WindowProc(message, wParam, lParam);
        if (result == -1 || !m_rows.Create(this))
            return -1;
        return result;
    }
    // Pop-ups are closed and markers set to their closed values while the panel's members still
    // exist; the effect is not added for this. The message then goes on to the base.
    if (message == ui::WM_DESTROY) {
        m_rows.ClosePopups();
        WriteMarkers(this->GetEffectInstance(false), false);
    }
    // A number box reports its edits as a horizontal scroll with itself.
    if (message == ui::WM_HSCROLL && lParam) {
        // lParam is the handle of the scrolling control. Scrolls from anything but a number row
        // fall through to the base.
        for (int i = 0; i < m_rows.Count(); ++i) {
            ui::Wnd* box = m_rows.WindowAt(i);
            if (m_rows.RowAt(i).kind != ZE_ADJ_NUMBER || !box || box->GetSafeHwnd() != reinterpret_cast<ui::HWND>(lParam))
                continue;
            if (CZEEIFFilter* effect = this->GetEffectInstance(true)) {
                m_rows.WriteRow(effect, i, Keys(0));
                CZEBaseAdjust::Commit(effect);
            }
            return 0;
        }
    }
    if (message == ui::WM_COMMAND) {
        // The low word of wParam is the control id and the high word its notification code. A
        // result below 0 means that no row claimed the command, and it goes to the base.
        const int row = m_rows.OnTemplateCommand(ui::LOWORD(wParam), ui::HIWORD(wParam));
        if (row >= 0 && m_rows.RowAt(row).kind == ZE_ADJ_COLOR_TYPE) {
            // The palette button opens its pop-up, or closes the open one; a
            // press that closed the pop-up from outside does not reopen it.
            if (!ZE_IsSwallowedClick(wParam, lParam))
                m_rows.TogglePopup(row, this);
            return 0;
        }
        if (row >= 0) {
            m_rows.Refresh(this->CanEditAtFrame());
            // Writes and commits only if the row's value differs from what the effect holds, so a
            // click without a change causes no redraw.
            if (CZEEIFFilter* effect = this->GetEffectInstance(true); effect && !m_rows.Unchanged(effect, row, Keys(0))) {
                m_rows.WriteRow(effect, row, Keys(0));
                CZEBaseAdjust::Commit(effect);
            }
            return 0;
        }
    }
    return Base::WindowProc(message, wParam, lParam);
}

// The member definitions live in this source file, so other files can use only the bases
// instantiated here; a further base needs its own line or it fails to link.
template class CZEGenericAdjustOn<CZEBaseAdjust>;
template class CZEGenericAdjustOn<CZERectFrameBaseAdjust>;
template class CZEGenericAdjustOn<CZEPolyFrameBaseAdjust>;
