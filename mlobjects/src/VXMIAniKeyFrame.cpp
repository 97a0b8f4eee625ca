/*
 * Keeps a clip's animation keys as one ascending array of frame positions plus, for each
 * parameter, one value per key at the same index. Edits turn the caller's indexes and positions
 * into clip-wide ones, change values and positions together, then repair the start index, the key
 * from which callers count while the section does not begin at 0. Reads find the keys around a
 * frame and blend between them. At other speeds a second array holds the normal-speed positions,
 * from which each new speed is worked out. Helpers such as FollowSection and ValueAtFrame take no
 * lock and need the caller to hold it.
 */
#include "VXMIAniKeyFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "VXLog.h"
#include "VXMIFilter.h"
#include "VXMIKeyFrameMath.h"

// Consumer threads read values while the user-interface thread edits, and
// every edit may move the arrays they read: each public operation holds the
// list's lock for its whole run.

namespace {

// A marker, not a factor: the code that scales positions tests for it first or uses 1.0f in its
// place, since dividing by it would turn positions negative.
constexpr float kNormalSpeed = -1.0f;

// A key's value moved as raw 32 bits; zero reads as 0 and 0.0f alike.
using Bits = uint32_t;

} // namespace

CVXMIAniKeyFrame::CVXMIAniKeyFrame(int clipLength, int sectionIn, int sectionOut, float speed)
    : m_nClipLength(clipLength), m_nSectionIn(sectionIn), m_nSectionOut(sectionOut), m_fSpeed(speed)
{
    m_lock.Init();
}

CVXMIAniKeyFrame::~CVXMIAniKeyFrame()
{
    DeleteAll();
}

// ---- parameters and whole-list state ----

template <class V>
void CVXMIAniKeyFrame::AddObjectOf(const char* name, V value)
{
    CVXMutexLock lock(m_lock);
    if (m_positions.IsEmpty()) {
        InsertPosition(0, 0);
        m_nStartIndex = 0;
    }
    FitValueCounts();
    CVXMIObjKeyFrame* object;
    if constexpr (std::is_same_v<V, float>)
        object = new CVXMIObjFloatKeyFrame(name, value);
    else
        object = new CVXMIObjIntKeyFrame(name, value);
    // A parameter added to a list that already has several keys holds its
    // value at each of them, so that every parameter has a value per key.
    for (int i = 1; i < m_positions.GetCount(); ++i)
        object->InsertValue(i, &value);
    // The place in this array is the parameter's index; PasteValues and the undo records match
    // values by it, not by name.
    m_objects.Add(object);
}

void CVXMIAniKeyFrame::AddObject(const char* name, int value)
{
    AddObjectOf<int32_t>(name, value);
}

void CVXMIAniKeyFrame::AddObject(const char* name, float value)
{
    AddObjectOf<float>(name, value);
}

// Clip length, section and interpolation type survive; the speed goes back to normal. SetInfo
// calls this while it already holds the lock, so the mutex has to let the same thread enter twice.
void CVXMIAniKeyFrame::DeleteAll()
{
    CVXMutexLock lock(m_lock);
    m_objects.DeleteAll();
    m_positions.RemoveAll();
    m_pBasePositions.reset();
    m_nStartIndex = -1;
    m_fSpeed = kNormalSpeed;
}

EVX_KEYFRM_TYPE CVXMIAniKeyFrame::GetKeyFrameType() const
{
    CVXMutexLock lock(m_lock);
    return m_nType;
}

void CVXMIAniKeyFrame::SetKeyFrameType(EVX_KEYFRM_TYPE type)
{
    CVXMutexLock lock(m_lock);
    m_nType = type;
}

int CVXMIAniKeyFrame::IsHasKeyFrame() const
{
    CVXMutexLock lock(m_lock);
    return m_positions.IsEmpty() ? 0 : 1;
}

int CVXMIAniKeyFrame::GetTotalCount() const
{
    CVXMutexLock lock(m_lock);
    return m_positions.GetCount();
}

// Both ends of the section count: keys at 0, 20 and 50 with a section of 20 to 50 give 2.
int CVXMIAniKeyFrame::GetCount() const
{
    CVXMutexLock lock(m_lock);
    return static_cast<int>(std::count_if(m_positions.begin(), m_positions.end(), [this](int p) {
        return p >= m_nSectionIn && p <= m_nSectionOut;
    }));
}

