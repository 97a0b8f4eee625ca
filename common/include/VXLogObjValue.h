// Partial-change records of the logical drawing objects: every field is
// optional and only the set ones are applied (CVXLogObject::Create). A set
// field holds its own copy, so copies of a record are deep. Owned by their
// creator; one thread at a time.
#pragma once

#include <cstdint>
#include <optional>

#include "VXDefs.h"
#include "VXLogContext.h"
#include "VXLogFont.h"
#include "VXWString.h"

class VX_API CVXLogObjValue : public CVXLogContext {
public:
    EVX_LOG_CONTEXT_TYPE GetContextType() const override { return EVX_LOG_CONTEXT_VALUE; }
    // Makes every optional field absent again.
    virtual void Clear() {}

protected:
    template <class T>
    static void Set(std::optional<T>& field, T value)
    {
        field = value;
    }
    // The set value's address, or null while absent.
    template <class T>
    static const T* Get(const std::optional<T>& field)
    {
        return field ? &*field : nullptr;
    }
};

class VX_API CVXLogFontValue : public CVXLogObjValue {
public:
    EVX_LOG_OBJ_TYPE GetObjType() const override { return EVX_LOG_OBJ_FONT; }
    // The name and height; the style bits stay.
    void Clear() override;

    // A null name makes the name absent.
    void SetName(const VXWChar* name);
    void SetHeight(int32_t height) { Set(m_nHeight, height); }
    // Null while absent; a set empty name is "".
    const VXWChar* GetName() const;
    const int32_t* GetHeight() const { return Get(m_nHeight); }

    // Style bits to switch on and off (EVX_FONT_STYLE); on wins over off.
    void SetEnableBold(int on) { Put(m_nEnable, EVX_FONT_BOLD, on); }
    void SetEnableItalic(int on) { Put(m_nEnable, EVX_FONT_ITALIC, on); }
    void SetEnableUnderline(int on) { Put(m_nEnable, EVX_FONT_UNDERLINE, on); }
    void SetDisableBold(int on) { Put(m_nDisable, EVX_FONT_BOLD, on); }
    void SetDisableItalic(int on) { Put(m_nDisable, EVX_FONT_ITALIC, on); }
    void SetDisableUnderline(int on) { Put(m_nDisable, EVX_FONT_UNDERLINE, on); }
    int IsEnableBold() const { return Has(m_nEnable, EVX_FONT_BOLD); }
    int IsEnableItalic() const { return Has(m_nEnable, EVX_FONT_ITALIC); }
    int IsEnableUnderline() const { return Has(m_nEnable, EVX_FONT_UNDERLINE); }
    int IsDisableBold() const { return Has(m_nDisable, EVX_FONT_BOLD); }
    int IsDisableItalic() const { return Has(m_nDisable, EVX_FONT_ITALIC); }
    int IsDisableUnderline() const { return Has(m_nDisable, EVX_FONT_UNDERLINE); }
    uint8_t GetEnableBits() const { return m_nEnable; }
    uint8_t GetDisableBits() const { return m_nDisable; }

private:
    static void Put(uint8_t& bits, uint8_t bit, int on) { bits = on ? uint8_t(bits | bit) : uint8_t(bits & ~bit); }
    static int Has(uint8_t bits, uint8_t bit) { return (bits & bit) ? 1 : 0; }

    uint8_t m_nEnable = 0;
    uint8_t m_nDisable = 0;
    std::optional<CVXWString> m_strName;
    std::optional<int32_t> m_nHeight;
};

// The border and shadow records share a width, a ratio and an ARGB colour;
// no logical object applies the width.
template <EVX_LOG_OBJ_TYPE kKind>
class VX_API CVXLogStrokeValue : public CVXLogObjValue {
public:
    EVX_LOG_OBJ_TYPE GetObjType() const override { return kKind; }
    void Clear() override
    {
        m_fWidth.reset();
        m_fRatio.reset();
        m_nColor.reset();
    }

    void SetWidth(float width) { Set(m_fWidth, width); }
    void SetRatio(float ratio) { Set(m_fRatio, ratio); }
    void SetColor(uint32_t colour) { Set(m_nColor, colour); }
    const float* GetWidth() const { return Get(m_fWidth); }
    const float* GetRatio() const { return Get(m_fRatio); }
    const uint32_t* GetColor() const { return Get(m_nColor); }

private:
    std::optional<float> m_fWidth;
    std::optional<float> m_fRatio;
    std::optional<uint32_t> m_nColor;
};

class VX_API CVXLogBorderValue final : public CVXLogStrokeValue<EVX_LOG_OBJ_BORDER> {};

class VX_API CVXLogShadowValue final : public CVXLogStrokeValue<EVX_LOG_OBJ_SHADOW> {
public:
    void Clear() override
    {
        CVXLogStrokeValue::Clear();
        m_nType.reset();
    }

    void SetShadowType(uint8_t type) { Set(m_nType, type); }
    const uint8_t* GetShadowType() const { return Get(m_nType); }

private:
    std::optional<uint8_t> m_nType;
};
