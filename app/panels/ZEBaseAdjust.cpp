/*
 * Connects a parameter panel to one effect, identified by kind and index, on the clip selected in
 * the timeline. The panel stores no effect pointer: GetEffectInstance looks the effect up again
 * when one is needed, and changed values take effect through Commit. Play-head moves enter at
 * SyncToPosition, become clip frames and go to ReloadValues with rebind 0, while binding a parter
 * uses rebind 1 and rebuilds the state of the key-frame bar. Key changes and seeks made on the bar
 * come back through OnCtrlNotify and OnCtrlNotify2.
 */
#include "ZEBaseAdjust.h"

#include <cstring>
#include <string>

#include "VXIFFilter.h"
#include "VXInterface.h"
#include "ZEAdjustFrameLink.h"
#include "ZEAdjustNotify.h"
#include "ZEAdjustRecords.h"
#include "ZECNotifyData.h"
#include "ZEClipboardData.h"
#include "ZEChildInput.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEKeyFrmBar.h"
#include "ZEMemDC.h"
#include "ZEPlayerSeams.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZETrackData.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Window.h"

namespace {

CZETimelineSeam* Timeline()
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    return manager ? manager->GetTimeline() : nullptr;
}

int FontBase()
{
    const CZEUIResources* resources = CZEUIResources::Get();
    return resources ? resources->GetFontSizeBase() : 0;
}

} // namespace

CZEBaseAdjust::CZEBaseAdjust(const SZE_ADJUST_RECORD* head, int kind, int index)
    : CZEDialog(ui::UINT(head ? head->templateId : 0), nullptr), m_nEffectKind(kind), m_nEffectIndex(index),
      m_nTitleTextId(head ? head->titleText : 0), m_pHead(head)
{
    // Without loaded resources FontBase gives 0, so the size is 8 and m_pLabelFont stays null.
    m_nFontSize = FontBase() + 8;
    if (CZEUIResources::Get())
        m_pLabelFont = ZE_GetUIFont(m_nFontSize, 0);
}

CZEBaseAdjust::~CZEBaseAdjust()
{
    // The bar's window is destroyed while its object still exists. The derived part of the panel
    // is already gone at this point, so the GetEffectInstance call inside ReleasePreviewFrame runs
    // this class's version, not an override.
    if (m_pKeyFrmBar) {
        m_pKeyFrmBar->DestroyWindow();
        m_pKeyFrmBar.reset();
    }
    ReleasePreviewFrame();
}

const char* CZEBaseAdjust::GetClassName() const { return m_pHead ? m_pHead->className : ""; }

CVXWString CZEBaseAdjust::GetTitleText()
{
    std::u16string text;
    // Id 0, a null string and an empty text all fall through to the class name below.
    if (const int id = GetTitleTextId()) {
        const CVXWString loaded = ZE_GetResText(id);
        if (loaded.GetString())
            text = loaded.GetString();
    }
    if (text.empty() && m_pHead && m_pHead->className) {
        // "CZEBlurAdjust" names the effect "Blur".
        std::string name = m_pHead->className;
        if (name.starts_with("CZE"))
            name.erase(0, 3);
        if (name.ends_with("Adjust"))
            name.resize(name.size() - 6);
        // Widens byte by byte, which is right only while class names are plain ASCII.
        text.assign(name.begin(), name.end());
    }
    for (char16_t& c : text)
        if (c == u'\n' || c == u'\r')
            c = u' ';
    return CVXWString(text.c_str());
}

// ---- Initialisation --------------------------------------------------------

ui::BOOL CZEBaseAdjust::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    ResetExtraDefaults();
    InitLabels();
    return ui::TRUE;
}

