// CZEState: one word of application-state bits. Its owner (CZEAppState)
// writes it on the UI thread; any thread may read it, so the value is atomic
// (the auto-backup saver reads the document word without a lock).
#pragma once

#include <atomic>
#include <cstdint>

class CZEState {
public:
    CZEState() = default;
    CZEState(const CZEState&) = delete;
    CZEState& operator=(const CZEState&) = delete;
    virtual ~CZEState() = default;

    int32_t GetValue() const { return m_nValue.load(std::memory_order_acquire); }
    void SetValue(int32_t value) { m_nValue.store(value, std::memory_order_release); }
    bool Has(int32_t bits) const { return (GetValue() & bits) != 0; }

private:
    std::atomic<int32_t> m_nValue{0};
};
