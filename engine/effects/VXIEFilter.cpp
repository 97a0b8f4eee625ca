// CVXIEFilter: generic values by id, section, enable flag, the published
// key-frame list, and the split and copy steps.
#include "VXIEFilter.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "VXEffectFactory.h"
#include "VXEngineHandler.h"
#include "VXInterface.h"
#include "VXLog.h"
#include "VXMIAniKeyFrame.h"
#include "VXMIFilter.h"
#include "VXMIProducer.h"
#include "VXServiceLock.h"
#include "VXTextFunc.h"

namespace {

// The framework properties behind the ids every effect shares; a real value
// is a 32-bit float at the interface and a double on the framework filter.
struct SGenericId {
    int id;
    const char* property;
    bool real;
};

constexpr SGenericId kGenericIds[] = {
    {3, "level", false},      {4, "in", false},         {5, "out", false},
    {6, "start", true},       {7, "end", true},         {8, "ivalue", false},
    {9, "type", false},       {11, "intensity", false}, {12, "threshold", false},
    {13, "anchor", false},    {19, "Color.Blend.Type", false},
    {100, "level", true},
};

const SGenericId* FindGenericId(int id)
{
    for (const SGenericId& entry : kGenericIds)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

// Holds the service lock of the clip a filter is attached to, if any: the
// lock consumer threads hold while they read "ani_kfrm".

} // namespace

CVXIEFilter::CVXIEFilter(CVXMIFilter* filter) : m_pFilter(filter) {}

CVXIEFilter::~CVXIEFilter()
{
    SetKeyFrameList(nullptr);
    // A clip may keep the framework filter after this object is gone: it
    // must not call back into freed memory.
    if (m_pFilter && m_pFilter->GetData("CBOwnerCMD.Owner") == this) {
        m_pFilter->Set("CBOwnerCMD.Owner", int{0});
        m_pFilter->Set("CBOwnerCMDFunc", int{0});
    }
}

// --- Values, section, enable ---

int CVXIEFilter::GetValue(int id, void* out)
{
    const SGenericId* entry = FindGenericId(id);
    if (!entry || !out || !m_pFilter)
        return 0;
    if (entry->real) {
        const float value = static_cast<float>(m_pFilter->GetDouble(entry->property));
        std::memcpy(out, &value, sizeof value);
    } else {
        const int32_t value = m_pFilter->GetInt(entry->property);
        std::memcpy(out, &value, sizeof value);
    }
    return 1;
}

int CVXIEFilter::SetValue(int id, const void* in)
{
    const SGenericId* entry = FindGenericId(id);
    if (!entry || !in || !m_pFilter)
        return 0;
    if (entry->real) {
        float value;
        std::memcpy(&value, in, sizeof value);
        return m_pFilter->Set(entry->property, static_cast<double>(value));
    }
    int32_t value;
    std::memcpy(&value, in, sizeof value);
    return m_pFilter->Set(entry->property, static_cast<int>(value));
}

void CVXIEFilter::GetLevelRange(int* min, int* max)
{
    if (min)
        *min = 0;
    if (max)
        *max = 100;
}

int CVXIEFilter::GetFramePosAtTime(const SVX_MTIME* time)
{
    if (!time || !m_pFilter)
        return -1;
    char text[17] = {};
    if (!VXI_TimeToString(text, time))
        return -1;
    return m_pFilter->GetFramePos(text);
}

void CVXIEFilter::GetSection(int* in, int* out)
{
    int sectionIn = 0;
    int sectionOut = 0;
    if (m_pFilter)
        m_pFilter->GetSection(sectionIn, sectionOut);
    if (in)
        *in = sectionIn;
    if (out)
        *out = sectionOut;
}

int CVXIEFilter::GetClipOption()
{
    return m_pFilter ? m_pFilter->GetInt("OCLIP_Option") : 0;
}

int CVXIEFilter::SetEnable(int enable)
{
    return m_pFilter ? m_pFilter->Set("disable", enable ? 0 : 1) : 0;
}

int CVXIEFilter::IsEnabled()
{
    return m_pFilter && m_pFilter->GetInt("disable") == 0 ? 1 : 0;
}

void CVXIEFilter::Refresh()
{
    if (g_pEngIFHandler)
        g_pEngIFHandler->RefreshPreview(0, 0, 0);
}

void CVXIEFilter::SetClipSize(const ST_SIZE*) {}

void CVXIEFilter::UpdateClipSize() {}

// --- The published list ---

void CVXIEFilter::SetKeyFrameList(CVXMIAniKeyFrame* list)
{
    if (list == m_pKeyFrames.get())
        return;
    std::unique_ptr<CVXMIAniKeyFrame> old;
    {
        // A consumer thread holding this lock has fetched the old pointer and
        // may still read it: swap only under the lock, free after it.
        CVXServiceLock lock(m_pClipParent.get());
        if (m_pFilter) {
            if (list)
                m_pFilter->Set("ani_kfrm", static_cast<void*>(list));
            else
                m_pFilter->Set("ani_kfrm", int{0});
        }
        old = std::exchange(m_pKeyFrames, std::unique_ptr<CVXMIAniKeyFrame>(list));
    }
}

void CVXIEFilter::PublishOwnerCallback()
{
    if (!m_pFilter)
        return;
    m_pFilter->Set("CBOwnerCMD.Owner", static_cast<void*>(this));
    m_pFilter->Set("CBOwnerCMDFunc", reinterpret_cast<void*>(&VXEffect_OwnerCommand));
}

void CVXIEFilter::SetAttachedClip(CVXMIProducer* clip)
{
    mlt_producer parent = clip ? clip->GetCutParent() : nullptr;
    // The wrapper takes a reference of its own: the parent outlives a cut
    // that is removed while the filter still names it.
    m_pClipParent = parent ? std::make_unique<CVXMIService>(MLT_PRODUCER_SERVICE(parent)) : nullptr;
}

// --- Split and copy ---

void CVXIEFilter::CopyKeyFramesInto(CVXIEFilter* other) const
{
    if (m_pKeyFrames)
        other->SetKeyFrameList(m_pKeyFrames->Copy());
}

void CVXIEFilter::SplitInto(CVXIEFilter* other, int offset)
{
    if (!other)
        return;
    other->PublishOwnerCallback();
    CopyKeyFramesInto(other);
    if (!m_pFilter)
        return;
    other->SetEnable(IsEnabled());
    int in = 0;
    int out = 0;
    m_pFilter->GetSection(in, out);
    if (offset <= 0 || offset > out - in)
        VXI_LogOut(EVX_LOG_WARNING, "CVXIEFilter::SplitInto: offset %d outside section %d..%d", offset,
                   in, out);
    m_pFilter->SetSection(in, in + offset - 1);
    if (other->m_pFilter)
        other->m_pFilter->SetSection(in + offset, out);
}

void CVXIEFilter::CopyInto(CVXIEFilter* other)
{
    if (!other)
        return;
    other->PublishOwnerCallback();
    CopyKeyFramesInto(other);
    CVXSection section;
    if (m_pFilter && other->m_pFilter) {
        other->SetEnable(IsEnabled());
        m_pFilter->GetSection(section);
        other->m_pFilter->SetSection(section);
    }
}
