// The control notifications the effect panels and their hosts exchange, by
// name, with a typed reader of their payload. Constant data and inline
// readers; UI thread.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "ui/Messages.h"

// ZE_CTRL_NOTIFY codes.
inline constexpr ui::WPARAM ZE_ADJ_NOTIFY_SELECT = 3;          // a section expanded (payload kind 1), or a height changed (none)
inline constexpr ui::WPARAM ZE_ADJ_NOTIFY_PANE_END = 5;        // a pane ends its edit: lParam the result, no payload
inline constexpr ui::WPARAM ZE_ADJ_NOTIFY_KEYS_CHANGED = 9;    // the key-frame bar added or removed a key: lParam the bar
inline constexpr ui::WPARAM ZE_ADJ_NOTIFY_VALUE_CHANGED = 26;  // a control's value changed: a record
// ZE_CTRL_NOTIFY2 code of the key-frame bar's seek reports.
inline constexpr ui::WPARAM ZE_ADJ_NOTIFY2_SEEK = 1;

// Record kinds of code 26.
inline constexpr int32_t ZE_ADJ_KIND_SELECTED = 1;   // a panel was selected ({category, id} to the list)
inline constexpr int32_t ZE_ADJ_KIND_RELAYOUT = 2;   // a section's height changed
inline constexpr int32_t ZE_ADJ_KIND_REMOVE = 4;     // delete this effect ({category, id}), or one was removed
inline constexpr int32_t ZE_ADJ_KIND_VALUE = 25;     // a value control's value changed (sender the control)

// The record of a ZE_CTRL_NOTIFY lParam, owned by the receiver: freed when
// the reader goes (release it to keep it).
class CZEAdjustRecord {
public:
    explicit CZEAdjustRecord(ui::LPARAM lParam) : m_p(reinterpret_cast<ui::SZE_NOTIFY_DATA*>(lParam)) {}
    CZEAdjustRecord(const CZEAdjustRecord&) = delete;
    CZEAdjustRecord& operator=(const CZEAdjustRecord&) = delete;
    ~CZEAdjustRecord() { std::free(m_p); }

    explicit operator bool() const { return m_p != nullptr; }
    int32_t Kind() const { return m_p ? m_p->kind : -1; }
    void* Sender() const { return m_p ? m_p->sender : nullptr; }
    // The {category, id} pair of kinds 1 and 4 (kept, not copied); null
    // without one.
    const int32_t* Identity() const { return m_p ? static_cast<const int32_t*>(m_p->value) : nullptr; }
    // The int a record carries inline (the scale bar's step), or fallback.
    int32_t IntValue(int32_t fallback) const
    {
        return m_p && m_p->value ? *static_cast<const int32_t*>(m_p->value) : fallback;
    }

private:
    ui::SZE_NOTIFY_DATA* m_p;
};
