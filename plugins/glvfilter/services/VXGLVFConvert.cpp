// "movit.convert": moves a producer's frames between CPU pictures and the GL
// chain. Into the chain it only records the CPU picture as the chain's input;
// out of it, it renders the frame's pending effects once and hands back a
// picture. Conversions between CPU formats, and every conversion before the
// GL side is ready, go to a CPU converter of MLT ("avcolor_space").
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "VXGLVFChain.h"
#include "VXGLVFChainData.h"
#include "VXGLVFEFData.h"
#include "VXGLVFFFixEffect.h"
#include "VXGLVFFrameKeys.h"
#include "VXGLVFImgData.h"
#include "VXGLVFInput.h"
#include "VXGLVFManager.h"
#include "VXGLVFServiceGlue.h"
#include "VXGLVFServices.h"
#include "VXGLVFTexture.h"
#include "VXGLVFTransfer.h"
#include "VXGLVFYuvPass.h"
#include "VXLog.h"
#include "vxmlcore.h"

namespace {

constexpr const char* kConverter = "CCONVERT";
// The texture path's upload chain and its input record, on the clip's cut parent.
constexpr const char* kModel = "VXGLVF.Model";
constexpr const char* kImageData = "VXGLVF.ImageData";
constexpr const char* kModelCurve = "VXGLVF.ModelCurve"; // the output curve it was made for

bool IsCpuFormat(mlt_image_format format)
{
    return format >= mlt_image_rgb && format <= mlt_image_yuv420p;
}

// The frame's picture moves to the keeper: the frame's image becomes the
// handle -1 while the chain needs the bytes. The keeper owns them with their
// own destructor and frees them when dropped (or with the frame).
bool KeepPicture(mlt_frame frame, const std::string& key, mlt_image_format format, int width, int height)
{
    mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
    int size = 0;
    auto* pixels = static_cast<uint8_t*>(mlt_properties_get_data(properties, "image", &size));
    if (!pixels)
        return false;
    if (mlt_properties_rename(properties, "image", key.c_str()) != 0) {
        // The keeper's name is taken (an earlier entry of this frame): keep a copy.
        const int bytes = VXGLVF_ImageSize(format, width, height);
        auto* copy = static_cast<uint8_t*>(mlt_pool_alloc(bytes));
        if (!copy)
            return false;
        std::memcpy(copy, pixels, static_cast<size_t>(bytes));
        mlt_properties_set_data(properties, key.c_str(), copy, bytes, mlt_pool_release, nullptr);
    }
    mlt_frame_set_image(frame, reinterpret_cast<uint8_t*>(VXGLVF_FRAME_IMAGE), 0, nullptr);
    return true;
}

// False when the frame's picture holds fewer bytes than a picture of its
// format and size: such a picture is refused, never read past. A picture
// whose size its maker did not say is taken as whole.
bool WholePicture(mlt_frame frame, const uint8_t* image, mlt_image_format format, int width, int height)
{
    int size = 0;
    const void* pixels = mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), "image", &size);
    if (!image || width <= 0 || height <= 0)
        return false;
    if (pixels != image || size <= 0)
        return true;
    return size >= VXGLVF_ImageSize(format, width, height);
}

int IntoChain(mlt_frame frame, uint8_t** image, mlt_image_format* format, mlt_producer parent, int width, int height)
{
    mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
    if (!WholePicture(frame, *image, *format, width, height)) {
        VXGLVF_LogOnce("movit.convert", "GL effects: \"%s\" refused a picture shorter than its size");
        return 1;
    }
    CVXGLVFImgData* record = VXGLVF_CreateImgData(nullptr, properties, *format, width, height);
    if (!record && *format != mlt_image_rgba) {
        // A format the chain cannot upload enters as RGBA.
        if (VXGLVF_CPUConvert(frame, image, format, mlt_image_rgba) == 0)
            record = VXGLVF_CreateImgData(nullptr, properties, *format, width, height);
    }
    const std::string key = VXGLVF_KeeperKey(parent);
    if (!record || key.empty() || !KeepPicture(frame, key, *format, width, height)) {
        delete record;
        return 1;
    }
    VXGLVF_SetImgData(MLT_PRODUCER_PROPERTIES(parent), frame, record);
    // The chain reads blue-first bytes in their order and gives red-first
    // pictures: the frame no longer asks anyone to turn them (a second turn
    // put blue where red belongs). The kept bytes still lie as they came.
    if (mlt_properties_get_int(properties, "rgb_corder")) {
        mlt_properties_set_int(properties, "rgb_corder", 0);
        mlt_properties_set_int(properties, VXGLVF_KEPT_BLUE_FIRST, 1);
    }
    *image = reinterpret_cast<uint8_t*>(VXGLVF_FRAME_IMAGE);
    return 0;
}

