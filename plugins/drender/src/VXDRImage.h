// The raster images of the module: a still or animated picture file (or a
// blank canvas) rendered into 32-bit premultiplied pixels in memory order
// B, G, R, A (QImage ARGB32_Premultiplied over counted pixels of its own),
// and the proxy image that renders another image's picture into pixels of
// its own. Owned by the producer or filter that made them (or a proxy
// record); every render holds the image's lock, so a picture shared by a
// producer and its proxies is never drawn by two threads at once.
#pragma once

#include <QImage>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "VXDRCommon.h"
#include "VXGeometry.h"

class CVXImgLoader;
class CVXAniImgLoader;

// A place another image renders into.
struct SVX_DR_RENDER_TARGET {
    QImage* bitmap = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    uint8_t* pixels = nullptr;
};

class CVXDRenderImage {
public:
    virtual ~CVXDRenderImage() = default;
    // Brings the pixels to the picture at position (a frame of a timeline at
    // fps) and size; with fit, size becomes the picture fitted into it.
    // 1 when something was drawn, 0 when nothing changed or on failure.
    virtual int Render(int position, ST_SIZE& size, int fit, float fps) = 0;
    virtual float GetFPS() = 0;
    virtual ST_SIZE GetSize() = 0;
    virtual ST_SIZE GetOrgSize() = 0;
    virtual int IsBGROrder() = 0;
    virtual int HasAlpha() = 0;
    virtual int64_t GetDuration() = 0;
    virtual int IsProxy() { return 0; }
    // The current pixels (counted), or null.
    virtual VXDRPixelsRef GetBits() = 0;
    // A copy of the current pixels from the framework's pool (the caller's).
    virtual uint8_t* CopyBits(int& length) = 0;
};

class CVXDRImage : public CVXDRenderImage {
public:
    virtual int RenderTo(int position, const SVX_DR_RENDER_TARGET& target, float fps) = 0;
    virtual int AttachBits(const ST_SIZE& size, const VXDRPixelsRef& pixels) = 0;
    // Pixels and bitmap at size; isNew (may be null) says they were made now.
    virtual int CreateBits(const ST_SIZE& size, int* isNew) = 0;
    // Pixels at size holding transparent black, cleared when made or when
    // drawn on since; nobody draws on a blank, so one serial names them
    // while they stay (a reader keeps what it made of them).
    virtual int CreateBlank(const ST_SIZE& size) = 0;
    virtual QImage* GetBitmap() = 0;
    // Fills the pixels with an ARGB colour (premultiplied as stored).
    virtual void Clear(uint32_t argb) = 0;
    virtual int GetFrameCount() = 0;
};

class CVXDRWinImage : public CVXDRImage {
public:
    CVXDRWinImage();
    ~CVXDRWinImage() override;

    int Render(int position, ST_SIZE& size, int fit, float fps) override;
    float GetFPS() override;
    ST_SIZE GetSize() override;
    ST_SIZE GetOrgSize() override;
    int IsBGROrder() override;
    int HasAlpha() override;
    int64_t GetDuration() override;
    VXDRPixelsRef GetBits() override;
    uint8_t* CopyBits(int& length) override;
    int RenderTo(int position, const SVX_DR_RENDER_TARGET& target, float fps) override;
    int AttachBits(const ST_SIZE& size, const VXDRPixelsRef& pixels) override;
    int CreateBits(const ST_SIZE& size, int* isNew) override;
    int CreateBlank(const ST_SIZE& size) override;
    // The bitmap to draw on: the pixels' serial is unknown from now on.
    QImage* GetBitmap() override;
    void Clear(uint32_t argb) override;
    int GetFrameCount() override;

    // Whether the frame loader's pixels lie B, G, R, A already (1 without).
    int GetCurFrameIndex();
    std::recursive_mutex& Lock() { return m_lock; }

private:
    friend CVXDRWinImage* VXDR_LoadWinImage(const char* path, int stillOnly);

    static constexpr uint32_t kBorrowed = 0x1;
    static constexpr uint32_t kHasPicture = 0x2;
    static constexpr uint32_t kAlpha = 0x4;

    int MakeBits(const ST_SIZE& size, int* isNew);
    // After a whole drawing: a new serial on pixels of its own, 0 on borrowed ones.
    void Drawn();
    void Unknown();
    // Pixels a frame still borrows are left to it: drawing gets new ones.
    int OwnBitsForDrawing();
    void FreeBits();
    void Empty();
    int LoadStill(const ST_SIZE& size);
    int DrawFrame(QImage& target, uint8_t* pixels);
    // Opens the picture file turned upright; false when it cannot be read.
    bool OpenFile(QImage& image) const;
    // A JPEG decoded at size, turned upright; false for other files.
    bool OpenJpegAt(const ST_SIZE& size, QImage& image) const;

    uint32_t m_nFlags = 0;
    VXDRPixelsRef m_pixels;
    std::unique_ptr<QImage> m_pBitmap;
    std::u16string m_path;
    ST_SIZE m_size;
    ST_SIZE m_orgSize;
    std::recursive_mutex m_lock;
    std::unique_ptr<CVXImgLoader> m_pLoader;
};

// The picture at path (UTF-8; null or empty: a blank canvas). With stillOnly
// an animated file shows its first frame. Never null unless memory runs out.
CVXDRWinImage* VXDR_LoadWinImage(const char* path, int stillOnly);

// Renders a source image into pixels of its own: the source stays as it is.
class CVXDRProxyImage : public CVXDRenderImage {
public:
    int IsProxy() override { return 1; }
    virtual int CreateBits(const ST_SIZE& size) = 0;
    virtual void FreeBits() = 0;
};

class CVXDRWinProxyImg : public CVXDRProxyImage {
public:
    // source is borrowed: the proxy holds a reference on its producer.
    explicit CVXDRWinProxyImg(CVXDRImage* source) : m_pSource(source) {}
    ~CVXDRWinProxyImg() override { FreeBits(); }

    int Render(int position, ST_SIZE& size, int fit, float fps) override;
    float GetFPS() override;
    ST_SIZE GetSize() override;
    ST_SIZE GetOrgSize() override;
    int IsBGROrder() override;
    int HasAlpha() override;
    int64_t GetDuration() override;
    VXDRPixelsRef GetBits() override;
    uint8_t* CopyBits(int& length) override;
    int CreateBits(const ST_SIZE& size) override;
    void FreeBits() override;

    // How often the source was asked to draw (for tests and benchmarks).
    int GetDrawCount() const { return m_nDraws; }

private:
    int m_nLastPosition = -1;
    CVXDRImage* m_pSource;
    VXDRPixelsRef m_pixels;
    std::unique_ptr<QImage> m_pBitmap;
    int m_nDraws = 0;
};
