/*
 * Resolves the open edit anew on each call, so no anchor is kept between calls; only the frame
 * pointer is. CreatePreviewFrame sets that pointer, and the change methods go through
 * GetPreviewFrame, which drops it if the anchor now holds another frame or none. The setters write
 * into the frame's info first and notify afterwards, so the parters hear of values already in
 * place.
 */
#include "ZEObjHandleDialog.h"

#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEObjFrame.h"
#include "ZEPlayerSeams.h"

namespace {

// An anchor whose kind is 0 counts as no open preset, so callers test only for null. A null
// manager gives the same answer.
CZEPreSetAnchor* OpenPreset(CZEClipMgr* manager)
{
    CZEPreSetAnchor* preset = manager ? manager->GetPresetAnchor() : nullptr;
    return preset && preset->GetPresetKind() != 0 ? preset : nullptr;
}

CZEClipEditAnchor* OpenClipEdit(CZEClipMgr* manager)
{
    CZEClipEditAnchor* anchor = manager ? manager->GetEditAnchor() : nullptr;
    return anchor && anchor->GetEditKind() != 0 ? anchor : nullptr;
}

} // namespace

int CZEObjHandleDialog::CreatePreviewFrame(CZEObjFrameInfo* info)
{
    // Cleared first, so a failed call leaves no earlier frame remembered.
    m_pFrame = nullptr;
    if (!info)
        return 0;
    CZEContentsSeam* contents = m_pClipMgr ? m_pClipMgr->GetContents() : nullptr;
    if (CZEPreSetAnchor* preset = OpenPreset(m_pClipMgr)) {
        CZEPreSetEditParter* parter = contents ? contents->GetPresetParter() : nullptr;
        // Once a preset is open its result is final: if it makes no frame, the clip edit is not
        // tried and the method returns 0.
        m_pFrame = preset->CreateFrameData(parter, info, 0);
        if (m_pFrame)
            preset->NotifyPartersChanged(parter, 3);
    } else if (CZEClipEditAnchor* anchor = OpenClipEdit(m_pClipMgr)) {
        CZEClipEditParter* parter = contents ? contents->GetEditParter() : nullptr;
        m_pFrame = anchor->CreateFrameData(parter, info);
        if (m_pFrame)
            anchor->NotifyPartersChanged(parter, 3);
    } else {
        // With no edit open there is no anchor to take info, so it is deleted here.
        delete info;
    }
    return m_pFrame ? 1 : 0;
}

CZEObjFrameData* CZEObjHandleDialog::GetPreviewFrame()
{
    // The anchor deletes its frame when the edit ends: a frame it no longer
    // holds is forgotten before anything reads through it.
    CZEPreSetAnchor* preset = OpenPreset(m_pClipMgr);
    CZEClipEditAnchor* anchor = OpenClipEdit(m_pClipMgr);
    // The clip edit's anchor counts only while no preset is open. A frame made for a clip edit is
    // therefore forgotten as soon as a preset opens, even if that anchor still holds it.
    const bool held = m_pFrame && ((preset && preset->GetFrameData() == m_pFrame) ||
                                   (!preset && anchor && anchor->GetFrameData() == m_pFrame));
    if (!held)
        m_pFrame = nullptr;
    return m_pFrame;
}

void CZEObjHandleDialog::NotifyFrameChange(int code)
{
    if (!GetPreviewFrame())
        return;
    // The manager needs no null check here: a held frame implies an anchor, which came from a
    // non-null manager.
    CZEContentsSeam* contents = m_pClipMgr->GetContents();
    if (CZEPreSetAnchor* preset = OpenPreset(m_pClipMgr))
        preset->NotifyPartersChanged(contents ? contents->GetPresetParter() : nullptr, code);
    else if (CZEClipEditAnchor* anchor = OpenClipEdit(m_pClipMgr))
        anchor->NotifyPartersChanged(contents ? contents->GetEditParter() : nullptr, code);
}

void CZEObjHandleDialog::SetFixedRatio(bool on)
{
    CZEObjFrameData* frame = GetPreviewFrame();
    if (!frame || !frame->m_pInfo)
        return;
    uint8_t& style = frame->m_pInfo->m_nStyle;
    // The casts narrow the int result of the bit operation back to the byte. Other flags stay:
    // 0x18 with the ratio lock (8) switched off becomes 0x10.
    style = on ? uint8_t(style | ZE_FRAME_ASPECT_LOCK) : uint8_t(style & ~ZE_FRAME_ASPECT_LOCK);
    NotifyFrameChange(on ? 7 : 8);
}

void CZEObjHandleDialog::SetCenterAnchor(bool on)
{
    CZEObjFrameData* frame = GetPreviewFrame();
    if (!frame || !frame->m_pInfo)
        return;
    CZEObjFrameInfo& info = *frame->m_pInfo;
    info.m_nStyle = on ? uint8_t(info.m_nStyle | ZE_FRAME_CENTRED_RESIZE) : uint8_t(info.m_nStyle & ~ZE_FRAME_CENTRED_RESIZE);
    info.m_nChanged |= 0x10;
    info.m_nChanged2 |= 0x10;
    NotifyFrameChange(2);
}
