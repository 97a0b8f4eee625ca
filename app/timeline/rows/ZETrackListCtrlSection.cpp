// A clip row reads its track from the project file: the "CRTrackList" with
// the track's state and name and one "CRTrackClip" per clip or blank, in
// track order (a track has no gaps, so the order gives every clip's place).
#include <algorithm>
#include <iterator>
#include <memory>

#include <tinyxml2.h>

#include "VXLog.h"
#include "ZEClipMgr.h"
#include "ZEEIFClipUnit.h"
#include "ZEMediaData.h"
#include "ZEMessagePump.h"
#include "ZEProjDoc.h"
#include "ZEQtText.h"
#include "ZETrackHeader.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUIResources.h"

void CZETrackHeader::UpdateLabelQuietly(const char16_t* name)
{
    const int before = m_nMenuState;
    m_nMenuState |= ZE_HDRMENU_QUIET;
    UpdateLabel(name);
    m_nMenuState = (m_nMenuState & ~ZE_HDRMENU_QUIET) | (before & ZE_HDRMENU_QUIET);
}

namespace {

// The entry of a clip starting past the end of its media ("%s" the media
// file, "%d" the frame, "%n" the media's frames).
constexpr int ZE_TEXT_CLIP_PAST_MEDIA = 9674;

// The map's kind of owned generated units: an old-form text the bin's
// section makes an owned unit. Shapes of that section (kind 9) stay in the
// media pool, where the bin keeps them: read as owned units they would
// name another pool's record and the clip would be lost.
bool IsOwnedUnitKind(int kind) { return kind == 6; }

// Files of version "1, 0, 0, 3" shared one generated unit among all the
// track uses of an owned unit; each use gets its own.
bool LoadedSharedOwnedUnits()
{
    int shared[4] = {};
    ZE_ParseVersionText("1, 0, 0, 3", shared);
    const SZE_VERSION_RANGE& loaded = ZE_GetVersionRecord(ZE_VERSION_LOADED_PROJECT);
    return std::equal(std::begin(shared), std::end(shared), std::begin(loaded.upper));
}

// The engine track's append run for one read: appends cost the same however
// long the track grows, and the track takes up its new clips once at the end.
class TrackAppendRun {
public:
    TrackAppendRun(CZEClipMgr* manager, CVXIFObject* track) : m_manager(manager), m_track(track)
    {
        m_manager->BeginTrackAppends(m_track);
    }
    ~TrackAppendRun() { m_manager->EndTrackAppends(m_track); }
    TrackAppendRun(const TrackAppendRun&) = delete;
    TrackAppendRun& operator=(const TrackAppendRun&) = delete;

private:
    CZEClipMgr* m_manager;
    CVXIFObject* m_track;
};

} // namespace

