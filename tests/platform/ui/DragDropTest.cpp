// The kit's drag and drop: the one table of live payloads, a window's drop
// target fed by the system's drag events, the drag driver, and the common
// file choosers answered through their test seam.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include "TempDir.h"
#include "UiTestSupport.h"
#include "ui/kit/CommonDialogs.h"
#include "ui/kit/DragDrop.h"
#include "ui/Window.h"
#include "ui/WindowHost.h"
#include "ui/testkit/SpyParent.h"

using namespace ui;

namespace {

constexpr char kFormat[] = "application/x-qorvantel-test-payload";

// Adds nothing to its base; the test needs only the address of a live payload to compare with.
class Payload : public kit::DragPayload {};

// Builds a reference by hand: 16 bytes, a process id followed by a payload id in the machine's
// byte order. A forged case can so be wrong in one word and right in the other.
QByteArray Ref(uint64_t process, uint64_t id)
{
    uint64_t words[2] = {process, id};
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words);
}

// Writes one letter per call, E, O, D or L, so a whole drag can be compared as a string such as
// "EODL". Enter, over and drop also store their point; leave has none, which is why four calls
// give three points.
class RecordingTarget : public kit::DropTarget {
public:
    uint32_t OnDragEnter(HWND, const QMimeData*, POINT client) override
    {
        calls.push_back('E');
        points.push_back(client);
        return answer;
    }
    uint32_t OnDragOver(HWND, const QMimeData*, POINT client) override
    {
        calls.push_back('O');
        points.push_back(client);
        return answer;
    }
    void OnDragLeave(HWND) override { calls.push_back('L'); }
    bool OnDrop(HWND, const QMimeData* data, POINT client) override
    {
        calls.push_back('D');
        points.push_back(client);
        dropped = data ? data->text().toStdString() : "";
        // One setting steers the whole target: with DROPEFFECT_NONE it refuses enter and over and
        // would also answer a drop with false.
        return answer != kit::DROPEFFECT_NONE;
    }
    uint32_t answer = kit::DROPEFFECT_COPY;
    std::string calls;
    std::vector<POINT> points;
    std::string dropped;
};

class DragDrop : public uitest::UiTest {};

} // namespace

TEST_F(DragDrop, OnlyALiveOwnPayloadIsFound)
{
    Payload payload;
    // The table of payloads is shared by the process, so the end of the test compares with this
    // count and not with zero.
    const size_t before = kit::LiveDragPayloadCount();
    const uint64_t id = kit::RegisterDragPayload(&payload);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(kit::RegisterDragPayload(nullptr), 0u);

    QMimeData own;
    kit::PutDragPayloadRef(own, kFormat, id);
    EXPECT_EQ(kit::FindDragPayload(&own, kFormat), &payload);
    EXPECT_EQ(kit::FindDragPayload(&own, "application/x-other"), nullptr);

    const struct {
        const char* name;
        QByteArray bytes;
    } forged[] = {
        {"another process", Ref(uint64_t(::getpid()) + 1, id)},
        {"an unknown id", Ref(uint64_t(::getpid()), id + 1000)},
        {"a raw address", QByteArray(reinterpret_cast<const char*>(&payload), 8)},
        {"empty", QByteArray()},
    };
    for (const auto& f : forged) {
        QMimeData mime;
        mime.setData(kFormat, f.bytes);
        EXPECT_EQ(kit::FindDragPayload(&mime, kFormat), nullptr) << f.name;
    }

    // The mime data still carries the old id, but the lookup goes through the table, so a
    // reference that outlives its payload finds nothing.
    kit::UnregisterDragPayload(id);
    EXPECT_EQ(kit::FindDragPayload(&own, kFormat), nullptr);
    EXPECT_EQ(kit::LiveDragPayloadCount(), before);
}

TEST_F(DragDrop, TheTargetSeesEnterOverAndDropInClientCoordinates)
{
    testkit::SpyParent window;
    RecordingTarget target;
    ASSERT_TRUE(kit::RegisterDragDrop(window.GetSafeHwnd(), &target));
    QMimeData data;
    data.setText("payload");

    EXPECT_EQ(testkit::ScriptDrag(window.GetSafeHwnd(), POINT{30, 40}, data), kit::DROPEFFECT_COPY);
    // The target is told of a leave after the drop as well, so cleaning up in OnDragLeave runs in
    // both endings.
    EXPECT_EQ(target.calls, "EODL");
    ASSERT_EQ(target.points.size(), 3u);
    for (const POINT& p : target.points)
        EXPECT_TRUE(p.x == 30 && p.y == 40);
    EXPECT_EQ(target.dropped, "payload");

    // A refusing target takes no drop; a drag that leaves is told so.
    target.calls.clear();
    target.answer = kit::DROPEFFECT_NONE;
    EXPECT_EQ(testkit::ScriptDrag(window.GetSafeHwnd(), POINT{5, 5}, data), kit::DROPEFFECT_NONE);
    EXPECT_EQ(target.calls, "EOL");
    target.calls.clear();
    target.answer = kit::DROPEFFECT_COPY;
    // The last argument keeps the drag from dropping. The effect is still the one the target
    // offered, so a caller cannot tell from it alone that a drop took place.
    EXPECT_EQ(testkit::ScriptDrag(window.GetSafeHwnd(), POINT{5, 5}, data, false), kit::DROPEFFECT_COPY);
    EXPECT_EQ(target.calls, "EOL");

    // Revoked: nothing reaches the target.
    kit::RevokeDragDrop(window.GetSafeHwnd());
    target.calls.clear();
    EXPECT_EQ(testkit::ScriptDrag(window.GetSafeHwnd(), POINT{5, 5}, data), kit::DROPEFFECT_NONE);
    EXPECT_EQ(target.calls, "");
}