// Calls CZEDialog's OnInitDialog directly, since this class's own would also run
// ResetExtraDefaults and InitLabels; the calling panel runs those itself once the bar exists. The
// member is set only after Create succeeds, so a failure leaves the panel without a bar.
ui::BOOL CZEBaseAdjust::InitDialogWithKeyFrameBar()
{
    CZEDialog::OnInitDialog();
    auto bar = std::make_unique<CZEKeyFrmBar>(this);
    if (!bar->Create(this))
        return ui::FALSE;
    bar->ShowWindow(ui::SW_SHOW);
    m_pKeyFrmBar = std::move(bar);
    return ui::TRUE;
}

int ZE_AdjustLabelColumn(int widest, double scale)
{
    // At scale 1.5, L(5) is int(8.0) = 8 and L(75) is int(113.0) = 113: a widest text of 100 gives
    // 108 and so the minimum 113, one of 120 gives 128.
    const auto L = [scale](int x) { return scale == 1.0 ? x : int(x * scale + 0.5); };
    const int measured = L(5) + widest;
    return measured > L(75) ? measured : L(75);
}

void CZEBaseAdjust::MeasureLabelColumn(const int* ids, int count)
{
    // A null or empty list counts as width 0 and yields the minimum column.
    const int widest = ids && count > 0 ? ZE_GetMaxTextWidthById(ids, count, m_pLabelFont) : 0;
    m_nLabelColumnWidth = ZE_AdjustLabelColumn(widest, ZE_GetScaleFactor());
}

// ---- Finding the effect ----------------------------------------------------

CZETrackData* CZEBaseAdjust::SelectedClip()
{
    CZETimelineSeam* timeline = Timeline();
    return timeline ? timeline->GetSelectedClip() : nullptr;
}

int CZEBaseAdjust::SelectedClipStart()
{
    CZETimelineSeam* timeline = Timeline();
    const int start = timeline ? timeline->GetSelectedClipStart() : -1;
    // Any value not above 0, including the -1 for a missing timeline, becomes 0, so callers can
    // add or subtract the result unchecked.
    return start > 0 ? start : 0;
}

// Tells two misses apart: 0 when no clip is selected, -1 when the clip has no filter list.
// GetEffectInstance adds an effect only on -1 and tests for the clip first, so that 0 is not
// mistaken there for a real position.
int CZEBaseAdjust::FindEffectIndex()
{
    CZETrackData* clip = SelectedClip();
    if (!clip)
        return 0;
    if (!clip->m_pFilters)
        return -1;
    return clip->m_pFilters->FindIndex(m_nEffectKind, m_nEffectIndex);
}

CZEEIFFilter* CZEBaseAdjust::GetEffectInstance(bool create)
{
    CZETrackData* clip = SelectedClip();
    if (!clip)
        return nullptr;
    const int i = FindEffectIndex();
    // Timeline() is not tested here because SelectedClip has just returned a clip through it.
    if (create && i == -1)
        return Timeline()->AddEffectToSelectedClip(m_nEffectKind, m_nEffectIndex);
    if (clip->m_pFilters && i >= 0 && i < clip->m_pFilters->GetCount())
        return clip->m_pFilters->GetAt(i);
    return nullptr;
}

void CZEBaseAdjust::Commit(CZEEIFFilter* effect)
{
    if (CVXIFFilter* filter = effect ? effect->GetFilter() : nullptr)
        filter->Refresh();
}

// ---- Binding, reloading and the play head -----------------------------------

void CZEBaseAdjust::SetPresetParter(CZEPreSetEditParter* parter)
{
    // With no clip selected the call has no effect and the earlier parter stays bound. Otherwise
    // the old own frame is only forgotten, not freed, because it belongs to the anchor.
    if (!SelectedClip())
        return;
    m_pPresetParter = parter;
    m_pOwnFrame = nullptr;
    ReloadValues(1, 0);
}

bool CZEBaseAdjust::InKeyFrameMode() const { return m_pKeyFrmBar && (m_pKeyFrmBar->m_nFlags & ZE_KFRM_MODE); }

