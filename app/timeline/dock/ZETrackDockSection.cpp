// The dock's side of the track section of the project file: "CRTrackArr"
// with the snap switch, the zoom, the timeline length, the timeline window's
// four track arrays and the bookmarks.
#include <cstdlib>
#include <cstring>

#include <tinyxml2.h>

#include "VXLog.h"
#include "ZEBMarkList.h"
#include "ZEBookmarkData.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEMediaData.h"
#include "ZEProjElement.h"
#include "ZETrackDockWnd.h"
#include "ZETrackHeaderCtrlBar.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"
#include "ZEXmlTextWriter.h"
#include "ZEZoomCtrlBar.h"

// Writes each medium's index in its own pool into its tag. Both pools count from 0, so a tag tells
// two media apart only together with their pool, and an empty slot still uses up its index.
void ZE_TagPoolMedia(CZEClipMgr* manager)
{
    if (!manager)
        return;
    for (CZEMediaDataPool* pool :
         {static_cast<CZEMediaDataPool*>(manager->GetNormalPool()), static_cast<CZEMediaDataPool*>(manager->GetOwnedPool())})
        for (int i = 0; i < pool->GetCount(); ++i)
            if (CZEMediaData* media = pool->GetAt(i))
                media->m_nTag = i;
}

// Reads two decimal numbers parted by a colon: "12:340" gives 12 and 340. Both results stay 0
// unless the whole text fits, and the order of the two numbers is not checked.
bool ZE_ParseFrameRange(const char* text, int& start, int& end)
{
    start = end = 0;
    if (!text)
        return false;
    const char* colon = std::strchr(text, ':');
    if (!colon)
        return false;
    char* stop = nullptr;
    const long s = std::strtol(text, &stop, 10);
    // The first number has to end exactly at the colon. This refuses "12a:5", and also ":5", where
    // no digit was read.
    if (stop != colon || stop == text)
        return false;
    const long e = std::strtol(colon + 1, &stop, 10);
    // Nothing may follow the second number, and the limits are tested on the long values before
    // they are cast to int. The lowest int, -2147483648, is refused as well.
    if (stop == colon + 1 || *stop != '\0' || s < -0x7FFFFFFFL || s > 0x7FFFFFFFL || e < -0x7FFFFFFFL ||
        e > 0x7FFFFFFFL)
        return false;
    start = int(s);
    end = int(e);
    return true;
}

// Builds the section as text. The caller's string is assigned at the very end, so a failed save
// returns 0 and leaves it as it was.
int CZETrackDockWnd::SaveXmlText(std::string& out, int depth)
{
    if (!m_pTracks)
        return 0;
    ZE_TagPoolMedia(m_pManager);
    CZEXmlTextWriter writer(depth);
    writer.OpenElement("CRTrackArr");
    writer.IntAttribute("Snap", IsSnapOn() ? 1 : 0);
    writer.IntAttribute("Zoom", m_pZoomBar ? m_pZoomBar->GetZoom() : 0);
    writer.IntAttribute("Length", m_pManager ? m_pManager->GetEngineTimelineLength() : 0);
    // The first array that fails ends the save. Kind 0 is video and kind 1 audio, and the rows of
    // each kind are followed by its effect rows.
    if (!m_pTracks->WriteTrackArray(writer, m_pTracks->GetRows(0)) ||
        !m_pTracks->WriteEffectTrackArray(writer, m_pTracks->GetEffectRows(0), false) ||
        !m_pTracks->WriteTrackArray(writer, m_pTracks->GetRows(1)) ||
        !m_pTracks->WriteEffectTrackArray(writer, m_pTracks->GetEffectRows(1), true))
        return 0;
    CZEBMarkList* list = GetBookmarkList();
    const int count = list ? list->GetCount() : 0;
    if (count > 0) {
        writer.OpenElement("CRBookmarkArr");
        // The count includes entries that come back null and are skipped below. ReadBookmarks uses
        // it just to tell zero from non-zero, so the two need not agree.
        writer.IntAttribute("Count", count);
        for (int i = 0; i < count; ++i)
            if (const CZEBookmarkData* mark = list->GetData(i)) {
                // The bookmark writes itself under a scratch parent.
                tinyxml2::XMLElement* holder = writer.NewScratchElement("CRBookmarkArr");
                mark->WriteXml(holder);
                writer.PrintScratchChildren(holder);
            }
        writer.CloseElement();
    }
    writer.CloseElement();
    out = writer.TakeText();
    return 1;
}

