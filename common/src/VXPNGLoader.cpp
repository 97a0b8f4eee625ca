/*
 * Loads still and animated PNG pictures by having CVXAPNGReader decode every frame up front, so
 * changing frames later is only a change of index. The CreatePNGLoader calls open a stream over a
 * file or over bytes, and Load takes the frames, delays and size from the reader. Frame indexes
 * count from m_nFirstFrame, an offset that CurrentFrame adds for the other methods.
 * VXI_ReadAPNGFrames gives out the same frames without making a loader.
 */
#include "VXPNGLoader.h"

#include <new>

#include "VXAPNGReader.h"
#include "VXData.h"
#include "VXStream.h"
#include "gdi/Image.h"

namespace {

// A frame's delay in milliseconds, computed in single precision as the
// format's players do; a denominator of 0 means hundredths.
uint32_t DelayMs(const SVX_PNG_FRAME& frame)
{
    // A delay of 1/4 gives 250 ms and 50/0 is taken as 50/100, giving 500 ms. The cast drops
    // fractions, so 1/3 gives 333.
    const float den = frame.delayDen ? float(frame.delayDen) : 100.0f;
    return uint32_t(float(frame.delayNum) / den * 1000.0f);
}

} // namespace

bool VXI_ReadAPNGFrames(const unsigned char* bytes, int length, std::vector<SVX_PNG_FRAME>& frames,
                        int& firstFrameOffset)
{
    // Both outputs are cleared first, so a failed call leaves an empty list and offset 0.
    frames.clear();
    firstFrameOffset = 0;
    if (!bytes || length <= 0)
        return false;
    auto* view = new (std::nothrow) CVXRORawData(bytes, length);
    CVXMemStream stream;
    // Once Open succeeds the stream owns the view and deletes it; after a failure it is still
    // owned here, hence the delete below.
    if (!view || !stream.Open(view)) {
        delete view;
        return false;
    }
    SVX_IMG_INFO info;
    CVXAPNGReader reader;
    if (!reader.Read(stream, info))
        return false;
    frames = std::move(reader.Frames());
    firstFrameOffset = reader.FirstFrameOffset();
    return !frames.empty();
}

CVXImgLoader* CVXAniImgLoader::CreatePNGLoader(const VXWChar* path, SVX_IMG_INFO& info)
{
    info = SVX_IMG_INFO();
    CVXFileStream stream;
    if (!path || !stream.Open(path, EVX_FILE_MODE_READ))
        return nullptr;
    std::unique_ptr<CVXPNGLoader> loader(new (std::nothrow) CVXPNGLoader);
    return loader && loader->Load(stream, info) ? loader.release() : nullptr;
}

CVXImgLoader* CVXAniImgLoader::CreatePNGLoader(const unsigned char* bytes, int length)
{
    if (!bytes || length <= 0)
        return nullptr;
    // The stream reads the caller's bytes in place; every frame is decoded
    // before the call returns.
    auto* view = new (std::nothrow) CVXRORawData(bytes, length);
    CVXMemStream stream;
    if (!view || !stream.Open(view)) {
        delete view;
        return nullptr;
    }
    SVX_IMG_INFO info;
    std::unique_ptr<CVXPNGLoader> loader(new (std::nothrow) CVXPNGLoader);
    return loader && loader->Load(stream, info) ? loader.release() : nullptr;
}

CVXPNGLoader::CVXPNGLoader() : CVXAniImgLoader(1000) { }

CVXPNGLoader::~CVXPNGLoader() = default;

bool CVXPNGLoader::Load(CVXStream& stream, SVX_IMG_INFO& info)
{
    CVXAPNGReader reader;
    if (!reader.Read(stream, info))
        return false;
    m_frames = std::move(reader.Frames());
    m_nFirstFrame = reader.FirstFrameOffset();
    std::vector<uint32_t> delays;
    delays.reserve(m_frames.size());
    // Frames before the offset get no delay, as they are not part of the animation: with 4 frames
    // and offset 1 there are 3 delays, and index 0 is m_frames[1].
    for (size_t k = size_t(m_nFirstFrame); k < m_frames.size(); ++k)
        delays.push_back(DelayMs(m_frames[k]));
    SetTiming(delays);
    UpdateHasAlpah(info.hasAlpha);
    // The canvas size, which the first decoded image also reports.
    m_szImage.Set(int32_t(m_frames.front().width), int32_t(m_frames.front().height));
    SetCurIndex(0);
    return true;
}

// Describes the pixel layout, which is ARGB32 for every frame, and so does not depend on
// info.hasAlpha.
int CVXPNGLoader::IsHasAlpha() const { return 1; }

int CVXPNGLoader::IsRGBOrder() const { return 0; }

// Gives null while no index is set, so callers check the result before using it.
const SVX_PNG_FRAME* CVXPNGLoader::CurrentFrame() const
{
    return m_nCurIndex < 0 ? nullptr : &m_frames[size_t(m_nFirstFrame + m_nCurIndex)];
}

// Returns the frame's own pixels at 4 bytes each, so 100 x 50 reports 20000 bytes. Nothing is
// copied, which is why unlocking does nothing; the pointer is good until the frames are freed.
unsigned char* CVXPNGLoader::LockDataPtr(int& bytes)
{
    const SVX_PNG_FRAME* frame = CurrentFrame();
    bytes = frame ? int(frame->width * frame->height * 4) : 0;
    return frame ? frame->pixels.get() : nullptr;
}

void CVXPNGLoader::UnLockDataPtr() { }

// Returns 1 only when the index really changes; the current index and one out of range both give
// 0.
int CVXPNGLoader::SetCurIndex(int index)
{
    if (index < 0 || index >= m_nLength || index == m_nCurIndex)
        return 0;
    m_nCurIndex = index;
    return 1;
}

// Each call makes a new image object that wraps the frame's pixels without copying them. It has to
// be given back through ReleaseBitmapHandle, and not used after Close has freed the frames.
void* CVXPNGLoader::GetBitmapHandle()
{
    const SVX_PNG_FRAME* frame = CurrentFrame();
    if (!frame)
        return nullptr;
    // Read-only over the frame: a painter writing to it gets its own copy.
    const unsigned char* pixels = frame->pixels.get();
    return new (std::nothrow)
        gdi::Image(pixels, int(frame->width), int(frame->height), int(frame->width * 4), QImage::Format_ARGB32);
}

void CVXPNGLoader::ReleaseBitmapHandle(void** handle)
{
    if (!handle)
        return;
    delete static_cast<gdi::Image*>(*handle);
    *handle = nullptr;
}

void CVXPNGLoader::Close()
{
    m_frames.clear();
    // Clearing a vector keeps its capacity, so this asks for that memory to be given back as well.
    m_frames.shrink_to_fit();
    m_nFirstFrame = 0;
    CVXAniImgLoader::Close();
}

void CVXPNGLoader::GetFrameSize(ST_SIZE& size) const
{
    const SVX_PNG_FRAME* frame = CurrentFrame();
    size = frame ? ST_SIZE{int32_t(frame->width), int32_t(frame->height)} : ST_SIZE{};
}
