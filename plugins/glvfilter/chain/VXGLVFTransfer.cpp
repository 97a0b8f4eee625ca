/*
 * Turns the transfer a consumer asks for into a gamma curve by searching one small table, first by
 * number and then by name. Both entry points share that search and fall back to sRGB when it finds
 * no row; they differ only in that one also writes the row's number back to the properties.
 */
#include "VXGLVFTransfer.h"

#include <cstring>

#include <framework/mlt.h>

#include "VXGLVFEffect.h"

namespace {

// Transfer characteristic numbers of FFmpeg.
struct TransferRow {
    int number;
    const char* name;
    int curve;
};

constexpr TransferRow kTransfers[] = {
    {1, "bt709", VXGLVF_GAMMA_REC709},
    {6, "smpte170m", VXGLVF_GAMMA_REC709},
    {8, "linear", VXGLVF_GAMMA_LINEAR},
    {14, "bt2020_10bit", VXGLVF_GAMMA_REC709},
    {15, "bt2020_12bit", VXGLVF_GAMMA_REC2020_12},
};

int Answer(mlt_properties properties, const TransferRow& row)
{
    mlt_properties_set_int(properties, "color_trc", row.number);
    return row.curve;
}

} // namespace

namespace {

const TransferRow* FindTransfer(mlt_properties properties)
{
    if (!properties)
        return nullptr;
    // A name such as "linear" reads as the number 0, which no row has, so it falls through to the
    // text compare below.
    const int number = mlt_properties_get_int(properties, "consumer.color_trc");
    for (const TransferRow& row : kTransfers)
        if (row.number == number)
            return &row;
    const char* text = mlt_properties_get(properties, "consumer.color_trc");
    if (text)
        for (const TransferRow& row : kTransfers)
            if (std::strcmp(row.name, text) == 0)
                return &row;
    return nullptr;
}

} // namespace

int VXGLVF_GetOutputTransfer(mlt_properties properties)
{
    const TransferRow* row = FindTransfer(properties);
    return row ? Answer(properties, *row) : VXGLVF_GAMMA_SRGB;
}

int VXGLVF_PeekOutputTransfer(mlt_properties properties)
{
    const TransferRow* row = FindTransfer(properties);
    return row ? row->curve : VXGLVF_GAMMA_SRGB;
}