// ---- sections and speed ----

void CVXMIAniKeyFrame::SetSection(int in, int out)
{
    CVXMutexLock lock(m_lock);
    m_nSectionIn = in;
    m_nSectionOut = out;
    FollowSection();
}

// The sign of the percentage is dropped. 200 gives 2.0 and moves a key from normal-speed position
// 60 to 30; 50 gives 0.5 and moves it to 120. At 0 the keys and the stored speed stay, but the
// section and clip length are still taken over.
void CVXMIAniKeyFrame::AdjustSection(int in, int out, int recompute, int clipLength, int speedPercent)
{
    CVXMutexLock lock(m_lock);
    const float speed = speedPercent == 100 || speedPercent == -100
                            ? kNormalSpeed
                            : std::fabs(static_cast<float>(speedPercent)) / 100.0f;
    m_nSectionIn = in;
    m_nSectionOut = out;
    if (speed == kNormalSpeed && m_fSpeed == kNormalSpeed) {
        if (recompute)
            FollowSection();
    } else if (speed == 0.0f) {
        // Positions are divided by the speed: a clip cannot play at 0 %.
        VXI_LogOut(EVX_LOG_WARNING, "CVXMIAniKeyFrame::AdjustSection: speed 0 %% ignored");
    } else if (speed != m_fSpeed) {
        if (speed != kNormalSpeed) {
            // Must come before m_fSpeed changes, because a missing base array is rebuilt with the
            // old speed. Dividing the base, not the current positions, keeps rounding from piling
            // up over several speed changes.
            const CVXArray<int>& base = EnsureBasePositions();
            const int n = std::min(base.GetCount(), m_positions.GetCount());
            for (int i = 0; i < n; ++i)
                m_positions[i] = speed == 1.0f ? base[i] : vxmi::TruncToInt(static_cast<float>(base[i]) / speed);
        } else if (m_pBasePositions) {
            // Back at normal speed the stored positions return exactly, without rounding. A base
            // of another length cannot be paired with the keys, so the positions then stay.
            if (m_pBasePositions->GetCount() == m_positions.GetCount())
                m_positions = *m_pBasePositions;
            m_pBasePositions.reset();
        }
        m_fSpeed = speed;
    }
    m_nClipLength = clipLength;
}

// Gives the last key at or before the in point, or 0 when even the first key lies after it: keys
// at 0, 20 and 50 with the in point at 30 give 1.
int CVXMIAniKeyFrame::StartIndexFor() const
{
    if (m_positions.IsEmpty())
        return -1;
    int start = 0;
    for (int i = 0; i < m_positions.GetCount() && m_positions[i] <= m_nSectionIn; ++i)
        start = i;
    return start;
}

// While the in point is 0, a start index that names a key is left alone; otherwise it is worked
// out again. Run it after the positions and the in point have their new values.
void CVXMIAniKeyFrame::FollowSection()
{
    if (m_positions.IsEmpty())
        m_nStartIndex = -1;
    else if (m_nStartIndex == -1 || m_nSectionIn != 0 || m_nStartIndex >= m_positions.GetCount() ||
             m_nStartIndex < -1)
        m_nStartIndex = StartIndexFor();
}

// ---- keys ----

int CVXMIAniKeyFrame::AbsoluteIndex(int index) const
{
    // With an in point other than 0 and a start index of 2, the caller's index 1 means key 3. The
    // sum is 64-bit so that a large index cannot overflow before the range check.
    if (m_positions.IsEmpty() || m_nStartIndex == -1)
        return -1;
    const int64_t i = m_nSectionIn != 0 ? int64_t{index} + m_nStartIndex : index;
    return i >= 0 && i < m_positions.GetCount() ? static_cast<int>(i) : -1;
}

// The first key at or after p, which is also where a key at p is inserted to keep the order. It
// equals the key count when p lies after the last key, so check it before reading.
int CVXMIAniKeyFrame::LowerBound(int64_t p) const
{
    return static_cast<int>(std::lower_bound(m_positions.begin(), m_positions.end(), p,
                                             [](int position, int64_t v) { return position < v; }) -
                            m_positions.begin());
}

