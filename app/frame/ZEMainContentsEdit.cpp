// The main contents window's part in edits: the property pane of the edited
// object in place of the contents window, the edits of library units it
// opens itself, the clip, transition and trans-filter edits it joins, the
// preset edits of new bin units it joins, and the panes' end requests
// (ZE_CTRL_NOTIFY code 5).
#include <algorithm>
#include <utility>

#include "ZEAppEnv.h"
#include "ZEAppState.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEMainContentsWnd.h"
#include "ZEMediaData.h"
#include "ZEMediaDlg.h"
#include "ZENotifyCodes.h"
#include "ZEObjEditModeData.h"
#include "ZEObjectContentWnd.h"
#include "ZEPropertyPaneDlg.h"
#include "ZEPropertyWnd.h"
#include "ZETextPropertyDlg.h"
#include "ZETrackData.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// The media a unit stands for: the media list's own, or a timeline clip's.
CZEMediaData* UnitMedia(CZEItemData* unit)
{
    if (auto* clip = dynamic_cast<CZETrackData*>(unit))
        return clip->m_pMedia;
    return dynamic_cast<CZEMediaData*>(unit);
}

// RestoreFromSnapshot's mode for an edit kind (0: none).
int RestoreMode(int kind)
{
    static constexpr int kModes[] = {0, 1, 4, 5, 6};
    return kind >= 1 && kind <= 4 ? kModes[kind] : 0;
}

} // namespace

CZEPropertyPaneDlg* CZEMainContentsWnd::GetPane(int pane) const
{
    return pane >= 0 && pane < PANE_COUNT ? m_panes[pane].get() : nullptr;
}

CZEPropertyPaneDlg* CZEMainContentsWnd::UnitPane(int kind) const
{
    switch (kind) {
    case 8: return GetPane(PANE_BACKGROUND);
    case 9: return GetPane(PANE_SHAPE);
    case 11: return GetPane(PANE_IMAGE);
    case 12: return GetPane(PANE_TEXT);
    case 13: return GetPane(PANE_STICKER);
    default: return nullptr;
    }
}

void CZEMainContentsWnd::ShowPane(ui::Wnd* pane, int32_t bits)
{
    if (!pane)
        return;
    if (pane != m_pShown) {
        NoteKeysHolder();
        if (m_pShown)
            m_pShown->ShowWindow(ui::SW_HIDE);
        pane->ShowWindow(ui::SW_SHOW);
        m_pShown = pane;
        ReturnKeys();
    }
    if (bits)
        ZE_ChangeContentsWord(bits, 0);
}

void CZEMainContentsWnd::NoteKeysHolder()
{
    if (m_pShown && m_pShown != m_pContents.get())
        return;
    const ui::HWND focus = ui::GetFocus(), top = ui::GetAncestorTopLevel(m_hWnd);
    if (!focus || focus == top || ui::GetAncestorTopLevel(focus) != top || !ui::IsWindowVisible(focus))
        return;
    for (const auto& pane : m_panes)
        if (pane && pane->GetSafeHwnd() && (focus == pane->GetSafeHwnd() || ui::IsChild(pane->GetSafeHwnd(), focus)))
            return;
    m_hKeysHolder = focus;
}

void CZEMainContentsWnd::ReturnKeys()
{
    const ui::HWND focus = ui::GetFocus(), top = ui::GetAncestorTopLevel(m_hWnd);
    // A modal dialog keeps them; a shown window of the main window or of
    // another window that takes the keyboard keeps them too.
    if (!top || !ui::IsWindowEnabled(top))
        return;
    if (focus && focus != top && ui::IsWindow(focus) && ui::IsWindowVisible(focus) &&
        (ui::GetAncestorTopLevel(focus) == top ||
         !(ui::GetWindowLong(ui::GetAncestorTopLevel(focus), ui::GWL_EXSTYLE) & (ui::WS_EX_LAYERED | ui::WS_EX_NOACTIVATE))))
        return;
    const bool holder = m_hKeysHolder && ui::IsWindow(m_hKeysHolder) && ui::IsWindowVisible(m_hKeysHolder) &&
                        ui::GetAncestorTopLevel(m_hKeysHolder) == top;
    ui::SetFocus(holder ? m_hKeysHolder : top);
}

ui::BOOL CZEMainContentsWnd::ShowContentsPane(int keepTab)
{
    if (m_pContents && m_pShown && m_pShown != m_pContents.get()) {
        const bool mediaTab = m_pShown == GetPane(PANE_IMAGE) || m_pShown == GetPane(PANE_BACKGROUND);
        if (mediaTab && !keepTab)
            m_pContents->SwitchToMediaTab();
        ShowPane(m_pContents.get(), 0);
        UpdateWindow();
    }
    ZE_ChangeContentsWord(0, ZE_CONTENTS_PANE_SHOWN | ZE_CONTENTS_UNIT_PANE);
    return ui::TRUE;
}

