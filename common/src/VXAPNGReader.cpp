#include "VXAPNGReader.h"

#include <csetjmp>
#include <cstring>
#include <new>

#include "VXStream.h"

// One chunk as read: length, type, data and CRC.
struct CVXAPNGReader::Chunk {
    std::unique_ptr<unsigned char[]> bytes;
    size_t size = 0; // data length + 12

    uint32_t DataLength() const { return uint32_t(size - 12); }
    const unsigned char* Data() const { return bytes.get() + 8; }
    bool Is(const char* type) const { return std::memcmp(bytes.get() + 4, type, 4) == 0; }
};

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr unsigned char kIEND[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
// PNG's own limit for chunk lengths.
constexpr uint32_t kMaxPngValue = 0x7FFFFFFFu;
// libpng refuses wider or taller images unless told otherwise.
constexpr uint32_t kMaxSide = PNG_USER_WIDTH_MAX < PNG_USER_HEIGHT_MAX ? PNG_USER_WIDTH_MAX : PNG_USER_HEIGHT_MAX;
// The data length of an fcTL chunk.
constexpr uint32_t kFrameControlLength = 26;

uint32_t Read32(const unsigned char* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint16_t Read16(const unsigned char* p) { return uint16_t(p[0] << 8 | p[1]); }
void Write32(unsigned char* p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::unique_ptr<unsigned char[]> NewBytes(size_t size)
{
    return std::unique_ptr<unsigned char[]>(new (std::nothrow) unsigned char[size]);
}

// libpng reports errors by a long jump back to the setjmp below; this frame
// holds nothing with a destructor, nor do the callbacks libpng calls from it.
bool ProcessData(png_structp png, png_infop info, unsigned char* bytes, size_t size)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_process_data(png, info, bytes, size);
    return true;
}

[[noreturn]] void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnPngWarning(png_structp, png_const_charp) { }

// Every frame comes out as 8-bit R, G, B, A rows of the frame's width.
void OnPngInfo(png_structp png, png_infop info)
{
    auto* raw = static_cast<CVXAPNGReader::RawFrame*>(png_get_progressive_ptr(png));
    raw->colourType = png_get_color_type(png, info);
    raw->transparentEntries = 0;
    if (raw->colourType == PNG_COLOR_TYPE_PALETTE && png_get_valid(png, info, PNG_INFO_tRNS))
        png_get_tRNS(png, info, nullptr, &raw->transparentEntries, nullptr);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_image_width(png, info) != raw->width || png_get_image_height(png, info) != raw->height ||
        png_get_rowbytes(png, info) != size_t(raw->width) * 4)
        png_error(png, "frame layout");
}

void OnPngRow(png_structp png, png_bytep row, png_uint_32 number, int)
{
    const auto* raw = static_cast<const CVXAPNGReader::RawFrame*>(png_get_progressive_ptr(png));
    if (row && number < raw->height)
        png_progressive_combine_row(png, raw->rows[number], row);
}

} // namespace

CVXAPNGReader::CVXAPNGReader() = default;

CVXAPNGReader::~CVXAPNGReader() { EndDecode(); }

bool CVXAPNGReader::ReadChunk(CVXStream& stream, Chunk& chunk)
{
    unsigned char length[4];
    if (stream.Read(length, 4) != 4)
        return false;
    const uint32_t dataLength = Read32(length);
    // A length past the file's end is refused before anything is allocated.
    const int64_t remaining = int64_t(stream.Length()) - stream.Tell();
    if (dataLength > kMaxPngValue || (stream.Length() >= 0 && int64_t(dataLength) + 8 > remaining) ||
        dataLength > kMaxCanvasBytes)
        return false;
    chunk.size = size_t(dataLength) + 12;
    chunk.bytes = NewBytes(chunk.size);
    if (!chunk.bytes)
        return false;
    std::memcpy(chunk.bytes.get(), length, 4);
    return stream.Read(chunk.bytes.get() + 4, int(dataLength + 8)) == int(dataLength + 8);
}

