/*
 * Runs a caller's function as the step of a CZEWorkProc thread, handing it a stop word that Stop
 * raises before it waits in the base class.
 */
#include "QFWorkProc.h"

#include <chrono>

#include "VXLog.h"

namespace {

// A step that needs longer than this to notice a stop is reported.
constexpr auto kStopOverrun = std::chrono::milliseconds(2000);

} // namespace

CQFWorkProc::CQFWorkProc(WorkFunction work, void* data) : CZEWorkProc(nullptr, nullptr), m_qfWork(work), m_qfData(data)
{
}

// The qualified name states which Stop runs: virtual calls in a destructor do not reach derived
// classes.
CQFWorkProc::~CQFWorkProc() { CQFWorkProc::Stop(); }

int CQFWorkProc::Start() { return HasThread() ? 1 : CZEWorkProc::Start(); }

void CQFWorkProc::Stop()
{
    if (HasThread()) {
        m_stopWord = 1;
        const auto begin = std::chrono::steady_clock::now();
        CZEWorkProc::Stop();
        const auto waited = std::chrono::steady_clock::now() - begin;
        if (waited > kStopOverrun)
            VXI_LogOut(EVX_LOG_WARNING, "CQFWorkProc: the step took %lld ms to stop",
                       static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()));
        // Lowered only after the wait, or a running step could miss it.
        m_stopWord = 0;
    } else {
        CZEWorkProc::Stop(); // clears the stop bit
    }
}

int CQFWorkProc::DoStep() { return m_qfWork ? m_qfWork(m_qfData, &m_stopWord, 0, 0) : 0; }
