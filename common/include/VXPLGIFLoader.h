// CVXPLGIFLoader: a GIF, animated or not, read frame by frame through
// QImageReader, which composes each frame by the GIF's disposal rules. Only
// the current frame is held: selecting a later frame reads on, an earlier one
// reads again from the start. Timing is in hundredths of a second. Pixels are
// gdi::Image ARGB32 (B, G, R, A bytes). Owned by its creator; one thread at a
// time.
#pragma once

#include <memory>

#include <QByteArray>

#include "VXAniImgLoader.h"
#include "VXDefs.h"
#include "gdi/Image.h"

class QBuffer;
class QImageReader;

class VX_API CVXPLGIFLoader : public CVXAniImgLoader {
public:
    ~CVXPLGIFLoader() override;

    // The current frame's pixels, stride width * 4, valid until
    // UnLockDataPtr, Close or destruction (a frame change meanwhile leaves
    // them alone); a second call answers the same lock.
    unsigned char* LockDataPtr(int& bytes) override;
    void UnLockDataPtr() override;
    int SetCurIndex(int index) override;
    // The loader's own gdi::Image of the current frame; ReleaseBitmapHandle
    // does nothing with it.
    void* GetBitmapHandle() override;
    void ReleaseBitmapHandle(void** handle) override;
    void Close() override;

    // The picture's size; (0, 0) when closed.
    void GetFrameSize(ST_SIZE& size) const;

private:
    friend class CVXAniImgLoader;
    CVXPLGIFLoader();
    // Reads the first frame, the frame count and the delays of bytes.
    bool Load(QByteArray bytes, SVX_IMG_INFO& info);
    // A new reader at the first frame.
    bool Restart();
    // Reads on to frame index; on failure the frame read last stays.
    bool ReadTo(int index);

    QByteArray m_bytes;
    std::unique_ptr<QBuffer> m_pDevice;
    std::unique_ptr<QImageReader> m_pReader;
    int m_nRead = -1; // the index of m_frame
    gdi::Image m_frame;
    gdi::Image m_locked; // keeps the pixels of an open lock alive
};
