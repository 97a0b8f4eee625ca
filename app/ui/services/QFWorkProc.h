// CQFWorkProc: the framework's worker thread, CZEWorkProc's loop with three
// differences: a stop word (1 while a stop is in progress) handed to every
// step so a long step (a download) can end early; Start answers 1 for a
// thread that already exists; the destructor stops and waits without limit.
// No thread is ever killed: a stop that takes long is logged as an overrun.
// Owned by its controller, whose thread alone calls Start and Stop.
#pragma once

#include <atomic>
#include <cstdint>

#include "ZEWorkProc.h"

class CQFWorkProc : public CZEWorkProc {
public:
    using WorkFunction = int (*)(void* data, const std::atomic<int32_t>* stopWord, intptr_t, intptr_t);

    CQFWorkProc(WorkFunction work, void* data);
    ~CQFWorkProc() override;
    // 1 when a thread exists already, or when a new one started.
    int Start() override;
    // Stop word 1, then CZEWorkProc's stop (wake, wait without limit), then 0.
    void Stop() override;
    const std::atomic<int32_t>& StopWord() const { return m_stopWord; }

protected:
    int DoStep() override;

private:
    WorkFunction m_qfWork;
    void* m_qfData;
    std::atomic<int32_t> m_stopWord {0};
};
