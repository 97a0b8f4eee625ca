/*
 * Implements two framework producers, one for graphics and one for titles, which draw an attached
 * object into a painter and lend its pixels to frames. An init function opens the producer,
 * SetData attaches the object, GetFrame pushes the image callback, and GetImage redraws if needed.
 * The frame's own image is a blank picture; the drawing travels beside it as frame properties,
 * together with a serial. Drawing and lending happen under the framework's service lock. The
 * framework producer and the C++ object point at each other, and closing the former deletes the
 * latter.
 */
#include "VXDRGPProducer.h"

#include <cmath>
#include <new>
#include <string>

#include "VXDRServices.h"
#include "VXGPImg.h"
#include "VXGPPaint.h"
#include "VXGPText.h"
#include "VXImageFunc.h"
#include "VXHostFacts.h"
#include "VXMotionData.h"

namespace {

constexpr int kTextKey = 16;
// Titles are laid out for this page, fitted into the output.
constexpr ST_SIZE kTitlePage{1920, 1080};

// Takes the object that SetFrameBasics pushed and passes the request to its GetImage; without an
// object it reports failure.
int ProducerGetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height,
                     int writable)
{
    auto* object = static_cast<CVXDRProducer*>(mlt_frame_pop_service(frame));
    *format = mlt_image_rgba;
    return object ? object->GetImage(frame, image, format, width, height, writable) : 1;
}

bool SameSize(const ST_SIZE& a, const ST_SIZE& b)
{
    return a.width == b.width && a.height == b.height;
}

void SetFrameBasics(mlt_frame frame, mlt_producer producer, CVXDRProducer* object)
{
    VXDR_SetFrameBasics(frame, producer, true);
    // The object goes under the callback, which pops it. It is a bare pointer without a reference,
    // so the producer has to be alive when the image is asked for.
    mlt_frame_push_service(frame, object);
    mlt_frame_push_get_image(frame, ProducerGetImage);
}

} // namespace

// Types 1 to 9 run row by row from the top left; c and d are the box's width and height as
// fractions of the output. Type 5 with c 0.5 and d 0.2 gives (0.25, 0.4), type 9 gives (0.5, 0.8).
// Other types give (0, 0).
void VXDR_GridPosition(int type, float c, float d, double& x, double& y)
{
    x = 0.0;
    y = 0.0;
    if (type < 1 || type > 9)
        return;
    const int column = (type - 1) % 3;
    const int row = (type - 1) / 3;
    x = column == 0 ? 0.0 : column == 1 ? (1.0f - c) * 0.5f : 1.0f - c;
    y = row == 0 ? 0.0 : row == 1 ? (1.0f - d) * 0.5f : 1.0f - d;
}

// CVXDRProducer

CVXDRProducer::~CVXDRProducer()
{
    CVXDRProducer::Close();
}

CVXDRProducer* CVXDRProducer::FromProducer(mlt_producer producer)
{
    // The property is the mark Create leaves. Without it, child may point to something that is not
    // a CVXDRProducer, and the cast would be wrong.
    if (!producer || !mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(producer), kClipAgentProperty))
        return nullptr;
    return static_cast<CVXDRProducer*>(producer->child);
}

int CVXDRProducer::Create(mlt_profile profile, const char*)
{
    Close();
    m_producer = mlt_producer_new(profile);
    if (!m_producer)
        return 0;
    m_producer->child = this;
    m_producer->get_frame = GetFrameHook;
    // The framework calls this hook when the last reference goes, which ties the object's life to
    // the producer's.
    m_producer->close = reinterpret_cast<mlt_destructor>(CloseHook);
    mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(m_producer), kClipAgentProperty, 1);
    VXDR_SetLength(MLT_PRODUCER_PROPERTIES(m_producer), 0);
    // A length of 0 made VXDR_SetLength write -1 to "out"; this brings it back to 0.
    mlt_properties_set_position(MLT_PRODUCER_PROPERTIES(m_producer), "out", 0);
    return 1;
}

