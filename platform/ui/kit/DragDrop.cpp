#include "DragDrop.h"

#include <unistd.h>

#include <cstring>
#include <map>
#include <memory>

#include <QByteArray>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>

#include "ui/Window.h"
#include "ui/WindowHost.h"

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

// Turns the Qt drag events of one window's widget into the target's calls.
class DropFilter final : public QObject {
public:
    DropFilter(HWND hwnd, DropTarget* target) : m_hwnd(hwnd), m_target(target) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            const POINT client = ClientPoint(drag->position().toPoint());
            const uint32_t effect = event->type() == QEvent::DragEnter
                                        ? m_target->OnDragEnter(m_hwnd, drag->mimeData(), client)
                                        : m_target->OnDragOver(m_hwnd, drag->mimeData(), client);
            if (effect & DROPEFFECT_COPY) {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
            } else {
                drag->ignore();
            }
            // A refused enter still gets its moves: the answer may change
            // from one point to the next.
            if (event->type() == QEvent::DragEnter && !(effect & DROPEFFECT_COPY)) {
                drag->setDropAction(Qt::IgnoreAction);
                drag->accept();
            }
            return true;
        }
        case QEvent::DragLeave:
            m_target->OnDragLeave(m_hwnd);
            return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const bool taken = m_target->OnDrop(m_hwnd, drop->mimeData(), ClientPoint(drop->position().toPoint()));
            m_target->OnDragLeave(m_hwnd);
            if (taken) {
                drop->setDropAction(Qt::CopyAction);
                drop->accept();
            } else {
                drop->ignore();
            }
            return true;
        }
        default: return false;
        }
    }

private:
    POINT ClientPoint(QPoint widget) const
    {
        const WindowHost* host = WindowHost::Find(m_hwnd);
        if (!host)
            return POINT{widget.x(), widget.y()};
        return POINT{widget.x() - host->clientInWindow.left, widget.y() - host->clientInWindow.top};
    }

    HWND m_hwnd;
    DropTarget* m_target;
};

std::map<HWND, QPointer<DropFilter>>& Filters()
{
    static std::map<HWND, QPointer<DropFilter>> filters;
    return filters;
}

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
    // The filter lives with the widget, so a destroyed window takes it along.
    auto* filter = new DropFilter(hwnd, target);
    filter->setParent(widget);
    widget->installEventFilter(filter);
    widget->setAcceptDrops(true);
    Filters()[hwnd] = filter;
    return true;
}

void RevokeDragDrop(HWND hwnd)
{
    const auto found = Filters().find(hwnd);
    if (found == Filters().end())
        return;
    if (DropFilter* filter = found->second.data()) {
        if (QWidget* widget = GetWindowWidget(hwnd)) {
            widget->removeEventFilter(filter);
            widget->setAcceptDrops(false);
        }
        delete filter;
    }
    Filters().erase(found);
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
