/*
 * Builds notification records and delivers them, or bare window pointers and scroll positions, to
 * a control's parent window. A record is checked and filled first, then travels as lParam; once it
 * is sent or queued, this code no longer touches it. A path that stops earlier with a record in
 * hand frees it.
 */
#include "ZENotify.h"

#include <cstdlib>
#include <cstring>

#include "VXLog.h"

namespace {

// Indexed by value type, so the order is fixed: type 3 gives 16 bytes. A type added without its
// size here would read as 0 and be treated as a bare pointer.
constexpr int kInlineSize[ZE_NOTIFY_VALUE_TYPES] = {0, 8, 8, 16, 4, 1, 4};

// A null self gives a null parent, so callers that have tested the parent may use self without a
// check of their own.
ui::HWND ParentOf(const ui::Wnd* self)
{
    return self ? ui::GetParent(self->GetSafeHwnd()) : nullptr;
}

} // namespace

int ZE_NotifyValueSize(int32_t valueType)
{
    // The unsigned cast covers both ends of the range in one test: -1 becomes 4294967295, which is
    // not below 7.
    if (static_cast<uint32_t>(valueType) >= static_cast<uint32_t>(ZE_NOTIFY_VALUE_TYPES))
        return -1;
    return kInlineSize[valueType];
}

ui::SZE_NOTIFY_DATA* ZE_NewNotifyData(int32_t kind, int32_t valueType, const void* value, void* sender)
{
    const int size = ZE_NotifyValueSize(valueType);
    if (size < 0) {
        VXI_LogOut(EVX_LOG_WARNING, "ZE_NewNotifyData: value type %d is not 0..6", valueType);
        return nullptr;
    }
    // Only type 0 may carry null; the others are copied from value below.
    if (size > 0 && !value) {
        VXI_LogOut(EVX_LOG_WARNING, "ZE_NewNotifyData: value type %d without a value", valueType);
        return nullptr;
    }
    // One block: header and inline copy, so the receiver's single free()
    // releases both.
    auto* record = static_cast<ui::SZE_NOTIFY_DATA*>(std::malloc(sizeof(ui::SZE_NOTIFY_DATA) + size));
    if (!record) {
        VXI_LogOut(EVX_LOG_ERROR, "ZE_NewNotifyData: out of memory");
        return nullptr;
    }
    record->kind = kind;
    record->sender = sender;
    if (size == 0) {
        // Nothing is copied here, so what value points at must still exist when the receiver reads
        // it, which for a posted record is later.
        record->value = const_cast<void*>(value);
    } else {
        // The copy starts right behind the header.
        record->value = record + 1;
        std::memcpy(record->value, value, size);
    }
    return record;
}

void ZE_FreeNotifyPayload(ui::WPARAM /*wParam*/, ui::LPARAM lParam)
{
    std::free(reinterpret_cast<void*>(lParam));
}

ui::LRESULT ZE_NotifyParent(ui::Wnd* self, ui::WPARAM code, int32_t kind, int32_t valueType, const void* value)
{
    ui::SZE_NOTIFY_DATA* record = ZE_NewNotifyData(kind, valueType, value, self);
    if (!record)
        return 0;
    const ui::HWND parent = ParentOf(self);
    if (!parent) {
        std::free(record);
        return 0;
    }
    // The receiver has freed the record by the time this returns, so it must not be read
    // afterwards.
    return ui::SendMessage(parent, ui::ZE_CTRL_NOTIFY, code, reinterpret_cast<ui::LPARAM>(record));
}

ui::BOOL ZE_PostNotifyToParent(ui::Wnd* self, ui::WPARAM code, int32_t kind, int32_t valueType, const void* value)
{
    ui::SZE_NOTIFY_DATA* record = ZE_NewNotifyData(kind, valueType, value, self);
    if (!record)
        return ui::FALSE;
    const ui::HWND parent = ParentOf(self);
    if (!parent ||
        !ui::PostMessage(parent, ui::ZE_CTRL_NOTIFY, code, reinterpret_cast<ui::LPARAM>(record), &ZE_FreeNotifyPayload)) {
        std::free(record);
        return ui::FALSE;
    }
    return ui::TRUE;
}

ui::LRESULT ZE_SendSelfToParent(ui::Wnd* self, ui::WPARAM code)
{
    const ui::HWND parent = ParentOf(self);
    return parent ? ui::SendMessage(parent, ui::ZE_CTRL_NOTIFY, code, reinterpret_cast<ui::LPARAM>(self)) : 0;
}

ui::BOOL ZE_PostSelfToParent(ui::Wnd* self, ui::WPARAM code)
{
    const ui::HWND parent = ParentOf(self);
    // Posted without a payload deleter, because lParam is the window object itself and not a
    // malloc block.
    return parent ? ui::PostMessage(parent, ui::ZE_CTRL_NOTIFY, code, reinterpret_cast<ui::LPARAM>(self)) : ui::FALSE;
}

ui::LRESULT ZE_SendScrollToParent(ui::Wnd* self, int code, int position)
{
    const ui::HWND parent = ParentOf(self);
    // Code 5 at position 300 travels as 0x012C0005.
    return parent ? ui::SendMessage(parent, ui::ZE_CTRL_SCROLL, ZE_PackScroll(code, position),
                                    reinterpret_cast<ui::LPARAM>(self->GetSafeHwnd()))
                  : 0;
}

ui::BOOL ZE_PostScrollToParent(ui::Wnd* self, int vertical, int code, int position)
{
    const ui::HWND parent = ParentOf(self);
    return parent ? ui::PostMessage(parent, vertical ? ui::WM_VSCROLL : ui::WM_HSCROLL, ZE_PackScroll(code, position),
                                    reinterpret_cast<ui::LPARAM>(self->GetSafeHwnd()))
                  : ui::FALSE;
}

ui::LRESULT ZE_NotifyParentCommand(int post, ui::Wnd* window, ui::WPARAM wParam, ui::LPARAM lParam)
{
    const ui::HWND parent = ParentOf(window);
    if (!parent)
        return 0;
    // A posted answer tells only whether the message was queued; a sent one is the parent's own
    // result.
    if (post)
        return ui::PostMessage(parent, ui::ZE_CTRL_NOTIFY2, wParam, lParam);
    return ui::SendMessage(parent, ui::ZE_CTRL_NOTIFY2, wParam, lParam);
}
