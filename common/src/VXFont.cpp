#include "VXFont.h"

#include <memory>
#include <new>
#include <string_view>

#include <QFont>
#include <QFontMetricsF>

#include "QVExtRes.h"
#include "VXExtLogObject.h"
#include "VXFontFamilies.h"
#include "VXLogFont.h"

namespace {

// A bold "맑은 고딕 Semilight" is drawn with the installed "나눔고딕", not bold.
constexpr std::u16string_view kSemilight = u"맑은 고딕 Semilight";
constexpr const VXWChar* kSemilightBold = u"나눔고딕";
constexpr float kMarginRatio = 0.37f; // of the pixel height

const CVXLogFont* HeldFont(const CVXLogObject* object)
{
    return object && object->GetObjType() == EVX_LOG_OBJ_FONT ? static_cast<const CVXLogFont*>(object) : nullptr;
}

} // namespace

int CVXFont::Create(CVXLogObject* object)
{
    if (!object)
        return 0;
    // Realising what is already held would read it while deleting it.
    if (object == m_pLogObject || object == m_pExtLogObject)
        return 0;
    if (object->GetContextType() == EVX_LOG_CONTEXT_EXT)
        return CreateExt(static_cast<CVXExtLogObject*>(object));
    if (object->GetObjType() != EVX_LOG_OBJ_FONT)
        return 0;
    return CreateFont(static_cast<CVXLogFont*>(object), 1.0f);
}

int CVXFont::CreateExt(CVXExtLogObject* ext)
{
    CVXLogObject* base = ext ? ext->GetBaseLogObject() : nullptr;
    if (!base || base->GetObjType() != EVX_LOG_OBJ_FONT || ext->GetExtValueType() != EVX_VALUE_FLOAT)
        return 0;
    const float scale = *static_cast<const float*>(ext->GetExtValue());
    if (!CreateFont(static_cast<CVXLogFont*>(base), scale))
        return 0;
    m_pExtLogObject = new (std::nothrow) CVXExtFVLogObject(m_pLogObject, scale);
    return 1;
}

void CVXFont::DeleteFont()
{
    m_fMargin = 0.0f;
    DeleteLogObject();
}

int CVXFont::IsBold() const { return HeldFont(m_pLogObject) ? HeldFont(m_pLogObject)->IsBold() : 0; }
int CVXFont::IsItalic() const { return HeldFont(m_pLogObject) ? HeldFont(m_pLogObject)->IsItalic() : 0; }
int CVXFont::IsUnderline() const { return HeldFont(m_pLogObject) ? HeldFont(m_pLogObject)->IsUnderline() : 0; }

float CVXFont::GetFontHeight() const
{
    const CVXLogFont* font = HeldFont(m_pLogObject);
    if (!font)
        return 0.0f;
    float scale = 1.0f;
    auto* ext = static_cast<CVXExtLogObject*>(m_pExtLogObject);
    if (ext && ext->GetExtValueType() == EVX_VALUE_FLOAT)
        scale = *static_cast<const float*>(ext->GetExtValue());
    return float(font->GetHeight()) * scale;
}

int CVXFont::CreateFont(CVXLogFont* font, float scale)
{
    if (!font)
        return 0;
    // An equal font at the same scale is already realised ("no change"); at
    // another scale it is realised anew, or a rescaled font would keep its
    // old size.
    const bool sameScale = GetFontHeight() == float(font->GetHeight()) * scale;
    if (m_pLogObject && m_pLogObject->IsEqual(*font) && sameScale)
        return 0;
    // Cloned first: font may be the held object, which realising deletes.
    std::unique_ptr<CVXLogObject> clone(font->Clone());
    if (!clone)
        return 0;
    const auto* copy = static_cast<const CVXLogFont*>(clone.get());

    uint8_t style = copy->GetStyle();
    const VXWChar* family = copy->GetName();
    int installedOnly = 0;
    if ((style & EVX_FONT_BOLD) && family && kSemilight == family) {
        family = kSemilightBold;
        style = uint8_t(style & ~EVX_FONT_BOLD);
        installedOnly = 1;
    }
    if (!CreateFontObject(installedOnly, family, float(copy->GetHeight()) * scale, style))
        return 0;
    DeleteLogObject();
    m_pLogObject = clone.release();
    return 1;
}

namespace {

// The Qt realisation of fonts; the handle is m_pFont.
class CVXWinFont final : public CVXFont {
public:
    ~CVXWinFont() override { DeleteFont(); }

    float GetPixelHeight() override { return m_fPixelHeight; }

    void DeleteFont() override
    {
        m_pFont.reset();
        m_hHandle = nullptr;
        m_fPixelHeight = 0.0f;
        CVXFont::DeleteFont();
    }

    int CreateFontObject(int installedOnly, const VXWChar* family, float emSize, uint8_t style) override
    {
        DeleteFont();
        QString name;
        if (!installedOnly && family) {
            EQVER_FONT_TYPE group{};
            if (const VXWChar* path = QVER_GetFontPath(family, group))
                name = vx::FamilyOfFontFile(path);
        }
        // Checked first: Qt would silently substitute another family, where
        // an unknown family must realise without a font.
        if (name.isEmpty() && family)
            name = vx::InstalledFamily(QString::fromUtf16(family));
        // No size draws nothing either (NaN fails the comparison too).
        if (name.isEmpty() || !(emSize > 0.0f))
            return 1;
        m_pFont = std::make_unique<QFont>(
            vx::MakeFont(name, emSize, (style & EVX_FONT_BOLD) != 0, (style & EVX_FONT_ITALIC) != 0));
        m_hHandle = m_pFont.get();
        m_fPixelHeight = float(QFontMetricsF(*m_pFont).lineSpacing());
        m_fMargin = m_fPixelHeight * kMarginRatio;
        return 1;
    }

private:
    std::unique_ptr<QFont> m_pFont;
    float m_fPixelHeight = 0.0f;
};

} // namespace

CVXFont* VXI_CreateFont() { return new (std::nothrow) CVXWinFont(); }