TEST_F(DragDrop, TheDriverRunsTheDragAndAnswersItsEffect)
{
    testkit::SpyParent window;
    std::string seen;
    // Stands in for the system's drag loop, which would wait for a real mouse. It captures a local
    // by reference and so must be taken out again before the test returns.
    kit::SetDragDriver([&seen](QMimeData& data, HWND) {
        seen = data.text().toStdString();
        return kit::DROPEFFECT_COPY;
    });
    auto* data = new QMimeData;
    data->setText("clip");
    EXPECT_EQ(kit::DoDragDrop(data, window.GetSafeHwnd()), kit::DROPEFFECT_COPY);
    // Checks the copy made inside the driver, so data is not touched after it was handed to
    // DoDragDrop.
    EXPECT_EQ(seen, "clip");
    EXPECT_EQ(kit::DoDragDrop(nullptr, window.GetSafeHwnd()), kit::DROPEFFECT_NONE);
    kit::SetDragDriver(nullptr);
}

// A drag the window system hands to a layered pop-up over a target (a guide
// or bar drawn over the timeline) reaches the target beneath, in the
// target's client coordinates, as a drag straight over the target would;
// a plain window without a target over it keeps the drag from it.
TEST_F(DragDrop, ADragOverALayeredWindowReachesTheTargetBeneath)
{
    uitest::Probe frame;
    ASSERT_TRUE(frame.CreateTop(100, 100, 300, 200));
    RecordingTarget target;
    ASSERT_TRUE(kit::RegisterDragDrop(frame.GetSafeHwnd(), &target));
    // The layer: its left half clear, its right half a solid bar.
    uitest::Probe layer;
    // Position and size are placeholders here: UpdateLayeredWindow below moves the layer to 150,
    // 150 and makes it 100 by 50, which puts it wholly over the frame.
    ASSERT_TRUE(layer.CreateTop(0, 0, 10, 10, WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_NOACTIVATE, WS_POPUP));
    QImage picture(100, 50, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    for (int y = 0; y < 50; ++y)
        for (int x = 50; x < 100; ++x)
            picture.setPixel(x, y, qRgba(40, 40, 40, 255));
    const POINT at{150, 150};
    const SIZE size{100, 50};
    BLENDFUNCTION_ULW blend;
    ASSERT_TRUE(UpdateLayeredWindow(layer.GetSafeHwnd(), &at, &size, picture, nullptr, &blend, ULW_ALPHA));
    ShowWindow(layer.GetSafeHwnd(), SW_SHOWNA);
    uitest::Probe plain;
    // This window lies over the frame too, at 300 to 350 across and 250 to 280 down, so only its
    // being a plain window keeps the drag from the target.
    ASSERT_TRUE(plain.CreateTop(300, 250, 50, 30));
    QMimeData data;
    data.setText("clip");

    const struct {
        const char* name;
        HWND receiver;
        POINT screen;
        const char* calls;
    } cases[] = {
        {"over the frame itself", frame.GetSafeHwnd(), POINT{120, 130}, "EODL"},
        {"a clear pixel of the layer", layer.GetSafeHwnd(), POINT{160, 170}, "EODL"},
        {"the layer's bar, which takes no drops", layer.GetSafeHwnd(), POINT{230, 170}, "EODL"},
        {"a plain window without a target", plain.GetSafeHwnd(), POINT{310, 260}, ""},
    };
    for (const auto& c : cases) {
        target.calls.clear();
        target.points.clear();
        const WindowHost* host = WindowHost::Find(c.receiver);
        ASSERT_NE(host, nullptr) << c.name;
        // Turns the screen point into the receiver's client coordinates by taking off the window's
        // position and the client area's offset within it.
        const POINT client{c.screen.x - host->windowRect.left - host->clientInWindow.left,
                           c.screen.y - host->windowRect.top - host->clientInWindow.top};
        const uint32_t effect = testkit::ScriptDrag(c.receiver, client, data);
        EXPECT_EQ(target.calls, c.calls) << c.name;
        // An empty call list means that the target was not reached, and then the drag must answer
        // with no effect.
        EXPECT_EQ(effect, *c.calls ? kit::DROPEFFECT_COPY : kit::DROPEFFECT_NONE) << c.name;
        // The frame's client origin is at 100, 100, so the screen point 160, 170 must arrive as
        // 60, 70 whichever window received the drag.
        for (const POINT& p : target.points)
            EXPECT_TRUE(p.x == c.screen.x - 100 && p.y == c.screen.y - 100)
                << c.name << ": " << p.x << ", " << p.y;
    }

    // From the frame onto the layer over it: the frame's target sees the
    // drag go on, not leave and come back; it leaves when it leaves both.
    target.calls.clear();
    QWidget* frameWidget = GetWindowWidget(frame.GetSafeHwnd());
    QWidget* layerWidget = GetWindowWidget(layer.GetSafeHwnd());
    // Sends single Qt events, because a scripted drag runs from enter to leave on one window and
    // cannot cross from one to another. True means that the event was accepted with the copy
    // action.
    const auto send = [&data](QWidget* widget, QEvent::Type type, QPoint point) {
        QDragMoveEvent event(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier, type);
        QCoreApplication::sendEvent(widget, &event);
        return event.isAccepted() && event.dropAction() == Qt::CopyAction;
    };
    const auto leave = [](QWidget* widget) {
        QDragLeaveEvent event;
        QCoreApplication::sendEvent(widget, &event);
    };
    EXPECT_TRUE(send(frameWidget, QEvent::DragEnter, QPoint(40, 60)));
    EXPECT_TRUE(send(frameWidget, QEvent::DragMove, QPoint(45, 60)));
    // Qt tells the old widget of the leave before the new one gets its enter, so at this moment it
    // is not yet known whether the drag goes on.
    leave(frameWidget);
    EXPECT_TRUE(send(layerWidget, QEvent::DragEnter, QPoint(5, 10)));
    EXPECT_TRUE(send(layerWidget, QEvent::DragMove, QPoint(8, 10)));
    // Runs the calls queued so far. Had the frame's leave still been pending, an L would show up
    // here; instead the layer's enter counts as another O.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(target.calls, "EOOO");
    leave(layerWidget);
    // This time no enter follows the leave, so running the queued calls must deliver the one L.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(target.calls, "EOOOL");
    kit::RevokeDragDrop(frame.GetSafeHwnd());
}

TEST_F(DragDrop, FileFiltersAndChoosersAnsweredByTheTest)
{
    // The filter alternates labels and patterns between bars and ends with two bars. Semicolons
    // between patterns become spaces, and each pair becomes one entry.
    EXPECT_EQ(kit::ParseFileFilter(u"Projects|*.qvxp;*.qvdp|All|*.*||"),
              (std::vector<std::u16string>{u"Projects (*.qvxp *.qvdp)", u"All (*.*)"}));
    EXPECT_TRUE(kit::ParseFileFilter(u"").empty());

    TempDir dir;
    const std::string existing = dir.File("a.qvxp");
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // before the chooser is asked for it.
    std::ofstream(existing) << "x";
    kit::FileDialogRequest open;
    open.folder = QString::fromStdString(dir.Path().string()).toStdU16String();
    open.filter = u"Projects|*.qvxp||";

    testkit::AnswerNextFileDialog(QString::fromStdString(existing).toStdU16String());
    auto chosen = kit::RunFileDialog(open, nullptr);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(QString::fromStdU16String(chosen[0]).toStdString(), existing);

    // Cancelled, or left unanswered: nothing.
    testkit::AnswerNextFileDialog(u"");
    EXPECT_TRUE(kit::RunFileDialog(open, nullptr).empty());
    // This hook leaves the dialog as it is, and the run must still come back with nothing instead
    // of waiting for a user.
    kit::SetNextFileDialogHook([](QFileDialog&) {});
    EXPECT_TRUE(kit::RunFileDialog(open, nullptr).empty());

    // Copied from the open request, so folder and filter carry over and only the mode and the
    // suffix differ.
    kit::FileDialogRequest save = open;
    save.mode = kit::FileDialogMode::Save;
    save.defaultSuffix = u"qvxp";
    // The answer has no extension and names no existing file; the default suffix turns "new" into
    // "new.qvxp".
    testkit::AnswerNextFileDialog(QString::fromStdString(dir.File("new")).toStdU16String());
    chosen = kit::RunFileDialog(save, nullptr);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(QString::fromStdU16String(chosen[0]).toStdString(), dir.File("new.qvxp"));
}
