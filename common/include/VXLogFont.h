// CVXLogFont: a font named by family, with a height and a style; finding the
// family among installed and pack fonts is the realisation's work. A float
// extension gives the scale it is realised at. Owns its name. Owned by its
// creator; copies are full values; one thread at a time.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXLogObject.h"
#include "VXWString.h"

// Style bits of fonts and font value records.
enum EVX_FONT_STYLE : uint8_t {
    EVX_FONT_ITALIC = 0x01,
    EVX_FONT_BOLD = 0x02,
    EVX_FONT_UNDERLINE = 0x04,
};

class VX_API CVXLogFont : public CVXLogObject {
public:
    static constexpr EVX_LOG_OBJ_TYPE kObjType = EVX_LOG_OBJ_FONT;

    // No name, style 0, height 0, hash code 0.
    explicit CVXLogFont(const CVXLogObjFlag* flags = nullptr);
    // A null name counts as empty.
    CVXLogFont(const VXWChar* name, uint8_t style, int32_t height, const CVXLogObjFlag* flags = nullptr);

    EVX_LOG_OBJ_TYPE GetObjType() const override { return kObjType; }
    // A height of 0 draws nothing, whatever the name.
    int IsEmpty() const override;
    // 1 for a float value: the scale the font is realised at.
    int IsSupportExtLog(CVXXValue* value) const override;
    CVXLogObject* Clone() const override;
    CVXExtLogObject* GetExtLogObject(CVXXValue* value) override;

    // Null when empty.
    const VXWChar* GetName() const;
    uint8_t GetStyle() const { return m_nStyle; }
    int32_t GetHeight() const { return m_nHeight; }
    int IsBold() const { return (m_nStyle & EVX_FONT_BOLD) ? 1 : 0; }
    int IsItalic() const { return (m_nStyle & EVX_FONT_ITALIC) ? 1 : 0; }
    int IsUnderline() const { return (m_nStyle & EVX_FONT_UNDERLINE) ? 1 : 0; }

    // The setters answer 1 and recompute the hash code when they change
    // something; 0 for an unchanged value. SetName answers 0 for a null name
    // and for the font's own non-empty name (compared case-sensitively).
    int SetName(const VXWChar* name);
    int SetStyle(uint8_t style);
    int SetHeight(int32_t height);

    // 0 for a null or empty name, as a font without a name answers.
    static uint32_t GetHashCodeEx(const CVXLogObjFlag& flags, const VXWChar* name, int32_t height, uint8_t style);

protected:
    // Applies a CVXLogFontValue: its name and height when set, then each style
    // bit it switches on or off (on wins). Other records change nothing.
    void SetValue(CVXLogObjValue* value) override;
    // Also clears style, height and name.
    void Reset() override;

private:
    void MakeHashCode();

    uint8_t m_nStyle = 0;
    int32_t m_nHeight = 0;
    CVXWString m_strName;
};
