#include "ZEAdjustFrameLink.h"

#include "ZEBaseAdjust.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEObjFrame.h"
#include "ZEPlayerSeams.h"

namespace {

// The main contents window's part in the running clip edit, or null when it
// takes no part in one. It joins the edits others begin (a track clip's) and
// is the primary parter of those it begins itself (a bin unit's, or an owned
// unit's opened from the timeline), which leave it out of the parter list.
CZEClipEditParter* JoinedContentsParter(CZEClipEditAnchor*& anchor)
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    anchor = manager ? manager->GetEditAnchor() : nullptr;
    CZEContentsSeam* contents = manager ? manager->GetContents() : nullptr;
    CZEClipEditParter* parter = contents ? contents->GetEditParter() : nullptr;
    if (!anchor || !parter || anchor->GetEditKind() == 0)
        return nullptr;
    if (anchor->GetPrimaryParter() == parter)
        return parter;
    for (int i = 0; i < anchor->GetParters().GetCount(); ++i)
        if (anchor->GetParters()[i] == parter)
            return parter;
    return nullptr;
}

CZEPreSetAnchor* PresetAnchor()
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    return manager ? manager->GetPresetAnchor() : nullptr;
}

} // namespace

CZEObjFrameData* ZE_FindAdjustFrame(CZEPreSetEditParter* preset, CZEObjFrameData* own, const void* owner)
{
    (void)preset;
    if (own)
        return own;
    CZEClipEditAnchor* anchor = nullptr;
    if (!JoinedContentsParter(anchor))
        return nullptr;
    CZEObjFrameData* frame = anchor->GetFrameData();
    if (!frame || !frame->m_pInfo)
        return nullptr;
    return owner && frame->m_pInfo->m_pOwner == owner ? frame : nullptr;
}

CZEObjFrameData* ZE_AttachAdjustFrame(CZEPreSetEditParter* preset, CZEObjFrameInfo* info, CZEObjFrameData*& own)
{
    if (!info)
        return nullptr;
    if (preset) {
        CZEPreSetAnchor* anchor = PresetAnchor();
        if (!anchor) {
            delete info;
            return nullptr;
        }
        CZEObjFrameData* frame = anchor->CreateFrameData(preset, info, 0);
        if (frame)
            own = frame;
        return frame;
    }
    CZEClipEditAnchor* anchor = nullptr;
    CZEClipEditParter* parter = JoinedContentsParter(anchor);
    if (!parter) {
        delete info;
        return nullptr;
    }
    // The anchor owns the record from here, also when it refuses it.
    return anchor->CreateFrameData(parter, info);
}

void ZE_NotifyAdjustFrame(CZEPreSetEditParter* preset, int code)
{
    if (preset) {
        if (CZEPreSetAnchor* anchor = PresetAnchor())
            anchor->NotifyPartersChanged(preset, code);
        return;
    }
    CZEClipEditAnchor* anchor = nullptr;
    if (CZEClipEditParter* parter = JoinedContentsParter(anchor))
        anchor->NotifyPartersChanged(parter, code);
}

void ZE_ReleaseAdjustFrame(CZEPreSetEditParter* preset, CZEObjFrameData*& own, const void* owner)
{
    if (own) {
        own = nullptr;
        CZEPreSetAnchor* anchor = PresetAnchor();
        if (anchor && anchor->GetFrameData()) {
            anchor->DeleteFrameData();
            anchor->NotifyPartersChanged(preset, ZE_ADJ_FRAME_GONE);
        }
        return;
    }
    if (!ZE_FindAdjustFrame(preset, nullptr, owner))
        return;
    CZEClipEditAnchor* anchor = nullptr;
    if (CZEClipEditParter* parter = JoinedContentsParter(anchor)) {
        anchor->DeleteFrameData();
        anchor->NotifyPartersChanged(parter, ZE_ADJ_FRAME_GONE);
    }
}
