// The host as the preview sees it, for tests: a preview window that keeps the
// pictures presented to it and a host callback that records every call (type,
// position, playing flag). One host at a time receives the callback. The
// callback runs on the consumer thread; tests read through the locked
// accessors and wait with WaitFor.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include <QImage>
#include <QSize>

#include "IVXHostTarget.h"
#include "VXFrmPosition.h"
#include "VXPreviewEngine.h"

namespace vxtest {

struct HostCall {
    unsigned type = 0;
    int position = -1;
    int playing = -1; // -1 when the call had no flag
    uint32_t generation = 0; // the record's request count (not compared)
    bool operator==(const HostCall& other) const
    {
        return type == other.type && position == other.position && playing == other.playing;
    }
};

class PreviewHost : public CVXPreviewEngine, public IVXHostTarget {
public:
    explicit PreviewHost(ST_SIZE limit = {64, 36}, QSize window = {64, 36}) : m_limit(limit), m_window(window)
    {
        s_current = this;
    }
    ~PreviewHost() override { s_current = nullptr; }
    PreviewHost(const PreviewHost&) = delete;
    PreviewHost& operator=(const PreviewHost&) = delete;

    // CVXPreviewEngine
    IVXHostTarget* GetPreviewTarget() override { return this; }
    VXHostCallback GetHostCallback() override { return m_bCallback ? &PreviewHost::Callback : nullptr; }
    ST_SIZE GetPreviewLimit() override { return m_limit; }
    CVXMIFilter* GetBGFilter() override { return nullptr; }

    // IVXHostTarget
    QSize GetPixelSize() const override { return m_window; }
    void Present(QImage image) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        ++m_nPresented;
        m_last = std::move(image);
    }

    void SetCallbackEnabled(bool on) { m_bCallback = on; }
    // Runs inside the callback, on the consumer thread (under the controller
    // mutex), before the call is recorded: a test that waits for the call
    // sees what the hook did (a pause set after the test's play would stand).
    void SetOnCall(std::function<void(const HostCall&)> onCall)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_onCall = std::move(onCall);
    }

    std::vector<HostCall> Calls()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_calls;
    }
    void ClearCalls()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_calls.clear();
    }
    int PresentedCount()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_nPresented;
    }
    QImage LastPicture()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_last;
    }
    // Waits (at most timeout) until done(calls) holds; its last answer.
    bool WaitFor(const std::function<bool(const std::vector<HostCall>&)>& done,
                 std::chrono::milliseconds timeout = std::chrono::seconds(60))
    {
        std::unique_lock<std::mutex> hold(m_lock);
        return m_changed.wait_for(hold, timeout, [&] { return done(m_calls); });
    }

private:
    static int Callback(unsigned type, void* first, void* second)
    {
        PreviewHost* host = s_current;
        if (!host)
            return 0;
        HostCall call;
        call.type = type;
        if (first) {
            call.position = static_cast<SVX_SHOWN_POSITION*>(first)->position;
            call.generation = static_cast<SVX_SHOWN_POSITION*>(first)->generation;
        }
        if (second)
            call.playing = *static_cast<int*>(second);
        std::function<void(const HostCall&)> onCall;
        {
            std::lock_guard<std::mutex> hold(host->m_lock);
            onCall = host->m_onCall;
        }
        if (onCall)
            onCall(call);
        {
            std::lock_guard<std::mutex> hold(host->m_lock);
            host->m_calls.push_back(call);
        }
        host->m_changed.notify_all();
        return 1;
    }

    static inline PreviewHost* s_current = nullptr;

    ST_SIZE m_limit;
    QSize m_window;
    bool m_bCallback = true;
    std::function<void(const HostCall&)> m_onCall;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<HostCall> m_calls;
    int m_nPresented = 0;
    QImage m_last;
};

} // namespace vxtest
