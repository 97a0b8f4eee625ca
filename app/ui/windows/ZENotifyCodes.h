// The event codes controls send their parents, each named once, and the
// readers that take a ZE_CTRL_NOTIFY record over from lParam and free it on
// every path. Every sender and receiver of the program uses these names. UI
// thread.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "ui/Messages.h"

// --- ZE_CTRL_NOTIFY (2025) event codes (wParam) ---
// Whether lParam is the sending window object (nothing to free) or a record
// (ZE_NewNotifyData; the receiver frees it) is fixed per code and said below.
// A number carries two names only where two unrelated senders share it; the
// receiver tells them apart by the sender (or by the message's lParam).

// The timeline ruler's cursor moved (lParam the ruler).
inline constexpr ui::WPARAM ZE_NOTIFY_RULER_MOVED = 1;
// The preview window was panned (lParam the preview window).
inline constexpr ui::WPARAM ZE_NOTIFY_PREVIEW_PAN = 2;
// A panel was collapsed or expanded, or its height changed otherwise: the
// parent lays out again (lParam the panel).
inline constexpr ui::WPARAM ZE_NOTIFY_HEIGHT_CHANGED = 3;
// A click on a list without an item, on the current tile or row, or on a
// covered page; a track row asks to become the active one (lParam the sender,
// or 0 from a cover).
inline constexpr ui::WPARAM ZE_NOTIFY_CLICKED = 4;
// The same number from the colour palette to its button: a colour or the
// opacity was chosen (lParam 0) or the extended dialog is asked for (lParam
// ZE_PALETTE_MORE_COLORS).
inline constexpr ui::WPARAM ZE_NOTIFY_POPUP_CHOICE = 4;
// The same number from a row of tab buttons to the page holder: lParam the
// command id of the pressed button.
inline constexpr ui::WPARAM ZE_NOTIFY_TAB_COMMAND = 4;
// The same number from the preview window: zoom in at the click point
// (lParam the preview window).
inline constexpr ui::WPARAM ZE_NOTIFY_PREVIEW_ZOOM_IN = 4;
// A pop-up reports a chosen item (lParam the pop-up; the item is in its
// selected-value field).
inline constexpr ui::WPARAM ZE_NOTIFY_POPUP_ITEM = 5;
// The same number when a pop-up, calendar or page asks its owner to close it
// (lParam 0, or the result the closing carries).
inline constexpr ui::WPARAM ZE_NOTIFY_POPUP_CLOSE = 5;
// A layered pop-up was clicked outside or the application lost activation
// (lParam the pop-up).
inline constexpr ui::WPARAM ZE_NOTIFY_POPUP_OUTSIDE = 6;
// A slider lost the keyboard focus (lParam the slider).
inline constexpr ui::WPARAM ZE_NOTIFY_FOCUS_LOST = 7;
// The sender's content changed and is to be read again (lParam the sender):
// a character typed into an edit, a key frame added or removed. The object
// frame's drag step and the time button's commit are the same event under
// the names their receivers read them by.
inline constexpr ui::WPARAM ZE_NOTIFY_CONTENT_CHANGED = 9;
inline constexpr ui::WPARAM ZE_NOTIFY_FRAME_CHANGED = 9;
inline constexpr ui::WPARAM ZE_NOTIFY_TIME_COMMITTED = 9;
// A list was double-clicked (lParam the list).
inline constexpr ui::WPARAM ZE_NOTIFY_DOUBLE_CLICKED = 11;
// The same number from the timeline rows: edit the selected unit (a posted
// record, kind 0, with the 32-bit edit mode).
inline constexpr ui::WPARAM ZE_NOTIFY_EDIT_UNIT = 11;
// The preview window: zoom out at the click point (lParam the window).
inline constexpr ui::WPARAM ZE_NOTIFY_PREVIEW_ZOOM_OUT = 12;
// The same number from the media file list: a right-button release (a
// posted record, kind 0, with the client point as two ints).
inline constexpr ui::WPARAM ZE_NOTIFY_RIGHT_CLICKED = 12;
// A file-name edit refused a typed character (lParam the edit).
// A pane posts itself a refusal to show once the control that was refused
// has its old value back (lParam the control's id).
inline constexpr ui::WPARAM ZE_NOTIFY_SHOW_REFUSAL = 13;
inline constexpr ui::WPARAM ZE_NOTIFY_CHAR_REFUSED = 14;
// A layer window's work finished (lParam the work argument).
inline constexpr ui::WPARAM ZE_NOTIFY_WORK_DONE = 15;
// A swatch, colour chip, style tile or preset row was chosen (lParam the
// sender).
inline constexpr ui::WPARAM ZE_NOTIFY_SELECTED = 17;
// A scroll bar moved (lParam the bar).
inline constexpr ui::WPARAM ZE_NOTIFY_SCROLL_BAR = 18;
// Badge 1, 2 or 3 of the current tile was clicked (lParam the list).
inline constexpr ui::WPARAM ZE_NOTIFY_BADGE_1 = 19;
inline constexpr ui::WPARAM ZE_NOTIFY_BADGE_2 = 20;
inline constexpr ui::WPARAM ZE_NOTIFY_BADGE_3 = 21;
// The same number as badge 1 from the export preset list: a row's delete
// icon (lParam the list).
inline constexpr ui::WPARAM ZE_NOTIFY_PRESET_DELETE = 19;
// The same numbers as badges 2 and 3 from a list of rows or swatches: open
// and delete of the current one (lParam the sender).
inline constexpr ui::WPARAM ZE_NOTIFY_ROW_OPEN = 20;
inline constexpr ui::WPARAM ZE_NOTIFY_ROW_DELETE = 21;
// A splitter drag started (lParam the splitter); the main frame freezes.
inline constexpr ui::WPARAM ZE_NOTIFY_SPLIT_START = 22;
// A splitter drag ended and was accepted (lParam the splitter).
inline constexpr ui::WPARAM ZE_NOTIFY_SPLIT_END = 23;
// The same number posted to the timeline window: a multi-selection was made
// (lParam the selection).
inline constexpr ui::WPARAM ZE_NOTIFY_SELECTION_MADE = 23;
// Paths were queued for import at the media bin (lParam 0).
inline constexpr ui::WPARAM ZE_NOTIFY_IMPORT_QUEUED = 24;
// The export settings dialog applied its settings (lParam the settings).
inline constexpr ui::WPARAM ZE_NOTIFY_SETTINGS_APPLIED = 25;
// The same number from an object pane: store this object in the library
// (lParam the object, a plain pointer).
inline constexpr ui::WPARAM ZE_NOTIFY_SAVE_OBJECT = 25;
// A value or selection changed (a record; its kind tells the source).
inline constexpr ui::WPARAM ZE_NOTIFY_VALUE_CHANGED = 26;