void CZEMainContentsWnd::EditContentsUnit(CZEItemData* unit)
{
    NoteKeysHolder();
    if (!unit)
        return;
    CZEPropertyPaneDlg* pane = UnitPane(unit->GetKind());
    CZEMediaData* media = UnitMedia(unit);
    if (!pane || !media)
        return;
    // A unit of another edit: that edit ends first (accepted), as a new
    // selection ends it on the timeline.
    if (m_pAnchor)
        EndCurrentEdit(0);
    // A title is edited where it shows: with the cursor outside its span
    // the cursor goes to its first frame (elsewhere the player shows no
    // title and no frame to place it by).
    CZETimelineSeam* timeline = m_pClipMgr ? m_pClipMgr->GetTimeline() : nullptr;
    if (dynamic_cast<CZETextPropertyDlg*>(pane) && unit != media && timeline && timeline->GetSelectedClip() == unit) {
        const int start = timeline->GetSelectedClipStart(), cursor = timeline->GetCursor();
        if (start >= 0 && (cursor < start || cursor >= start + timeline->GetSelectedClipLength()))
            timeline->SeekTo(start, false);
    }
    if (m_pClipMgr && !m_pClipMgr->GetPresetAnchor()) {
        CZEClipEditAnchor* anchor = m_pClipMgr->GetEditAnchor();
        if (anchor->GetEditKind() != 0)
            anchor->EndEdit(nullptr, 0);
        auto* record = new CZEClipEditModeData(0, media, media->m_pProducer);
        // A timeline clip's frame shows while the player is over the clip.
        if (unit != media && timeline && timeline->GetSelectedClip() == unit)
            record->m_nStart = std::max(0, timeline->GetSelectedClipStart());
        m_pAnchor = m_pClipMgr->BeginClipEdit(this, record);
    }
    if (!pane->Bind(media->GetName()))
        return;
    // A title's pane edits its text and places it by its frame.
    if (auto* text = dynamic_cast<CZETextPropertyDlg*>(pane))
        text->LoadTextUnit(media->GetProducer(nullptr), media);
    // A generated unit's pane shows its panel (a new unit's while its
    // preset edit runs).
    if (auto* unitPane = dynamic_cast<CZEUnitPropertyDlg*>(pane))
        unitPane->LoadUnit(media->GetProducer(nullptr), media, m_pClipMgr && m_pClipMgr->GetPresetAnchor());
    // A layered image or sticker is placed by its frame on the player; a
    // bin item is shown alone there. Without a unit of the kind the edit
    // ends at once.
    if (auto* picture = dynamic_cast<CZEPicturePropertyDlg*>(pane)) {
        if (!picture->LoadUnit(media->GetProducer(nullptr), media, unit)) {
            pane->CZEPropertyPaneDlg::EndEdit(1);
            EndCurrentEdit(1);
            return;
        }
        if (m_pClipMgr && unit == media)
            m_pClipMgr->PreviewObjectFrames(media);
    }
    ShowPane(pane, ZE_CONTENTS_PANE_SHOWN | ZE_CONTENTS_UNIT_PANE);
}

void CZEMainContentsWnd::ShowEffectPane(CZEItemData* effect)
{
    NoteKeysHolder();
    auto* pane = static_cast<CZEEffectPropertyDlg*>(GetPane(PANE_EFFECT));
    if (!effect || !pane)
        return;
    // The pane reads what it shows from the library's item and keeps none of it.
    SZE_EFFECT_ITEM item;
    item.name = effect->GetName();
    if (auto* entry = dynamic_cast<CZEExtraRegObjData*>(effect)) {
        item.kind = entry->GetType();
        item.index = entry->GetSubType();
        item.iconId = entry->GetThumbID();
        item.category = entry->m_nCategory;
    }
    if (!pane->BindEffectItem(item))
        return;
    ShowPane(pane, ZE_CONTENTS_PANE_SHOWN);
    UpdateWindow();
}

void CZEMainContentsWnd::ShowTransitionPane(CZEItemData* transition)
{
    NoteKeysHolder();
    auto* pane = static_cast<CZETransitionPropertyDlg*>(GetPane(PANE_TRANSITION));
    if (!pane)
        return;
    CZEObjEditData* edit = m_pAnchor ? m_pAnchor->GetEditDataOfKind(3) : nullptr;
    if (!transition && !edit)
        return;
    // A library item is tried at the cursor; without one the pane edits the
    // running edit's transition.
    SZE_EFFECT_ITEM item;
    if (transition) {
        item.name = transition->GetName();
        if (auto* entry = dynamic_cast<CZEExtraRegObjData*>(transition)) {
            item.kind = entry->GetType();
            item.index = entry->GetSubType();
        }
        if (item.kind < 0)
            return;
    } else {
        pane->SetEditData(edit);
        pane->CZEPropertyPaneDlg::Bind(edit->GetName());
    }
    if (!pane->LoadTransition(transition ? &item : nullptr))
        return;
    ShowPane(pane, ZE_CONTENTS_PANE_SHOWN);
    UpdateWindow();
}

