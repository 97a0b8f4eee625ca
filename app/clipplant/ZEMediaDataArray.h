// CZEMediaDataArray: a list of media records that it does not own (the
// dragged media of the media bin, the media a command works on), with a side
// list of indexes: the index each record was added with, or its place in the
// pool that owns it. UI thread.
#pragma once

#include <vector>

#include "VXArray.h"

class CVXInterface;
class CZEClipMgr;
class CZEMediaData;

class CZEMediaDataArray : public CVXPTRArray<CZEMediaData> {
public:
    using CVXPTRArray<CZEMediaData>::Add;
    // Appends the record and its index; answers its position.
    int Add(CZEMediaData* media, int index);
    void RemoveAll();
    // The index of each record (-1 past the side list).
    int GetIndexAt(int position) const;
    // Sets every record's index to its place in owner's pool of its store
    // kind (-1 outside a pool); nothing for an empty list or no owner.
    void CollectPoolIndexes(CZEClipMgr* owner);
    // The sum of the records' lengths: the engine's length of a record's
    // producer, or its unit length without one.
    int GetTotalLength(CVXInterface* engine) const;
    // Whether the records suit a row: all (an audio row) when every kind is
    // 3, 4 or 10; otherwise (a video row) when no kind is 4 or 10. False for
    // an empty list.
    bool CheckMediaKinds(bool all) const;

private:
    std::vector<int> m_indexes;
};
