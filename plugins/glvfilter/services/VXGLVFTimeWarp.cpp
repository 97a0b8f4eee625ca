#include "VXGLVFTimeWarp.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "VXMIProducer.h"

static_assert(std::is_same_v<decltype(&VXGLVF_TimeWarpMessage), PVX_PDC_CALLBACK>,
              "the object layer calls the message callback with its own signature");

namespace {

constexpr const char* kClipService = "abnormal";
// The service that opens a media path named without one, as the engine opens
// its video clips: it writes the media's facts ("strm_duration") that the
// lengths at other speeds come from, which MLT's own avformat leaves out.
constexpr const char* kMediaService = "VXCORE.avformat:";
constexpr const char* kPitchService = "VXAF.STPitch";
constexpr uint32_t kMessageBasePosition = 2;
// Below this speed the pitch filter is not used.
constexpr double kMinPitchSpeed = 0.1;
constexpr double kMicroseconds = 1000000.0;
// A clip producer's own profile, freed with it.
constexpr const char* kClipProfileKey = "_warp_profile";
// The speed a frame was made at: its audio is declared at that speed even
// when the producer was re-timed before the audio is fetched.
constexpr const char* kFrameSpeedKey = "_warp_speed";

// Names passed between the producer and its clip producer (besides the
// clip parameter list and "meta." properties).
constexpr std::initializer_list<const char*> kClipToProducer = {"length", "in", "out", "ignore_points",
                                                                "eof"};
constexpr std::initializer_list<const char*> kProducerToClip = {
    "length", "in", "out", "ignore_points", "eof", "sv_obj", "avproxy", "avproxy_res"};
constexpr std::initializer_list<const char*> kCopiedAtOpen = {"length", "in", "out"};

// The producer's private record.
struct STimeWarp {
    // Guards clip, clipProfile, params and speed for message 2 and the
    // property listeners, which may run on other threads while a re-timing
    // replaces them, and the pass's thread and names below. Held only to
    // read or swap them, never across a call that could run other code (a
    // leaf lock).
    std::mutex lock;
    // Held while properties pass between the producer and its clip producer
    // (see CPass): by the listeners, on whichever thread set the property,
    // and by the consumer thread's re-timing and first frame. A pass reads
    // the text the other side holds, and a set of the same name on another
    // thread would free it under the copy. Recursive: a pass runs code that
    // passes again on the same thread. Taken before lock.
    std::recursive_mutex pass;
    // Held by a pass around its sets of passed names (on either side), and
    // by a listener on another thread while it copies the value it set for
    // the pass that runs: the copy never reads text such a set frees, and a
    // pass's own set of a name drops the older copies of it. Taken after
    // pass, before lock; recursive, as a set's other listeners may set again.
    std::recursive_mutex copy;
    // The thread whose pass runs and its depth; the values other threads
    // set meanwhile, which that pass sets before it ends (on the producer
    // only from the clip producer's properties each came from).
    std::thread::id passer;
    int passDepth = 0;
    struct SLeft {
        std::string name;
        std::optional<std::string> value;
        mlt_properties from = nullptr;
    };
    std::vector<SLeft> toClip;
    std::vector<SLeft> toProducer;
    // The time-warp producer: the listeners are keyed by the record, so
    // that MLT's event blocks of the producer's own listeners (kept around
    // our sets of its properties) do not drop sets made on other threads.
    mlt_producer self = nullptr;
    int firstFrame = 0;
    double speed = 1.0;
    mlt_producer clip = nullptr;       // one reference of ours
    mlt_profile clipProfile = nullptr; // owned by clip
    mlt_properties params = nullptr;   // names passed to each new clip producer
    mlt_filter pitch = nullptr;        // made on first use; consumer thread only
};

struct SRate {
    int num = 0;
    int den = 0;
};

STimeWarp* Record(mlt_producer producer)
{
    return producer ? static_cast<STimeWarp*>(producer->child) : nullptr;
}

bool IsNamed(const char* name, std::initializer_list<const char*> names)
{
    if (std::strncmp(name, "meta.", 5) == 0)
        return true;
    for (const char* n : names)
        if (std::strcmp(name, n) == 0)
            return true;
    return false;
}

// The speed at the start of the argument, read in the C locale whatever the
// process's locale; none, 0 or not finite count as 1.0.
double ParseSpeed(const char* arg)
{
    const char* begin = arg + (*arg == '+' ? 1 : 0);
    double speed = 0.0;
    if (std::from_chars(begin, begin + std::strlen(begin), speed).ec != std::errc())
        speed = 0.0;
    return std::isfinite(speed) && speed != 0.0 ? speed : 1.0;
}

const char* MediaPath(const char* arg)
{
    const char* colon = std::strchr(arg, ':');
    return colon ? colon + 1 : arg;
}

// The clip frame rate for a speed: the project rate, scaled to a numerator
// of at least 1000, divided by |speed| in the numerator, or multiplied into
// the denominator when the numerator would overflow. False when a term
// truncates to 0 (the rate cannot be expressed).
bool ClipRate(mlt_profile profile, double speed, SRate& rate)
{
    if (!profile || !std::isfinite(speed) || speed == 0.0)
        return false;
    int64_t num = profile->frame_rate_num;
    int64_t den = profile->frame_rate_den;
    if (num < 1000) {
        num *= 1000;
        den *= 1000;
    }
    const double warp = std::fabs(speed);
    const double quotient = std::trunc(static_cast<double>(num) / warp);
    if (quotient > INT_MAX)
        den = static_cast<int64_t>(std::trunc(static_cast<double>(den) * warp));
    else
        num = static_cast<int64_t>(quotient);
    if (num <= 0 || den <= 0 || num > INT_MAX || den > INT_MAX)
        return false;
    rate.num = static_cast<int>(num);
    rate.den = static_cast<int>(den);
    return true;
}

// The clip producer's resource: the media as it is when it names its service
// ("VXCORE.avformat:<path>" from the engine's video clips), else the path
// through kMediaService (the engine's audio clips). A colon at index 1 is a
// drive letter, not a service.
std::string ClipResource(const char* media)
{
    const char* colon = std::strchr(media, ':');
    return colon && colon > media + 1 ? std::string(media) : kMediaService + std::string(media);
}

// A clip producer of the media at the clip rate, owning its profile; null
// (with a log line) when the rate cannot be expressed or the media not opened.
mlt_producer OpenClip(mlt_producer producer, const char* media, double speed)
{
    mlt_profile profile = mlt_service_profile(MLT_PRODUCER_SERVICE(producer));
    SRate rate;
    if (!ClipRate(profile, speed, rate)) {
        mlt_log_error(nullptr, "[VXSERVICE.TimeWarp] speed %g gives no clip frame rate\n", speed);
        return nullptr;
    }
    mlt_profile clipProfile = mlt_profile_clone(profile);
    if (!clipProfile)
        return nullptr;
    clipProfile->frame_rate_num = rate.num;
    clipProfile->frame_rate_den = rate.den;
    mlt_producer clip =
        media ? mlt_factory_producer(clipProfile, kClipService, ClipResource(media).c_str()) : nullptr;
    if (!clip) {
        mlt_log_error(nullptr, "[VXSERVICE.TimeWarp] cannot open \"%s\"\n", media ? media : "");
        mlt_profile_close(clipProfile);
        return nullptr;
    }
    mlt_properties_set_data(MLT_PRODUCER_PROPERTIES(clip), kClipProfileKey, clipProfile, 0,
                            reinterpret_cast<mlt_destructor>(mlt_profile_close), nullptr);
    // Only the time-warp producer moves it.
    mlt_producer_set_speed(clip, 0.0);
    return clip;
}

mlt_profile ClipProfile(mlt_producer clip)
{
    return clip ? static_cast<mlt_profile>(mlt_properties_get_data(MLT_PRODUCER_PROPERTIES(clip),
                                                                   kClipProfileKey, nullptr))
                : nullptr;
}

// Drops our reference to a clip producer; frames made from it may keep it.
void ReleaseClip(STimeWarp* record, mlt_producer clip)
{
    if (!clip)
        return;
    mlt_events_disconnect(MLT_PRODUCER_PROPERTIES(clip), record);
    mlt_producer_close(clip);
}

bool IsListed(STimeWarp* record, const char* name)
{
    std::lock_guard<std::mutex> hold(record->lock);
    return record->params && mlt_properties_exists(record->params, name);
}

// One pass of properties between the producer and its clip producer on this
// thread, under the record's pass lock. The sets a pass makes fire the
// listeners on its own thread, which leave them (as MLT's event blocks did).
// A listener on another thread leaves the value it set to the pass that
// runs, which sets it on the other side before it ends: an event block would
// drop it (MLT counts blocks for every thread), and waiting for a
// re-timing's pass would hold the setting thread while media opens.
class CPass {
public:
    explicit CPass(STimeWarp* record);
    ~CPass();
    CPass(const CPass&) = delete;
    CPass& operator=(const CPass&) = delete;

private:
    STimeWarp* m_record;
};

// What a listener does with a name set on the thread it runs on.
enum class EPassing {
    Now,  // no pass runs: pass it
    Own,  // set by this thread's own pass: nothing to pass
    Left, // left to another thread's pass
};

void DropLeft(std::vector<STimeWarp::SLeft>& left, const char* name)
{
    left.erase(std::remove_if(left.begin(), left.end(),
                              [name](const STimeWarp::SLeft& one) { return one.name == name; }),
               left.end());
}

// owner: the properties that changed; toClip: they are the producer's.
EPassing Arrange(STimeWarp* record, mlt_properties owner, const char* name, bool toClip)
{
    std::vector<STimeWarp::SLeft>& left = toClip ? record->toClip : record->toProducer;
    {
        std::lock_guard<std::mutex> hold(record->lock);
        if (record->passDepth == 0)
            return EPassing::Now;
        if (record->passer == std::this_thread::get_id()) {
            // The pass set it on this side from the other: copies left
            // before are older.
            DropLeft(left, name);
            return EPassing::Own;
        }
    }
    // The value this thread set, read apart from the pass's sets of it.
    std::lock_guard<std::recursive_mutex> copying(record->copy);
    STimeWarp::SLeft one{name, std::nullopt, toClip ? nullptr : owner};
    if (const char* value = mlt_properties_get(owner, name))
        one.value = value;
    std::lock_guard<std::mutex> hold(record->lock);
    if (record->passDepth == 0)
        return EPassing::Now;
    left.push_back(std::move(one));
    return EPassing::Left;
}

// Sets name to value (null: the text of from's name) on to, as a pass does.
void PassSet(STimeWarp* record, mlt_properties to, const char* name, const char* value, mlt_properties from)
{
    std::lock_guard<std::recursive_mutex> copying(record->copy);
    mlt_properties_set(to, name, from ? mlt_properties_get(from, name) : value);
}

// Sets name on the clip producer: the producer's text, or the value left.
void PassToClip(STimeWarp* record, const char* name, const std::optional<std::string>* left = nullptr)
{
    mlt_producer clip = nullptr;
    {
        std::lock_guard<std::mutex> hold(record->lock);
        if (!record->clip || !(IsNamed(name, kProducerToClip) || mlt_properties_exists(record->params, name)))
            return;
        // Our own reference: a re-timing may drop the record's meanwhile.
        clip = record->clip;
        mlt_properties_inc_ref(MLT_PRODUCER_PROPERTIES(clip));
    }
    if (left)
        PassSet(record, MLT_PRODUCER_PROPERTIES(clip), name, *left ? (*left)->c_str() : nullptr, nullptr);
    else
        PassSet(record, MLT_PRODUCER_PROPERTIES(clip), name, nullptr, MLT_PRODUCER_PROPERTIES(record->self));
    mlt_producer_close(clip);
}

// Sets name on the producer, with its own listeners blocked: the text of
// the clip producer's owner, or the value left.
void PassToProducer(STimeWarp* record, mlt_properties owner, const char* name,
                    const std::optional<std::string>* left = nullptr)
{
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(record->self);
    mlt_events_block(properties, record->self);
    if (left)
        PassSet(record, properties, name, *left ? (*left)->c_str() : nullptr, nullptr);
    else
        PassSet(record, properties, name, nullptr, owner);
    mlt_events_unblock(properties, record->self);
}

CPass::CPass(STimeWarp* record) : m_record(record)
{
    record->pass.lock();
    std::lock_guard<std::mutex> hold(record->lock);
    if (record->passDepth++ == 0)
        record->passer = std::this_thread::get_id();
}

CPass::~CPass()
{
    for (;;) {
        std::vector<STimeWarp::SLeft> toClip, toProducer;
        {
            std::lock_guard<std::mutex> hold(m_record->lock);
            if (m_record->passDepth > 1) {
                --m_record->passDepth;
                break;
            }
            toClip.swap(m_record->toClip);
            toProducer.swap(m_record->toProducer);
            if (toClip.empty() && toProducer.empty()) {
                m_record->passDepth = 0;
                m_record->passer = std::thread::id();
                break;
            }
        }
        // Still this pass: what these sets fire is its own.
        for (const STimeWarp::SLeft& one : toClip)
            PassToClip(m_record, one.name.c_str(), &one.value);
        for (const STimeWarp::SLeft& one : toProducer) {
            // Only from the clip producer there is now (a re-timing let the
            // other go).
            bool current = false;
            {
                std::lock_guard<std::mutex> hold(m_record->lock);
                current = m_record->clip && MLT_PRODUCER_PROPERTIES(m_record->clip) == one.from;
            }
            if (current)
                PassToProducer(m_record, one.from, one.name.c_str(), &one.value);
        }
    }
    m_record->pass.unlock();
}

// Copies the clip producer's passed properties to the producer, with the
// producer's own events blocked.
void TakeClipProperties(mlt_producer producer, STimeWarp* record, mlt_producer clip)
{
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    mlt_properties clipProperties = MLT_PRODUCER_PROPERTIES(clip);
    CPass passing(record);
    mlt_events_block(properties, producer);
    const int count = mlt_properties_count(clipProperties);
    for (int i = 0; i < count; ++i) {
        const char* name = mlt_properties_get_name(clipProperties, i);
        if (name && (IsNamed(name, kCopiedAtOpen) || IsListed(record, name)))
            PassSet(record, properties, name, mlt_properties_get_value(clipProperties, i), nullptr);
    }
    mlt_events_unblock(properties, producer);
}

// Copies to the clip producer the listed names the producer has, but its
// "resource".
void GiveListedProperties(mlt_producer producer, STimeWarp* record, mlt_producer clip)
{
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    mlt_properties clipProperties = MLT_PRODUCER_PROPERTIES(clip);
    // The list is only replaced on this thread: read it without the lock.
    mlt_properties params = record->params;
    CPass passing(record);
    const int count = params ? mlt_properties_count(params) : 0;
    for (int i = 0; i < count; ++i) {
        const char* name = mlt_properties_get_name(params, i);
        if (name && std::strcmp(name, "resource") != 0 && mlt_properties_exists(properties, name))
            PassSet(record, clipProperties, name, nullptr, properties);
    }
}

mlt_frame EmptyFrame(mlt_producer producer)
{
    return mlt_frame_init(MLT_PRODUCER_SERVICE(producer));
}

void CloseCallback(void* producer)
{
    VXGLVF_TimeWarpClose(static_cast<mlt_producer>(producer));
}

} // namespace

