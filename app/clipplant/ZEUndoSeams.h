// The undo command and the base of its undo object, and what the clip
// manager needs of the undo history to record a media deletion as one undo
// group: the service the undo subsystem registers (ZE_SetUndoService; it
// keeps ownership) and the clip adapter the manager makes on the stack for
// one deletion. Without a registered service nothing is recorded. UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "QFObject.h"
#include "VXArray.h"

class CZEClipPlant;
class CZEMediaData;

// The snapshot of one change that a command owns: its kind of change and the
// index it is about (-1 unless a family says otherwise). The undo families
// add their steps; here only what the command forwards.
class CZEUndoObject : public CQFObject {
public:
    virtual int GetKind() const = 0;
    virtual int GetIndex() const { return -1; }
};

// Chain bits of a command's flags, set and cleared by the history only:
// undoing continues with the command before, redoing with the one after.
enum : uint32_t { ZE_UNDO_CHAIN_PREV = 0x1, ZE_UNDO_CHAIN_NEXT = 0x2 };

// One step of the history.
class ZECommand {
public:
    ZECommand() = default;
    ZECommand(const ZECommand&) = delete;
    ZECommand& operator=(const ZECommand&) = delete;
    virtual ~ZECommand() = default;
    virtual int Do() = 0;
    virtual int Undo() = 0;
    virtual int Redo() = 0;
    // After each Do, Undo and Redo of the history.
    virtual void OnPushed() {}

    uint32_t m_nFlags = 0;
};

// The kinds of undo command, by the window that replays them.
enum EZE_UNDO_CMD_KIND : int {
    ZE_UNDO_CMD_CLIP = 1,          // media bin: one media
    ZE_UNDO_CMD_CLIPS = 2,         // media bin: several media
    ZE_UNDO_CMD_OCLIP = 3,         // an object clip
    ZE_UNDO_CMD_TRACK = 4,         // a track of the dock
    ZE_UNDO_CMD_TRACK_UNIT = 5,    // timeline window from here to 10
    ZE_UNDO_CMD_TCLIP = 6,
    ZE_UNDO_CMD_TCLIPS = 7,
    ZE_UNDO_CMD_TEFFECT = 8,
    ZE_UNDO_CMD_TRACKS = 9,
    ZE_UNDO_CMD_TTRANS_EFFECT = 10,
    ZE_UNDO_CMD_TRACK_DOC = 11,    // the dock's timeline length, part range, bookmarks
    ZE_UNDO_CMD_UNIT_VALUES = 12,  // a generated unit's values (its property pane)
};

// An undoable change that has already been made (Do does nothing). It owns
// its undo object; from its push on it is held by shared pointers only.
// Undo and Redo replay through the windows of its kind (the clip manager's
// seams) and answer 0 when none takes it. UI thread.
class CZEUndoCmd : public ZECommand {
public:
    explicit CZEUndoCmd(CZEUndoObject* object = nullptr) : m_pObject(object) {}

    int Do() override { return 1; }
    int Undo() override;
    int Redo() override;
    virtual int GetKind() const = 0;
    virtual int GetObjectIndex() const { return m_pObject ? m_pObject->GetIndex() : -1; }
    virtual int GetObjectKind() const { return m_pObject ? m_pObject->GetKind() : -1; }
    CZEUndoObject* GetObject() const { return m_pObject.get(); }

private:
    std::unique_ptr<CZEUndoObject> m_pObject;
};

class CZEUndoService {
public:
    virtual ~CZEUndoService() = default;
    // The group the history is collecting (several user steps as one).
    virtual bool IsGroupOpen() const = 0;
    virtual void OpenGroup() = 0;
    virtual void CloseGroup() = 0;
    virtual CZEUndoCmd* GetLastGroupCmd() = 0;
    virtual void ForgetLastGroupCmd() = 0;
    // Takes one command, or a run of commands that undo as one step.
    virtual void Push(std::unique_ptr<CZEUndoCmd> command) = 0;
    virtual void PushGroup(std::vector<std::unique_ptr<CZEUndoCmd>> commands) = 0;
    // The deletion of one media (flag passed through), of a list of media,
    // and the command that records the clips removed from the tracks of one
    // kind (0 video, 1 audio) from firstIndex on. A deletion command records
    // what it needs of its media at once: the media are released right after.
    virtual std::unique_ptr<CZEUndoCmd> MakeDeleteClipCmd(CZEMediaData* media, int flag) = 0;
    virtual std::unique_ptr<CZEUndoCmd> MakeDeleteClipsCmd(const CVXPTRArray<CZEMediaData>& media) = 0;
    virtual std::unique_ptr<CZEUndoCmd> MakeTracksCmd(int kind, int firstIndex) = 0;
};

// The timeline window's record of an edited clip's length change (two
// values, -1 when made); the undo command of the change reads it.
struct CZEUndoTBKClipInfo {
    int32_t value[2] = {-1, -1};
    // What the change did to the unit after the clip: kind 1 a blank was
    // inserted (length: the following unit's), 2 the blank was removed, 6
    // it was resized (length: the blank's former one); 0 nothing.
    int32_t m_nKind = 0;
    int32_t m_nIndex = -1;
    int32_t m_nLength = -1;
    void Reset() { m_nKind = 0, m_nIndex = -1, m_nLength = -1; }
    void Set(int kind, int index, int length) { m_nKind = kind, m_nIndex = index, m_nLength = length; }
};

inline CZEUndoService* g_pZEUndoService = nullptr;
inline void ZE_SetUndoService(CZEUndoService* service) { g_pZEUndoService = service; }
inline CZEUndoService* ZE_GetUndoService() { return g_pZEUndoService; }

// Collects the commands of one deletion. While recording (state bit 2) they
// wait here and EndRecord hands them over as one group; otherwise each goes
// straight to the history.
class CZEUnodClipMakeAdt {
public:
    enum : uint8_t { kRecording = 0x02 };

    explicit CZEUnodClipMakeAdt(CZEClipPlant* plant) : m_pPlant(plant) {}
    CZEUnodClipMakeAdt(const CZEUnodClipMakeAdt&) = delete;
    CZEUnodClipMakeAdt& operator=(const CZEUnodClipMakeAdt&) = delete;

    // Answers the command (still valid while the adapter or history holds it).
    CZEUndoCmd* AddCmd(std::unique_ptr<CZEUndoCmd> command);
    void EndRecord();
    bool IsRecording() const { return (m_nState & kRecording) != 0; }
    int GetPendingCount() const { return int(m_pending.size()); }

    CZEClipPlant* m_pPlant;
    int m_nTimelineLength = -1;
    int m_nPlayPosition = 1; // both play-time values stay 1 until read
    int m_nPlayTime = 1;     // hours, minutes, seconds, frames from the high byte
    uint8_t m_nState = 0;

private:
    std::vector<std::unique_ptr<CZEUndoCmd>> m_pending;
};
