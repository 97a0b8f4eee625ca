#include "TestKit.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include <sys/mman.h>

#include "ui/MessageLoop.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/WindowHost.h"
#include "ui/WindowInternals.h"
#include "ui/kit/CommonDialogs.h"
#include "ui/kit/DragDrop.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/PopupMenu.h"
#include "VXLog.h"

namespace ui::testkit {

void EnsureApp()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepareQtEnvironment();
    static int argc = 1;
    static char name[] = "VXPlatformUITests";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends.
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

int DrainPosted()
{
    // A window that re-posts forever would never drain: stop and say so.
    constexpr int kLimit = 1000000;
    int count = 0;
    MSG msg;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(int(msg.wParam));
            break;
        }
        PreTranslateAndDispatch(&msg);
        if (++count >= kLimit) {
            VXI_LogOut(EVX_LOG_ERROR, "DrainPosted: still messages after %d", count);
            break;
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return count;
}

void WaitForEvents(std::chrono::milliseconds limit)
{
    // The timer only ends a wait nothing else ends; a message posted since
    // the last drain has posted its wake already, so the wait returns at once.
    QTimer cap;
    cap.setSingleShot(true);
    cap.start(int(std::clamp<int64_t>(limit.count(), 0, 1 << 30)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

namespace {

// One window's part of the picture: its surface at `at`, seen through clip.
struct Layer {
    WindowHost* host;
    QPoint at;
    QRegion area; // what it shows (picture coordinates)
    bool opaque;  // every pixel it shows is opaque
};

// The windows bottom to top as they are drawn: each over its parent, its
// children in stacking order over it, clipped to each parent's client area.
void CollectLayers(HWND hwnd, QPoint at, const QRect& clip, std::vector<Layer>& layers)
{
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host || host->Surface().isNull())
        return;
    const QRect shown = QRect(at, host->surface.size()).intersected(clip);
    if (shown.isEmpty())
        return;
    layers.push_back(Layer{host, at, QRegion(shown), false});
    const QPoint clientAt = at + QPoint(host->clientInWindow.left, host->clientInWindow.top);
    const QRect clientClip = QRect(clientAt, QSize(host->ClientWidth(), host->ClientHeight())).intersected(clip);
    // host->children runs bottom to top.
    const std::vector<HWND> children = host->children;
    for (HWND child : children) {
        WindowHost* childHost = WindowHost::Find(child);
        if (!childHost || !(childHost->style & WS_VISIBLE))
            continue;
        CollectLayers(child, clientAt + QPoint(childHost->windowRect.left, childHost->windowRect.top), clientClip,
                      layers);
    }
}

// A picture shows what the windows would show, shown or not: they are
// painted directly, as UpdateWindow leaves a hidden window for its showing.
void PaintTree(HWND hwnd)
{
    detail::PaintWindow(hwnd);
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        PaintTree(child);
}

// The picture's pixels: one block kept between pictures and lent to one at
// a time, so rendering again and again (screenshots, resize runs) does not
// fault fresh memory in for every picture.
struct PictureBlock {
    void* bits = nullptr;
    size_t bytes = 0;
    std::atomic<bool> lent{false}; // the last holder may let go on any thread
};

PictureBlock& Block()
{
    static PictureBlock block;
    return block;
}

void ReturnBlock(void*)
{
    Block().lent = false;
}

QImage NewPicture(QSize size)
{
    PictureBlock& block = Block();
    const size_t bytes = size_t(size.width()) * 4 * size_t(size.height());
    if (block.lent || bytes == 0)
        return QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (block.bytes < bytes) {
        if (block.bits)
            munmap(block.bits, block.bytes);
        // Room for a picture of the whole primary screen at once, its pages
        // put in now: pictures of a window resized up to the screen reuse it.
        Monitor primary;
        const size_t screen = Screen::PrimaryMonitor(primary)
                                  ? size_t(primary.whole.Width()) * 4 * size_t(primary.whole.Height())
                                  : 0;
        const size_t room = std::max(bytes, screen);
        block.bits = mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block.bits == MAP_FAILED) {
            block.bits = nullptr;
            block.bytes = 0;
            return QImage(size, QImage::Format_ARGB32_Premultiplied);
        }
        block.bytes = room;
        madvise(block.bits, room, MADV_HUGEPAGE);
        madvise(block.bits, room, MADV_POPULATE_WRITE); // older kernels: pages come on first touch
    }
    block.lent = true;
    return QImage(static_cast<uchar*>(block.bits), size.width(), size.height(), qsizetype(size.width()) * 4,
                  QImage::Format_ARGB32_Premultiplied, &ReturnBlock, nullptr);
}

} // namespace

QImage Render(HWND hwnd)
{
    if (!IsWindow(hwnd))
        return QImage();
    PaintTree(hwnd);
    WindowHost* root = WindowHost::Find(hwnd);
    QImage picture = NewPicture(root->Surface().size());
    std::vector<Layer> layers;
    CollectLayers(hwnd, QPoint(), picture.rect(), layers);
    if (layers.empty()) {
        picture.fill(Qt::transparent);
        return picture;
    }
    // What a window shows where it is opaque, nothing under it shows: from
    // the top down, each layer keeps only what the layers above leave, and
    // covers that when it is opaque there. Nothing lies under the bottom
    // window: whether it is opaque is not asked.
    QRegion covered;
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        it->area -= covered;
        if (it == layers.rend() - 1 || it->area.isEmpty())
            continue;
        it->opaque = it->host->IsOpaqueIn(it->area.translated(-it->at));
        if (it->opaque)
            covered += it->area;
    }
    // Every pixel is first written by the bottom window or by an opaque one,
    // both copied as they are (over a clear picture that is the same), so the
    // picture needs no clearing; the others blend over what lies below.
    QPainter painter(&picture);
    uchar* to = picture.bits();
    const qsizetype toStride = picture.bytesPerLine();
    for (size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        const QImage& surface = layer.host->surface;
        const bool copy = (i == 0 || layer.opaque) && surface.format() == picture.format();
        if (!copy) {
            // Blended (or of another format): the window's pixels as they stand.
            layer.host->WritePending(layer.area.translated(-layer.at));
            painter.setCompositionMode(i == 0 || layer.opaque ? QPainter::CompositionMode_Source
                                                              : QPainter::CompositionMode_SourceOver);
            for (const QRect& rect : layer.area)
                painter.drawImage(rect.topLeft(), surface, rect.translated(-layer.at));
            continue;
        }
        // Where the window holds one colour (written out or not), the colour
        // is written without reading the window's pixels.
        QRegion rest = layer.area;
        for (const auto* fills : {&layer.host->pending, &layer.host->solidFills}) {
            for (const gdi::Dc::SolidFill& fill : *fills) {
                const QRegion part = rest.intersected(fill.area.translated(layer.at));
                if (part.isEmpty())
                    continue;
                rest -= part;
                std::vector<gdi::Dc::SolidFill> colour{gdi::Dc::SolidFill{part, fill.pixel}};
                gdi::WriteFills(picture, colour, part);
            }
        }
        // The rest: a copy of the rows, as a source-mode drawing of the same
        // format.
        const uchar* from = surface.constBits();
        const qsizetype fromStride = surface.bytesPerLine();
        for (const QRect& rect : rest) {
            const QPoint source = rect.topLeft() - layer.at;
            for (int y = 0; y < rect.height(); ++y)
                std::memcpy(to + (rect.top() + y) * toStride + qsizetype(rect.left()) * 4,
                            from + (source.y() + y) * fromStride + qsizetype(source.x()) * 4,
                            size_t(rect.width()) * 4);
        }
    }
    return picture;
}

namespace {

// Counts the paint events Qt sends while it lives.
class PaintCounter final : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

int Present(HWND hwnd)
{
    if (!IsWindow(hwnd))
        return 0;
    PaintTree(hwnd);
    PaintCounter counter;
    // What the event loop runs when the window's update request is due
    // (a timer of the platform's, or a posted event): the backing store's
    // sync of what changed.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(WindowHost::Find(hwnd)->window(), &request);
    return counter.count;
}

void OnNextModal(std::function<void(HWND dialog)> fn) { kit::SetNextModalHook(std::move(fn)); }

void AnswerNextFileDialog(const std::u16string& path)
{
    kit::SetNextFileDialogHook([path](QFileDialog& dialog) {
        if (path.empty()) {
            dialog.reject();
            return;
        }
        // Qt's chooser takes only the name of a path that does not exist yet,
        // so the folder is entered first.
        const QFileInfo info(QString::fromStdU16String(path));
        if (info.isAbsolute())
            dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.isAbsolute() ? info.fileName() : info.filePath());
        static_cast<QDialog&>(dialog).accept(); // QFileDialog::accept, which checks the choice
    });
}

} // namespace ui::testkit

