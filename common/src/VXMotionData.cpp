/*
 * Keeps the enter and exit settings of a motion together with its image record, which is set
 * separately and survives a copy of the base data.
 */
#include "VXMotionData.h"

CVXMotionData::~CVXMotionData() = default;

CVXTextMotionData::~CVXTextMotionData() = default;

void CVXMotionData::SetEnterEffect(int type, float duration, int easeType)
{
    m_nEnterEffectType = type;
    m_fEnterEffectDuration = duration;
    m_nEnterEaseType = easeType;
}

void CVXMotionData::SetOutEffect(int type, float duration, int easeType)
{
    m_nOutEffectType = type;
    m_fOutEffectDuration = duration;
    m_nOutEaseType = easeType;
}

void CVXMotionData::SetFade(int enter, int exit)
{
    m_nEnterFade = enter;
    m_nOutFade = exit;
}

// The whole-object assignment also overwrites the image, so this object's own record is saved
// before it and put back after.
void CVXMotionData::CopyBaseData(CVXMotionData* source)
{
    if (!source || source == this)
        return;
    const SVX_RAWIMG_DATA image = m_image;
    *this = *source;
    m_image = image;
}

// Null data or a length below 1 resets the whole record, so the given size is dropped too.
void CVXMotionData::SetImage(unsigned char* data, int length, ST_SIZE size)
{
    if (!data || length < 1)
        m_image = SVX_RAWIMG_DATA{};
    else
        m_image = SVX_RAWIMG_DATA{data, length, size};
}
