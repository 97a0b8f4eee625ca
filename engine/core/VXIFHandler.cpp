#include "VXIFHandler.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "VXEngine.h"
#include "VXExportController.h"
#include "VXGLController.h"
#include "VXIFObject.h"
#include "VXIFRelease.h"
#include "VXLog.h"
#include "VXMIConsumer.h"
#include "VXMIProfile.h"
#include "VXMIProperty.h"
#include "VXMultiTrack.h"
#include "VXNamedCommands.h"
#include "VXRProducer.h"
#include "VXRTrackClip.h"
#include "VXTrack.h"
#include "VXTrackClipStates.h"
#include "VXTrackClipStatesCmd.h"
#include "vxmlcore.h"

namespace {

// An exit past the engine's close (Qt ends the program at once when its
// display connection breaks) runs the framework's exit-time clean-up, which
// unloads the modules a running export's encoder and render threads call
// into. Registered after the engine's own preview stop, this runs before it:
// the export stops first, as at the engine's close.
void StopExportAtExit()
{
    if (CVXExportController* exporter = g_pVXIFHandler ? g_pVXIFHandler->GetExportController() : nullptr)
        exporter->ReleaseExport(1);
}

} // namespace

int CVXIFHandler::StartEngine(VXHostCallback callback)
{
    auto engine = std::make_unique<CVXEngine>();
    engine->Start();
    static const bool stopsAtExit = std::atexit(&StopExportAtExit) == 0;
    (void)stopsAtExit;
    g_pVXEngine = engine.release();
    mlt_log_set_streamptr(nullptr);
    CreateExportStore();
    if (!g_pVXEngine->InitPreview(callback)) {
        StopEngine();
        return 0;
    }
    return 1;
}

void CVXIFHandler::StopEngine()
{
    // Every consumer thread stops and is joined before anything it reads
    // goes: the effects' normalisers ask for the export state while they
    // render, and a running export uses the engine's controller and MLT's
    // modules. The export's consumer first (its release does not give the
    // preview back), then the preview's.
    if (CVXExportController* exporter = GetExportController())
        exporter->ReleaseExport(1);
    if (CVXGLController* controller = Controller())
        controller->StopConsumer();
    FreeExportStore();
    if (g_pVXEngine) {
        mlt_log_set_streamptr(nullptr);
        CVXEngine* engine = g_pVXEngine;
        delete engine;
        g_pVXEngine = nullptr;
    }
}

namespace {

// Sends standard output to the null device while it lives. The framework's
// encoder prints its whole codec list as YAML when asked for it; a program
// that merely starts should not fill the terminal with it.
class CStdoutMute {
public:
    CStdoutMute()
    {
        std::fflush(stdout);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null < 0)
            return;
        m_saved = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
        if (m_saved >= 0 && ::dup2(null, STDOUT_FILENO) < 0) {
            ::close(m_saved);
            m_saved = -1;
        }
        ::close(null);
    }
    ~CStdoutMute()
    {
        if (m_saved < 0)
            return;
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
    }
    CStdoutMute(const CStdoutMute&) = delete;
    CStdoutMute& operator=(const CStdoutMute&) = delete;

private:
    int m_saved = -1;
};

} // namespace

void CVXIFHandler::ListCodecs()
{
    m_codecNames.clear();
    CVXGLController* controller = Controller();
    if (!controller)
        return;
    // The encoder answers "vcodec" = "list" by storing its video codecs under
    // that name and refusing to start.
    CVXMIConsumer consumer(controller->GetPreviewProfile(), "avformat", nullptr);
    if (!consumer.GetConsumerHandle()) {
        VXI_LogOut(EVX_LOG_WARNING, "engine: no \"avformat\" consumer; no codec is listed");
        return;
    }
    consumer.Set("vcodec", "list");
    {
        CStdoutMute mute;
        consumer.Start();
        consumer.Stop();
    }
    auto list = static_cast<mlt_properties>(consumer.GetData("vcodec"));
    if (!list)
        return;
    CVXMIProperty codecs(list, 1);
    for (int i = 0; i < codecs.GetCount(); ++i)
        if (const char* name = codecs.Get(i))
            m_codecNames.insert(name);
}

int CVXIFHandler::AddNamedCommand(const char* name, NamedCommand command)
{
    if (!name || !command)
        return 0;
    return m_commands.emplace(name, std::move(command)).second ? 1 : 0;
}

void CVXIFHandler::RegisterNamedCommands()
{
    for (CVXNamedCommands::Entry& entry : CVXNamedCommands::Table(m_hwEncoders, m_codecNames))
        AddNamedCommand(entry.name, std::move(entry.command));
    // The engine's own, outside the table: the project file's read of a track.
    AddNamedCommand(VX_CMD_GET_TRACK_CLIP_STATES, VXI_GetTrackClipStates);
}

VXValue CVXIFHandler::CallNamedCommand(const char* name, VXValue argument)
{
    const auto found = name ? m_commands.find(name) : m_commands.end();
    if (found == m_commands.end())
        return VXValue::Bool(false);
    return found->second(std::move(argument));
}

CVXGLController* CVXIFHandler::Controller()
{
    return g_pVXEngine ? g_pVXEngine->GetController() : nullptr;
}

CVXMultiTrack* CVXIFHandler::Timeline()
{
    return g_pVXEngine ? g_pVXEngine->GetTimeline() : nullptr;
}

// --- Handles ---

CVXRProducer* CVXIFHandler::ClipOf(CVXIFObject* handle)
{
    return handle ? static_cast<CVXRProducer*>(handle->GetObject(EVX_IFOBJ_CLIP)) : nullptr;
}

CVXTrack* CVXIFHandler::TrackOf(CVXIFObject* handle)
{
    return handle ? static_cast<CVXTrack*>(handle->GetObject(EVX_IFOBJ_TRACK)) : nullptr;
}

CVXTrack* CVXIFHandler::LoadedTrackOf(CVXIFObject* handle)
{
    CVXTrack* track = TrackOf(handle);
    return track && track->GetPlayListHandle() ? track : nullptr;
}

CVXRTrackClip* CVXIFHandler::TrackClipOf(CVXIFObject* handle)
{
    return handle ? static_cast<CVXRTrackClip*>(handle->GetObject(EVX_IFOBJ_TRACK_CLIP)) : nullptr;
}

CVXIFObject* CVXIFHandler::NewClipHandle(CVXRProducer* producer)
{
    return producer ? new CVXIFObject(EVX_IFOBJ_CLIP, producer) : nullptr;
}

void CVXIFHandler::ReleaseObject(CVXIFObject** object)
{
    VXIF_Release(object);
}

void CVXIFHandler::ReleaseObjectValue(CVXIFObject* object)
{
    delete object;
}

CVXIFObject* CVXIFHandler::DuplicateObject(CVXIFObject* object)
{
    if (CVXRProducer* producer = ClipOf(object))
        return new CVXIFObject(EVX_IFOBJ_CLIP, producer);
    if (CVXRTrackClip* clip = TrackClipOf(object)) {
        clip->AddRef();
        return new CVXIFObject(EVX_IFOBJ_TRACK_CLIP, clip);
    }
    return nullptr;
}

CVXIFObject* CVXIFHandler::GetMultiTrack()
{
    CVXMultiTrack* timeline = Timeline();
    return timeline ? new CVXIFObject(EVX_IFOBJ_TIMELINE, timeline) : new CVXIFObject;
}
