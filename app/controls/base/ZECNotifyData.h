// The records of the second notification channel (ZE_CTRL_NOTIFY2, 2027):
// the sender makes one with new, sends or posts it with
// ZE_NotifyParentCommand, and the receiver deletes it through the virtual
// destructor in every case, also when it ignores the record or does not know
// the sender. Records are self-contained (nothing points into the sender's
// stack), so a posted one stays valid after the sender's handler returned.
#pragma once

#include <cstdint>
#include <string>

// Payload kinds.
inline constexpr uint8_t ZE_NOTIFY_KIND_SECTION = 2, ZE_NOTIFY_KIND_SEEK = 3, ZE_NOTIFY_KIND_OBJECT = 4;
// Drag phases of the section and seek records.
inline constexpr int32_t ZE_DRAG_PHASE_FIRST = 0, ZE_DRAG_PHASE_MOVE = 1, ZE_DRAG_PHASE_RELEASE = 2;

class CZECNotifyData {
public:
    CZECNotifyData(uint8_t kind, void* sender) : m_nKind(kind), m_pSender(sender) {}
    virtual ~CZECNotifyData() = default;

    uint8_t m_nKind;
    void* m_pSender;
};

// A section bar's drag: handle kind 1 section start, 2 section end, 3
// cursor, 4 whole bar, 5 mark in, 6 mark out; the values are (start, end)
// for 1 and 2, (cursor, 0) for 3 and 4, (in, out) for 5 and 6.
class CZENotifySectionData : public CZECNotifyData {
public:
    explicit CZENotifySectionData(void* sender) : CZECNotifyData(ZE_NOTIFY_KIND_SECTION, sender) {}

    uint8_t m_nHandle = 0;
    int32_t m_nPhase = 0;
    int32_t m_nValue = 0;
    int32_t m_nValue2 = 0;
};

// A seek bar's position (value) and the drag phase (second value).
class CZENotifySeekData : public CZECNotifyData {
public:
    explicit CZENotifySeekData(void* sender) : CZECNotifyData(ZE_NOTIFY_KIND_SEEK, sender) {}

    int32_t m_nValue = 0;
    int32_t m_nValue2 = 0;
};

// An object the content library has just made (not owned by the record).
class CZENotifyAddObjData : public CZECNotifyData {
public:
    explicit CZENotifyAddObjData(void* sender) : CZECNotifyData(ZE_NOTIFY_KIND_OBJECT, sender) {}

    int32_t m_nValue = 0;
    int32_t m_nValue2 = 0;
    void* m_pObject = nullptr;
};

// A text handed to the window that opened the sender (owned).
class CZENotifyStrData : public CZECNotifyData {
public:
    explicit CZENotifyStrData(void* sender) : CZECNotifyData(ZE_NOTIFY_KIND_OBJECT, sender) {}

    std::u16string m_strText;
};
