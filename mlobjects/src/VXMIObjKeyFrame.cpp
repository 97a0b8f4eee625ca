/*
 * Stores one named attribute's values, one per key and either all int or all float, behind calls
 * that pass values through untyped pointers. Interpolate eases between a key and its successor;
 * the insert, remove and move calls shift the values, so a caller must apply the same change to
 * whatever else it indexes by key. Most calls ignore a bad index or null pointer and leave the
 * output untouched.
 */
#include "VXMIObjKeyFrame.h"

#include <cstring>

#include "VXMIEase.h"
#include "VXMIKeyFrameMath.h"
#include "VXMemory.h"

CVXMIObjKeyFrame::CVXMIObjKeyFrame(const char* name)
{
    if (!name || !*name)
        return;
    const size_t size = std::strlen(name) + 1;
    // If the allocation fails the object simply has no name, and IsName then answers false for
    // each text.
    if (auto* copy = static_cast<char*>(VXI_Malloc(size))) {
        std::memcpy(copy, name, size);
        m_pName.reset(copy);
    }
}

CVXMIObjKeyFrame::~CVXMIObjKeyFrame() = default;

void CVXMIObjKeyFrame::FreeName::operator()(char* p) const
{
    VXI_Free(p);
}

bool CVXMIObjKeyFrame::IsName(const char* name) const
{
    return name && m_pName && std::strcmp(name, m_pName.get()) == 0;
}

namespace {

template <class V>
V Load(const void* in)
{
    V v;
    // Copying bytes avoids any demand on the alignment of the caller's pointer.
    std::memcpy(&v, in, sizeof v);
    return v;
}

template <class V>
void Store(void* out, V v)
{
    std::memcpy(out, &v, sizeof v);
}

} // namespace

template <class V>
CVXMIObjKeyFrameT<V>::CVXMIObjKeyFrameT(const char* name, V first) : CVXMIObjKeyFrame(name)
{
    m_values.Add(first);
}

template <class V>
bool CVXMIObjKeyFrameT<V>::Read(int index, V& value) const
{
    if (!Valid(index))
        return false;
    value = m_values[index];
    return true;
}

template <class V>
void CVXMIObjKeyFrameT<V>::Interpolate(EVX_KEYFRM_TYPE type, float t, int index, void* out) const
{
    V from;
    if (!out || !Read(index, from))
        return;
    V to;
    // A hold key and the last key have nothing to ease towards and give their own value.
    if (type == EVX_KEYFRM_HOLD || !Read(index + 1, to)) {
        Store(out, from);
        return;
    }
    const float e = Ease(type, t);
    if constexpr (std::is_same_v<V, float>) {
        Store(out, e * (to - from) + from);
    } else {
        // The difference and the sum in wider types: extreme values must not
        // overflow, and an overshooting curve may leave the int range.
        const float change = e * static_cast<float>(static_cast<int64_t>(to) - from);
        // The change is truncated before it is added: from 10 to 5 at e = 0.5 it is -2.5, cut to
        // -2, giving 8, where truncating the sum 7.5 would give 7.
        Store(out, vxmi::TruncToInt(static_cast<double>(from) + std::trunc(static_cast<double>(change))));
    }
}

template <class V>
void CVXMIObjKeyFrameT<V>::GetValue(int index, void* out) const
{
    V v;
    if (out && Read(index, v))
        Store(out, v);
}

template <class V>
void CVXMIObjKeyFrameT<V>::SetValue(int index, const void* in)
{
    if (in && Valid(index))
        m_values[index] = Load<V>(in);
}

template <class V>
void CVXMIObjKeyFrameT<V>::InsertValue(int index, const void* in)
{
    if (in && index >= 0)
        m_values.Insert(index, Load<V>(in));
}

template <class V>
void CVXMIObjKeyFrameT<V>::RemoveValue(int index)
{
    m_values.Remove(index);
}

template <class V>
CVXMIObjKeyFrame* CVXMIObjKeyFrameT<V>::Clone() const
{
    CVXMIObjKeyFrameT* copy;
    if constexpr (std::is_same_v<V, float>)
        copy = new CVXMIObjFloatKeyFrame(GetName(), 0.0f);
    else
        copy = new CVXMIObjIntKeyFrame(GetName(), 0);
    // Replaces the single starting value the constructor had to add; the caller owns the returned
    // object.
    copy->m_values = m_values;
    return copy;
}

template <class V>
void CVXMIObjKeyFrameT<V>::AddToInfo(CVXIFDKFrameInfo* info)
{
    if (info)
        info->AddValue(GetName(), kType, m_values.GetData(), m_values.GetCount());
}

template <class V>
void CVXMIObjKeyFrameT<V>::SetValues(const void* values, int count)
{
    // Null values are accepted only with count 0, which empties the array.
    if (count < 0 || (!values && count > 0) || !m_values.SetSize(count))
        return;
    if (count > 0)
        std::memcpy(m_values.GetData(), values, sizeof(V) * static_cast<size_t>(count));
}

template <class V>
void CVXMIObjKeyFrameT<V>::MoveValueOnto(int from, int to)
{
    if (!Valid(from) || !Valid(to))
        return;
    // Overwrite first, then remove, while both indexes still fit: moving 0 onto 2 in a, b, c gives
    // b, a.
    m_values[to] = m_values[from];
    m_values.Remove(from);
}

template <class V>
void CVXMIObjKeyFrameT<V>::MoveValueBefore(int from, int to)
{
    if (!Valid(from) || to < 0 || to > m_values.GetCount() || to == from)
        return;
    const V moved = m_values[from];
    m_values.Remove(from);
    // Removing shifts later entries down by one, so a target behind the source drops by one:
    // moving 0 before 3 in a, b, c, d inserts at 2 and gives b, c, a, d.
    m_values.Insert(to < from ? to : to - 1, moved);
}

template <class V>
void CVXMIObjKeyFrameT<V>::SetCount(int count)
{
    if (count >= 0)
        m_values.SetSize(count);
}

// The member bodies live in this source file, so other sources can link only against the types
// instantiated here.
template class CVXMIObjKeyFrameT<int32_t>;
template class CVXMIObjKeyFrameT<float>;