void CVXDRProducer::Close()
{
    m_pPaint.reset();
    m_blank.reset();
    if (!m_producer)
        return;
    mlt_producer producer = m_producer;
    m_producer = nullptr;
    // Both fields are cleared before closing: with the hook still set, mlt_producer_close would
    // come back into CloseHook and delete the object a second time. The struct is freed
    // separately, as mlt_producer_close does not free it for a producer made this way. Clearing
    // m_producer first makes a repeated Close harmless, which matters because the derived and the
    // base destructors each run one.
    producer->child = nullptr;
    producer->close = nullptr;
    mlt_producer_close(producer);
    free(producer);
}

void CVXDRProducer::CloseHook(mlt_producer producer)
{
    auto* object = static_cast<CVXDRProducer*>(producer->child);
    producer->child = nullptr;
    // The object has gone already, so the hook does the rest itself: it unhooks, closes and frees
    // the framework producer.
    if (!object) {
        producer->close = nullptr;
        mlt_producer_close(producer);
        free(producer);
        return;
    }
    // The object's Close frees the framework producer.
    delete object;
}

int CVXDRProducer::GetFrameHook(mlt_producer producer, mlt_frame_ptr frame, int index)
{
    auto* object = static_cast<CVXDRProducer*>(producer->child);
    *frame = object ? object->GetFrame(index) : nullptr;
    if (!*frame) {
        mlt_producer_prepare_next(producer);
        return 1;
    }
    return 0;
}

CVXGPPaint* CVXDRProducer::PainterForDrawing()
{
    // A use count above 1 means a frame still holds the painter through LendPainter. A new painter
    // is then made, so that drawing does not change the pixels of that frame.
    if (!m_pPaint || m_pPaint.use_count() > 1)
        m_pPaint = std::make_shared<CVXGPPaint>();
    ++m_nDraws;
    // Each drawing gets a new serial, also when the painter is reused, so a reader can tell new
    // contents at an old address.
    m_nPaintSerial = VXDR_NextSerial();
    return m_pPaint.get();
}

// Answers a zeroed picture of the requested size, kept in m_blank and shared by later frames of
// that size. When the size changes a new one is made, and frames that borrowed the old one keep
// their reference.
int CVXDRProducer::GiveBlank(mlt_frame frame, uint8_t** image, int* width, int* height, int writable)
{
    if (*width <= 0 || *height <= 0)
        return 1;
    VXDRPixelsRef blank = m_blank;
    if (!blank || !SameSize(blank->size, ST_SIZE{*width, *height})) {
        blank = VXDR_NewPixels(ST_SIZE{*width, *height}, true);
        if (blank)
            blank->serial = VXDR_NextSerial();
        // Also stored when the allocation failed: the null makes this call answer 1 and the next
        // one try again.
        m_blank = blank;
    }
    *image = VXDR_GiveToFrame(frame, blank, writable);
    if (!*image)
        return 1;
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "width", *width);
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "height", *height);
    // The GL filter that draws the object over it need draw nothing else.
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "_vxdr.blank", 1);
    return 0;
}

// Hangs the painter's pixels on the frame under name without copying them, and their serial under
// name plus ".serial", for example "TEXImg.Data.serial". Answers null and a zero size when nothing
// has been drawn.
uint8_t* CVXDRProducer::LendPainter(mlt_frame frame, const char* name, ST_SIZE& size)
{
    size = ST_SIZE{};
    if (!m_pPaint)
        return nullptr;
    int bytes = 0;
    uint8_t* pixels = m_pPaint->GetBitDataPtr(bytes);
    if (!pixels || bytes <= 0)
        return nullptr;
    m_pPaint->GetSize(size);
    // The raw pointer set next has no destructor; this reference to the painter is what keeps it
    // valid until the frame closes.
    VXDR_HoldOnFrame(frame, "_vxdr.paint", m_pPaint);
    mlt_properties_set_data(MLT_FRAME_PROPERTIES(frame), name, pixels, bytes, nullptr, nullptr);
    mlt_properties_set_int64(MLT_FRAME_PROPERTIES(frame), (std::string(name) + ".serial").c_str(),
                             int64_t(m_nPaintSerial));
    return pixels;
}

