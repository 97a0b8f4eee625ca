// The bin's pictures made while the UI thread is idle: reading a project
// lists its items at once and their pictures follow in short slices between
// messages (a timer's ticks come after input and paints), the ones a paint
// found without a picture first.
#include <algorithm>
#include <chrono>

#include "ZEClipMgr.h"
#include "ZEFileListCtrl.h"
#include "ZEMediaData.h"
#include "ZEMediaDlg.h"
#include "ZEMediaPools.h"

namespace {

constexpr uintptr_t kThumbTimer = 0x5A52;
// About three frames of a busy UI per tick; at least one picture a tick.
constexpr int kSliceMs = 50;

} // namespace

void CZEMediaDlg::QueueThumb(CZEMediaData* media)
{
    if (!media)
        return;
    // Without a window there is no idle time to wait for.
    if (!GetSafeHwnd()) {
        media->MakeThumbImage();
        return;
    }
    if (!m_thumbQueued.insert(media).second)
        return;
    m_thumbQueue.push_back(media);
    if (m_nThumbHold == 0)
        SetTimer(kThumbTimer, 10, nullptr);
}

void CZEMediaDlg::HoldThumbs(bool hold)
{
    m_nThumbHold += hold ? 1 : -1;
    if (m_nThumbHold == 0 && !m_thumbQueued.empty() && GetSafeHwnd())
        SetTimer(kThumbTimer, 10, nullptr);
}

void CZEMediaDlg::WantThumb(CZEMediaData* media)
{
    if (media && m_thumbQueued.count(media))
        m_thumbWanted.push_back(media);
}

CZEMediaData* CZEMediaDlg::TakeQueuedThumb()
{
    for (auto* order : {&m_thumbWanted, &m_thumbQueue})
        while (!order->empty()) {
            CZEMediaData* media = order->front();
            order->pop_front();
            if (m_thumbQueued.erase(media))
                return media;
        }
    return nullptr;
}

size_t CZEMediaDlg::MakeQueuedThumbs(int sliceMs)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(sliceMs);
    auto* list = static_cast<CZEFileListCtrl*>(m_pMediaList.get());
    do {
        CZEMediaData* media = TakeQueuedThumb();
        if (!media)
            break;
        // An item removed meanwhile is no longer in the pool (its record
        // may be gone).
        if (!m_pClipMgr || m_pClipMgr->GetNormalPool()->IndexOf(media) < 0)
            continue;
        media->MakeThumbImage();
        if (list)
            list->RedrawItem(list->FindMediaIndex(media));
    } while (Clock::now() < end);
    if (m_thumbQueued.empty())
        DropQueuedThumbs();
    return m_thumbQueued.size();
}

void CZEMediaDlg::RedrawMedia(CZEMediaData* media)
{
    if (auto* list = static_cast<CZEFileListCtrl*>(m_pMediaList.get()))
        list->RedrawItem(list->FindMediaIndex(media));
}

void CZEMediaDlg::DropQueuedThumbs()
{
    m_thumbQueue.clear();
    m_thumbWanted.clear();
    m_thumbQueued.clear();
    if (GetSafeHwnd())
        KillTimer(kThumbTimer);
}

bool CZEMediaDlg::OnThumbTimer(uintptr_t id)
{
    if (id != kThumbTimer)
        return false;
    if (m_nThumbHold == 0)
        MakeQueuedThumbs(kSliceMs);
    return true;
}