bool CVXMIAniKeyFrame::IsKeyAt(int index, int64_t p) const
{
    return index >= 0 && index < m_positions.GetCount() && m_positions[index] == p;
}

CVXArray<int>& CVXMIAniKeyFrame::EnsureBasePositions()
{
    if (!m_pBasePositions) {
        // At normal speed the positions are the normal-speed positions.
        m_pBasePositions = std::make_unique<CVXArray<int>>(m_positions);
        // Made while another speed is in force, the array is worked back from the current
        // positions: 15 at speed 2.0 becomes 30.
        if (m_fSpeed != kNormalSpeed)
            for (int& p : *m_pBasePositions)
                p = vxmi::TruncToInt(static_cast<float>(p) * m_fSpeed);
    }
    return *m_pBasePositions;
}

void CVXMIAniKeyFrame::InsertPosition(int index, int position)
{
    // The base array comes first: if it were made after the insertion, it would copy the new key
    // along with the others and then receive it a second time.
    if (m_fSpeed != kNormalSpeed || m_pBasePositions) {
        const float speed = m_fSpeed != kNormalSpeed ? m_fSpeed : 1.0f;
        EnsureBasePositions().Insert(index, vxmi::TruncToInt(static_cast<float>(position) * speed));
    }
    m_positions.Insert(index, position);
}

void CVXMIAniKeyFrame::RemovePosition(int index)
{
    m_positions.Remove(index);
    if (m_pBasePositions)
        m_pBasePositions->Remove(index);
}

void CVXMIAniKeyFrame::FitValueCounts()
{
    for (CVXMIObjKeyFrame* object : m_objects)
        if (object->GetCount() != m_positions.GetCount())
            object->SetCount(m_positions.GetCount());
}

void CVXMIAniKeyFrame::KeyInsertedAt(int index)
{
    if (m_nStartIndex == -1) {
        m_nStartIndex = StartIndexFor();
        return;
    }
    if (m_nSectionIn == 0 && m_nStartIndex < m_positions.GetCount())
        return;
    if (m_nStartIndex >= m_positions.GetCount()) {
        m_nStartIndex = StartIndexFor();
        return;
    }
    // Kept when the start key is still the last key at or before the in
    // point; else recomputed.
    const int64_t p = m_positions[index];
    const int64_t q = m_positions[m_nStartIndex];
    // With keys at 0, 20 and 50 and the in point at 30, the start index is 1. A new key at 40 lies
    // after the in point and leaves it; one at 25 becomes the start key, so the index is
    // recomputed to 2.
    const bool keep = (p == q || (q != 0 && p >= q)) && (m_nSectionIn == q || p > m_nSectionIn);
    if (!keep)
        m_nStartIndex = StartIndexFor();
}

void CVXMIAniKeyFrame::KeyRemovedAt(int index)
{
    if (m_positions.IsEmpty())
        m_nStartIndex = -1;
    else if (index < m_nStartIndex)
        --m_nStartIndex; // the start key itself stays
    else if (index == m_nStartIndex)
        FollowSection();
}

int CVXMIAniKeyFrame::AddKeyFrame(int position)
{
    CVXMutexLock lock(m_lock);
    const int64_t p = AbsolutePosition(position);
    if (p < 0 || p >= m_nClipLength)
        return -1;
    const int k = LowerBound(p);
    // Each value is read from the curve as it was without the new key, so the positions must not
    // change until every parameter has its value.
    for (CVXMIObjKeyFrame* object : m_objects) {
        Bits value = 0;
        ValueAtFrame(*object, p, &value);
        object->InsertValue(k, &value);
    }
    InsertPosition(k, static_cast<int>(p));
    KeyInsertedAt(k);
    return k - m_nStartIndex;
}

void CVXMIAniKeyFrame::DeleteKeyFrme(int index)
{
    CVXMutexLock lock(m_lock);
    const int c = AbsoluteIndex(index);
    if (c < 0)
        return;
    for (CVXMIObjKeyFrame* object : m_objects)
        object->RemoveValue(c);
    RemovePosition(c);
    KeyRemovedAt(c);
}

int CVXMIAniKeyFrame::GetKeyFramePosition(int index) const
{
    CVXMutexLock lock(m_lock);
    const int c = AbsoluteIndex(index);
    return c < 0 ? -1 : m_positions[c];
}

