// CVXIFHandler: what the host asks of clips, track clips and the timeline:
// lengths, positions, sections, times, speeds, frames and audio levels.
#include <algorithm>
#include <memory>

#include "VXAudioLevel.h"
#include "VXEngine.h"
#include "VXFrame.h"
#include "VXGLController.h"
#include "VXIFHandler.h"
#include "VXIFObject.h"
#include "VXLog.h"
#include "VXMIConsumer.h"
#include "VXMIProfile.h"
#include "VXMultiTrack.h"
#include "VXRProducer.h"
#include "VXRTrackClip.h"
#include "VXServiceLock.h"
#include "VXTractor.h"

namespace {

// The producer behind a clip (kind 1) or track-clip (kind 5) handle.
CVXMIProducer* ClipOrTrackClip(CVXIFObject* handle)
{
    if (!handle)
        return nullptr;
    if (void* clip = handle->GetObject(EVX_IFOBJ_CLIP))
        return static_cast<CVXRProducer*>(clip);
    if (void* trackClip = handle->GetObject(EVX_IFOBJ_TRACK_CLIP))
        return static_cast<CVXRTrackClip*>(trackClip);
    return nullptr;
}

// The timeline tractor behind a timeline handle (kind 6).
CVXTractor* TractorOf(CVXIFObject* handle)
{
    void* timeline = handle ? handle->GetObject(EVX_IFOBJ_TIMELINE) : nullptr;
    return timeline ? static_cast<CVXMultiTrack*>(timeline)->GetTractor() : nullptr;
}

} // namespace

int CVXIFHandler::IsUnlimitedClip(CVXIFObject* clip)
{
    CVXRProducer* producer = ClipOf(clip);
    return producer ? producer->IsUnlimited() : 0;
}

namespace {

// A seek to one of the last frames of some media finds no picture there (the
// decoder reaches the end before it gives out the frames it holds), and the
// frame showed what was decoded before. Read in order from a few frames
// before, as playing reads them, the pictures are there.
void ReadLastFramesInOrder(CVXRProducer& producer, int position)
{
    constexpr int kRun = 8;
    const int last = producer.GetClipLength() - 1;
    if (position <= 0 || position < last - kRun)
        return;
    for (int at = std::max(0, position - kRun); at < position; ++at) {
        // Read as the host reads a frame's picture (the effects keep the
        // first picture's output curve).
        std::unique_ptr<CVXFrame> frame(producer.GetFrame(at));
        SVX_IMGDATA picture;
        if (frame)
            frame->GetImage(EVX_FRAME_FORMAT_RGBA, picture);
    }
}

} // namespace

CVXIFObject* CVXIFHandler::GetClipFrame(CVXIFObject* clip, int position)
{
    CVXRProducer* producer = ClipOf(clip);
    if (!producer)
        return nullptr;
    // The frame's effects are set up as it is pulled and draw when it is read:
    // both see the GL side ready, not only the second.
    if (!EffectsReadyToDraw(producer->GetObjectType()))
        return nullptr;
    CVXFrame* frame = nullptr;
    {
        // The preview's consumer thread may be pulling from this producer:
        // its pulls hold the consumer's lock, so this one waits for them,
        // and the preview keeps the position it showed.
        CVXGLController* controller = g_pVXEngine ? g_pVXEngine->GetController() : nullptr;
        CVXServiceLock lock(controller ? controller->GetConsumer() : nullptr);
        const int shown = producer->GetPosition();
        ReadLastFramesInOrder(*producer, position);
        frame = producer->GetFrame(position);
        producer->Seek(shown);
    }
    return frame ? new CVXIFObject(EVX_IFOBJ_FRAME, frame) : nullptr;
}

int CVXIFHandler::GetClipOriginalFrames(CVXIFObject* clip)
{
    CVXRProducer* producer = ClipOf(clip);
    return producer ? producer->GetClipOriginalFrames() : 0;
}

void CVXIFHandler::GetClipProxyInfo(CVXIFObject* clip, SVX_CLIP_PROXY_INFO* info)
{
    CVXRProducer* producer = ClipOf(clip);
    if (producer && info)
        producer->GetClipProxyInfo(*info);
}

int CVXIFHandler::GetClipLength(CVXIFObject* object)
{
    CVXMIProducer* producer = ClipOrTrackClip(object);
    return producer ? producer->GetClipLength() : 0;
}

int CVXIFHandler::GetPosition(CVXIFObject* object, SVX_MTIME* time)
{
    CVXMIProducer* producer = ClipOf(object);
    if (!producer)
        producer = TractorOf(object);
    if (!producer)
        return -1;
    const int position = producer->GetPosition();
    if (time)
        producer->GetPlayTime(position, *time);
    return position;
}