// Record kinds read by the typed readers below (the other kinds belong to
// their senders and are named there).
inline constexpr int32_t ZE_NOTIFY_KIND_LIST = 1;   // a list's item or a tab's index
inline constexpr int32_t ZE_NOTIFY_KIND_VALUE = 25; // a value control's change

// --- ZE_CTRL_NOTIFY2 (2027) codes (wParam); lParam a CZECNotifyData record
// that the receiver deletes, but for the list box's icon click ---

// A list box row's icon was clicked (lParam the row's index, no record).
inline constexpr ui::WPARAM ZE_NOTIFY2_ICON_CLICKED = 0;
// A seek or section record of a time control's drag.
inline constexpr ui::WPARAM ZE_NOTIFY2_POSITION = 1;
// A text handed to the window that opened the sender.
inline constexpr ui::WPARAM ZE_NOTIFY2_TEXT = 3;
// The content library made an object (to the main frame).
inline constexpr ui::WPARAM ZE_NOTIFY2_OBJECT_ADDED = 4;

// Owns the ZE_CTRL_NOTIFY record a receiver got as lParam and frees it when
// it goes out of scope (an lParam of 0 gives an empty reader).
class CZENotifyRecord {
public:
    explicit CZENotifyRecord(ui::LPARAM lParam) noexcept : m_pRecord(reinterpret_cast<ui::SZE_NOTIFY_DATA*>(lParam)) {}
    ~CZENotifyRecord() { std::free(m_pRecord); }
    CZENotifyRecord(const CZENotifyRecord&) = delete;
    CZENotifyRecord& operator=(const CZENotifyRecord&) = delete;

