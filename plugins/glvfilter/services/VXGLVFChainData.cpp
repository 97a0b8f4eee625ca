/*
 * Keeps a built GL chain on each service and reuses it for as long as a text describing the
 * frame's tree of effects and pictures stays the same. VXGLVF_GetChainData writes that text, then
 * either drops the frame's pending objects or builds new nodes from them. VXGLVF_UpdateNodes
 * brings a chain to the current frame and must run before the render when a chain is reused.
 * VXGLVF_RenderChain draws it and delivers the wanted pixel format. VXGLVF_ReleaseSources takes
 * the tree off the frame, so it comes after every other walk over that tree.
 */
#include "VXGLVFChainData.h"

#include <cinttypes>
#include <cstdio>
#include <memory>

#include "VXGLVFChain.h"
#include "VXGLVFEFData.h"
#include "VXGLVFFFixEffect.h"
#include "VXGLVFFrameKeys.h"
#include "VXGLVFImgData.h"
#include "VXGLVFInput.h"
#include "VXGLVFManager.h"
#include "VXGLVFRendPool.h"
#include "VXGLVFRender.h"
#include "VXGLVFServiceGlue.h"
#include "VXGLVFTransfer.h"
#include "VXGLVFYuvRepack.h"
#include "VXLog.h"

namespace {

// Property of the service that owns the kept record. Setting it again makes MLT run the destructor
// of the record it replaces.
constexpr const char* kChainData = "VXGLVF_OBJ_EFData";

// A handle is either this marker or an mlt_service. Each walk over the tree has to test for the
// marker before it casts, since the marker is not a service.
bool IsFrameImage(void* handle)
{
    return handle == VXGLVF_FRAME_IMAGE;
}

mlt_properties ParentProperties(mlt_frame frame)
{
    mlt_producer parent = VXGLVF_ClipParent(frame);
    return parent ? MLT_PRODUCER_PROPERTIES(parent) : nullptr;
}

// Second half of an effect's key beside its service, so that one service met on frames of two
// clips gives two separate entries. Null without a frame or a producer.
mlt_properties ClipProperties(mlt_frame frame)
{
    mlt_producer producer = frame ? mlt_frame_get_original_producer(frame) : nullptr;
    return producer ? MLT_PRODUCER_PROPERTIES(producer) : nullptr;
}

// Looks without taking: the sources stay on the frame, because describing, building and updating
// each walk the same tree in turn.
STVXGLVF_EF_SOURCE* PeekSources(mlt_properties service, mlt_frame frame)
{
    const std::string key = VXGLVF_MakeKey("VXGLVF_OBJ_EFSource", service);
    return key.empty() ? nullptr
                       : static_cast<STVXGLVF_EF_SOURCE*>(
                             mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), key.c_str(), nullptr));
}

// Calls visit(handle, frame) for every input of service on frame, first
// input first.
template <class Visit>
void ForEachInput(mlt_properties service, mlt_frame frame, Visit visit)
{
    STVXGLVF_EF_SOURCE* sources = PeekSources(service, frame);
    if (!sources)
        return;
    // The first input lies on the service's own frame; each further one brings its own frame,
    // which has to go along with its handle.
    visit(sources->hFirst, frame);
    for (int i = 0; i < sources->nCount && sources->pInputs; ++i)
        visit(sources->pInputs[i].hImage, sources->pInputs[i].hFrame);
}

// Works depth first and moves the frame's pending objects into the chain's record. Null means that
// this node could not be made; only a null for the root fails the whole build, as a missing input
// is merely left unconnected.
CVXGLVFNode* BuildNodes(void* handle, mlt_frame frame, CVXGLVFEFData* data)
{
    CVXGLVFChain* chain = data->GetChain();
    if (IsFrameImage(handle)) {
        mlt_properties parent = ParentProperties(frame);
        CVXGLVFImgData* record = VXGLVF_TakeImgData(nullptr, parent, frame);
        CVXGLVFInput* input = record ? record->GiveInputToChain() : nullptr;
        if (!input) {
            // Reached with a null record too, where delete does nothing. A record that yields no
            // input is of no use and has not been stored yet, so it is freed here.
            delete record;
            return nullptr;
        }
        CVXGLVFNode* node = chain->AddInput(input);
        // VXGLVF_UpdateNodes looks the record up with the same pair of clip parent and
        // "frm_order"; change both places together, or new pictures no longer find their input.
        data->SetImage({parent, mlt_properties_get_int(MLT_FRAME_PROPERTIES(frame), "frm_order")}, record);
        return node;
    }
    mlt_properties service = MLT_SERVICE_PROPERTIES(static_cast<mlt_service>(handle));
    CVXGLVFEffect* effect = VXGLVF_TakeEffect(service, frame);
    if (!effect)
        return nullptr;
    std::vector<CVXGLVFNode*> inputs;
    ForEachInput(service, frame, [&](void* input, mlt_frame inputFrame) {
        inputs.push_back(BuildNodes(input, inputFrame, data));
    });
    data->SetEffect({service, ClipProperties(frame)}, effect);
    // Inputs were built above, so they enter the chain before the effect that consumes them; the
    // connections follow once both ends exist.
    CVXGLVFNode* node = chain->AddEffect(effect);
    for (CVXGLVFNode* input : inputs)
        if (input && node)
            CVXGLVFNode::Connect(input, node);
    return node;
}

