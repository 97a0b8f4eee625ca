// CZEData: the abstract root of the typed values (no fields): what every value
// kind answers. Owned by the list that holds it.
#pragma once

#include <string>

class CZEData {
public:
    virtual ~CZEData() = default;
    virtual int GetType() const = 0;
    virtual const void* GetValueAddress() const = 0;
    virtual void AppendText(std::string& out) const = 0;
};