// With rebind 0 this version does nothing; callers still use it so that an override can read the
// values at the frame.
void CZEBaseAdjust::ReloadValues(int rebind, int frame)
{
    if (!rebind || !m_pKeyFrmBar)
        return;
    CZEKeyFrmBar& bar = *m_pKeyFrmBar;
    // The drag is ended before its state is dropped. Selection, hover and all flags are then
    // cleared, so nothing of the earlier binding carries over; if the clip lacks the effect,
    // m_pSource stays null.
    bar.EndDrag();
    bar.m_pDrag.reset();
    bar.m_nCurrent = -1;
    bar.m_nHover = -1;
    bar.m_nFlags = 0;
    bar.m_nSectionIn = 0;
    bar.m_pSource = nullptr;
    bar.LoadKeyFrames(0);
    // Reads the source, which an existing effect becomes; it never adds one.
    if (CZEEIFFilter* effect = GetEffectInstance(false))
        bar.m_pSource = effect;
    // Section and keys are loaded after m_pSource is set, so that they come from the newly bound
    // effect.
    bar.LoadSection();
    bar.LoadKeyFrames(frame);
    // A frame inside the effect's section is no longer out of range.
    if (bar.m_pSource && bar.CursorFrame() == frame && (bar.m_nFlags & ZE_KFRM_OUTSIDE))
        bar.SetOutOfSection(false);
}

void CZEBaseAdjust::SyncToPosition(int frame)
{
    if (!m_pKeyFrmBar)
        return;
    CZEKeyFrmBar& bar = *m_pKeyFrmBar;
    // The play head counts timeline frames, the bar the clip's.
    frame -= SelectedClipStart();
    // Remembered before anything changes, for the comparison at the end. With a clip starting at
    // 100, play-head frame 130 has become bar frame 30 here.
    const int point = bar.GetCurrentPointIndex();
    const int position = bar.CursorFrame();
    bool changed = false;
    CZEClipMgr* manager = ZE_GetClipMgr();
    const bool playing =
        manager && manager->GetPlant() && manager->GetPlant()->GetPlayState() == ZE_PLAY_PLAYING;
    // Mirrors playback in the LOCKED flag, which makes CanEditAtFrame refuse edits in key-frame
    // mode while the player runs.
    if (playing != ((bar.m_nFlags & ZE_KFRM_LOCKED) != 0)) {
        bar.m_nFlags = uint8_t(playing ? bar.m_nFlags | ZE_KFRM_LOCKED : bar.m_nFlags & ~ZE_KFRM_LOCKED);
        changed = true;
    }
    int now = position;
    // While PRESSED is set the bar keeps its own position, and the play head does not move it.
    if (!(bar.m_nFlags & ZE_KFRM_PRESSED)) {
        now = bar.SetPosition(frame);
        // SetPosition returns the position the bar took. If 30 was asked for and another number
        // comes back, the bar could not follow: it is marked outside and loses its current point,
        // which blocks editing until a later frame fits.
        if (now == frame) {
            bar.SelectPointAt(frame);
            if (bar.m_nFlags & ZE_KFRM_OUTSIDE)
                bar.SetOutOfSection(false);
            bar.UpdateButtons();
        } else if (!(bar.m_nFlags & ZE_KFRM_OUTSIDE)) {
            bar.SetOutOfSection(true);
            bar.m_nCurrent = -1;
        }
    }
    // Reloads only when the lock, the position or the selected point differs, so repeated calls
    // for the same frame cost no reread.
    if (changed || now != position || bar.GetCurrentPointIndex() != point)
        ReloadValues(0, now);
}

void CZEBaseAdjust::SetShowFlag(int flag)
{
    // Only kind 1 with index 95 reacts to the flag; other effects ignore it.
    if (m_nEffectKind != 1 || m_nEffectIndex != 95)
        return;
    if (CZEEIFFilter* effect = GetEffectInstance(false); effect && effect->ShowFrame(flag))
        Commit(effect);
}

