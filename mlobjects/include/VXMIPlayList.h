// CVXMIPlayList: one track of the timeline, a framework play list of clips
// (cuts of producers) and blanks plus the transition filters the core keeps
// between its clips. Adding a clip carries its source's object type onto the
// cut. Holds one reference on its play list; owned by the engine's track,
// edited on the user-interface thread; each edit holds the edit lock
// (CVXMIEditLock), so no consumer fetches a frame from it meanwhile.
#pragma once

#include <framework/mlt.h>

#include <vector>

#include "VXMIProducer.h"

class CVXMITransFilter;

class VX_API CVXMIPlayList : public CVXMIProducer {
public:
    CVXMIPlayList() = default;
    explicit CVXMIPlayList(CVXMIProfile* profile);
    ~CVXMIPlayList() override;

    virtual mlt_playlist GetPlayListHandle() const;
    // Each answers the new entry's index, or -1.
    virtual int AddBlank(int out);
    virtual int InsertBlank(int index, int out);
    // Takes the clip out and closes it; 1 when one was taken.
    virtual int ReplaceToBlank(int index);
    // Takes the clip out and hands it to the caller, who closes it.
    virtual mlt_producer ReplaceWithBlank(int index);
    virtual int Add(CVXMIProducer* producer, int in, int out);
    virtual int Insert(CVXMIProducer* producer, int index, int in, int out);
    virtual int Remove(int index);
    virtual int Move(int from, int to);

    // A run of appends (a track read from a file) or of removals from the
    // end (a track emptied). Inside it each Add, AddBlank and Remove of the
    // last clip takes the same time however long the list is, and the new
    // cuts keep their own changes (filters attached, sections set) from the
    // list until the run ends, when the list takes them up at once: each
    // would otherwise make the list sum all its entries again. Runs nest.
    void BeginAppendRun();
    void EndAppendRun();

    int GetCount() const;
    // -1 without a play list.
    int GetCurrentIndex() const;
    // Index-guarded clip facts: -1, 0 or nothing when the index names no clip.
    int GetStartPosition(int index) const;
    using CVXMIProducer::GetClipLength;
    int GetClipLength(int index) const;
    using CVXMIProducer::GetSection;
    int GetSection(int index, int& in, int& out) const;
    using CVXMIProducer::SetSection;
    int SetSection(int index, int in, int out);
    // range = {start, first frame after the clip}; the times of its first and
    // last frame. 1, or 0 with nothing written.
    using CVXMIProducer::GetPlayTime;
    int GetPlayTime(int index, ST_RANGE& range, SVX_MTIME& start, SVX_MTIME& end) const;
    // The range of the clip at position; 0 when none lies there.
    int GetPlayPosRange(int position, ST_RANGE& range) const;

    // Transition filters between clips.
    int InsertTransFilter(CVXMITransFilter* transFilter, int index);
    void RemoveTransFilter(CVXMITransFilter* transFilter);
    int MoveTransFilter(int from, int to, const ST_SECTION& section);
    int SetTransFilterSection(int index, const ST_SECTION& section);
    int UpdateTransFilterSection(int index);
    int UpdateTransFiltersSection();

protected:
    virtual int Load(CVXMIProfile* profile);
    virtual void Unload();
    virtual void Clear();
    virtual void UpdateObjectType(CVXMIProducer* source, CVXMIProducer* cut);
    // The cut at index, borrowed.
    mlt_producer GetClipHandle(int index) const;
    // Makes the list take up a clip whose producer changed outside it.
    int UpdateList(int index);

private:
    bool IsClipIndex(int index) const;
    // Wraps the cut at index and gives it source's object type.
    void MarkNewClip(CVXMIProducer* source, int index);
    // Appends as the core does, or in a run without walking the list.
    int AppendEntry(mlt_producer producer, int in, int out);
    // Holds the cut at index, its own events blocked, until the run ends.
    void HoldRunCut(int index);
    void ReleaseRunCuts();

    int m_nAppendRun = 0;
    std::vector<mlt_producer> m_runCuts, m_runParents;
};
