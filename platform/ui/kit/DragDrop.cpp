#include "DragDrop.h"

#include <unistd.h>

#include <cstring>
#include <map>
#include <memory>

#include <QByteArray>
#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>

#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/WindowHost.h"
#include "ui/WindowInternals.h"

namespace ui::kit {

namespace {

struct PayloadRef {
    uint64_t process;
    uint64_t id;
};

std::map<uint64_t, DragPayload*>& Payloads()
{
    static std::map<uint64_t, DragPayload*> payloads;
    return payloads;
}
uint64_t g_nextId = 1;

DragDriver& Driver()
{
    static DragDriver driver;
    return driver;
}

struct Registration {
    DropTarget* target;
    QPointer<QWidget> widget;
};

std::map<HWND, Registration>& Targets()
{
    static std::map<HWND, Registration> targets;
    return targets;
}

// The live registration of hwnd, null for none or a window gone since.
const Registration* TargetOf(HWND hwnd)
{
    const auto found = Targets().find(hwnd);
    if (found == Targets().end() || !found->second.widget || static_cast<QWidget*>(WindowHost::Find(hwnd)) != found->second.widget)
        return nullptr;
    return &found->second;
}

// The registered window taking hwnd's drops: itself or its nearest ancestor
// with a target; null when none.
HWND TargetWindowOf(HWND hwnd)
{
    for (HWND at = hwnd; at; at = GetParent(at))
        if (TargetOf(at))
            return at;
    return nullptr;
}

// Turns the Qt drag events of every window into the calls of the target
// registered for the window under the point. Qt hands a drag to the window
// the window system found under the pointer, which may be a layered pop-up
// over the target (a drop guide, the cursor bar): the target is found again
// from the point, as for the pointer.
class DropRouter final : public QObject {
public:
    static DropRouter& Get()
    {
        static DropRouter* router = [] {
            auto* made = new DropRouter;
            QCoreApplication::instance()->installEventFilter(made);
            return made;
        }();
        return *router;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::DragLeave:
        case QEvent::Drop: break;
        default: return false;
        }
        auto* host = dynamic_cast<WindowHost*>(watched);
        if (!host || WindowHost::Find(host->hwnd) != host)
            return false;
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: Move(*host, static_cast<QDragMoveEvent*>(event)); return true;
        case QEvent::DragLeave: LeaveLater(); return true;
        default: Drop(*host, static_cast<QDropEvent*>(event)); return true;
        }
    }

    void Revoked(HWND hwnd)
    {
        if (m_current == hwnd)
            m_current = nullptr;
    }

private:
    void Move(WindowHost& host, QDragMoveEvent* drag)
    {
        ++m_leaveGeneration; // a leave on the way to another of our windows
        const HWND target = Route(host, ScreenPoint(host, drag));
        uint32_t effect = DROPEFFECT_NONE;
        if (target != m_current) {
            LeaveNow();
            m_current = target;
            if (const Registration* found = TargetOf(target))
                effect = found->target->OnDragEnter(target, drag->mimeData(), ClientPoint(target, host, drag));
        } else if (const Registration* found = TargetOf(target)) {
            effect = found->target->OnDragOver(target, drag->mimeData(), ClientPoint(target, host, drag));
        }
        if (effect & DROPEFFECT_COPY) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else if (drag->type() == QEvent::DragEnter) {
            // A refused enter still gets its moves: the answer may change
            // from one point to the next.
            drag->setDropAction(Qt::IgnoreAction);
            drag->accept();
        } else {
            drag->ignore();
        }
    }

    void Drop(WindowHost& host, QDropEvent* drop)
    {
        ++m_leaveGeneration;
        const HWND target = Route(host, ScreenPoint(host, drop));
        if (target != m_current)
            LeaveNow();
        m_current = nullptr;
        bool taken = false;
        if (const Registration* found = TargetOf(target)) {
            DropTarget* sink = found->target;
            taken = sink->OnDrop(target, drop->mimeData(), ClientPoint(target, host, drop));
            sink->OnDragLeave(target);
        }
        if (taken) {
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
        } else {
            drop->ignore();
        }
    }

