// The picture proxies "VXDRENDER_PROXY" and "VXDRENDER_PROXY.MTImg": another
// picture producer of this module played as a producer of its own. The
// source is named by its handle in the argument and taken only when it is a
// live picture producer of this module; the proxy holds a reference on it
// until it closes, so the source's picture outlives the proxy. Mode 1 and 2
// render into pixels of the proxy's own (thumbnails); other modes share the
// source's picture.
#include <string>

#include "VXDRImage.h"
#include "VXDRPictureProducer.h"
#include "VXDRServices.h"

namespace {

// The live picture producer the argument names (one reference, the
// caller's), with its picture; null when there is none.
mlt_producer AcquireSource(const void* arg, SVX_DR_PROXY_ARG& proxy, CVXDRImage*& picture, bool motion)
{
    picture = nullptr;
    if (!VXDR_ParseProxyArgument(static_cast<const char*>(arg), proxy))
        return nullptr;
    mlt_producer source = VXDR_AcquireLive(proxy.source, "DREND.Image");
    if (!source)
        return nullptr;
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(source);
    picture = dynamic_cast<CVXDRImage*>(VXDR_ImageOf(properties, "DREND.Image"));
    if (!picture || (motion && !mlt_properties_get_data(properties, "motion.data", nullptr))) {
        mlt_producer_close(source);
        return nullptr;
    }
    return source;
}

// A picture producer over the live source the argument names, which it
// holds as "_vxdr.source"; null (and nothing held) without one.
struct SProxy {
    SVX_DR_PROXY_ARG arg;
    CVXDRImage* picture = nullptr;
    mlt_producer source = nullptr;
    mlt_producer producer = nullptr;
};
bool NewProxy(mlt_profile profile, const void* arg, VXDRGetFrame getFrame, bool motion, SProxy& proxy)
{
    proxy.source = AcquireSource(arg, proxy.arg, proxy.picture, motion);
    if (!proxy.source)
        return false;
    proxy.producer = VXDR_NewPictureProducer(profile, getFrame);
    if (!proxy.producer) {
        mlt_producer_close(proxy.source);
        return false;
    }
    mlt_properties_set_data(MLT_PRODUCER_PROPERTIES(proxy.producer), "_vxdr.source", proxy.source, 0, nullptr,
                            nullptr);
    return true;
}

void TakeLength(mlt_properties properties, mlt_properties source, int length)
{
    if (length == -1) {
        mlt_properties_set_position(properties, "out", mlt_properties_get_position(source, "out"));
        mlt_properties_set_position(properties, "length", mlt_properties_get_position(source, "length"));
    } else {
        VXDR_SetLength(properties, length);
    }
    mlt_properties_set_int(properties, "unlmt_len", 1);
}

} // namespace

extern "C" {

void* VXDR_ProxyImageProducerInit(mlt_profile profile, mlt_service_type, const char*, const void* arg)
{
    SProxy made;
    if (!NewProxy(profile, arg, VXDR_PictureFrameHook(), false, made))
        return nullptr;
    const SVX_DR_PROXY_ARG& proxy = made.arg;
    CVXDRImage* picture = made.picture;
    mlt_producer producer = made.producer;
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    mlt_properties sourceProperties = MLT_PRODUCER_PROPERTIES(made.source);
    if (proxy.mode == 1 || proxy.mode == 2)
        VXDR_OwnImage(properties, "DREND.Image", new CVXDRWinProxyImg(picture));
    else
        mlt_properties_set_data(properties, "DREND.Image", picture, 0, nullptr, nullptr);
    VXDR_SetPictureProperties(properties, mlt_properties_get(sourceProperties, "resource"), picture->GetOrgSize());
    TakeLength(properties, sourceProperties, proxy.length);
    return producer;
}

void* VXDR_ProxyMotionImageProducerInit(mlt_profile profile, mlt_service_type, const char*, const void* arg)
{
    SProxy made;
    if (!NewProxy(profile, arg, VXDR_MotionFrameHook(), true, made))
        return nullptr;
    const SVX_DR_PROXY_ARG& proxy = made.arg;
    CVXDRImage* picture = made.picture;
    mlt_producer producer = made.producer;
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    mlt_properties sourceProperties = MLT_PRODUCER_PROPERTIES(made.source);
    CVXDRenderImage* image = picture;
    if (proxy.mode == 1 || proxy.mode == 2) {
        image = new CVXDRWinProxyImg(picture);
        VXDR_OwnImage(properties, "DREND.Image", image);
        VXDR_OwnImage(properties, "DREND.BGImage", VXDR_LoadWinImage(nullptr, 0));
        // The source's own motion filter draws this proxy too.
        if (auto filter = static_cast<mlt_filter>(mlt_properties_get_data(sourceProperties, "VXGLVF.Motion", nullptr))) {
            if (mlt_service_attach(MLT_PRODUCER_SERVICE(producer), filter) == 0) {
                mlt_properties_set_data(properties, "_vxdr.shared_motion", filter, 0, nullptr, nullptr);
                mlt_properties_set_data(properties, "VXGLVF.Motion", filter, 0, nullptr, nullptr);
            }
        }
    } else {
        mlt_properties_set_data(properties, "DREND.Image", picture, 0, nullptr, nullptr);
        mlt_properties_set_data(properties, "DREND.BGImage",
                                mlt_properties_get_data(sourceProperties, "DREND.BGImage", nullptr), 0, nullptr,
                                nullptr);
        VXDR_AttachMotionFilter(profile, producer);
    }
    mlt_properties_set_data(properties, "motion.data", mlt_properties_get_data(sourceProperties, "motion.data", nullptr),
                            0, nullptr, nullptr);
    VXDR_SetPictureProperties(properties, mlt_properties_get(sourceProperties, "resource"), image->GetSize());
    TakeLength(properties, sourceProperties, proxy.length);
    mlt_properties_set_int(properties, "clip_option", 1);
    return producer;
}

} // extern "C"