// CVXDRGPImgProducer

CVXDRGPImgProducer::~CVXDRGPImgProducer()
{
    CVXDRGPImgProducer::Close();
}

void CVXDRGPImgProducer::Close()
{
    // The producer goes first, because its "motion.data" property borrows m_pMotion. The attached
    // object belongs to whoever passed it to SetData, so it is just forgotten.
    CVXDRProducer::Close();
    delete m_pMotion;
    m_pMotion = nullptr;
    m_pObject = nullptr;
}

// Answers 1 for the kinds it handles and 0 for others. A refresh needs no work here, since
// GetImage tests for itself whether the graphic must be redrawn.
int CVXDRGPImgProducer::SetData(int kind, void* data)
{
    switch (kind) {
    case EVX_CLIPAGENT_REFRESH:
        return 1;
    case EVX_CLIPAGENT_ATTACH:
        m_pObject = static_cast<CVXGPImg*>(data);
        return 1;
    case EVX_CLIPAGENT_DETACH:
        m_pObject = nullptr;
        return 1;
    default:
        return 0;
    }
}

mlt_producer CVXDRGPImgProducer::Open(mlt_profile profile, const char* argument)
{
    if (!Create(profile, argument))
        return nullptr;
    mlt_filter filter = mlt_factory_filter(profile, "VXGLVF.Motion", nullptr);
    if (!filter) {
        Close();
        return nullptr;
    }
    m_pMotion = new CVXMotionData;
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(m_producer);
    // Attaching takes a reference of its own, so the mlt_filter_close below drops just the one
    // from the factory. The filter then lives as long as it stays attached, and the properties can
    // name it without owning it.
    mlt_service_attach(MLT_PRODUCER_SERVICE(m_producer), filter);
    mlt_properties_set_data(properties, "motion.data", m_pMotion, 0, nullptr, nullptr);
    mlt_properties_set_data(properties, "VXGLVF.Motion", filter, 0, nullptr, nullptr);
    mlt_filter_close(filter);
    mlt_properties_set_int(properties, "ttl", 25);
    mlt_properties_set_double(properties, "aspect_ratio", 1.0);
    mlt_properties_set_int(properties, "progressive", 1);
    mlt_properties_set_int(properties, "seekable", 1);
    mlt_properties_set_int(properties, "unlmt_len", 1);
    mlt_properties_set_int(properties, "clip_option", 1);
    return m_producer;
}

mlt_frame CVXDRGPImgProducer::GetFrame(int)
{
    mlt_frame frame = mlt_frame_init(MLT_PRODUCER_SERVICE(m_producer));
    if (frame) {
        // Runs before the frame's image is asked for, so GetImage finds the object already
        // updated.
        if (m_pObject)
            m_pObject->UpdateResByRendOut();
        SetFrameBasics(frame, m_producer, this);
    }
    mlt_producer_prepare_next(m_producer);
    return frame;
}

