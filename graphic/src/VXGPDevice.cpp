/*
 * Shows pictures in a host window, either by drawing through a GL swap chain or by composing the
 * image on the CPU. Create ties the device to a window and SetSize changes the size; DrawSource
 * then fits a source into it, while Present shows the background alone. GL work runs between
 * BeginFrame and EndFrame, inside a MakeCurrent and DoneCurrent pair on the shared graphic object.
 * DrawSource tries the CPU way first and falls back to GL when that declines.
 */
#include "VXGPDevice.h"

#include <cstring>

#include <QColor>

#include <glad/gl.h>

#include "IVXHostTarget.h"
#include "VXGLWinDevice.h"
#include "VXGLWinSwapChain.h"
#include "VXGPScale.h"
#include "VXGPSource.h"
#include "VXGraphic.h"
#include "VXIFGPSource.h"
#include "VXImageFunc.h"
#include "VXLog.h"

CVXIFGPDevice::~CVXIFGPDevice() = default;

// Returns null when there is no graphic object. The caller owns the device and gives it back
// through VXIGP_DeleteDevice.
CVXIFGPDevice* VXIGP_CreateDevice()
{
    auto* graphic = static_cast<CVXGraphic*>(VXIGP_GetGraphic());
    return graphic ? new CVXGPDevice(graphic) : nullptr;
}

void VXIGP_DeleteDevice(CVXIFGPDevice** device)
{
    if (!device)
        return;
    delete *device;
    *device = nullptr;
}

CVXGPDevice::CVXGPDevice(CVXGraphic* graphic) : m_pGraphic(graphic) {}

CVXGPDevice::~CVXGPDevice() { ReleaseSwapChain(); }

void CVXGPDevice::ReleaseSwapChain()
{
    if (!m_pSwapChain)
        return;
    // The chain's destructor deletes GL objects, so the context has to be current around the
    // reset.
    m_pGraphic->MakeCurrent();
    m_pSwapChain.reset(); // leaves the GL device first when it is its current one
    m_pGraphic->DoneCurrent();
    m_pWindow = nullptr;
    m_nWidth = 0;
    m_nHeight = 0;
}

// The same window and size keep the present chain. Otherwise the old chain goes before the new one
// is tried, so a failure leaves the device without a window.
int CVXGPDevice::Create(IVXHostTarget* window, int width, int height)
{
    if (m_pSwapChain && window == m_pWindow && width == m_nWidth && height == m_nHeight)
        return 1;
    ReleaseSwapChain();
    CVXGLRendDevice* device = m_pGraphic->GetRendDevice();
    if (!window || !device)
        return 0;
    m_pGraphic->MakeCurrent();
    auto swapChain = std::make_unique<CVXGLWinSwapChain>(device->GetWinDevice());
    const bool made = swapChain->Create(window, CVXGLWinSwapChain::kColorFormatRGBA, 0) != 0;
    if (made) {
        m_pSwapChain = std::move(swapChain);
        m_pWindow = window;
        m_nWidth = width;
        m_nHeight = height;
        device->GetWinDevice()->SetSwapChain(m_pSwapChain.get());
    }
    m_pGraphic->DoneCurrent();
    return made ? 1 : 0;
}

int CVXGPDevice::SetSize(int width, int height)
{
    if (!m_pWindow || !m_pSwapChain)
        return 0;
    m_nWidth = width;
    m_nHeight = height;
    m_pSwapChain->SetStoredSize({width, height});
    return 1;
}

// Needs the context current. After true the caller must call EndFrame, which detaches the chain;
// after false it must not, because EndFrame uses the render device without testing it.
bool CVXGPDevice::BeginFrame()
{
    CVXGLRendDevice* device = m_pGraphic->GetRendDevice();
    if (!m_pSwapChain || !device || !m_pGraphic->IsReady())
        return false;
    device->GetWinDevice()->SetSwapChain(m_pSwapChain.get());
    device->UnbindTextures();
    // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xFF8000 gives 1.0, 128 /
    // 255 (about 0.5) and 0.0.
    auto channel = [this](int shift) { return float((m_nBackground >> shift) & 0xFFu) / 255.0f; };
    glClearColor(channel(16), channel(8), channel(0), 1.0f);
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    device->DisableCulling();
    m_pGraphic->SetOrtho(0.0f, 0.0f, float(m_nWidth), float(m_nHeight), -100.0f, 100.0f);
    device->SetViewport({0, 0, m_nWidth, m_nHeight});
    return true;
}

