// The timeline window's track arrays of the project file: the video and
// audio clip rows ("CRVideoTrackArr", "CRAudioTrackArr", one "CRTrackList"
// per row, then the row's trans-filters), the effect rows
// ("CRVideoEFTrackArr", "CRAudioEFTrackArr", one "CRTrackEFList" per row with
// its transitions), and the closing step of a read.
#include <cstring>
#include <unordered_map>
#include <utility>

#include <tinyxml2.h>

#include "VXLog.h"
#include "ZEBitmap.h"
#include "ZEClipMgr.h"
#include "ZEMessagePump.h"
#include "ZEProjElement.h"
#include "ZEQtText.h"
#include "ZETrackClipStates.h"
#include "ZETrackDockWnd.h"
#include "ZETrackEdges.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackHeader.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"
#include "ZEXmlTextWriter.h"

namespace {

// Writes the clip rows and effect rows as XML and builds them again from it. Clips are written
// straight to the output, while trans-filters and transitions first fill a scratch element that is
// printed when complete. Reading has an order: ReadTrackArray makes the rows, ReadEffectTrackArray
// fills effect rows that must exist already, and FinishTrackLoad lays out the clip rows and hands
// over the pictures made so far. A stored range ends one past the last frame, but a section holds
// the last frame itself, so writing adds 1 and reading takes it off.
void SetRange(tinyxml2::XMLElement* element, int start, int end) { ZE_SetRangeAttribute(element, "Range", start, end); }

// The first clip of a row whose start and whose end each trans-filter lies
// over, found in one pass over the row.
using CoveredClips = std::unordered_map<const CZEEIFTransFilter*, std::pair<int, int>>;

// Maps each filter to a pair: the clip whose start it covers, then the clip whose end it covers,
// -1 for none. A filter across the cut between clips 2 and 3 is the end filter of 2 and the start
// filter of 3, so it gets (3, 2).
CoveredClips FindCoveredClips(CZETrackListCtrl* row)
{
    CoveredClips covered;
    for (int j = 0; j < row->GetItemCount(); ++j) {
        const CZETrackData* unit = row->GetTrackItem(j)->GetUnit();
        if (!unit)
            continue;
        if (unit->m_pStartTransFilter) {
            // try_emplace leaves an entry that is already there alone, so a side found at an
            // earlier clip is not lost.
            auto& clips = covered.try_emplace(unit->m_pStartTransFilter, -1, -1).first->second;
            if (clips.first == -1)
                clips.first = j;
        }
        if (unit->m_pEndTransFilter) {
            auto& clips = covered.try_emplace(unit->m_pEndTransFilter, -1, -1).first->second;
            if (clips.second == -1)
                clips.second = j;
        }
    }
    return covered;
}

} // namespace

// ---- writing ----

int CZETrackWnd::WriteTrackArray(CZEXmlTextWriter& out, const CZETrackRowArray& rows)
{
    // No rows means no element and the answer 0, unlike WriteEffectTrackArray, which answers 1 for
    // an empty array.
    if (rows.empty())
        return 0;
    // The first row's kind names the whole array, so rows of one kind must be passed together.
    const int kind = rows.front()->GetKind();
    out.OpenElement(kind == 1 ? "CRAudioTrackArr" : "CRVideoTrackArr");
    out.IntAttribute("Count", int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        CZETrackListCtrl* row = rows[size_t(i)];
        out.OpenElement("CRTrackList");
        const CZETrackHeader* header = row->GetHeader();
        out.TextAttribute("Name", header ? ZE_ToUtf8(header->GetDisplayedName().c_str()).c_str() : "");
        out.IntAttribute("State", row->GetFlags());
        out.IntAttribute("Count", row->GetItemCount());
        // Made once for the row and then asked for each clip by index.
        CZETrackClipStates states(m_pManager, row);
        for (int j = 0; j < row->GetItemCount(); ++j) {
            CZETrackItem* item = row->GetTrackItem(j);
            // Leaving here, as at the other early returns, keeps the opened elements unclosed, so
            // after a 0 the text is not a complete document.
            if (!item || !item->WriteXml(out, states.At(j)))
                return 0;
        }
        out.CloseElement();
        // The list follows its row's closed element as a sibling. The reader relies on this order:
        // it gives the list to the row it made last.
        if (kind == 0 && !WriteTransFilters(out, kind, i))
            return 0;
    }
    out.CloseElement();
    return 1;
}