// The counterpart of BuildNodes for a chain that is not built: it takes each pending object off
// the frame and deletes it. Objects already taken by a build that stopped halfway are no longer
// pending, so it can also clean up after one.
void DiscardPending(void* handle, mlt_frame frame)
{
    if (IsFrameImage(handle)) {
        delete VXGLVF_TakeImgData(nullptr, ParentProperties(frame), frame);
        return;
    }
    mlt_properties service = MLT_SERVICE_PROPERTIES(static_cast<mlt_service>(handle));
    delete VXGLVF_TakeEffect(service, frame);
    ForEachInput(service, frame, [](void* input, mlt_frame inputFrame) { DiscardPending(input, inputFrame); });
}

// The frame's pending effects put their own values back into their
// services' stores, which the chain's effects read in RefreshParams: between
// this frame's get-image and its render another thread's frame through the
// same service (a preview beside a frame taken from the clip) may have
// written its own there. Manager mutex held.
void PublishPending(void* handle, mlt_frame frame)
{
    if (IsFrameImage(handle) || !handle || !frame)
        return;
    mlt_properties service = MLT_SERVICE_PROPERTIES(static_cast<mlt_service>(handle));
    ForEachInput(service, frame, [](void* input, mlt_frame inputFrame) { PublishPending(input, inputFrame); });
    const std::string key = VXGLVF_MakeKey("VXGLVF_OBJ_Effect", service);
    if (key.empty())
        return;
    if (auto* effect = static_cast<CVXGLVFEffect*>(
            mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), key.c_str(), nullptr)))
        effect->PublishParams();
}

} // namespace

// The key under which a clip's CPU picture hangs on a frame. It can be empty, which callers check
// before using it as a property name.
std::string VXGLVF_KeeperKey(mlt_producer cutParent)
{
    return VXGLVF_MakeKey("VXGLVF_OBJ_DPtr", cutParent ? MLT_PRODUCER_PROPERTIES(cutParent) : nullptr);
}

// Appends a text that changes whenever the chain must be rebuilt. For a service with id 7 over one
// 1920x1080 picture of format F at 25/1 it gives "([p](1920x1080:F(25/1)))(7)", p being the
// producer's address. Disabling the service turns "(7)" into "(7d)", and variant 2 then makes it
// "(7d_2)". The brackets keep nested inputs apart.
void VXGLVF_DescribeChain(void* handle, mlt_frame frame, std::string& text)
{
    char part[96];
    if (IsFrameImage(handle)) {
        mlt_producer producer = frame ? mlt_frame_get_original_producer(frame) : nullptr;
        std::snprintf(part, sizeof part, "[%p](", static_cast<void*>(producer));
        text += part;
        // The format too: a kept chain's input reads its bytes as the format
        // it was made for.
        if (CVXGLVFImgData* record = VXGLVF_FindImgData(ParentProperties(frame), frame)) {
            std::snprintf(part, sizeof part, "%dx%d:%d", record->GetWidth(), record->GetHeight(), record->GetFormat());
            text += part;
        }
        mlt_profile profile = producer ? mlt_service_profile(MLT_PRODUCER_SERVICE(producer)) : nullptr;
        if (profile) {
            std::snprintf(part, sizeof part, "(%d/%d)", profile->frame_rate_num, profile->frame_rate_den);
            text += part;
        }
        text += ')';
        return;
    }
    mlt_properties service = MLT_SERVICE_PROPERTIES(static_cast<mlt_service>(handle));
    STVXGLVF_EF_SOURCE* sources = PeekSources(service, frame);
    text += '(';
    if (sources)
        VXGLVF_DescribeChain(sources->hFirst, frame, text);
    text += ')';
    for (int i = 0; sources && i < sources->nCount && sources->pInputs; ++i) {
        text += '(';
        VXGLVF_DescribeChain(sources->pInputs[i].hImage, sources->pInputs[i].hFrame, text);
        text += ')';
    }
    text += '(';
    const char* id = mlt_properties_get(service, "_unique_id");
    text += id ? id : "";
    if (mlt_properties_get_int(service, "disable"))
        text += 'd';
    const std::string key = VXGLVF_MakeKey("VXGLVF_OBJ_Effect", service);
    auto* effect = key.empty() ? nullptr
                               : static_cast<CVXGLVFEffect*>(
                                     mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), key.c_str(), nullptr));
    if (effect && effect->GetVariant() != 0) {
        std::snprintf(part, sizeof part, "_%d", effect->GetVariant());
        text += part;
    }
    text += ')';
}

