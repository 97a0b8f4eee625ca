// Size values over the plain size records: CVXSize (ints) and CVXFSize
// (floats), one template with a thin class per record. Plain values owned by
// their holder; any thread may use its own.
#pragma once

#include <concepts>
#include <cstdint>

#include "VXGeometry.h"

// The record stays the base, so a size passes wherever its record is asked for.
template <typename T, typename Record>
class CVXSizeOf : public Record {
public:
    constexpr CVXSizeOf() = default;
    constexpr CVXSizeOf(T width, T height) { Set(width, height); }
    constexpr explicit CVXSizeOf(T value)
        requires std::floating_point<T>
    {
        Set(value);
    }
    constexpr CVXSizeOf(const Record& record) : Record(record) {}

    constexpr CVXSizeOf& operator=(const Record& record)
    {
        Set(record);
        return *this;
    }

    constexpr void Empty() { Set(T(0), T(0)); }
    // A float NaN compares unequal to 0, so it counts as a non-zero side.
    constexpr int IsEmpty() const { return this->width == T(0) || this->height == T(0); }
    // Negative sides count as valid: only a zero side makes a size unusable.
    constexpr int IsValid() const { return this->width != T(0) && this->height != T(0); }
    constexpr T GetMax() const { return this->width < this->height ? this->height : this->width; }

    constexpr void Set(T value) { Set(value, value); }
    constexpr void Set(T width, T height)
    {
        this->width = width;
        this->height = height;
    }
    constexpr void Set(const Record& record) { Set(record.width, record.height); }

    constexpr void Inflate(T n)
        requires std::integral<T>
    {
        this->width += n;
        this->height += n;
    }

    // Exact comparison, also for floats.
    constexpr bool operator==(const Record& record) const
    {
        return this->width == record.width && this->height == record.height;
    }
};

class CVXSize : public CVXSizeOf<int32_t, ST_SIZE> {
public:
    using CVXSizeOf::CVXSizeOf;
    using CVXSizeOf::operator=;
};

class CVXFSize : public CVXSizeOf<float, ST_FSIZE> {
public:
    using CVXSizeOf::CVXSizeOf;
    using CVXSizeOf::operator=;
};
