// What the clip manager needs of the undo history to record a media deletion
// as one undo group: a command base, the service the undo subsystem
// registers (ZE_SetUndoService; it keeps ownership) and the clip adapter the
// manager makes on the stack for one deletion. Without a registered service
// nothing is recorded. UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "VXArray.h"

class CZEClipPlant;
class CZEMediaData;

// One undo command. Bit value 2 of m_nFlags marks that redo continues into
// the next command of its group.
class CZEUndoCmd {
public:
    virtual ~CZEUndoCmd() = default;
    uint32_t m_nFlags = 0;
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
