/*
 * Passes user-interface queries to the engine interface and turns the engine's records into the
 * program's own. The holder registers itself in a global on construction, and the handle wrappers
 * reach the engine through that global when they die. Each query answers null or false when the
 * holder has no engine interface.
 */
#include "ZEEngInterface.h"

#include "VXIFAVProperty.h"
#include "VXInterface.h"
#include "VXMIDefs.h"

void SZE_MEDIA_INFO::Clear()
{
    delete video;
    video = nullptr;
    delete audio;
    audio = nullptr;
    resource.clear();
    videoCodec.clear();
    audioCodec.clear();
    duration = 0;
}

CZEEngInterface::CZEEngInterface(CVXInterface* engine) : m_pInterface(engine) { g_pZEEngInterface = this; }

CZEEngInterface::~CZEEngInterface()
{
    // A holder made later has taken the global over, so only the registered one may clear it.
    if (g_pZEEngInterface == this)
        g_pZEEngInterface = nullptr;
}

CVXIFObject* CZEEngInterface::RenderFrame(CVXIFObject* object, SZE_RAW_PICTURE& picture)
{
    if (!object || !m_pInterface)
        return nullptr;
    SVX_IMGDATA image;
    CVXIFObject* frame = m_pInterface->RenderFrameImage(object, 0, 2, &image);
    picture.format = image.rgbOrder == 0 ? 1 : 0;
    picture.width = image.width;
    // The sign is flipped because a negative height marks top-down rows: an engine height of 1080
    // is stored as -1080.
    picture.height = -image.height;
    picture.pixels = image.pixels;
    return frame;
}

bool CZEEngInterface::GetMediaInfo(CVXIFObject* clip, SZE_MEDIA_INFO& info)
{
    if (!clip || !m_pInterface)
        return false;
    CVXIFAVProperty* property = m_pInterface->GetClipAVProperty(clip, 0, 0);
    if (!property)
        return false;
    SVX_AV_PROPERTY read;
    const bool ok = property->GetInfo(&read) != 0;
    // The old contents go only after a successful read, so a failed query leaves info as it was. A
    // read without a path succeeds with info empty.
    if (ok) {
        info.Clear();
        if (read.pszPath) {
            info.resource = read.pszPath;
            // One byte for each part, hours lowest: 1 h, 2 min, 3 s and 4 frames pack to
            // 0x04030201.
            info.duration = uint32_t(read.duration.hours) | uint32_t(read.duration.minutes) << 8 |
                            uint32_t(read.duration.seconds) << 16 | uint32_t(read.duration.frames) << 24;
            // A stream without a codec name counts as absent, so its pointer stays null.
            if (read.pVideo && read.pVideo->pszCodec) {
                info.video = new SZE_MEDIA_VIDEO {read.pVideo->fFrameRate, read.pVideo->nWidth, read.pVideo->nHeight,
                                                  read.pVideo->nColorTransfer, read.pVideo->nBitRate};
                info.videoCodec = read.pVideo->pszCodec;
            }
            if (read.pAudio && read.pAudio->pszCodec) {
                info.audio = new SZE_MEDIA_AUDIO {read.pAudio->nChannels, read.pAudio->nSampleRate};
                info.audioCodec = read.pAudio->pszCodec;
            }
        }
    }
    // Reached after failed reads too; the texts have been copied into info by now.
    m_pInterface->ReleaseAVProperty(&property);
    return ok;
}

CZEClipUnit* CZEEngInterface::NewUnitObject(CVXIFObject* clip, intptr_t argument)
{
    if (!clip || !m_pInterface)
        return nullptr;
    CVXIFObjUnit* unit = m_pInterface->GetClipObjUnit(clip, 0, argument);
    return unit ? ZE_NewEIFClipUnit(unit, argument) : nullptr;
}

bool CZEEngInterface::GetAudioLevelInfo(CVXIFObject* object, int values[3])
{
    if (!m_pInterface || !values)
        return false;
    SVX_AUDIO_LEVEL_INFO level;
    if (m_pInterface->GetAudioLevelInfo(object, &level) == 0)
        return false;
    values[0] = level.in;
    values[1] = level.out;
    values[2] = level.speed;
    return true;
}

CZEIFObject::~CZEIFObject()
{
    // The handle can only go back through a living holder; a wrapper that outlives it releases
    // nothing.
    if (m_pObject && g_pZEEngInterface && g_pZEEngInterface->m_pInterface)
        g_pZEEngInterface->m_pInterface->ReleaseObject(&m_pObject);
}

int ZE_ToEngineUnitKind(int kind, int& subKind)
{
    (void)subKind; // passes unchanged
    switch (kind) {
    case 2: return 1;
    case 4:
    case 10: return 3;
    case 8: return 5;
    case 9: return 6;
    case 11: return 7;
    case 12: return 8;
    case 13: return 9;
    default: return 2;
    }
}

int ZE_NormalizeMediaKind(int kind)
{
    // Kinds outside the list fall to 2, so 100 becomes 10 while 7 becomes 2.
    switch (kind) {
    case 0:
    case 1:
    case 3:
    case 4: return kind;
    case 10:
    case 100: return 10;
    default: return 2;
    }
}

CZEClipUnit* ZE_NewEIFClipUnit(CVXIFObjUnit* unit, intptr_t argument)
{
    (void)unit;
    (void)argument;
    return nullptr;
}
