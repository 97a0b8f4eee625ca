/*
 * Finds a hardware decoder for H.264 by checking, row by row, that the decoder supports the device
 * type and that such a device really opens on this machine, stopping at the first success.
 */
#include "VXH264Probe.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/buffer.h>
}

#include "VXLog.h"

const SVX_HWDECODE_ROW g_vxH264DecodeRows[3] = {
    {AV_HWDEVICE_TYPE_CUDA, AV_PIX_FMT_CUDA, "cuda"},
    {AV_HWDEVICE_TYPE_D3D11VA, AV_PIX_FMT_D3D11, "d3d11va"},
    {AV_HWDEVICE_TYPE_DXVA2, AV_PIX_FMT_DXVA2_VLD, "dxva2"},
};

namespace {

bool HasConfig(const AVCodec* decoder, const SVX_HWDECODE_ROW& row)
{
    // FFmpeg lists the configurations by index and answers null past the last one, which ends the
    // loop.
    for (int i = 0;; ++i) {
        const AVCodecHWConfig* config = avcodec_get_hw_config(decoder, i);
        if (!config)
            return false;
        // methods is a bit mask. The device-context method is required because the probe opens its
        // device as such a context.
        if ((config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX) &&
            config->device_type == row.deviceType && config->pix_fmt == row.pixelFormat)
            return true;
    }
}

} // namespace

const char* VXEG_ProbeH264Decoder(const SVX_HWDECODE_ROW* rows, int count)
{
    const AVCodec* decoder = avcodec_find_decoder(AV_CODEC_ID_H264);
    if (!decoder || !rows)
        return nullptr;
    for (int i = 0; i < count; ++i) {
        if (!HasConfig(decoder, rows[i]))
            continue;
        AVBufferRef* device = nullptr;
        // A negative result means the device did not open; device is then null, which
        // av_buffer_unref accepts.
        const int result = av_hwdevice_ctx_create(&device, rows[i].deviceType, rows[i].name, nullptr, 0);
        // The device only answers the question; nothing keeps it.
        av_buffer_unref(&device);
        if (result >= 0)
            return rows[i].name;
    }
    VXI_LogOut(EVX_LOG_INFO, "engine: no hardware H.264 decoder; the preview stays at the software size");
    return nullptr;
}
