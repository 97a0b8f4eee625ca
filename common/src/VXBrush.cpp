/*
 * Turns logical brush descriptions into QBrush objects that can be painted with. Create and the
 * CreateXxxBrush methods lead to one Make method per brush type, which ends in Hold: it stores the
 * QBrush and a clone of its description together, so that the two match. Gradients and images
 * depend on a target size, which travels with the description in a CVXExtSizeLogObject wrapper.
 * Solid and pattern brushes don't, so they are kept as they are when an equal description is
 * already held.
 */
#include "VXBrush.h"

#include <memory>
#include <new>

#include <QBrush>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include "gdi/Color.h"
#include "gdi/Hatch.h"
#include "VXExtLogObject.h"
#include "VXLogImgBrush.h"
#include "VXResMgr.h"

EVX_BRUSH_TYPE CVXBrush::GetBrushType() const
{
    return m_pLogObject && m_pLogObject->GetObjType() == EVX_LOG_OBJ_BRUSH
               ? static_cast<const CVXLogBrush*>(m_pLogObject)->GetType()
               : EVX_BRUSH_NULL;
}

int CVXBrush::IsNullBrush() const { return GetBrushType() != EVX_BRUSH_NULL ? 0 : 1; }

void CVXBrush::DeleteBrush() { DeleteLogObject(); }

int CVXBrush::CreateNullBrush()
{
    // DeleteBrush is virtual, so in CVXWinBrush this drops the QBrush and the handle as well as
    // the description.
    DeleteBrush();
    SetLogObject(CVXLogNullBrush());
    return 1;
}

