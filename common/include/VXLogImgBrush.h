// CVXLogImgBrush: a fill with a picture named by a file path or by an index
// of the text-picture rows of the image pack (row 305 + index), at an opacity;
// stretched over a size extension or, in tile mode, repeated. Owns its path.
// Owned by its creator; copies are full values; one thread at a time.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXLogBrush.h"
#include "VXWString.h"

class VX_API CVXLogImgBrush : public CVXLogBrush {
public:
    // Named by path (a null path counts as empty); the index is -1.
    CVXLogImgBrush(const VXWChar* path, uint8_t opacity, const CVXLogObjFlag* flags = nullptr);
    // Named by index; the path is empty.
    CVXLogImgBrush(int32_t index, uint8_t opacity, const CVXLogObjFlag* flags = nullptr);

    EVX_BRUSH_TYPE GetType() const override { return EVX_BRUSH_IMAGE; }
    // 255 is opaque.
    uint8_t GetOpacity() const { return m_nOpacity; }
    // -1 when named by path.
    int32_t GetIndex() const { return m_nIndex; }
    // Null when empty.
    const VXWChar* GetPath() const;
    // An opacity of 0 fills nothing.
    int IsEmpty() const override;
    // 1 for a size value, which the picture is stretched over.
    int IsSupportExtLog(CVXXValue* value) const override;
    CVXExtLogObject* GetExtLogObject(CVXXValue* value) override;
    CVXLogObject* Clone() const override;

    // 0 for a null or empty path, as an object with no path answers.
    static uint32_t GetHashCodeEx(const CVXLogObjFlag& flags, const VXWChar* path, uint8_t opacity);
    // 0 for index -1.
    static uint32_t GetHashCodeEx(const CVXLogObjFlag& flags, int32_t index, uint8_t opacity);

private:
    void MakeHashCode();

    uint8_t m_nOpacity;
    int32_t m_nIndex;
    CVXWString m_strPath;
};
