#include "ZEUndoDeleteClip.h"

#include <algorithm>

#include "VXInterface.h"
#include "ZEClipMgr.h"
#include "ZEClipboardData.h"
#include "ZEMediaData.h"
#include "ZEMediaPools.h"

namespace {

// Moves media to position when the loader put it elsewhere.
void PlaceAt(CZEClipMgr* manager, CZEMediaData* media, int position)
{
    CZEMediaDataPool* pool = manager->GetNormalPool();
    if (!media || position < 0 || pool->IndexOf(media) == position || position > pool->GetCount() - 1)
        return;
    pool->Unlink(media);
    pool->AddAt(media, position);
}

// Video and audio files (3, 4) and pictures (2, with the length the owner
// keeps): the file opened again.
class CZEUndoFileClipData : public CZEUndoClipData {
public:
    CZEUndoFileClipData(const VXWChar* path, bool keepLength) : m_path(path), m_bKeepLength(keepLength) {}
    CZEMediaData* CreateMedia(CZEClipMgr* manager, int position, int length) override
    {
        if (m_path.IsEmpty())
            return nullptr;
        return manager->LoadMediaFile(m_path.GetString(), m_bKeepLength && length > 0 ? length : -1, position);
    }

private:
    CVXWString m_path;
    bool m_bKeepLength;
};

// Sample music (kind 10, or an audio file loaded as a sample): the written
// sample file with its title and number.
class CZEUndoSampleClipData : public CZEUndoClipData {
public:
    CZEUndoSampleClipData(const VXWChar* path, const VXWChar* name, int number)
        : m_path(path), m_name(name ? name : u""), m_nNumber(number)
    {
    }
    CZEMediaData* CreateMedia(CZEClipMgr* manager, int position, int) override
    {
        if (m_path.IsEmpty())
            return nullptr;
        CZEMediaData* media = manager->LoadAudioFileKind10(m_path.GetString(), m_name.GetString(), m_nNumber);
        // Its old place, so that a redo finds it where the deletion was.
        PlaceAt(manager, media, position);
        return media;
    }

private:
    CVXWString m_path, m_name;
    int m_nNumber;
};

// Generated units (8, 9, 12, 13) and multi-track picture units (11): a copy
// of the item, made again as a paste makes it.
class CZEUndoUnitClipData : public CZEUndoClipData {
public:
    CZEUndoUnitClipData() : m_copy(nullptr) {}
    bool Take(CZEMediaData* media) { return m_copy.CopyFromClip(media) != 0; }
    CZEMediaData* CreateMedia(CZEClipMgr* manager, int position, int) override
    {
        auto* media = static_cast<CZEMediaData*>(m_copy.MakeItem(nullptr));
        if (media)
            manager->GetNormalPool()->AddAt(media, position);
        return media;
    }

private:
    CZEClipCBData m_copy;
};

} // namespace

std::unique_ptr<CZEUndoClipData> ZE_MakeUndoClipData(CZEMediaData* media)
{
    if (!media)
        return nullptr;
    switch (media->GetKind()) {
    case 2: return std::make_unique<CZEUndoFileClipData>(media->GetPath(), true);
    case 3: return std::make_unique<CZEUndoFileClipData>(media->GetPath(), false);
    case 4:
    case 10:
        if (media->IsSample() || media->GetKind() == 10)
            return std::make_unique<CZEUndoSampleClipData>(media->GetPath(), media->GetTitle(), media->GetSampleId());
        return std::make_unique<CZEUndoFileClipData>(media->GetPath(), false);
    case 8:
    case 9:
    case 11:
    case 12:
    case 13: {
        auto record = std::make_unique<CZEUndoUnitClipData>();
        return record->Take(media) ? std::move(record) : nullptr;
    }
    default: return nullptr;
    }
}

bool CZEUndoDeleteClips::AddClip(CZEClipMgr* manager, CZEMediaData* media)
{
    if (!manager || !media)
        return false;
    std::unique_ptr<CZEUndoClipData> record = ZE_MakeUndoClipData(media);
    if (!record)
        return false;
    CVXInterface* engine = manager->Engine();
    CVXIFObject* producer = media->GetProducer(nullptr);
    const int length = engine && producer ? engine->GetClipLength(producer) : -1;
    const int position = manager->GetNormalPool()->IndexOf(media);
    auto at = std::upper_bound(m_clips.begin(), m_clips.end(), position,
                               [](int p, const Clip& clip) { return p < clip.position; });
    m_clips.insert(at, Clip{std::move(record), position, length});
    return true;
}

int CZEUndoDeleteClips::UndoAll(CZEClipMgr* manager, const std::function<int()>& pump)
{
    m_nStopAnswer = 0;
    if (!manager || m_clips.empty())
        return 0;
    m_made.clear();
    // Many media take long to open: the user interface stays alive between
    // them, and a close waiting stops the remaking.
    const bool big = pump && m_clips.size() >= 5;
    bool any = false;
    for (const Clip& clip : m_clips) {
        CZEMediaData* media = clip.record->CreateMedia(manager, clip.position, clip.length);
        m_made.push_back(media);
        any = any || media;
        if (big && m_made.size() % 5 == 0)
            if ((m_nStopAnswer = pump()) != 0)
                break;
    }
    return any ? 1 : 0;
}

int CZEUndoDeleteClips::RedoAll(CZEClipMgr* manager)
{
    if (!manager || m_made.empty())
        return 0;
    // Last first: the earlier positions stay right. A media that left the
    // pool since is not the command's any more.
    for (auto it = m_made.rbegin(); it != m_made.rend(); ++it)
        if (*it && manager->GetNormalPool()->Contains(*it))
            manager->RemoveRefineMData(*it);
    m_made.clear();
    return 1;
}

std::unique_ptr<CZEUndoCmd> ZE_MakeDeleteClipsCmd(CZEClipMgr* manager, const std::vector<CZEMediaData*>& media)
{
    auto clips = std::make_unique<CZEUndoDeleteClips>();
    for (CZEMediaData* item : media)
        clips->AddClip(manager, item);
    if (clips->GetCount() == 0)
        return nullptr;
    return std::make_unique<CZEUndoClipsCmd>(clips.release());
}
