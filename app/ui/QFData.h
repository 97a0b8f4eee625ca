// CQFData: plain base of the framework's data records, deleted through its
// virtual destructor. Owned by the container that holds it.
#pragma once

class CQFData {
public:
    virtual ~CQFData() = default;
};
