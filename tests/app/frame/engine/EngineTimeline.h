// What the frame-over-engine tests of the timeline share: a frame that lets
// them reach its dock and player, a row's items as plain triples, the picture
// the player shows at a position, and the preview stopped before a fixture
// takes its clips away.
#pragma once

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include <QImage>

#include "MainFrm.h"
#include "VXInterface.h"
#include "VXMltTest.h"
#include "ZEClipPlant.h"
#include "ZEEngineEvents.h"
#include "ZEPlayerWnd.h"
#include "ZEPreviewWnd.h"
#include "ZETrackItem.h"
#include "ZETrackHeader.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace frametest {

// The main frame with its timeline dock and player in reach.
class TimelineFrame : public CMainFrame {
public:
    using CMainFrame::CMainFrame;
    CZETrackDockWnd* Dock() const { return m_pDock; }
    CZEPlayerWnd* Player() const { return m_pPreview; }
};

using Rows = std::vector<std::vector<int>>;

// A row's items as (start, length, blank) triples.
inline Rows RowItems(const CZETrackListCtrl* row)
{
    Rows items;
    for (int i = 0; i < row->GetItemCount(); ++i) {
        const CZETrackItem* item = row->GetTrackItem(i);
        items.push_back({item->m_nStart, item->GetLength(), item->IsBlank() ? 1 : 0});
    }
    return items;
}

// The timeline's tracks as a person sees them: per track its kind, header
// name and row flags, video tracks first, in row order.
struct TrackShape {
    int kind;
    std::u16string name;
    uint32_t flags;
    bool operator==(const TrackShape&) const = default;
};
inline std::vector<TrackShape> Tracks(const CZETrackWnd* window)
{
    std::vector<TrackShape> tracks;
    for (int kind = 0; kind < 2; ++kind)
        for (const CZETrackListCtrl* row : window->GetRows(kind))
            tracks.push_back({kind, row->GetHeader() ? row->GetHeader()->GetDisplayedName() : u"", row->GetFlags()});
    return tracks;
}
inline void PrintTo(const TrackShape& t, std::ostream* out)
{
    *out << "{" << t.kind << ", \"" << QString::fromStdU16String(t.name).toStdString() << "\", 0x" << std::hex
         << t.flags << std::dec << "}";
}

// The picture the engine shows for the timeline at position, after a seek the
// frame handles as the player's does; null when nothing was painted. The
// first paint after a seek can be a frame made before it (a change's own
// refresh, or an earlier seek's frame still on its way), so the seek is
// asked again until two paints agree (at most eight times: a picture that
// never settles is returned as last painted).
inline QImage ShownPicture(TimelineFrame* frame, int position)
{
    CZEPreviewWnd* window = frame->Player()->GetPreviewWnd();
    const auto next = [&] {
        const int before = window->GetPaintedCount();
        frame->PostMessage(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_SEEK, position);
        const bool shown = vxtest::WaitFor([&] {
            ui::testkit::DrainPosted();
            return window->GetPaintedCount() > before;
        }, std::chrono::seconds(300));
        return shown ? ui::testkit::Render(window->GetSafeHwnd()).convertToFormat(QImage::Format_RGBA8888) : QImage();
    };
    QImage last = next();
    for (int i = 0; i < 8 && !last.isNull(); ++i) {
        QImage again = next();
        if (again == last)
            break;
        last = std::move(again);
    }
    return last;
}

// The consumer stops before the effects it draws go.
inline void StopPreview(CZEClipPlant* plant)
{
    if (!plant)
        return;
    plant->GetEngine()->SetPreviewWindow(nullptr, 0, 0);
    plant->ShowProducer(nullptr);
}

} // namespace frametest
