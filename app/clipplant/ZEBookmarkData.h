// A timeline bookmark (a frame or a short span with a colour, a name and a
// description) and the pool of the project's bookmarks, which owns them. The
// element form "CRBookmark" is the project file's. Owned by the clip
// manager's pool (or an undo record's copy); UI thread.
#pragma once

#include <cstdint>

#include "QFData.h"
#include "VXWString.h"
#include "ZEOPtrArray.h"

namespace tinyxml2 {
class XMLElement;
}

class CZEBookmarkData : public CQFItemData {
public:
    static constexpr uint32_t kDefaultColor = 0x53C872;

    CZEBookmarkData() = default;
    CZEBookmarkData(int start, int end, uint32_t color) : m_nStart(start), m_nEnd(end), m_nColor(color) {}
    CZEBookmarkData(const CZEBookmarkData&) = delete;
    CZEBookmarkData& operator=(const CZEBookmarkData&) = delete;

    CZEBookmarkData* Clone() const;
    // Appends a "CRBookmark" child to parent.
    void WriteXml(tinyxml2::XMLElement* parent) const;
    // 0 without an element; missing attributes take their defaults and a
    // length below one frame reads as one frame.
    int ReadXml(const tinyxml2::XMLElement* element);

    int32_t m_nStart = -1;
    int32_t m_nEnd = -1; // one past the last marked frame
    uint32_t m_nColor = kDefaultColor;
    CVXWString m_name;
    CVXWString m_desc;
};

class CZEBMarkDataPool : public CZEOPtrArray<CZEBookmarkData> {
public:
    // -1 for null; an index inside inserts there, any other appends.
    int InsertAt(int index, CZEBookmarkData* mark);
    // A new one-frame bookmark appended at frame; null (index -1) for a
    // negative frame or one where a bookmark starts.
    CZEBookmarkData* AddAt(int frame, int* index);
};
