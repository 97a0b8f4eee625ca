// Logical brushes: how an area is filled. CVXLogBrush is the kind root; the
// null, solid, two-colour gradient and two-colour hatch pattern kinds are here,
// the image brush in VXLogImgBrush.h. Owned by their creator; copies are full
// values; one thread at a time.
#pragma once

#include <cstdint>
#include <new>

#include "VXDefs.h"
#include "VXLogNullObject.h"
#include "VXLogObject.h"

enum EVX_BRUSH_TYPE : int32_t {
    EVX_BRUSH_NULL = 0,
    EVX_BRUSH_SOLID = 1,
    EVX_BRUSH_GRADIENT = 2,
    EVX_BRUSH_IMAGE = 3,
    EVX_BRUSH_PATTERN = 4,
};

// Direction of a linear gradient, read by its realisation; other values
// realise no brush.
enum EVX_GRADIENT_TYPE : int32_t {
    EVX_GRADIENT_VERTICAL = 1,          // colour 1 to colour 2
    EVX_GRADIENT_VERTICAL_REVERSE = 2,  // colour 2 to colour 1
    EVX_GRADIENT_HORIZONTAL = 3,
    EVX_GRADIENT_HORIZONTAL_REVERSE = 4,
    EVX_GRADIENT_FORWARD_DIAGONAL = 5,
    EVX_GRADIENT_BACKWARD_DIAGONAL = 6,
};

class VX_API CVXLogBrush : public CVXLogObject {
public:
    static constexpr EVX_LOG_OBJ_TYPE kObjType = EVX_LOG_OBJ_BRUSH;

    explicit CVXLogBrush(const CVXLogObjFlag* flags = nullptr) : CVXLogObject(flags) {}

    EVX_LOG_OBJ_TYPE GetObjType() const override { return kObjType; }
    virtual EVX_BRUSH_TYPE GetType() const = 0;
};

class VX_API CVXLogNullBrush final : public CVXLogNullObject<CVXLogNullBrush, CVXLogBrush> {};

class VX_API CVXLogSolidBrush : public CVXLogBrush {
public:
    // colour is ARGB.
    explicit CVXLogSolidBrush(uint32_t colour, const CVXLogObjFlag* flags = nullptr);

    EVX_BRUSH_TYPE GetType() const override { return EVX_BRUSH_SOLID; }
    uint32_t GetColor() const { return m_nColor; }
    // A colour of alpha 0 fills nothing.
    int IsEmpty() const override;
    CVXLogObject* Clone() const override;

    static uint32_t GetHashCodeEx(const CVXLogObjFlag& flags, uint32_t colour);

private:
    uint32_t m_nColor;
};

// The gradient and pattern brushes: two ARGB colours and one number (the
// gradient type, the hatch style) that only the realisation reads. Self is
// the final class.
template <class Self, EVX_BRUSH_TYPE kType, class Param>
class VX_API CVXLogTwoColorBrush : public CVXLogBrush {
public:
    CVXLogTwoColorBrush(uint32_t colour1, uint32_t colour2, Param param, const CVXLogObjFlag* flags = nullptr)
        : CVXLogBrush(flags), m_nColor1(colour1), m_nColor2(colour2), m_param(param)
    {
        m_nHashCode = GetHashCodeEx(m_flag, m_nColor1, m_nColor2, m_param);
    }

    EVX_BRUSH_TYPE GetType() const override { return kType; }
    uint32_t GetColor1() const { return m_nColor1; }
    uint32_t GetColor2() const { return m_nColor2; }
    // Fills nothing when both colours have alpha 0.
    int IsEmpty() const override { return IsClearColor(m_nColor1) && IsClearColor(m_nColor2) ? 1 : 0; }
    // 1 when the colours differ and one of them shows: a real colour run.
    int IsHasColorLength() const { return m_nColor1 != m_nColor2 && !IsEmpty() ? 1 : 0; }
    CVXLogObject* Clone() const override { return new (std::nothrow) Self(static_cast<const Self&>(*this)); }

    static uint32_t GetHashCodeEx(const CVXLogObjFlag& flags, uint32_t colour1, uint32_t colour2, Param param)
    {
        return HashText(nullptr, u"%d:%d:%d:%d:%d:%d", int(kObjType), int(flags.Get()), int(kType), ColorArg(colour1),
                        ColorArg(colour2), static_cast<int32_t>(param));
    }

protected:
    uint32_t m_nColor1;
    uint32_t m_nColor2;
    Param m_param;
};

class VX_API CVXLogGradientBrush final
    : public CVXLogTwoColorBrush<CVXLogGradientBrush, EVX_BRUSH_GRADIENT, EVX_GRADIENT_TYPE> {
public:
    using CVXLogTwoColorBrush::CVXLogTwoColorBrush;

    EVX_GRADIENT_TYPE GetGradientType() const { return m_param; }
    // A size value stretches the gradient over that size; a gradient without
    // a colour run is realised as one colour and takes no size.
    int IsSupportExtLog(CVXXValue* value) const override;
    // A size extension for a size value, whatever the colours.
    CVXExtLogObject* GetExtLogObject(CVXXValue* value) override;
};

class VX_API CVXLogPatternBrush final : public CVXLogTwoColorBrush<CVXLogPatternBrush, EVX_BRUSH_PATTERN, int32_t> {
public:
    using CVXLogTwoColorBrush::CVXLogTwoColorBrush;

    int32_t GetPatternStyle() const { return m_param; }
};