void CZEMainContentsWnd::EndCurrentEdit(int result)
{
    if (CZEClipEditAnchor* anchor = m_pAnchor) {
        // The anchor tells every parter but the sender, and the primary one
        // always: a joined window leaves by itself first.
        if (anchor->GetEditKind() != 1)
            OnEditEnd(result);
        anchor->EndEdit(this, result);
        m_pAnchor = nullptr;
        return;
    }
    if (m_pShown && m_pShown != m_pContents.get())
        static_cast<CZEPropertyPaneDlg*>(m_pShown)->EndEdit(result);
    if (CZEPreSetAnchor* joined = std::exchange(m_pPreset, nullptr)) {
        // The open preset edit ends through its anchor, which asks its
        // parters to keep it (a new bin unit becomes one undo step) and
        // tells the others; the sender forgets it by itself.
        CZEPreSetAnchor* open = m_pClipMgr ? m_pClipMgr->GetPresetAnchor() : nullptr;
        (open ? open : joined)->EndEdit(this, result);
        if (m_pClipMgr)
            m_pClipMgr->SetPresetAnchor(nullptr);
        if (CZEMediaDlg* bin = GetBin())
            bin->UpdateSelectionState();
    }
    ShowContentsPane(result);
}

void CZEMainContentsWnd::JoinPreset(CZEPreSetAnchor* anchor, int kind)
{
    if (!anchor || kind != 1)
        return;
    m_pPreset = anchor;
    anchor->AddParter(this);
}

void CZEMainContentsWnd::OnPresetEnd(int result)
{
    if (!std::exchange(m_pPreset, nullptr))
        return;
    // Ended elsewhere (the frame's end-edit question): the unit's pane
    // ends with it and the contents come back; another pane stays.
    const bool unitPane = (ZE_GetAppStateWord(ZE_WORD_CONTENTS) & ZE_CONTENTS_UNIT_PANE) != 0;
    if (!m_pAnchor && unitPane && m_pShown && m_pShown != m_pContents.get()) {
        static_cast<CZEPropertyPaneDlg*>(m_pShown)->EndEdit(result);
        if (CZEMediaDlg* bin = GetBin())
            bin->UpdateSelectionState();
        ShowContentsPane(result);
    }
}

void CZEMainContentsWnd::JoinEdit(CZEClipEditAnchor* anchor, CZEObjEditModeData* record)
{
    NoteKeysHolder();
    const int kind = record ? record->GetKind() : 0;
    if (!anchor || kind < 2 || kind > 4)
        return;
    m_pAnchor = anchor;
    anchor->AddParter(this);
    if (kind == 2) {
        auto* clip = static_cast<CZETClipEditModeData*>(record);
        CZETrackData* item = clip->GetTrackItem();
        CZEMediaData* media = item ? item->m_pMedia : nullptr;
        // A background's or shape's clip edits its own unit in its pane.
        auto* unitPane = clip->m_nOrigin != 1 && media ? dynamic_cast<CZEUnitPropertyDlg*>(UnitPane(media->GetKind()))
                                                       : nullptr;
        CZEPropertyPaneDlg* pane =
            unitPane ? unitPane : GetPane(clip->m_nOrigin == 1 ? PANE_AUDIO : PANE_PROPERTIES);
        // The attribute edit (edit mode 1) shows the clip's level and mute.
        if (auto* audio = dynamic_cast<CZEAudioPropertyDlg*>(pane); audio && clip->m_nOrigin == 1)
            audio->BindTimeline(anchor, media ? media->GetName() : nullptr);
        else
            pane->Bind(media ? media->GetName() : nullptr);
        // The clip shows its media's unit: that unit is what the pane edits.
        if (unitPane)
            unitPane->LoadUnit(media->GetProducer(nullptr), media, false);
        ShowPane(pane, ZE_CONTENTS_PANE_SHOWN);
        UpdateWindow();
    } else if (kind == 3) {
        ShowTransitionPane(nullptr);
    } else if (auto* pane = static_cast<CZETransFilterPropertyDlg*>(GetPane(PANE_TRANSFILTER))) {
        // The pane shows the edit's trans-filter; without one it stays hidden.
        CZEObjEditData* edit = anchor->GetEditDataOfKind(4);
        pane->SetEditData(edit);
        if (pane->Bind(edit ? edit->GetName() : nullptr)) {
            ShowPane(pane, ZE_CONTENTS_PANE_SHOWN);
            UpdateWindow();
        }
    }
}

