// CVXExtLogObject: a logical object seen with one extra value (a size, an
// integer or a float) that changes how it is realised, with a hash code that
// continues its base object's hash over "EX" and the value. Holds its base
// object without owning it: the base must outlive the extension. Owned by its
// creator; one thread at a time.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGeometry.h"
#include "VXLogObject.h"
#include "VXWString.h"
#include "VXXValue.h"

class VX_API CVXExtLogObject : public CVXLogObject {
public:
    // Enabled, hash code 0.
    explicit CVXExtLogObject(CVXLogObject* base);

    // The base object's answers; without one: kind 0, null and empty, not
    // enabled. IsGPOutline is the extension's own, always clear, bit.
    EVX_LOG_OBJ_TYPE GetObjType() const override;
    EVX_LOG_CONTEXT_TYPE GetContextType() const override;
    int IsNullType() const override;
    int IsEmpty() const override;
    int IsEnable() const override;
    int IsTileMode() const override;
    int IsGradEachMode() const override;
    // Extensions are not cloned, so Create answers null too.
    CVXLogObject* Clone() const override;

    // 1 when value has the extension's type and an equal value; 0 for null.
    virtual int IsExtEqual(CVXXValue* value) const = 0;
    virtual EVX_VALUE_TYPE GetExtValueType() const = 0;
    // The address of the extension's value.
    virtual void* GetExtValue() = 0;

    CVXLogObject* GetBaseLogObject() const { return m_pBase; }

protected:
    // Writes the extension's share of the hash text.
    virtual void GetExtHashString(CVXWString& text) const = 0;
    // The base object's hash continued over GetExtHashString; 0 without a
    // base object. Taken when made: later changes of the base are not seen.
    void MakeHashCode();
    uint32_t GetBaseHashCode() const { return m_pBase ? m_pBase->GetHashCode() : 0; }

private:
    CVXLogObject* m_pBase;
};

namespace vx {

inline void FormatExtValue(CVXWString& text, const ST_SIZE& size) { text.Format(u"EX%d%d", size.width, size.height); }
inline void FormatExtValue(CVXWString& text, int32_t value) { text.Format(u"EX%d", value); }
inline void FormatExtValue(CVXWString& text, float value) { text.Format(u"EX%f", double(value)); }

inline bool SameExtValue(const ST_SIZE& a, const ST_SIZE& b) { return a.width == b.width && a.height == b.height; }
inline bool SameExtValue(int32_t a, int32_t b) { return a == b; }
inline bool SameExtValue(float a, float b) { return a == b; }

} // namespace vx

// The three extension kinds differ only in the value they carry.
template <class V, EVX_VALUE_TYPE kKind>
class VX_API CVXExtValueLogObject : public CVXExtLogObject {
public:
    CVXExtValueLogObject(CVXLogObject* base, const V& value) : CVXExtLogObject(base), m_value(value)
    {
        MakeHashCode();
    }

    int IsExtEqual(CVXXValue* value) const override
    {
        return value && value->GetType() == kKind && vx::SameExtValue(*static_cast<const V*>(value->GetData()), m_value)
                   ? 1
                   : 0;
    }
    EVX_VALUE_TYPE GetExtValueType() const override { return kKind; }
    void* GetExtValue() override { return &m_value; }

protected:
    // A zero value and hash code 0 until the value is set.
    explicit CVXExtValueLogObject(CVXLogObject* base) : CVXExtLogObject(base), m_value() {}

    void GetExtHashString(CVXWString& text) const override { vx::FormatExtValue(text, m_value); }

    V m_value;
};

class VX_API CVXExtSizeLogObject final : public CVXExtValueLogObject<ST_SIZE, EVX_VALUE_SIZE> {
public:
    // Size 0 x 0 and hash code 0 until SetSize.
    explicit CVXExtSizeLogObject(CVXLogObject* base) : CVXExtValueLogObject(base) {}
    CVXExtSizeLogObject(CVXLogObject* base, const ST_SIZE& size) : CVXExtValueLogObject(base, size) {}

    const ST_SIZE& GetSize() const { return m_value; }
    void SetSize(const ST_SIZE& size)
    {
        m_value = size;
        MakeHashCode();
    }
};

class VX_API CVXExtIVLogObject final : public CVXExtValueLogObject<int32_t, EVX_VALUE_INT> {
public:
    using CVXExtValueLogObject::CVXExtValueLogObject;

    int32_t GetValue() const { return m_value; }
};

class VX_API CVXExtFVLogObject final : public CVXExtValueLogObject<float, EVX_VALUE_FLOAT> {
public:
    using CVXExtValueLogObject::CVXExtValueLogObject;

    float GetValue() const { return m_value; }
};
