// CVXIEFilter: key frames, their exchange records, handles and undo.
#include <memory>

#include "VXIEFilter.h"
#include "VXIFDKFrameInfo.h"
#include "VXIFKFrameUndoData.h"
#include "VXIFKFrameValueData.h"
#include "VXIFObject.h"
#include "VXLog.h"
#include "VXMIAniKeyFrame.h"
#include "VXMIFilter.h"

namespace {

// The list a kind-8 handle holds, or null.
CVXMIAniKeyFrame* ListOf(CVXIFObject* handle)
{
    return handle ? static_cast<CVXMIAniKeyFrame*>(handle->GetObject(EVX_IFOBJ_KEYFRAME_LIST)) : nullptr;
}

} // namespace

int CVXIEFilter::GetKeyFrameType()
{
    return m_pKeyFrames ? m_pKeyFrames->GetKeyFrameType() : -1;
}

void CVXIEFilter::SetKeyFrameType(int type)
{
    if (!m_pKeyFrames)
        return;
    // The list interpolates with the type on consumer threads: an unknown
    // one would pick no curve at all.
    if (type < EVX_KEYFRM_LINEAR || type > EVX_KEYFRM_BOUNCE_INOUT) {
        VXI_LogOut(EVX_LOG_WARNING, "CVXIEFilter::SetKeyFrameType: unknown type %d ignored", type);
        return;
    }
    m_pKeyFrames->SetKeyFrameType(static_cast<EVX_KEYFRM_TYPE>(type));
}

int CVXIEFilter::HasKeyFrames()
{
    return m_pKeyFrames ? 1 : 0;
}

int CVXIEFilter::GetKeyFrameCount()
{
    return m_pKeyFrames ? m_pKeyFrames->GetCount() : 0;
}

void CVXIEFilter::AddKeyFrame(int) {}

void CVXIEFilter::DeleteKeyFrame(int index)
{
    if (!m_pKeyFrames)
        return;
    m_pKeyFrames->DeleteKeyFrme(index);
    // A single key animates nothing: the effect goes back to its plain values.
    if (m_pKeyFrames->GetTotalCount() <= 1)
        ClearKeyFrames();
}

void CVXIEFilter::ClearKeyFrames()
{
    DropKeyFrames();
}

int CVXIEFilter::SetKeyFramePosition(int index, int position)
{
    return m_pKeyFrames ? m_pKeyFrames->SetKeyFramePosition(index, position) : -1;
}

int CVXIEFilter::GetKeyFramePosition(int index)
{
    return m_pKeyFrames ? m_pKeyFrames->GetKeyFramePosition(index) : -1;
}

int CVXIEFilter::SetKeyFrameValue(int, int, const void*)
{
    return 0;
}

int CVXIEFilter::GetKeyFrameValue(int, int, void*)
{
    return 0;
}

// --- Exchange records ---

CVXIFDKFrameInfo* CVXIEFilter::GetKeyFrameInfo()
{
    return m_pFilter && m_pKeyFrames ? m_pKeyFrames->GetInfo() : nullptr;
}

int CVXIEFilter::SetKeyFrameInfo(CVXIFDKFrameInfo* info)
{
    if (!m_pFilter || !info)
        return 0;
    int in = 0;
    int out = 0;
    info->GetSection(in, out);
    // Built before the present list goes: the record may point into it.
    auto list = std::make_unique<CVXMIAniKeyFrame>(info->GetClipLength(), in, out, -1.0f);
    if (!list->SetInfo(info)) {
        // An empty list would make the effect read 0 for every animated
        // value: the present list stays.
        VXI_LogOut(EVX_LOG_WARNING, "CVXIEFilter::SetKeyFrameInfo: the record holds no usable key frames");
        return 0;
    }
    SetKeyFrameList(list.release());
    return 1;
}

CVXIFKFrameValueData* CVXIEFilter::CopyKeyFrameValues(int index)
{
    return m_pFilter && m_pKeyFrames ? m_pKeyFrames->CopyValues(index) : nullptr;
}

int CVXIEFilter::PasteKeyFrameValues(CVXIFKFrameValueData* data, int index)
{
    if (!m_pFilter || !data || !m_pKeyFrames)
        return -1;
    return m_pKeyFrames->PasteValues(data, index);
}

// --- Handles and undo ---

CVXIFObject* CVXIEFilter::GetKeyFrameObject()
{
    CVXMIAniKeyFrame* copy = m_pKeyFrames ? m_pKeyFrames->Copy() : nullptr;
    return copy ? new CVXIFObject(EVX_IFOBJ_KEYFRAME_LIST, copy) : nullptr;
}

int CVXIEFilter::SetKeyFrameObject(CVXIFObject* handle)
{
    CVXMIAniKeyFrame* list = ListOf(handle);
    if (!list)
        return 0;
    SetKeyFrameList(list->Copy());
    return 1;
}

CVXIFObject* CVXIEFilter::MakeKeyFrameUndo(CVXIFObject* before)
{
    CVXMIAniKeyFrame* then = ListOf(before);
    CVXIFKFrameUndoData* record = nullptr;
    if (then && m_pKeyFrames)
        record = m_pKeyFrames->UndoData(then);
    else if (m_pKeyFrames)
        record = new CVXIFKFrameUndoData(nullptr, m_pKeyFrames->Copy());
    else if (then)
        record = new CVXIFKFrameUndoData(then->Copy(), nullptr);
    // No record (nothing changed, or no list before or after): nothing to undo.
    return record ? new CVXIFObject(EVX_IFOBJ_KEYFRAME_UNDO, record) : nullptr;
}

void CVXIEFilter::ApplyKeyFrameUndo(CVXIFObject* undo, int redo)
{
    if (!undo)
        return;
    if (CVXMIAniKeyFrame* list = ListOf(undo)) {
        SetKeyFrameList(list->Copy());
        return;
    }
    auto* record = static_cast<CVXIFKFrameUndoData*>(undo->GetObject(EVX_IFOBJ_KEYFRAME_UNDO));
    if (!record)
        return;
    CVXIFKFrameUndoValue* value = record->GetValue(redo);
    if (!value) {
        if (m_pKeyFrames)
            ClearKeyFrames();
        return;
    }
    // A whole list is installed whether or not the filter has one now; a
    // difference applies only to a list.
    if (const auto* whole = dynamic_cast<const CVXMIAniKeyFrame*>(value)) {
        SetKeyFrameList(whole->Copy());
        return;
    }
    if (m_pKeyFrames)
        m_pKeyFrames->UndoRedo(value);
    else
        VXI_LogOut(EVX_LOG_WARNING, "CVXIEFilter::ApplyKeyFrameUndo: a difference record needs a key-frame list");
}
