/*
 * Wraps a core filter with its section of frames and passes section changes on to the key frames
 * stored under "ani_kfrm". Those are reached through one process-wide table of callbacks; without
 * a table, or without key frames, just the filter itself changes. AdjustSection also records the
 * clip length and speed that GetClipLength and GetSpeed read back.
 */
#include "VXMIFilter.h"

#include <atomic>

#include "VXMICore.h"
#include "VXMIProfile.h"

namespace {
std::atomic<const SVX_KEYFRM_SECTION_OPS*> s_keyFrameOps{nullptr};
} // namespace

CVXMIFilter::CVXMIFilter()
{
    m_hHandle = mlt_filter_new();
}

// MLT_FILTER_SERVICE forms the address of a member, so null has to be caught before it is applied.
CVXMIFilter::CVXMIFilter(mlt_filter filter) : CVXMIService(filter ? MLT_FILTER_SERVICE(filter) : nullptr) {}

CVXMIFilter::CVXMIFilter(CVXMIProfile* profile, const char* id)
{
    if (profile && profile->GetHandle() && id && vxmi::CoreRunning())
        m_hHandle = mlt_factory_filter(profile->GetHandle(), id, nullptr);
}

CVXMIFilter::~CVXMIFilter()
{
    if (m_hHandle)
        mlt_filter_close(static_cast<mlt_filter>(m_hHandle));
    m_hHandle = nullptr;
}

mlt_filter CVXMIFilter::GetFilterHandle() const
{
    return static_cast<mlt_filter>(m_hHandle);
}

// Answers the table installed before, so that a caller can put it back; passing null turns the
// callbacks off.
const SVX_KEYFRM_SECTION_OPS* CVXMIFilter::SetKeyFrameSectionOps(const SVX_KEYFRM_SECTION_OPS* ops)
{
    return s_keyFrameOps.exchange(ops);
}

void CVXMIFilter::SetSection(int in, int out)
{
    if (!GetFilterHandle())
        return;
    // Read before anything changes.
    void* keyFrames = GetData("ani_kfrm");
    mlt_filter_set_in_and_out(GetFilterHandle(), in, out);
    // One load serves both the tests and the call, so a table exchanged meanwhile cannot slip in
    // between them.
    const SVX_KEYFRM_SECTION_OPS* ops = s_keyFrameOps.load();
    if (keyFrames && ops && ops->setSection)
        ops->setSection(keyFrames, in, out);
}

void CVXMIFilter::SetSection(const CVXSection& section)
{
    SetSection(section.in, section.out);
}

// The section and both clip values are already on the filter when adjustSection is called.
void CVXMIFilter::AdjustSection(int in, int out, int flag, int clipLength, int speedPercent)
{
    if (!GetFilterHandle())
        return;
    mlt_filter_set_in_and_out(GetFilterHandle(), in, out);
    Set("OCLIP_Len", clipLength);
    Set("OCLIP_Speed", speedPercent);
    void* keyFrames = GetData("ani_kfrm");
    const SVX_KEYFRM_SECTION_OPS* ops = s_keyFrameOps.load();
    if (keyFrames && ops && ops->adjustSection)
        ops->adjustSection(keyFrames, in, out, flag, clipLength, speedPercent);
}

void CVXMIFilter::GetSection(int& in, int& out) const
{
    in = GetFilterHandle() ? mlt_filter_get_in(GetFilterHandle()) : 0;
    out = GetFilterHandle() ? mlt_filter_get_out(GetFilterHandle()) : 0;
}

void CVXMIFilter::GetSection(CVXSection& section) const
{
    GetSection(section.in, section.out);
}

// Both ends count: in 10 and out 34 give 25 frames.
int CVXMIFilter::GetLength() const
{
    return GetFilterHandle() ? mlt_filter_get_length(GetFilterHandle()) : 0;
}

int CVXMIFilter::GetClipLength() const
{
    return GetInt("OCLIP_Len");
}

int CVXMIFilter::GetSpeed() const
{
    return GetInt("OCLIP_Speed");
}

void CVXMIFilter::SetRange(int min, int max)
{
    Set("min", min);
    Set("max", max);
}

// Needs the owner and its function; with either absent the command is dropped silently.
void CVXMIFilter::SendOwnerCmd(int command)
{
    void* owner = GetData("CBOwnerCMD.Owner");
    auto function = reinterpret_cast<PVX_OWNER_CMD_FUNC>(GetData("CBOwnerCMDFunc"));
    if (owner && function)
        function(owner, command, nullptr);
}