bool CZEBaseAdjust::CanEditAtFrame() const
{
    if (!m_pKeyFrmBar)
        return true;
    const CZEKeyFrmBar& bar = *m_pKeyFrmBar;
    // In key-frame mode an edit needs a key to hold it: a point must be selected, it must not be
    // the start placeholder, and the bar must not be locked. Outside that mode only the section
    // counts, so playback alone does not block edits.
    if (bar.m_nFlags & ZE_KFRM_MODE) {
        const CZEKFramePoint* first = bar.PointAt(0);
        if (bar.m_nCurrent == 0 && first && first->m_nType == ZE_KFRM_START_PLACEHOLDER)
            return false;
        if (bar.GetCurrentPointIndex() == -1 || (bar.m_nFlags & ZE_KFRM_LOCKED))
            return false;
    }
    return !(bar.m_nFlags & ZE_KFRM_OUTSIDE);
}

// ---- Notifications ---------------------------------------------------------

ui::LRESULT CZEBaseAdjust::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    // The bar itself comes with a key added or removed; it is not freed.
    if (code == ZE_NOTIFY_CONTENT_CHANGED && m_pKeyFrmBar &&
        reinterpret_cast<ui::Wnd*>(lParam) == static_cast<ui::Wnd*>(m_pKeyFrmBar.get())) {
        if (CZEEIFFilter* effect = GetEffectInstance(false))
            Commit(effect);
        ReloadValues(0, m_pKeyFrmBar->CursorFrame());
    }
    return 1;
}

ui::LRESULT CZEBaseAdjust::OnCtrlNotify2(ui::WPARAM code, ui::LPARAM lParam)
{
    if (code != ZE_NOTIFY2_POSITION)
        return 1;
    // With this code the record is owned here, so it is freed on each return below, also when
    // another control sent it. The kind is tested before the cast to CZENotifySeekData.
    std::unique_ptr<CZECNotifyData> record(reinterpret_cast<CZECNotifyData*>(lParam));
    if (!record || !m_pKeyFrmBar || record->m_pSender != static_cast<ui::Wnd*>(m_pKeyFrmBar.get()) ||
        record->m_nKind != ZE_NOTIFY_KIND_SEEK)
        return 1;
    const auto& seek = static_cast<const CZENotifySeekData&>(*record);
    const int frame = seek.m_nValue, phase = seek.m_nValue2;
    CZEClipMgr* manager = ZE_GetClipMgr();
    const int at = frame + SelectedClipStart();
    // FIRST turns scrubbing on before its seek. RELEASE still seeks like a move and only then
    // clears the quiet flag and ends scrubbing. The panel reloads with the bar's frame while the
    // manager gets the timeline's: bar frame 30 in a clip starting at 100 seeks to 130.
    if (phase == ZE_DRAG_PHASE_FIRST) {
        if (manager)
            manager->SetScrubbing(3, true);
        ReloadValues(0, frame);
        if (manager)
            manager->SeekTo(at, 3, true);
    } else if (phase == ZE_DRAG_PHASE_MOVE || phase == ZE_DRAG_PHASE_RELEASE) {
        ReloadValues(0, frame);
        if (manager)
            manager->SeekTo(at, 3, false);
        if (phase == ZE_DRAG_PHASE_RELEASE && manager) {
            if (manager->GetPlant())
                manager->GetPlant()->ClearFlags(ZE_PLANT_QUIET_SEEK);
            manager->SetScrubbing(3, false);
        }
    }
    return 1;
}

// ---- The frame over the player ---------------------------------------------

CZEObjFrameData* CZEBaseAdjust::GetPreviewFrameInfo()
{
    // The effect is looked up only when there is no own frame, and a mere query does not add one.
    return ZE_FindAdjustFrame(m_pPresetParter, m_pOwnFrame, m_pOwnFrame ? nullptr : GetEffectInstance(false));
}

bool CZEBaseAdjust::HasPreviewFrame() { return m_pOwnFrame || GetPreviewFrameInfo(); }