mlt_producer VXGLVF_TimeWarpProducerInit(mlt_profile profile, mlt_service_type, const char*, char* arg)
{
    if (!arg || !*arg) {
        mlt_log_error(nullptr, "[VXSERVICE.TimeWarp] no speed and media given\n");
        return nullptr;
    }
    mlt_producer producer = mlt_producer_new(profile);
    if (!producer)
        return nullptr;
    auto* record = new STimeWarp;
    record->self = producer;
    producer->child = record;
    producer->get_frame = VXGLVF_TimeWarpGetFrame;
    producer->close = CloseCallback;
    producer->close_object = producer;

    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    mlt_properties_set(properties, "resource", arg);
    record->firstFrame = 1;
    record->speed = ParseSpeed(arg);
    const char* media = MediaPath(arg);

    mlt_producer clip = OpenClip(producer, media, record->speed);
    if (!clip) {
        mlt_producer_close(producer);
        return nullptr;
    }
    record->clip = clip;
    record->clipProfile = ClipProfile(clip);
    mlt_properties clipProperties = MLT_PRODUCER_PROPERTIES(clip);

    const int64_t duration = mlt_properties_get_int64(clipProperties, "strm_duration");
    // The media's length in frames at the project rate.
    const int mediaLength =
        record->speed == 1.0 ? mlt_producer_get_length(clip)
                             : static_cast<int>(std::lrint(mlt_profile_fps(profile) * duration / kMicroseconds));
    record->params = mlt_properties_new();
    TakeClipProperties(producer, record, clip);

    mlt_properties_set_double(properties, "warp_speed", record->speed);
    mlt_properties_set(properties, "warp_resource", media);
    mlt_properties_set(properties, "width", mlt_properties_get(clipProperties, "width"));
    mlt_properties_set(properties, "height", mlt_properties_get(clipProperties, "height"));
    mlt_properties_set_int(properties, "media_len", mediaLength);
    mlt_properties_set_int64(properties, "strm_duration", duration);
    mlt_events_listen(clipProperties, record, "property-changed", VXGLVF_TimeWarpClipPropertyChanged);
    mlt_events_listen(properties, record, "property-changed", VXGLVF_TimeWarpPropertyChanged);
    mlt_properties_set_data(properties, "HPDCBack", reinterpret_cast<void*>(VXGLVF_TimeWarpMessage), 0,
                            nullptr, nullptr);
    return producer;
}

