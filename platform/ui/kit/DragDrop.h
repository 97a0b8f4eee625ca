// Drag and drop inside the program and from the file manager, over Qt's.
//
// Live payloads: a drag inside the program carries no address. The source
// registers its payload object in the one table of live payloads and puts a
// reference {process id, payload id} under its MIME format; a receiver finds
// the object only while it is registered and only when the reference names
// this process, so a drag from another process, a forged format or a payload
// that is gone gives nothing.
//
// Source: DoDragDrop runs the drag through the driver (QDrag::exec in the
// program; tests install a script) and answers the effect it ended with.
// Target: a DropTarget registered on a window receives enter, over, leave
// and drop with the MIME data and the point in that window's client
// coordinates (drops over its child windows come to it as well). The target
// is the one of the window under the point: a layered window lets a drag
// through where its picture is clear, and wherever it takes no drops itself,
// so a drag the window system hands to a guide or bar floating over a target
// reaches that target. A leave reaches the target once the queued events are
// through, so moving onto a window over the same target is no leave. Files
// from the file manager arrive as text/uri-list. Copy is the only effect.
// UI thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/UiTypes.h"

class QMimeData;

namespace ui::kit {

enum : uint32_t { DROPEFFECT_NONE = 0, DROPEFFECT_COPY = 1 };

// What a drag carries inside the program (the records derive from it).
class DragPayload {
public:
    virtual ~DragPayload() = default;
};

// The table of live payloads. Register answers a new id (0 for null); the
// payload stays the caller's and must be unregistered before it goes.
uint64_t RegisterDragPayload(DragPayload* payload);
void UnregisterDragPayload(uint64_t id);
// Puts the reference to payload id under mimeType.
void PutDragPayloadRef(QMimeData& mime, const char* mimeType, uint64_t id);
// The live payload mimeType names; null for another process's reference, a
// malformed one or an id no longer registered.
DragPayload* FindDragPayload(const QMimeData* mime, const char* mimeType);
// How many payloads are live (tests check that drags leave none behind).
size_t LiveDragPayloadCount();

class DropTarget {
public:
    virtual ~DropTarget() = default;
    virtual uint32_t OnDragEnter(HWND hwnd, const QMimeData* data, POINT client) = 0;
    virtual uint32_t OnDragOver(HWND hwnd, const QMimeData* data, POINT client) = 0;
    virtual void OnDragLeave(HWND hwnd) = 0;
    // True when the drop was taken.
    virtual bool OnDrop(HWND hwnd, const QMimeData* data, POINT client) = 0;
};

// The window receives drops through target (not owned) until revoked or
// destroyed; false for a stale handle.
bool RegisterDragDrop(HWND hwnd, DropTarget* target);
void RevokeDragDrop(HWND hwnd);

// Runs a drag of data (taken over) from source; the effect it ended with.
uint32_t DoDragDrop(QMimeData* data, HWND source);
// Tests replace the system drag: driver gets the data and the source and
// answers the effect (null restores QDrag).
using DragDriver = std::function<uint32_t(QMimeData& data, HWND source)>;
void SetDragDriver(DragDriver driver);

} // namespace ui::kit
