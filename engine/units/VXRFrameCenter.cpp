/*
 * Converts a shape's placement between a corner in frame fractions and a centre in pixels.
 * UpdateCenter derives the centre from the corner and UpdatePosition does the reverse, both
 * measuring the size through BaseSize.
 */
#include "VXRFrameCenter.h"

#include <algorithm>
#include <cmath>

#include "VXVEGeometry.h"

CVXRFrameCenter::CVXRFrameCenter() : CVXRFrameCenter(vxgeo::EngineFrameSize().width, vxgeo::EngineFrameSize().height)
{
}

CVXRFrameCenter::CVXRFrameCenter(int frameWidth, int frameHeight) : m_nFrameW(frameWidth), m_nFrameH(frameHeight)
{
    m_nCenterX = m_nFrameW / 2;
    m_nCenterY = m_nFrameH / 2;
    const int shorter = std::min(m_nFrameW, m_nFrameH);
    // For 1920 x 1080, half is 540, so the corner is (960 - 270) / 1920 = 0.359375 across and (540
    // - 270) / 1080 = 0.25 down.
    const int half = vxgeo::Trunc(float(shorter) * 0.5f);
    // A frame without area keeps the corner at 0 rather than dividing by 0.
    if (m_nFrameW > 0)
        m_fPosX = float(m_nFrameW / 2 - half / 2) / float(m_nFrameW);
    if (m_nFrameH > 0)
        m_fPosY = float(m_nFrameH / 2 - half / 2) / float(m_nFrameH);
}

CVXRFrameCenter::~CVXRFrameCenter() = default;

void CVXRFrameCenter::BaseSize(bool q, int& width, int& height) const
{
    if (q)
        width = height = std::min(m_nFrameW, m_nFrameH);
    else
        width = m_nFrameW, height = m_nFrameH;
}

void CVXRFrameCenter::UpdateCenter(bool q)
{
    int baseW = 0, baseH = 0;
    BaseSize(q, baseW, baseH);
    // Rounding the corner first keeps a product just under a whole pixel from losing that pixel to
    // Trunc.
    m_nCenterX = vxgeo::Trunc(std::roundf(float(m_nFrameW) * m_fPosX)) + vxgeo::Trunc(m_fWidth * float(baseW)) / 2;
    m_nCenterY = vxgeo::Trunc(std::roundf(float(m_nFrameH) * m_fPosY)) + vxgeo::Trunc(m_fHeight * float(baseH)) / 2;
}

void CVXRFrameCenter::UpdatePosition(bool q)
{
    int baseW = 0, baseH = 0;
    BaseSize(q, baseW, baseH);
    // Cuts and halves the size exactly as UpdateCenter does, so the two agree on odd sizes.
    if (m_nFrameW > 0)
        m_fPosX = float(m_nCenterX - vxgeo::Trunc(float(baseW) * m_fWidth) / 2) / float(m_nFrameW);
    if (m_nFrameH > 0)
        m_fPosY = float(m_nCenterY - vxgeo::Trunc(float(baseH) * m_fHeight) / 2) / float(m_nFrameH);
}
