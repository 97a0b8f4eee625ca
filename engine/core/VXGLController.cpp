/*
 * Draws the preview and passes the consumer thread's start and stop on to the effect manager.
 * CreateConsumer makes the chain of device, source, holder and graphics frame, and the audio
 * consumer that drives playback. For a shown frame OnFrameShow puts a CVXFrame into the holder,
 * lets m_position book it and call the host, then uploads it to the source and draws that on the
 * device. OnFrameShow and the window calls take m_mutex because they share the graphics, the play
 * state and the position record.
 */
#include "VXGLController.h"

#include <QSize>

#include "IVXHostTarget.h"
#include "VXFrame.h"
#include "VXIEFrame.h"
#include "VXIFGPDevice.h"
#include "VXIFGPFrame.h"
#include "VXIFGPSource.h"
#include "VXLog.h"
#include "VXMIConsumer.h"
#include "VXMIEditLock.h"
#include "VXMIFilter.h"
#include "VXMIProfile.h"
#include "VXRProducer.h"

CVXGLController::CVXGLController(CVXPreviewEngine* engine) : CVXXController(engine) {}

CVXGLController::~CVXGLController()
{
    // Playback is stopped before the graphics are freed, because OnFrameShow draws with them on
    // the consumer thread.
    Stop(1);
    ReleaseGraphics();
    m_pManager.reset();
}

void CVXGLController::SetManagerFilter(CVXMIFilter* filter) { m_pManager.reset(filter); }

// Also clears up a half-made set: if the graphics frame could not be created, nothing owns the
// holder yet and it is deleted directly. Takes no lock itself; DetachWindow and CreateConsumer
// call it with m_mutex held.
void CVXGLController::ReleaseGraphics()
{
    // The graphics frame owns the holder.
    if (m_pGPFrame)
        VXIGP_DeleteFrame(&m_pGPFrame);
    else
        delete m_pHolder;
    m_pHolder = nullptr;
    VXIGP_DeleteSource(&m_pSource);
    VXIGP_DeleteDevice(&m_pDevice);
}

void CVXGLController::DetachWindow()
{
    CVXControllerLock lock(m_mutex);
    ReleaseGraphics();
    if (m_pConsumer)
        m_pConsumer->Set("CreateWindowFrom", static_cast<void*>(nullptr));
    m_pWindow = nullptr;
}

int CVXGLController::CreateConsumer(IVXHostTarget* window)
{
    {
        // Made once per window: a consumer made again after a failed
        // connection keeps drawing with them; a detached window's graphics
        // are made again for the next one.
        CVXControllerLock lock(m_mutex);
        if (!m_pDevice && window) {
            const QSize size = window->GetPixelSize();
            m_pDevice = VXIGP_CreateDevice();
            if (m_pDevice && !m_pDevice->Create(window, size.width(), size.height()))
                VXIGP_DeleteDevice(&m_pDevice);
            // A device without a source is given up, so the graphics exist as a full set or count
            // as absent, and playback goes on without drawing.
            if (m_pDevice && !(m_pSource = VXIGP_CreateSource()))
                VXIGP_DeleteDevice(&m_pDevice);
            if (m_pSource) {
                m_pHolder = new CVXIEFrame();
                m_pGPFrame = VXIGP_CreateFrame(m_pHolder);
                if (!m_pGPFrame)
                    ReleaseGraphics();
            }
            if (!m_pGPFrame)
                VXI_LogOut(EVX_LOG_WARNING, "The preview draws nothing: no graphics device for its window");
        }
    }
    // A consumer that already exists is kept and only gets the new window below. One without a
    // framework handle is dropped, so that a later call tries again.
    if (!m_pConsumer) {
        m_pConsumer = std::make_unique<CVXMIFilterConsumer>(m_pProfile.get(), "sdl2_audio");
        if (!m_pConsumer->GetConsumerHandle()) {
            VXI_LogOut(EVX_LOG_ERROR, "No preview consumer \"sdl2_audio\"");
            m_pConsumer.reset();
            return 0;
        }
        // Timeline edits on this thread wait for the frame it is fetching.
        CVXMIEditLock::Guard(m_pConsumer->GetServiceHandle());
    }
    m_pConsumer->Set("CreateWindowFrom", static_cast<void*>(window));
    m_pWindow = window;
    return 1;
}