int CZETrackWnd::WriteEffectTrackArray(CZEXmlTextWriter& out, const CZEEffectRowArray& rows, bool audio)
{
    if (rows.empty())
        return 1;
    out.OpenElement(audio ? "CRAudioEFTrackArr" : "CRVideoEFTrackArr");
    out.IntAttribute("Count", int(rows.size()));
    // The row's position is passed along because it also picks the clip track whose transitions
    // are written.
    for (int i = 0; i < int(rows.size()); ++i)
        if (!WriteTransitions(out, rows[size_t(i)], i, audio))
            return 0;
    out.CloseElement();
    return 1;
}

// Having nothing to write is a success: without a track, a row or any filter it answers 1 and
// writes no element. 0 means a null filter in the list or one that failed to save.
int CZETrackWnd::WriteTransFilters(CZEXmlTextWriter& out, int kind, int index)
{
    CZEClipTrack* track = m_pManager ? m_pManager->GetClipTrack(kind, index) : nullptr;
    CZETrackListCtrl* row = GetTrackRow(kind, index);
    if (!track || !row || track->m_transFilters.GetCount() == 0)
        return 1;
    out.OpenElement("CRTrackTransEFList");
    out.IntAttribute("Count", track->m_transFilters.GetCount());
    // Built once, so that each filter costs a lookup instead of another pass over the row.
    const CoveredClips covered = FindCoveredClips(row);
    for (int i = 0; i < track->m_transFilters.GetCount(); ++i) {
        CZEEIFTransFilter* filter = track->GetTransFilter(i);
        if (!filter)
            return 0;
        // The filter writes itself into its element: made in the scratch
        // tree, printed once complete.
        tinyxml2::XMLElement* child = out.NewScratchElement("CRTransFilter");
        // The clips it covers: the one whose start it lies over, the one
        // whose end it lies over.
        const auto found = covered.find(filter);
        const int startClip = found != covered.end() ? found->second.first : -1;
        const int endClip = found != covered.end() ? found->second.second : -1;
        // The start clip wins when both are there. For the cut between clips 2 and 3 this stores
        // ClipIndex 3 with Type 16, and ReadTransFilters finds clip 2 as the one before it.
        const int clipIndex = startClip != -1 ? startClip : endClip;
        // One engine read for both ends (each of GetSectionStart/End makes one).
        int start = 0, last = -1;
        filter->GetSection(start, last);
        const int end = last + 1;
        // A filter over no clip keeps its place as an empty element.
        if (clipIndex == -1 || (start == -1 && end == -1)) {
            // The empty element keeps the number of children equal to Count. It has no Range, so
            // the reader passes over it.
            out.PrintScratch(child);
            continue;
        }
        // 16 stands for both sides, 1 for the start of a clip alone, 2 for the end alone.
        const int type = startClip != -1 && endClip != -1 ? 16 : startClip != -1 ? 1 : 2;
        ZE_SetIntAttribute(child, "ID", filter->GetId());
        SetRange(child, start, end);
        ZE_SetIntAttribute(child, "ClipIndex", clipIndex);
        ZE_SetIntAttribute(child, "Type", type);
        CZEProjElement element(child);
        const int saved = filter->SaveXml(&element);
        out.PrintScratch(child);
        if (!saved)
            return 0;
    }
    out.CloseElement();
    return 1;
}

