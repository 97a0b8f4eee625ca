/*
 * Provides the common base of the drawing descriptions: flags, a cached hash, and default answers
 * that subclasses override. Create() derives a changed object by cloning and then applying a value
 * record, leaving the source untouched. Equality rests on the cached hash, so a subclass must
 * renew it whenever a hashed field changes. HashText() is the shared way to compute it.
 */
#include "VXLogObject.h"

#include <cstdarg>
#include <new>

#include "VXExtLogObject.h"
#include "VXHash.h"
#include "VXHashFormat.h"
#include "VXWFormat.h"
#include "VXWString.h"
#include "VXXValue.h"

// The roots' vtables and type information live in VXCommon.
CVXLogContext::~CVXLogContext() = default;

CVXLogObject::CVXLogObject(const CVXLogObjFlag* flags)
{
    if (flags)
        m_flag = *flags;
    else
        m_flag.SetEnable(1);
}

EVX_LOG_CONTEXT_TYPE CVXLogObject::GetContextType() const { return EVX_LOG_CONTEXT_OBJECT; }
int CVXLogObject::IsNullType() const { return 0; }
int CVXLogObject::IsEmpty() const { return IsNullType(); }
int CVXLogObject::IsSupportExtLog(CVXXValue*) const { return 0; }
int CVXLogObject::IsEnable() const { return m_flag.IsEnable(); }
int CVXLogObject::IsTileMode() const { return m_flag.IsTileMode(); }
int CVXLogObject::IsGPOutline() const { return m_flag.IsGPOutline(); }
int CVXLogObject::IsGradEachMode() const { return m_flag.IsGradEachMode(); }

CVXLogObject* CVXLogObject::Create(CVXLogObjValue* value) const
{
    if (!value)
        return nullptr;
    // Clone() can give null when memory runs out, and that null is passed on to the caller.
    CVXLogObject* object = Clone();
    if (object)
        object->SetValue(value);
    return object;
}

// Only the hashes are compared, so two objects with hash 0 count as equal.
int CVXLogObject::IsEqual(const CVXLogObject& other) const { return other.GetHashCode() == GetHashCode() ? 1 : 0; }
uint32_t CVXLogObject::GetHashCode() const { return m_nHashCode; }
CVXExtLogObject* CVXLogObject::GetExtLogObject(CVXXValue*) { return nullptr; }

int CVXLogObject::UpdateObjFlag(const CVXLogObjFlag* flags)
{
    if (!flags || *flags == m_flag)
        return 0;
    m_flag = *flags;
    return 1;
}

void CVXLogObject::SetValue(CVXLogObjValue*) {}

void CVXLogObject::Reset()
{
    m_nHashCode = 0;
    m_flag.Clear();
}

CVXExtLogObject* CVXLogObject::CreateExtLogObject(CVXXValue* value, EVX_VALUE_TYPE type)
{
    // The casts below rely on this check: the data is read as a float or an ST_SIZE purely on the
    // strength of the type.
    if (!value || value->GetType() != type)
        return nullptr;
    switch (type) {
    case EVX_VALUE_FLOAT:
        return new (std::nothrow) CVXExtFVLogObject(this, *static_cast<const float*>(value->GetData()));
    case EVX_VALUE_SIZE:
        return new (std::nothrow) CVXExtSizeLogObject(this, *static_cast<const ST_SIZE*>(value->GetData()));
    default:
        return nullptr;
    }
}

uint32_t CVXLogObject::HashText(const VXWChar* tail, const VXWChar* format, ...)
{
    // Every object hashes on construction: the text's numbers are hashed as
    // they are written, and only a form the quick path does not take is
    // formatted, on the stack when it fits.
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    // The quick path uses up its argument list, so the fallback needs a copy taken beforehand.
    va_copy(again, arguments);
    uint32_t h = vx::kHashSeed;
    const bool hashed = vx::HashFormatV(format, arguments, h);
    va_end(arguments);
    if (!hashed) {
        VXWChar buffer[128];
        const int n = vx::WFormatV(buffer, sizeof buffer / sizeof buffer[0], format, again);
        // At 128 units or more the text and its terminator do not fit the buffer, and the string
        // class formats it instead.
        if (n > 0 && size_t(n) < sizeof buffer / sizeof buffer[0]) {
            h = vx::HashUnits(buffer);
        } else {
            // The first formatting attempt has used up this list too, so it is restarted from the
            // format.
            va_end(again);
            va_start(again, format);
            CVXWString text;
            text.FormatV(format, again);
            h = vx::HashUnits(text.GetString());
        }
    }
    va_end(again);
    // The tail continues from h, so the text and the tail hash as one run. A font or path name
    // thus never passes through the formatter.
    return vx::HashUnits(tail, h);
}
