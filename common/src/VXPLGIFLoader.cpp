/*
 * Plays a GIF from bytes held in memory, decoding frames in order with QImageReader and keeping
 * only the latest one. Load reads frame 0, fills in the image info and sets the delays; afterwards
 * SetCurIndex reads forward, or restarts the decoder when an earlier frame is wanted. Pixels that
 * are locked stay on their own shared image, so they outlast a change of frame until they are
 * unlocked.
 */
#include "VXPLGIFLoader.h"

#include <algorithm>
#include <new>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QString>

#include "VXGIFDelays.h"
#include "VXLog.h"

namespace {

// GIF files are small; a larger one is not read into memory.
constexpr qint64 kMaxFileBytes = qint64(256) << 20;

// Looks at the pixels because a format with an alpha channel may still hold an opaque picture; one
// alpha below 255 is enough to answer yes.
bool HasTranslucentPixel(const gdi::Image& frame)
{
    if (!frame.hasAlphaChannel())
        return false;
    for (int y = 0; y < frame.height(); ++y) {
        // Reading a row as QRgb needs 32-bit ARGB pixels, which ReadTo ensures by converting other
        // formats.
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        if (std::any_of(row, row + frame.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return true;
    }
    return false;
}

} // namespace

CVXImgLoader* CVXAniImgLoader::CreateGIFLoader(const VXWChar* path, SVX_IMG_INFO& info)
{
    // Reset before any check, so a failed call leaves default info rather than old values.
    info = SVX_IMG_INFO();
    if (!path)
        return nullptr;
    QFile file(QString::fromUtf16(path));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return nullptr;
    std::unique_ptr<CVXPLGIFLoader> loader(new (std::nothrow) CVXPLGIFLoader);
    return loader && loader->Load(file.readAll(), info) ? loader.release() : nullptr;
}

CVXImgLoader* CVXAniImgLoader::CreateGIFLoader(const unsigned char* bytes, int length)
{
    if (!bytes || length <= 0)
        return nullptr;
    SVX_IMG_INFO info;
    std::unique_ptr<CVXPLGIFLoader> loader(new (std::nothrow) CVXPLGIFLoader);
    // A copy: the loader reads the bytes again on every jump back.
    return loader && loader->Load(QByteArray(reinterpret_cast<const char*>(bytes), length), info) ? loader.release()
                                                                                                  : nullptr;
}

CVXPLGIFLoader::CVXPLGIFLoader() : CVXAniImgLoader(100) { }

CVXPLGIFLoader::~CVXPLGIFLoader() = default;

bool CVXPLGIFLoader::Load(QByteArray bytes, SVX_IMG_INFO& info)
{
    m_bytes = std::move(bytes);
    if (m_bytes.isEmpty() || !Restart())
        return false;
    // QImageReader reports 0 when it cannot tell the number of images; 1 is assumed then, and
    // ReadTo(0) shows whether that frame exists.
    const int count = std::max(m_pReader->imageCount(), 1);
    if (!ReadTo(0)) {
        Close();
        return false;
    }
    info.flag = 1;
    info.width = uint32_t(m_frame.width());
    info.height = uint32_t(m_frame.height());
    info.hasAlpha = HasTranslucentPixel(m_frame) ? 1 : 0;
    UpdateHasAlpah(info.hasAlpha);
    m_szImage.Set(m_frame.width(), m_frame.height());

    // Delays as the file lists them, as far as it lists them; frames past the
    // list, frames without a delay and files whose delays are all 0 take the
    // uniform step.
    const std::vector<int32_t> items =
        ReadGIFDelays(reinterpret_cast<const unsigned char*>(m_bytes.constData()), size_t(m_bytes.size()));
    const size_t listed = std::min(items.size(), size_t(count));
    const bool timed = std::any_of(items.begin(), items.begin() + ptrdiff_t(listed), [](int32_t d) { return d > 0; });
    // For 5 frames and listed delays 50, -1, 0 the result is 50, step, 0, step, step: a listed 0
    // is kept as long as some listed delay is above 0.
    std::vector<uint32_t> delays(size_t(count), UniformStep());
    if (timed)
        for (size_t k = 0; k < listed; ++k)
            if (items[k] >= 0)
                delays[k] = uint32_t(items[k]);
    SetTiming(delays);
    m_nCurIndex = 0; // frame 0 is read
    return true;
}

bool CVXPLGIFLoader::Restart()
{
    // The reader holds a plain pointer to the device, so it has to go before the device is
    // replaced.
    m_pReader.reset();
    // The buffer works on m_bytes itself, not on a copy, so m_bytes must stay in place and
    // unchanged while the reader is in use.
    m_pDevice = std::make_unique<QBuffer>(&m_bytes);
    if (!m_pDevice->open(QIODevice::ReadOnly))
        return false;
    m_pReader = std::make_unique<QImageReader>(m_pDevice.get(), "gif");
    m_nRead = -1;
    return true;
}

// m_nRead is the last frame decoded, or -1 for none. Going from frame 3 to 7 decodes 4 to 7, while
// going from 7 to 3 restarts and decodes 0 to 3.
bool CVXPLGIFLoader::ReadTo(int index)
{
    if ((index < m_nRead || !m_pReader) && !Restart())
        return false;
    while (m_nRead < index) {
        gdi::Image frame;
        if (!m_pReader->read(&frame) || frame.isNull()) {
            VXI_LogOut(EVX_LOG_WARNING, "GIF: frame %d of %d does not read (%s)", m_nRead + 1, m_nLength,
                qPrintable(m_pReader->errorString()));
            return false;
        }
        if (frame.format() != QImage::Format_ARGB32 && frame.format() != QImage::Format_ARGB32_Premultiplied)
            frame = frame.convertToFormat(QImage::Format_ARGB32);
        // Replaced only after a good read, so a failure leaves the previous picture in m_frame.
        m_frame = std::move(frame);
        ++m_nRead;
    }
    return true;
}

int CVXPLGIFLoader::SetCurIndex(int index)
{
    if (index < 0 || index >= m_nLength || index == m_nCurIndex)
        return 0;
    // If frame 8 is asked for at frame 4 and frame 6 fails, m_nRead is 5, so frame 5 is shown and
    // the call returns 1. If frame 0 fails after a restart, m_nRead is -1 and the current index
    // stays.
    const bool read = ReadTo(index);
    // A frame that does not read leaves the last one read showing.
    const int shown = read ? index : m_nRead;
    if (shown == m_nCurIndex || shown < 0)
        return 0;
    m_nCurIndex = shown;
    return 1;
}

unsigned char* CVXPLGIFLoader::LockDataPtr(int& bytes)
{
    bytes = 0;
    if (m_frame.isNull())
        return nullptr;
    // A second lock without an unlock returns the same pointer, even if the current frame has
    // changed in between.
    if (!m_pLockData) {
        // Shares the frame's pixels: reading on replaces m_frame, not them.
        m_locked = m_frame;
        // Calling bits() here would make a deep copy, since the pixels are shared with m_frame;
        // constBits() does not.
        m_pLockData = const_cast<unsigned char*>(m_locked.constBits());
    }
    bytes = int(m_locked.sizeInBytes());
    return m_pLockData;
}

void CVXPLGIFLoader::UnLockDataPtr()
{
    m_pLockData = nullptr;
    m_locked = gdi::Image();
}

// The handle is the address of the member itself, so it follows later frame changes and
// ReleaseBitmapHandle has nothing to free.
void* CVXPLGIFLoader::GetBitmapHandle() { return m_frame.isNull() ? nullptr : &m_frame; }

void CVXPLGIFLoader::ReleaseBitmapHandle(void** /*handle*/) { }

void CVXPLGIFLoader::Close()
{
    UnLockDataPtr();
    // The reader uses the device and the device uses m_bytes, so they are taken down in that
    // order.
    m_pReader.reset();
    m_pDevice.reset();
    m_bytes.clear();
    m_frame = gdi::Image();
    m_nRead = -1;
    CVXAniImgLoader::Close();
}

void CVXPLGIFLoader::GetFrameSize(ST_SIZE& size) const { size = {m_frame.width(), m_frame.height()}; }