int VXGLVF_TimeWarpGetFrame(mlt_producer producer, mlt_frame_ptr frame, int index)
{
    STimeWarp* record = Record(producer);
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    const mlt_position position = mlt_producer_position(producer);

    // The framework holds this producer's service lock around get-frame, so
    // the record's clip is only replaced here and read here without its lock.
    if (mlt_properties_get_int(properties, "set_warp_speed")) {
        VXGLVF_TimeWarpSetSpeed(producer, mlt_properties_get_int(properties, "set_warp_speed_value"));
        mlt_properties_set_int(properties, "set_warp_speed", 0);
    }
    mlt_producer clip = record ? record->clip : nullptr;

    if (record && record->firstFrame) {
        if (!clip) {
            *frame = EmptyFrame(producer);
            mlt_frame_set_position(*frame, position);
            mlt_producer_prepare_next(producer);
            return 0;
        }
        GiveListedProperties(producer, record, clip);
        record->firstFrame = 0;
    }

    if (clip) {
        const double speed = record->speed;
        mlt_position source = position;
        if (speed < 0.0)
            source = mlt_properties_get_position(properties, "out") - source;
        if (!mlt_properties_get_int(properties, "ignore_points"))
            source += mlt_producer_get_in(producer);
        mlt_producer_seek(clip, source);
        mlt_service_get_frame(MLT_PRODUCER_SERVICE(clip), frame, index);
        if (*frame && !mlt_frame_is_test_audio(*frame)) {
            mlt_properties_set_double(MLT_FRAME_PROPERTIES(*frame), kFrameSpeedKey, speed);
            mlt_frame_push_audio(*frame, reinterpret_cast<void*>(VXGLVF_TimeWarpGetAudio));
            const double warp = std::fabs(speed);
            if (mlt_properties_get_int(properties, "warp_pitch") && warp >= kMinPitchSpeed) {
                if (!record->pitch)
                    record->pitch = mlt_factory_filter(mlt_service_profile(MLT_PRODUCER_SERVICE(producer)),
                                                       kPitchService, nullptr);
                if (record->pitch) {
                    mlt_properties_set_double(MLT_FILTER_PROPERTIES(record->pitch), "pitchscale", 1.0 / warp);
                    mlt_filter_process(record->pitch, *frame);
                }
            }
        }
    }
    if (!*frame)
        *frame = EmptyFrame(producer);

    mlt_frame_set_position(*frame, position);
    mlt_producer_prepare_next(producer);
    return 0;
}

