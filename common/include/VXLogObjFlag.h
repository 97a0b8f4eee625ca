// CVXLogObjFlag: the flag byte every logical drawing object carries and
// hashes. A plain value, copied freely; one thread at a time.
#pragma once

#include <cstdint>

#include "VXDefs.h"

class VX_API CVXLogObjFlag {
public:
    static constexpr uint8_t kEnable = 0x01;       // in use; off realises pens, borders and brushes as null
    static constexpr uint8_t kTileMode = 0x02;     // an image brush repeats its picture
    static constexpr uint8_t kGPOutline = 0x04;    // read by the graphic objects
    static constexpr uint8_t kGradEachMode = 0x10; // one gradient per shape, read by the graphic objects

    CVXLogObjFlag() = default;
    // The one-argument form sets the tile mode, not the enable bit.
    explicit CVXLogObjFlag(int tileMode) : m_nBits(tileMode ? kTileMode : 0) {}

    int IsEnable() const { return Has(kEnable); }
    int IsTileMode() const { return Has(kTileMode); }
    int IsGPOutline() const { return Has(kGPOutline); }
    int IsGradEachMode() const { return Has(kGradEachMode); }

    void SetEnable(int on) { Put(kEnable, on); }
    void SetTileMode(int on) { Put(kTileMode, on); }
    void SetGPOutline(int on) { Put(kGPOutline, on); }
    void SetGradEachMode(int on) { Put(kGradEachMode, on); }

    void Clear() { m_nBits = 0; }
    uint8_t Get() const { return m_nBits; }

    bool operator==(const CVXLogObjFlag& other) const { return m_nBits == other.m_nBits; }
    bool operator!=(const CVXLogObjFlag& other) const { return m_nBits != other.m_nBits; }
    // 0 for null.
    int IsEqual(const CVXLogObjFlag* other) const { return other && *other == *this ? 1 : 0; }

private:
    int Has(uint8_t bit) const { return (m_nBits & bit) ? 1 : 0; }
    void Put(uint8_t bit, int on) { m_nBits = on ? uint8_t(m_nBits | bit) : uint8_t(m_nBits & ~bit); }

    uint8_t m_nBits = 0;
};
