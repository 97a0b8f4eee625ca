// CVXLogObject: a device-independent description of how to draw (pen,
// border, brush, font, shadow, image) with its flag byte and the 32-bit hash
// code that keys realised drawing objects: equal hash codes count as equal
// objects. Owned by its creator (deleted through the virtual destructor);
// copies are full values; one thread at a time.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXLogContext.h"
#include "VXLogObjFlag.h"
#include "VXTypeValue.h"

class CVXExtLogObject;
class CVXLogObjValue;
class CVXXValue;

class VX_API CVXLogObject : public CVXLogContext {
public:
    // Flags copied from flags, or enabled when null; hash code 0.
    explicit CVXLogObject(const CVXLogObjFlag* flags = nullptr);

    EVX_LOG_CONTEXT_TYPE GetContextType() const override;
    virtual int IsNullType() const;
    virtual int IsEmpty() const;
    // 1 when GetExtLogObject makes an extension for this value.
    virtual int IsSupportExtLog(CVXXValue* value) const;
    virtual int IsEnable() const;
    virtual int IsTileMode() const;
    virtual int IsGPOutline() const;
    virtual int IsGradEachMode() const;
    // A new equal object, the caller's; null when none can be made.
    virtual CVXLogObject* Clone() const = 0;
    // A clone with the record's set fields applied, the caller's; null for a
    // null record.
    virtual CVXLogObject* Create(CVXLogObjValue* value) const;
    virtual int IsEqual(const CVXLogObject& other) const;
    virtual uint32_t GetHashCode() const;
    // A new extension over this object, the caller's; this object must
    // outlive it. Null for a value the kind takes no extension for.
    virtual CVXExtLogObject* GetExtLogObject(CVXXValue* value);

    const CVXLogObjFlag* GetObjFlag() const { return &m_flag; }
    // Takes new flags without recomputing the hash code; 1 when they changed.
    int UpdateObjFlag(const CVXLogObjFlag* flags);

protected:
    // Protected so that one kind is never assigned over another through the base.
    CVXLogObject(const CVXLogObject&) = default;
    CVXLogObject& operator=(const CVXLogObject&) = default;

    virtual void SetValue(CVXLogObjValue* value);
    virtual void Reset();

    // Change the bit only: the hash code is left as it was.
    void SetEnable(int on) { m_flag.SetEnable(on); }
    void SetTileMode(int on) { m_flag.SetTileMode(on); }
    void SetGPOutline(int on) { m_flag.SetGPOutline(on); }
    void SetGradEachMode(int on) { m_flag.SetGradEachMode(on); }

    // A float (EVX_VALUE_FLOAT) or size (EVX_VALUE_SIZE) extension over this
    // object when value is of that type; null otherwise.
    CVXExtLogObject* CreateExtLogObject(CVXXValue* value, EVX_VALUE_TYPE type);

    // The hash of every kind: the UTF-16 text formatted from format (numbers
    // always in the C locale), continued over tail's code units when tail is
    // not null.
    static uint32_t HashText(const VXWChar* tail, const VXWChar* format, ...);
    // Hash texts write ARGB colours with "%d": the 32 bits as a signed
    // number, so an alpha of 0x80 or more writes a negative number.
    static int32_t ColorArg(uint32_t colour) { return static_cast<int32_t>(colour); }
    // An ARGB colour of alpha (top byte) 0 shows nothing.
    static bool IsClearColor(uint32_t argb) { return (argb >> 24) == 0; }

    uint32_t m_nHashCode = 0;
    CVXLogObjFlag m_flag;
};