// Returns the record owned by the service, or null if the root cannot be built. Call it with the
// manager mutex held, since it publishes parameters. A reused chain comes back without the frame's
// pictures and parameters; a new one has them already.
CVXGLVFEFData* VXGLVF_GetChainData(CVXGLVFManager* manager, mlt_service service, mlt_frame frame)
{
    mlt_properties properties = MLT_SERVICE_PROPERTIES(service);
    PublishPending(service, frame);
    std::string text;
    VXGLVF_DescribeChain(service, frame, text);
    // The output rectangle and curve are compiled into the chain: another
    // one builds anew (a frame picture encodes BT.709 where a rendered effect
    // tile encodes sRGB through the same filter).
    const int curve = VXGLVF_PeekOutputTransfer(MLT_FRAME_PROPERTIES(frame));
    char part[64];
    std::snprintf(part, sizeof part, "<%d>", curve);
    text += part;
    // A preview's chain may draw some effects more cheaply; an export's
    // frames build their own.
    const bool preview = VXGLVF_ExportState() == 0;
    if (!preview)
        text += "<export>";
    // Without a rectangle nothing is added, so a chain for the full picture and one for a
    // rectangle never share a text; the second ends in, say, "[0,0,640,360]".
    if (const auto* region = static_cast<const STVXGLVF_RECT*>(
            mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), "rf_rect", nullptr))) {
        std::snprintf(part, sizeof part, "[%d,%d,%d,%d]", region->left, region->top, region->right, region->bottom);
        text += part;
    }
    auto* data = static_cast<CVXGLVFEFData*>(mlt_properties_get_data(properties, kChainData, nullptr));
    if (data && data->GetDescription() == text) {
        // The kept chain has effects and inputs of its own, so the ones made for this frame are
        // surplus and are freed at once.
        DiscardPending(service, frame);
        return data;
    }
    mlt_profile profile = mlt_service_profile(service);
    // Without a profile the aspect falls back to 1:1.
    const float aspectA = profile ? static_cast<float>(profile->display_aspect_num) : 1.0f;
    const float aspectB = profile ? static_cast<float>(profile->display_aspect_den) : 1.0f;
    auto record = std::make_unique<CVXGLVFEFData>(
        text, std::make_unique<CVXGLVFChain>(aspectA, aspectB, manager->GetRendPool(), manager->GetProgramCache()));
    record->GetChain()->SetPreview(preview);
    if (!BuildNodes(service, frame, record.get())) {
        VXI_LogOut(EVX_LOG_ERROR, "GL effects: the chain %s cannot be built", text.c_str());
        // Frees what the build left pending; the half-built record goes with its unique_ptr. The
        // service keeps its former record, and as that has another text, the next such frame tries
        // to build again.
        DiscardPending(service, frame);
        return nullptr;
    }
    VXGLVF_UpdateNodes(record.get(), service, frame);
    CVXGLVFChain* chain = record->GetChain();
    // OpenGL counts rows from the bottom, a picture in memory from the top. The flip is added
    // after the whole tree, so the effects before it are not affected.
    chain->AddOutputEffect(new CVXGLVFFFixEffect(CVXGLVFFFixEffect::kFlipVertical));
    const auto* region = static_cast<const STVXGLVF_RECT*>(
        mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), "rf_rect", nullptr));
    // Kept also when it fails, so that it is built (and reported) once; its
    // frames are then not drawn (VXGLVF_ChainFailed).
    if (!chain->SetOutput(VXGLVF_GetOutputTransfer(MLT_FRAME_PROPERTIES(frame)), region))
        VXI_LogOut(EVX_LOG_ERROR, "GL effects: the chain %s cannot be finalised; its frames are not drawn",
                   text.c_str());
    data = record.release();
    mlt_properties_set_data(properties, kChainData, data, 0, VXGLVF_DeleteInContext<CVXGLVFEFData>, nullptr);
    return data;
}

