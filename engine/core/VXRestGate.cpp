/*
 * Gates the drawing of paused frames with a getter pushed on the frame's image stack and a token
 * kept as a frame property. Mark sets both; GetImage then decides under the mutex whether the
 * frame waits, is drawn or gets zeros. Showing or closing the frame whose id is in ahead empties
 * that slot and wakes the waiting getter. Each token shares ownership of the state, so a frame may
 * outlive the gate.
 */
#include "VXRestGate.h"

namespace {
constexpr const char* kTokenProperty = "_vx_rest_gate";
constexpr const char* kUndrawnProperty = "_vx_rest_undrawn";
constexpr const char* kBlankProperty = "_vx_rest_blank";

// Gives back one reference; the bytes go with the last frame or gate state that holds them.
void ReleaseBlank(void* blank) { delete static_cast<std::shared_ptr<const std::vector<uint8_t>>*>(blank); }
} // namespace

void CVXRestGate::Mark(mlt_frame frame)
{
    mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
    if (std::this_thread::get_id() == m_owner || mlt_properties_get_data(properties, kTokenProperty, nullptr))
        return;
    if (mlt_properties_get_double(properties, "_speed") != 0) {
        // A playing frame is never held; should a purge's drop be owed, it
        // may be this one: no paused frame after it is left undrawn for it.
        std::lock_guard lock(m_shared->mutex);
        m_shared->dropNext = false;
        return;
    }
    auto* token = new Token{m_shared, 0};
    {
        std::lock_guard lock(m_shared->mutex);
        // Ids start at 1, which leaves 0 in ahead free to mean no frame.
        token->id = ++m_shared->next;
    }
    // The frame owns the token from here on: when it closes, Release runs and may empty the slot.
    mlt_properties_set_data(properties, kTokenProperty, token, 0, Release, nullptr);
    // Lies on top of the getters pushed so far, so it runs first and reaches them through its own
    // mlt_frame_get_image.
    mlt_frame_push_get_image(frame, GetImage);
}

void CVXRestGate::Settle(Token& token)
{
    Shared& shared = *token.shared;
    {
        std::lock_guard lock(shared.mutex);
        // Shown has already cleared ahead for a shown frame, so closing that frame ends here and
        // is not taken for a purge.
        if (shared.ahead != token.id)
            return;
        shared.ahead = 0;
        // Closed off the read-ahead thread unshown: a purge took it from the
        // queue, and the read-ahead thread drops the next frame it queues.
        if (std::this_thread::get_id() != shared.reader && !shared.drawing)
            shared.dropNext = true;
    }
    shared.cond.notify_all();
}

void CVXRestGate::Release(void* token)
{
    auto* t = static_cast<Token*>(token);
    Settle(*t);
    delete t;
}

int CVXRestGate::GetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height,
                          int writable)
{
    mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
    if (auto* token = static_cast<Token*>(mlt_properties_get_data(properties, kTokenProperty, nullptr))) {
        Shared& shared = *token->shared;
        bool drawn = true;
        {
            std::unique_lock lock(shared.mutex);
            shared.reader = std::this_thread::get_id();
            const auto free = [&] { return shared.open || shared.ahead == 0; };
            if (!free()) {
                ++shared.held;
                // After a timeout the frame goes on as if free; if it takes the slot, the older
                // frame's close finds another id and changes nothing.
                shared.cond.wait_for(lock, kHoldLimit, free);
            }
            // Say frame 5 was shown: 6 is not drawn but takes the slot, and 7 waits. A purge
            // closes 6 on another thread, which empties the slot and sets dropNext; 7 wakes, is
            // dropped without taking the slot, and 8 is drawn. A drop leaves afterShow as it is.
            if (shared.dropNext) {
                // The frame a purge drops as it comes to the queue.
                shared.dropNext = false;
                drawn = false;
            } else {
                drawn = !shared.afterShow;
                shared.afterShow = false;
                shared.ahead = token->id;
            }
            if (!drawn)
                ++shared.undrawn;
            shared.drawing = drawn;
        }
        if (!drawn) {
            mlt_properties_set_int(properties, kUndrawnProperty, 1);
            return GiveBlank(shared, frame, image, *format, *width, *height, writable);
        }
        const int error = mlt_frame_get_image(frame, image, format, width, height, writable);
        std::lock_guard lock(shared.mutex);
        shared.drawing = false;
        return error;
    }
    return mlt_frame_get_image(frame, image, format, width, height, writable);
}

int CVXRestGate::GiveBlank(Shared& shared, mlt_frame frame, uint8_t** image, mlt_image_format format, int width,
                           int height, int writable)
{
    const bool plain = format == mlt_image_rgba || format == mlt_image_rgb || format == mlt_image_yuv422 ||
                       format == mlt_image_yuv420p;
    // Several frames may point at the same zeros, so they are never handed out for writing.
    if (!image || writable || !plain || width <= 0 || height <= 0)
        return 1;
    const int size = mlt_image_format_size(format, width, height, nullptr);
    if (size <= 0)
        return 1;
    std::shared_ptr<const std::vector<uint8_t>> blank;
    {
        std::lock_guard lock(shared.mutex);
        // A blank that is large enough also serves smaller pictures; it is replaced only to grow.
        if (!shared.blank || shared.blank->size() < size_t(size))
            shared.blank = std::make_shared<const std::vector<uint8_t>>(size_t(size), uint8_t(0));
        blank = shared.blank;
    }
    // The frame keeps the bytes it points at (a larger blank may replace
    // the shared one meanwhile).
    uint8_t* bytes = const_cast<uint8_t*>(blank->data());
    mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
    mlt_properties_set_data(properties, kBlankProperty, new std::shared_ptr<const std::vector<uint8_t>>(std::move(blank)),
                            0, ReleaseBlank, nullptr);
    // No destructor is given, as the bytes belong to the vector that the property above keeps
    // alive.
    mlt_frame_set_image(frame, bytes, 0, nullptr);
    *image = bytes;
    return 0;
}

void CVXRestGate::Shown(mlt_frame frame)
{
    auto* token = static_cast<Token*>(mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), kTokenProperty, nullptr));
    {
        std::lock_guard lock(m_shared->mutex);
        // Set for a frame without a token too; only the slot depends on the token.
        m_shared->afterShow = true;
        if (token && m_shared->ahead == token->id)
            m_shared->ahead = 0;
    }
    m_shared->cond.notify_all();
}

void CVXRestGate::Reset()
{
    std::lock_guard lock(m_shared->mutex);
    // The slot and an owed drop stay as they are.
    m_shared->afterShow = false;
}

void CVXRestGate::Purged()
{
    std::lock_guard lock(m_shared->mutex);
    // A frame being drawn is the one dropped, else the next to come.
    if (!m_shared->drawing)
        m_shared->dropNext = true;
}

void CVXRestGate::SetOpen(bool open)
{
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->open = open;
    }
    m_shared->cond.notify_all();
}

bool CVXRestGate::IsUndrawn(mlt_frame frame)
{
    return mlt_properties_get_int(MLT_FRAME_PROPERTIES(frame), kUndrawnProperty) != 0;
}

bool CVXRestGate::IsGated(mlt_frame frame)
{
    return mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), kTokenProperty, nullptr) != nullptr;
}

int CVXRestGate::HeldCount() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->held;
}

int CVXRestGate::UndrawnCount() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->undrawn;
}
