#include "VXLateDraw.h"

namespace {
// The GL chain's key (VXGLVF_SKIP_DRAW): 1 asks it to draw nothing, 2 says it
// drew nothing.
constexpr const char* kSkipDraw = "vx.effects_skip";
} // namespace

void CVXLateDraw::SetClock(std::function<Clock::time_point()> now)
{
    std::lock_guard lock(m_mutex);
    m_now = std::move(now);
}

void CVXLateDraw::Shown(mlt_frame frame, double fps)
{
    const int position = static_cast<int>(mlt_frame_get_position(frame));
    std::lock_guard lock(m_mutex);
    if (mlt_properties_get_double(MLT_FRAME_PROPERTIES(frame), "_speed") != 1.0 || fps <= 0) {
        m_bAnchored = false;
        return;
    }
    if (!m_bAnchored || position < m_nLastShown || position > m_nLastShown + kJump) {
        m_bAnchored = true;
        m_anchorTime = m_now();
        m_nAnchor = position;
        m_nRun = 0;
    }
    m_nLastShown = position;
    m_fps = fps;
}

void CVXLateDraw::Reset()
{
    std::lock_guard lock(m_mutex);
    m_bAnchored = false;
}

bool CVXLateDraw::Mark(mlt_frame frame, int last)
{
    mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
    const int position = static_cast<int>(mlt_frame_get_position(frame));
    if (mlt_properties_get_double(properties, "_speed") != 1.0 || position >= last)
        return false;
    std::lock_guard lock(m_mutex);
    if (!m_bAnchored || position <= m_nAnchor)
        return false;
    const auto due = m_anchorTime + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>((position - m_nAnchor) / m_fps));
    if (m_now() <= due || m_nRun >= kMaxSkips) {
        m_nRun = 0;
        return false;
    }
    ++m_nRun;
    ++m_nMarked;
    mlt_properties_set_int(properties, kSkipDraw, 1);
    return true;
}

bool CVXLateDraw::IsUnshown(mlt_frame frame)
{
    return mlt_properties_get_int(MLT_FRAME_PROPERTIES(frame), kSkipDraw) == 2;
}

int CVXLateDraw::MarkedCount() const
{
    std::lock_guard lock(m_mutex);
    return m_nMarked;
}
