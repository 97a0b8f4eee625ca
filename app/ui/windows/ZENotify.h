// Child-to-parent notifications: the ZE_CTRL_NOTIFY record (one malloc block,
// header then the value's inline copy; the receiver frees it with free) and
// the sender functions a control calls with itself as the sender; the codes
// and the record readers are in ZENotifyCodes.h. A posted record that is
// never delivered is freed by the queue (ZE_FreeNotifyPayload) or, when the
// post fails, by the sender. UI thread only.
#pragma once

#include <cstdint>

#include "ZENotifyCodes.h"
#include "ui/Messages.h"
#include "ui/Wnd.h"

// Value types of a record and the bytes copied inline: 0 none (the caller's
// pointer is kept), 1 two ints, 2 eight bytes, 3 sixteen bytes, 4 and 6 one
// 32-bit value, 5 one byte.
inline constexpr int32_t ZE_NOTIFY_VALUE_TYPES = 7;

// The inline size of a value type; -1 outside 0..6.
int ZE_NotifyValueSize(int32_t valueType);

// A new record, or null (logged) for a type outside 0..6 or when memory is
// short. With type 0 the value field holds value itself.
ui::SZE_NOTIFY_DATA* ZE_NewNotifyData(int32_t kind, int32_t valueType, const void* value, void* sender);

// The payload deleter of a posted record (frees lParam).
void ZE_FreeNotifyPayload(ui::WPARAM wParam, ui::LPARAM lParam);

// Sends ZE_CTRL_NOTIFY (code, record with self as sender) to self's parent
// and answers its result; 0 without a record or a parent (the record freed).
ui::LRESULT ZE_NotifyParent(ui::Wnd* self, ui::WPARAM code, int32_t kind, int32_t valueType, const void* value);
// The same posted; answers the post result (a failed post frees the record).
ui::BOOL ZE_PostNotifyToParent(ui::Wnd* self, ui::WPARAM code, int32_t kind, int32_t valueType, const void* value);
// ZE_CTRL_NOTIFY (code, self) sent or posted; 0 without a parent.
ui::LRESULT ZE_SendSelfToParent(ui::Wnd* self, ui::WPARAM code);
ui::BOOL ZE_PostSelfToParent(ui::Wnd* self, ui::WPARAM code);
// ZE_CTRL_SCROLL ((position << 16) | (code & 0xFF) in 32 bits, self's handle)
// sent to the parent; 0 without a parent.
ui::LRESULT ZE_SendScrollToParent(ui::Wnd* self, int code, int position);
// WM_HSCROLL (vertical 0) or WM_VSCROLL with the same packing, posted.
ui::BOOL ZE_PostScrollToParent(ui::Wnd* self, int vertical, int code, int position);
// ZE_CTRL_NOTIFY2 to window's parent, posted (post nonzero) or sent.
ui::LRESULT ZE_NotifyParentCommand(int post, ui::Wnd* window, ui::WPARAM wParam, ui::LPARAM lParam);

// The packed wParam of the scroll messages, computed in 32 bits.
inline uint32_t ZE_PackScroll(int code, int position)
{
    return (static_cast<uint32_t>(position) << 16) | (static_cast<uint32_t>(code) & 0xFFu);
}