void CVXGPDevice::EndFrame()
{
    CVXGLWinDevice* window = m_pGraphic->GetRendDevice()->GetWinDevice();
    // A failed present is only logged, so the chain is detached either way.
    if (const int error = window->Present())
        VXI_LogOut(EVX_LOG_WARNING, "The preview picture was not presented (GL error 0x%x)",
                   unsigned(error));
    window->SetSwapChain(nullptr);
}

void CVXGPDevice::Present()
{
    m_pGraphic->MakeCurrent();
    if (BeginFrame())
        EndFrame();
    m_pGraphic->DoneCurrent();
}

void CVXGPDevice::DrawSource(CVXIFGPSource* source)
{
    if (!source)
        return;
    ST_SIZE sourceSize;
    source->GetTargetSize(sourceSize);
    ST_POINT position;
    ST_SIZE fitted;
    VXI_GetMaxSize(sourceSize, {m_nWidth, m_nHeight}, position, fitted);
    // The picture scaled on the CPU as the GL draw samples it (at its own
    // size at each texel's centre, the same values) costs a fraction of two
    // GL passes and a read-back on a software rasteriser.
    auto* own = dynamic_cast<CVXGPSource*>(source);
    // Passed on in both states, so that switching the copying off reaches the source as well.
    if (own)
        own->SetKeepsPicture(m_bCopiesPictures);
    if (!m_bCopiesPictures)
        own = nullptr;
    const QImage* picture = own ? &own->GetPicture() : nullptr;
    // PresentPicture stands last because it is the step that shows something; if any test fails,
    // the GL path below draws the source instead.
    if (picture && picture->width() == sourceSize.width && picture->height() == sourceSize.height &&
        own->CanDraw() && m_pGraphic->IsReady() && PresentPicture(*picture, position, fitted)) {
        const bool ownSize = fitted.width == sourceSize.width && fitted.height == sourceSize.height;
        ++(ownSize ? m_nUnscaledCopies : m_nScaledCopies);
        return;
    }
    m_pGraphic->MakeCurrent();
    if (BeginFrame()) {
        CVXGLRendDevice* device = m_pGraphic->GetRendDevice();
        m_pGraphic->PushViewport();
        m_pGraphic->PushProjection();
        // The source draws in its own pixel units and the viewport maps them onto the fitted
        // rectangle, which does the scaling.
        m_pGraphic->SetOrtho(0.0f, 0.0f, float(sourceSize.width), float(sourceSize.height), -100.0f,
                             100.0f);
        device->SetViewport({position.x, position.y, fitted.width, fitted.height});
        source->Convert();
        source->Draw();
        device->SetVertexBuffer(nullptr);
        m_pGraphic->PopProjection();
        m_pGraphic->PopViewport();
        EndFrame();
    }
    m_pGraphic->DoneCurrent();
}

// False means that nothing was presented, so the caller can still draw with GL.
bool CVXGPDevice::PresentPicture(const QImage& picture, ST_POINT position, ST_SIZE fitted)
{
    // The draw's rows run top first in its viewport, as in the window's picture.
    const int x = position.x;
    const int y = position.y;
    // The row copy below does not clip, so the rectangle must lie wholly inside the window: x = 10
    // with a fitted width of 100 needs m_nWidth to be at least 110.
    if (!m_pWindow || !m_pSwapChain || picture.isNull() || x < 0 || y < 0 || fitted.width <= 0 ||
        fitted.height <= 0 || x + fitted.width > m_nWidth || y + fitted.height > m_nHeight)
        return false;
    // Create records the caller's size, while the chain starts from the window's pixel size. The
    // two can differ until SetSize gives both the same value.
    const ST_SIZE stored = m_pSwapChain->GetStoredSize();
    if (stored.width != m_nWidth || stored.height != m_nHeight)
        return false;
    QImage image(m_nWidth, m_nHeight, QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull())
        return false;
    // A new QImage has undefined contents, so the area around the picture must be filled. A
    // picture as large as the window overwrites every pixel and needs no fill.
    if (fitted.width != m_nWidth || fitted.height != m_nHeight)
        image.fill(QColor::fromRgba(m_nBackground));
    if (picture.width() == fitted.width && picture.height() == fitted.height) {
        // Bytes are copied unchanged, so the picture must have 4 bytes per pixel in the same
        // channel order as image.
        const size_t row = static_cast<size_t>(picture.width()) * 4;
        for (int line = 0; line < picture.height(); ++line)
            std::memcpy(image.scanLine(y + line) + static_cast<size_t>(x) * 4, picture.constScanLine(line), row);
    } else {
        VXGP_ScaleInto(picture, image, x, y, fitted.width, fitted.height);
    }
    m_pWindow->Present(std::move(image));
    return true;
}
