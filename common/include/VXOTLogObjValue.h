// Multi-selection difference records: while several objects are selected, the
// first one's logical object is compared with each other one's, and every
// property in which they differ is registered under its key (key 0 is the
// flag byte) with the other's value. When every property differs the record
// is full and keeps no values. Owns its values, so it is not copyable. Owned
// by the selection that fills it; one thread at a time.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXLog.h"
#include "VXLogContext.h"
#include "VXTypeValue.h"

class CVXLogObject;

class VX_API CVXOTLogObjValue : public CVXLogContext {
public:
    CVXOTLogObjValue() = default;
    CVXOTLogObjValue(const CVXOTLogObjValue&) = delete;
    CVXOTLogObjValue& operator=(const CVXOTLogObjValue&) = delete;

    EVX_LOG_CONTEXT_TYPE GetContextType() const override { return EVX_LOG_CONTEXT_OTVALUE; }
    // Registers how other differs from first. Objects of another kind than
    // the record's are ignored.
    virtual void RegOther(CVXLogObject* first, CVXLogObject* other) = 0;

    // 1 when the property under key differs (always, once full).
    int IsRegOtherValue(uint8_t key) const;
    // 1 when nothing differs: neither a registered value nor a full record.
    int IsNull() const;
    int IsFull() const { return (m_nState & kFull) ? 1 : 0; }

protected:
    static constexpr uint8_t kFull = 0x01;

    // Marks the record full and drops every registered value.
    void SetFull();
    // SetFull once at least count values are registered.
    void CheckFull(int count);
    // The last step of every kind: registers a differing flag byte, then
    // checks for fullCount values.
    void RegOther(CVXLogObject* first, CVXLogObject* other, int fullCount);

    // The common first steps: true, with both objects as Kind, when the
    // record is not full and both are objects of that kind with different hash
    // codes. Kinds with types (pens, borders, brushes) of different types make
    // the record full instead.
    template <class Kind>
    bool Accept(CVXLogObject* first, CVXLogObject* other, const Kind*& a, const Kind*& b)
    {
        if (IsFull() || !first || !other)
            return false;
        a = dynamic_cast<const Kind*>(first);
        b = dynamic_cast<const Kind*>(other);
        if (!a || !b) {
            VXI_LogOut(EVX_LOG_WARNING, "difference record of kind %d: an object of another kind is ignored",
                       int(GetObjType()));
            return false;
        }
        if (IsSameHash(*first, *other))
            return false;
        if constexpr (requires { a->GetType(); }) {
            if (a->GetType() != b->GetType()) {
                SetFull();
                return false;
            }
        }
        return true;
    }

    // Register the other object's value under key when it differs from the
    // first's and nothing is registered there yet.
    void RegDiff(int key, uint8_t first, uint8_t other);
    void RegDiff(int key, int32_t first, int32_t other);
    void RegDiff(int key, float first, float other);
    // Colours register as signed 32-bit numbers.
    void RegDiff(int key, uint32_t first, uint32_t other);
    // Texts (null is empty) compare code unit by code unit; the record keeps
    // a copy of other.
    void RegDiff(int key, const VXWChar* first, const VXWChar* other);
    // Registers a copy of text whatever the first object holds.
    void RegText(int key, const VXWChar* text);
    int IsReg(int key) const;

private:
    static bool IsSameHash(const CVXLogObject& first, const CVXLogObject& other);

    uint8_t m_nState = 0;
    // Mutable: CVXValueData offers only a non-const lookup.
    mutable CVXValueData m_values;
};

// The property keys of the kinds (IsRegOtherValue).
enum EVX_OT_LOG_KEY : uint8_t {
    EVX_OT_FLAG = 0, // every kind
    EVX_OT_PEN_WIDTH = 100,
    EVX_OT_PEN_COLOR = 101,
    EVX_OT_BORDER_RATIO = 100,
    EVX_OT_BORDER_COLOR = 101,
    EVX_OT_BRUSH_SOLID_COLOR = 100,
    EVX_OT_BRUSH_GRADIENT_COLOR1 = 101,
    EVX_OT_BRUSH_GRADIENT_COLOR2 = 102,
    EVX_OT_BRUSH_GRADIENT_TYPE = 103,
    EVX_OT_BRUSH_IMAGE_OPACITY = 104,
    EVX_OT_BRUSH_IMAGE_INDEX = 105,
    EVX_OT_BRUSH_IMAGE_PATH = 106,
    EVX_OT_BRUSH_PATTERN_COLOR1 = 107,
    EVX_OT_BRUSH_PATTERN_COLOR2 = 108,
    EVX_OT_BRUSH_PATTERN_STYLE = 109,
    EVX_OT_FONT_STYLE = 100,
    EVX_OT_FONT_HEIGHT = 101,
    EVX_OT_FONT_NAME = 102,
    EVX_OT_SHADOW_RATIO = 100,
    EVX_OT_SHADOW_COLOR = 101,
    EVX_OT_SHADOW_TYPE = 102,
};

// The kinds differ only in their properties and the count that makes them
// full: pen and border 3 (the flag byte, a width or ratio, a colour); brush
// by its type, solid 2, gradient 4, image 3, pattern 4; shadow 4; font
// GetFullCount.
#define VX_OT_LOG_OBJ_VALUE(Name, kind)                                                                         \
    class VX_API Name : public CVXOTLogObjValue {                                                               \
    public:                                                                                                     \
        EVX_LOG_OBJ_TYPE GetObjType() const override { return kind; }                                          \
        void RegOther(CVXLogObject* first, CVXLogObject* other) override;                                       \
    }
VX_OT_LOG_OBJ_VALUE(CVXOTLogPenValue, EVX_LOG_OBJ_PEN);
VX_OT_LOG_OBJ_VALUE(CVXOTLogBorderValue, EVX_LOG_OBJ_BORDER);
VX_OT_LOG_OBJ_VALUE(CVXOTLogBrushValue, EVX_LOG_OBJ_BRUSH);
VX_OT_LOG_OBJ_VALUE(CVXOTLogShadowValue, EVX_LOG_OBJ_SHADOW);
#undef VX_OT_LOG_OBJ_VALUE

class VX_API CVXOTLogFontValue : public CVXOTLogObjValue {
public:
    EVX_LOG_OBJ_TYPE GetObjType() const override { return EVX_LOG_OBJ_FONT; }
    void RegOther(CVXLogObject* first, CVXLogObject* other) override;

protected:
    virtual int GetFullCount() const { return 4; }
};
