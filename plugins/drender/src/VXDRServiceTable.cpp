/*
 * Ties each service identifier to the function that creates it, in one constant table that callers
 * walk by pointer and count.
 */
#include "VXDRServices.h"

namespace {

constexpr mlt_service_type kProducer = mlt_service_producer_type;

// The three memory proxies share one init because their sources all keep the same kind of blank
// buffer.
const SVX_DR_SERVICE kServices[] = {
    {kProducer, "VXDRENDER.GPTEXT", VXDR_TextProducerInit},
    {kProducer, "VXDRENDER.GPIMAGE", VXDR_GraphicProducerInit},
    {kProducer, "VXDRENDER", VXDR_ImageProducerInit},
    {kProducer, "VXDRENDER_PROXY", VXDR_ProxyImageProducerInit},
    {kProducer, "VXDRENDER.MTImg", VXDR_MotionImageProducerInit},
    {kProducer, "VXDRENDER_PROXY.MTImg", VXDR_ProxyMotionImageProducerInit},
    {kProducer, "VXDRENDER.Mem", VXDR_MemProducerInit},
    {kProducer, "VXDRENDER_PROXY.Mem", VXDR_ProxyMemProducerInit},
    {kProducer, "VXDRENDER.Color", VXDR_ColorProducerInit},
    {kProducer, "VXDRENDER_PROXY.Color", VXDR_ProxyMemProducerInit},
    {kProducer, "VXDRENDER.Shape", VXDR_ShapeProducerInit},
    {kProducer, "VXDRENDER_PROXY.Shape", VXDR_ProxyMemProducerInit},
    {mlt_service_filter_type, "VXDRENDER.BG", VXDR_BackgroundFilterInit},
};
// Adding or removing a row stops the build until this number follows.
static_assert(sizeof kServices / sizeof kServices[0] == 13, "the module serves thirteen services");

} // namespace

// The table is static, so the caller must not free it.
const SVX_DR_SERVICE* VXDR_ServiceTable(int& count)
{
    count = int(sizeof kServices / sizeof kServices[0]);
    return kServices;
}
