// CVXAPNGReader: one walk over an animated PNG's chunks. Each frame is fed to
// stock libpng's progressive reader as a stand-alone PNG (signature, IHDR
// with the frame's size, the stored ancillary chunks, its data as IDAT, an
// IEND), then composed onto the canvas. The file is not trusted: every
// length, frame region and size product is checked, and a broken file ends
// the walk with the frames composed so far; nothing is logged, the frames
// kept (or none) are the whole answer. Made on the stack by
// CVXPNGLoader; one thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <png.h>

#include "VXImgLoader.h"
#include "VXPNGLoader.h"

class CVXStream;

class CVXAPNGReader {
public:
    // No canvas above this many bytes, and no more frames once they hold
    // this many bytes together.
    static constexpr uint64_t kMaxCanvasBytes = uint64_t(256) << 20;
    static constexpr uint64_t kMaxFramesBytes = uint64_t(1) << 30;
    // At most this many chunks before the image data, of this many bytes
    // together, are replayed for every frame.
    static constexpr size_t kMaxInfoChunks = 64;
    static constexpr size_t kMaxInfoBytes = size_t(16) << 20;

    CVXAPNGReader();
    CVXAPNGReader(const CVXAPNGReader&) = delete;
    CVXAPNGReader& operator=(const CVXAPNGReader&) = delete;
    ~CVXAPNGReader();

    // Walks stream, filling info from the first decoded image; true when at
    // least one frame of the animation was stored. A PNG whose image data
    // comes before any animation control is refused.
    bool Read(CVXStream& stream, SVX_IMG_INFO& info);

    // The stored frames in file order; with a first-frame offset of 1 the
    // first is the file's default image, which the animation does not show.
    std::vector<SVX_PNG_FRAME>& Frames() { return m_frames; }
    int FirstFrameOffset() const { return m_bSkipFirst ? 1 : 0; }

    struct Chunk;
    struct Region {
        uint32_t x = 0, y = 0, w = 0, h = 0;
    };
    // Where libpng puts one frame's rows: the raw frame buffer, canvas-sized,
    // and the size of the frame being decoded; the decode notes the frame's
    // stored colour type and palette transparency before turning it RGBA.
    struct RawFrame {
        std::unique_ptr<unsigned char[]> pixels;
        std::unique_ptr<unsigned char*[]> rows;
        uint32_t width = 0, height = 0;
        int colourType = -1;
        int transparentEntries = 0;
    };

private:
    // A frame announced by an fcTL (or the default image) whose data is
    // being decoded.
    struct Pending {
        Region region;
        uint32_t delayNum = 1, delayDen = 10;
        uint8_t dispose = 0, blend = 0;
    };

    bool ReadChunk(CVXStream& stream, Chunk& chunk);
    // Handles one chunk; false ends the walk.
    bool OnChunk(Chunk& chunk, SVX_IMG_INFO& info);
    bool OnFrameControl(Chunk& chunk, SVX_IMG_INFO& info);
    bool ParseFrameControl(const Chunk& chunk, Pending& frame) const;

    void StartFrameDecode(bool replay);
    void FeedFrameData(unsigned char* bytes, size_t size);
    int FinishFrameDecode();
    void EndDecode();
    void ReadFrameInfo(SVX_IMG_INFO& info);
    // Composes the pending frame onto the current canvas and stores it; with
    // more to come, the next canvas is prepared as its dispose op says.
    bool StoreFrame(bool last);
    void ComposeFrame(unsigned char* canvas, uint8_t blend, const Region& region) const;

    uint32_t m_nWidth = 0, m_nHeight = 0; // canvas
    size_t m_nCanvasBytes = 0;
    uint64_t m_nStoredBytes = 0;
    std::unique_ptr<unsigned char[]> m_pIHDR; // the stored IHDR chunk, 25 bytes
    std::vector<std::unique_ptr<unsigned char[]>> m_infoChunks;
    std::vector<size_t> m_infoSizes;
    size_t m_nInfoBytes = 0;
    RawFrame m_raw;
    std::unique_ptr<unsigned char[]> m_pCanvas;
    Pending m_pending;
    bool m_bDataSeen = false, m_bAnimated = false, m_bSkipFirst = false;
    std::vector<SVX_PNG_FRAME> m_frames;

    // The decode state: both null when no frame is being decoded.
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
};