ui::BOOL CZEBaseAdjust::CreatePreviewFrame(CZEObjFrameInfo* info)
{
    if (!info)
        return ui::FALSE;
    // In key-frame mode with no point selected there is no key to take a change, so the frame
    // starts locked.
    const bool locked = InKeyFrameMode() && m_pKeyFrmBar->GetCurrentPointIndex() == -1;
    CZEObjFrameData* frame = ZE_AttachAdjustFrame(m_pPresetParter, info, m_pOwnFrame);
    if (!frame)
        return ui::FALSE;
    NotifyEffectChange(m_pPresetParter ? frame : GetPreviewFrameInfo(),
                       locked ? ZE_ADJ_FRAME_LOCKED : ZE_ADJ_FRAME_EDITABLE);
    if (m_pPresetParter)
        ZE_NotifyAdjustFrame(m_pPresetParter, ZE_ADJ_FRAME_SHOW);
    return ui::TRUE;
}

void CZEBaseAdjust::ReleasePreviewFrame()
{
    ZE_ReleaseAdjustFrame(m_pPresetParter, m_pOwnFrame, m_pOwnFrame ? nullptr : GetEffectInstance(false));
}

void CZEBaseAdjust::OnPreviewFrameEvent(int code)
{
    // GONE only forgets the pointer; nothing is released. MOVED commits and refreshes the controls
    // only if the override returns nonzero for the new geometry.
    if (code == ZE_ADJ_FRAME_GONE) {
        m_pOwnFrame = nullptr;
    } else if (code == ZE_ADJ_FRAME_MOVED) {
        CZEObjFrameData* frame = GetPreviewFrameInfo();
        if (frame && OnPreviewFrameChanged(frame)) {
            Commit(GetEffectInstance(true));
            UpdateData(ui::FALSE);
        }
    }
}

void CZEBaseAdjust::NotifyEffectChange(CZEObjFrameData* frame, int code)
{
    if (frame)
        ZE_NotifyAdjustFrame(m_pPresetParter, code);
}

// ---- Layout and painting ---------------------------------------------------

int CZEBaseAdjust::LayoutKeyFrmBar(int width)
{
    const int top = ZE_ScaleInt(16);
    // At 100 % the next row starts at 16 + 137 = 153 with a bar, and at 16 without one or before
    // its window exists.
    if (!m_pKeyFrmBar || !m_pKeyFrmBar->GetSafeHwnd())
        return top;
    const int height = ZE_ScaleInt(ZE_ADJ_KEYBAR_HEIGHT);
    m_pKeyFrmBar->MoveWindow(0, top, width, height, ui::TRUE);
    return top + height;
}

void CZEBaseAdjust::OnPaint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (dc) {
        ui::RECT client;
        GetClientRect(&client);
        // The bar and the controls cut out by PaintLabels leave the clip region before the fill,
        // so the background does not paint over them.
        if (m_pKeyFrmBar)
            ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, m_pKeyFrmBar->GetSafeHwnd());
        PaintLabels(dc);
        {
            // The inner scope ends the buffer before the clip region is reset, so whatever its
            // destructor draws still respects the excluded children.
            CZEMemDC buffer(dc, GetSafeHwnd());
            if (buffer)
                buffer->FillSolidRect(client, ZE_ADJ_BACKGROUND);
        }
        dc->SelectClipRgn(nullptr);
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEBaseAdjust::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_PAINT:
        OnPaint();
        return 0;
    // Claims the background as erased, because OnPaint fills it; erasing first would flicker.
    case ui::WM_ERASEBKGND:
        return ui::TRUE;
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        const int cx = ui::LOWORD(lParam), cy = ui::HIWORD(lParam);
        // A zero width or height, as when minimised, keeps the last layout.
        if (cx && cy)
            LayoutControls(cx, cy);
        return result;
    }
    default:
        return CZEDialog::WindowProc(message, wParam, lParam);
    }
}
