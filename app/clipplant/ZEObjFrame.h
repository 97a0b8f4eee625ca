// The geometry of an edited effect or unit over the preview. A frame info
// (made by the parameter panel) holds it in view fractions with change bits;
// a frame data (made by the edit anchor around a frame info, which it then
// owns) knows the preview area in pixels and converts between the two for
// the frame windows and the preview. UI thread.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/UiTypes.h"

struct SZE_FPOINT {
    float x = 0;
    float y = 0;
};

// Style bits of a frame info.
enum : uint8_t {
    ZE_FRAME_RESIZE = 0x01,
    ZE_FRAME_ROTATE = 0x02,
    ZE_FRAME_MOVE = 0x04,
    ZE_FRAME_ASPECT_LOCK = 0x08,
    ZE_FRAME_CENTRED_RESIZE = 0x10,
    ZE_FRAME_NO_UNIT_SIZE = 0x20,
    ZE_FRAME_SQUARE = 0x40,
    ZE_FRAME_NO_OUTLINE = 0x80,
};

class CZEObjFrameInfo {
public:
    CZEObjFrameInfo() = default;
    CZEObjFrameInfo(const CZEObjFrameInfo&) = delete;
    CZEObjFrameInfo& operator=(const CZEObjFrameInfo&) = delete;
    virtual ~CZEObjFrameInfo() = default;

    // 2 rectangle, 3 polygon.
    virtual int GetFrameKind() const = 0;
    virtual void ResetChanges() { m_nChanged = m_nChanged2 = 0; }
    virtual float* GetPosition() { return nullptr; }
    virtual float* GetSize() { return nullptr; }
    virtual int GetFrameValue() const { return m_nValue; }
    virtual float GetFactor() const { return 0; }
    virtual SZE_FPOINT* GetPoints(int& count) { return count = 0, nullptr; }
    virtual SZE_FPOINT* GetPointAt(int index) { return (void)index, nullptr; }
    virtual SZE_FPOINT* GetSelectedPoint(int& index) { return index = -1, nullptr; }
    virtual int GetFrameValue2() const { return m_nValue2; }

    uint8_t m_nStyle = 0;
    uint8_t m_nChanged = 0x1E; // every part changed
    uint8_t m_nChanged2 = 0;
    int32_t m_nValue = 0;   // the rotation angle in degrees
    int32_t m_nValue2 = -1; // the panel's own value
    int32_t m_nPlacement = 0;
    void* m_pOwner = nullptr;
};

class CZERectFrameInfo : public CZEObjFrameInfo {
public:
    int GetFrameKind() const override { return 2; }
    float* GetPosition() override { return m_position; }
    float* GetSize() override { return m_size; }
    float GetFactor() const override { return m_fFactor; }

    float m_position[2] = {0, 0}; // top-left, fractions of the view
    float m_size[2] = {0, 0};     // fractions of the extent
    float m_fFactor = 0;
};

class CZEPolyFrameInfo : public CZEObjFrameInfo {
public:
    int GetFrameKind() const override { return 3; }
    void ResetChanges() override
    {
        CZEObjFrameInfo::ResetChanges();
        m_nSelected = -1;
    }
    SZE_FPOINT* GetPoints(int& count) override;
    SZE_FPOINT* GetPointAt(int index) override;
    SZE_FPOINT* GetSelectedPoint(int& index) override;
    // Ignored for null points or count 0.
    void SetPoints(const SZE_FPOINT* points, int count);

    int32_t m_nSelected = -1;
    std::vector<SZE_FPOINT> m_points;
};

class CZEObjFrameData {
public:
    // section: (start, end) copied when given with a start other than -1;
    // unitSize -1, -1 when unknown. Owns info.
    CZEObjFrameData(CZEObjFrameInfo* info, const int* section, ui::SIZE unitSize);
    CZEObjFrameData(const CZEObjFrameData&) = delete;
    CZEObjFrameData& operator=(const CZEObjFrameData&) = delete;
    virtual ~CZEObjFrameData();

    virtual int GetFrameKind() const { return m_pInfo ? m_pInfo->GetFrameKind() : 0; }
    virtual bool GetHandlePoints(std::vector<ui::POINT>& points) const = 0;

    void SetViewRect(int x, int y, int width, int height);
    // Sets or clears style bit 0x10; marks the change once. Null without info.
    CZEObjFrameInfo* SetCentredResize(bool on);
    // Pixel points to view fractions (a view 0 wide or high leaves the
    // polygon alone).
    void SetPointsFromView(const ui::POINT* points, int count);

    int* m_pSection = nullptr; // owned pair, null when none
    ui::RECT m_view {};        // left, top = x, y; right, bottom = width, height
    ui::SIZE m_extent {};
    ui::SIZE m_unitSize {-1, -1};
    ui::SIZE m_scaledExtent {};
    ui::RECT m_frame {};
    CZEObjFrameInfo* m_pInfo; // owned
    ui::POINT m_offset {};     // the offset that centres the extent
};

class CZERectFrameData : public CZEObjFrameData {
public:
    using CZEObjFrameData::CZEObjFrameData;
    bool GetHandlePoints(std::vector<ui::POINT>& points) const override;
};

class CZEPolyFrameData : public CZEObjFrameData {
public:
    using CZEObjFrameData::CZEObjFrameData;
    bool GetHandlePoints(std::vector<ui::POINT>& points) const override;
};