int CZETrackWnd::WriteTransitions(CZEXmlTextWriter& out, CZETrackEffectListCtrl* row, int index, bool audio)
{
    if (!row)
        return 0;
    out.OpenElement("CRTrackEFList");
    // Only these three flag bits are stored; ReadTransitions puts back the same three and leaves
    // the others as they are.
    out.IntAttribute("State", unsigned(row->GetList().m_nFlags & 0x1C));
    // An audio row gets no track here, so its element carries the State and a Count of 0.
    CZEClipTrack* track = !audio && m_pManager ? m_pManager->GetClipTrack(0, index) : nullptr;
    const int count = track ? track->m_transitions.GetCount() : 0;
    out.IntAttribute("Count", count);
    for (int i = 0; i < count; ++i) {
        CZEEIFTransition* transition = track->GetTransition(i);
        if (!transition)
            return 0;
        tinyxml2::XMLElement* child = out.NewScratchElement("CRTransition");
        ZE_SetIntAttribute(child, "ID", transition->GetId());
        int start = 0, last = -1;
        transition->GetSection(start, last);
        // A section of frames 10 to 19 is stored as the range 10 to 20.
        SetRange(child, start, last + 1);
        CZEProjElement element(child);
        const int saved = transition->SaveXml(&element);
        out.PrintScratch(child);
        if (!saved)
            return 0;
    }
    out.CloseElement();
    return 1;
}

// ---- reading ----

int CZETrackWnd::ReadTrackArray(tinyxml2::XMLElement* array, int kind, const CZEClipIndexMap& map)
{
    CZETrackHeaderWnd* column = m_pDock ? m_pDock->GetHeaderColumn() : nullptr;
    // An array with nothing to read answers 3, as do the failures to make a track below; 0 is kept
    // for a completed read.
    if (!array || !column || array->IntAttribute("Count", 0) == 0 || !array->FirstChildElement())
        return 3;
    int last = -1; // the track the last "CRTrackList" made
    for (tinyxml2::XMLElement* child = array->FirstChildElement(); child; child = child->NextSiblingElement()) {
        int answer = 0;
        // A filter list belongs to the track made just before it. One that comes before any track,
        // or in an audio array, is passed over.
        if (std::strcmp(child->Name(), "CRTrackTransEFList") == 0) {
            if (last != -1 && kind == 0)
                ReadTransFilters(child, kind, last);
        } else {
            const int state = child->IntAttribute("State", 0);
            const bool main = (state & ZE_ROW_MAIN) != 0;
            const bool expanded = (state & ZE_ROW_EXPANDED) != 0;
            // Only a video track that is not the main one can have its effect row open, whatever
            // the stored bit says.
            const bool effectOpen = kind == 0 && !main && (state & ZE_ROW_EFFECT_OPEN);
            int headerIndex = -1;
            CZETrackHeader* header = column->AddHeader(kind, headerIndex, main, expanded, effectOpen, false);
            if (!header)
                return 3;
            if (!AppendTrackRows(kind, header, headerIndex, false, main, expanded)) {
                // The header was added first, so it is taken out again when its rows can't be
                // made; otherwise the header column would hold a track without rows.
                column->RemoveHeader(kind, headerIndex, false);
                return 3;
            }
            // The new row is the last of its kind, and this index also serves a filter list that
            // follows.
            last = int(GetRows(kind).size()) - 1;
            answer = GetTrackRow(kind, last)->LoadItemsXml(child, last, map);
            if (state & ZE_ROW_ACTIVE) {
                SetActiveTrackAt(kind, last);
                UpdateActiveTrackState(false);
                UpdateEditCommandState(false);
            }
        }
        if (answer != 0)
            return answer;
        // Waiting messages are handled between the tracks, so a long read does not block the
        // window. Any nonzero answer ends the read and goes to the caller.
        if (const int pump = ZE_PumpPendingMessages())
            return pump;
    }
    // Done once after the last track instead of per track; a read that ended early does not get
    // here.
    if (m_pDock)
        m_pDock->UpdateTimelineLength();
    RecalcLayout();
    column->RecalcLayout();
    return 0;
}

// Lists and rows are matched by position alone: the first list goes to effect row 0, the next to
// row 1. Fewer lists than rows leave the remaining rows untouched, while one list too many ends
// the read with 3.
int CZETrackWnd::ReadEffectTrackArray(tinyxml2::XMLElement* array, bool audio)
{
    const CZEEffectRowArray& rows = GetEffectRows(audio ? 1 : 0);
    if (!array || array->IntAttribute("Count", 0) == 0 || !array->FirstChildElement() || rows.empty())
        return 3;
    int index = 0;
    for (tinyxml2::XMLElement* child = array->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (index >= int(rows.size())) {
            VXI_LogOut(EVX_LOG_WARNING, "CZETrackWnd::ReadEffectTrackArray: more effect lists than effect rows");
            return 3;
        }
        if (!ReadTransitions(child, rows[size_t(index)], index, audio))
            return 3;
        ++index;
        if (const int pump = ZE_PumpPendingMessages())
            return pump;
    }
    return 0;
}