// Goes through the same text as SaveXmlText, which is then parsed and put under the parent, so
// both ways of saving share one writer.
int CZETrackDockWnd::SaveXml(tinyxml2::XMLElement* parent)
{
    std::string text;
    if (!parent || !SaveXmlText(text, 1))
        return 0;
    return ZE_InsertParsedElement(parent, text) ? 1 : 0;
}

// Answers 0 on success, 3 when there is nothing to read or no rows to read into, and otherwise the
// code of the step that stopped the load.
int CZETrackDockWnd::LoadXml(tinyxml2::XMLElement* element, const CZEClipIndexMap& map)
{
    if (!element || !element->FirstChildElement() || !m_pTracks)
        return 3;
    const bool snap = element->IntAttribute("Snap", 0) != 0;
    if (snap != IsSnapOn())
        SetSnap(snap);
    const int zoom = element->IntAttribute("Zoom", 0);
    if (m_pZoomBar && zoom != m_pZoomBar->GetZoom()) {
        m_pZoomBar->SetZoom(zoom);
        // The ruler gets the zoom read back from the bar, not the one in the file, so the two
        // agree on whatever value the bar kept.
        m_pRuler->m_nZoomAnchor = -1;
        m_pRuler->SetZoom(float(m_pZoomBar->GetZoom()), false);
    }
    const bool engine = m_pManager && m_pManager->HasEngine();
    const int length = element->IntAttribute("Length", 0);
    // The length is held fixed while the tracks are read. It is released right after the loop,
    // before the answer is looked at, so a failed read lets it go too.
    if (length > 0 && engine) {
        m_pManager->SetTimelineLength(length);
        m_pManager->SetFixedTimelineLength(1);
    }
    m_pTracks->ResetLostMediaClips();
    CZEThumbMaker* maker = m_pTracks->GetThumbMaker();
    if (maker)
        maker->SetLoadMode(true);
    int answer = 0;
    // The children are taken in file order until one answers non-zero. An element with an unknown
    // name is passed over, and what ReadBookmarks answers does not stop the load.
    for (tinyxml2::XMLElement* child = element->FirstChildElement(); child && answer == 0;
         child = child->NextSiblingElement()) {
        const char* name = child->Name();
        if (std::strcmp(name, "CRVideoTrackArr") == 0)
            answer = m_pTracks->ReadTrackArray(child, 0, map);
        else if (std::strcmp(name, "CRAudioTrackArr") == 0)
            answer = m_pTracks->ReadTrackArray(child, 1, map);
        else if (std::strcmp(name, "CRVideoEFTrackArr") == 0)
            answer = m_pTracks->ReadEffectTrackArray(child, false);
        else if (std::strcmp(name, "CRAudioEFTrackArr") == 0)
            answer = m_pTracks->ReadEffectTrackArray(child, true);
        else if (std::strcmp(name, "CRBookmarkArr") == 0)
            ReadBookmarks(child);
    }
    if (length > 0 && engine)
        m_pManager->SetFixedTimelineLength(0);
    if (answer == 0)
        answer = m_pTracks->FinishTrackLoad();
    if (answer != 0) {
        // Whatever stopped the read, the maker leaves its load mode.
        if (maker)
            maker->CancelAll();
        VXI_LogOut(EVX_LOG_WARNING, "CZETrackDockWnd::LoadXml: the track section stopped with %d", answer);
        return answer;
    }
    // The ruler's length comes first, because the horizontal range is measured from the ruler's
    // total width.
    UpdateTimelineLength();
    UpdateHScroll();
    UpdateVScroll();
    return 0;
}

int CZETrackDockWnd::GetLostMediaClips() const { return m_pTracks ? m_pTracks->GetLostMediaClips() : 0; }

std::vector<CVXWString> CZETrackDockWnd::GetDroppedClips() const
{
    return m_pTracks ? m_pTracks->GetDroppedClips() : std::vector<CVXWString>();
}

// Answers 1 if the bookmark list holds something afterwards, otherwise 0.
int CZETrackDockWnd::ReadBookmarks(const tinyxml2::XMLElement* element)
{
    if (!element || element->IntAttribute("Count", 0) == 0 || !m_pManager || !m_pRuler)
        return 0;
    CZEBMarkDataPool& pool = *m_pManager->GetBookmarks();
    for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        CZEBookmarkData mark(-1, -1, CZEBookmarkData::kDefaultColor);
        if (!mark.ReadXml(child))
            continue;
        // The pool's current count as index puts each mark behind those already there. An
        // unreadable mark is skipped, but a refused one ends the reading.
        if (!RestoreBookmark(pool.GetCount(), mark))
            break;
    }
    CZEBMarkList* list = GetBookmarkList();
    return list && list->GetCount() > 0 ? 1 : 0;
}