int CZETrackListCtrl::LoadItemsXml(const tinyxml2::XMLElement* element, int trackIndex, const CZEClipIndexMap& map)
{
    if (!element)
        return 0;
    // The active bit is the timeline window's to give (one row has it).
    const uint32_t state = uint32_t(element->IntAttribute("State", 0));
    m_nRowFlags = (state & ~ZE_ROW_ACTIVE) | (m_nRowFlags & ZE_ROW_ACTIVE);
    SetExpanded((state & ZE_ROW_EXPANDED) != 0);
    const char* name = element->Attribute("Name");
    if (name && *name && m_pHeader) {
        const CVXWString wide = ZE_FromQString(QString::fromUtf8(name));
        m_pHeader->UpdateLabelQuietly(wide.GetString());
        if (state & ZE_ROW_EXPANDED)
            m_pHeader->SetExpanded(true);
        if (m_nKind == 0 && (state & ZE_ROW_VIDEO_HIDDEN))
            m_pHeader->SetVideoHidden(true);
        if (state & ZE_ROW_MUTED)
            m_pHeader->SetAudioMuted(true);
        if (state & ZE_ROW_LOCKED)
            m_pHeader->SetLocked(true);
        if (m_nKind == 0 && !(state & ZE_ROW_MAIN) && (state & ZE_ROW_EFFECT_OPEN))
            m_pHeader->SetEffectRowOpen(true);
    }
    if (element->IntAttribute("Count", 0) <= 0)
        return 0;
    const tinyxml2::XMLElement* clip = element->FirstChildElement();
    if (!clip)
        return 3;
    CZEClipMgr* manager = m_pOwner ? m_pOwner->GetManager() : nullptr;
    if (!manager || !manager->HasEngine())
        return 3;
    CZEClipTrackArray& tracks = manager->TracksOfKind(m_nKind);
    CZEMediaData* blank = manager->GetNormalPool()->GetBlank();
    const bool shared = LoadedSharedOwnedUnits();
    const TrackAppendRun run(manager, m_pEngineTrack);
    // Each clip starts where the one before it ends.
    int start = GetItemCount() > 0 ? GetTrackItem(GetItemCount() - 1)->GetEnd() : 0;
    for (;;) {
        int type = clip->IntAttribute("Type", 0);
        int clipIndex = clip->IntAttribute("ClipIndex", 0);
        const int pos = clip->IntAttribute("Pos", 0);
        const int length = clip->IntAttribute("Length", 0);
        if (length <= 0 || pos < 0 || pos > INT32_MAX - length) {
            VXI_LogOut(EVX_LOG_WARNING, "CZETrackListCtrl::LoadItemsXml: a clip of %d frames at %d is refused", length,
                       pos);
            return 3;
        }
        const int last = pos + length - 1;
        CZEMediaData* media = nullptr;
        if (clipIndex != -1) {
            bool found = true, madeOwned = false;
            if (type != 3) {
                const auto entry = map.find(clipIndex);
                found = entry != map.end() && entry->second.second >= 0;
                if (found) {
                    madeOwned = IsOwnedUnitKind(entry->second.first);
                    if (madeOwned)
                        type = 3;
                    clipIndex = entry->second.second;
                }
            }
            media = found ? manager->GetPoolMediaAt(clipIndex, type == 3) : nullptr;
            // This use's own unit of its length, derived from the pool's
            // (kept when it cannot be made: the clip still plays).
            if (media && type == 3 && (shared || madeOwned)) {
                const int own = clip->IntAttribute("ClipLength", 0);
                if (CZEMediaData* copy = manager->DuplicateMedia(media, own > 0 ? own : -1)) {
                    media = copy;
                    clipIndex = manager->GetOwnedPool()->IndexOf(copy);
                }
            }
            if (!media) {
                if (m_pOwner)
                    m_pOwner->CountLostMediaClip();
                VXI_LogOut(EVX_LOG_WARNING,
                           "CZETrackListCtrl::LoadItemsXml: the media of clip index %d is missing: a blank keeps its "
                           "%d frames",
                           clip->IntAttribute("ClipIndex", 0), length);
            }
        }
        CZETrackData* unit = nullptr;
        int index = -1;
        if (!media) {
            // A blank, or a clip whose media is gone: the later clips keep
            // their places.
            const int first = clipIndex == -1 ? pos : 0;
            unit = manager->InsertTrackMedia(tracks, trackIndex, blank, m_nKind, index, first, first + length - 1);
        } else {
            SZE_TRACK_CLIP_OPT options;
            options.clipIndex.m_nType = type;
            options.clipIndex.m_nMediaIndex = clipIndex;
            options.in = pos;
            options.out = last;
            options.clipIndex.m_nIn = pos;
            options.clipIndex.m_nOut = last;
            if (type == 2 || type == 3) {
                options.clipIndex.m_nLength = clip->IntAttribute("ClipLength", 0);
                options.referenceValue = options.clipIndex.m_nLength;
            } else if (type == 1) {
                options.speedPercent = clip->IntAttribute("Speed", 0);
                if (options.speedPercent <= 0) {
                    VXI_LogOut(EVX_LOG_WARNING, "CZETrackListCtrl::LoadItemsXml: speed %d is refused",
                               options.speedPercent);
                    return 3;
                }
            }
            options.clipIndex.m_nSpeed = options.speedPercent;
            unit = manager->InsertTrackMediaWithOptions(tracks, trackIndex, media, m_nKind, index, &options);
        }
        if (!unit && media && media->GetPath() && m_pOwner) {
            // A clip starting past the end of its media (the file was
            // replaced by a shorter one, or the number is damaged) cannot
            // play: a blank keeps its frames, so the rest of the project
            // opens as it was, and the person is told which clip went.
            const int mediaLength = manager->GetLength(media->GetProducer(nullptr));
            if (mediaLength > 0 && pos >= mediaLength) {
                const QString text = ZE_ToQString(ZE_GetResText(ZE_TEXT_CLIP_PAST_MEDIA))
                                         .replace(QStringLiteral("%d"), QString::number(pos))
                                         .replace(QStringLiteral("%n"), QString::number(mediaLength))
                                         .replace(QStringLiteral("%s"), ZE_ToQString(media->GetPath()));
                m_pOwner->AddDroppedClip(ZE_FromQString(text));
                VXI_LogOut(EVX_LOG_WARNING,
                           "CZETrackListCtrl::LoadItemsXml: a clip at %d is past its media's %d frames: a blank keeps "
                           "its %d frames",
                           pos, mediaLength, length);
                media = nullptr;
                unit = manager->InsertTrackMedia(tracks, trackIndex, blank, m_nKind, index, 0, length - 1);
            }
        }
        if (!unit) {
            VXI_LogOut(EVX_LOG_WARNING, "CZETrackListCtrl::LoadItemsXml: a clip at %d of %d frames could not be placed",
                       pos, length);
            return 3;
        }
        // The clip's filters, level and mute go on before its item is made,
        // so the item reads its muted flag and asks for its picture once,
        // through the one view of the clip this read holds.
        CVXIFObject* trackClip = nullptr;
        if (media) {
            if (const tinyxml2::XMLElement* filters = clip->FirstChildElement()) {
                auto list = std::make_unique<CZEFilterData>();
                if (list->LoadXML(filters, m_pEngineTrack, index, pos, last) && list->GetCount() > 0) {
                    delete unit->m_pFilters;
                    unit->m_pFilters = list.release();
                }
            }
            trackClip = manager->GetTrackClip(m_pEngineTrack, index);
            if (const std::unique_ptr<CZEEIFClipUnit> wrapper{manager->NewClipUnitOf(trackClip)}) {
                wrapper->SetLevel(clip->IntAttribute("Level", 0));
                wrapper->SetMute(clip->IntAttribute("Mute", 0));
            }
        }
        const int itemIndex = InsertClipItem(unit, -1, false, false, trackClip, start);
        if (itemIndex >= 0 && trackClip && m_nKind == 0)
            if (CZETrackItem* item = GetTrackItem(itemIndex); item && !(item->m_nItemFlags & ZE_ITEM_THUMB_WANTED))
                item->RequestThumb(trackClip);
        if (trackClip)
            manager->ReleaseObject(&trackClip);
        if (itemIndex < 0) {
            manager->RemoveTrackClipAt(tracks, trackIndex, index, unit);
            return 3;
        }
        start = GetTrackItem(itemIndex)->GetEnd();
        clip = clip->NextSiblingElement();
        if (!clip)
            return 0;
        if (const int pump = ZE_PumpPendingMessages())
            return pump;
    }
}