// A transparent picture of the size asked for, in the format wanted: a
// handle must never reach a reader of bytes, nor a picture of another size.
// 1 (and nothing changed) without a size or memory.
int BlankPicture(mlt_frame frame, uint8_t** image, mlt_image_format* current, mlt_image_format wanted, int width,
                 int height)
{
    if (width <= 0 || height <= 0)
        return 1;
    const int bytes = width * height * 4;
    auto* blank = static_cast<uint8_t*>(mlt_pool_alloc(bytes));
    if (!blank)
        return 1;
    std::memset(blank, 0, static_cast<size_t>(bytes));
    mlt_frame_set_image(frame, blank, bytes, mlt_pool_release);
    // The frame says the blank's size (an output's, for a rectangle), which
    // the converter reads.
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "width", width);
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "height", height);
    *image = blank;
    *current = mlt_image_rgba;
    return wanted == mlt_image_rgba ? 0 : VXGLVF_CPUConvert(frame, image, current, wanted);
}

// The texture a frame names for itself ("movit.convert.texture", a chain
// texture, with "movit.convert.use_texture"): handed out as it is, unrendered.
bool GivenTexture(mlt_frame frame, uint8_t** image)
{
    mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
    auto* texture =
        static_cast<CVXGLVFTexture*>(mlt_properties_get_data(properties, "movit.convert.texture", nullptr));
    if (!texture || !mlt_properties_get_int(properties, "movit.convert.use_texture"))
        return false;
    *image = reinterpret_cast<uint8_t*>(&texture->m_nName);
    mlt_frame_set_image(frame, *image, 0, nullptr);
    return true;
}

// The clip's upload chain (its picture as the one input, then the output
// flip), kept on the cut parent and made anew when the picture's size or
// format or the output curve changes; null when it cannot be made. Manager
// mutex held, context current.
CVXGLVFChain* UploadChain(CVXGLVFManager* manager, mlt_producer parent, mlt_frame frame, mlt_image_format format,
                          int width, int height, CVXGLVFImgData** record)
{
    mlt_properties props = MLT_PRODUCER_PROPERTIES(parent);
    auto* chain = static_cast<CVXGLVFChain*>(mlt_properties_get_data(props, kModel, nullptr));
    auto* data = static_cast<CVXGLVFImgData*>(mlt_properties_get_data(props, kImageData, nullptr));
    const int curve = VXGLVF_PeekOutputTransfer(MLT_FRAME_PROPERTIES(frame));
    if (chain && data && data->GetWidth() == width && data->GetHeight() == height && data->GetFormat() == format &&
        mlt_properties_get_int(props, kModelCurve) == curve) {
        *record = data;
        return chain;
    }
    // The record first: its input belongs to the chain.
    mlt_properties_set_data(props, kImageData, nullptr, 0, nullptr, nullptr);
    mlt_properties_set_data(props, kModel, nullptr, 0, nullptr, nullptr);
    std::unique_ptr<CVXGLVFImgData> fresh(
        VXGLVF_CreateImgData(nullptr, MLT_FRAME_PROPERTIES(frame), format, width, height));
    if (!fresh)
        return nullptr;
    auto model = std::make_unique<CVXGLVFChain>(static_cast<float>(width), static_cast<float>(height),
                                                manager->GetRendPool(), manager->GetProgramCache());
    CVXGLVFInput* input = fresh->GiveInputToChain();
    if (!input || !model->AddInput(input))
        return nullptr;
    model->AddOutputEffect(new CVXGLVFFFixEffect(CVXGLVFFFixEffect::kFlipVertical));
    const auto* region = static_cast<const STVXGLVF_RECT*>(
        mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), "rf_rect", nullptr));
    if (!model->SetOutput(VXGLVF_GetOutputTransfer(MLT_FRAME_PROPERTIES(frame)), region)) {
        VXI_LogOut(EVX_LOG_ERROR, "movit.convert: the upload chain for textures cannot be built");
        return nullptr;
    }
    chain = model.release();
    *record = fresh.release();
    mlt_properties_set_data(props, kModel, chain, 0, VXGLVF_DeleteChain, nullptr);
    mlt_properties_set_int(props, kModelCurve, curve);
    // Unlike the chain, the record has a destructor here too, so that it
    // goes with the producer.
    mlt_properties_set_data(props, kImageData, *record, 0, VXGLVF_DeleteInContext<CVXGLVFImgData>, nullptr);
    return chain;
}