// A chain that was never finalised counts as failed too, not just one that carries the failed
// flag, and so does no chain at all.
bool VXGLVF_ChainFailed(const CVXGLVFChain* chain)
{
    return !chain || (chain->GetFlags() & CVXGLVFChain::kFailed) || !(chain->GetFlags() & CVXGLVFChain::kFinalized);
}

void VXGLVF_NoteUndrawn(CVXGLVFManager* manager, mlt_frame frame)
{
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), VXGLVF_UNDRAWN, 1);
    if (manager)
        manager->NoteUndrawnFrame();
}

// Walks the tree with the keys BuildNodes stored, inputs before the effect that uses them. An
// entry that is not found is skipped, and a frame without pixels leaves the input's earlier
// picture in place.
void VXGLVF_UpdateNodes(CVXGLVFEFData* data, void* handle, mlt_frame frame)
{
    if (IsFrameImage(handle)) {
        mlt_producer parent = VXGLVF_ClipParent(frame);
        mlt_properties parentProps = parent ? MLT_PRODUCER_PROPERTIES(parent) : nullptr;
        CVXGLVFImgData* record =
            data->FindImage({parentProps, mlt_properties_get_int(MLT_FRAME_PROPERTIES(frame), "frm_order")});
        const std::string key = VXGLVF_KeeperKey(parent);
        void* pixels = key.empty() ? nullptr : mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), key.c_str(), nullptr);
        if (record && pixels)
            record->SetImage(static_cast<const uint8_t*>(pixels),
                             VXGLVF_PictureSerial(MLT_FRAME_PROPERTIES(frame), pixels));
        return;
    }
    mlt_properties service = MLT_SERVICE_PROPERTIES(static_cast<mlt_service>(handle));
    CVXGLVFEffect* effect = data->FindEffect({service, ClipProperties(frame)});
    ForEachInput(service, frame,
                 [data](void* input, mlt_frame inputFrame) { VXGLVF_UpdateNodes(data, input, inputFrame); });
    if (effect) {
        // Takes the values from the service's store, where PublishPending has just put this
        // frame's own; the frame is handed over after them.
        effect->RefreshParams();
        effect->SetFrame(frame);
    }
}

// Takes the source lists off the frame and frees them, so the tree cannot be walked again
// afterwards. Pictures on the frame given as keep stay; those on the other input frames are let
// go.
void VXGLVF_ReleaseSources(void* handle, mlt_frame frame, mlt_frame keep)
{
    if (IsFrameImage(handle)) {
        if (frame == keep)
            return;
        // The chain holds the uploaded picture; the CPU one goes.
        const std::string key = VXGLVF_KeeperKey(VXGLVF_ClipParent(frame));
        if (!key.empty())
            mlt_properties_set_data(MLT_FRAME_PROPERTIES(frame), key.c_str(), nullptr, 0, nullptr, nullptr);
        return;
    }
    mlt_properties service = MLT_SERVICE_PROPERTIES(static_cast<mlt_service>(handle));
    STVXGLVF_EF_SOURCE* sources = VXGLVF_TakeEffectSources(service, frame);
    if (!sources)
        return;
    VXGLVF_ReleaseSources(sources->hFirst, frame, keep);
    for (int i = 0; i < sources->nCount && sources->pInputs; ++i)
        VXGLVF_ReleaseSources(sources->pInputs[i].hImage, sources->pInputs[i].hFrame, keep);
    // Freed last, as the loop above still reads handles and frames from it.
    VXGLVF_FreeEffectSources(sources);
}

