// The UI thread's message queue and pump. Posted messages wait in one FIFO
// queue (any thread may post) and run only after the handler that posted
// them returns: either from the Qt event loop (a wake event drains the queue)
// or from our own loops (GetMessage/PeekMessage). When the queue
// is empty, due timers give WM_TIMER and invalid windows WM_PAINT, as in
// Win32. A post addressed to a window that is destroyed before delivery is
// dropped and its payload deleter runs once; a delivered payload belongs to
// the receiver. Input built from Qt events and every queued message pass the
// pre-translate hook first. Process-wide singleton state; posting from any
// thread, everything else on the UI thread.
#pragma once

#include <functional>

#include "Messages.h"
#include "UiTypes.h"

namespace ui {

// Frees a posted message's payload when the message is never delivered.
using PayloadDeleter = void (*)(WPARAM wParam, LPARAM lParam);

// Synchronous call of the window's procedure (on the UI thread; re-entrant).
// 0 for a stale handle or from another thread.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Queues the message. hwnd null posts a thread message (seen only by the
// pre-translate hook and PeekMessage). FALSE for a stale handle or after
// shutdown: the payload then stays the caller's.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, PayloadDeleter deleter = nullptr);
void PostQuitMessage(int exitCode);

// Win32 semantics; filter hwnd null takes every message, min = max = 0 every
// number. Unless PM_NOYIELD is given, PeekMessage first lets Qt deliver its
// pending events (input, cross-thread posts) without draining our queue.
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT min, UINT max, UINT remove);
// Waits for a message; FALSE for WM_QUIT.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT min, UINT max);
// Key messages already carry their characters (WM_CHAR follows from Qt's
// text); answers whether msg is a key message.
BOOL TranslateMessage(const MSG* msg);
// Calls the window's procedure (or a WM_TIMER's timer procedure); a message
// for a stale window is dropped (payload deleter included).
LRESULT DispatchMessage(const MSG* msg);

// The hook sees every queued message and every input message first; true eats
// it. Without a hook, the walk from the target up to its top-level window
// (Wnd::PreTranslateMessage) is used. The application installs its own.
using PreTranslateHook = std::function<bool(MSG* msg)>;
void SetPreTranslateHook(PreTranslateHook hook);
// Runs the hook (or the walk) and then dispatches unless eaten; answers
// whether it was dispatched.
bool PreTranslateAndDispatch(MSG* msg);
// The default pre-translation: Wnd::PreTranslateMessage from msg->hwnd's
// object up through its parents; true when one ate it.
bool WalkPreTranslateTree(MSG* msg);

// Pumps until WM_QUIT (answers its exit code) or until *keepRunning turns
// false (answers 0). Nested runs keep dispatching everything.
int RunMessageLoop(const bool* keepRunning = nullptr);

// True while the window procedure running now handles a message taken from
// the queue (not a sent one).
bool IsCurrentMessagePosted();

// Milliseconds of the layer's clock (the injectable timer clock).
uint32_t GetMessageTime();
uint32_t GetTickCount();

namespace detail {
// Window layer seams: purge a destroyed window's posts (deleters run);
// remember a window that needs WM_PAINT; wake the dispatcher.
void PurgeWindow(HWND hwnd);
void RequestPaint(HWND hwnd);
void Wake();
// Frees every queued payload and refuses further posts (program exit).
void ShutdownQueue();
// Number of queued posted messages.
size_t QueuedCount();
} // namespace detail

} // namespace ui