namespace {

// The frames of a child's "Range", checked against the longest timeline.
bool ReadChildRange(const tinyxml2::XMLElement* child, int maxFrames, int& start, int& end, const char* reader)
{
    // The end is exclusive, so it may equal the limit: with 100 frames at most, 90 to 100 passes
    // and 90 to 101 is dropped, as is the empty range 5 to 5. A limit of 0 or less switches that
    // check off.
    if (!ZE_ParseFrameRange(child->Attribute("Range"), start, end) || end <= start || start < 0 ||
        (maxFrames > 0 && end > maxFrames)) {
        VXI_LogOut(EVX_LOG_WARNING, "%s: the range \"%s\" is dropped", reader,
                   child->Attribute("Range") ? child->Attribute("Range") : "");
        return false;
    }
    return true;
}

} // namespace

// A child that can't be read is skipped and the rest go on, so the answer is 0 in every case.
int CZETrackWnd::ReadTransFilters(const tinyxml2::XMLElement* list, int kind, int index)
{
    CVXInterface* engine = m_pManager ? m_pManager->Engine() : nullptr;
    CZETrackListCtrl* row = GetTrackRow(kind, index);
    if (!list || !engine || !row || list->IntAttribute("Count", 0) == 0)
        return 0;
    const int maxFrames = m_pRuler ? m_pRuler->GetMaxFrames() : -1;
    for (const tinyxml2::XMLElement* child = list->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const int clipIndex = child->IntAttribute("ClipIndex", 0);
        // A missing attribute reads as 0, the first clip; only a written -1 says that the filter
        // covers no clip.
        if (child->Attribute("ClipIndex") && clipIndex == -1)
            continue;
        int start = 0, end = 0;
        if (!ReadChildRange(child, maxFrames, start, end, "CZETrackWnd::ReadTransFilters"))
            continue;
        // The unique_ptr owns the filter until the track has taken it, so every continue before
        // the release frees it.
        std::unique_ptr<CZEEIFTransFilter> filter(ZE_NewTransFilter(child->IntAttribute("ID", 0), engine));
        if (!filter)
            continue;
        CZEProjElement element(const_cast<tinyxml2::XMLElement*>(child));
        if (!filter->LoadXml(&element))
            continue;
        filter->SetSection(start, end - 1);
        if (m_pManager->InsertTrackTransFilter(filter.get(), kind == 1, index, start, end) == -1)
            continue;
        // The filter is on the track from here on. The checks that follow can only leave it untied
        // to a clip, not take it off again.
        CZEEIFTransFilter* placed = filter.release();
        if (clipIndex < 0 || clipIndex >= row->GetItemCount())
            continue;
        const int type = child->IntAttribute("Type", 0);
        if (!row->GetTrackItem(clipIndex)->GetUnit())
            continue;
        // Over the end of clip i (and, shared, the start of i + 1), or over
        // the start of clip i (and, shared, the end of i - 1).
        const bool overEnd = (type & 0xF) == 2;
        // For clip 3 with Type 16 the low bits are 0, so the filter lies over the start and the
        // other clip is 2. Type 18 on clip 2 has the low bits 2, so it lies over the end and the
        // other clip is 3.
        const int other = overEnd ? clipIndex + 1 : clipIndex - 1;
        // Without a usable neighbour the filter is tied to its own clip alone.
        const bool shared = (type & 0x10) && other >= 0 && other < row->GetItemCount() &&
                            row->GetTrackItem(other)->GetUnit();
        const int neighbour = shared ? other : -1;
        // The clip whose start is covered comes first, then the one whose end is covered, with -1
        // for a side not covered.
        ZE_LinkTransFilter(row, placed, overEnd ? neighbour : clipIndex, overEnd ? clipIndex : neighbour);
    }
    return 0;
}