int CVXDRGPImgProducer::GetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width,
                                 int* height, int writable)
{
    *format = mlt_image_rgba;
    const ST_SIZE requested{*width, *height};
    mlt_service_lock(MLT_PRODUCER_SERVICE(m_producer));
    if (m_pObject) {
        mlt_properties properties = MLT_PRODUCER_PROPERTIES(m_producer);
        const int mode = mlt_properties_get_int(properties, "SVMode");
        // The frame number is set before IsInvalidData is asked, so that the test is made for the
        // frame being rendered and not the one before.
        m_pObject->SetCurFrame(int(mlt_frame_original_position(frame)), float(mlt_producer_get_fps(m_producer)),
                               mode == 1 || mode == 2 ? 1 : 0, m_pMotion ? m_pMotion->GetRepeat() : 0);
        const CVXSize* page = m_pObject->GetPageRes();
        // Redraws when there is no painter yet, the object reports a change, or its page differs
        // from the requested size. Otherwise the frame borrows the last drawing with its old
        // serial.
        if (!m_pPaint || m_pObject->IsInvalidData() || !page || !SameSize(*page, requested)) {
            CVXSize natural;
            m_pObject->GetUnitSize(natural);
            ST_SIZE size;
            VXI_GetMaxSize(natural, requested, size);
            CVXGPPaint* paint = PainterForDrawing();
            paint->SetSize(size);
            if (size.width > 0 && size.height > 0)
                paint->Draw(m_pObject, nullptr);
        }
        ST_SIZE drawn;
        // Done for each frame, redrawn or not, since a frame has to carry its own reference and
        // properties.
        if (LendPainter(frame, "TEXImg.Data", drawn)) {
            mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "TEXImg.cx", drawn.width);
            mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "TEXImg.cy", drawn.height);
        }
    }
    mlt_service_unlock(MLT_PRODUCER_SERVICE(m_producer));
    return GiveBlank(frame, image, width, height, writable);
}

// CVXDRGPTextProducer

CVXDRGPTextProducer::~CVXDRGPTextProducer()
{
    CVXDRGPTextProducer::Close();
}

void CVXDRGPTextProducer::Close()
{
    CVXDRProducer::Close();
    delete m_pMotion;
    m_pMotion = nullptr;
    m_pObject = nullptr;
}

// Calls SetPageRes only when the fitted page differs from the last one, as this runs for each
// frame. m_pageSize is recorded even with no object attached; a later attach sets the page itself.
void CVXDRGPTextProducer::UpdatePage(const ST_SIZE& output)
{
    ST_SIZE page;
    VXI_GetMaxSize(kTitlePage, output, page);
    if (SameSize(page, m_pageSize))
        return;
    m_pageSize = page;
    if (m_pObject)
        m_pObject->SetPageRes(page);
}

int CVXDRGPTextProducer::SetData(int kind, void* data)
{
    switch (kind) {
    case EVX_CLIPAGENT_REFRESH: {
        int size[2] = {0, 0};
        if (CVXHostFacts* host = VXHost_Facts())
            host->GetOutputSize(size, nullptr);
        // Without a host the size stays 0x0 and Layout returns at once, yet the refresh still
        // counts as handled.
        Layout(size[0], size[1]);
        return 1;
    }
    case EVX_CLIPAGENT_ATTACH:
        m_pObject = static_cast<CVXGPText*>(data);
        if (m_pObject) {
            ST_SIZE in = kTitlePage;
            ST_SIZE out;
            if (CVXHostFacts* host = VXHost_Facts())
                host->FitSize(&in, &out);
            // An engine that answers no size (or none): the producer's profile.
            if ((out.width <= 0 || out.height <= 0) && m_producer) {
                mlt_profile profile = mlt_service_profile(MLT_PRODUCER_SERVICE(m_producer));
                if (profile)
                    VXI_GetMaxSize(in, ST_SIZE{profile->width, profile->height}, out);
            }
            // Recorded along with SetPageRes, so the next UpdatePage passes over an unchanged
            // page.
            m_pageSize = out;
            m_pObject->SetPageRes(out);
        }
        return 1;
    case EVX_CLIPAGENT_DETACH:
        m_pObject = nullptr;
        return 1;
    default:
        return 0;
    }
}

