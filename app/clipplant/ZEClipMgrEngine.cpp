// The timeline's questions to the engine, asked through the clip manager so
// that the timeline holds no engine of its own.
#include <utility>

#include "VXInterface.h"
#include "VXValue.h"
#include "ZEClipMgr.h"
#include "ZEEIFClipUnit.h"
#include "ZEMediaDataArray.h"

// Passes questions and commands on to the engine, which is looked up afresh on each call. Where
// the engine is checked here and there is none, a question answers zero, null or an empty value
// and a command does nothing, so callers need no check of their own before asking. The answer
// alone does not tell a missing engine from a real zero. The last three methods hand the engine
// pointer to a helper instead and leave the answer to it.
int CZEClipMgr::GetLength(CVXIFObject* object) const
{
    CVXInterface* engine = Engine();
    return engine ? engine->GetLength(object) : 0;
}

int CZEClipMgr::GetClipLength(CVXIFObject* object) const
{
    CVXInterface* engine = Engine();
    return engine ? engine->GetClipLength(object) : 0;
}

// Without an engine, in and out are not written, so a caller should set them first or look at the
// result before using them.
int CZEClipMgr::GetSection(CVXIFObject* object, int* in, int* out) const
{
    CVXInterface* engine = Engine();
    return engine ? engine->GetSection(object, in, out) : 0;
}

// There is no result to tell whether the size was filled in; without an engine, width and height
// keep what the caller put there.
void CZEClipMgr::GetClipResolution(CVXIFObject* object, int* width, int* height) const
{
    if (CVXInterface* engine = Engine())
        engine->GetClipResolution(object, width, height);
}

int CZEClipMgr::GetPlayTime(CVXIFObject* object, SVX_MTIME* time) const
{
    CVXInterface* engine = Engine();
    return engine ? engine->GetPlayTime(object, time) : 0;
}

// The rate is 0.0 without an engine, so code that divides by it has to test for zero first.
double CZEClipMgr::GetFPS() const
{
    CVXInterface* engine = Engine();
    return engine ? engine->GetFPS() : 0.0;
}

int64_t CZEClipMgr::GetProjectSize(ST_SIZE* size) const
{
    CVXInterface* engine = Engine();
    return engine ? engine->GetProjectSize(size) : 0;
}

int CZEClipMgr::GetMaxTimelineSeconds() const
{
    CVXInterface* engine = Engine();
    return engine ? engine->GetMaxTimelineSeconds() : 0;
}

// This is the engine's own length in one number; the manager's GetTimelineLength also fills in the
// play position and the packed play time.
int CZEClipMgr::GetEngineTimelineLength() const
{
    CVXInterface* engine = Engine();
    return engine ? engine->GetTimelineLength() : 0;
}

void CZEClipMgr::SetTimelineLength(int frames)
{
    if (CVXInterface* engine = Engine())
        engine->SetTimelineLength(frames);
}

int CZEClipMgr::SetFixedTimelineLength(int flag)
{
    CVXInterface* engine = Engine();
    return engine ? engine->SetFixedTimelineLength(flag) : 0;
}

int CZEClipMgr::GrowTimelineLength()
{
    CVXInterface* engine = Engine();
    return engine ? engine->GrowTimelineLength() : 0;
}

void CZEClipMgr::SetPlayLoopRange(ST_RANGE* range, int loop)
{
    if (CVXInterface* engine = Engine())
        engine->SetPlayLoopRange(range, loop);
}

void CZEClipMgr::ClearPlayLoopRange()
{
    if (CVXInterface* engine = Engine())
        engine->ClearPlayLoopRange();
}

// The refresh lock is not looked at here, unlike in the range-end event and the refresh after a
// removal, which both ask the plant first.
void CZEClipMgr::RefreshPreview()
{
    if (CVXInterface* engine = Engine())
        engine->RefreshPreview(0, 0, 0);
}