// A CPU picture of format *current into a texture of width x height through
// the clip's upload chain. Manager mutex held, context current.
int IntoTexture(CVXGLVFManager* manager, mlt_frame frame, mlt_producer parent, uint8_t** image,
                mlt_image_format* current, int width, int height)
{
    if (GivenTexture(frame, image)) {
        *current = mlt_image_opengl_texture;
        return 0;
    }
    CVXGLVFImgData* record = nullptr;
    CVXGLVFChain* chain = UploadChain(manager, parent, frame, *current, width, height, &record);
    if (!chain || !*image)
        return 1;
    record->SetImage(*image, VXGLVF_PictureSerial(MLT_FRAME_PROPERTIES(frame), *image));
    return VXGLVF_RenderChain(manager, chain, frame, current, mlt_image_opengl_texture, width, height, image);
}

// An RGBA picture of width x height scaled bilinearly to a new block of
// toWidth x toHeight from MLT's pool; null without memory.
uint8_t* ScaledRGBA(const uint8_t* pixels, int width, int height, int toWidth, int toHeight)
{
    const int bytes = mlt_image_format_size(mlt_image_rgba, toWidth, toHeight, nullptr);
    auto* scaled = static_cast<uint8_t*>(mlt_pool_alloc(bytes));
    if (!scaled)
        return nullptr;
    const double xStep = double(width) / toWidth;
    const double yStep = double(height) / toHeight;
    for (int y = 0; y < toHeight; ++y) {
        const double sy = std::clamp((y + 0.5) * yStep - 0.5, 0.0, double(height - 1));
        const int y0 = int(sy);
        const int y1 = std::min(y0 + 1, height - 1);
        const double fy = sy - y0;
        uint8_t* out = scaled + size_t(y) * toWidth * 4;
        for (int x = 0; x < toWidth; ++x) {
            const double sx = std::clamp((x + 0.5) * xStep - 0.5, 0.0, double(width - 1));
            const int x0 = int(sx);
            const int x1 = std::min(x0 + 1, width - 1);
            const double fx = sx - x0;
            const uint8_t* a = pixels + (size_t(y0) * width + x0) * 4;
            const uint8_t* b = pixels + (size_t(y0) * width + x1) * 4;
            const uint8_t* c = pixels + (size_t(y1) * width + x0) * 4;
            const uint8_t* d = pixels + (size_t(y1) * width + x1) * 4;
            for (int k = 0; k < 4; ++k) {
                const double top = a[k] + (b[k] - a[k]) * fx;
                const double bottom = c[k] + (d[k] - c[k]) * fx;
                out[x * 4 + k] = uint8_t(std::lrint(top + (bottom - top) * fy));
            }
        }
    }
    return scaled;
}

// The frame's CPU picture (*image, format *current) at its own size
// (pictureWidth x pictureHeight) brought to width x height as RGBA; the frame
// then holds the new picture at that size.
int ToPromisedSize(mlt_frame frame, uint8_t** image, mlt_image_format* current, int pictureWidth,
                   int pictureHeight, int width, int height)
{
    mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
    if (pictureWidth <= 0 || pictureHeight <= 0 || !IsCpuFormat(*current))
        return 1;
    // The converter reads the frame's size: the picture's own while it converts.
    mlt_properties_set_int(properties, "width", pictureWidth);
    mlt_properties_set_int(properties, "height", pictureHeight);
    int result = *current == mlt_image_rgba ? 0 : VXGLVF_CPUConvert(frame, image, current, mlt_image_rgba);
    uint8_t* scaled = result == 0 && *current == mlt_image_rgba
                          ? ScaledRGBA(*image, pictureWidth, pictureHeight, width, height)
                          : nullptr;
    mlt_properties_set_int(properties, "width", width);
    mlt_properties_set_int(properties, "height", height);
    if (!scaled)
        return 1;
    mlt_frame_set_image(frame, scaled, mlt_image_format_size(mlt_image_rgba, width, height, nullptr), mlt_pool_release);
    *image = scaled;
    return 0;
}

} // namespace

