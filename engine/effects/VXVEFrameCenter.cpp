// CVXVEFrameCenter: box arithmetic and the shared field block.
#include "VXVEFrameCenter.h"

#include "VXMIFilter.h"
#include "VXVEGeometry.h"
#include "VXVEGeometryBlock.h"

using vxgeo::Near;
using vxgeo::Trunc;

CVXVEFrameCenter::CVXVEFrameCenter() : CVXVEFrameCenter(vxgeo::EngineFrameSize()) {}

CVXVEFrameCenter::CVXVEFrameCenter(ST_SIZE frame) : m_fields(std::make_shared<SVX_FRAME_CENTRE>())
{
    SVX_FRAME_CENTRE& f = *m_fields;
    f.anchor = 1;
    f.frameSize[0] = f.clipSize[0] = frame.width;
    f.frameSize[1] = f.clipSize[1] = frame.height;
    f.centre[0] = frame.width / 2;
    f.centre[1] = frame.height / 2;
}

CVXVEFrameCenter::~CVXVEFrameCenter() = default;

void CVXVEFrameCenter::SetClipSize(const int size[2])
{
    SVX_FRAME_CENTRE& f = *m_fields;
    const ST_SIZE clip = vxgeo::FitClip({f.frameSize[0], f.frameSize[1]}, size);
    f.clipSize[0] = clip.width;
    f.clipSize[1] = clip.height;
}

// For a width of 1920, size 0.5 and offset 0.25, the centre is 960 / 2 + 480 = 960. The size is
// truncated before halving, while the offset is rounded to the nearest pixel.
void CVXVEFrameCenter::UpdateCenter()
{
    SVX_FRAME_CENTRE& f = *m_fields;
    // Single-precision products, as the plug-in computes the box.
    const float w = static_cast<float>(f.frameSize[0]);
    const float h = static_cast<float>(f.frameSize[1]);
    const float sw = w * f.size[0];
    const float sh = h * f.size[1];
    const float ox = w * f.offset[0];
    const float oy = h * f.offset[1];
    f.centre[0] = Trunc(sw) / 2 + Near(ox);
    f.centre[1] = Near(oy) + Trunc(sh) / 2;
}

void CVXVEFrameCenter::MoveTo(const float offset[2])
{
    SVX_FRAME_CENTRE& f = *m_fields;
    f.offset[0] = offset[0];
    f.offset[1] = offset[1];
    UpdateCenter();
}

void CVXVEFrameCenter::Resize(const float size[2])
{
    SVX_FRAME_CENTRE& f = *m_fields;
    f.size[0] = size[0];
    f.size[1] = size[1];
    // With a free corner the offset stays and only the centre has to follow the new size.
    if (f.anchor != 1) {
        UpdateCenter();
        return;
    }
    // A frame made before the engine had a profile has no pixels to keep a
    // centre in: the values are stored, the corner stays.
    if (f.frameSize[0] == 0 || f.frameSize[1] == 0)
        return;
    // With centre 960 and a new size of 0.25 on a width of 1920, the box is 480 wide, its edge
    // lies at 960 - 240 = 720 and the offset becomes 0.375. The centre is not recomputed from the
    // rounded result, so a series of resizes keeps the same one.
    const float w = static_cast<float>(f.frameSize[0]);
    const float h = static_cast<float>(f.frameSize[1]);
    const float sw = w * f.size[0];
    const float sh = h * f.size[1];
    // Whole pixels, saturating: a size far out of range must not overflow.
    const long long x = static_cast<long long>(f.centre[0]) - Trunc(sw) / 2;
    const long long y = static_cast<long long>(f.centre[1]) - Trunc(sh) / 2;
    f.offset[0] = static_cast<float>(x) / w;
    f.offset[1] = static_cast<float>(y) / h;
}

// Values are copied into the existing block, so addresses already published stay valid. Frame and
// clip size remain this object's own, and the centre is worked out for its own frame.
void CVXVEFrameCenter::CopyGeometry(const CVXVEFrameCenter& other)
{
    SVX_FRAME_CENTRE& f = *m_fields;
    const SVX_FRAME_CENTRE& o = *other.m_fields;
    f.offset[0] = o.offset[0];
    f.offset[1] = o.offset[1];
    f.size[0] = o.size[0];
    f.size[1] = o.size[1];
    f.positionOffset[0] = o.positionOffset[0];
    f.positionOffset[1] = o.positionOffset[1];
    UpdateCenter();
}

int CVXVEFrameCenter::Publish(CVXMIFilter& filter, bool withSize)
{
    // The filter gets its share of the block before it gets an address inside it, so the address
    // never outlives the memory. The block must therefore stay the same for the object's lifetime:
    // change the fields, do not replace m_fields.
    vxgeo::ShareBlock(filter, "_vx.frame.centre", m_fields);
    int answer = filter.Set("offset", static_cast<void*>(m_fields->offset));
    // When the size is published too, the answer is that of "size".
    if (withSize)
        answer = filter.Set("size", static_cast<void*>(m_fields->size));
    return answer;
}

int CVXVEFrameCenter::PublishAnchor(CVXMIFilter& filter)
{
    // Shared under the same name as in Publish, so either function may be called first.
    vxgeo::ShareBlock(filter, "_vx.frame.centre", m_fields);
    return filter.Set("anchor", static_cast<void*>(&m_fields->anchor));
}
