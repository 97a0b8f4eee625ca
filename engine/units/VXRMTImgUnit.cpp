/*
 * Computes where a moving picture sits in the page and passes the result to the producer's motion
 * record. Offset is a fraction of the page and scale a factor on the fitted size, so both survive
 * a change of page, while the fitted size and the centre are in pixels and have to be derived
 * again. The constructor either sets up the default placement or leaves it to CopyValues, which is
 * how Clone uses it. Afterwards SetValue changes the placement and RefitToPage follows the page
 * size.
 */
#include "VXRMTImgUnit.h"

#include <cmath>
#include <new>

#include "VXImageFunc.h"
#include "VXMIProducer.h"
#include "VXMotionData.h"
#include "VXRPlacement.h"
#include "VXVEGeometry.h"

namespace {

// Ids 102-111 in the motion values' order, and 115 the repeat.
EVXMotionValue ImageMotionValueOf(int id)
{
    // Ids 102 to 111 map to the values 0 to 9. Ids 112 to 114 are not motion values, so the repeat
    // at 115 lies outside the run and is named directly.
    return id == 115 ? EVXMotionValue::Repeat : EVXMotionValue(id - 102);
}

} // namespace

CVXRMTImgUnit::CVXRMTImgUnit(CVXMIProducer* producer, bool defaultPlacement) : CVXRObjUnit(producer)
{
    if (producer && producer->GetPropertyHandle()) {
        m_pMotion = static_cast<CVXMotionData*>(producer->GetData("motion.data"));
        // The natural size is read once, here; later refits use this copy and do not ask the
        // producer again.
        m_natural = {producer->GetInt("width"), producer->GetInt("height")};
    }
    if (!defaultPlacement)
        return;
    const ST_SIZE page = VXRender_PageSize();
    if ((page.width != m_page.width || page.height != m_page.height) && page.width > 0 && page.height > 0) {
        m_page = page;
        m_fitted = Fit(page);
        // A 3840 x 2160 picture in a 1920 x 1080 page is fitted to 1920 x 1080, and the scale of
        // 0.5 makes it 960 x 540. The corner is then (480, 270), the centre (960, 540) and the
        // offset 0.25 on both axes.
        const int w = int(std::lrintf(float(m_fitted.width) * m_scale.width));
        const int h = int(std::lrintf(float(m_fitted.height) * m_scale.height));
        const int x0 = (page.width - w) / 2;
        const int y0 = (page.height - h) / 2;
        m_center = {x0 + w / 2, y0 + h / 2};
        m_offset = {float(x0) / float(page.width), float(y0) / float(page.height)};
    }
    m_nAnchorMode = 0;
    m_nKept = 1;
    m_nAlignment = 5;
    if (!m_pMotion)
        return;
    m_pMotion->SetPosition(m_offset);
    m_pMotion->SetScale(m_scale);
    m_pMotion->SetEnterEffect(0, 1.0f, 1);
    m_pMotion->SetOutEffect(0, 1.0f, 1);
    m_pMotion->SetFade(1, 1);
    m_pMotion->SetRepeat(1);
}

ST_SIZE CVXRMTImgUnit::Fit(ST_SIZE page) const
{
    // A picture without a size is never passed to the fitting; its 0 x 0 result puts the centre on
    // the offset point.
    if (m_natural.width <= 0 || m_natural.height <= 0)
        return {};
    ST_SIZE fitted;
    VXI_GetMaxSize(m_natural, page, fitted);
    return fitted;
}

int CVXRMTImgUnit::GetUnitKind(int* subKind)
{
    if (subKind)
        *subKind = -1;
    return 6;
}

void CVXRMTImgUnit::RecalcCenter()
{
    // Must run after a change of page, fitted size, offset or scale, unless the centre is meant to
    // stay, as in anchor mode 1.
    m_center.x = int(std::lrintf(float(m_fitted.width) * m_scale.width)) / 2 +
                 int(std::lrintf(float(m_page.width) * m_offset.x));
    m_center.y = int(std::lrintf(float(m_fitted.height) * m_scale.height)) / 2 +
                 int(std::lrintf(float(m_page.height) * m_offset.y));
}

int CVXRMTImgUnit::RefitToPage()
{
    const ST_SIZE page = VXRender_PageSize();
    if (page.width == m_page.width && page.height == m_page.height)
        return 0;
    // The motion record needs no update, because offset and scale do not change: an offset of 0.25
    // means 480 pixels on a page 1920 wide and 320 on one 1280 wide.
    m_page = page;
    m_fitted = Fit(page);
    RecalcCenter();
    return 1;
}