namespace ui::testkit {

bool ChooseMenuCommand(unsigned id)
{
    kit::PopupMenu* popup = kit::PopupMenu::GetActive();
    if (!popup)
        return false;
    const auto& items = popup->Items();
    const auto found = std::find_if(items.begin(), items.end(), [id](const auto& item) { return item.id == id; });
    if (found == items.end())
        return false;
    popup->Invoke(int(found - items.begin()));
    DrainPosted();
    return true;
}

uint32_t ScriptDrag(HWND target, POINT client, const QMimeData& data, bool drop)
{
    QWidget* widget = GetWindowWidget(target);
    const WindowHost* host = WindowHost::Find(target);
    if (!widget || !host)
        return kit::DROPEFFECT_NONE;
    const QPointF at(client.x + host->clientInWindow.left, client.y + host->clientInWindow.top);
    const Qt::DropActions actions = Qt::CopyAction;
    QDragEnterEvent enter(at.toPoint(), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    if (!enter.isAccepted())
        return kit::DROPEFFECT_NONE;
    QDragMoveEvent move(at.toPoint(), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    const uint32_t moved = move.isAccepted() && move.dropAction() == Qt::CopyAction ? kit::DROPEFFECT_COPY
                                                                                    : kit::DROPEFFECT_NONE;
    // As the system does: no drop where the last move was refused.
    if (!drop || moved == kit::DROPEFFECT_NONE) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(widget, &leave);
        // The target hears of a leave once the queued events are through.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        return drop ? kit::DROPEFFECT_NONE : moved;
    }
    QDropEvent dropped(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &dropped);
    return dropped.isAccepted() ? kit::DROPEFFECT_COPY : kit::DROPEFFECT_NONE;
}

} // namespace ui::testkit
