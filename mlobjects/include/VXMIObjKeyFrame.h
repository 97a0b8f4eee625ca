// CVXMIObjKeyFrame: one animated parameter of a key-frame list, its name and
// its value at every key; CVXMIObjIntKeyFrame and CVXMIObjFloatKeyFrame hold
// int and float values. Owned by their CVXMIAniKeyFrame and used under its lock.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXIFDKFrameInfo.h"

// Value pointers point at one 32-bit value of the object's kind. Indexes out
// of range change nothing and read nothing.
class VX_API CVXMIObjKeyFrame {
public:
    CVXMIObjKeyFrame(const CVXMIObjKeyFrame&) = delete;
    CVXMIObjKeyFrame& operator=(const CVXMIObjKeyFrame&) = delete;
    virtual ~CVXMIObjKeyFrame();

    virtual int IsFloat() const { return 0; }
    // The value at fraction t from key index to key index + 1: hold keeps
    // key index's value, every other type eases (int values truncate).
    virtual void Interpolate(EVX_KEYFRM_TYPE type, float t, int index, void* out) const = 0;
    virtual void GetValue(int index, void* out) const = 0;
    virtual void SetValue(int index, const void* in) = 0;
    // An index past the end grows the values to index + 1 with zeros between.
    virtual void InsertValue(int index, const void* in) = 0;
    virtual void RemoveValue(int index) = 0;
    // A new object of the same kind, name and values; the caller owns it.
    virtual CVXMIObjKeyFrame* Clone() const = 0;
    // Adds an entry pointing at this object's own values: valid while the
    // object is unchanged.
    virtual void AddToInfo(CVXIFDKFrameInfo* info) = 0;
    // Replaces the values with count 32-bit values; a null array with a
    // positive count, or a negative count, changes nothing.
    virtual void SetValues(const void* values, int count) = 0;
    // The value at from replaces the one at to; one value fewer.
    virtual void MoveValueOnto(int from, int to) = 0;
    // The value at from moves to where the value at to stood (index to when
    // to < from, to - 1 when to > from); to may be the count.
    virtual void MoveValueBefore(int from, int to) = 0;
    virtual int GetCount() const = 0;
    // Drops values from the end or appends zeros up to count.
    virtual void SetCount(int count) = 0;

    const char* GetName() const { return m_pName.get(); }
    // Byte-for-byte, case-sensitive; never for a null name.
    bool IsName(const char* name) const;

protected:
    // Keeps a copy of name; null or empty gives no name.
    explicit CVXMIObjKeyFrame(const char* name);

private:
    struct FreeName {
        void operator()(char* p) const;
    };
    std::unique_ptr<char, FreeName> m_pName;
};

// The kinds differ only in the value type; V is int32_t or float.
template <class V>
class VX_API CVXMIObjKeyFrameT : public CVXMIObjKeyFrame {
public:
    static constexpr EVX_VALUE_TYPE kType = std::is_same_v<V, float> ? EVX_VALUE_FLOAT : EVX_VALUE_INT;

    CVXMIObjKeyFrameT(const char* name, V first);

    int IsFloat() const override { return kType == EVX_VALUE_FLOAT; }
    void Interpolate(EVX_KEYFRM_TYPE type, float t, int index, void* out) const override;
    void GetValue(int index, void* out) const override;
    void SetValue(int index, const void* in) override;
    void InsertValue(int index, const void* in) override;
    void RemoveValue(int index) override;
    CVXMIObjKeyFrame* Clone() const override;
    void AddToInfo(CVXIFDKFrameInfo* info) override;
    void SetValues(const void* values, int count) override;
    void MoveValueOnto(int from, int to) override;
    void MoveValueBefore(int from, int to) override;
    int GetCount() const override { return m_values.GetCount(); }
    void SetCount(int count) override;

    // Checked: false when index is out of range.
    bool Read(int index, V& value) const;

private:
    bool Valid(int index) const { return index >= 0 && index < m_values.GetCount(); }

    CVXArray<V> m_values;
};

extern template class CVXMIObjKeyFrameT<int32_t>;
extern template class CVXMIObjKeyFrameT<float>;

class VX_API CVXMIObjIntKeyFrame final : public CVXMIObjKeyFrameT<int32_t> {
public:
    using CVXMIObjKeyFrameT::CVXMIObjKeyFrameT;
};

class VX_API CVXMIObjFloatKeyFrame final : public CVXMIObjKeyFrameT<float> {
public:
    using CVXMIObjKeyFrameT::CVXMIObjKeyFrameT;
};