bool CVXAPNGReader::Read(CVXStream& stream, SVX_IMG_INFO& info)
{
    info = SVX_IMG_INFO();
    unsigned char signature[8];
    if (stream.Read(signature, 8) != 8 || std::memcmp(signature, kSignature, 8) != 0)
        return false;
    Chunk ihdr;
    if (!ReadChunk(stream, ihdr) || ihdr.size != 25 || !ihdr.Is("IHDR"))
        return false;
    m_nWidth = Read32(ihdr.Data());
    m_nHeight = Read32(ihdr.Data() + 4);
    const uint64_t canvasBytes = uint64_t(m_nWidth) * m_nHeight * 4;
    if (m_nWidth == 0 || m_nHeight == 0 || m_nWidth > kMaxSide || m_nHeight > kMaxSide || canvasBytes > kMaxCanvasBytes)
        return false;
    m_nCanvasBytes = size_t(canvasBytes);
    m_pIHDR = std::move(ihdr.bytes);
    m_pending.region = {0, 0, m_nWidth, m_nHeight};

    // Both start transparent black; rows a broken frame never delivers keep
    // what the raw buffer held.
    m_raw.pixels.reset(new (std::nothrow) unsigned char[m_nCanvasBytes]());
    m_raw.rows.reset(new (std::nothrow) unsigned char*[m_nHeight]);
    m_pCanvas.reset(new (std::nothrow) unsigned char[m_nCanvasBytes]());
    if (!m_raw.pixels || !m_raw.rows || !m_pCanvas)
        return false;
    for (uint32_t y = 0; y < m_nHeight; ++y)
        m_raw.rows[y] = m_raw.pixels.get() + size_t(y) * m_nWidth * 4;
    m_raw.width = m_nWidth;
    m_raw.height = m_nHeight;
    StartFrameDecode(false);

    Chunk chunk;
    while (!stream.IsEOF()) {
        if (!ReadChunk(stream, chunk))
            break; // cut short or longer than the file
        if (!OnChunk(chunk, info))
            break;
    }
    ReadFrameInfo(info);
    EndDecode();
    m_raw = RawFrame();
    m_infoChunks.clear();
    m_pIHDR.reset();
    // A file whose only stored frame is the hidden default image shows no
    // animation; the still-picture loader shows that image instead.
    return m_frames.size() > size_t(FirstFrameOffset());
}

bool CVXAPNGReader::OnChunk(Chunk& chunk, SVX_IMG_INFO& info)
{
    if (chunk.Is("acTL") && !m_bDataSeen && !m_bAnimated) {
        m_bAnimated = true;
        m_bSkipFirst = true;
        return true;
    }
    if (chunk.Is("fcTL") && !(m_bDataSeen && !m_bAnimated))
        return OnFrameControl(chunk, info);
    if (chunk.Is("IDAT")) {
        if (!m_bAnimated) {
            m_pCanvas.reset();
            return false; // a still PNG
        }
        m_bDataSeen = true;
        FeedFrameData(chunk.bytes.get(), chunk.size);
        return true;
    }
    if (chunk.Is("fdAT") && m_bAnimated) {
        // Rewritten in place as an IDAT chunk behind its sequence number; its
        // CRC no longer matches, which the decoder is told to ignore.
        const uint32_t length = chunk.DataLength();
        if (length < 4)
            return false; // an fdAT chunk without a sequence number
        Write32(chunk.bytes.get() + 4, length - 4);
        std::memcpy(chunk.bytes.get() + 8, "IDAT", 4);
        FeedFrameData(chunk.bytes.get() + 4, chunk.size - 4);
        return true;
    }
    if (chunk.Is("IEND")) {
        ReadFrameInfo(info);
        if (m_bDataSeen && FinishFrameDecode())
            StoreFrame(true);
        m_pCanvas.reset();
        return false;
    }
    for (int i = 4; i < 8; ++i)
        if (!IsLetter(chunk.bytes[size_t(i)]))
            return false; // a chunk type that is not four letters
    // Chunks before the image data (palette, transparency, colour space)
    // belong to every frame's decode; later ones are dropped. Every frame
    // replays them, so a file of countless small chunks is not replayed in
    // full: real files carry a handful.
    if (!m_bDataSeen) {
        FeedFrameData(chunk.bytes.get(), chunk.size);
        if (m_infoChunks.size() < kMaxInfoChunks && m_nInfoBytes + chunk.size <= kMaxInfoBytes) {
            m_nInfoBytes += chunk.size;
            m_infoSizes.push_back(chunk.size);
            m_infoChunks.push_back(std::move(chunk.bytes));
        }
    }
    return true;
}