mlt_producer CVXDRGPTextProducer::Open(mlt_profile profile, const char* argument)
{
    if (!Create(profile, argument))
        return nullptr;
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(m_producer);
    // Replaces the zero length from Create. With the fallback of 4 seconds at 25 fps, "length"
    // becomes 100 and "out" 99.
    VXDR_SetLength(properties, VXDR_FramesOf(VXDR_DefaultSeconds(kTextKey), mlt_profile_fps(profile)));
    mlt_filter filter = mlt_factory_filter(profile, "VXGLVF.Text", nullptr);
    if (!filter) {
        Close();
        return nullptr;
    }
    m_pMotion = new CVXTextMotionData;
    mlt_service_attach(MLT_PRODUCER_SERVICE(m_producer), filter);
    mlt_properties_set_data(properties, "motion.data", m_pMotion, 0, nullptr, nullptr);
    mlt_properties_set_data(properties, "VXGLVF.Text", filter, 0, nullptr, nullptr);
    mlt_properties_set_int(properties, "max_tex_size",
                           mlt_properties_get_int(MLT_FILTER_PROPERTIES(filter), "max_tex_size"));
    mlt_filter_close(filter);
    mlt_properties_set_int(properties, "unlmt_len", 1);
    return m_producer;
}

// Turns the title's pixel sizes into fractions of the output and stores its position. A 480x108
// box on 1920x1080 gives c 0.25 and d 0.1; with type 5 the position is (0.375, 0.45) and the
// centre (0.5, 0.5). Nothing happens without an object or with an empty output.
void CVXDRGPTextProducer::Layout(int width, int height)
{
    if (!m_pObject || width <= 0 || height <= 0)
        return;
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(m_producer);
    const CVXSize box = m_pObject->GetTextBox();
    const float c = float(box.width) / float(width);
    const float d = float(box.height) / float(height);
    const int type = m_pObject->GetPosType();
    if (type != EVX_POS_FREE) {
        double x = 0.0;
        double y = 0.0;
        VXDR_GridPosition(type, c, d, x, y);
        mlt_properties_set_double(properties, "pos_x", x);
        mlt_properties_set_double(properties, "pos_y", y);
    } else if (mlt_properties_get_int(properties, "text_att_changed") != 0 &&
               mlt_properties_get_int(properties, "pos_changed") == 0) {
        // A free title keeps its anchor while its size changes.
        mlt_properties_set_double(properties, "pos_y", mlt_properties_get_double(properties, "CenterYPos") - d * 0.5);
        // Uses the anchors stored by the last Layout. A right-aligned title whose right edge is at
        // 0.9 moves from 0.7 to 0.6 when its width grows from 0.2 to 0.3. Other alignments keep
        // pos_x, so the left edge stays.
        const int align = m_pObject->GeHorTextAlign();
        if (align == EVX_HOR_ALIGN_CENTER)
            mlt_properties_set_double(properties, "pos_x",
                                      mlt_properties_get_double(properties, "CenterXPos") - c * 0.5);
        else if (align == EVX_HOR_ALIGN_RIGHT)
            mlt_properties_set_double(properties, "pos_x", mlt_properties_get_double(properties, "pos_2_x") - c);
    }
    mlt_properties_set_double(properties, "FBoxCX", c);
    mlt_properties_set_double(properties, "FBoxCY", d);
    if (!m_pMotion)
        return;
    // The bounds can differ from the text box, so they are centred on the box's centre. With the
    // centre at (0.5, 0.5), bounds of 576x162 on 1920x1080 are 0.3 by 0.15, and the motion
    // position becomes (0.35, 0.425).
    const CVXSize bounds = m_pObject->GetBoundSize();
    const double fw = double(bounds.width) / width;
    const double fh = double(bounds.height) / height;
    const double x = mlt_properties_get_double(properties, "pos_x");
    const double y = mlt_properties_get_double(properties, "pos_y");
    const double cx = c * 0.5 + x;
    const double cy = d * 0.5 + y;
    mlt_properties_set_double(properties, "CenterXPos", cx);
    mlt_properties_set_double(properties, "CenterYPos", cy);
    mlt_properties_set_double(properties, "pos_2_x", c + x);
    // From now on a free title is placed by the anchors just stored. If "pos_changed" is set
    // before the next Layout, pos_x and pos_y are taken as they stand and new anchors come from
    // them. On the first Layout the flag is normally still 0, because no anchors exist yet.
    mlt_properties_set_int(properties, "text_att_changed", 1);
    mlt_properties_set_int(properties, "pos_changed", 0);
    m_pMotion->SetPosition(ST_FPOINT{float(cx - fw * 0.5), float(cy - fh * 0.5)});
}