// The placement code gives back each clip it gets from the engine's call of this name with
// ReleaseObject; a clip got here comes from the same call.
CVXIFObject* CZEClipMgr::GetTrackClip(CVXIFObject* track, int index) const
{
    CVXInterface* engine = Engine();
    return engine ? engine->GetTrackClip(track, index) : nullptr;
}

int CZEClipMgr::GetClipStartPosition(CVXIFObject* track, int index) const
{
    CVXInterface* engine = Engine();
    return engine ? engine->GetClipStartPosition(track, index) : 0;
}

int CZEClipMgr::GetClipWarpSpeed(CVXIFObject* trackClip) const
{
    CVXInterface* engine = Engine();
    return engine ? engine->GetClipWarpSpeed(trackClip) : 0;
}

int CZEClipMgr::GetClipWarpReverse(CVXIFObject* trackClip) const
{
    CVXInterface* engine = Engine();
    return engine ? engine->GetClipWarpReverse(trackClip) : 0;
}

// Asking by track and index spares the caller from fetching a clip object and releasing it
// afterwards.
int CZEClipMgr::GetTrackClipWarpSpeed(CVXIFObject* track, int index) const
{
    CVXInterface* engine = Engine();
    return engine ? engine->GetTrackClipWarpSpeed(track, index) : 0;
}

int CZEClipMgr::GetTrackClipWarpReverse(CVXIFObject* track, int index) const
{
    CVXInterface* engine = Engine();
    return engine ? engine->GetTrackClipWarpReverse(track, index) : 0;
}

int CZEClipMgr::SetUnlimitedClipLength(CVXIFObject* track, int index, int length, int flag)
{
    CVXInterface* engine = Engine();
    return engine ? engine->SetUnlimitedClipLength(track, index, length, flag) : 0;
}

void CZEClipMgr::SetTrackHide(CVXIFObject* track, int audio, int hide)
{
    if (CVXInterface* engine = Engine())
        engine->SetTrackHide(track, audio, hide);
}

void CZEClipMgr::BeginTrackAppends(CVXIFObject* track)
{
    if (CVXInterface* engine = Engine())
        engine->BeginTrackAppends(track);
}

void CZEClipMgr::EndTrackAppends(CVXIFObject* track)
{
    if (CVXInterface* engine = Engine())
        engine->EndTrackAppends(track);
}

int CZEClipMgr::PlantTransition(CVXIFTransition* transition, int trackIndex)
{
    CVXInterface* engine = Engine();
    return engine ? engine->PlantTransition(transition, trackIndex) : 0;
}

// The address of the caller's pointer goes to the engine; without an engine that pointer stays as
// it was.
void CZEClipMgr::ReleaseObject(CVXIFObject** object)
{
    if (CVXInterface* engine = Engine())
        engine->ReleaseObject(object);
}

void CZEClipMgr::ReleaseObjUnit(CVXIFObjUnit** unit)
{
    if (CVXInterface* engine = Engine())
        engine->ReleaseObjUnit(unit);
}

// The argument is moved into the engine's call, not copied; without an engine it is simply dropped
// and an empty value comes back.
VXValue CZEClipMgr::CallNamedCommand(const char* name, VXValue argument)
{
    CVXInterface* engine = Engine();
    return engine ? engine->CallNamedCommand(name, std::move(argument)) : VXValue();
}

// The caller owns the unit: the placement code holds what the same helper returns in a unique_ptr.
CZEEIFClipUnit* CZEClipMgr::NewClipUnitOf(CVXIFObject* clip) const
{
    return ZE_NewClipUnitOf(Engine(), clip);
}

CZEEIFClipUnit* CZEClipMgr::WrapClipUnit(CVXIFObjUnit* unit) const
{
    return ZE_WrapClipUnit(Engine(), unit);
}

int CZEClipMgr::GetTotalLength(const CZEMediaDataArray& media) const
{
    return media.GetTotalLength(Engine());
}
