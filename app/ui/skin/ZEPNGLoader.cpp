/*
 * Loads an animated PNG from a resource or a file and answers questions about one selected frame.
 * Both loaders fetch the bytes and pass them to LoadBytes, which fills m_frames and builds
 * m_durations with one entry per frame. The getters go through Selected, which checks the
 * selection against the frames now held. The selected index outlives Clear and new loads.
 */
#include "ZEPNGLoader.h"

#include <QByteArray>
#include <QFile>

#include "ZEPngResources.h"
#include "ZEQtText.h"

bool CZEPNGLoader::LoadResource(unsigned int id)
{
    // Clearing before the lookup means a failed load leaves no frames of the previous picture.
    Clear();
    const CZEPngResourceSource* source = ZE_GetPngResourceSource();
    QByteArray bytes;
    if (!source || !source->FindPng(int(id), bytes) || bytes.isEmpty())
        return false;
    return LoadBytes(reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()));
}

bool CZEPNGLoader::LoadFile(const VXWChar* path)
{
    Clear();
    if (!path)
        return false;
    QFile file(ZE_ToQString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    return LoadBytes(reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()));
}

bool CZEPNGLoader::LoadBytes(const unsigned char* bytes, int length)
{
    Clear();
    int offset = 0;
    if (!VXI_ReadAPNGFrames(bytes, length, m_frames, offset))
        return false;
    m_nAnimated = 1;
    m_nDefaultHidden = offset;
    m_durations.clear();
    for (const SVX_PNG_FRAME& frame : m_frames) {
        // The result is truncated to whole milliseconds: 1/30 gives 33, and 5 over a denominator
        // of 0 counts as 5/100 and gives 50.
        const float den = frame.delayDen ? float(frame.delayDen) : 100.0f;
        m_durations.push_back(uint32_t(float(frame.delayNum) / den * 1000.0f));
    }
    return true;
}

void CZEPNGLoader::Clear()
{
    m_frames.clear();
    m_durations.clear();
}

const SVX_PNG_FRAME* CZEPNGLoader::Selected() const
{
    // The index may be -1 before the first selection, or too large after a load with fewer frames;
    // both answer null.
    return m_nCurrent >= 0 && m_nCurrent < int(m_frames.size()) ? &m_frames[size_t(m_nCurrent)] : nullptr;
}

const uint8_t* CZEPNGLoader::GetFrameBits(int* size) const
{
    const SVX_PNG_FRAME* frame = Selected();
    if (size)
        *size = frame ? int(frame->width * frame->height * 4) : 0;
    return frame ? frame->pixels.get() : nullptr;
}

bool CZEPNGLoader::SetFrame(int index)
{
    // The index is not checked here; one out of range is stored and the getters then answer null
    // or 0. After a reload, choosing the same index again still answers false, although the pixels
    // are new.
    if (index == m_nCurrent)
        return false;
    m_nCurrent = index;
    return true;
}

int CZEPNGLoader::GetFrameSize(int& width, int& height) const
{
    const SVX_PNG_FRAME* frame = Selected();
    width = frame ? int(frame->width) : 0;
    height = frame ? int(frame->height) : 0;
    return height;
}

uint32_t CZEPNGLoader::GetFrameDuration() const
{
    return Selected() ? m_durations[size_t(m_nCurrent)] : 0;
}