namespace {

// Image brushes of pictures larger than this (both sides) use a quarter-size
// copy: the texture is sampled anyway, and large textures cost memory.
constexpr int kThumbWidth = 1024;
constexpr int kThumbHeight = 768;
constexpr int32_t kImageBrushBase = 305; // resource image of image brush 0

struct GradientRow {
    bool swapColours;
    // Start and end points as fractions of the size.
    QPointF from;
    QPointF to;
};

// By gradient type 1-6.
constexpr GradientRow kGradients[] = {
    {false, {0, 0}, {0, 1}}, {true, {0, 0}, {0, 1}},  {false, {0, 0}, {1, 0}},
    {true, {0, 0}, {1, 0}},  {false, {0, 0}, {1, 1}}, {false, {1, 0}, {0, 1}},
};

QImage LoadPicture(const CVXLogImgBrush& brush)
{
    // Index -1 marks a brush given by path. Any other negative index yields no picture, and index
    // 2 loads resource 305 + 2 = 307.
    if (brush.GetIndex() == -1)
        return brush.GetPath() ? QImage(QString::fromUtf16(brush.GetPath())) : QImage();
    CVXResMgr* manager = VXI_GetResMgr();
    if (!manager || brush.GetIndex() < 0)
        return QImage();
    void* handle = manager->LoadImage(static_cast<unsigned>(kImageBrushBase + brush.GetIndex()), nullptr);
    if (!handle)
        return QImage();
    // The picture is copied out before the handle goes back to the manager; QImage shares its
    // pixels by reference count, so this is cheap.
    QImage picture = *static_cast<QImage*>(handle);
    manager->ReleaseImage(&handle);
    return picture;
}

// The texture: a quarter-size copy of a large picture, with a uniform opacity.
QImage MakeTexture(QImage picture, qreal alpha)
{
    // Both sides must exceed the limits: 2000 x 800 becomes 500 x 200, but 2000 x 700 stays as it
    // is.
    if (picture.width() > kThumbWidth && picture.height() > kThumbHeight)
        picture = picture.scaled(int(picture.width() * 0.25), int(picture.height() * 0.25), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (alpha >= 1.0 || picture.isNull())
        return picture;
    QImage faded(picture.size(), QImage::Format_ARGB32_Premultiplied);
    if (faded.isNull())
        return faded;
    // A new QImage holds uninitialised pixels. Starting from transparent, drawing at the given
    // opacity scales the picture's alpha and mixes in nothing else.
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(alpha);
    painter.drawImage(0, 0, picture);
    return faded;
}

// GDI+ realisation of brushes; the handle is m_pBrush.
class CVXWinBrush final : public CVXBrush {
public:
    // By the time the base destructor runs, virtual calls no longer reach this class, so the
    // QBrush and its handle are released here.
    ~CVXWinBrush() override { DeleteBrush(); }

    int Create(CVXLogObject* object) override
    {
        if (!object)
            return 0;
        // Realising what is already held would read it while deleting it.
        if (object == m_pLogObject || object == m_pExtLogObject)
            return 1;
        if (object->GetContextType() == EVX_LOG_CONTEXT_EXT)
            return CreateExt(static_cast<CVXExtLogObject*>(object));
        if (object->GetObjType() != EVX_LOG_OBJ_BRUSH)
            return 0;
        // A bare description carries no size. The zero size makes a gradient fall back to its
        // first colour and leaves an image unscaled.
        return CreateBrush(static_cast<CVXLogBrush*>(object), ST_SIZE{});
    }

    int CreateSolidBrush(uint32_t colour, CVXLogObjFlag* flags) override
    {
        CVXLogSolidBrush brush(colour, flags);
        return MakeSolidBrush(brush);
    }
    int CreateGradientBrush(uint32_t colour1, uint32_t colour2, EVX_GRADIENT_TYPE type, const ST_SIZE* size,
                            CVXLogObjFlag* flags) override
    {
        CVXLogGradientBrush brush(colour1, colour2, type, flags);
        return CreateSized(brush, size);
    }
    int CreateImageBrush(int32_t index, uint8_t opacity, const ST_SIZE* size, CVXLogObjFlag* flags) override
    {
        CVXLogImgBrush brush(index, opacity, flags);
        return CreateSized(brush, size);
    }
    int CreateImageBrush(const VXWChar* path, uint8_t opacity, const ST_SIZE* size, CVXLogObjFlag* flags) override
    {
        CVXLogImgBrush brush(path, opacity, flags);
        return CreateSized(brush, size);
    }
    int CreatePatternBrush(uint32_t colour1, uint32_t colour2, int32_t style, CVXLogObjFlag* flags) override
    {
        CVXLogPatternBrush brush(colour1, colour2, style, flags);
        return MakePatternBrush(brush);
    }

    void DeleteBrush() override
    {
        m_pBrush.reset();
        m_hHandle = nullptr;
        CVXBrush::DeleteBrush();
    }

private:
    int CreateSized(CVXLogBrush& brush, const ST_SIZE* size)
    {
        if (!size)
            return 0;
        // The wrapper and the description are locals of this call chain. That is enough, because
        // CreateExt works on a clone and Hold keeps another.
        CVXExtSizeLogObject ext(&brush, *size);
        return CreateExt(&ext);
    }

    int CreateExt(CVXExtLogObject* ext)
    {
        CVXLogObject* base = ext->GetBaseLogObject();
        if (!base || base->GetObjType() != EVX_LOG_OBJ_BRUSH || ext->GetExtValueType() != EVX_VALUE_SIZE)
            return 0;
        // A copy, as realising deletes what is held, which base may be.
        const std::unique_ptr<CVXLogObject> copy(base->Clone());
        if (!copy)
            return 0;
        base = copy.get();
        // The size is copied by value before CreateBrush deletes anything that is held.
        const ST_SIZE size = *static_cast<const ST_SIZE*>(ext->GetExtValue());
        if (!CreateBrush(static_cast<CVXLogBrush*>(base), size))
            return 0;
        // An unchanged solid or pattern brush returns early without deleting anything, so an old
        // wrapper can still be here. The new one wraps m_pLogObject, the clone this brush holds,
        // and not base, which is freed on return. If the allocation fails, the brush itself still
        // stands and the call succeeds.
        delete m_pExtLogObject;
        m_pExtLogObject = new (std::nothrow) CVXExtSizeLogObject(m_pLogObject, size);
        return 1;
    }

    int CreateBrush(CVXLogBrush* brush, const ST_SIZE& size)
    {
        // Stays 0 for a type the switch does not know, which then counts as a failure.
        int done = 0;
        switch (brush->GetType()) {
        case EVX_BRUSH_NULL:
            return CreateNullBrush();
        case EVX_BRUSH_SOLID:
            done = MakeSolidBrush(*static_cast<CVXLogSolidBrush*>(brush));
            break;
        case EVX_BRUSH_GRADIENT:
            done = MakeGradientBrush(*static_cast<CVXLogGradientBrush*>(brush), size);
            break;
        case EVX_BRUSH_IMAGE:
            done = MakeImageBrush(*static_cast<CVXLogImgBrush*>(brush), size);
            break;
        case EVX_BRUSH_PATTERN:
            done = MakePatternBrush(*static_cast<CVXLogPatternBrush*>(brush));
            break;
        }
        // After a failure neither a brush nor a description is left behind, so the old brush is
        // not used by mistake for the new one.
        if (!done)
            DeleteBrush();
        return done;
    }

    int MakeSolidBrush(const CVXLogSolidBrush& brush)
    {
        // An equal description is already realised, so the QBrush and the handle callers may have
        // stay as they are.
        if (IsEqual(brush))
            return 1;
        DeleteBrush();
        return Hold(QBrush(gdi::FromArgb(brush.GetColor())), brush);
    }

    // The old brush goes first, so an unknown type leaves none. With either side zero the gradient
    // line could collapse to a point, and a plain brush of the first colour is made instead.
    int MakeGradientBrush(const CVXLogGradientBrush& brush, const ST_SIZE& size)
    {
        DeleteBrush();
        const int type = brush.GetGradientType();
        if (type < 1 || type > 6)
            return 0;
        if (size.width == 0 || size.height == 0)
            return Hold(QBrush(gdi::FromArgb(brush.GetColor1())), brush);
        // Types count from 1, the table from 0. For type 6 and a size of 100 x 50, the line runs
        // from (100, 0) to (0, 50), from top right to bottom left. Type 2 runs downwards with the
        // second colour on top.
        const GradientRow& row = kGradients[type - 1];
        const qreal w = size.width, h = size.height;
        QLinearGradient gradient(row.from.x() * w, row.from.y() * h, row.to.x() * w, row.to.y() * h);
        // Tiled like GDI+'s default wrap mode: the run repeats past the size.
        gradient.setSpread(QGradient::RepeatSpread);
        gradient.setColorAt(0, gdi::FromArgb(row.swapColours ? brush.GetColor2() : brush.GetColor1()));
        gradient.setColorAt(1, gdi::FromArgb(row.swapColours ? brush.GetColor1() : brush.GetColor2()));
        return Hold(QBrush(gradient), brush);
    }

    int MakeImageBrush(const CVXLogImgBrush& brush, const ST_SIZE& size)
    {
        DeleteBrush();
        const uint8_t opacity = brush.GetOpacity();
        // Opacity 255 skips the fading pass; 128 gives 128 / 255, about 0.5.
        const QImage texture = MakeTexture(LoadPicture(brush), opacity != 255 ? opacity / 255.0 : 1.0);
        if (texture.isNull())
            return 0;
        QBrush realised(texture);
        // Outside tile mode the texture is stretched so that one copy fills the size. The factors
        // use the texture's size after any reduction: a 2000 x 1600 picture becomes 500 x 400, and
        // a size of 1000 x 800 then scales it by 2 each way.
        if (!brush.IsTileMode() && size.width != 0 && size.height != 0)
            realised.setTransform(QTransform::fromScale(qreal(size.width) / texture.width(),
                                                        qreal(size.height) / texture.height()));
        return Hold(realised, brush);
    }

    int MakePatternBrush(const CVXLogPatternBrush& brush)
    {
        if (IsEqual(brush))
            return 1;
        DeleteBrush();
        // The old brush is already gone here, so a style without a tile leaves this object with no
        // brush.
        const QImage tile = gdi::HatchTexture(brush.GetPatternStyle(), brush.GetColor1(), brush.GetColor2());
        if (tile.isNull())
            return 0;
        return Hold(QBrush(tile), brush);
    }

    // Takes realised as the handle and a clone of brush as the held object.
    int Hold(const QBrush& realised, const CVXLogBrush& brush)
    {
        // The handle is the raw address of the owned QBrush, so it must be set again each time the
        // QBrush is replaced.
        m_pBrush = std::make_unique<QBrush>(realised);
        m_hHandle = m_pBrush.get();
        SetLogObject(brush);
        return 1;
    }

    std::unique_ptr<QBrush> m_pBrush;
};

} // namespace

CVXBrush* VXI_CreateBrush() { return new (std::nothrow) CVXWinBrush(); }