int CVXRMTImgUnit::GetValue(int id, void* out, int flag)
{
    if (!out)
        return 0;
    auto* i = static_cast<int*>(out);
    auto* f = static_cast<float*>(out);
    switch (id) {
    case 100: f[0] = m_offset.x, f[1] = m_offset.y; return 1;
    case 101: f[0] = m_scale.width, f[1] = m_scale.height; return 1;
    case 113: *i = m_nKept; return 1;
    case 114: *i = m_nAlignment; return 1;
    case 112: {
        CVXMIProducer* producer = GetProducer();
        if (!producer || !producer->GetPropertyHandle())
            return 0;
        *i = producer->GetInt("Edit.Mode");
        return 1;
    }
    case 102: case 103: case 104: case 105: case 106: case 107: case 108: case 109: case 110: case 111: case 115:
        return VXRender_GetMotionValue(m_pMotion, ImageMotionValueOf(id), out);
    default: return CVXRObjUnit::GetValue(id, out, flag);
    }
}

int CVXRMTImgUnit::SetValue(int id, const void* in, int flag)
{
    if (!in)
        return 0;
    // Read before the id is known, so the buffer must hold at least an int even for the float ids.
    const int i = *static_cast<const int*>(in);
    const auto* f = static_cast<const float*>(in);
    switch (id) {
    case 100:
        m_offset = {f[0], f[1]};
        if (m_pMotion)
            m_pMotion->SetPosition(m_offset);
        RecalcCenter();
        return 1;
    case 101:
        m_scale = {f[0], f[1]};
        // Anchor mode 1 keeps the centre and solves for the offset. With the page and fitted size
        // at 1920 x 1080 and the centre at (960, 540), scale 0.25 gives (960 - 480 / 2) / 1920 =
        // 0.375 across and (540 - 270 / 2) / 1080 = 0.375 down. Otherwise, or with an empty page
        // that would divide by zero, the offset stays and the centre is recomputed.
        if (m_nAnchorMode == 1 && m_page.width > 0 && m_page.height > 0) {
            // The offset that keeps the centre.
            m_offset = {float(m_center.x - vxgeo::Trunc(float(m_fitted.width) * m_scale.width) / 2) / float(m_page.width),
                        float(m_center.y - vxgeo::Trunc(float(m_fitted.height) * m_scale.height) / 2) /
                            float(m_page.height)};
            if (m_pMotion)
                m_pMotion->SetPosition(m_offset);
        } else {
            RecalcCenter();
        }
        if (m_pMotion)
            m_pMotion->SetScale(m_scale);
        return 1;
    case 112: {
        CVXMIProducer* producer = GetProducer();
        return producer && producer->GetPropertyHandle() ? producer->Set("Edit.Mode", i) : 0;
    }
    // Only stored: it influences no placement here, but is read back through GetValue and copied
    // to clones.
    case 113: m_nKept = i; return 1;
    case 114:
        m_nAlignment = i;
        // Alignment 0 or an empty page stores the value without moving the picture. A later write
        // of the offset through id 100 leaves the stored alignment as it is.
        if (i != 0 && m_page.width > 0 && m_page.height > 0) {
            m_offset = VXRender_AlignedOffset(i, float(vxgeo::Trunc(float(m_fitted.width) * m_scale.width)),
                                              float(vxgeo::Trunc(float(m_fitted.height) * m_scale.height)), m_page);
            RecalcCenter();
        }
        if (m_pMotion)
            m_pMotion->SetPosition(m_offset);
        return 1;
    case 102: case 103: case 104: case 105: case 106: case 107: case 108: case 109: case 110: case 111: case 115:
        return VXRender_SetMotionValue(m_pMotion, ImageMotionValueOf(id), in);
    default: return CVXRObjUnit::SetValue(id, in, flag);
    }
}

CVXRObjUnit* CVXRMTImgUnit::Clone(CVXMIProducer* producer)
{
    // The default placement is skipped because CopyValues replaces those members.
    auto* clone = new (std::nothrow) CVXRMTImgUnit(producer, false);
    if (clone)
        clone->CopyValues(this);
    return clone;
}

void CVXRMTImgUnit::CopyValues(CVXRObjUnit* source)
{
    auto* from = dynamic_cast<CVXRMTImgUnit*>(source);
    if (!from)
        return;
    // Page, fitted size, offset, scale and centre depend on one another, so they are copied as a
    // set. The source's natural size also replaces the one read from the new producer, which keeps
    // later refits consistent with the copied fitted size.
    m_page = from->m_page;
    m_fitted = from->m_fitted;
    m_natural = from->m_natural;
    m_center = from->m_center;
    m_offset = from->m_offset;
    m_scale = from->m_scale;
    m_nAlignment = from->m_nAlignment;
    m_nKept = from->m_nKept;
    m_nAnchorMode = from->m_nAnchorMode;
    if (m_pMotion)
        m_pMotion->CopyBaseData(from->m_pMotion);
}