int CZETrackWnd::ReadTransitions(const tinyxml2::XMLElement* list, CZETrackEffectListCtrl* row, int index, bool audio)
{
    if (!list || !row)
        return 1;
    CZEFieldList& items = row->GetList();
    // Comes before the early return below, so audio rows and rows without transitions get their
    // stored state too.
    items.m_nFlags = (items.m_nFlags & ~0x1Cu) | (uint32_t(list->IntAttribute("State", 0)) & 0x1Cu);
    CVXInterface* engine = m_pManager ? m_pManager->Engine() : nullptr;
    if (audio || !engine || list->IntAttribute("Count", 0) == 0)
        return 1;
    CZEClipTrack* track = m_pManager->GetClipTrack(0, index);
    const int maxFrames = m_pRuler ? m_pRuler->GetMaxFrames() : -1;
    const float scale = m_pRuler ? m_pRuler->GetPixelsPerFrame() : 1.0f;
    // A damaged or refused transition is dropped and the loop goes on; the answer stays 1.
    for (const tinyxml2::XMLElement* child = list->FirstChildElement(); child && track;
         child = child->NextSiblingElement()) {
        int start = 0, end = 0;
        if (!ReadChildRange(child, maxFrames, start, end, "CZETrackWnd::ReadTransitions"))
            continue;
        std::unique_ptr<CZEEIFTransition> transition(ZE_NewTransition(child->IntAttribute("ID", 0), engine));
        if (!transition)
            continue;
        CZEProjElement element(const_cast<tinyxml2::XMLElement*>(child));
        if (!transition->LoadXml(&element))
            continue;
        transition->SetSection(start, end - 1);
        if (m_pManager->InsertTrackTransition(track, index, start, transition.get()) == -1)
            continue;
        auto item = std::make_unique<CZEFieldItem>();
        // The track and the list item now refer to one and the same transition; the item is made
        // only after the track accepted it.
        item->m_pData = transition.release();
        // The item takes the exclusive end and the scale, whereas the transition's own section
        // above took end - 1.
        item->SetSection(scale, start, end);
        items.InsertItem(std::move(item), -1);
    }
    return 1;
}

// Must come after the tracks are read, since the pictures are matched to the clips found on the
// rows now.
int CZETrackWnd::FinishTrackLoad()
{
    for (const CZETrackRowArray* rows : {&m_videoRows, &m_audioRows})
        for (CZETrackListCtrl* row : *rows)
            row->RecalcLayout();
    if (m_pThumbMaker && m_pThumbMaker->IsLoadMode()) {
        // The rows show at once: the pictures made so far go on their clips
        // now, the rest come as they are made (a project of many clips is
        // edited meanwhile).
        std::vector<CZEThumbImgData> made = m_pThumbMaker->EndLoadMode();
        // Every read clip's item by its owner, found once for all results
        // (the first item of an owner, as FindItemByOwner finds it).
        std::unordered_map<uint64_t, CZETrackItem*> owners;
        for (const CZETrackRowArray* rows : {&m_videoRows, &m_audioRows})
            for (CZETrackListCtrl* row : *rows)
                for (int i = 0; i < row->GetItemCount(); ++i)
                    if (CZETrackItem* item = row->GetTrackItem(i); item && item->m_pUnit)
                        owners.try_emplace(item->m_pUnit->m_nOwnerId, item);
        // A result whose owner is on no row is skipped, and its picture is freed together with the
        // list.
        for (CZEThumbImgData& result : made) {
            const auto found = owners.find(result.ownerId);
            CZETrackItem* item = found != owners.end() ? found->second : nullptr;
            if (!item || !item->m_pUnit)
                continue;
            // The unit holds its waiting picture by a plain pointer, so the old one is deleted
            // before release() hands over the new one.
            delete item->m_pUnit->m_pPendingThumb;
            item->m_pUnit->m_pPendingThumb = result.picture.release();
            // The flag is cleared and the picture is in place before the item is told of the
            // delivery.
            item->m_nItemFlags &= ~ZE_ITEM_THUMB_WANTED;
            item->OnThumbDelivered();
        }
    }
    RefreshAll();
    return 0;
}