bool CVXAPNGReader::ParseFrameControl(const Chunk& chunk, Pending& frame) const
{
    if (chunk.DataLength() != kFrameControlLength)
        return false;
    const unsigned char* data = chunk.Data(); // data offset 0 is the sequence number
    frame.region = {Read32(data + 12), Read32(data + 16), Read32(data + 4), Read32(data + 8)};
    frame.delayNum = Read16(data + 20);
    frame.delayDen = Read16(data + 22);
    frame.dispose = data[24];
    frame.blend = data[25];
    const Region& r = frame.region;
    if (r.w == 0 || r.h == 0 || uint64_t(r.x) + r.w > m_nWidth || uint64_t(r.y) + r.h > m_nHeight ||
        frame.dispose > 2 || frame.blend > 1)
        return false;
    // The default image, when it is the first frame, fills the canvas.
    return m_bDataSeen || (r.x == 0 && r.y == 0 && r.w == m_nWidth && r.h == m_nHeight);
}

bool CVXAPNGReader::OnFrameControl(Chunk& chunk, SVX_IMG_INFO& info)
{
    if (m_bDataSeen) {
        // The pending frame is complete.
        ReadFrameInfo(info);
        if (!FinishFrameDecode()) {
            m_pCanvas.reset();
            return false; // a frame did not decode
        }
        if (!StoreFrame(false))
            return false;
    }
    Pending next;
    if (!ParseFrameControl(chunk, next))
        return false; // an fcTL chunk with a bad size, region or op
    m_pending = next;
    if (m_bDataSeen) {
        Write32(m_pIHDR.get() + 8, next.region.w);
        Write32(m_pIHDR.get() + 12, next.region.h);
        m_raw.width = next.region.w;
        m_raw.height = next.region.h;
        StartFrameDecode(true);
    } else {
        m_bSkipFirst = false; // the default image is the animation's first frame
    }
    if (m_frames.size() == size_t(FirstFrameOffset())) {
        // The first frame starts from a clear canvas.
        m_pending.blend = 0;
        if (m_pending.dispose == 2)
            m_pending.dispose = 1;
    }
    return true;
}

bool CVXAPNGReader::StoreFrame(bool last)
{
    if (!m_pCanvas)
        return false;
    if (m_nStoredBytes + m_nCanvasBytes > kMaxFramesBytes)
        return false; // the frames would pass the memory limit
    std::unique_ptr<unsigned char[]> next;
    if (!last) {
        next = NewBytes(m_nCanvasBytes);
        if (!next)
            return false; // no memory for the next canvas
        if (m_pending.dispose == 2)
            std::memcpy(next.get(), m_pCanvas.get(), m_nCanvasBytes);
    }
    ComposeFrame(m_pCanvas.get(), m_pending.blend, m_pending.region);
    if (next && m_pending.dispose != 2) {
        // A hidden default image leaves nothing behind: the animation starts
        // from transparent black.
        const bool hiddenDefault = m_bSkipFirst && m_frames.empty();
        if (hiddenDefault) {
            std::memset(next.get(), 0, m_nCanvasBytes);
        } else {
            std::memcpy(next.get(), m_pCanvas.get(), m_nCanvasBytes);
            if (m_pending.dispose == 1) {
                const Region& r = m_pending.region;
                for (uint32_t j = 0; j < r.h; ++j)
                    std::memset(next.get() + (size_t(r.y + j) * m_nWidth + r.x) * 4, 0, size_t(r.w) * 4);
            }
        }
    }
    SVX_PNG_FRAME frame;
    frame.pixels = std::move(m_pCanvas);
    frame.width = m_nWidth;
    frame.height = m_nHeight;
    frame.delayNum = m_pending.delayNum;
    frame.delayDen = m_pending.delayDen;
    m_frames.push_back(std::move(frame));
    m_nStoredBytes += m_nCanvasBytes;
    m_pCanvas = std::move(next);
    return true;
}