// Returns 0 with the picture in *image and its format in *format, or 1 if nothing could be drawn.
// A non-zero result may also come from the CPU conversion at the end.
int VXGLVF_RenderChain(CVXGLVFManager* manager, CVXGLVFChain* chain, mlt_frame frame, mlt_image_format* format,
                       mlt_image_format wanted, int width, int height, uint8_t** image)
{
    CVXGLVFRender* render = manager->GetRender();
    void* picture = nullptr;
    const int limit = manager->GetMaxTexSize();
    // A limit of 0 or less means no limit is known. With a limit of 4096, a width of 5000 is not
    // attempted and the call returns 1.
    const bool sized = width > 0 && height > 0 && (limit <= 0 || (width <= limit && height <= limit));
    // An encoder's 4:2:0 or packed 4:2:2 comes from the chain's last pass
    // where it has the matrix (4:2:2 at an even width); anything else is
    // read as RGBA and converted on the CPU.
    const STVXGLVF_YUV_SPACE space = VXGLVF_EncoderSpace(frame);
    // For example, 4:2:2 at width 1921 fails the even test, so the target below becomes RGBA and
    // the conversion is left to the CPU.
    const bool yuv = CVXGLVFYuvPass::Supports(space) &&
                     (wanted == mlt_image_yuv420p || (wanted == mlt_image_yuv422 && width % 2 == 0));
    const int target = wanted == mlt_image_opengl_texture ? VXGLVF_FORMAT_TEXTURE : yuv ? wanted : mlt_image_rgba;
    if (render && chain && sized &&
        render->PrepareTarget({static_cast<uint32_t>(width), static_cast<uint32_t>(height)}, target, space)) {
        picture = render->RenderAndRead(chain, frame);
        render->ReleaseTarget();
    }
    // Runs after a failed render as well, so the pool is trimmed and the manager's clear request
    // used up whether or not a picture came out.
    if (render && render->GetPool())
        render->GetPool()->TrimAfterRender(manager->ConsumeClearData());
    if (!picture)
        return 1;
    *image = static_cast<uint8_t*>(picture);
    if (wanted == mlt_image_rgba || wanted == mlt_image_opengl_texture) {
        *format = wanted;
        return 0;
    }
    // Goes by the format the render reports for its result, not by the one asked for, so the label
    // always fits the bytes.
    if (render->GetReadFormat() == mlt_image_yuv420p || render->GetReadFormat() == mlt_image_yuv422) {
        // As the CPU converter leaves a YCbCr picture: in the encoder's space
        // and range.
        *format = static_cast<mlt_image_format>(render->GetReadFormat());
        mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "colorspace", space.colorspace);
        mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "full_range", space.fullRange ? 1 : 0);
        return 0;
    }
    // The converter reads the picture's size from the frame: drawn into an
    // output's rectangle, the picture has the output's size, not the size
    // the frame was asked at (converted at that, its last rows never came).
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "width", width);
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "height", height);
    *format = mlt_image_rgba;
    return VXGLVF_CPUConvert(frame, image, format, wanted);
}

// The lock is held until the function returns, so the chain's GL objects are deleted while the
// manager's context is current.
void VXGLVF_DeleteChain(void* chain)
{
    CVXGLVFContextLock hold(VXGLVF_GetManager(0));
    delete static_cast<CVXGLVFChain*>(chain);
}

// Tries the direct 4:2:0 to 4:2:2 repacking first, then the converter filter kept on the frame as
// "CCONVERT". Returns 0 on success and 1 when there is no converter or it installs no hook.
int VXGLVF_CPUConvert(mlt_frame frame, uint8_t** image, mlt_image_format* format, mlt_image_format wanted)
{
    if (wanted == mlt_image_yuv422 && VXGLVF_RepackYuv420(frame, image, format))
        return 0;
    mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
    auto converter = static_cast<mlt_filter>(mlt_properties_get_data(properties, "CCONVERT", nullptr));
    if (!converter)
        return 1;
    mlt_properties converterProps = MLT_FILTER_PROPERTIES(converter);
    char name[64];
    const char* id = mlt_properties_get(converterProps, "_unique_id");
    std::snprintf(name, sizeof name, "filter.%s", id ? id : "");
    // The converter installs its own hook on the frame; ours comes back after.
    auto saved = frame->convert_image;
    frame->convert_image = nullptr;
    // Processing it again on a frame that already keeps it must not leave
    // one more reference behind.
    const int noted =
        mlt_properties_get_data(properties, name, nullptr) == converter ? mlt_properties_ref_count(converterProps) : 0;
    mlt_filter_process(converter, frame);
    const int result = frame->convert_image ? frame->convert_image(frame, image, format, wanted) : 1;
    // With a count of 3 before and 4 after, the extra reference is dropped and the count is 3
    // again. Without this, each repeated conversion would keep the filter alive longer than its
    // owners do.
    if (noted && mlt_properties_ref_count(converterProps) != noted)
        mlt_properties_dec_ref(converterProps);
    frame->convert_image = saved;
    return result;
}
