/*
 * Copies a media's audio levels out of an engine reader into a shared record and caches it by
 * media pointer. The lock guards the map alone and is not held during the engine reading, so two
 * threads missing the same media would both read it, and the later record stays.
 */
#include "ZEAudioLevels.h"

#include "VXAudioLevelData.h"
#include "VXInterface.h"
#include "ZEItemData.h"
#include "ZEMediaData.h"

std::shared_ptr<const SZE_AUDIO_LEVELS> CZEAudioLevelList::Get(CZEMediaData* media)
{
    if (!media)
        return nullptr;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        const auto found = m_records.find(media);
        if (found != m_records.end())
            return found->second;
    }
    CVXInterface* engine = ZE_GetEngine();
    CVXIFObject* producer = engine ? media->GetProducer(nullptr) : nullptr;
    if (!producer)
        return nullptr;
    const int length = engine->GetLength(producer);
    SVX_AUDIO_LEVEL_DATA data;
    CVXIFObject* reader = length > 0 ? engine->CreateAudioLevel(producer, 0, &data, 0, length) : nullptr;
    std::shared_ptr<SZE_AUDIO_LEVELS> record;
    if (reader && data.pLevels && data.nLevelCount > 0) {
        record = std::make_shared<SZE_AUDIO_LEVELS>();
        record->frameRate = data.fFrameRate;
        for (int i = 0; i < data.nLevelCount; ++i)
            record->levels.Add(data.pLevels[i]);
    }
    // Released only after the copy, so the record does not lean on the reader's buffer.
    if (reader)
        engine->ReleaseObject(&reader);
    std::lock_guard<std::mutex> hold(m_lock);
    // A null record is stored too, so a media without levels is not read again until Clear.
    // Without a producer nothing is stored and the next call tries again.
    m_records[media] = record;
    return record;
}

void CZEAudioLevelList::Clear()
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_records.clear();
}

int CZEAudioLevelList::GetCount() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return int(m_records.size());
}
