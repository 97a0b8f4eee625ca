// Doubles and fixtures of the GL tests: a host window that keeps what is
// presented, an engine frame over a picture the test paints, and a fixture
// that loads the graphics device (with the shipped shader pack) around each
// test suite. The tests run on Mesa's software renderer without a display.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include <QImage>
#include <QSize>

#include "IVXHostTarget.h"
#include "VXGraphic.h"
#include "VXIFFrame.h"
#include "VXIFGPFrame.h"
#include "VXIFGraphic.h"
#include "VXPresentSlot.h"
#include "VXResDataLoader.h"

namespace vxtest {

// A host window of a fixed size that keeps the last picture presented.
class CCapturingTarget : public IVXHostTarget {
public:
    explicit CCapturingTarget(QSize size) : m_size(size) {}

    QSize GetPixelSize() const override { return m_size; }
    void Present(QImage image) override
    {
        ++m_nPresented;
        m_slot.Put(std::move(image));
    }

    // The picture presented since the last call (null when none was).
    QImage Take()
    {
        QImage image;
        m_slot.Take(image);
        return image;
    }
    int GetPresentCount() const { return m_nPresented; }

private:
    QSize m_size;
    CVXPresentSlot m_slot;
    int m_nPresented = 0;
};

// The engine's frame object over a picture: RGBA only, with a colour space.
class CTestFrame : public CVXIFFrame {
public:
    // picture is converted to RGBA8888; colorSpace EVX_COLOR_SPACE.
    explicit CTestFrame(const QImage& picture, int colorSpace = EVX_COLOR_SPACE_BT709,
                        int fullRange = 0)
        : m_picture(picture.convertToFormat(QImage::Format_RGBA8888)), m_nColorSpace(colorSpace),
          m_bFullRange(fullRange)
    {
    }

    // Loading the format held again answers 0 without work, as the engine does.
    int LoadImage(int format) override
    {
        if (format < EVX_FRAME_FORMAT_RGB || format > EVX_FRAME_FORMAT_YUV420P ||
            format == m_nFetched)
            return 0;
        m_nFetched = format;
        m_bHeld = format == EVX_FRAME_FORMAT_RGBA && !m_picture.isNull();
        m_image.nWidth = m_picture.width();
        m_image.nHeight = m_picture.height();
        m_image.nStride = int(m_picture.bytesPerLine());
        m_image.pPixels = m_picture.constBits();
        return 1;
    }
    const SVX_FRAME_IMAGE* GetImage() override { return m_bHeld ? &m_image : nullptr; }
    int GetSize(ST_SIZE* size) override
    {
        *size = {m_picture.width(), m_picture.height()};
        return 1;
    }
    int GetColorSpace(int* fullRange) override
    {
        *fullRange = m_bFullRange;
        return m_nColorSpace;
    }

    // The record as the engine hands it over, for tests that break it.
    SVX_FRAME_IMAGE& Image() { return m_image; }
    void SetColorSpace(int colorSpace, int fullRange)
    {
        m_nColorSpace = colorSpace;
        m_bFullRange = fullRange;
    }

private:
    QImage m_picture;
    SVX_FRAME_IMAGE m_image;
    int m_nFetched = 0;
    bool m_bHeld = false;
    int m_nColorSpace;
    int m_bFullRange;
};

// A picture of one colour (0xAARRGGBB).
inline QImage Filled(int width, int height, uint32_t argb)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(argb);
    return picture;
}

// Loads the graphics device, with the shipped shader pack behind the
// resource loader, once per test suite.
class GraphicSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        VXI_CreateResLoader();
        VXIGP_LoadGraphic();
    }
    static void TearDownTestSuite()
    {
        VXIGP_UnLoadGraphic();
        VXI_ReleaseResLoader();
    }
    void SetUp() override { ASSERT_NE(Graphic(), nullptr) << "no OpenGL through EGL here"; }

    static CVXGraphic* Graphic() { return static_cast<CVXGraphic*>(VXIGP_GetGraphic()); }
};

// Holds the graphics context for a scope.
class CContextScope {
public:
    CContextScope() { CVXIFGraphic::EnterContext(); }
    ~CContextScope() { CVXIFGraphic::LeaveContext(); }
    CContextScope(const CContextScope&) = delete;
    CContextScope& operator=(const CContextScope&) = delete;
};

} // namespace vxtest