int VXGLVF_ConvertImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, mlt_image_format wanted,
                        int region)
{
    if (*format == wanted)
        return 0;
    CVXGLVFManager* manager = VXGLVF_ReadyManager();
    if (!manager)
        return VXGLVF_CPUConvert(frame, image, format, wanted);
    mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
    // A CPU format is always converted, also below a resize ("vxglvf_wait"):
    // the service asking may read the bytes (MLT's composite does), and a
    // chain handle is no picture.
    if (*format != VXGLVF_FORMAT_CHAIN && wanted != VXGLVF_FORMAT_CHAIN && wanted != mlt_image_opengl_texture)
        return VXGLVF_CPUConvert(frame, image, format, wanted);
    mlt_producer parent = VXGLVF_ClipParent(frame);
    if (!parent)
        return 1;
    const bool useRegion = region && mlt_properties_get_data(properties, "rf_rect", nullptr);
    const int width = mlt_properties_get_int(properties, useRegion ? "out_width" : "width");
    const int height = mlt_properties_get_int(properties, useRegion ? "out_height" : "height");

    int result = 1;
    mlt_image_format current = *format;
    if (wanted == mlt_image_opengl_texture && *format != VXGLVF_FORMAT_CHAIN) {
        CVXGLVFContextLock hold(manager);
        CVXGLVFClipLock clip(frame);
        result = IntoTexture(manager, frame, parent, image, &current, width, height);
    } else if (*format != VXGLVF_FORMAT_CHAIN) {
        CVXGLVFContextLock hold(manager);
        CVXGLVFClipLock clip(frame);
        result = IntoChain(frame, image, &current, parent, width, height);
    } else if (*image == reinterpret_cast<uint8_t*>(VXGLVF_FRAME_IMAGE)) {
        // No GL filter above the picture: back to the CPU from its own format.
        const std::string key = VXGLVF_KeeperKey(parent);
        void* pixels = nullptr;
        int pictureWidth = 0;
        int pictureHeight = 0;
        {
            CVXGLVFContextLock hold(manager);
            CVXGLVFClipLock clip(frame);
            CVXGLVFImgData* record = VXGLVF_TakeImgData(nullptr, MLT_PRODUCER_PROPERTIES(parent), frame);
            if (!record) {
                // The handle is no picture: nothing is left to read.
                *image = nullptr;
                mlt_frame_set_image(frame, nullptr, 0, nullptr);
                return 1;
            }
            current = static_cast<mlt_image_format>(record->GetFormat());
            pictureWidth = record->GetWidth();
            pictureHeight = record->GetHeight();
            delete record;
            pixels = mlt_properties_get_data(properties, key.c_str(), nullptr);
        }
        if (!pixels)
            return 1;
        *image = static_cast<uint8_t*>(pixels);
        // The frame shows its own picture again (the keeper still owns it),
        // in its own colour order.
        mlt_frame_set_image(frame, *image, 0, nullptr);
        if (mlt_properties_get_int(properties, VXGLVF_KEPT_BLUE_FIRST)) {
            mlt_properties_set_int(properties, "rgb_corder", 1);
            mlt_properties_set_int(properties, VXGLVF_KEPT_BLUE_FIRST, 0);
        }
        // A normaliser above may have promised the frame another size than
        // the picture kept here (its pass did not reach the chain): the
        // picture is drawn to the promised size, never handed out under it.
        // Only a chain draws into an output's rectangle (a texture's upload
        // chain): a CPU picture keeps the frame's size, and the tractor
        // letter-boxes it (scaled to the output, it filled the bars).
        const bool texture = wanted == mlt_image_opengl_texture;
        const int toWidth = useRegion && !texture ? mlt_properties_get_int(properties, "width") : width;
        const int toHeight = useRegion && !texture ? mlt_properties_get_int(properties, "height") : height;
        const bool resized = pictureWidth != toWidth || pictureHeight != toHeight;
        if (resized &&
            ToPromisedSize(frame, image, &current, pictureWidth, pictureHeight, toWidth, toHeight) != 0) {
            // Nothing is left to read rather than a picture of another size.
            *image = nullptr;
            mlt_frame_set_image(frame, nullptr, 0, nullptr);
            return 1;
        } else if (texture) {
            // A texture comes from the clip's upload chain, as for a CPU picture.
            CVXGLVFContextLock hold(manager);
            CVXGLVFClipLock clip(frame);
            result = IntoTexture(manager, frame, parent, image, &current, width, height);
        } else {
            result = current == wanted ? 0 : VXGLVF_CPUConvert(frame, image, &current, wanted);
        }
        // The keeper goes only when the conversion made a new picture.
        if (result == 0 && *image != pixels)
            mlt_properties_set_data(properties, key.c_str(), nullptr, 0, nullptr, nullptr);
    } else if (!VXGLVF_IsChainPicture(frame, *image, *format)) {
        // Bytes under the chain format (MLT's test card, a picture left on
        // the frame after its handle went) are no service to walk.
        VXGLVF_LogOnce("movit.convert", "GL effects: \"%s\" was given a picture that is no chain handle");
        result = BlankPicture(frame, image, &current, wanted, width, height);
    } else {
        auto service = reinterpret_cast<mlt_service>(*image);
        CVXGLVFContextLock hold(manager);
        CVXGLVFClipLock clip(frame);
        // A frame the player will not show has read its inputs already.
        const bool skip = mlt_properties_get_int(properties, VXGLVF_SKIP_DRAW) != 0;
        CVXGLVFEFData* data = skip ? nullptr : VXGLVF_GetChainData(manager, service, frame);
        if (data) {
            // Also a chain that cannot draw takes the frame's values, which
            // its effects report.
            VXGLVF_UpdateNodes(data, service, frame);
            if (!VXGLVF_ChainFailed(data->GetChain()))
                result = VXGLVF_RenderChain(manager, data->GetChain(), frame, &current, wanted, width, height, image);
        }
        VXGLVF_ReleaseSources(service, frame);
        // A chain that cannot render (a source not in the pack, a failed
        // target) gives a transparent picture of the size asked for, never a
        // handle; the frame says it was not drawn, so that the engine tells
        // the host instead of showing it as the picture.
        if (result != 0) {
            if (!skip)
                VXGLVF_NoteUndrawn(manager, frame);
            result = BlankPicture(frame, image, &current, wanted, width, height);
            if (skip && result == 0)
                mlt_properties_set_int(properties, VXGLVF_SKIP_DRAW, 2);
        }
        if (result == 0 && useRegion) {
            // Drawn into the rectangle of the output: the picture now has its size.
            mlt_properties_set_int(properties, "width", width);
            mlt_properties_set_int(properties, "height", height);
        }
    }
    if (result != 0 && current == VXGLVF_FORMAT_CHAIN) {
        *image = nullptr;
        mlt_frame_set_image(frame, nullptr, 0, nullptr);
    }
    // A failed conversion leaves the format as it was.
    if (result == 0) {
        *format = current == VXGLVF_FORMAT_CHAIN || IsCpuFormat(current) || current == mlt_image_opengl_texture
                      ? (*image == reinterpret_cast<uint8_t*>(VXGLVF_FRAME_IMAGE) ? VXGLVF_FORMAT_CHAIN : current)
                      : current;
        mlt_properties_set_int(properties, "format", *format);
    }
    return result;
}