void CVXGLController::OnFrameShow(mlt_frame handle)
{
    if (HasExportProducer())
        return;
    const int width = m_pConsumer ? m_pConsumer->GetInt("width") : 0;
    const int height = m_pConsumer ? m_pConsumer->GetInt("height") : 0;
    CVXControllerLock lock(m_mutex);
    if (m_nPlayState == EVX_PLAY_STATE_STOPPED || !m_pConsumer || m_pConsumer->GetInt("refresh_lock"))
        return;
    // Made while the producer ran and shown after a pause or seek stopped it:
    // its position is from before, and the host would take it for the new one.
    if (m_nPlayState == EVX_PLAY_STATE_PAUSED && mlt_properties_get_double(MLT_FRAME_PROPERTIES(handle), "_speed") != 0)
        return;
    // Without a graphics frame the host still hears of every shown frame.
    auto* frame = new CVXFrame(handle, width, height);
    if (!m_pHolder) {
        m_position.OnFrame(m_pProducer, frame, &m_nPlayState);
        delete frame;
        return;
    }
    // The holder takes ownership here, so the frame is not deleted in this method from now on. It
    // has to be in place before Upload, which reads the picture through the holder.
    m_pHolder->SetFrame(frame);
    // OnFrame comes first: the host hears of the frame even if the upload fails, and a frame it
    // answers with 0 is neither uploaded nor drawn.
    if (m_position.OnFrame(m_pProducer, frame, &m_nPlayState) && m_pSource->Upload(m_pGPFrame)) {
        m_pDevice->DrawSource(m_pSource);
        ++m_nDrawn;
    }
    // Deletes the frame while the lock is still held; the uploaded picture stays in the source for
    // Redraw.
    m_pHolder->SetFrame(nullptr);
}

void CVXGLController::FireManagerEvent(const char* name)
{
    if (m_pManager && m_pManager->GetPropertyHandle())
        mlt_events_fire(m_pManager->GetPropertyHandle(), name, mlt_event_data_none());
}

void CVXGLController::OnThreadStarted()
{
    // The manager is told before the base class runs, both here and in OnThreadStopped.
    FireManagerEvent("VXGLVF_INIT");
    CVXXController::OnThreadStarted();
}

void CVXGLController::OnThreadStopped()
{
    {
        // The lock covers only the release of the held frame; it is given back before the event
        // runs the manager's listeners.
        CVXControllerLock lock(m_mutex);
        if (m_pHolder)
            m_pHolder->SetFrame(nullptr);
    }
    FireManagerEvent("VXGLVF_CLOSE");
    CVXXController::OnThreadStopped();
}

void CVXGLController::ClearData() { FireManagerEvent("VXGLVF_CLEARDATA"); }

void CVXGLController::InitEffects() { FireManagerEvent("VXGLVF_INIT"); }

int CVXGLController::GetUndrawnFrames() const
{
    return m_pManager ? m_pManager->GetInt("_vxglvf.undrawn") : 0;
}

bool CVXGLController::EffectsReady() const { return m_pManager && m_pManager->GetInt("_vxglvf.ready") != 0; }

void CVXGLController::Resize(unsigned width, unsigned height)
{
    if (!m_pDevice)
        return;
    CVXControllerLock lock(m_mutex);
    if (m_nPlayState == EVX_PLAY_STATE_PLAYING)
        Pause();
    // The last uploaded picture is drawn again at the new size, unless the size change failed or
    // redraws are suspended.
    if (m_pDevice->SetSize(static_cast<int>(width), static_cast<int>(height)) &&
        !(m_nFlags.load() & kFlagSuspendRedraw))
        m_pDevice->DrawSource(m_pSource);
}

void CVXGLController::ClearView()
{
    CVXControllerLock lock(m_mutex);
    // Clearing is refused while playing or paused, since Clear also resets the range and the shown
    // position that OnFrame relies on.
    if (m_nPlayState != EVX_PLAY_STATE_STOPPED)
        return;
    if (m_pDevice)
        m_pDevice->Present();
    m_position.Clear();
}

void CVXGLController::Redraw()
{
    CVXControllerLock lock(m_mutex);
    // A graphics frame is made only after device and source, so testing it covers all three. A
    // device alone just presents.
    if (m_pGPFrame)
        m_pDevice->DrawSource(m_pSource);
    else if (m_pDevice)
        m_pDevice->Present();
}
