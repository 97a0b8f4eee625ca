/*
 * Holds the logical pen or border a drawing pen was made from and realises it as a QPen. Create
 * sorts the object by kind and leads to MakeSolidPen, MakeBorderPen or one of the null variants;
 * the realising ones end in Hold, which sets the QPen, the handle and the held clone together. A
 * border's width is a ratio, so it needs a scale, which CreateExt takes from the extension object.
 * Since realising deletes what was held before, the source object must outlive that deletion.
 */
#include "VXPen.h"

#include <memory>
#include <new>

#include <QPen>

#include "gdi/Color.h"
#include "VXExtLogObject.h"
#include "VXLogBorder.h"
#include "VXLogPen.h"

namespace {

// The held pen's or border's kind number, 0 (null) for anything else.
int HeldType(const CVXLogObject* object)
{
    if (!object)
        return 0;
    if (object->GetObjType() == EVX_LOG_OBJ_PEN)
        return static_cast<const CVXLogPen*>(object)->GetType();
    if (object->GetObjType() == EVX_LOG_OBJ_BORDER)
        return static_cast<const CVXLogBorder*>(object)->GetType();
    return 0;
}

} // namespace

void CVXPen::DeletePen() { DeleteLogObject(); }

// A pen holding no object at all counts as null too.
int CVXPen::IsNullPen() const { return HeldType(m_pLogObject) != 0 ? 0 : 1; }

int CVXPen::CreateNullPen()
{
    // A null pen is a valid result: the old realisation goes, a null object is held so that the
    // kind can still be asked, and the call succeeds.
    DeletePen();
    SetLogObject(CVXLogNullPen());
    return 1;
}

int CVXPen::CreateNullBorder()
{
    DeletePen();
    SetLogObject(CVXLogNullBorder());
    return 1;
}

float CVXPen::GetWidth() const
{
    if (!m_pLogObject)
        return 0.0f;
    if (m_pLogObject->GetObjType() == EVX_LOG_OBJ_PEN)
        return static_cast<const CVXLogPen*>(m_pLogObject)->GetWidth();
    // For a border this is the bare ratio, not the scaled width in pixels.
    if (m_pLogObject->GetObjType() == EVX_LOG_OBJ_BORDER)
        return static_cast<const CVXLogBorder*>(m_pLogObject)->GetRatio();
    return 0.0f;
}

namespace {

// GDI+ realisation of pens and borders; the handle is m_pPen.
class CVXWinPen final : public CVXPen {
public:
    // The base destructors cannot reach this override, so the QPen is dropped here, while the
    // object is still whole.
    ~CVXWinPen() override { DeletePen(); }

    int Create(CVXLogObject* object) override
    {
        if (!object)
            return 0;
        // Realising what is already held would read it while deleting it.
        if (object == m_pLogObject || object == m_pExtLogObject)
            return 1;
        int done = 0;
        if (object->GetContextType() == EVX_LOG_CONTEXT_EXT) {
            done = CreateExt(static_cast<CVXExtLogObject*>(object));
        } else if (object->GetObjType() == EVX_LOG_OBJ_BORDER) {
            auto* border = static_cast<CVXLogBorder*>(object);
            // A null or empty border succeeds as a null border; a plain border has no base width,
            // so its ratio is taken as the width itself.
            done = border->GetType() != EVX_BORDER_NULL && !border->IsEmpty() ? MakeBorderPen(*border, 1.0f)
                                                                              : CreateNullBorder();
        } else if (object->GetObjType() == EVX_LOG_OBJ_PEN) {
            auto* pen = static_cast<CVXLogPen*>(object);
            done = pen->GetType() != EVX_PEN_NULL && !pen->IsEmpty() ? MakeSolidPen(*pen) : CreateNullPen();
        } else {
            // An unknown kind returns before the cleanup below and leaves the held pen as it was,
            // whereas a failed realisation ends with nothing held.
            return 0;
        }
        if (!done)
            DeletePen();
        return done;
    }

    int CreateSolidPen(uint32_t colour, float width, CVXLogObjFlag* flags) override
    {
        CVXLogSolidPen pen(colour, width, flags);
        return MakeSolidPen(pen);
    }

    int CreateBorderPen(uint32_t colour, float ratio, float baseWidth, CVXLogObjFlag* flags) override
    {
        // Both objects live on the stack only for this call; CreateExt clones the border and reads
        // the width as the scale.
        CVXLogSolidBorder border(colour, ratio, flags);
        CVXExtFVLogObject ext(&border, baseWidth);
        return CreateExt(&ext);
    }

    void DeletePen() override
    {
        // The handle is the QPen's address, so both are cleared together; the logical objects
        // follow in the base class.
        m_pPen.reset();
        m_hHandle = nullptr;
        CVXPen::DeletePen();
    }

private:
    int CreateExt(CVXExtLogObject* ext)
    {
        CVXLogObject* base = ext->GetBaseLogObject();
        // Only a border with a float value can be scaled here; other extensions fail.
        if (!base || base->GetObjType() != EVX_LOG_OBJ_BORDER || ext->GetExtValueType() != EVX_VALUE_FLOAT)
            return 0;
        // A copy, as realising deletes what is held, which base may be.
        const std::unique_ptr<CVXLogObject> copy(base->Clone());
        if (!copy)
            return 0;
        base = copy.get();
        auto* border = static_cast<CVXLogBorder*>(base);
        if (border->GetType() == EVX_BORDER_NULL || border->IsEmpty())
            return CreateNullBorder();
        const float scale = *static_cast<const float*>(ext->GetExtValue());
        if (!MakeBorderPen(*border, scale))
            return 0;
        // Built after MakeBorderPen because it must refer to the newly held clone, not to the
        // local copy, and because SetLogObject deletes any earlier extension.
        m_pExtLogObject = new (std::nothrow) CVXExtFVLogObject(m_pLogObject, scale);
        return 1;
    }

    int MakeSolidPen(const CVXLogPen& pen)
    {
        // An equal pen is already realised, so the present QPen and the handle given out for it
        // stay valid.
        if (IsEqual(pen))
            return 1;
        DeletePen();
        const uint32_t colour = pen.GetType() == EVX_PEN_SOLID ? static_cast<const CVXLogSolidPen&>(pen).GetColor() : 0;
        return Hold(colour, pen.GetWidth(), pen);
    }

    int MakeBorderPen(const CVXLogBorder& border, float scale)
    {
        // This deletes the held object before border is read, so border must not be the held one;
        // Create's identity test and CreateExt's copy see to that.
        DeletePen();
        const uint32_t colour =
            border.GetType() == EVX_BORDER_SOLID ? static_cast<const CVXLogSolidBorder&>(border).GetColor() : 0;
        // With a ratio of 0.1 and a scale of 20 the line is 2 pixels wide.
        return Hold(colour, scale * border.GetRatio(), border);
    }

    // Takes a pen of colour (ARGB) and width (pixels) as the handle, and a
    // clone of object as the held object.
    int Hold(uint32_t colour, float width, const CVXLogObject& object)
    {
        // GDI+ pens end lines flat and join them round here.
        m_pPen = std::make_unique<QPen>(QBrush(gdi::FromArgb(colour)), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
        m_hHandle = m_pPen.get();
        SetLogObject(object);
        return 1;
    }

    std::unique_ptr<QPen> m_pPen;
};

} // namespace

CVXPen* VXI_CreatePen() { return new (std::nothrow) CVXWinPen(); }