void CVXAPNGReader::ComposeFrame(unsigned char* canvas, uint8_t blend, const Region& region) const
{
    for (uint32_t j = 0; j < region.h; ++j) {
        const unsigned char* src = m_raw.rows[j];
        unsigned char* dst = canvas + (size_t(region.y + j) * m_nWidth + region.x) * 4;
        if (blend == 0) {
            std::memcpy(dst, src, size_t(region.w) * 4);
            continue;
        }
        for (uint32_t i = 0; i < region.w; ++i, src += 4, dst += 4) {
            const uint32_t sa = src[3], da = dst[3];
            if (sa == 0)
                continue;
            if (sa == 255 || da == 0) {
                std::memcpy(dst, src, 4);
                continue;
            }
            // Source over a translucent canvas pixel, not premultiplied.
            const uint32_t u = sa * 255, v = (255 - sa) * da, a = u + v;
            for (int c = 0; c < 3; ++c)
                dst[c] = uint8_t((src[c] * u + dst[c] * v) / a);
            dst[3] = uint8_t(a / 255);
        }
    }
}

void CVXAPNGReader::StartFrameDecode(bool replay)
{
    EndDecode();
    m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (!m_png)
        return;
    m_info = png_create_info_struct(m_png);
    if (!m_info) {
        EndDecode();
        return;
    }
    // fdAT chunks rewritten as IDAT and the resized IHDR carry stale CRCs.
    png_set_crc_action(m_png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_progressive_read_fn(m_png, &m_raw, OnPngInfo, OnPngRow, nullptr);
    unsigned char signature[8];
    std::memcpy(signature, kSignature, 8);
    FeedFrameData(signature, 8);
    FeedFrameData(m_pIHDR.get(), 25);
    if (replay)
        for (size_t i = 0; i < m_infoChunks.size(); ++i)
            FeedFrameData(m_infoChunks[i].get(), m_infoSizes[i]);
}

void CVXAPNGReader::FeedFrameData(unsigned char* bytes, size_t size)
{
    if (m_png && !ProcessData(m_png, m_info, bytes, size))
        EndDecode();
}

int CVXAPNGReader::FinishFrameDecode()
{
    if (!m_png)
        return 0;
    // Rows the decoder never delivered keep what the raw buffer held.
    unsigned char iend[12];
    std::memcpy(iend, kIEND, 12);
    FeedFrameData(iend, 12);
    EndDecode();
    return 1;
}

void CVXAPNGReader::EndDecode()
{
    if (m_png)
        png_destroy_read_struct(&m_png, m_info ? &m_info : nullptr, nullptr);
    m_png = nullptr;
    m_info = nullptr;
}

void CVXAPNGReader::ReadFrameInfo(SVX_IMG_INFO& info)
{
    // The stored colour type is known once the decode reached image data.
    if (info.flag || !m_png || m_raw.colourType < 0)
        return;
    info.flag = 1;
    info.width = png_get_image_width(m_png, m_info);
    info.height = png_get_image_height(m_png, m_info);
    const int colour = m_raw.colourType;
    info.hasAlpha =
        colour == PNG_COLOR_TYPE_GRAY_ALPHA || colour == PNG_COLOR_TYPE_RGB_ALPHA || m_raw.transparentEntries > 0;
}
