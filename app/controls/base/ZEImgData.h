// Skin image records: PNG segments of the program's resources, recoloured to
// a control state's colour and resampled to the UI scale, assembled into a
// rectangle of any size: a rounded rectangle from one corner segment, three
// parts in a row or a column, or a nine-slice frame without its centre.
// CZESegImgDataCache keeps the face bitmaps of a batch of buttons per pixel
// size. Records are created with new by the control that owns them and
// deleted through the virtual destructor; a graphics object is a QPainter.
// UI thread.
#pragma once

#include <cstdint>
#include <memory>

#include <QImage>
#include <QPainter>

#include "gdi/Dc.h"
#include "VXArray.h"

// The colour pair of a drawing: the drawing colour and the background colour
// (COLORREF; -1 is fully transparent).
struct SZE_IMG_COLORS {
    gdi::COLORREF draw = 0;
    gdi::COLORREF back = 0xFFFFFFFFu;
};

class CZEImgData {
public:
    virtual ~CZEImgData() = default;
    // The natural size in device pixels at the UI scale; the base answers
    // (0, 0) and 0.
    virtual int GetSize(gdi::SIZE& size);
    virtual int SetLeftCapMode(int32_t mode);
    // Draws the record into rect in color; nonzero when something was drawn.
    virtual int Draw(QPainter* graphics, gdi::COLORREF color, const gdi::RECT& rect) = 0;
    // Clears the whole surface to the background, then draws in (0, 0, size).
    virtual int DrawAtSize(QPainter* graphics, gdi::SIZE size, const SZE_IMG_COLORS& colors);
    // Fills rect with the background, then draws in it.
    virtual int DrawInRect(QPainter* graphics, const gdi::RECT& rect, const SZE_IMG_COLORS& colors);
    virtual int DrawLeftCap(QPainter* graphics, gdi::COLORREF color, const gdi::RECT& rect);
    virtual int IsLeftCapMode() const;

    // DrawInRect / DrawAtSize on a context; 0 for a null context.
    int PaintRect(gdi::Dc* dc, const gdi::RECT& rect, gdi::COLORREF color, gdi::COLORREF background);
    int PaintSize(gdi::Dc* dc, gdi::SIZE size, gdi::COLORREF color, gdi::COLORREF background);
    // A new 32-bit bitmap of size drawn with DrawAtSize, the caller's; null
    // when nothing was drawn.
    gdi::HBITMAP CreateHBitmap(gdi::SIZE size, gdi::COLORREF color, gdi::COLORREF background);

    gdi::SIZE m_size{};
};

class CZESegImgData : public CZEImgData {
public:
    int GetSize(gdi::SIZE& size) override;
    // Computes the size once from the unscaled segments.
    virtual void EnsureSize() = 0;
};

class CZE1SegImgData : public CZESegImgData {
public:
    int SetLeftCapMode(int32_t mode) override;
    int Draw(QPainter* graphics, gdi::COLORREF color, const gdi::RECT& rect) override;
    int DrawLeftCap(QPainter* graphics, gdi::COLORREF color, const gdi::RECT& rect) override;
    int IsLeftCapMode() const override { return m_nLeftCapMode != 0; }
    void EnsureSize() override;
    // The corners from the segment (drawn in the top-left orientation) and
    // the edges and centre in color.
    virtual void DrawCorners(QPainter* graphics, QImage& segment, const QColor& color, const gdi::RECT& rect);

    int32_t m_nCornerId = 0;
    int32_t m_nLeftCapMode = 0;
};

class CZE1SegImgXWayData : public CZE1SegImgData {
public:
    // Corners whose bit is clear stay square.
    void DrawCorners(QPainter* graphics, QImage& segment, const QColor& color, const gdi::RECT& rect) override;

    uint8_t m_nRoundCorners = 0; // 1 top-left, 2 top-right, 4 bottom-left, 8 bottom-right
};

class CZE3SegImgData : public CZESegImgData {
public:
    void EnsureSize() override;

    int32_t m_nFirstId = 0;
    int32_t m_nMiddleId = 0;
    int32_t m_nLastId = 0;

protected:
    // The three-part rule along x (horizontal) or y; always 1.
    int DrawParts(QPainter* graphics, gdi::COLORREF color, const gdi::RECT& rect, bool horizontal);
};

class CZEHorz3SegImgData : public CZE3SegImgData {
public:
    int Draw(QPainter* graphics, gdi::COLORREF color, const gdi::RECT& rect) override { return DrawParts(graphics, color, rect, true); }
};

