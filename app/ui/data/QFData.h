// CQFData: plain base of the framework's data records, deleted through its
// virtual destructor; CQFItemData, the base of item records (bookmarks).
// Owned by the container that holds them.
#pragma once

class CQFData {
public:
    virtual ~CQFData() = default;
};

class CQFItemData : public CQFData {};