int CVXMIAniKeyFrame::SetKeyFramePosition(int index, int position)
{
    CVXMutexLock lock(m_lock);
    const int c = AbsoluteIndex(index);
    const int64_t p = AbsolutePosition(position);
    // A position outside the clip is refused like an unknown index: moving
    // the key nowhere would drop its position but keep its values.
    if (c < 0 || p < 0 || p >= m_nClipLength)
        return -1;
    const int f = LowerBound(p);
    const bool onKey = IsKeyAt(f, p) && f != c;
    int e;
    // The key stays between its neighbours, so no value has to move. With keys at 0, 10, 20 and
    // 30, moving key 1 to 15 gives f = 2, which is c + 1.
    if (f == c || (f == c + 1 && !onKey)) {
        e = c;
        m_positions[c] = static_cast<int>(p);
        if (m_fSpeed != kNormalSpeed || m_pBasePositions) {
            const float speed = m_fSpeed != kNormalSpeed ? m_fSpeed : 1.0f;
            EnsureBasePositions()[c] = vxmi::TruncToInt(static_cast<float>(p) * speed);
        }
    } else {
        // Removal shifts later keys down, hence f - 1. With keys at 0, 10, 20 and 30, moving key 1
        // to 25 gives f = 3 and e = 2, so the positions become 0, 20, 25, 30. Moved to 30 it
        // merges with the key there and the list is one key shorter. The value moves take c and f
        // as they were before the removal.
        RemovePosition(c);
        e = f > c ? f - 1 : f;
        if (onKey) {
            m_positions[e] = static_cast<int>(p);
            for (CVXMIObjKeyFrame* object : m_objects)
                object->MoveValueOnto(c, f);
        } else {
            InsertPosition(e, static_cast<int>(p));
            for (CVXMIObjKeyFrame* object : m_objects)
                object->MoveValueBefore(c, f);
        }
    }
    // A key that leaves from at or below the start key shifts the start key
    // as much as one that arrives there.
    if (e <= m_nStartIndex + 1 || c <= m_nStartIndex || m_nStartIndex >= m_positions.GetCount())
        FollowSection();
    return e - m_nStartIndex;
}

// ---- values ----

CVXMIObjKeyFrame* CVXMIAniKeyFrame::Find(const char* name) const
{
    for (CVXMIObjKeyFrame* object : m_objects)
        if (object->IsName(name))
            return object;
    return nullptr;
}

void CVXMIAniKeyFrame::ValueAtFrame(const CVXMIObjKeyFrame& object, int64_t p, void* out) const
{
    // Without keys the output is left untouched, so callers preset it. Frames below 1 read the
    // first key and frames from the clip's last one onward read the last key, wherever those keys
    // lie.
    const int n = m_positions.GetCount();
    if (n == 0)
        return;
    if (p < 1) {
        object.GetValue(0, out);
        return;
    }
    if (p >= int64_t{m_nClipLength} - 1) {
        object.GetValue(n - 1, out);
        return;
    }
    const int k = LowerBound(p);
    if (IsKeyAt(k, p)) {
        object.GetValue(k, out);
        return;
    }
    const int i = k - 1;
    if (i < 0) {
        // Before the first key, which was moved away from 0: its value holds.
        object.GetValue(0, out);
        return;
    }
    if (i == n - 1) {
        object.GetValue(i, out);
        return;
    }
    // The share of the way to the next key: frame 10 between keys at 0 and 40 gives 0.25. The
    // divisor cannot be 0, since key i lies before p and key i + 1 after it.
    const float t = static_cast<float>(p - m_positions[i]) /
                    static_cast<float>(int64_t{m_positions[i + 1]} - m_positions[i]);
    object.Interpolate(m_nType, t, i, out);
}

template <class V>
V CVXMIAniKeyFrame::ValueAt(const char* name, int position) const
{
    CVXMutexLock lock(m_lock);
    const CVXMIObjKeyFrame* object = Find(name);
    if (!object)
        return 0;
    // The bits are read as the parameter's own kind first and only then converted to the kind
    // asked for; reading a float's bits as an int would give an unrelated number.
    Bits bits = 0;
    ValueAtFrame(*object, AbsolutePosition(position), &bits);
    if (object->IsFloat()) {
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if constexpr (std::is_same_v<V, float>)
            return f;
        else
            return vxmi::TruncToInt(f);
    }
    int32_t i;
    std::memcpy(&i, &bits, sizeof i);
    return static_cast<V>(i);
}