namespace {

int ConvertFrameImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, mlt_image_format wanted)
{
    return VXGLVF_ConvertImage(frame, image, format, wanted, 0);
}

int ConvertRegionImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, mlt_image_format wanted)
{
    return VXGLVF_ConvertImage(frame, image, format, wanted, 1);
}

mlt_frame ConvertProcess(mlt_filter filter, mlt_frame frame)
{
    mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
    if (mlt_properties_get_int(properties, "colorspace") <= 0) {
        mlt_profile profile = mlt_service_profile(MLT_FILTER_SERVICE(filter));
        if (profile)
            mlt_properties_set_int(properties, "colorspace", profile->colorspace);
    }
    frame->convert_image = ConvertFrameImage;
    vxmlcore_frame_set_region_hook(frame, ConvertRegionImage);
    auto converter = static_cast<mlt_filter>(
        mlt_properties_get_data(MLT_FILTER_PROPERTIES(filter), kConverter, nullptr));
    if (converter) {
        mlt_properties_inc_ref(MLT_FILTER_PROPERTIES(converter));
        mlt_properties_set_data(properties, kConverter, converter, 0,
                                reinterpret_cast<mlt_destructor>(mlt_filter_close), nullptr);
    }
    return frame;
}

} // namespace

void* VXGLVF_ConvertFilterInit(mlt_profile profile, mlt_service_type, const char*, const void*)
{
    mlt_filter filter = VXGLVF_NewServiceFilter();
    if (!filter)
        return nullptr;
    mlt_filter converter = mlt_factory_filter(profile, "avcolor_space", nullptr);
    if (!converter)
        converter = mlt_factory_filter(profile, "imageconvert", nullptr);
    if (converter) {
        mlt_properties_set_int(MLT_FILTER_PROPERTIES(converter), "_loader", 1);
        mlt_properties_set_data(MLT_FILTER_PROPERTIES(filter), kConverter, converter, 0,
                                reinterpret_cast<mlt_destructor>(mlt_filter_close), nullptr);
    } else {
        VXI_LogOut(EVX_LOG_WARNING, "movit.convert: no CPU converter; CPU conversions will fail");
    }
    filter->process = ConvertProcess;
    return filter;
}
