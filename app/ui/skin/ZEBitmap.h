// CZEBitmap: a 32-bit picture a window keeps between paints, held as a
// platform picture (made by Create) or a bitmap handle (made by the loads),
// drawn with per-pixel alpha when it has any, cloned and saved to picture
// files. CZEResBitmap remembers the PNG resource it came from. Owned by the
// window or record that made it (copying is deleted: it owns its handle);
// UI thread, or one thread at a time.
#pragma once

#include <cstdint>

#include "ZEDib.h"
#include "ZEImageEncoders.h"
#include "ZEImageHelpers.h"
#include "gdi/Dc.h"

class CZEBitmap {
public:
    enum : uint8_t {
        FLAG_SCALED = 0x1, // enlarge resource pictures by the UI scale factor
        FLAG_ALPHA = 0x2,  // the bitmap handle has per-pixel alpha
    };

    CZEBitmap() = default;
    // A picture of size cleared to color (COLORREF) with alpha; flags 0.
    CZEBitmap(gdi::SIZE size, gdi::COLORREF color, uint8_t alpha);
    CZEBitmap(const CZEBitmap&) = delete;
    CZEBitmap& operator=(const CZEBitmap&) = delete;
    virtual ~CZEBitmap();

    // 1, or 0 for an empty size or no memory (the object stays cleared).
    virtual int Create(gdi::SIZE size, gdi::COLORREF color, uint8_t alpha);
    // The resource unscaled, resampled with ZE_ResizeImage's fitting unless it
    // already has the size; 1 when a handle was made.
    virtual int LoadPngResourceSized(int id, gdi::SIZE size, const gdi::COLORREF* background, bool centre,
                                     bool keepAspect);
    // The resource (scaled when FLAG_SCALED); 1 when a handle was made.
    virtual int LoadPngResource(int id);
    // A handle from an engine picture (ZE_CreateHBitmapFromRaw); flags 0.
    virtual int CreateFrom(const SZE_RAW_IMAGE& raw, gdi::SIZE size, const gdi::COLORREF* background);
    // A new plain bitmap with the same size, flags and pixels; null when
    // there is nothing to copy or no memory. The caller owns it.
    virtual CZEBitmap* Clone() const;
    // Frees both forms; keeps FLAG_SCALED.
    virtual void Clear();

    // Draws at point (nothing without a context or picture).
    void Draw(gdi::Dc* dc, gdi::POINT at) const;
    // Saves to folder/name.<type's extension> (a time-stamped name when name
    // is empty or, without overwrite, taken); true when written. folder
    // receives the full path.
    bool SaveToFile(CVXWString& folder, const VXWChar* name, int type, bool overwrite) const;

    gdi::HBITMAP GetHandle() const { return m_handle; }
    const gdi::Image* GetPicture() const { return m_picture.get(); }
    gdi::SIZE GetSize() const { return m_size; }
    uint8_t GetFlags() const { return m_flags; }
    void SetFlags(uint8_t flags) { m_flags = flags; }
    bool IsEmpty() const { return !m_handle && !m_picture; }

protected:
    // Takes picture as the bitmap handle; size from it.
    int AdoptPicture(const gdi::Image& picture);

    gdi::HBITMAP m_handle = nullptr;
    ZEImagePtr m_picture;
    gdi::SIZE m_size {};
    uint8_t m_flags = 0;
};

// A bitmap's picture in either of its forms (the platform picture, else the
// handle's); null without a bitmap or either form.
QImage ZE_BitmapPicture(const CZEBitmap* bitmap);

class CZEResBitmap : public CZEBitmap {
public:
    CZEResBitmap() = default;
    // Scaled, then LoadPngResource(id).
    explicit CZEResBitmap(int id);

    int Create(gdi::SIZE, gdi::COLORREF, uint8_t) override { return 0; }
    int CreateFrom(const SZE_RAW_IMAGE&, gdi::SIZE, const gdi::COLORREF*) override { return 0; }
    int LoadPngResourceSized(int id, gdi::SIZE size, const gdi::COLORREF* background, bool centre,
                             bool keepAspect) override;
    int LoadPngResource(int id) override;
    void Clear() override;

    int GetResourceId() const { return m_resourceId; }

private:
    int m_resourceId = 0;
};