void CZEMainContentsWnd::OnEditEnd(int result)
{
    CZEClipEditAnchor* anchor = m_pAnchor;
    if (!anchor)
        return;
    if (m_pShown && m_pShown != m_pContents.get())
        static_cast<CZEPropertyPaneDlg*>(m_pShown)->EndEdit(result);
    const int kind = anchor->GetEditKind();
    if (result == 1) {
        if (const int mode = RestoreMode(kind))
            anchor->RestoreFromSnapshot(this, mode);
    } else {
        anchor->NotifyPartersUpdate(this, 1);
    }
    anchor->RemoveParter(this);
    m_pAnchor = nullptr;
    ShowContentsPane(result);
}

ui::LRESULT CZEMainContentsWnd::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    if (code == ZE_NOTIFY_POPUP_CLOSE) {
        EndCurrentEdit(int(lParam));
        CZEClipPlant* plant = m_pClipMgr ? m_pClipMgr->GetPlant() : nullptr;
        if (plant && (plant->GetPreviewMode() == ZE_PREVIEW_OBJECT_FRAMES ||
                      plant->GetPreviewMode() == ZE_PREVIEW_TRACK_CLIP))
            m_pClipMgr->SetPreviewMode(ZE_PREVIEW_TIMELINE, nullptr, nullptr);
        ShowContentsPane(int(lParam));
    } else if (code == ZE_NOTIFY_CONTENT_CHANGED && m_pAnchor) {
        m_pAnchor->NotifyPartersUpdate(this, 1);
    } else if (code == ZE_NOTIFY_SAVE_OBJECT && lParam &&
               (m_pShown == GetPane(PANE_SHAPE) || m_pShown == GetPane(PANE_TEXT))) {
        SaveObjectItem(reinterpret_cast<CZEMediaData*>(lParam));
    } else if (code == ZE_NOTIFY_SAVE_OBJECT && lParam && m_pShown == GetPane(PANE_STICKER)) {
        // The sticker pane sends its object: a timeline clip or a bin item.
        SaveObjectItem(UnitMedia(reinterpret_cast<CZEItemData*>(lParam)));
    }
    return 1;
}

bool CZEMainContentsWnd::SaveObjectItem(CZEMediaData* media)
{
    // The object page of the clip's kind saves it (its save dialog first).
    CZEContentsTabDlg* pages = m_pContents ? m_pContents->GetTabDlg() : nullptr;
    for (int index = 1; pages && index <= 3; ++index) {
        auto* page = dynamic_cast<CZEObjectContentWnd*>(pages->GetPage(index));
        CZEObjectCategoryDlg* categories = page ? page->GetCategories() : nullptr;
        const SZEObjectTypeInfo* info = categories ? categories->GetInfo() : nullptr;
        if (info && media && info->unitKind == media->GetKind())
            return categories->SaveUserItem(media);
    }
    return false;
}

void CZEMainContentsWnd::OnEditValueChanged(int code)
{
    // The frame reports of the running edit: the text, image and sticker
    // panes forget their frame (1) or apply its change (2).
    if (m_pShown && m_pShown != m_pContents.get())
        static_cast<CZEPropertyPaneDlg*>(m_pShown)->OnFrameChange(code);
}

void CZEMainContentsWnd::SetPlayPosition(int position)
{
    m_nPosition = position;
    if (m_pShown && m_pShown != m_pContents.get())
        static_cast<CZEPropertyPaneDlg*>(m_pShown)->FollowPosition(position);
}

void CZEMainContentsWnd::SetPlayState(int state)
{
    if (m_pShown && m_pShown != m_pContents.get())
        static_cast<CZEPropertyPaneDlg*>(m_pShown)->OnPlayStateChanged(state == ZE_PLAY_PLAYING);
}

void CZEMainContentsWnd::SelectClipEffect(int index)
{
    auto* pane = static_cast<CZEPropertiesDlg*>(GetPane(PANE_PROPERTIES));
    if (!pane || m_pShown != pane || !pane->GetList())
        return;
    pane->GetList()->SetFrameHandleMode(1);
    pane->GetList()->SelectPannel(index, true, false);
    pane->UpdateOrderButtons();
}

int CZEMainContentsWnd::GetEditEndCode() const
{
    // An emptied title ends as a cancel: nothing of it is kept.
    auto* text = dynamic_cast<CZETextPropertyDlg*>(GetPane(PANE_TEXT));
    return text && m_pShown == text && text->IsTextEmpty() ? 1 : 0;
}
