// The recording adapters: what an edit operation holds on its stack while it
// changes the project. CZEUndoAdapter carries the clip manager and its plant
// for the makers of undo objects; CZEUndoDocAdt collects the commands the
// makers hand it between BeginRecord and EndRecord and pushes them to the
// history as one user action. An adapter that is not recording pushes each
// command at once. Adapters chained to a parent record into their top
// adapter. Neither the manager nor the parent is owned; pending commands are.
// UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CZEClipMgr;
class CZEClipPlant;
class CZEUndoCmd;

class CZEUndoAdapter {
public:
    explicit CZEUndoAdapter(CZEClipMgr* manager);
    CZEUndoAdapter(const CZEUndoAdapter&) = delete;
    CZEUndoAdapter& operator=(const CZEUndoAdapter&) = delete;
    virtual ~CZEUndoAdapter() = default;

    // The one way makers hand over a finished command; the adapter takes it
    // in every case. 1 when it was kept for the recording or pushed.
    static int AddCmd(CZEUndoAdapter* adapter, CZEUndoCmd* command);

    CZEClipMgr* m_pClipMgr;
    CZEClipPlant* m_pPlant;
};

class CZEUndoDocAdt : public CZEUndoAdapter {
public:
    enum : uint8_t { kRecording = 0x02 };

    CZEUndoDocAdt(CZEClipMgr* manager, CZEUndoDocAdt* parent);
    // A recording that never ended leaves nothing in the history.
    ~CZEUndoDocAdt() override = default;

    virtual void BeginRecord();
    virtual void EndRecord();
    // The command that leads the group (owned by the caller); none here.
    virtual CZEUndoCmd* MakeCmd() { return nullptr; }
    virtual void ClearCmds();

    // Whether the top adapter of the chain records.
    bool IsRecording() const;
    int GetPendingCount() const { return int(m_pending.size()); }
    CZEUndoDocAdt* GetParent() const { return m_pParent; }

protected:
    CZEUndoDocAdt* Top();
    const CZEUndoDocAdt* Top() const;

private:
    friend class CZEUndoAdapter;

    uint8_t m_nFlags = 0;
    CZEUndoDocAdt* m_pParent;
    std::vector<std::unique_ptr<CZEUndoCmd>> m_pending;
};
