// The undo of media leaving the media bin: what each removed media needs to
// be made again (CZEUndoClipData by kind: a file's path, a picture's length,
// a sample's name and number, a generated unit's copy) and the command that
// holds them (CZEUndoClipsCmd: kind 1 for one media, 2 for several, object
// kind 2, deleted). The records are taken before the clip manager releases
// the media; undo makes them again at their pool positions, redo removes
// them once more. The bin replays the command and keeps its list in step.
// UI thread.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "VXWString.h"
#include "ZEUndoSeams.h"

class CZEClipCBData;
class CZEClipMgr;
class CZEMediaData;

class CZEUndoClipData {
public:
    virtual ~CZEUndoClipData() = default;
    // The media made again at position (-1: the end), or null.
    virtual CZEMediaData* CreateMedia(CZEClipMgr* manager, int position, int length) = 0;
};

// The record of media's kind, or null for a kind that cannot be made again.
std::unique_ptr<CZEUndoClipData> ZE_MakeUndoClipData(CZEMediaData* media);

// The deletion of media (sub-kind 2 of the bin's commands).
class CZEUndoDeleteClips : public CZEUndoObject {
public:
    int GetKind() const override { return 2; }
    // Records media with its pool position; false when it cannot be made again.
    bool AddClip(CZEClipMgr* manager, CZEMediaData* media);
    int GetCount() const { return int(m_clips.size()); }
    // The media made again by the last undo, in pool order (null where a
    // record failed).
    const std::vector<CZEMediaData*>& GetMedia() const { return m_made; }

    // Undo: makes every media again, lowest position first; 1 when one was
    // made. Five or more: after every fifth the pump runs (the owner's
    // pending messages) and a nonzero answer stops the loop, kept for the
    // owner (StopAnswer: 2 a close waits).
    int UndoAll(CZEClipMgr* manager, const std::function<int()>& pump = {});
    int StopAnswer() const { return m_nStopAnswer; }
    // Redo: the media made by the undo leave the project again; 1 when done.
    int RedoAll(CZEClipMgr* manager);

private:
    struct Clip {
        std::unique_ptr<CZEUndoClipData> record;
        int position;
        int length;
    };
    std::vector<Clip> m_clips; // by ascending position
    std::vector<CZEMediaData*> m_made;
    int m_nStopAnswer = 0;
};

class CZEUndoClipsCmd : public CZEUndoCmd {
public:
    explicit CZEUndoClipsCmd(CZEUndoDeleteClips* object) : CZEUndoCmd(object), m_pClips(object) {}
    int GetKind() const override { return m_pClips->GetCount() > 1 ? ZE_UNDO_CMD_CLIPS : ZE_UNDO_CMD_CLIP; }
    CZEUndoDeleteClips* GetClips() const { return m_pClips; }

private:
    CZEUndoDeleteClips* m_pClips; // the command's object
};

// The command for the deletion of media, or null when none can be made again.
std::unique_ptr<CZEUndoCmd> ZE_MakeDeleteClipsCmd(CZEClipMgr* manager, const std::vector<CZEMediaData*>& media);