int VXGLVF_TimeWarpGetAudio(mlt_frame frame, void** buffer, mlt_audio_format* format, int* frequency,
                            int* channels, int* samples)
{
    const int error = mlt_frame_get_audio(frame, buffer, format, frequency, channels, samples);
    const double speed = mlt_properties_get_double(MLT_FRAME_PROPERTIES(frame), kFrameSpeedKey);
    // Declared faster or slower, the samples play at the speed.
    *frequency = static_cast<int>(*frequency * std::fabs(speed));
    mlt_properties_set_double(MLT_FRAME_PROPERTIES(frame), "warp_speed", speed);
    if (speed < 0.0 && *buffer && *samples > 0) {
        mlt_audio_s audio{};
        mlt_audio_set_values(&audio, *buffer, *frequency, *format, *samples, *channels);
        mlt_audio_reverse(&audio);
    }
    return error;
}

void VXGLVF_TimeWarpClose(mlt_producer producer)
{
    if (!producer)
        return;
    if (STimeWarp* record = Record(producer)) {
        mlt_events_disconnect(MLT_PRODUCER_PROPERTIES(producer), record);
        ReleaseClip(record, record->clip);
        mlt_properties_close(record->params);
        mlt_filter_close(record->pitch);
        delete record;
    }
    producer->child = nullptr;
    producer->close = nullptr;
    mlt_producer_close(producer);
    free(producer);
}

