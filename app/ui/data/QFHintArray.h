// CQFHintArray: counts per bucket of values (bucket = value / unit), one
// CQFHintData per bucket in order of first use; the array owns the entries.
// Owned by its holder; one thread at a time.
#pragma once

#include <cstdint>

#include "QFArray.h"
#include "QFData.h"

class CQFHintData : public CQFData {
public:
    CQFHintData(int bucketValue, uint32_t hintCount) : bucket(bucketValue), count(hintCount) {}
    int bucket;
    uint32_t count;
};

class CQFHintArray : public CQFTPtrArray<CQFHintData*> {
public:
    explicit CQFHintArray(int unit = 1) : m_nUnit(unit) {}

    // Counts value into its bucket and answers the bucket's new count; -1 when
    // no entry can be made or the unit is 0.
    int AddHint(int value);
    // Counts value out of its bucket (not below 0; an entry reaching 0 is
    // deleted) and answers the remaining count; -1 when there is no entry.
    int RemoveHint(int value);
    int Increase(int value) { return AddHint(value); }
    int Decrease(int value) { return RemoveHint(value); }

    int GetUnit() const { return m_nUnit; }
    void SetUnit(int unit) { m_nUnit = unit; }
    // Index of the bucket's entry, or -1.
    int FindBucket(int bucket) const;

private:
    // false for a unit of 0 (logged).
    bool BucketOf(int value, int& bucket) const;

    int m_nUnit;
};