class CZEVert3SegImgData : public CZE3SegImgData {
public:
    int Draw(QPainter* graphics, gdi::COLORREF color, const gdi::RECT& rect) override { return DrawParts(graphics, color, rect, false); }
};

// The frames draw no background and never touch their centre.
class CZEFrameImgData : public CZESegImgData {
public:
    int DrawAtSize(QPainter* graphics, gdi::SIZE size, const SZE_IMG_COLORS& colors) override;
    int DrawInRect(QPainter* graphics, const gdi::RECT& rect, const SZE_IMG_COLORS& colors) override;
    void EnsureSize() override;

protected:
    // The frame from its left corner, right corner (null: the left one
    // mirrored), side and top edges; 0 when a segment or edge is missing.
    int DrawFrame(QPainter* graphics, gdi::COLORREF color, const gdi::RECT& rect, int32_t leftCornerId,
                  int32_t rightCornerId, int32_t sideId, int32_t topId);
    virtual int32_t LeftCornerId() const = 0;
};

class CZECNLTSegFrameImgData : public CZEFrameImgData {
public:
    int Draw(QPainter* graphics, gdi::COLORREF color, const gdi::RECT& rect) override
    {
        return DrawFrame(graphics, color, rect, m_nCornerId, 0, m_nSideId, m_nTopId);
    }

    int32_t m_nCornerId = 0;
    int32_t m_nSideId = 0;
    int32_t m_nTopId = 0;

protected:
    int32_t LeftCornerId() const override { return m_nCornerId; }
};

class CZEClCrLTSegFrameImgData : public CZEFrameImgData {
public:
    int Draw(QPainter* graphics, gdi::COLORREF color, const gdi::RECT& rect) override
    {
        return DrawFrame(graphics, color, rect, m_nLeftCornerId, m_nRightCornerId, m_nSideId, m_nTopId);
    }

    int32_t m_nLeftCornerId = 0;
    int32_t m_nRightCornerId = 0;
    int32_t m_nSideId = 0;
    int32_t m_nTopId = 0;

protected:
    int32_t LeftCornerId() const override { return m_nLeftCornerId; }
};

// A button's two face bitmaps (hot may be null), owned.
class CZEXBitmapData {
public:
    CZEXBitmapData() = default;
    CZEXBitmapData(const CZEXBitmapData&) = delete;
    CZEXBitmapData& operator=(const CZEXBitmapData&) = delete;
    virtual ~CZEXBitmapData() = default;
    virtual bool IsSize(gdi::SIZE size) const = 0;
    // Deletes both bitmaps.
    virtual void Release() = 0;

    gdi::HBITMAP m_hNormal = nullptr;
    gdi::HBITMAP m_hHot = nullptr;
};

class CZEHBitmapData : public CZEXBitmapData {
public:
    ~CZEHBitmapData() override { Release(); }
    bool IsSize(gdi::SIZE size) const override { return size.cx == m_size.cx && size.cy == m_size.cy; }
    void Release() override;

    gdi::SIZE m_size{};
};

// The face bitmaps of a batch of buttons by pixel size, from one image
// record (owned). A local object of the batch; UI thread.
class CZESegImgDataCache {
public:
    CZESegImgDataCache(CZEImgData* image, gdi::COLORREF normal, gdi::COLORREF hot, gdi::COLORREF background)
        : m_nNormalColor(normal), m_nHotColor(hot), m_nBackColor(background), m_pImage(image)
    {
    }
    CZESegImgDataCache(const CZESegImgDataCache&) = delete;
    CZESegImgDataCache& operator=(const CZESegImgDataCache&) = delete;
    virtual ~CZESegImgDataCache() = default;

    // The faces for a button of size: a matching entry, else new bitmaps in
    // the normal and (unless -1) hot colours over the background. Null when
    // no face could be drawn. The cache keeps ownership.
    CZEXBitmapData* GetFaces(gdi::SIZE size);
    int GetCount() const { return m_entries.GetCount(); }

    gdi::COLORREF m_nNormalColor;
    gdi::COLORREF m_nHotColor;
    gdi::COLORREF m_nBackColor;

private:
    std::unique_ptr<CZEImgData> m_pImage;
    CVXOBJArray<CZEXBitmapData> m_entries;
};

class CZESegHBitmapCache : public CZESegImgDataCache {
public:
    using CZESegImgDataCache::CZESegImgDataCache;
};