int VXGLVF_TimeWarpSetSpeed(mlt_producer producer, int percent)
{
    STimeWarp* record = Record(producer);
    if (!record)
        return 0;
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    const double speed = percent != 0 ? percent / 100.0 : 1.0;

    // The new clip producer is made before the old one goes: readers on other
    // threads see one or the other, never a closed one.
    mlt_producer clip = OpenClip(producer, mlt_properties_get(properties, "warp_resource"), speed);
    mlt_properties params = clip ? mlt_properties_new() : nullptr;
    mlt_producer oldClip = nullptr;
    mlt_properties oldParams = nullptr;
    // The sets below replace texts a listener on another thread may be
    // copying; what other threads set meanwhile passes when this pass ends.
    CPass passing(record);
    {
        std::lock_guard<std::mutex> hold(record->lock);
        oldClip = record->clip;
        oldParams = record->params;
        record->clip = clip;
        record->clipProfile = ClipProfile(clip);
        record->params = params;
        record->speed = speed;
    }
    record->firstFrame = 1;
    ReleaseClip(record, oldClip);
    mlt_properties_close(oldParams);
    if (!clip)
        return 0;

    mlt_properties clipProperties = MLT_PRODUCER_PROPERTIES(clip);
    if (const char* proxy = mlt_properties_get(properties, "avproxy_res"))
        mlt_properties_set(clipProperties, "avproxy_res", proxy);
    if (mlt_properties_get_int(properties, "avproxy"))
        mlt_properties_set(clipProperties, "avproxy", mlt_properties_get(properties, "avproxy"));
    const int length = mlt_producer_get_length(clip);

    // Set from a copy: the property's own text goes when it is set anew.
    const std::string media = mlt_properties_get(properties, "warp_resource");
    TakeClipProperties(producer, record, clip);
    mlt_events_block(properties, producer);
    {
        std::lock_guard<std::recursive_mutex> copying(record->copy);
        mlt_properties_set_int(properties, "length", length);
    }
    mlt_properties_set_double(properties, "warp_speed", speed);
    mlt_properties_set(properties, "warp_resource", media.c_str());
    mlt_events_unblock(properties, producer);
    mlt_events_listen(clipProperties, record, "property-changed", VXGLVF_TimeWarpClipPropertyChanged);
    return 1;
}

