#include "TestKit.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>

#include "ui/MessageLoop.h"
#include "ui/Window.h"
#include "ui/WindowHost.h"
#include "ui/kit/CommonDialogs.h"
#include "ui/kit/DragDrop.h"
#include "ui/kit/Dialog.h"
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

namespace {

void Compose(QPainter& painter, HWND hwnd, QPoint at)
{
    const QImage* surface = GetWindowSurface(hwnd);
    if (!surface)
        return;
    painter.drawImage(at, *surface);
    RECT window, client;
    GetWindowRect(hwnd, &window);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    GetClientRect(hwnd, &client);
    const QPoint clientAt = at + QPoint(origin.x - window.left, origin.y - window.top);
    painter.save();
    painter.setClipRect(QRect(clientAt, QSize(client.Width(), client.Height())), Qt::IntersectClip);
    // Bottom of the stack first, so upper siblings cover lower ones.
    std::vector<HWND> children;
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(GetWindowLong(*it, GWL_STYLE) & WS_VISIBLE))
            continue;
        RECT childRect;
        GetWindowRect(*it, &childRect);
        Compose(painter, *it, clientAt + QPoint(childRect.left - origin.x, childRect.top - origin.y));
    }
    painter.restore();
}

void PaintTree(HWND hwnd)
{
    UpdateWindow(hwnd);
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        PaintTree(child);
}

} // namespace

QImage Render(HWND hwnd)
{
    if (!IsWindow(hwnd))
        return QImage();
    PaintTree(hwnd);
    const QImage* surface = GetWindowSurface(hwnd);
    QImage picture(surface->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    Compose(painter, hwnd, QPoint());
    return picture;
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
        return drop ? kit::DROPEFFECT_NONE : moved;
    }
    QDropEvent dropped(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &dropped);
    return dropped.isAccepted() ? kit::DROPEFFECT_COPY : kit::DROPEFFECT_NONE;
}

} // namespace ui::testkit
