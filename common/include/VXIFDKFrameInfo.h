// CVXIFDKFrameInfo: a whole key-frame list as exchange data (saving, loading,
// handing lists between deliverables), with its value entries SVX_XVALUE and
// the interpolation types EVX_KEYFRM_TYPE. Owned by its maker; owns only its
// entry list; the arrays it points at stay their filler's. Not thread-safe.
#pragma once

#include <cstdint>
#include <memory>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXTypeValue.h"

// How a key-frame list moves from one key's value to the next: linear, hold,
// or one of ten ease curves, each as in, out and in-out.
enum EVX_KEYFRM_TYPE : int32_t {
    EVX_KEYFRM_LINEAR = 0,
    EVX_KEYFRM_HOLD = 1, // a key's value stays until the next key
    EVX_KEYFRM_SINE_IN = 2,
    EVX_KEYFRM_SINE_OUT,
    EVX_KEYFRM_SINE_INOUT,
    EVX_KEYFRM_QUAD_IN,
    EVX_KEYFRM_QUAD_OUT,
    EVX_KEYFRM_QUAD_INOUT,
    EVX_KEYFRM_CUBIC_IN,
    EVX_KEYFRM_CUBIC_OUT,
    EVX_KEYFRM_CUBIC_INOUT,
    EVX_KEYFRM_QUART_IN,
    EVX_KEYFRM_QUART_OUT,
    EVX_KEYFRM_QUART_INOUT,
    EVX_KEYFRM_QUINT_IN,
    EVX_KEYFRM_QUINT_OUT,
    EVX_KEYFRM_QUINT_INOUT,
    EVX_KEYFRM_EXPO_IN,
    EVX_KEYFRM_EXPO_OUT,
    EVX_KEYFRM_EXPO_INOUT,
    EVX_KEYFRM_CIRC_IN,
    EVX_KEYFRM_CIRC_OUT,
    EVX_KEYFRM_CIRC_INOUT,
    EVX_KEYFRM_BACK_IN,
    EVX_KEYFRM_BACK_OUT,
    EVX_KEYFRM_BACK_INOUT,
    EVX_KEYFRM_ELASTIC_IN,
    EVX_KEYFRM_ELASTIC_OUT,
    EVX_KEYFRM_ELASTIC_INOUT,
    EVX_KEYFRM_BOUNCE_IN,
    EVX_KEYFRM_BOUNCE_OUT,
    EVX_KEYFRM_BOUNCE_INOUT = 31,
};

// One parameter's values, one 32-bit int (type 3) or float (type 2) per key.
// Name and values are borrowed from whoever filled the entry.
struct SVX_XVALUE {
    const char* name = nullptr;
    EVX_VALUE_TYPE type = EVX_VALUE_NONE;
    void* values = nullptr;
    int32_t count = 0;
};
static_assert(sizeof(SVX_XVALUE) == 32);

class VX_API CVXIFDKFrameInfo {
public:
    CVXIFDKFrameInfo(int clipLength, int startIndex, int sectionIn, int sectionOut, float speed);
    CVXIFDKFrameInfo(const CVXIFDKFrameInfo&) = delete;
    CVXIFDKFrameInfo& operator=(const CVXIFDKFrameInfo&) = delete;
    ~CVXIFDKFrameInfo();

    // Stores the key positions (and base positions, or null) without copying
    // them and drops every value entry: add the values after the keys.
    void SetKeyFrame(EVX_KEYFRM_TYPE type, int count, int* positions, int* basePositions);
    // Appends one entry; nothing is copied.
    void AddValue(const char* name, EVX_VALUE_TYPE type, void* values, int count);

    // The entries and their number; null and 0 when there are none.
    const SVX_XVALUE* GetValues(int& count) const;
    // The positions, the key count through count and the base positions
    // (or null) through basePositions when that is not null.
    const int* GetKeyFrame(int& count, int** basePositions) const;

    EVX_KEYFRM_TYPE GetType() const { return m_nType; }
    int GetStartIndex() const { return m_nStartIndex; }
    void GetSection(int& in, int& out) const
    {
        in = m_nSectionIn;
        out = m_nSectionOut;
    }
    float GetSpeed() const { return m_fSpeed; }
    int GetClipLength() const { return m_nClipLength; }

private:
    EVX_KEYFRM_TYPE m_nType = EVX_KEYFRM_LINEAR;
    int32_t m_nStartIndex;
    int32_t m_nSectionIn;
    int32_t m_nSectionOut;
    float m_fSpeed;
    int32_t m_nClipLength;
    int32_t m_nKeyCount = 0;
    const int* m_pPositions = nullptr;
    int* m_pBasePositions = nullptr;
    std::unique_ptr<CVXArray<SVX_XVALUE>> m_pValues;
};