void VXGLVF_TimeWarpPropertyChanged(mlt_properties owner, void* object, mlt_event_data data)
{
    auto* record = static_cast<STimeWarp*>(object);
    const char* name = mlt_event_data_to_string(data);
    if (!record || !name || !(IsNamed(name, kProducerToClip) || IsListed(record, name)))
        return;
    if (Arrange(record, owner, name, true) != EPassing::Now)
        return;
    // Until the copy is made: a re-timing sets "length", "in" and "out" anew.
    CPass passing(record);
    PassToClip(record, name);
}

void VXGLVF_TimeWarpClipPropertyChanged(mlt_properties owner, void* object, mlt_event_data data)
{
    auto* record = static_cast<STimeWarp*>(object);
    const char* name = mlt_event_data_to_string(data);
    if (!record || !name || !(IsNamed(name, kClipToProducer) || IsListed(record, name)))
        return;
    if (Arrange(record, owner, name, false) != EPassing::Now)
        return;
    CPass passing(record);
    PassToProducer(record, owner, name);
}

int VXGLVF_TimeWarpMessage(mlt_producer producer, uint32_t message, void* position, void* rate, void* result)
{
    STimeWarp* record = Record(producer);
    if (!record || message != kMessageBasePosition || !position || !result)
        return 0;
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    mlt_profile profile = mlt_service_profile(MLT_PRODUCER_SERVICE(producer));
    const bool pending = mlt_properties_get_int(properties, "set_warp_speed") != 0;
    const double pendingSpeed = mlt_properties_get_int(properties, "set_warp_speed_value") / 100.0;

    SRate clipRate;
    bool known = false;
    {
        std::lock_guard<std::mutex> hold(record->lock);
        if (pending && pendingSpeed != record->speed) {
            known = ClipRate(profile, pendingSpeed != 0.0 ? pendingSpeed : 1.0, clipRate);
        } else if (record->clipProfile) {
            clipRate = {record->clipProfile->frame_rate_num, record->clipProfile->frame_rate_den};
            known = clipRate.num > 0 && clipRate.den > 0;
        } else {
            known = ClipRate(profile, record->speed, clipRate);
        }
    }
    if (!known)
        return 0;
    const double r = rate ? *static_cast<double*>(rate) : mlt_producer_get_fps(producer);
    const double clipFps = static_cast<double>(clipRate.num) / clipRate.den;
    *static_cast<int*>(result) = static_cast<int>(std::trunc(*static_cast<int*>(position) / clipFps * r + 0.5));
    return 1;
}