int CVXMIAniKeyFrame::GetKeyFrameIntValue(const char* name, int position) const
{
    return ValueAt<int32_t>(name, position);
}

float CVXMIAniKeyFrame::GetKeyFrameFloatValue(const char* name, int position) const
{
    return ValueAt<float>(name, position);
}

// The pointer carries no type, so it must point to 32 bits of the parameter's own kind. An unknown
// name or index changes nothing.
void CVXMIAniKeyFrame::SetKeyFrameValue(const char* name, int index, void* value)
{
    CVXMutexLock lock(m_lock);
    CVXMIObjKeyFrame* object = Find(name);
    const int c = AbsoluteIndex(index);
    if (object && c >= 0)
        object->SetValue(c, value);
}

// An unknown name or index leaves the output as it was, so preset it if that case can occur.
void CVXMIAniKeyFrame::GetKeyFrameValue(const char* name, int index, void* out) const
{
    CVXMutexLock lock(m_lock);
    const CVXMIObjKeyFrame* object = Find(name);
    const int c = AbsoluteIndex(index);
    if (object && c >= 0)
        object->GetValue(c, out);
}

// The caller owns the record. Its values follow the list's parameter order, which PasteValues
// relies on.
CVXIFKFrameValueData* CVXMIAniKeyFrame::CopyValues(int index) const
{
    CVXMutexLock lock(m_lock);
    const int c = AbsoluteIndex(index);
    if (c < 0)
        return nullptr;
    auto* values = new CVXIFKFrameValueData(m_positions[c]);
    for (const CVXMIObjKeyFrame* object : m_objects) {
        if (object->IsFloat()) {
            float v = 0.0f;
            object->GetValue(c, &v);
            values->Add(v);
        } else {
            int32_t v = 0;
            object->GetValue(c, &v);
            values->Add(static_cast<int>(v));
        }
    }
    return values;
}

int CVXMIAniKeyFrame::PasteValues(CVXIFKFrameValueData* values, int position)
{
    if (!values)
        return -1;
    CVXMutexLock lock(m_lock);
    const int64_t p = AbsolutePosition(position);
    const int k = p < 0 || p >= m_nClipLength ? -1 : LowerBound(p);
    if (values->GetCount() != m_objects.GetCount() || k == -1)
        return k;
    const Bits zero = 0;
    auto valueOf = [&](int i) -> const void* {
        const void* v = values->GetValue(i);
        return v ? v : &zero;
    };
    // A key already on the frame has its values overwritten, so pasting does not put a second key
    // there.
    if (IsKeyAt(k, p)) {
        for (int i = 0; i < m_objects.GetCount(); ++i)
            m_objects[i]->SetValue(k, valueOf(i));
    } else {
        InsertPosition(k, static_cast<int>(p));
        for (int i = 0; i < m_objects.GetCount(); ++i)
            m_objects[i]->InsertValue(k, valueOf(i));
        // A new key below the start key would otherwise leave the start
        // index on the wrong key.
        KeyInsertedAt(k);
    }
    return k - m_nStartIndex;
}

// ---- the filter's view ----

namespace {

// A filter moves the list it carries as "ani_kfrm" with its own section.
const SVX_KEYFRM_SECTION_OPS kFilterSectionOps{
    [](void* list, int in, int out) { static_cast<CVXMIAniKeyFrame*>(list)->SetSection(in, out); },
    [](void* list, int in, int out, int recompute, int clipLength, int speedPercent) {
        // The cast holds only if the pointer was a CVXMIAniKeyFrame pointer when it became void;
        // nothing checks this at run time.
        static_cast<CVXMIAniKeyFrame*>(list)->AdjustSection(in, out, recompute, clipLength, speedPercent);
    },
};

// Installed as the library loads, before any filter can carry a list.
[[maybe_unused]] const bool kFilterSectionOpsInstalled =
    (CVXMIFilter::SetKeyFrameSectionOps(&kFilterSectionOps), true);

} // namespace
