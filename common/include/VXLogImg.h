// CVXLogImg: a picture to draw, named by a file path or by a resource unit
// id, with an optional background colour handed to the image loader. Owns
// its path. Owned by its creator (an image graphic object); copies are full
// values; one thread at a time.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXLogObject.h"
#include "VXResUnitID.h"
#include "VXWString.h"

class VX_API CVXLogImg : public CVXLogObject {
public:
    static constexpr EVX_LOG_OBJ_TYPE kObjType = EVX_LOG_OBJ_IMAGE;

    // bgColour is a COLORREF (0x00BBGGRR); 0 is none. A null path counts as
    // empty; the id is the default one.
    CVXLogImg(const VXWChar* path, VXCOLORREF bgColour, const CVXLogObjFlag* flags = nullptr);
    // A row of the image-name table: the id (0, -1, index).
    CVXLogImg(int32_t index, VXCOLORREF bgColour, const CVXLogObjFlag* flags = nullptr);
    CVXLogImg(const CVXResUnitID& id, VXCOLORREF bgColour, const CVXLogObjFlag* flags = nullptr);

    EVX_LOG_OBJ_TYPE GetObjType() const override { return kObjType; }
    CVXLogObject* Clone() const override;

    // Null when empty; the path wins over the id when both are given.
    const VXWChar* GetPath() const;
    const CVXResUnitID& GetResUnitID() const { return m_id; }
    // 1 when there is no background colour.
    int IsBGTransColor() const { return m_nBGColor == 0 ? 1 : 0; }
    // The colour's address, or null when it is 0.
    const VXCOLORREF* GetBGColor() const { return m_nBGColor ? &m_nBGColor : nullptr; }
    // 1 and a new hash code when the colour changed; 0 otherwise.
    int SetBGColor(VXCOLORREF colour);

    // 0 for a null or empty path, as an image without a path answers.
    static uint32_t GetHashCodeEx(const CVXLogObjFlag& flags, const VXWChar* path, VXCOLORREF bgColour);
    // 0 for an empty id.
    static uint32_t GetHashCodeEx(const CVXLogObjFlag& flags, const CVXResUnitID& id, VXCOLORREF bgColour);

private:
    void MakeHashCode();

    VXCOLORREF m_nBGColor;
    CVXResUnitID m_id;
    CVXWString m_strPath;
};
