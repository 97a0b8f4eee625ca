/*
 * Groups values into buckets one unit wide and keeps a use count for each bucket in a list entry.
 * Adding and removing both turn the value into its bucket first, then search the entries one by
 * one.
 */
#include "QFHintArray.h"

#include <cmath>
#include <new>

bool CQFHintArray::BucketOf(int value, int& bucket) const
{
    if (m_nUnit == 0) {
        VXI_LogOut(EVX_LOG_ERROR, "CQFHintArray: bucket unit 0 refused");
        return false;
    }
    // Single precision, as the buckets were always computed.
    const float quotient = static_cast<float>(value) / static_cast<float>(m_nUnit);
    // A float outside int's range must not be cast, so quotients are refused from 2147483520, the
    // largest float below 2^31.
    if (!std::isfinite(quotient) || std::fabs(quotient) >= 2147483520.0f) {
        VXI_LogOut(EVX_LOG_ERROR, "CQFHintArray: value %d has no bucket", value);
        return false;
    }
    // The cast cuts toward zero: with unit 10, values -9 to 9 share bucket 0 and 25 goes to bucket
    // 2.
    bucket = static_cast<int>(quotient);
    return true;
}

int CQFHintArray::FindBucket(int bucket) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (Get(i)->bucket == bucket)
            return i;
    return -1;
}

int CQFHintArray::AddHint(int value)
{
    int bucket = 0;
    if (!BucketOf(value, bucket))
        return -1;
    const int i = FindBucket(bucket);
    if (i >= 0)
        return static_cast<int>(++Get(i)->count);
    auto* hint = new (std::nothrow) CQFHintData(bucket, 1);
    if (!hint || Add(hint) < 0) {
        delete hint;
        return -1;
    }
    return 1;
}

int CQFHintArray::RemoveHint(int value)
{
    int bucket = 0;
    if (IsEmpty() || !BucketOf(value, bucket))
        return -1;
    const int i = FindBucket(bucket);
    if (i < 0)
        return -1;
    CQFHintData* hint = Get(i);
    if (hint->count > 0)
        --hint->count;
    const int count = static_cast<int>(hint->count);
    if (count == 0)
        RemoveAt(i);
    return count;
}