    // The drag left one of our windows: the target hears of it once the
    // events queued now are through, unless the drag came to another of our
    // windows meanwhile (from the frame onto a guide over it).
    void LeaveLater()
    {
        if (!m_current)
            return;
        const uint64_t generation = ++m_leaveGeneration;
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == m_leaveGeneration)
                    LeaveNow();
            },
            Qt::QueuedConnection);
    }

    void LeaveNow()
    {
        const HWND left = m_current;
        m_current = nullptr;
        if (const Registration* found = TargetOf(left))
            found->target->OnDragLeave(left);
    }

    static POINT ScreenPoint(const WindowHost& host, const QDropEvent* event)
    {
        const QPoint screen = detail::WindowOriginOnScreen(&host) + event->position().toPoint();
        return POINT{screen.x(), screen.y()};
    }

    static POINT ClientPoint(HWND target, const WindowHost& host, const QDropEvent* event)
    {
        const QPoint inWidget = event->position().toPoint();
        if (target == host.hwnd)
            return POINT{inWidget.x() - host.clientInWindow.left, inWidget.y() - host.clientInWindow.top};
        const WindowHost* targetHost = WindowHost::Find(target);
        if (!targetHost)
            return POINT{inWidget.x(), inWidget.y()};
        const QPoint client =
            detail::WindowOriginOnScreen(&host) + inWidget - detail::ClientOriginOnScreen(targetHost);
        return POINT{client.x(), client.y()};
    }

    // The registered window whose target takes a drag at screen, the drag
    // having come to host. From the top down (layered windows are passed
    // over where their picture is clear): a layered window passes the drag
    // on wherever it takes no drops itself (a guide drawn under the
    // pointer); any other window decides. A host not on screen (a test's
    // hidden window) decides for itself.
    static HWND Route(const WindowHost& host, POINT screen)
    {
        const HWND top = GetAncestorTopLevel(host.hwnd);
        if (!top || !IsWindowVisible(top))
            return TargetWindowOf(host.hwnd);
        for (HWND hit : WindowsFromPoint(screen)) {
            const WindowHost* hitHost = WindowHost::Find(GetAncestorTopLevel(hit));
            const bool layered = hitHost && (hitHost->exStyle & WS_EX_LAYERED);
            if (const HWND target = TargetWindowOf(hit))
                return target;
            if (!layered)
                return nullptr;
        }
        return nullptr;
    }

    HWND m_current = nullptr;       // the target the drag is over
    uint64_t m_leaveGeneration = 0; // a queued leave runs only while it is current
};

} // namespace

uint64_t RegisterDragPayload(DragPayload* payload)
{
    if (!payload)
        return 0;
    const uint64_t id = g_nextId++;
    Payloads()[id] = payload;
    return id;
}

void UnregisterDragPayload(uint64_t id) { Payloads().erase(id); }

void PutDragPayloadRef(QMimeData& mime, const char* mimeType, uint64_t id)
{
    if (!mimeType)
        return;
    const PayloadRef ref{uint64_t(::getpid()), id};
    mime.setData(mimeType, QByteArray(reinterpret_cast<const char*>(&ref), sizeof ref));
}

DragPayload* FindDragPayload(const QMimeData* mime, const char* mimeType)
{
    if (!mime || !mimeType)
        return nullptr;
    const QByteArray bytes = mime->data(mimeType);
    PayloadRef ref{};
    if (bytes.size() != qsizetype(sizeof ref))
        return nullptr;
    std::memcpy(&ref, bytes.constData(), sizeof ref);
    if (ref.process != uint64_t(::getpid()))
        return nullptr;
    const auto found = Payloads().find(ref.id);
    return found == Payloads().end() ? nullptr : found->second;
}

size_t LiveDragPayloadCount() { return Payloads().size(); }

bool RegisterDragDrop(HWND hwnd, DropTarget* target)
{
    QWidget* widget = GetWindowWidget(hwnd);
    if (!widget || !target)
        return false;
    RevokeDragDrop(hwnd);
    DropRouter::Get();
    widget->setAcceptDrops(true);
    Targets()[hwnd] = Registration{target, widget};
    return true;
}

void RevokeDragDrop(HWND hwnd)
{
    const auto found = Targets().find(hwnd);
    if (found == Targets().end())
        return;
    if (found->second.widget && static_cast<QWidget*>(WindowHost::Find(hwnd)) == found->second.widget)
        found->second.widget->setAcceptDrops(false);
    Targets().erase(found);
    DropRouter::Get().Revoked(hwnd);
}

uint32_t DoDragDrop(QMimeData* data, HWND source)
{
    std::unique_ptr<QMimeData> owned(data);
    if (!data)
        return DROPEFFECT_NONE;
    if (Driver())
        return Driver()(*data, source);
    QWidget* widget = GetWindowWidget(source);
    if (!widget)
        return DROPEFFECT_NONE;
    auto* drag = new QDrag(widget);
    drag->setMimeData(owned.release());
    return drag->exec(Qt::CopyAction) == Qt::CopyAction ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

void SetDragDriver(DragDriver driver) { Driver() = std::move(driver); }

} // namespace ui::kit
