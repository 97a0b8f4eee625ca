// Test helpers of the window layer: one QApplication per test program (Qt
// offscreen, high-DPI scaling off), draining the message queue instead of
// sleeping, and rendering a window with its children into one picture.
// UI thread only.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include <QImage>

class QMimeData;

#include "ui/UiTypes.h"

namespace ui::testkit {

// Makes the program's QApplication on first use (offscreen unless
// QT_QPA_PLATFORM says otherwise; QT_ENABLE_HIGHDPI_SCALING=0).
void EnsureApp();

// Dispatches every queued message, pending timer and paint, also those that
// dispatching adds, and Qt's posted events (deferred deletes included);
// answers how many messages ran.
int DrainPosted();

// Waits as the program's loop waits between messages, using no processor:
// until a message is posted, a Qt event or a due timer comes (what came is
// run), or limit passes.
void WaitForEvents(std::chrono::milliseconds limit);

// Paints what is invalid, then composes hwnd's surface and those of its
// visible children (recursively, clipped to each parent's client area) into a
// picture of hwnd's window size. Null picture for a stale handle.
QImage Render(HWND hwnd);

// Paints what is invalid, then lets Qt put what changed on the screen as its
// event loop does between frames: the top-level's backing store repaints the
// changed areas of the windows (and of those over them) and is flushed.
// Answers how many window paints Qt made.
int Present(HWND hwnd);

// Runs fn inside the next modal dialog run (with the dialog's handle); when
// fn does not end the dialog, the run ends with IDCANCEL once its queue is
// idle, so what fn posted or made due is dispatched by the nested loop.
void OnNextModal(std::function<void(HWND dialog)> fn);

// Answers the next common file chooser: selects path (absolute, or a name in
// the chooser's folder) and accepts it; an empty path cancels it.
void AnswerNextFileDialog(const std::u16string& path);

// Drags data over window target to the client point as the system would:
// enter, a move, then the drop (or a leave when drop is false). Answers the
// effect of the last step: the drop's when dropped, else the move's.
uint32_t ScriptDrag(HWND target, POINT client, const QMimeData& data, bool drop = true);

// Chooses command id in the open pop-up menu as a click does, then runs
// what that posted; false when no menu is open or it has no such item.
bool ChooseMenuCommand(unsigned id);

} // namespace ui::testkit
