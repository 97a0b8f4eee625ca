// CQFObject: the root class of the main program's framework objects, so that
// any of them can be deleted through a base pointer. Owned by whoever made it;
// no thread rule of its own.
#pragma once

class CQFObject {
public:
    CQFObject() = default;
    CQFObject(const CQFObject&) = default;
    CQFObject& operator=(const CQFObject&) = default;
    virtual ~CQFObject() = default;
};