mlt_frame CVXDRGPTextProducer::GetFrame(int)
{
    mlt_frame frame = mlt_frame_init(MLT_PRODUCER_SERVICE(m_producer));
    if (frame) {
        int output[2] = {0, 0};
        int exporting = 0;
        if (CVXHostFacts* host = VXHost_Facts())
            host->GetOutputSize(output, &exporting);
        // When exporting, the host's output size counts. Otherwise the frame's own size is used,
        // or the profile's if the frame has none.
        if (!exporting) {
            mlt_profile profile = mlt_service_profile(MLT_PRODUCER_SERVICE(m_producer));
            output[0] = mlt_properties_get_int(MLT_FRAME_PROPERTIES(frame), "width");
            output[1] = mlt_properties_get_int(MLT_FRAME_PROPERTIES(frame), "height");
            if ((output[0] <= 0 || output[1] <= 0) && profile) {
                output[0] = profile->width;
                output[1] = profile->height;
            }
        }
        // The framework's get-frame holds the service lock the unit edits
        // the text under.
        UpdatePage(ST_SIZE{output[0], output[1]});
        // Comes after UpdatePage, so that the text box is measured with the page already set for
        // this output.
        Layout(output[0], output[1]);
        SetFrameBasics(frame, m_producer, this);
    }
    mlt_producer_prepare_next(m_producer);
    return frame;
}

int CVXDRGPTextProducer::GetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width,
                                  int* height, int writable)
{
    *format = mlt_image_rgba;
    // Held until the pixels are lent and the position copied, so a text edit under the same lock
    // cannot fall between the two and leave them mismatched.
    mlt_service_lock(MLT_PRODUCER_SERVICE(m_producer));
    if (m_pObject) {
        const CVXSize bounds = m_pObject->GetBoundSize();
        const ST_FPOINT position = m_pMotion ? m_pMotion->GetPosition() : ST_FPOINT{};
        // The requested size plays no part here, unlike for graphics: the page was set in
        // GetFrame, and the drawing has the size of the title's bounds.
        if (!m_pPaint || m_pObject->IsInvalidData()) {
            CVXGPPaint* paint = PainterForDrawing();
            paint->SetSize(bounds);
            if (bounds.width > 0 && bounds.height > 0)
                paint->Draw(ST_POINT{0, 0}, m_pObject);
        }
        ST_SIZE drawn;
        mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
        if (LendPainter(frame, "DREND.TextImg", drawn)) {
            mlt_properties_set_double(properties, "DREND.TextImg.cx", bounds.width);
            mlt_properties_set_double(properties, "DREND.TextImg.cy", bounds.height);
        }
        mlt_properties_set_double(properties, "pos_x", position.x);
        mlt_properties_set_double(properties, "pos_y", position.y);
    }
    mlt_service_unlock(MLT_PRODUCER_SERVICE(m_producer));
    return GiveBlank(frame, image, width, height, writable);
}

// Init operations: the object opens its framework producer and goes with it.

namespace {

// On success the object is owned through the producer's child pointer and deleted by CloseHook.
// When Open fails it has left no producer behind, so the object is deleted here.
template <class Producer>
void* OpenProducer(mlt_profile profile, const void* arg)
{
    auto* object = new (std::nothrow) Producer;
    if (!object)
        return nullptr;
    mlt_producer producer = object->Open(profile, static_cast<const char*>(arg));
    if (!producer)
        delete object;
    return producer;
}

} // namespace

extern "C" {

void* VXDR_TextProducerInit(mlt_profile profile, mlt_service_type, const char*, const void* arg)
{
    return OpenProducer<CVXDRGPTextProducer>(profile, arg);
}

void* VXDR_GraphicProducerInit(mlt_profile profile, mlt_service_type, const char*, const void* arg)
{
    return OpenProducer<CVXDRGPImgProducer>(profile, arg);
}

} // extern "C"