int CVXIFHandler::GetPositionAndLength(CVXIFObject* object, int* length)
{
    CVXMIProducer* producer = ClipOrTrackClip(object);
    if (!producer)
        return 0;
    if (length)
        *length = producer->GetLength();
    return producer->GetPosition();
}

int CVXIFHandler::GetSection(CVXIFObject* object, int* in, int* out)
{
    CVXMIProducer* producer = ClipOrTrackClip(object);
    if (!producer || !in || !out)
        return 0;
    producer->GetSection(*in, *out);
    return 1;
}

void CVXIFHandler::SetSection(CVXIFObject* object, int in, int out)
{
    if (CVXMIProducer* producer = ClipOrTrackClip(object))
        producer->SetSection(in, out);
}

void CVXIFHandler::GetClipResolution(CVXIFObject* object, int* width, int* height)
{
    CVXMIProducer* producer = ClipOrTrackClip(object);
    if (producer && width && height)
        producer->GetClipResolution(*width, *height);
}

void CVXIFHandler::ReCalcClipDuration(CVXIFObject* clip)
{
    CVXRProducer* producer = ClipOf(clip);
    CVXGLController* controller = Controller();
    if (producer && controller)
        producer->ReCalcDuration(controller->GetProjectProfile()->GetFPS(),
                                 controller->GetPreviewProfile()->GetFPS());
}

void CVXIFHandler::ApplyProfileFPS(int reseek)
{
    if (g_pVXEngine)
        g_pVXEngine->RetimeToProfile(reseek);
}

int CVXIFHandler::WarpSpeedPercent(const CVXRTrackClip* clip)
{
    const double speed = clip ? clip->GetWarpSpeed() : -1.0;
    return speed == -1.0 ? -1 : static_cast<int>(speed * 100);
}

int CVXIFHandler::GetClipWarpSpeed(CVXIFObject* trackClip)
{
    return WarpSpeedPercent(TrackClipOf(trackClip));
}

int CVXIFHandler::GetClipWarpReverse(CVXIFObject* trackClip)
{
    CVXRTrackClip* clip = TrackClipOf(trackClip);
    return clip ? clip->GetWarpReverse() : 0;
}

int CVXIFHandler::GetDurationTime(CVXIFObject* object, SVX_MTIME* time)
{
    if (!time)
        return 0;
    if (CVXMIProducer* producer = ClipOrTrackClip(object))
        return producer->GetDuration(*time);
    CVXTractor* tractor = TractorOf(object);
    if (!tractor)
        return 0;
    const int length = tractor->GetContentLength(1);
    if (length != 0)
        VXI_StringToTime(tractor->GetDurationTime(), *time);
    return length;
}

int CVXIFHandler::GetPlayTime(CVXIFObject* object, SVX_MTIME* time)
{
    if (!time)
        return 0;
    if (CVXRProducer* producer = ClipOf(object))
        return producer->GetDuration(*time);
    CVXTractor* tractor = TractorOf(object);
    if (!tractor)
        return 0;
    const int length = tractor->GetContentLength(0);
    if (length != 0)
        tractor->GetPlayTime(length, *time);
    return length;
}

int CVXIFHandler::GetPlayTimeAt(CVXIFObject* object, int position, SVX_MTIME* time)
{
    CVXMIProducer* producer = ClipOrTrackClip(object);
    if (!producer)
        producer = TractorOf(object);
    return producer && time ? producer->GetPlayTime(position, *time) : 0;
}

int CVXIFHandler::GetAudioLevelInfo(CVXIFObject* object, SVX_AUDIO_LEVEL_INFO* info)
{
    CVXMIProducer* producer = ClipOrTrackClip(object);
    if (!producer || !info)
        return 0;
    producer->GetAudioLevelInfo(*info);
    return 1;
}

CVXIFObject* CVXIFHandler::CreateAudioLevel(CVXIFObject* object, intptr_t, void* record, int start,
                                            int end)
{
    CVXGLController* controller = Controller();
    if (!controller || !record)
        return nullptr;
    // The reader opens the media again: a clip's duplicate, or a track clip's
    // whole source.
    std::unique_ptr<CVXMIProducer> source;
    if (CVXRProducer* producer = ClipOf(object))
        source.reset(producer->Duplicate());
    else if (CVXRTrackClip* clip = TrackClipOf(object))
        source.reset(clip->GetParentProducer());
    if (!source)
        return nullptr;
    auto reader = std::make_unique<CVXAudioLevel>(controller->GetPreviewProfile(), std::move(source));
    if (!reader->Read(*static_cast<SVX_AUDIO_LEVEL_DATA*>(record), start, end))
        return nullptr;
    return new CVXIFObject(EVX_IFOBJ_AUDIO_LEVEL, reader.release());
}