    explicit operator bool() const { return m_pRecord != nullptr; }
    // The record's kind; -1 without a record.
    int32_t Kind() const { return m_pRecord ? m_pRecord->kind : -1; }
    bool IsKind(int32_t kind) const { return m_pRecord && m_pRecord->kind == kind; }
    void* Sender() const { return m_pRecord ? m_pRecord->sender : nullptr; }
    // Whether the record came from sender (compared as the pointer the
    // sender gave, like a comparison of the raw field).
    bool IsFrom(const void* sender) const { return m_pRecord && m_pRecord->sender == sender; }
    // The value field: the inline copy, or the sender's pointer for type 0.
    void* Value() const { return m_pRecord ? m_pRecord->value : nullptr; }
    template <class T> T* ValueAs() const { return static_cast<T*>(Value()); }
    // A copy of the value as T (an inline copy of sizeof(T) bytes, or what a
    // type-0 pointer points at); fallback without a value.
    template <class T> T Read(T fallback = T()) const
    {
        static_assert(std::is_trivially_copyable_v<T>);
        if (!Value())
            return fallback;
        T out;
        std::memcpy(&out, Value(), sizeof(T));
        return out;
    }
    // Frees the record now (before the receiver forwards or re-enters).
    void Free()
    {
        std::free(m_pRecord);
        m_pRecord = nullptr;
    }
    // Hands the record over (the caller frees it).
    ui::SZE_NOTIFY_DATA* Release()
    {
        ui::SZE_NOTIFY_DATA* record = m_pRecord;
        m_pRecord = nullptr;
        return record;
    }
    const ui::SZE_NOTIFY_DATA* Get() const { return m_pRecord; }

private:
    ui::SZE_NOTIFY_DATA* m_pRecord;
};

// The reader of a value control's record (kind 25): without a value the
// receiver reads the sender again; a 4-byte value (int or float) or a
// pointer (type 0, e.g. a date) comes along where the control gives one.
class CZEValueNotify : public CZENotifyRecord {
public:
    using CZENotifyRecord::CZENotifyRecord;

    bool IsValue() const { return IsKind(ZE_NOTIFY_KIND_VALUE); }
    // The 32-bit value of a kind-25 record; fallback otherwise.
    int32_t Int(int32_t fallback = 0) const { return IsValue() ? Read<int32_t>(fallback) : fallback; }
    float Float(float fallback = 0.0f) const { return IsValue() ? Read<float>(fallback) : fallback; }
    // The sender's pointer of a type-0 kind-25 record; null otherwise.
    template <class T> T* Pointer() const { return IsValue() ? ValueAs<T>() : nullptr; }
};

// The reader of a list's or a tab window's record (kind 1): a list gives the
// clicked item's data (type 0, not owned), a tab window the selected index
// (type 4).
class CZEListNotify : public CZENotifyRecord {
public:
    using CZENotifyRecord::CZENotifyRecord;

    bool IsList() const { return IsKind(ZE_NOTIFY_KIND_LIST); }
    // The item's data of a kind-1 record; null otherwise.
    template <class T> T* Item() const { return IsList() ? ValueAs<T>() : nullptr; }
    // The tab index of a kind-1 record; fallback otherwise.
    int32_t Index(int32_t fallback = -1) const { return IsList() ? Read<int32_t>(fallback) : fallback; }
};
